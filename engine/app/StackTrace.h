#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One resolved call frame. A frame with a source file and line is the system's own code;
// one without is a native (library) frame.
struct StackFrame {
    std::string function; // demangled; empty when unknown
    std::string file;     // empty when unknown
    int line = 0;
};

// The program counters of a call stack, taken where an error is raised and resolved later.
class StackTrace {
public:
    // Captures the caller's stack, leaving out `skip` innermost frames besides this one.
    static StackTrace capture(int skip = 0);
    std::vector<StackFrame> resolve() const;
    size_t depth() const { return mPcs.size(); }
    bool empty() const { return mPcs.empty(); }

private:
    std::vector<uintptr_t> mPcs;
};

} // namespace engine
