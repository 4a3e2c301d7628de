#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>

namespace engine {

// An object held by a widget parameter. It keeps the object alive until the parameter is
// removed or the widget goes, and hands it back only as the type it was stored as.
struct ParamObject {
    std::shared_ptr<void> object;
    std::type_index type = typeid(void);
    bool operator==(const ParamObject& o) const { return object == o.object && type == o.type; }
};

// The value of a named widget parameter.
using WidgetParam = std::variant<bool, int64_t, double, std::string, ParamObject>;

} // namespace engine
