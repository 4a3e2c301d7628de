/*
 * Checks the worn equipment, which is kept as one set of slots per level instead of a single list
 * of stacks. Loads and updates name a set by its bag type and write the slots their records
 * mention, while queries take the plain level and a slot. An update announces the touched slots
 * first and may then ask for the suit tip, when the new pieces bring a suit to exactly one of its
 * tiers. Other tests cover the lists by level, the comparison with a worn item and the chosen
 * level, which lives apart from the sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagTestSupport.h"
#include "core/ui/UI.h"
#include "game/bag/BagEvents.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/EquipSuitActiveTipsView.h"
#include "support/BusRecorder.h"

namespace {

using namespace bagtest;
using Ids = std::vector<int64_t>;
using Slots = std::vector<int>;
namespace Slot = PropsConst::EquipSubType;
// Messages name a level's set by this derived bag type, while the queries below take the level
// itself; the two numbers are not interchangeable.
const int kLv0 = PropsConst::getEquipBagTypeByZsLv(0);
const int kLv1 = PropsConst::getEquipBagTypeByZsLv(1);
const int kLv2 = PropsConst::getEquipBagTypeByZsLv(2);

struct WornEquipmentTest : ::testing::Test {
    ClientFixture app{options(), Start::Loaded};
    RoleEquipManager& equip() { return app.module<RoleEquipManager>(); }
};

// Unlike the bag, a load here does not replace the set: the second one names only the glove slot,
// and the weapon from the first is still worn. Levels are separate too, so the weapon at level 1
// leaves the one at level 0 alone.
TEST_F(WornEquipmentTest, AFullLoadWritesOnlyTheSlotsItNames) {
    StoreRecorder r(app, equip());
    equip().parseDataMsg(kLv0, 12, {rec(1, kPlainSword, 1, Slot::Weapon), rec(2, kSuitClothes, 1, Slot::Clothes)});
    equip().parseDataMsg(kLv0, 12, {rec(3, kSuitGlove, 1, Slot::Glove)});
    equip().parseDataMsg(kLv1, 12, {rec(4, kSuitSword, 1, Slot::Weapon)});
    // The capacity of 12 is not announced; a load of worn equipment gives only its end line.
    EXPECT_EQ(r.lines, (std::vector<std::string>{"INIT_COMPLETE", "INIT_COMPLETE", "INIT_COMPLETE"}));
    EXPECT_EQ(equip().getEquipByPos(0, Slot::Weapon)->getId(), 1);
    EXPECT_EQ(equip().getEquipByPos(0, Slot::Glove)->getId(), 3);
    EXPECT_EQ(equip().getEquipByPos(1, Slot::Weapon)->getId(), 4);
    EXPECT_EQ(equip().getPropsNumByTid(kPlainSword), 0) << "no counts by template";
    EXPECT_TRUE(equip().getWasInit());
}

// A missing level, a missing slot, an empty slot and a set never loaded all give null or an empty
// list, so callers need no check that a set exists. Lookups by instance id or template take no
// level.
TEST_F(WornEquipmentTest, QueriesOfWhatIsNotWornGiveNone) {
    EXPECT_EQ(equip().getEquipByPos(0, Slot::Weapon), nullptr) << "a set never loaded";
    equip().parseDataMsg(kLv0, 12, {rec(1, kPlainSword, 1, Slot::Weapon)});
    EXPECT_EQ(equip().getEquipByPos(std::nullopt, Slot::Weapon), nullptr);
    EXPECT_EQ(equip().getEquipByPos(0, std::nullopt), nullptr);
    EXPECT_EQ(equip().getEquipByPos(0, Slot::Ring), nullptr);
    EXPECT_EQ(equip().getEquipByPos(3, Slot::Weapon), nullptr);
    EXPECT_TRUE(equip().getListByZsLv(3, true).empty());
    EXPECT_EQ(equip().getPropsVoById(1)->getTid(), kPlainSword);
    EXPECT_EQ(equip().getPropsVoByTid(kPlainSword)->getId(), 1);
    EXPECT_EQ(equip().getPropsVoById(9), nullptr);
}

TEST_F(WornEquipmentTest, AnUpdateTouchesWrittenSlotsThenEmptiedOnes) {
    equip().parseDataMsg(kLv0, 12, {rec(1, kPlainSword, 1, Slot::Weapon), rec(2, kSuitGuard, 1, Slot::Defend)});
    StoreRecorder r(app, equip());
    // Removals name instance ids, not slots. Id 2 is the guard, so its slot is emptied; id 77 is
    // not worn and adds nothing to the announced slots.
    equip().parseDataUpdateMsg({rec(5, kSuitGlove, 1, Slot::Glove), rec(6, kSuitClothes, 1, Slot::Clothes)}, {2, 77},
                               kLv0);
    ASSERT_EQ(r.equipUpdates.size(), 1u);
    EXPECT_EQ(r.equipUpdates[0].bagType, kLv0);
    // Written slots come first, in the order of the records and not of the slot numbers, followed
    // by the emptied ones.
    EXPECT_EQ(r.equipUpdates[0].updateList, (Slots{Slot::Glove, Slot::Clothes, Slot::Defend}));
    EXPECT_EQ(equip().getEquipByPos(0, Slot::Defend), nullptr);
    equip().parseDataUpdateMsg({rec(7, kPlainSword, 1, Slot::Weapon)}, {}, kLv2);
    EXPECT_EQ(equip().getEquipByPos(2, Slot::Weapon)->getId(), 7) << "an update creates a set never loaded";
}

// Suit 5 covers weapon, clothes, glove and arms with tiers of 2, 4 and 6 pieces.
struct SuitCase {
    const char* what;
    // Worn before the update. The fourth value of each record is the slot, and it decides where
    // the piece goes whatever its template, so a sword can fill the clothes slot.
    Records loaded;
    Records update;
    // Instance id of the piece each requested tip should show; empty when none is due.
    Ids tips;
};

// Two things must hold for a tip. A suit piece has to land in a slot that did not already hold a
// piece of the suit, and the number worn must then equal a tier. Going from 2 to 3 meets the first
// but not the second; swapping one suit piece for another leaves 2 worn but fails the first. Going
// from 2 to 4 with two new pieces asks for one tip, for the later of them.
TEST(WornEquipment, TheSuitTipFollowsTheUpdateThatCompletesATier) {
    const std::vector<SuitCase> cases{
        {"a second piece in an empty slot",
         {rec(1, kSuitSword, 1, Slot::Weapon)},
         {rec(2, kSuitClothes, 1, Slot::Clothes)},
         {2}},
        {"a suit piece over a plain one",
         {rec(1, kSuitSword, 1, Slot::Weapon), rec(2, kPlainSword, 1, Slot::Clothes)},
         {rec(3, kSuitClothes, 1, Slot::Clothes)},
         {3}},
        {"a suit piece replacing a suit piece",
         {rec(1, kSuitSword, 1, Slot::Weapon), rec(2, kSuitClothes, 1, Slot::Clothes)},
         {rec(3, kSuitClothes, 1, Slot::Clothes)},
         {}},
        {"three pieces match no tier",
         {rec(1, kSuitSword, 1, Slot::Weapon), rec(2, kSuitClothes, 1, Slot::Clothes)},
         {rec(3, kSuitGlove, 1, Slot::Glove)},
         {}},
        {"four pieces, two of them new: the later candidate",
         {rec(1, kSuitSword, 1, Slot::Weapon), rec(2, kSuitClothes, 1, Slot::Clothes)},
         {rec(3, kSuitGlove, 1, Slot::Glove), rec(4, kSuitArms, 1, Slot::Arms)},
         {4}},
        {"a piece of another suit counts for this one",
         {rec(1, kOtherSuitSword, 1, Slot::Weapon)},
         {rec(2, kSuitClothes, 1, Slot::Clothes)},
         {2}},
        {"a plain item is no candidate",
         {rec(1, kSuitSword, 1, Slot::Weapon), rec(2, kSuitClothes, 1, Slot::Clothes)},
         {rec(3, kPlainSword, 1, Slot::Glove)},
         {}},
    };
    for (const SuitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own client, because the request log and an open tip panel would
        // otherwise carry over.
        ClientFixture fresh{options(), Start::Loaded};
        RoleEquipManager& e = fresh.module<RoleEquipManager>();
        e.parseDataMsg(kLv0, 12, c.loaded);
        StoreRecorder r(fresh, e);
        auto& requests = fresh.module<TipsHelper::TipsRequestLog>().requests;
        // The tip follows the announcement.
        size_t tipsAtUpdate = 99;
        // Notes how many tips had been requested at the moment the update was announced, which the
        // final state alone could not show.
        struct Ear : Lifetime {
            std::vector<TipsHelper::TipsRequest>* requests = nullptr;
            size_t* at = nullptr;
            void on(const EquipUpdateRecord&) { *at = requests->size(); }
        } ear;
        ear.requests = &requests;
        ear.at = &tipsAtUpdate;
        e.addEventListener<&Ear::on>(RoleEquipManager::EventName::UPDATE_COMPLETE, &ear);
        e.parseDataUpdateMsg(c.update, {}, kLv0);
        // The listener is a local object of this round, so it is taken off before it goes out of
        // scope.
        e.removeEventListener<&Ear::on>(RoleEquipManager::EventName::UPDATE_COMPLETE, &ear);
        // Zero proves two things: the listener ran, since the value started at 99, and no tip had
        // been requested by then.
        EXPECT_EQ(tipsAtUpdate, 0u);
        Ids tips;
        for (const auto& t : requests) {
            tips.push_back(std::get<TipsConst::EquipSuitActiveData>(t.data).item->getId());
        }
        EXPECT_EQ(tips, c.tips);
        // The panel shows the tier the pieces reached.
        auto* panel = dynamic_cast<EquipSuitActiveTipsView*>(fresh.ui().getOpenedUI("EquipSuitActive"));
        // The panel must be open exactly when a tip was expected, so a request that opens nothing
        // fails as well.
        EXPECT_EQ(panel != nullptr, !c.tips.empty());
        if (panel) {
            EXPECT_GT(panel->getTierNum(), 0);
        }
    }
}

// The records arrive out of order and the guard has the highest id, yet it comes first when it is
// asked for, so neither arrival nor id decides the order.
TEST_F(WornEquipmentTest, ListsOfALevelAreBySubTypeWithTheGuardOnlyWhenAsked) {
    equip().parseDataMsg(kLv0, 12,
                         {rec(3, kSuitGlove, 1, Slot::Glove), rec(1, kSuitSword, 1, Slot::Weapon),
                          rec(9, kSuitGuard, 1, Slot::Defend), rec(2, kSuitClothes, 1, Slot::Clothes)});
    EXPECT_EQ(ids(equip().getListByZsLv(0, false)), (Ids{1, 2, 3}));
    EXPECT_EQ(ids(equip().getListByZsLv(0, true)), (Ids{9, 1, 2, 3}));
}

// The role is at level 2, so sets 0, 1 and 2 are joined and the loaded set of level 3 is left out.
// The sets arrive as 2, 0, 1, 3, but the result runs from the lowest level up.
TEST_F(WornEquipmentTest, AllWornEquipmentJoinsTheLevelsUpToTheRoles) {
    app.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(2);
    equip().parseDataMsg(kLv2, 12, {rec(30, kSuitArms, 1, Slot::Arms)});
    equip().parseDataMsg(kLv0, 12, {rec(10, kPlainSword, 1, Slot::Weapon)});
    equip().parseDataMsg(kLv1, 12, {rec(20, kSuitSword, 1, Slot::Weapon)});
    equip().parseDataMsg(PropsConst::getEquipBagTypeByZsLv(3), 12, {rec(40, kSuitSword, 1, Slot::Weapon)});
    EXPECT_EQ(ids(equip().getAllWasWearEquip()), (Ids{10, 20, 30}));
}

TEST_F(WornEquipmentTest, WearabilityComparesWithTheSlotOfTheTemplatesLevel) {
    RoleBaseVo& role = app.module<RoleManager>().getRoleBaseVo();
    equip().parseDataMsg(kLv0, 12, {rec(1, kPlainSword, 1, Slot::Weapon)});
    // The second value is the gain over the piece worn in the same slot, here 100 over the plain
    // sword.
    EXPECT_EQ(equip().checkEquipIsCanWear(kSuitSword), (std::pair<bool, int64_t>{true, 100}));
    EXPECT_EQ(equip().checkEquipIsCanWear(kSuitArms), (std::pair<bool, int64_t>{false, 0}))
        << "tier 2 over a level-0 role";
    role.setZhuanShengLevel(2);
    // Once the role reaches level 2 the same template becomes wearable. The gain is 0, with
    // nothing worn in that level's slot.
    EXPECT_EQ(equip().checkEquipIsCanWear(kSuitArms), (std::pair<bool, int64_t>{true, 0}));
    EXPECT_EQ(equip().checkEquipIsCanWear(kPotion), (std::pair<bool, int64_t>{false, 0})) << "no catalogue entry";
    EXPECT_TRUE(equip().checkIsWearByTid(kPlainSword));
    EXPECT_FALSE(equip().checkIsWearByTid(kSuitSword));
    EXPECT_FALSE(equip().checkIsWearByTid(kPotion));
}

// Choosing the same level again is silent, and -1 stands for no choice yet. The choice is kept
// apart from the worn sets: clearing empties the slots and the loaded state but leaves 3 chosen.
TEST_F(WornEquipmentTest, TheChosenLevelIsAnnouncedOncePerChangeAndSurvivesAClear) {
    BusRecorder r(app.bus(), Event::NOW_SELECT_ZSLV_CHANGE);
    EXPECT_EQ(equip().getNowChooseZsLv(), -1);
    equip().setNowChooseZsLv(3);
    equip().setNowChooseZsLv(3);
    EXPECT_EQ(r.lines.size(), 1u);
    equip().parseDataMsg(kLv0, 12, {rec(1, kPlainSword, 1, Slot::Weapon)});
    equip().clearData();
    EXPECT_EQ(equip().getNowChooseZsLv(), 3);
    EXPECT_EQ(equip().getEquipByPos(0, Slot::Weapon), nullptr);
    EXPECT_FALSE(equip().getWasInit());
}

} // namespace
