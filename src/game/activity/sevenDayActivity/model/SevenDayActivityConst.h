#pragma once
#include <string>
#include <vector>

#include "core/ui/TabDescriptor.h"
#include "game/base/view/TabEntry.h"

// The seven-day event's constants.
namespace SevenDayActivityConst {

// The tabs of the seven-day window.
namespace TabType {
inline constexpr TabDescriptor SevenDayDailyTask{1, "SevenDayDailyTaskTab"};
inline constexpr TabDescriptor SevenDayAffordableGift{2, "SevenDayAffordableGiftTab"};
inline constexpr TabDescriptor SevenDayShowModel{3, "WeaponShowModelTab"};
inline constexpr TabDescriptor SevenDayOrder{4, "WeaponOrderTab"};
inline constexpr TabDescriptor SevenDayOrderTask{5, "WeaponTaskTab"};
inline constexpr TabDescriptor SevenDayOrderGift{6, "SevenDayOrderGiftTab"};
inline constexpr TabDescriptor SevenDayRecharge{7, "WeaponRechargeTab"};
} // namespace TabType

// The take state of a task, a progress gift, a pass stage, the special weapon and the
// free-30 gift.
namespace GiftGetState {
inline constexpr int notGet = 0;
inline constexpr int canGet = 1;
inline constexpr int get = 2;
} // namespace GiftGetState

// What of a pass stage is taken.
namespace RewardGiftState {
inline constexpr int notGet = 0;
inline constexpr int oneGiftGet = 1; // the base reward
inline constexpr int twoGiftGet = 2; // the base and the special rewards
} // namespace RewardGiftState

// Whether the battle pass is bought.
namespace OrderOpenState {
inline constexpr int notGet = 0;
inline constexpr int isGet = 1;
} // namespace OrderOpenState

// The seven tabs in button order, 1 to 7. Their labels are empty: the window takes the label
// pictures from the server's record.
inline const std::vector<TabEntry>& getTabShowList() {
    static const std::vector<TabEntry> kTabs = [] {
        std::vector<TabEntry> tabs;
        for (const TabDescriptor& d : {TabType::SevenDayDailyTask, TabType::SevenDayAffordableGift,
                                       TabType::SevenDayShowModel, TabType::SevenDayOrder, TabType::SevenDayOrderTask,
                                       TabType::SevenDayOrderGift, TabType::SevenDayRecharge}) {
            TabEntry e;
            e.type = d.type;
            e.viewName = std::string(d.viewName);
            e.tabLabel = "";
            tabs.push_back(std::move(e));
        }
        return tabs;
    }();
    return kTabs;
}

} // namespace SevenDayActivityConst
