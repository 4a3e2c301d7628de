#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>

// What a function run by `xTryCatch` may hand back first: a text, a number or nothing.
using TryCatchResult = std::optional<std::variant<std::string, double>>;

// Runs `fun` under protection and prints the outcome to standard output:
// "ret:" true or false, a blank, a line break, "errMessage:" and the result or "null".
// On an error the call stack of the error is printed and one error line is logged; the
// error does not reach the global error handler.
void xTryCatch(const std::function<TryCatchResult()>& fun);

// The error handler of `xTryCatch`: prints the call stack of the error being handled.
// Called only while an exception is being handled.
void xTryCatchGetErrorInfo();
