#pragma once
#include <string_view>

class BaseViewT101;
class UI;

namespace TabbedWindow {

// The large tabbed window of that name: the open one, else a new one; null when it cannot be
// opened or is no tabbed window. Controllers then select its tab.
BaseViewT101* openOrTake(UI& ui, std::string_view name);

} // namespace TabbedWindow
