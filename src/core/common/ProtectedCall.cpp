/*
 * Turns a caught exception into text and stack frames, then passes them to the current
 * AppContext's error handler, or prints the text alone to stderr when there is no context. `pcall`
 * enters through `report`, which calls `describeException`. Only a ScriptError brings the stack of
 * its raising; other exceptions get the stack of the catch.
 */
#include "core/common/ProtectedCall.h"

#include <iostream>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"

namespace {

// The frames of raising the error itself are not the caller's concern.
bool isRaiseFrame(const engine::StackFrame& f) {
    auto endsWith = [](const std::string& s, std::string_view tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith(f.file, "/ScriptError.cpp") || endsWith(f.file, "/StackTrace.cpp")) {
        return true;
    }
    const std::string& fn = f.function;
    return fn.rfind("engine::StackTrace::", 0) == 0 || fn.rfind("ScriptError::ScriptError", 0) == 0 ||
           fn.rfind("error(", 0) == 0 || fn.rfind("gameAssertFail(", 0) == 0;
}

// Drops only the unbroken run of raise frames at the front: for raise, raise, caller, raise,
// `skip` stops at 2 and the last one stays.
std::vector<engine::StackFrame> framesOf(const engine::StackTrace& trace) {
    std::vector<engine::StackFrame> frames = trace.resolve();
    size_t skip = 0;
    while (skip < frames.size() && isRaiseFrame(frames[skip])) {
        ++skip;
    }
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(skip));
    return frames;
}

} // namespace

ErrorInfo describeException(std::exception_ptr e) {
    ErrorInfo info;
    try {
        // Rethrowing is how the stored exception's type is found, so `e` must not be null.
        std::rethrow_exception(e);
    } catch (const ScriptError& se) {
        info.text = se.what();
        info.frames = framesOf(se.trace());
    } catch (const std::exception& ex) {
        // Raised outside our code: only the stack of the catch is known.
        info.text = ex.what();
        info.frames = framesOf(engine::StackTrace::capture(0));
        info.frames.insert(info.frames.begin(), engine::StackFrame{"(frames below are of the catch site)", "", 0});
    } catch (...) {
        info.text = "unknown error";
        info.frames = framesOf(engine::StackTrace::capture(0));
    }
    return info;
}

namespace pcalldetail {

// Runs inside the noexcept `pcall`, where an escaping exception would end the program; a failure
// while describing or handling the error is therefore swallowed.
void report(std::exception_ptr e) noexcept {
    try {
        ErrorInfo info = describeException(e);
        if (AppContext* ctx = AppContext::currentOrNull()) {
            ctx->errors().handle(info);
        } else {
            std::cerr << "SCRIPT ERROR: " << info.text << '\n';
        }
    } catch (...) {
    }
}

} // namespace pcalldetail
