/*
 * Adds the right-top view to the given list under its string name.
 */
#include "game/mainui/MainUIInit.h"

#include "core/ui/UIList.h"
#include "game/mainui/view/sub/MainRightTopView.h"

namespace MainUIInit {

void registerViews(UIList& list) {
    // Only the path is set; other fields keep their defaults.
    UIRow menu;
    menu.filename = "game/mainui/view/sub/MainRightTopView";
    list.add<MainRightTopView>("MainRightTopView", std::move(menu));
}

} // namespace MainUIInit
