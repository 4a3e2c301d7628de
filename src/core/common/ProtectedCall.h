#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/common/ErrorHandler.h"

namespace pcalldetail {
// Hands the exception in flight to the global error handler.
void report(std::exception_ptr e) noexcept;
} // namespace pcalldetail

// The protected call: runs the function; on an error the global handler runs and the call
// answers failure. A void function gives true or false, any other its result or nothing.
template <class F, class... Args>
auto pcall(F&& f, Args&&... args) noexcept {
    using R = std::invoke_result_t<F, Args...>;
    if constexpr (std::is_void_v<R>) {
        try {
            std::invoke(std::forward<F>(f), std::forward<Args>(args)...);
            return true;
        } catch (...) {
            pcalldetail::report(std::current_exception());
            return false;
        }
    } else {
        try {
            return std::optional<R>(std::invoke(std::forward<F>(f), std::forward<Args>(args)...));
        } catch (...) {
            pcalldetail::report(std::current_exception());
            return std::optional<R>();
        }
    }
}

// The frames and text of an exception, as the handler lists them.
ErrorInfo describeException(std::exception_ptr e);
