#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ui/TabDescriptor.h"
#include "game/base/view/TabEntry.h"

// The investment window's constants.
namespace InvestmentActivityConst {

// A tab of the investment window: its number, the key of its label picture and its view.
struct InvestmentTab {
    int64_t type;
    std::string_view tabLabel;
    std::string_view viewName;
    constexpr operator TabDescriptor() const { return {type, viewName}; }
};

namespace TabType {
inline constexpr InvestmentTab MoonCard{1, "investmentActivity.Tab5", "MoonCardTab"};
inline constexpr InvestmentTab LayBossInvestMent{2, "token.tab_1", "LayBossInvestMentTab"};
inline constexpr InvestmentTab TowerInvestMent{3, "token.tab_2", "TowerInvestMentTab"};
} // namespace TabType

// The take state of an investment entry, as the server reports it.
enum class rewardState : int {
    canGet = 0, // claimable now
    get = 1,    // claimed; the stage tells whether the paid reward is taken too
    notGet = 2, // goal not reached yet
};

// What of an entry is taken.
enum class rewardGiftState : int {
    notGet = 0,
    oneGiftGet = 1, // the free reward
    twoGiftGet = 2, // the paid reward too
};

// Whether a plan's investment token is bought.
enum class tokenState : int {
    notGet = 0,
    isGet = 1,
};

// The three tabs in window order, with their label pictures.
const std::vector<TabEntry>& getTabShowList();

// The function id that gates a tab; none for a number that is no tab.
std::optional<int64_t> getModuleOpenIdByType(int64_t tabType);

} // namespace InvestmentActivityConst
