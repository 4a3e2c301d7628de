/*
 * Collects program counters with libbacktrace and turns them into functions, files and lines in a
 * separate, later step. `capture` walks the stack through `collect`, and `resolve` passes each
 * counter to `onPcInfo`. Errors are dropped, so a trace can be empty and a frame can lack a name.
 */
#include "engine/app/StackTrace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

backtrace_state* state() {
    // One state for the process: libbacktrace never frees it and caches the debug info.
    static backtrace_state* s = backtrace_create_state(nullptr, 0, nullptr, nullptr);
    return s;
}

int collect(void* data, uintptr_t pc) {
    auto* pcs = static_cast<std::vector<uintptr_t>*>(data);
    // Keeps the innermost 64 frames. Returning 0 lets the walk go on, but deeper frames are
    // dropped.
    if (pcs->size() < 64) {
        pcs->push_back(pc);
    }
    return 0;
}

std::string demangle(const char* name) {
    if (!name) {
        return {};
    }
    int status = 0;
    // The demangled text is allocated with malloc, hence `free` as the deleter; a name that does
    // not demangle comes back unchanged.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

struct Resolved {
    std::vector<StackFrame> frames;
};

int onPcInfo(void* data, uintptr_t pc, const char* file, int line, const char* function) {
    auto* r = static_cast<Resolved*>(data);
    StackFrame f;
    f.file = file ? file : "";
    f.line = file ? line : 0;
    if (function) {
        f.function = demangle(function);
    } else {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(pc), &info) && info.dli_sname) {
            f.function = demangle(info.dli_sname);
        }
    }
    r->frames.push_back(std::move(f));
    return 0;
}

void onError(void*, const char*, int) {}

} // namespace

StackTrace StackTrace::capture(int skip) {
    StackTrace t;
    if (auto* s = state()) {
        // The added 1 leaves out `capture` itself.
        backtrace_simple(s, skip + 1, collect, onError, &t.mPcs);
    }
    return t;
}

std::vector<StackFrame> StackTrace::resolve() const {
    Resolved r;
    auto* s = state();
    for (uintptr_t pc : mPcs) {
        size_t before = r.frames.size();
        if (s) {
            backtrace_pcinfo(s, pc, onPcInfo, onError, &r);
        }
        // Inlined calls can give one counter several frames; a counter that gave none still gets
        // one, named through `dladdr` where possible.
        if (r.frames.size() == before) {
            onPcInfo(&r, pc, nullptr, 0, nullptr);
        }
    }
    return r.frames;
}

} // namespace engine
