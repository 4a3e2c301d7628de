#pragma once
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

// A new widget of the kind named as layout files name it, or null for an unknown kind.
// A new kind joins by one line in the table of WidgetKinds.cpp.
Widget::Ptr createWidgetOfKind(std::string_view kind);
std::vector<std::string_view> widgetKindNames();

} // namespace engine
