#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "engine/ui/Widget.h"

class ModulesDefine;

// What the window bases' sources use alike.
namespace BaseViewParts {

// A named widget below `w`; a missing one is the layout's fault.
template <class T = engine::Widget>
std::shared_ptr<T> childOf(const engine::Widget& w, std::string_view name) {
    auto found = w.seek<T>(name);
    GAME_ASSERT(found != nullptr, "the widget is nil! " + std::string(name));
    return found;
}

using ::liveModules;

} // namespace BaseViewParts
