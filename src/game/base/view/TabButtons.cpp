/*
 * Works on tab buttons through the parameters they carry, so the selected button alone tells which
 * type and page it stands for. The window supplies its own maps, lists and open-tab test, and no
 * state is kept here.
 */
#include "game/base/view/TabButtons.h"

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/Game.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/base/view/ITabPage.h"
#include "game/base/view/TabPageSlot.h"

namespace TabButtons {

Button pick(const ByType& byType, const std::vector<TabEntry>& entries, int64_t type, const IsShown& isShown) {
    if (isShown(type)) {
        // An open type without a button gives null here; the fallback below is only for types that
        // are not open.
        return find(byType, type);
    }
    log_error(BaseFullScreenViewT::kLockedTabError);
    for (const TabEntry& entry : entries) {
        if (isShown(entry.type)) {
            return find(byType, entry.type);
        }
    }
    return nullptr;
}

std::optional<int64_t> typeOf(const Button& selected) {
    if (!selected) {
        return std::nullopt;
    }
    return selected->getParamInt("type");
}

std::string viewNameOf(const Button& selected) {
    return selected ? selected->getParamString("viewName") : std::string();
}

// A hidden button keeps its old position and takes no room. With `y` 100, `step` 60 and the second
// of three tabs closed, the first stands at 100 and the third at 160.
void stack(const std::vector<Button>& buttons, const IsShown& isShown, double y, double step) {
    for (const auto& button : buttons) {
        const bool shown = isShown(button->getParamInt("type"));
        button->setVisible(shown);
        if (shown) {
            button->setPosition({button->getPositionX(), y});
            y += step;
        }
    }
}

void bindClicks(View& view, const std::vector<Button>& buttons, const std::function<void(const Button&)>& onClick) {
    for (const auto& button : buttons) {
        view.bindEvent(button, engine::WidgetEvents::Clicked,
                       [onClick, weak = std::weak_ptr<engine::Button>(button)](const engine::WidgetEvent&) {
                           if (auto b = weak.lock()) {
                               onClick(b);
                           }
                       });
    }
}

Button find(const ByType& byType, int64_t type) {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

// The page is already open when the setters run, so its opening code cannot count on them. Null is
// also returned for a page that opened but is no ITabPage.
ITabPage* openPage(TabPageSlot& slot, View& owner, const Button& selected, const ViewArgs& args) {
    const std::string name = viewNameOf(selected);
    if (name.empty()) {
        return nullptr;
    }
    ITabPage* tab = slot.open(AppContext::current().game().ui(), owner, name, args);
    if (tab) {
        tab->setParam(args);
        tab->setShowType(typeOf(selected).value_or(0));
        tab->setShowSubType(std::nullopt);
    }
    return tab;
}

} // namespace TabButtons
