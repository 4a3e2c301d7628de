#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The tutorial's constants.
namespace GuideConst {

// The side of a guide's arrow box; each names one arrow picture. Speech bubbles use the first
// two.
enum class DirectionType : int { Left = 1, Right = 2, SingleBoss = 3 };

// The named guides; each value is the key of its row in `guide`. The shipped rows do not say
// which guide is which yet, so every name holds a value of its own in a block the table's keys
// do not reach, until the full table fixes them.
#define GUIDE_TYPES(X) \
    X(TavrinCoin) \
    X(TavrinCoin2) \
    X(AsynOneVsOne) \
    X(Auction) X(AuctionSelling) X(CampChatFace) X(CampLand) X(CampLandMap) X(CampPost) X(CampTask) X(Colosseum) \
        X(Demons) X(Demons1) X(Demons2) X(Demons3) X(Demons4) X(EquipSynthesis) X(ForcesMine) X(GrowArmor) X(GrowDup) \
            X(GrowDup2) X(LearnRune) X(LearnSkill) X(LearnSkill2) X(LearnSkill3) X(LearnSkill4) X(Pet) X(PetEquip) \
                X(PetUpgrade) X(PetUpgrade2) X(PlaceBoss) X(PlaceBoss2) X(PlaceBoss3) X(PlaceBoss4) X(PlaceBoss5) \
                    X(PlaceBoss6) X(PlaceBoss7) X(PlaceBoss8) X(PlaceBoss9) X(PlaceBoss10) X(PlaceBoss11) X(QuickMove) \
                        X(QuickMove2) X(QuickMove3) X(RidingHorse) X(ShenMoEquip) X(ShopBuyDefend) X(ShopBuyDefend1) \
                            X(ShopBuyNecklace) X(ShopBuySkill) X(ShopBuySkill2) X(ShopBuySkill3) X(SingleBoss) \
                                X(SingleBoss2) X(SingleBoss3) X(SingleBoss4) X(SingleBossAgain) X(SingleBossAgain2) \
                                    X(SoulCard) X(Stone) X(StrengThen) X(StrengThen1) X(StrengThen2) \
                                        X(TimeDreamlandDup1) X(TimeDreamlandDup2) X(TimeDreamlandDup3) X(Tower) \
                                            X(Tower2) X(TransferMap0) X(TransferMap1) X(TransferMap2) X(TransferMap3) \
                                                X(levelUpgrede1) X(levelUpgrede2)

namespace guidedetail {
enum Order : int64_t {
#define GUIDE_ORDER(name) name,
    GUIDE_TYPES(GUIDE_ORDER)
#undef GUIDE_ORDER
        Count
};
inline constexpr int64_t kProvisionalBase = 9001;
} // namespace guidedetail

namespace GuideType {
#define GUIDE_DECLARE(name) inline constexpr int64_t name = guidedetail::kProvisionalBase + guidedetail::Order::name;
GUIDE_TYPES(GUIDE_DECLARE)
#undef GUIDE_DECLARE
} // namespace GuideType

inline constexpr std::array<int64_t, guidedetail::Count> kGuideTypeValues{
#define GUIDE_VALUE(name) GuideType::name,
    GUIDE_TYPES(GUIDE_VALUE)
#undef GUIDE_VALUE
};

consteval bool allDistinctAndPositive() {
    for (size_t i = 0; i < kGuideTypeValues.size(); ++i) {
        if (kGuideTypeValues[i] <= 0) {
            return false;
        }
        for (size_t j = i + 1; j < kGuideTypeValues.size(); ++j) {
            if (kGuideTypeValues[i] == kGuideTypeValues[j]) {
                return false;
            }
        }
    }
    return true;
}
static_assert(allDistinctAndPositive(), "guide ids are distinct and above 0");

// The step numbers; step 0 means that no step is set.
namespace GuideStep {
inline constexpr int64_t Zero = 0;
inline constexpr int64_t One = 1;
inline constexpr int64_t Two = 2;
inline constexpr int64_t Three = 3;
inline constexpr int64_t Four = 4;
inline constexpr int64_t Five = 5;
inline constexpr int64_t Six = 6;
inline constexpr int64_t Seven = 7;
} // namespace GuideStep

// The values of `open_mode`.
namespace OpenModeType {
inline constexpr int64_t NoTouch = 1;
inline constexpr int64_t NeedTouch = 2;
} // namespace OpenModeType

// The hints a level-blocked main quest leads to.
enum class MainTaskHaveGuideType : int { PlaceBoss_Quick = 1 };

// The equipment pieces (item template ids) whose wearing interrupts the main quest's guide.
// Provisional until the item table fixes the guide's pieces.
inline constexpr std::array<int64_t, 2> EQUIP_GUIDE_LIST{100101, 100201};

// The strengthening level below which the strengthening guide picks a piece for the player.
inline constexpr int64_t EQUIP_STRENGTHEN_GUIDE_LVL = 5;

} // namespace GuideConst
