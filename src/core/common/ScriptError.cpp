/*
 * Builds and throws ScriptError, capturing the stack in its constructor, before unwinding starts.
 */
#include "core/common/ScriptError.h"

ScriptError::ScriptError(const std::string& message, std::source_location where)
    : std::runtime_error(message), mWhere(where), mTrace(engine::StackTrace::capture(0)) {}

void error(const std::string& message, std::source_location where) { throw ScriptError(message, where); }

// With an empty message the condition's text is used: `x > 0` gives "assertion failed: x > 0".
void gameAssertFail(const std::string& message, const char* condition, std::source_location where) {
    throw ScriptError(message.empty() ? std::string("assertion failed: ") + condition : message, where);
}
