#pragma once
#include <exception>
#include <string>

// The text of the error that the call raises; empty when it raises none.
template <class F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}
