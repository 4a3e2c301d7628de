#pragma once
#include <string>
#include <typeinfo>

// The class name of a type as debug records and warnings show it: demangled, without its
// namespaces ("MainUIView").
const std::string& className(const std::type_info& type);

// The dynamic class of an object when it has one, else its static class.
template <class T>
const std::string& classNameOf(const T& object) {
    return className(typeid(object));
}
