#pragma once
#include <cstdint>

// What the dispatch points tell a developer tool while one is installed in the context: the
// code registered at `source`:`line` (a timer, listener, packet handler or coroutine) is
// about to run. Nothing is installed in normal play, and then a dispatch pays one test.
class ExecutionHook {
public:
    virtual void onLine(const char* source, uint32_t line) = 0;

protected:
    ~ExecutionHook() = default;
};

// Hands the point to the live context's hook, when there is one.
void noteExecutionPoint(const char* source, uint32_t line);
