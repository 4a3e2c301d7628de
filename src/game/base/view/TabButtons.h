#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "game/base/view/TabEntry.h"

class ITabPage;
class TabPageSlot;
class View;
class ViewArgs;

// What the window bases do alike with their tab buttons: a button carries its tab's "type"
// (and "viewName" for a tab with a page of its own); the window keeps them in entry order and
// by type. The looks and where a badge sits stay the window's own.
namespace TabButtons {

using Button = std::shared_ptr<engine::Button>;
using ByType = std::map<int64_t, Button>;
using IsShown = std::function<bool(int64_t)>;

// The button a switch to `type` selects: the tab's own, or for a tab that is not open (an
// error, logged) the first open tab of the list; null where there is none.
Button pick(const ByType& byType, const std::vector<TabEntry>& entries, int64_t type, const IsShown& isShown);
// The tab type of the selected button; none while no tab is selected.
std::optional<int64_t> typeOf(const Button& selected);
// The page name of the selected button; empty for none.
std::string viewNameOf(const Button& selected);
// Shows only the open tabs and stacks them from `y` down, `step` apart.
void stack(const std::vector<Button>& buttons, const IsShown& isShown, double y, double step);
// Binds each button's click through the view, which calls `onClick` with it.
void bindClicks(View& view, const std::vector<Button>& buttons, const std::function<void(const Button&)>& onClick);
// The type's button; null for a type the window has no tab of.
Button find(const ByType& byType, int64_t type);
// Opens the selected tab's page under the window and hands it the arguments and its tab type
// (no sub-tab); nothing for a tab without a page.
ITabPage* openPage(TabPageSlot& slot, View& owner, const Button& selected, const ViewArgs& args);

} // namespace TabButtons
