#pragma once
#include <source_location>
#include <stdexcept>
#include <string>

#include "engine/app/StackTrace.h"

// An error raised by the system's own code: it keeps the stack where it was raised,
// since by the time it is caught those frames are gone.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message, std::source_location where = std::source_location::current());
    const engine::StackTrace& trace() const { return mTrace; }
    const std::source_location& where() const { return mWhere; }

private:
    std::source_location mWhere;
    engine::StackTrace mTrace;
};

// Raises a ScriptError with the message.
[[noreturn]] void error(const std::string& message, std::source_location where = std::source_location::current());

[[noreturn]] void gameAssertFail(const std::string& message, const char* condition, std::source_location where);

// A programming error: raises a ScriptError when the condition does not hold.
#define GAME_ASSERT(cond, msg) \
    do { \
        if (!(cond)) { \
            ::gameAssertFail((msg), #cond, std::source_location::current()); \
        } \
    } while (0)
