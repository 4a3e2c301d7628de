/*
 * Tests the quench and resonance side of equipment, from the shipped and replaced tables through
 * the manager's rules to the messages on the wire. The model tests wear tier-3 pieces, write
 * quench counts into their detail records, fill the bag and set colour points, then compare the
 * manager's answers with the red point stored for tab 5. The wire tests connect to a fake server
 * and check the fields sent and how replies reach the manager. Recorders turn the manager's events
 * into text lines, so a silent change can be told from an announced one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "EquipDataProtocol.pb.h"
#include "EquipWashProtocol.pb.h"
#include "ForgeTestSupport.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/att/AttConst.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/EquipHooks.h"
#include "game/equip/model/EquipManager.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipWash/EquipExerciseController.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/PropsConst.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"

namespace {

using namespace forgetest;
namespace W = EquipWashProtocol;
namespace D = EquipDataProtocol;
namespace F = ModuleOpenConst::FunctionId;
namespace Pos = PropsConst::EquipSubType;
using KV = std::vector<KeyValueVo>;
using Costs = std::vector<EquipExerciseManager::Cost>;
using Lines = std::vector<std::string>;
// Attribute ids of the quench slots.
constexpr int64_t kHpMax = 102, kAtk = 103;

// A piece's quench state in its detail: the current slot and the counts of slots 1 to n.
std::function<void(D::SC_EQUIP_DETAIL&)> quench(int slot, std::vector<int64_t> counts) {
    return [=](D::SC_EQUIP_DETAIL& m) {
        m.set_exercise_pos(slot);
        for (size_t i = 0; i < counts.size(); ++i) {
            pt::pt_kv* kv = m.add_exercise_num();
            kv->set_key(int(i + 1));
            kv->set_value(counts[i]);
        }
    };
}

struct EquipExerciseModel : ::testing::Test {
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};
    EquipExerciseManager& model() { return t.module<EquipExerciseManager>(); }
    // Null until a record for the tier-3 piece has arrived. The tests ask again after each new
    // record instead of keeping the pointer from before.
    const EquipDataVo* detail(int pos) {
        return t.module<EquipDataManager>().getEquipData(kRole, Forge::pieceId(3, pos), PropsConst::SourceType::Figure);
    }
    // Replaces the whole colour list, so a colour other than 4 and 5 counts as 0 afterwards.
    void points(int64_t colour4, int64_t colour5) { model().setColorLst({{4, colour4}, {5, colour5}}); }
};

TEST_F(EquipExerciseModel, TheTablesAnswerTheirLookUps) {
    EquipExerciseManager& m = model();
    EXPECT_EQ(m.getResonanceMaxNum(), 120);
    ASSERT_NE(m.getResonanceVoByIndex(1), nullptr);
    ASSERT_NE(m.getResonanceVoByIndex(120), nullptr);
    EXPECT_EQ(m.getResonanceVoByIndex(0), nullptr);
    EXPECT_EQ(m.getResonanceVoByIndex(121), nullptr);
    EXPECT_TRUE(m.getResonanceVoByIndex(120)->getIsBig());
    EXPECT_EQ(m.getResonanceVoByIndex(6)->getRareAttType(), 211);
    EXPECT_EQ(m.getResonanceVoByIndex(5)->getRareAttType(), std::nullopt);

    // Slot n costs n quench stones, so slot 4 takes four. Later cases with three or four stones
    // rest on this.
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(m.getMaterialList(slot), (KV{{kQuenchStone, slot}}));
    }
    // Slot 3 asks for stones only, while slot 4 also wants a spare piece of tier 3 and colour 4.
    EXPECT_TRUE(m.getQuenchingAddData(3).empty());
    ASSERT_EQ(m.getQuenchingAddData(4).size(), 1u);
    EXPECT_EQ(m.getQuenchingAddData(4)[0].getZsLv(), 3);
    EXPECT_EQ(m.getQuenchingAddData(4)[0].getColor(), 4);
    EXPECT_TRUE(m.getMaterialList(5).empty()) << "a slot without a consume row costs nothing";
    EXPECT_TRUE(m.getQuenchingAddData(0).empty());

    ASSERT_NE(m.getQuenching(Pos::Clothes), nullptr);
    EXPECT_EQ(m.getQuenching(Pos::Clothes)->size(), 4u);
    EXPECT_EQ(m.getQuenching(1), nullptr) << "the guard has no row";
    EXPECT_TRUE(m.getQuenchingAttr(1).empty());

    EXPECT_EQ(m.getColorNum(4), 0) << "no colour reported yet";
    points(7, 3);
    EXPECT_EQ(m.getColorNum(5), 3);
    EXPECT_EQ(m.getColorNum(6), 0);
}

TEST_F(EquipExerciseModel, TheCostListOfALevelLeavesOutPointsItDoesNotAskFor) {
    const EquipExerciseManager& m = model();
    // A cost is an item, a number and a colour. Colour 0 means that the number is held as items in
    // the bag; any other colour means that it is paid from the points of that colour. Level 1
    // therefore takes four stones and six colour-4 points. Levels 0 and 121 have no row and give
    // an empty list.
    EXPECT_EQ(m.getConsumeProps(1), (Costs{{kResonanceStone, 4, 0}, {kPurplePointItem, 6, 4}}));
    EXPECT_EQ(m.getConsumeProps(6), (Costs{{kResonanceStone, 4, 0}, {kOrangePointItem, 6, 5}}))
        << "level 6's colour-4 entry costs 0 and is not listed";
    EXPECT_EQ(m.getConsumeProps(120), (Costs{{kResonanceStone, 4, 0}, {kOrangePointItem, 9, 5}}));
    EXPECT_TRUE(m.getConsumeProps(0).empty());
    EXPECT_TRUE(m.getConsumeProps(121).empty());
}

TEST_F(EquipExerciseModel, TheNextLevelIsPayableOnlyWithEveryCostHeld) {
    struct Case {
        const char* name;
        int active;
        int64_t colour4, colour5, stones;
        bool payable;
    };
    // The level tested is the one after the active count, so 5 active prices level 6 and 119
    // prices level 120. Each refusal falls one short of a single cost: five points of six, three
    // stones of four, eight points of nine. In the fifth case 99 points of colour 4 do not make up
    // for the missing sixth point of colour 5. At 120 there is no next level, whatever is held.
    const std::vector<Case> cases{
        {"level 1: six colour-4 points and four stones", 0, 6, 0, 4, true},
        {"level 1: five points", 0, 5, 0, 4, false},
        {"level 1: three stones", 0, 6, 0, 3, false},
        {"level 6: six colour-5 points", 5, 0, 6, 4, true},
        {"level 6: colour-4 points do not pay it", 5, 99, 5, 4, false},
        {"level 120 at 119: nine colour-5 points", 119, 0, 9, 4, true},
        {"level 120 at 119: eight", 119, 0, 8, 4, false},
        {"every level active", 120, 999, 999, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().setResonanceActiveNum(c.active);
        points(c.colour4, c.colour5);
        forge.bag({{kResonanceStone, c.stones}});
        EXPECT_EQ(model().getCanActiveByIndex(), c.payable);
        EXPECT_EQ(model().checkResonanceThing(), c.payable);
    }
}

TEST_F(EquipExerciseModel, ThePositionRuleFollowsTheCountsTheSlotAndTheBag) {
    forge.open(F::EquipExercise);
    struct Case {
        const char* name;
        int pos;
        int slot;
        std::vector<int64_t> counts;
        std::vector<std::pair<int64_t, int64_t>> bag;
        bool red;
    };
    // Covers the price of every slot for both positions, so a refusal with this bag comes from the
    // caps.
    const std::vector<std::pair<int64_t, int64_t>> plenty{
        {kQuenchStone, 99}, {spareTid(3, Pos::Clothes), 3}, {spareTid(3, Pos::Weapon), 3}};
    // The caps of slots 1 to 4 are 150, 150, 75 and 15, so 14 in the last leaves one quench open.
    // Slot 4 then needs four stones and a tier-3 piece, and each near miss drops one of the two.
    // Slot 7 has no price, so its count of 3 is enough by itself. With no counts reported no slot
    // is open, even though the stone for slot 1 is there.
    const std::vector<Case> cases{
        {"capped, second pattern, whatever the bag", Pos::Clothes, 4, {150, 150, 75, 15}, plenty, false},
        {"capped, first pattern, whatever the bag", Pos::Weapon, 4, {150, 150, 75, 15}, plenty, false},
        {"one quench left at slot 4, four stones and a fitting piece", Pos::Clothes, 4, {150, 150, 75, 14},
         {{kQuenchStone, 4}, {spareTid(3, Pos::Clothes), 1}}, true},
        {"the same with three stones", Pos::Clothes, 4, {150, 150, 75, 14},
         {{kQuenchStone, 3}, {spareTid(3, Pos::Clothes), 1}}, false},
        {"the same without a fitting piece", Pos::Clothes, 4, {150, 150, 75, 14}, {{kQuenchStone, 4}}, false},
        {"the same with a piece of tier 2 only", Pos::Clothes, 4, {150, 150, 75, 14},
         {{kQuenchStone, 4}, {spareTid(2, Pos::Clothes), 1}}, false},
        {"slot 1, one stone", Pos::Clothes, 1, {0, 0, 0, 0}, {{kQuenchStone, 1}}, true},
        {"no counts reported: nothing to quench", Pos::Clothes, 1, {}, {{kQuenchStone, 1}}, false},
        {"a current slot without a consume row: only the counts decide", Pos::Clothes, 7, {3}, {}, true},
        {"one slot reported, at its cap", Pos::Clothes, 1, {150}, {{kQuenchStone, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the record and the bag. The weapon from the second case stays
        // worn, but it is capped, so the tab's answer still depends on the clothes alone.
        forge.wear(3, {c.pos});
        forge.record(3, c.pos, quench(c.slot, c.counts));
        forge.bag(c.bag);
        EXPECT_EQ(model().checkPosIsCanUpgrade(c.pos), c.red);
        model().checkTabThingTip();
        EXPECT_EQ(t.module<EquipManager>().getThingTipState(5), c.red) << "published under tab 5";
    }
    EXPECT_FALSE(model().checkPosIsCanUpgrade(Pos::Belt)) << "nothing worn there";
    forge.wear(3, {Pos::Glove});
    EXPECT_FALSE(model().checkPosIsCanUpgrade(Pos::Glove)) << "no detail yet";
}

// The tab's check keeps the worn set's records between runs: every change of the worn set, of
// a record or of the records as a whole must be seen by the next run.
TEST_F(EquipExerciseModel, TheTabCheckFollowsTheWornSetAndTheRecords) {
    // Reads the stored state only, so each step has to run the tab check first to see its own
    // change.
    auto red = [&] { return t.module<EquipManager>().getThingTipState(5); };
    forge.bag({{kQuenchStone, 9}});
    forge.wear(3, {Pos::Clothes});
    model().checkTabThingTip();
    EXPECT_FALSE(red()) << "no record yet";
    forge.record(3, Pos::Clothes, quench(1, {3, 0, 0, 0}));
    model().checkTabThingTip();
    EXPECT_TRUE(red()) << "the new record";
    // Same piece and same worn set, only the content of the record changes. A check that compared
    // nothing but the worn pieces would still answer true here.
    forge.record(3, Pos::Clothes, quench(4, {150, 150, 75, 15}));
    model().checkTabThingTip();
    EXPECT_FALSE(red()) << "the same record, capped";
    forge.record(3, Pos::Clothes, quench(1, {3, 0, 0, 0}));
    model().checkTabThingTip();
    ASSERT_TRUE(red());
    // An update without records and with one removed id takes the piece off. The bag type must be
    // the one for tier 3, where the piece was worn.
    BagBaseManager::Records none;
    t.module<RoleEquipManager>().parseDataUpdateMsg(none, {Forge::pieceId(3, Pos::Clothes)},
                                                    PropsConst::getEquipBagTypeByZsLv(3));
    model().checkTabThingTip();
    EXPECT_FALSE(red()) << "taken off";
    // Only the worn set changes here. No record is sent again, so the red point returns from the
    // one that outlived taking the piece off.
    forge.wear(3, {Pos::Clothes});
    model().checkTabThingTip();
    ASSERT_TRUE(red()) << "worn again, its record still known";
    // Drops all the records while the clothes stay on, so the check must not go on using what it
    // kept from the last run.
    t.module<EquipDataManager>().reset();
    model().checkTabThingTip();
    EXPECT_FALSE(red()) << "the records went";
}

// Pieces at one slot pay the same price and a check tests it once: each piece must still be
// priced at its own slot, and every check must read the bag again.
TEST_F(EquipExerciseModel, TheTabCheckPricesEachPieceAtItsOwnSlot) {
    struct Case {
        const char* name;
        int weaponSlot;
        std::vector<int64_t> weaponCounts;
        int clothesSlot;
        std::vector<int64_t> clothesCounts;
        std::vector<std::pair<int64_t, int64_t>> bag;
        bool red;
    };
    const std::vector<int64_t> capped{150, 150, 75, 15}, open1{3, 0, 0, 0}, open4{150, 150, 75, 14};
    // Slot 1 costs one stone; slot 4 costs four and a spare piece. In the first case the weapon's
    // failed price must not be reused for the clothes, which can pay theirs with one stone. In the
    // fourth the weapon's slot 1 is payable but capped, and that payable price must not pass for
    // slot 4, where three stones are one short.
    const std::vector<Case> cases{
        {"the weapon cannot pay slot 4, the clothes pay slot 1", 4, open4, 1, open1, {{kQuenchStone, 1}}, true},
        {"the weapon pays slot 1 but is capped, the clothes share the price", 1, capped, 1, open1,
         {{kQuenchStone, 1}}, true},
        {"the same without a stone", 1, capped, 1, open1, {}, false},
        {"the weapon pays slot 1 but is capped, the clothes cannot pay slot 4", 1, capped, 4, open4,
         {{kQuenchStone, 3}}, false},
        {"the same with four stones and a fitting piece", 1, capped, 4, open4,
         {{kQuenchStone, 4}, {spareTid(3, Pos::Clothes), 1}}, true},
    };
    forge.wear(3, {Pos::Weapon, Pos::Clothes});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forge.record(3, Pos::Weapon, quench(c.weaponSlot, c.weaponCounts));
        forge.record(3, Pos::Clothes, quench(c.clothesSlot, c.clothesCounts));
        forge.bag(c.bag);
        model().checkTabThingTip();
        EXPECT_EQ(t.module<EquipManager>().getThingTipState(5), c.red);
        // The tab's shared pricing has to agree with asking each position separately, which prices
        // every piece afresh.
        EXPECT_EQ(model().checkPosIsCanUpgrade(Pos::Weapon) || model().checkPosIsCanUpgrade(Pos::Clothes), c.red)
            << "as the positions one by one";
    }
}

TEST_F(EquipExerciseModel, GainsAreCountTimesTheSlotAmountInDisplayOrder) {
    forge.wear(3, {Pos::Weapon, Pos::Clothes});
    forge.record(3, Pos::Clothes, quench(1, {10, 0, 0, 0}));
    forge.record(3, Pos::Weapon, quench(1, {10, 0, 0, 0}));
    ASSERT_NE(detail(Pos::Clothes), nullptr);
    // Ten quenches at slot 1 give 10 x 640 = 6400 for the clothes and 10 x 12 = 120 for the
    // weapon. Slots with a count of 0 add no entry, so each list has a single line.
    EXPECT_EQ(detail(Pos::Clothes)->getExerciseAttVo().getAttList(), (KV{{kHpMax, 6400}}));
    EXPECT_EQ(detail(Pos::Weapon)->getExerciseAttVo().getAttList(), (KV{{kAtk, 120}}));

    forge.record(3, Pos::Weapon, quench(2, {2, 1, 3, 1}));
    const EquipExerciseAttVo& vo = detail(Pos::Weapon)->getExerciseAttVo();
    // Counts times slot amounts: 2 x 12 = 24, 1 x 23 = 23, 3 x 29 = 87 and 1 x 33 = 33. Sorting
    // the expected list the same way keeps the test independent of the display order itself.
    const KV expected = AttConst::sortAttList({{103, 24}, {104, 23}, {109, 87}, {211, 33}});
    EXPECT_EQ(vo.getAttList(), expected);
    ASSERT_EQ(vo.getAttTimesList().size(), 4u);
    // The caps must travel with their attributes when the list is sorted: 75 belongs to attribute
    // 109, 15 to 211 and 150 to the other two.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(vo.getAttTimesList()[i], expected[i].getKey() == 109 ? 75 : expected[i].getKey() == 211 ? 15 : 150);
    }
    EXPECT_EQ(vo.getPos(), 2);
}

TEST_F(EquipExerciseModel, RepeatingTheCountStoresPointsAndDispatchesNothing) {
    BusRecorder rec(model(), EquipExerciseManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE);
    model().setResonanceActiveNum(3);
    // The second 3 changes nothing and must stay silent. Going back to 0 is a change like any
    // other and is announced.
    model().setResonanceActiveNum(3);
    model().setResonanceActiveNum(0);
    EXPECT_EQ(rec.lines, (Lines{"EQUIP_EXERCISE_RESONANCE_ACTIVE_NUM_CHANGE 3", "EQUIP_EXERCISE_RESONANCE_ACTIVE_NUM_CHANGE 0"}));
}

TEST_F(EquipExerciseModel, AttributeRepliesAreStoredSortedAndOneLevelAtATime) {
    forge.open(F::EquipExercise);
    BusRecorder rec(model(), EquipExerciseManager::LocalEvent::ATTR_REFRESH);
    // Type 2 replies carry the attributes of one level and type 1 replies the totals. The second
    // argument is the level, and each entry pairs an attribute with its spe flag.
    model().setQuenchingSuitAttr(2, 7, {{{102, 6145}, 0}});
    EXPECT_EQ(model().getLvAttrLst(7).size(), 1u);
    model().setQuenchingSuitAttr(2, 8, {{{109, 5}, 1}, {{103, 125}, 0}});
    EXPECT_TRUE(model().getLvAttrLst(7).empty()) << "the one-level store holds the latest level only";
    // The entries go in as 109, then 103, and the expected order comes from the shared sort, so
    // the check holds whichever of the two is displayed first.
    const KV order = AttConst::sortAttList({{109, 5}, {103, 125}});
    ASSERT_EQ(model().getLvAttrLst(8).size(), 2u);
    EXPECT_EQ(model().getLvAttrLst(8)[0].att, order[0]);
    EXPECT_EQ(model().getLvAttrLst(8)[0].spe, order[0].getKey() == 109 ? 1 : 0) << "spe travels with its entry";

    model().setQuenchingSuitAttr(1, 0, {{{109, 5}, 0}, {{103, 125}, 0}});
    ASSERT_EQ(model().getAllAttrLst().size(), 2u);
    EXPECT_EQ(model().getAllAttrLst()[0].att, order[0]);
    EXPECT_EQ(model().getLvAttrLst(8).size(), 2u) << "a totals reply leaves the one level";
    EXPECT_EQ(rec.lines, (Lines{"EQUIP_EXERCISE_ATTR_REFRESH 2 7", "EQUIP_EXERCISE_ATTR_REFRESH 2 8",
                                "EQUIP_EXERCISE_ATTR_REFRESH 1 0"}));

    // Each reply recomputes the tab's red point: here the next level becomes payable.
    points(6, 0);
    forge.bag({{kResonanceStone, 4}});
    // Six points and four stones pay for level 1, yet the stored state is still false, because
    // setting points and bag did not recompute it. The reply that follows has an empty list and is
    // enough to bring the state up to date.
    EXPECT_FALSE(t.module<EquipManager>().getThingTipState(5));
    model().setQuenchingSuitAttr(2, 1, {});
    EXPECT_TRUE(t.module<EquipManager>().getThingTipState(5));
}

TEST_F(EquipExerciseModel, SparePiecesForTheCellCountTierColourAndCareerOnly) {
    forge.bag({{kOtherCareerSpare, 1}});
    EXPECT_FALSE(model().checkAddItemThingTip(1)) << "a piece of another career";
    forge.bag({{kOtherCareerSpare, 1}, {spareTid(2, Pos::Clothes), 1}});
    EXPECT_FALSE(model().checkAddItemThingTip(1)) << "a piece of tier 2";
    // One fitting piece satisfies a need of one but not of two, and a need of zero is met with any
    // bag.
    forge.bag({{spareTid(3, Pos::Grail), 1}});
    EXPECT_TRUE(model().checkAddItemThingTip(1)) << "the position is not looked at";
    EXPECT_FALSE(model().checkAddItemThingTip(2));
    EXPECT_TRUE(model().checkAddItemThingTip(0));
}

TEST_F(EquipExerciseModel, ClearDataForgetsTheReportsAndKeepsTheTables) {
    EXPECT_EQ(model().getFight(), std::nullopt) << "unset until the first report";
    model().setFight(900);
    points(4, 5);
    model().setResonanceActiveNum(9);
    model().setQuenchingSuitAttr(1, 0, {{{103, 5}, 0}});
    model().setQuenchingSuitAttr(2, 3, {{{104, 340}, 0}});
    // The recorder starts after the setters have run, so any line in it would come from clearData.
    // Clearing has to be silent even though the active count falls from 9 to 0.
    BusRecorder rec(model(), EquipExerciseManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE,
                    EquipExerciseManager::LocalEvent::ATTR_REFRESH);
    model().clearData();
    EXPECT_EQ(model().getFight(), std::nullopt);
    EXPECT_TRUE(model().getColorLst().empty());
    EXPECT_EQ(model().getResonanceActiveNum(), 0);
    EXPECT_TRUE(model().getAllAttrLst().empty());
    EXPECT_TRUE(model().getLvAttrLst(3).empty());
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(model().getResonanceMaxNum(), 120);
}

// ---- a quench row that lists its slots out of slot order

FixtureOptions shuffledRow() {
    // The entries stand in the order 4, 3, 1, 2, and only the order field tells which slot each
    // one describes. Code that used the place in the list as the slot would mix up amounts and
    // caps.
    return options({{"config/equip_quenching.tbl",
                     "return { [4] = { pos = 4, attr = { { order = 4, type = 211, val = 33, color = 5, times = 15 }, "
                     "{ order = 3, type = 109, val = 29, color = 4, times = 75 }, "
                     "{ order = 1, type = 102, val = 640, color = 1, times = 150 }, "
                     "{ order = 2, type = 105, val = 23, color = 1, times = 150 } } } }"}});
}

TEST(EquipExerciseShuffledRow, CountsGoWithTheSlotOfTheirOrder) {
    ClientFixture t{shuffledRow(), Start::Loaded};
    Forge forge{t};
    EquipExerciseManager& m = t.module<EquipExerciseManager>();
    forge.wear(3, {Pos::Clothes});
    // The counts are for slots 1 and 3, so the result is 10 x 640 = 6400 of attribute 102 and 5 x
    // 29 = 145 of attribute 109. Taken by place, the first count would have met attribute 211.
    forge.record(3, Pos::Clothes, quench(1, {10, 0, 5, 0}));
    const EquipDataVo* vo =
        t.module<EquipDataManager>().getEquipData(kRole, Forge::pieceId(3, Pos::Clothes), PropsConst::SourceType::Figure);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->getExerciseAttVo().getAttList(), AttConst::sortAttList({{102, 6400}, {109, 145}}))
        << "the first count is slot 1's (HP_MAX), not that of the row's first entry";

    // Capped slot by slot: paired by place in the row the caps would not match.
    forge.record(3, Pos::Clothes, quench(4, {150, 150, 75, 15}));
    forge.bag({{kQuenchStone, 99}, {spareTid(3, Pos::Clothes), 2}});
    EXPECT_FALSE(m.checkPosIsCanUpgrade(Pos::Clothes));
    // Slot 3 is one short of its cap of 75, while the current slot is 4. One open slot anywhere
    // makes the piece upgradable, and the price is still that of slot 4, which this bag covers.
    forge.record(3, Pos::Clothes, quench(4, {150, 150, 74, 15}));
    EXPECT_TRUE(m.checkPosIsCanUpgrade(Pos::Clothes));

    // The display order is the attributes', whatever the row's.
    std::vector<int64_t> types;
    // Collects the attribute types as the manager returns them, to be compared with the sorted
    // order and not with the order of the row.
    for (const QuenchSlot& s : m.getQuenchingAttr(Pos::Clothes)) {
        types.push_back(s.type);
    }
    std::vector<int64_t> expected;
    for (const KeyValueVo& kv : AttConst::sortAttList({{211, 33}, {109, 29}, {102, 640}, {105, 23}})) {
        expected.push_back(kv.getKey());
    }
    EXPECT_EQ(types, expected);
}

TEST(EquipExerciseChain, TheChainStopsAtTheFirstMissingLevel) {
    // Level 3 is absent, so the chain counts two levels, and row 4 cannot be reached although it
    // is in the table.
    ClientFixture t{options({{"config/equip_quenching_suit_cfg.tbl",
                              "return { [1] = { type = 0, num1 = 20, num2 = 0 }, [2] = { type = 0, num1 = 22, num2 = 5 }, "
                              "[4] = { type = 1, num1 = 24, num2 = 5 } }"}}),
                    Start::Loaded};
    EquipExerciseManager& m = t.module<EquipExerciseManager>();
    EXPECT_EQ(m.getResonanceMaxNum(), 2);
    EXPECT_EQ(m.getResonanceVoByIndex(4), nullptr);
    // The gap must not pass silently: at least one log line has to name the table.
    bool reported = false;
    for (const auto& l : t.log().lines) {
        reported = reported || l.text.find("equip_quenching_suit_cfg") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

// ---- the controller on the wire

struct EquipExerciseWire : ::testing::Test {
    ClientFixture t{options(), Start::Loaded};
    EquipExerciseManager& model() { return t.module<EquipExerciseManager>(); }
    EquipExerciseController& controller() { return t.module<EquipExerciseController>(); }
    // Built from the model, so it has to be declared after the client that owns the model.
    BusRecorder rec{model(), EquipExerciseManager::LocalEvent::EQUIP_REFRESH,
                    EquipExerciseManager::LocalEvent::ATTR_REFRESH,
                    EquipExerciseManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE};

    // A failed assertion here keeps the test body from running, so the bodies can rely on the
    // connection.
    void SetUp() override { ASSERT_TRUE(connectToServer(t)); }
    bool pump(const std::function<bool()>& done) { return pumpUntil(t, done); }
    Lines sentSince(size_t from) { return forgetest::sentSince(t, from, "EquipWashProtocol.proto"); }
};

TEST_F(EquipExerciseWire, TheThreeRequestsGoOutWithTheirFieldsInOrder) {
    // Remembers how much the server had received before, so the traffic of connecting stays out of
    // the comparison.
    size_t before = t.server().received().size();
    controller().onReqQuenChing(304, {5001, 5002});
    controller().onReqQuenChing(305, {});
    controller().onReqQuenChingSuitAttr(8, 2);
    controller().onReqQuenChingSuitAttr(0, 1);
    // This request has no method call here: the controller listens for the event on the bus and
    // sends a message without fields.
    t.bus().dispatchEvent(Event::EQUIP_EXERCISE_RESONANCE_ACTIVE);
    EXPECT_EQ(sentSince(before), (Lines{"CS_EQUIP_QUENCHING equipid: 304 equip_list: 5001 equip_list: 5002",
                                        "CS_EQUIP_QUENCHING equipid: 305", "CS_EQUIP_QUENCHING_SUIT_ATTR lv: 8 type: 2",
                                        "CS_EQUIP_QUENCHING_SUIT_ATTR type: 1", "CS_EQUIP_QUENCHING_SUIT"}))
        << "level before type; a zero field is not written";
    EXPECT_TRUE(rec.lines.empty());
}

TEST_F(EquipExerciseWire, TheRepliesReachTheModel) {
    W::SC_EQUIP_QUENCHING q;
    q.set_id(304);
    t.server().send(q);
    // The reply arrives while the client is pumped, so the test waits for the model's event before
    // it looks at the result.
    ASSERT_TRUE(pump([&] { return !rec.lines.empty(); }));
    EXPECT_EQ(rec.lines, Lines{"EQUIP_EXERCISE_EQUIP_REFRESH 304"});

    rec.clear();
    W::SC_EQUIP_QUENCHING_SUIT suit;
    suit.set_lv(5);
    suit.set_fight(12345);
    // Colour 5 is added before colour 4 on purpose for the check below, which expects the list
    // unsorted.
    pt::pt_kv* kv = suit.add_color_list();
    kv->set_key(5);
    kv->set_value(6);
    kv = suit.add_color_list();
    kv->set_key(4);
    kv->set_value(2);
    t.server().send(suit);
    ASSERT_TRUE(pump([&] { return !rec.lines.empty(); }));
    EXPECT_EQ(rec.lines, Lines{"EQUIP_EXERCISE_RESONANCE_ACTIVE_NUM_CHANGE 5"});
    EXPECT_EQ(model().getFight(), 12345);
    EXPECT_EQ(model().getColorLst(), (KV{{5, 6}, {4, 2}})) << "in arrival order";

    // The same count again: points and combat power change, nothing is announced.
    rec.clear();
    // Reuses the message with its level still at 5, so the active count repeats while the combat
    // power and the points of colour 5 change.
    suit.set_fight(20000);
    suit.mutable_color_list(0)->set_value(1);
    t.server().send(suit);
    // No event will come for a repeated count, so the wait watches the stored combat power instead
    // of the recorder.
    ASSERT_TRUE(pump([&] { return model().getFight() == 20000; }));
    EXPECT_EQ(model().getColorNum(5), 1);
    EXPECT_TRUE(rec.lines.empty());

    W::SC_EQUIP_QUENCHING_SUIT_ATTR attr;
    attr.set_type(2);
    attr.set_lv(8);
    W::pt_equip_quenching_attr* a = attr.add_attr_list();
    a->set_key(103);
    a->set_value(125);
    a->set_spe(1);
    t.server().send(attr);
    ASSERT_TRUE(pump([&] { return !rec.lines.empty(); }));
    EXPECT_EQ(rec.lines, Lines{"EQUIP_EXERCISE_ATTR_REFRESH 2 8"}) << "type before level";
    ASSERT_EQ(model().getLvAttrLst(8).size(), 1u);
    EXPECT_EQ(model().getLvAttrLst(8)[0].att, KeyValueVo(103, 125));
    EXPECT_EQ(model().getLvAttrLst(8)[0].spe, 1);
}

TEST_F(EquipExerciseWire, ARestartClearsTheModel) {
    model().setFight(5);
    model().setResonanceActiveNum(4);
    // Drops the line that setting the active count to 4 has just produced, so that the restart is
    // judged alone.
    rec.clear();
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(model().getFight(), std::nullopt);
    EXPECT_EQ(model().getResonanceActiveNum(), 0);
    EXPECT_TRUE(rec.lines.empty()) << "clearing announces nothing";
}

TEST_F(EquipExerciseWire, TheHooksGoWithTheirManager) {
    EquipHooks& hooks = t.module<EquipHooks>();
    {
        // The hooks object has one place for each hook, shared by all managers of the client. When
        // the second manager is destroyed at the end of this block the hook becomes empty, and the
        // first manager, still alive, does not get it back.
        EquipExerciseManager second(t.ctx());
        ASSERT_TRUE(static_cast<bool>(hooks.checkExerciseThingTip));
    }
    EXPECT_FALSE(static_cast<bool>(hooks.checkExerciseThingTip));
    Forge forge{t};
    forge.wear(3, {Pos::Clothes});
    // Ten quenches at slot 1 would give the clothes 6400 while the slot hook is set. Without it
    // the record is still stored, but its attribute list stays empty.
    forge.record(3, Pos::Clothes, quench(1, {10}));
    const EquipDataVo* vo =
        t.module<EquipDataManager>().getEquipData(kRole, Forge::pieceId(3, Pos::Clothes), PropsConst::SourceType::Figure);
    ASSERT_NE(vo, nullptr);
    EXPECT_TRUE(vo->getExerciseAttVo().getAttList().empty()) << "the slot hook went with the second manager";
}

} // namespace
