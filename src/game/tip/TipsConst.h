#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BuffVo;
class LivethingVo;
class PetEquipVo;
class PropsVo;

// The tips constants: each kind of floating tip is the view registered under its name.
namespace TipsConst {

namespace TipsType {
// The help panel of a window's help button.
inline constexpr std::string_view HelpTipsView = "HelpTipsView";
// An item completed a tier of its suit.
inline constexpr std::string_view EquipSuitActive = "EquipSuitActive";
// Where an item or a currency is got.
inline constexpr std::string_view Access = "Access";
// The tips of an equipment item.
inline constexpr std::string_view NormalEquips = "NormalEquips";
// The tips of any other item.
inline constexpr std::string_view NormalProps = "NormalProps";
// The menu of what can be done with another player.
inline constexpr std::string_view RoleMenu = "RoleMenu";
// The tips of a pet-equipment piece worn on a pet position, and of one that is a material.
inline constexpr std::string_view PetEquipView = "PetEquipView";
inline constexpr std::string_view PetEquipMaterialView = "PetEquipMaterialView";
// The number pad.
inline constexpr std::string_view NumberKeyborad = "NumberKeyborad";
// The picker of spare equipment for a forge step's add-equipment slot.
inline constexpr std::string_view EquipMaterialAdd = "EquipMaterialAdd";
// The HUD heads' tips: the detail of an actor's buffs, the armour and shield overview, and
// the award of a one-vs-many hit-point step.
inline constexpr std::string_view BuffDetailView = "BuffDetailView";
inline constexpr std::string_view ArmorShiledOverView = "ArmorShiledOverView";
inline constexpr std::string_view OneVsManyHpAwardBox = "OneVsManyHpAwardBox";
// What one faction red-envelope type awards.
inline constexpr std::string_view CampRedPocketAwardTips = "CampRedPocketAwardTips";
// The best players of a faction-war group, what a gift pack holds, and the month card's rules.
inline constexpr std::string_view CampWarMvpTips = "CampWarMvpTips";
inline constexpr std::string_view PropsGiftBag = "PropsGiftBag";
inline constexpr std::string_view MoonCardTipsView = "MoonCardTipsView";
// The enchant attribute types of an equipment position.
inline constexpr std::string_view EquipEnchantAtt = "EquipEnchantAtt";
// A growth-line skill (its view is the figure folder's), and an item tip opened from a
// growth-line window.
inline constexpr std::string_view GrowSkill = "GrowSkill";
inline constexpr std::string_view PropsFigure = "PropsFigure";
// The wing skill tip: the growth-line skill tip with its activate and level-up button.
inline constexpr std::string_view WingSkill = "WingSkill";
inline constexpr std::array kAll{HelpTipsView,
                                 EquipSuitActive,
                                 Access,
                                 NormalEquips,
                                 NormalProps,
                                 RoleMenu,
                                 PetEquipView,
                                 PetEquipMaterialView,
                                 NumberKeyborad,
                                 EquipMaterialAdd,
                                 BuffDetailView,
                                 ArmorShiledOverView,
                                 OneVsManyHpAwardBox,
                                 CampRedPocketAwardTips,
                                 CampWarMvpTips,
                                 PropsGiftBag,
                                 MoonCardTipsView,
                                 EquipEnchantAtt,
                                 GrowSkill,
                                 PropsFigure,
                                 WingSkill};
} // namespace TipsType

// Where a skill tip stands beside its anchor.
enum class SkillTipPosType {
    // To the left of the anchor, centred on it vertically.
    MID_LEFT = 1,
};

// Where an item's tips were opened from.
namespace PropsTipsSource {
inline constexpr int Bag = 1;              // provisional
inline constexpr int RoleInfoEquipTab = 2; // provisional
inline constexpr int Warehouse = 3;        // provisional
inline constexpr int Auction = 4;          // provisional
// Someone else's item, seen from a link: the tip offers no action on it.
inline constexpr int JustLook = 5; // provisional
// The same, beside the own item it can be compared with.
inline constexpr int JustLookHaveCom = 6; // provisional
// An item of the own bag or worn set, in the chat's picker.
inline constexpr int Chat = 7; // provisional
inline constexpr std::array kAll{Bag, RoleInfoEquipTab, Warehouse, Auction, JustLook, JustLookHaveCom, Chat};
consteval bool distinct() {
    for (size_t i = 0; i < kAll.size(); ++i) {
        for (size_t j = i + 1; j < kAll.size(); ++j) {
            if (kAll[i] == kAll[j]) {
                return false;
            }
        }
    }
    return true;
}
static_assert(distinct(), "two tips sources share a number");
} // namespace PropsTipsSource

// Where a pet-equipment tip was opened from.
namespace PetEquipTipsSource {
inline constexpr int JustLook = 1; // provisional
} // namespace PetEquipTipsSource

// What each kind of tip shows.
struct EquipSuitActiveData {
    std::shared_ptr<const PropsVo> item;
};
struct AccessData {
    int64_t accessId = 0;
};
struct NormalEquipsData {
    std::shared_ptr<const PropsVo> item;
    int tipsSource = 0;
    int64_t playerId = 0;
    int sourceType = 0;
    // Whether the where-to-get button may show (an item cell's `setIsShowAccessBtn`).
    bool isShowAccessBtn = true;
};
// An item's tips: the item held; a cell showing only a template gives its template id.
struct NormalPropsData {
    std::shared_ptr<const PropsVo> item;
    int tipsSource = 0;
    int64_t tid = 0;
    // The count a caller needs, and its flag, both for the item tip to use.
    int64_t needNum = 0;
    bool flag = false;
    // Whether the where-to-get button may show (an item cell's `setIsShowAccessBtn`).
    bool isShowAccessBtn = true;
};
struct PetEquipTipsData {
    std::shared_ptr<const PetEquipVo> item;
    int tipsSource = 0;
};
// The picker's candidates (bag instance ids), the requirement's rebirth tier, colour, star
// count and needed count, and the slot's selection, edited in place.
struct EquipMaterialAddData {
    std::vector<int64_t> candidateIds;
    int zsLv = 0;
    int color = 0;
    int star = 0;
    int num = 0;
    std::shared_ptr<std::vector<int64_t>> selection;
};
// The actor whose buffs are listed (held weakly: it may leave the scene), whether the
// debuffs are meant, and the one debuff tapped (none for the list).
struct BuffDetailData {
    std::weak_ptr<const LivethingVo> vo;
    bool isDebuff = false;
    std::shared_ptr<const BuffVo> buff;
};
// Which transformation the overview shows, and where it was opened from (the values of
// `TransformConst::TransType` and `SourceType`).
struct ArmorShieldOverViewData {
    int overViewType = 0;
    int source = 0;
};
// A one-vs-many hit-point step: its threshold in per cent and its award.
struct OneVsManyHpAwardData {
    int64_t hp = 0;
    int64_t award = 0;
};
// A red-envelope type and its award items {item id, count}, as its configuration row gives them.
struct CampRedPocketAwardData {
    int64_t type = 0;
    struct Item {
        int64_t tid = 0;
        int64_t count = 0;
    };
    std::vector<Item> items;
};
// The MVP kinds a faction-war player earned, as the war's statistics list them.
struct CampWarMvpData {
    std::vector<int64_t> mvpList;
};
// A gift pack item: what it holds is the gift table's row of its template.
struct PropsGiftBagData {
    std::shared_ptr<const PropsVo> item;
};
// The month card's rules: opened from the card tab (true) or from its letter (false).
struct MoonCardTipsData {
    bool flag = false;
};
// The equipment position whose enchant attributes are listed.
struct EquipEnchantAttData {
    int pos = 0;
};
// The pad's range, and what receives the chosen number.
struct NumberKeyboradData {
    int64_t min = 0;
    int64_t max = 0;
    std::function<void(int64_t)> onChoose;
};

// A growth-line skill tip: the skill, its level and maximum level, its kind text, name and
// icon, the effect texts (level 1, now, next, maximum), how to raise and how to activate it,
// whether it is raised by hand and the level that opens it.
struct GrowSkillTipsData {
    int64_t skillId = 0;
    int64_t level = 0;
    int64_t maxLevel = 0;
    std::string typeStr;
    std::string name;
    std::string iconUrl;
    std::string oneDec;
    std::string curDec;
    std::string nextDec;
    std::string maxDec;
    std::string lvUpDec;
    std::string activeDec;
    bool isManual = false;
    int64_t openLv = 0;
};

} // namespace TipsConst
