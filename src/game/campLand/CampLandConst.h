#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/TabDescriptor.h"
#include "core/utils/LanguageUtil.h"
#include "game/campHall/model/CampHallConst.h"

// The territory's enumerations, display names, state colours and the intelligence window's tab
// descriptors. Texts are looked up when asked.
namespace CampLandConst {

// The short name of faction 1..3; empty for any other value.
inline std::string campSimpleName(int64_t campId) {
    switch (campId) {
    case 1: return LanguageUtil::getLanguage(70145);
    case 2: return LanguageUtil::getLanguage(70153);
    case 3: return LanguageUtil::getLanguage(70150);
    default: return {};
    }
}

// Station size class (1..4) to its name; empty for any other size.
inline std::string ScopeName(int64_t size) {
    if (size < 1 || size > 4) {
        return {};
    }
    return LanguageUtil::getLanguage(40026 + size);
}

// The label of a good's purchase-limit period; the yearly and lifetime offers share one text.
inline std::string ShopLimitTypeName(int64_t limitType) {
    static constexpr std::array<int64_t, 6> ids{70055, 70052, 70051, 70054, 70235, 70235};
    if (limitType < 0 || limitType >= int64_t(ids.size())) {
        return {};
    }
    return LanguageUtil::getLanguage(ids[size_t(limitType)]);
}

namespace ProfitType {
inline constexpr int DayProfit = 1;
inline constexpr int HappyProfit = 2;
inline constexpr int AddProfit = 3;
inline constexpr int FightProfit = 4;
inline constexpr int DiscountProfit = 5;
} // namespace ProfitType

namespace StationType {
inline constexpr int Shop = 1;
inline constexpr int Industry = 2;
inline constexpr int Technology = 3;
} // namespace StationType

namespace ProfitSumType {
inline constexpr int Wages = 1;
inline constexpr int Shop = 2;
inline constexpr int Rights = 3;
} // namespace ProfitSumType

// A post the server never listed counts as None.
namespace PostState {
inline constexpr int Living = 1;
inline constexpr int Opening = 2;
inline constexpr int None = 3;
inline constexpr int Attack = 4;
} // namespace PostState

// The colour (rrggbb) a post state is written in; unknown states write as None.
constexpr std::string_view PostStateColor(int state) {
    switch (state) {
    case PostState::Living: return "74fd54";
    case PostState::Opening: return "ff5f5f";
    case PostState::Attack: return "fff396";
    default: return "a7a5a6";
    }
}

namespace GoodsState {
inline constexpr int Buy = 1;
inline constexpr int NoneActive = 2;
inline constexpr int NoneFinish = 3;
} // namespace GoodsState

// The kind of a war-log entry; its icon is "campHall.land.logType" + value + ".png".
namespace EventType {
inline constexpr int Fight = 1;
inline constexpr int Occupy = 2;
inline constexpr int FightLev = 3;
} // namespace EventType

// The faction flag-store keys of the territory's red points, reached through `CampHallFaction`.
namespace FlagKey {
inline constexpr int CampLandAward = 16;
inline constexpr int CampLandShop = 17;
inline constexpr int CampLandDup = 18;
} // namespace FlagKey

namespace DayAwardState {
inline constexpr int HadNone = 0;
inline constexpr int HadGet = 1;
inline constexpr int None = 2;
} // namespace DayAwardState

// The rows of the intelligence overview in display order: the faction level, then the station
// counts of the four size classes.
inline constexpr std::array<int, 5> LandInformationTotalListKey{50, 1, 2, 3, 4};

struct LandInformationTab {
    int64_t type;
    std::string_view tabLabel;
    std::string_view viewName;
    constexpr TabDescriptor descriptor() const { return {type, viewName}; }
};
namespace LandInformationTabType {
inline constexpr LandInformationTab Land{1, "campLandInformation.Tab_1", "CampLandInformationLandTab"};
inline constexpr LandInformationTab Power{2, "campLandInformation.Tab_2", "CampLandInformationPowerTab"};
} // namespace LandInformationTabType

inline std::vector<LandInformationTab> getLandInforMationShowTableList() {
    return {LandInformationTabType::Land, LandInformationTabType::Power};
}

// 50 the faction level, 51 its second overview row, 1..4 a size name followed by the count
// label; anything else empty.
inline std::string getLandInfoMationTotalListName(int64_t key) {
    if (key == 50) {
        return LanguageUtil::getLanguage(70057);
    }
    if (key == 51) {
        return LanguageUtil::getLanguage(70056);
    }
    std::string size = ScopeName(key);
    if (size.empty()) {
        return {};
    }
    return size + LanguageUtil::getLanguage(70053);
}

// The hall buildings' keys and model ids. They are kept with the hall's constants, which the
// hall stage reads without reaching the territory; the territory names them here too.
using CampHallConst::Map3dModelKey;

} // namespace CampLandConst
