#pragma once
#include <any>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/common/ScriptError.h"

namespace viewargsdetail {
[[noreturn]] void badType(size_t index, const std::type_info& held, const std::type_info& asked);
[[noreturn]] void missing(size_t index, size_t count);
[[noreturn]] void notTheStruct(const std::type_info* held, size_t positional, const std::type_info& asked);

// Texts travel as std::string whatever form the caller wrote them in.
template <class T>
auto stored(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        return std::string(v);
    } else {
        return D(std::forward<T>(v));
    }
}
} // namespace viewargsdetail

// The arguments that `open` passes on to a view's `active` and `onShow`, after the parent:
// the view class's own `Args` struct (`ui.open<T>(T::Args{...})`), or, where a window is
// opened by its registry name from data, positional values. Each keeps its type; reading
// one as another type is an assertion, as with event arguments.
class ViewArgs {
public:
    ViewArgs() = default;
    template <class... A>
    static ViewArgs of(A&&... args) {
        ViewArgs v;
        v.mValues.reserve(sizeof...(A));
        (v.mValues.emplace_back(viewargsdetail::stored(std::forward<A>(args))), ...);
        return v;
    }
    template <class S>
    static ViewArgs typed(S args) {
        ViewArgs v;
        v.mTyped = std::move(args);
        return v;
    }

    // The view's struct; nothing given reads as its defaults (a window reopened by the
    // manager), positional values or another struct are an assertion.
    template <class S>
    const S& as() const {
        if (const S* p = std::any_cast<S>(&mTyped)) {
            return *p;
        }
        if (mTyped.has_value() || !mValues.empty()) {
            viewargsdetail::notTheStruct(mTyped.has_value() ? &mTyped.type() : nullptr, mValues.size(), typeid(S));
        }
        static const S kDefaults{};
        return kDefaults;
    }

    size_t size() const { return mValues.size(); }
    bool empty() const { return mValues.empty(); }
    // Nothing at all: neither positional values nor a struct.
    bool none() const { return mValues.empty() && !mTyped.has_value(); }
    bool has(size_t index) const { return index < mValues.size(); }

    // The argument at the position (from 0); absent or of another type is an assertion.
    template <class T>
    const T& get(size_t index) const {
        if (!has(index)) {
            viewargsdetail::missing(index, mValues.size());
        }
        return checked<T>(index);
    }
    // The argument when given, else null; given as another type is an assertion.
    template <class T>
    const T* find(size_t index) const {
        return has(index) ? &checked<T>(index) : nullptr;
    }

private:
    template <class T>
    const T& checked(size_t index) const {
        const T* p = std::any_cast<T>(&mValues[index]);
        if (!p) {
            viewargsdetail::badType(index, mValues[index].type(), typeid(T));
        }
        return *p;
    }
    std::vector<std::any> mValues;
    std::any mTyped;
};
