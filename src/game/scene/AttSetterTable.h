#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

#include "game/scene/AttRecord.h"

// The setter table of a record class D: which member function each `AttSetter` calls. The
// argument is handed over in the member's own type; an argument of another kind is refused
// as a missing setter would be.
template <class D>
struct AttSetterEntry {
    AttSetter setter;
    bool (*call)(D&, const AttArg&);
};

namespace attdetail {

template <class F>
struct Member;
template <class C, class R, class... P>
struct Member<R (C::*)(P...)> {
    using Args = std::tuple<std::decay_t<P>...>;
};

template <class P>
std::optional<P> convert(const AttArg& a) {
    if constexpr (std::is_same_v<P, bool>) {
        if (const bool* b = std::get_if<bool>(&a)) {
            return *b;
        }
    } else if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) {
        if (const int64_t* i = std::get_if<int64_t>(&a)) {
            return static_cast<P>(*i);
        }
        if constexpr (std::is_floating_point_v<P>) {
            if (const double* d = std::get_if<double>(&a)) {
                return static_cast<P>(*d);
            }
        }
    } else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, AttTarget> ||
                         std::is_same_v<P, AttMakeUp>) {
        if (const P* v = std::get_if<P>(&a)) {
            return *v;
        }
    }
    return std::nullopt;
}

template <auto M, class D>
bool call(D& self, const AttArg& a) {
    using Args = typename Member<decltype(M)>::Args;
    if constexpr (std::tuple_size_v<Args> == 1) {
        auto v = convert<std::tuple_element_t<0, Args>>(a);
        if (!v) {
            return false;
        }
        (self.*M)(std::move(*v));
        return true;
    } else {
        static_assert(std::tuple_size_v<Args> == 2, "a setter takes one argument, or a target or make-up pair");
        using Second = std::tuple_element_t<1, Args>;
        if constexpr (std::is_same_v<Second, bool>) {
            const AttMakeUp* m = std::get_if<AttMakeUp>(&a);
            if (!m) {
                return false;
            }
            (self.*M)(m->id, m->flag);
        } else {
            const AttTarget* t = std::get_if<AttTarget>(&a);
            if (!t) {
                return false;
            }
            (self.*M)(t->id, t->type);
        }
        return true;
    }
}

} // namespace attdetail

// One entry: setter S calls member function M (of D or a base of it).
template <class D, AttSetter S, auto M>
constexpr AttSetterEntry<D> attEntry() {
    return {S, &attdetail::call<M, D>};
}

// Calls the table's setter; false when the table has none (or the argument does not fit it).
template <class D, size_t N>
bool applyAttFrom(const std::array<AttSetterEntry<D>, N>& table, D& self, AttSetter setter, const AttArg& arg) {
    for (const AttSetterEntry<D>& e : table) {
        if (e.setter == setter) {
            return e.call(self, arg);
        }
    }
    return false;
}
