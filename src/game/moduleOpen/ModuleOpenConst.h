#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

// The module-unlock constants: the function id of every feature, the same number under which
// the unlock service records it, configuration tables name it and links open it.
namespace ModuleOpenConst {

// The ids the configuration tables give (menu, daily-activity and activity-point rows).
#define MODULE_OPEN_CONFIG_FUNCTION_IDS(X) \
    X(Back, 4) \
    X(Voice, 5) \
    X(SingleBoss, 1021) \
    X(HeartBoss, 1022) \
    X(WorldBoss, 1023) \
    X(TreasureBoss, 1026) \
    X(ForcesTask, 1036) \
    X(ForcesMine, 1037) \
    X(ForcesMineLoot, 1039) \
    X(Treasure, 1042) \
    X(PlaceBoss_Quick, 1052) \
    X(TimeDreamlandDup, 1100) \
    X(Role, 2010) \
    X(Skill, 2020) \
    X(Equip, 2030) \
    X(Pet, 2040) \
    X(Wing, 2051) \
    X(RightWeapon, 2052) \
    X(GrowArmor, 2070) \
    X(GrowShield, 2080) \
    X(Stone, 2090) \
    X(Compose, 2110) \
    X(Dup, 2130) \
    X(Tower, 2131) \
    X(GrowDup, 2132) \
    X(AsynOneVsOne, 2140) \
    X(ThreeWar, 2150) \
    X(OneVsMany, 2160) \
    X(Rank, 2170) \
    X(EquipBuild, 2210) \
    X(BlessingTab, 3102) \
    X(SoulCard, 6000) \
    X(Ring, 6101) \
    X(ForceLand, 7100)

// Ids the tables shipped so far do not give; they stay apart from the configured range until
// the unlock table fixes them.
#define MODULE_OPEN_PROVISIONAL_FUNCTION_IDS(X) \
    X(ArmorStep, 90001) \
    X(ArmorStone, 90002) \
    X(Auction, 90003) \
    X(Bag, 90004) \
    X(BeStrong, 90005) \
    X(Boss, 90006) \
    X(BossScoreShop, 90007) \
    X(BuyDiamond, 90008) \
    X(CampScoreShop, 90009) \
    X(Chat, 90010) \
    X(CheckIn, 90011) \
    X(Colosseum, 90012) \
    X(Daily, 90013) \
    X(DailyDo, 90014) \
    X(DailyLuxuryGift, 90015) \
    X(DayFirstRecharge, 90016) \
    X(DevilSquare, 90017) \
    X(DiamondShop, 90018) \
    X(DiamondShopCopy, 90019) \
    X(DupRank, 90020) \
    X(EquipBuildBlessing, 90021) \
    X(EquipBuildRebirth, 90022) \
    X(EquipEnchant, 90023) \
    X(EquipEvolution, 90024) \
    X(EquipExercise, 90025) \
    X(EquipGemInlay, 90026) \
    X(EquipStrengthen, 90027) \
    X(ExchangeTavrinCoin, 90028) \
    X(Fashion, 90029) \
    X(FirstRecharge, 90030) \
    X(FlashSale, 90031) \
    X(ForceBoss, 90032) \
    X(ForceLevelUp, 90033) \
    X(ForceStudyPet, 90034) \
    X(Forces, 90035) \
    X(ForcesActivity, 90036) \
    X(ForcesAssist, 90037) \
    X(ForcesNoble, 90038) \
    X(ForcesRedPacket, 90039) \
    X(ForcesStation, 90040) \
    X(ForcesWar, 90041) \
    X(ForeceStudyRole, 90042) \
    X(GodEn, 90043) \
    X(GrowDupCastle, 90044) \
    X(GrowDupSoul, 90045) \
    X(GrowDupTitan, 90046) \
    X(GrowDupWhirl, 90047) \
    X(HoliDayActivity, 90048) \
    X(HolyStoneShop, 90049) \
    X(InvestmentActivity, 90050) \
    X(Jump, 90051) \
    X(LayBossInvestMent, 90052) \
    X(LeftWeapon, 90053) \
    X(Limit, 90054) \
    X(Menu, 90055) \
    X(MoonCardTab, 90056) \
    X(MoonPreferential, 90057) \
    X(OneVsOneShop, 90058) \
    X(PersonExam, 90059) \
    X(PetAlchemy, 90060) \
    X(PetBook, 90061) \
    X(PetEquip, 90062) \
    X(PetLv, 90063) \
    X(PetSkill, 90064) \
    X(PetSkillBookCard, 90065) \
    X(PetSkillBookCompose, 90066) \
    X(PetSkillBookResolve, 90067) \
    X(PetZizhi, 90068) \
    X(PlaceBoss, 90069) \
    X(PlaceBossGuide, 90070) \
    X(Recharge, 90071) \
    X(RightWeaponSoul, 90072) \
    X(RightWeaponSprit, 90073) \
    X(RingAwaken, 90074) \
    X(RingGem, 90075) \
    X(RingGlyphsGet, 90076) \
    X(RingStrengthen, 90077) \
    X(RoleInfo, 90078) \
    X(Set, 90079) \
    X(SevenActivity, 90080) \
    X(SevenDayGift, 90081) \
    X(SevenDayHammer, 90082) \
    X(SevenDayHammerTask, 90083) \
    X(SevenDayRecharge, 90084) \
    X(SevenDayTask, 90085) \
    X(SevenDayWeapon, 90086) \
    X(SevenDayWelfareGift, 90087) \
    X(ShieldStone, 90088) \
    X(ShiledStep, 90089) \
    X(Shop, 90090) \
    X(Sprint, 90091) \
    X(Sprite, 90092) \
    X(SuperPet, 90093) \
    X(SynthesisDefend, 90094) \
    X(SynthesisEquip, 90095) \
    X(SynthesisEquipUpQuality, 90096) \
    X(SynthesisJewelry, 90097) \
    X(SynthesisProps, 90098) \
    X(SynthesisStone, 90099) \
    X(Task, 90100) \
    X(Test_PlaceBoss_Detail, 90101) \
    X(ThreeVsThreeShop, 90102) \
    X(TiredRecharge, 90103) \
    X(Title, 90104) \
    X(TodayMoney, 90105) \
    X(TowerInvestMent, 90106) \
    X(TowerShop, 90107) \
    X(TreasureMapDup, 90108) \
    X(UpLvWelfare, 90109) \
    X(Vip, 90110) \
    X(VoucherShop, 90111) \
    X(WarOrder, 90112) \
    X(WeekPreferential, 90113) \
    X(Welfare, 90114) \
    X(WingSkin, 90115) \
    X(WingSoul, 90116) \
    X(ZhuanShengLight, 90117) \
    X(Team, 90118) \
    X(RoleInfoFigure, 90119) \
    X(ShrinkBtn, 90201) \
    X(SkyPreferential, 90202) \
    X(TowerAcitvity, 90203) \
    X(DownSubPackage, 90204) \
    X(AccumulationRecharge, 90205) \
    X(RidePet, 90206) \
    X(AncientBat, 90230) \
    /* the heart demon's breakthrough and its continue from the result window (ours) */ \
    X(HeartBoss_Step, 90232) \
    X(HeartBoss_ContinueNext, 90233) \
    /* the wing line's level-up tab (ours) */ \
    X(WingLvUp, 90234) \
    /* the faction level-up items' automatic use, until the unlock table names it (ours) */ \
    X(ForceAutoLevelUp, 90235) \
    X(Tavrin, 90231)

namespace FunctionId {
#define MODULE_OPEN_DECLARE_ID(name, value) inline constexpr int64_t name = value;
MODULE_OPEN_CONFIG_FUNCTION_IDS(MODULE_OPEN_DECLARE_ID)
MODULE_OPEN_PROVISIONAL_FUNCTION_IDS(MODULE_OPEN_DECLARE_ID)
#undef MODULE_OPEN_DECLARE_ID
} // namespace FunctionId

struct FunctionIdEntry {
    std::string_view name;
    int64_t id;
};

// Every function id by name.
inline constexpr std::array kFunctionIdTable = {
#define MODULE_OPEN_ENTRY(name, value) FunctionIdEntry{#name, value},
    MODULE_OPEN_CONFIG_FUNCTION_IDS(MODULE_OPEN_ENTRY) MODULE_OPEN_PROVISIONAL_FUNCTION_IDS(MODULE_OPEN_ENTRY)
#undef MODULE_OPEN_ENTRY
};

template <size_t N>
consteval bool allDistinct(const std::array<FunctionIdEntry, N>& table) {
    for (size_t i = 0; i < N; ++i) {
        for (size_t j = i + 1; j < N; ++j) {
            if (table[i].id == table[j].id || table[i].name == table[j].name) {
                return false;
            }
        }
    }
    return true;
}
static_assert(allDistinct(kFunctionIdTable), "two features share a function id");
// The HUD's menu knows the sound entry by this number.
static_assert(FunctionId::Voice == 5);

#undef MODULE_OPEN_CONFIG_FUNCTION_IDS
#undef MODULE_OPEN_PROVISIONAL_FUNCTION_IDS

// The kinds of unlock condition of a feature's unlock record.
enum class OpenType : int {
    LevelOpen = 1,      // by character level
    TaskOpen = 2,       // by a finished task
    ZhuanShengOpen = 3, // by rebirth tier
};

// The features of the seven-day event: a link to one opens only while the event offers it.
inline constexpr std::array<int64_t, 8> SevenActivityFuncIDList = {
    FunctionId::SevenActivity,       FunctionId::SevenDayTask,     FunctionId::SevenDayGift,
    FunctionId::SevenDayWeapon,      FunctionId::SevenDayHammer,   FunctionId::SevenDayHammerTask,
    FunctionId::SevenDayWelfareGift, FunctionId::SevenDayRecharge,
};

// Function id to the name of its button widget: in the HUD's left column, in the right-top strip
// while locked, and in the expanded menu. Each view that holds such buttons enters its own.
using ButtonNameMap = std::map<int64_t, std::string_view>;
// The left column's buttons that show their function's menu red point (ours).
inline const ButtonNameMap MainLeftTopIcon{
    {FunctionId::Recharge, "btnRechange"},           {FunctionId::Welfare, "btnWelfare"},
    {FunctionId::FirstRecharge, "btnFirstRecharge"}, {FunctionId::PlaceBoss, "btnPlaceBoss"},
    {FunctionId::SevenActivity, "btnSevenActivity"}, {FunctionId::InvestmentActivity, "btnInvestment"},
};
inline const ButtonNameMap MainRightTopUnopen{
    {FunctionId::Bag, "btnBag"},      {FunctionId::Daily, "btnDaily"},     {FunctionId::Boss, "btnBoss"},
    {FunctionId::Forces, "btnPower"}, {FunctionId::Auction, "btnAuction"},
};
inline const ButtonNameMap MainRightTopViewOpen{
    {FunctionId::Bag, "btnBag"},      {FunctionId::Daily, "btnDaily"},     {FunctionId::Boss, "btnBoss"},
    {FunctionId::Forces, "btnPower"}, {FunctionId::Auction, "btnAuction"},
};

} // namespace ModuleOpenConst
