/*
 * Checks the equipment re-rolling modules at three depths: value objects parsed from hand-written
 * rows, the wash manager's lookups and red points, and the wash controller talking to a fake
 * server. The model tests place worn pieces, saved and unsaved lines and stones through the forge
 * helper, then read the manager or the tip state kept by the equip hub. The wire tests dispatch
 * bus events and compare the packets sent, or push replies and compare the events, sounds, toasts
 * and stored count that follow. Replies are handled during frames, so those have to run before
 * anything is compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EquipDataProtocol.pb.h"
#include "EquipWashProtocol.pb.h"
#include "ForgeTestSupport.h"
#include "core/global/ConfigManager.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "game/equip/model/EquipConst.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipWashManager.h"
#include "game/props/PropsConst.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"
#include "game/equip/model/EquipManager.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/equipData/model/vo/EquipEnchantAttVo.h"
#include "game/equipWash/model/vo/EquipEnchantVo.h"
#include "game/equipWash/model/vo/EquipExerciseResonanceVo.h"
#include "game/equipWash/model/vo/EquipWashResonanceVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"

namespace {

using namespace forgetest;
namespace F = ModuleOpenConst::FunctionId;
using KV = std::vector<KeyValueVo>;

// Rows of the re-rolling tables in the shapes their value objects read.
FixtureOptions washOptions() {
    // The tables name like things differently: wash nodes use type1 and val1, quenching rows type
    // and val, and a material's amount is num in one table and item_num in another. A row written
    // with the wrong keys would not test its parser.
    return options({
        {"config/equip_wash_suit_cfg.tbl",
         "return { [1] = { attr = { { type1 = 103, val1 = 40 }, { type1 = 105, val1 = 80 } }, type = 1, num1 = 3, "
         "num2 = 2 }, [2] = { attr = {}, type = 2, num1 = 1, num2 = 4 } }"},
        {"config/equip_quenching_suit_cfg.tbl",
         "return { [1] = { attr_spe = { { type = 200, val = 150, rare = 1 } }, material = { { tid = 1030001, "
         "item_num = 3 } }, color_point = { { item_show = 4, point_num2 = 2, point_type = 5 } }, type = 1, num1 = 2, "
         "num2 = 1 } }"},
        {"config/equip_enchant.tbl",
         "return { [1] = { enchant_consume = { { tid = 1030001, num = 5 } }, break_consume = { { tid = 1030014, num = "
         "2 "
         "}, { tid = 1030001, num = 9 } }, break_add = { { pos = {4, 5}, default_color = 4, zhuansheng = 2, star = 1, "
         "num = 2 } }, limit_star = 3 } }"},
    });
}

struct EquipWash : ::testing::Test {
    // The client comes first because the forge is constructed from it.
    ClientFixture t{washOptions(), Start::Loaded};
    Forge forge{t};
};

TEST_F(EquipWash, EachCheckStoresItsOwnTabAndNothingWornLightsNone) {
    forge.open(F::EquipEnchant);
    forge.open(F::EquipExercise);
    EquipManager& hub = t.module<EquipManager>();
    // Both tips start lit. Starting dark, a check that stored nothing would look the same as one
    // that stored false.
    for (int type : {4, 5}) {
        hub.setThingTipState(type, true);
    }
    // With nothing worn the enchant check clears tab 4 and must leave tab 5 as it was; the
    // exercise check then clears tab 5.
    t.module<EquipEnchantManager>().checkTabThingTip();
    EXPECT_FALSE(hub.getThingTipState(4));
    EXPECT_TRUE(hub.getThingTipState(5)) << "each check stores its own tab";
    t.module<EquipExerciseManager>().checkTabThingTip();
    EXPECT_FALSE(hub.getThingTipState(5));
}

TEST_F(EquipWash, TheResonanceNodesReadTheirRows) {
    EquipWashResonanceVo big, small;
    big.parseConfigData(1, ConfigManager::getConfig("equip_wash_suit_cfg", 1));
    small.parseConfigData(2, ConfigManager::getConfig("equip_wash_suit_cfg", 2));
    EXPECT_EQ(big.getIndex(), 1);
    EXPECT_EQ(big.getAttList(), (KV{{103, 40}, {105, 80}}));
    EXPECT_TRUE(big.getIsBig());
    EXPECT_EQ(big.getColumnValue(), 3);
    EXPECT_EQ(big.getLineValue(), 2);
    // An empty attr table gives an empty list and does not stop the rest of the row from being
    // read.
    EXPECT_TRUE(small.getAttList().empty());
    EXPECT_FALSE(small.getIsBig()) << "any type other than 1 is a small node";

    EquipExerciseResonanceVo level;
    level.parseConfigData(1, ConfigManager::getConfig("equip_quenching_suit_cfg", 1));
    EXPECT_EQ(level.getAttList(), (KV{{200, 150}}));
    EXPECT_EQ(level.getMaterialLst(), (KV{{1030001, 3}}));
    // Pairs item_show with point_num2, giving 4 and 2; point_type, 5 in this row, does not appear
    // in the pair.
    EXPECT_EQ(level.getColorPointList(), (KV{{4, 2}}));
    EXPECT_TRUE(level.getIsBig());
    EXPECT_EQ(level.getColumnValue(), 2);
    EXPECT_EQ(level.getLineValue(), 1);
}

TEST_F(EquipWash, AnEnchantLevelReadsItsCostsAndAnAttributeKnowsItsMaximum) {
    const EquipEnchantVo vo(1, ConfigManager::getConfig("equip_enchant", 1));
    EXPECT_EQ(vo.getLv(), 1);
    EXPECT_EQ(vo.getEnchantConsumeList(), (KV{{1030001, 5}}));
    // The order of the table is kept, so the material with tid 1030014 stays ahead of 1030001.
    EXPECT_EQ(vo.getBreakConsumeList(), (KV{{1030014, 2}, {1030001, 9}}));
    ASSERT_EQ(vo.getBreakAddList().size(), 1u);
    EXPECT_EQ(vo.getBreakAddList()[0].getNum(), 2);
    // Read from limit_star of the level row, which is 3. The star = 1 inside break_add belongs to
    // the piece to be spent and must not be mixed up with it.
    EXPECT_EQ(vo.getBreakLimitStar(), 3);

    struct Case {
        int64_t val, max;
        bool isMax;
    };
    // The test is value >= maximum, so 11 of 10 counts as full, and so does 0 of 0.
    for (const Case& c : {Case{9, 10, false}, Case{10, 10, true}, Case{11, 10, true}, Case{0, 0, true}}) {
        EquipEnchantAttVo att;
        // Designated initializers must follow the order in which the fields are declared, so
        // reordering those fields breaks this line at compile time.
        att.parseMsgData({.pos = 2, .type = 103, .val = c.val, .min_val = 1, .max_val = c.max, .up_val = 0});
        EXPECT_EQ(att.getIsMax(), c.isMax) << c.val << " of " << c.max;
        // The key is the attribute type, 103, and not the position, 2.
        EXPECT_EQ(att.getKey(), 103);
    }
}

// ---- washing

namespace D = EquipDataProtocol;
namespace W = EquipWashProtocol;
namespace Pos = PropsConst::EquipSubType;
using Lines = std::vector<std::string>;
using Wash = WashLines;
// Attribute type ids, used both in the wash lines and in the summed lists, so they must match
// type1 in the node rows below.
constexpr int64_t kHp = 102, kEquipWashTestAtk = 103;

// Two resonance nodes that both add life.
FixtureOptions washNodes() {
    // Node 1 gives life 500 and node 2 gives 700, so the sum over both has to merge entries. Life
    // is second in node 1 and first in node 2, which makes the order of the result visible too.
    // Node 3 brings a type the others lack.
    return options({{"config/equip_wash_suit_cfg.tbl",
                     "return { [1] = { attr = { { type1 = 103, val1 = 40 }, { type1 = 102, val1 = 500 } }, type = 1, "
                     "num1 = 10, num2 = 0 }, [2] = { attr = { { type1 = 102, val1 = 700 }, { type1 = 105, val1 = 9 } "
                     "}, type = 2, num1 = 20, num2 = 5 }, [3] = { attr = { { type1 = 106, val1 = 1 } }, type = 2, "
                     "num1 = 10, num2 = 5 } }"}});
}

struct EquipWashModel : ::testing::Test {
    // Replaces the resonance nodes; the bands, maxima, lock prices and moulds tested below come
    // from the other loaded tables.
    ClientFixture t{washNodes(), Start::Loaded};
    Forge forge{t};
    EquipWashManager& model() { return t.module<EquipWashManager>(); }
};

TEST_F(EquipWashModel, TheBandsAndMaximaOfTheShippedTables) {
    const EquipWashManager& m = model();
    struct Case {
        double ratio;
        std::optional<int64_t> quality;
    };
    // The bands are closed and have gaps: 0.2 to 0.39 is quality 2 and 0.4 to 0.59 is quality 3,
    // so 0.395 falls between them and has no quality. The same happens at 0.795, below 0.2 and
    // above 1. A ratio therefore has to be cut to two decimals before it is sure to hit a band.
    for (const Case& c : {Case{0.2, 2}, Case{0.39, 2}, Case{0.4, 3}, Case{0.59, 3}, Case{0.6, 4}, Case{0.8, 5},
                          Case{1, 5}, Case{0.19, std::nullopt}, Case{0.395, std::nullopt}, Case{0.795, std::nullopt},
                          Case{0, std::nullopt}, Case{1.01, std::nullopt}}) {
        const std::optional<EquipWashManager::QualityAndMax> q = m.getQualityAndMaxValue(Pos::Clothes, kEquipWashTestAtk, c.ratio);
        EXPECT_EQ(q ? std::optional<int64_t>(q->quality) : std::nullopt, c.quality) << c.ratio;
        if (q) {
            EXPECT_EQ(q->max, 550) << c.ratio;
        }
    }
    // A position or attribute type without an entry answers 0 instead of failing, so a caller that
    // divides by the maximum has to test for it.
    EXPECT_EQ(m.getMaxValueByPosAndType(12, kHp), 0);
    EXPECT_EQ(m.getMaxValueByPosAndType(2, 111), 0);
    EXPECT_EQ(m.getMaxValueByPosAndType(7, kHp), 22000);
    EXPECT_EQ(m.getMaxValueByPosAndType(11, 110), 270);
    EXPECT_EQ(m.getQualityAndMaxValue(12, kHp, 0.5), (EquipWashManager::QualityAndMax{3, 0}))
        << "a band without a maximum still has its quality";
}

TEST_F(EquipWashModel, LockCostsLineCountAndMoulds) {
    const EquipWashManager& m = model();
    // Prices exist for 0 to 4 locked lines, and the most lines is one more than the highest of
    // these, so asking for 5 locks gives null: with every line locked nothing would be left to
    // roll.
    EXPECT_EQ(m.getMaxAttNum(), 5);
    EXPECT_EQ(m.getLockConsumeByNum(5), nullptr);
    EXPECT_EQ(m.getLockConsumeByNum(-1), nullptr);
    ASSERT_NE(m.getLockConsumeByNum(3), nullptr);
    EXPECT_EQ(m.getLockConsumeByNum(3)->consume, (KV{{kEnchantStone, 25}, {kLockStone, 2}}));
    EXPECT_TRUE(m.getLockConsumeByNum(3)->addList.empty());
    ASSERT_NE(m.getLockConsumeByNum(0), nullptr);
    EXPECT_EQ(m.getLockConsumeByNum(0)->consume, (KV{{kEnchantStone, 5}}));
    // Two locks also ask for two spare pieces, of colour 4 and from the listed positions, where
    // three locks ask for lock stones instead.
    ASSERT_EQ(m.getLockConsumeByNum(2)->addList.size(), 1u);
    const SynthesisEquipAddVo& add = m.getLockConsumeByNum(2)->addList[0];
    EXPECT_EQ(add.getNum(), 2);
    EXPECT_EQ(add.getColor(), 4);
    EXPECT_EQ(add.getZsLv(), 2);
    EXPECT_EQ(add.getPosList(), (std::vector<int64_t>{2, 3, 4, 5, 6, 7, 8}));

    EXPECT_TRUE(m.checkMouldPos(kAtkMould, 2));
    EXPECT_TRUE(m.checkMouldPos(kAtkMould, 3));
    EXPECT_FALSE(m.checkMouldPos(kAtkMould, 4));
    EXPECT_TRUE(m.checkMouldPos(kHpMould, 11));
    EXPECT_FALSE(m.checkMouldPos(kEnchantStone, 2)) << "no mould";
    ASSERT_NE(m.getMouldAttTypeListByTid(kHpMould), nullptr);
    EXPECT_EQ(*m.getMouldAttTypeListByTid(kHpMould), (std::map<int, int>{{1, 102}, {2, 102}, {3, 102}, {4, 105}, {5, 106}}));
    EXPECT_EQ(m.getMouldAttTypeListByTid(kEnchantStone), nullptr);
}

TEST_F(EquipWashModel, ThePositionRedPoint) {
    struct Case {
        const char* name;
        Wash saved, unsaved;
        int64_t stones, locks;
        bool dot;
    };
    // A line is orange from ratio 0.8 up, quality 5. Here 0.9 and 0.8 count, while 0.5 and 0.3
    // fall in lower bands and 0.1 in none.
    const Wash twoOrange{{kHp, 0.9}, {kEquipWashTestAtk, 0.8}, {kEquipWashTestAtk, 0.5}, {kEquipWashTestAtk, 0.3}, {kEquipWashTestAtk, 0.1}};
    const Wash fiveOrange{{kHp, 0.9}, {kEquipWashTestAtk, 0.8}, {kEquipWashTestAtk, 1}, {kEquipWashTestAtk, 0.85}, {kEquipWashTestAtk, 0.95}};
    // An unsaved result lights the point without any stones if nothing is saved yet or if it has
    // more orange lines than the saved one. Otherwise the point asks whether a wash that locks the
    // orange lines can be paid: 5 stones for none, 20 for two, 25 and 2 lock stones for three.
    // With five orange lines there is nothing left to improve, and 99 stones change nothing.
    const std::vector<Case> cases{
        {"never washed, nothing in the bag", {}, {}, 0, 0, false},
        {"never washed, enough for a wash", {}, {}, 5, 0, true},
        {"no saved line, three unsaved", {}, {{kHp, 0.1}, {kHp, 0.1}, {kHp, 0.1}}, 0, 0, true},
        {"two and two orange, 20 stones", twoOrange, twoOrange, 20, 0, true},
        {"two and two orange, 19 stones", twoOrange, twoOrange, 19, 0, false},
        {"more orange unsaved lines", twoOrange, fiveOrange, 0, 0, true},
        {"five orange lines", fiveOrange, {}, 99, 99, false},
        {"three orange: 25 stones and 2 lock stones", {{kHp, 0.9}, {kHp, 0.9}, {kHp, 0.9}, {kHp, 0.1}, {kHp, 0.1}}, {}, 25, 2, true},
        {"three orange: one lock stone short", {{kHp, 0.9}, {kHp, 0.9}, {kHp, 0.9}, {kHp, 0.1}, {kHp, 0.1}}, {}, 25, 1, false},
    };
    forge.wear(2, {Pos::Clothes});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Record and bag are both set again for each case, so no case depends on the one before
        // it.
        forge.record(2, Pos::Clothes, wash(c.saved, c.unsaved));
        forge.bag({{kEnchantStone, c.stones}, {kLockStone, c.locks}});
        EXPECT_EQ(model().checkEquipPosThingTip(Pos::Clothes), c.dot);
    }
    EXPECT_FALSE(model().checkEquipPosThingTip(Pos::Belt)) << "nothing worn";
    // The belt is now worn but has no record, a different way to fail from the one above; both
    // must answer false.
    forge.wear(2, {Pos::Clothes, Pos::Belt});
    EXPECT_FALSE(model().checkEquipPosThingTip(Pos::Belt)) << "no detail record";
}

TEST_F(EquipWashModel, TheOrangeCountAndTheTabRedPoint) {
    EquipManager& hub = t.module<EquipManager>();
    forge.wear(2, {Pos::Weapon, Pos::Clothes, Pos::Defend});
    forge.wear(3, {Pos::Ring});
    // The count ignores the five unsaved orange lines here. It comes to 1 from the weapon and 2
    // from the clothes, with the guard and the tier 3 ring left out.
    forge.record(2, Pos::Weapon, wash({{kHp, 0.9}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}},
                                      {{kHp, 1}, {kHp, 1}, {kHp, 1}, {kHp, 1}, {kHp, 1}}));
    forge.record(2, Pos::Clothes, wash({{kHp, 0.8}, {kEquipWashTestAtk, 0.85}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}}));
    forge.record(2, Pos::Defend, wash({{kHp, 0.9}}));
    forge.record(3, Pos::Ring, wash({{kHp, 0.9}}));
    EXPECT_EQ(model().getOrangeAttNum(), 3) << "saved lines of tier 2 only, the guard left out";

    // The tab lights while there are more orange lines than active nodes, here 3 against 0.
    model().checkTabThingTip();
    EXPECT_TRUE(hub.getThingTipState(3)) << "three orange lines, no node active";
    model().setResonanceActiveNum(3);
    EXPECT_TRUE(hub.getThingTipState(3)) << "the weapon's unsaved result has more orange lines";
    // Recorded again without an unsaved result. With 3 nodes active for 3 orange lines, the one
    // reason left to light the tab is a wash that can be paid, and the bag is empty.
    forge.record(2, Pos::Weapon, wash({{kHp, 0.9}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}}));
    model().checkTabThingTip();
    EXPECT_FALSE(hub.getThingTipState(3)) << "nothing to pay a wash with";
    // Enough for the weapon, which locks one line. The clothes would lock two and need 20, so one
    // piece is sufficient to light the tab.
    forge.bag({{kEnchantStone, 10}});
    model().checkTabThingTip();
    EXPECT_TRUE(hub.getThingTipState(3)) << "one orange line: a wash with one lock is paid";
    EXPECT_FALSE(hub.getThingTipState(4)) << "the wash point is its own";
}

TEST_F(EquipWashModel, TheResonanceChainAndItsActiveCount) {
    EquipWashManager& m = model();
    EXPECT_EQ(m.getResonanceMaxNum(), 3);
    // Nodes count from 1, so 0 is as invalid as 4 and both give null.
    EXPECT_EQ(m.getResonanceVoByIndex(0), nullptr);
    EXPECT_EQ(m.getResonanceVoByIndex(4), nullptr);
    EXPECT_TRUE(m.getNowResonanceTotalAtt().empty());

    // Listens on the manager itself and not on the client's bus, because the manager raises this
    // event locally.
    BusRecorder rec{m, EquipWashManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE};
    m.setResonanceActiveNum(0);
    EXPECT_TRUE(rec.lines.empty()) << "the stored count again";
    m.setResonanceActiveNum(2);
    EXPECT_EQ(rec.lines, Lines{"EQUIP_WASH_RESONANCE_ACTIVE_NUM_CHANGE"});
    // The total covers nodes 1 to the active count. For two nodes, life is 500 + 700 = 1200 and
    // keeps its place from node 1, behind attack.
    EXPECT_EQ(m.getNowResonanceTotalAtt(), (KV{{kEquipWashTestAtk, 40}, {kHp, 1200}, {105, 9}})) << "life summed where it came first";
    m.setResonanceActiveNum(2);
    EXPECT_EQ(rec.lines.size(), 1u);
    m.setResonanceActiveNum(3);
    EXPECT_EQ(m.getNowResonanceTotalAtt(), (KV{{kEquipWashTestAtk, 40}, {kHp, 1200}, {105, 9}, {106, 1}}));
}

TEST(EquipWashTables, AnEmptyLockTableGivesOneLineAndNoCost) {
    ClientFixture t{options({{"config/equip_wash_lock_cfg.tbl", "return {}"}, {"config/equip_wash_suit_cfg.tbl", "return {}"}}),
                    Start::Loaded};
    const EquipWashManager& m = t.module<EquipWashManager>();
    // Five prices give 5 lines and no price gives 1, so the number of lines is not the number of
    // rows. Even then the cost for 0 locks is null.
    EXPECT_EQ(m.getMaxAttNum(), 1);
    EXPECT_EQ(m.getLockConsumeByNum(0), nullptr);
    EXPECT_EQ(m.getResonanceMaxNum(), 0);
    EXPECT_TRUE(m.getNowResonanceTotalAtt().empty());
}

TEST(EquipWashTables, TheShippedTablesLoadWithoutError) {
    // Plain options, without the extra rows the other tests pass in.
    ClientFixture t{FixtureOptions{}, Start::Loaded};
    EXPECT_TRUE(t.log().contains("init model : EquipWashManager"));
    // The tabs are part of the logged text, so a change to the log format breaks this line.
    EXPECT_TRUE(t.log().contains("equip_wash_lock_cfg:\t5\tprices,\t5\tlines; equip_wash_mold_cfg:\t2\tmoulds"));
    for (const std::string& line : t.log().at(0)) {
        EXPECT_EQ(line.find("equip_wash"), std::string::npos) << line;
    }
    // The shipped tables hold no resonance node, so tests that need nodes have to supply them.
    EXPECT_EQ(t.module<EquipWashManager>().getResonanceMaxNum(), 0);
}

// ---- the controller on the wire

struct EquipWashWire : ::testing::Test {
    ClientFixture t{washNodes(), Start::Loaded};
    EquipWashManager& model() { return t.module<EquipWashManager>(); }
    // Both recorders are declared after the client, since they subscribe to its bus and its model.
    // Being destroyed in reverse order, they also go before it.
    BusRecorder rec{t.bus(), Event::EQUIP_WASH_SUCCESS, Event::EQUIP_WASH_GET_FIGHT_BACK,
                    Event::EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS, Event::EQUIP_WASH_GET_RESONANCE_FIGHT_BACK};
    BusRecorder local{model(), EquipWashManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE};

    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a client that
    // did not connect.
    void SetUp() override { ASSERT_TRUE(connectToServer(t)); }
    bool pump(const std::function<bool()>& done) { return pumpUntil(t, done); }
    Lines sentSince(size_t from) { return forgetest::sentSince(t, from, "EquipWashProtocol.proto"); }
    // The wash sounds played, the scene's music left out.
    Lines washSounds() {
        // Filters on a part of the sound's path, so a wash sound whose path lacks it would go
        // unseen here.
        Lines out;
        for (const std::string& s : t.soundsPlayed()) {
            if (s.find("xilian") != std::string::npos) {
                out.push_back(s);
            }
        }
        return out;
    }
    // Sends the packet and runs frames until the client has handled it, plus a few more.
    template <class M>
    void push(const M& msg) {
        t.server().send(msg);
        // Checks that nothing happened depend on these frames: compared too early, an unhandled
        // packet would look like one that was correctly ignored.
        t.frames(30);
    }
};

TEST_F(EquipWashWire, TheRequestsGoOutWithTheirFieldsInOrder) {
    const size_t before = t.server().received().size();
    t.bus().dispatchEvent(Event::EQUIP_WASH, int64_t(204), std::vector<int>{}, int64_t(0), std::vector<int64_t>{});
    // The arguments are the piece, the locked lines, the mould and the spare pieces. The locks go
    // out as given, 3 before 1, without being sorted.
    t.bus().dispatchEvent(Event::EQUIP_WASH, int64_t(205), std::vector<int>{3, 1}, int64_t(0), std::vector<int64_t>{5001});
    t.bus().dispatchEvent(Event::EQUIP_WASH, int64_t(206), std::vector<int>{}, int64_t(kHpMould), std::vector<int64_t>{});
    t.bus().dispatchEvent(Event::EQUIP_WASH_SAVE, int64_t(204));
    t.bus().dispatchEvent(Event::EQUIP_WASH_GET_FIGHT, int64_t(204));
    t.bus().dispatchEvent(Event::EQUIP_WASH_RESONANCE_ACTIVE);
    t.bus().dispatchEvent(Event::EQUIP_WASH_GET_RESONANCE_FIGHT);
    EXPECT_EQ(sentSince(before),
              (Lines{"CS_WASH equip_id: 204", "CS_WASH equip_id: 205 lock_list: 3 lock_list: 1 add_list: 5001",
                     "CS_WASH equip_id: 206 mould_tid: 1033202", "CS_WASH_SAVE equip_id: 204",
                     "CS_WASH_FIGHT_VS equip_id: 204", "CS_WASH_ORANGE_ACTIVATION", "CS_WASH_ORANGE_FIGHT"}))
        << "no locks and no mould: an empty list and 0, which the wire leaves out";
}

TEST_F(EquipWashWire, ACodedReplyActsOnlyOnSuccess) {
    W::SC_WASH washed;
    washed.set_equip_id(204);
    // The three replies carry different codes, 7, 1 and 2, as anything other than 0 is a refusal.
    washed.set_err_code(7);
    push(washed);
    W::SC_WASH_SAVE saved;
    saved.set_equip_id(204);
    saved.set_err_code(1);
    push(saved);
    W::SC_WASH_ORANGE_ACTIVATION active;
    active.set_wash_orange_num(1);
    active.set_err_code(2);
    // Taken just before the push, so that a follow-up request caused by this reply would show up.
    const size_t before = t.server().received().size();
    push(active);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_TRUE(local.lines.empty());
    EXPECT_TRUE(t.toasts().empty());
    EXPECT_TRUE(washSounds().empty());
    EXPECT_EQ(model().getResonanceActiveNum(), 0);
    EXPECT_TRUE(sentSince(before).empty()) << "no follow-up request after a refusal";

    // The same message with the code changed to 0, so the code alone makes the difference.
    washed.set_err_code(0);
    push(washed);
    EXPECT_EQ(rec.lines, Lines{"EQUIP_WASH_SUCCESS 204"});
    saved.set_err_code(0);
    push(saved);
    ASSERT_EQ(washSounds().size(), 1u);
    EXPECT_NE(washSounds()[0].find("ui_xilian02"), std::string::npos) << washSounds()[0];
    EXPECT_EQ(rec.lines.size(), 1u) << "a save raises no event";

    // Drops the earlier wash event, leaving the activation as the one line to compare.
    rec.clear();
    active.set_err_code(0);
    const size_t beforeOk = t.server().received().size();
    push(active);
    EXPECT_EQ(t.toasts(), Lines{"洗练共鸣激活成功"});
    // A successful activation asks for the new resonance power by itself; the test dispatches no
    // request.
    EXPECT_EQ(sentSince(beforeOk), Lines{"CS_WASH_ORANGE_FIGHT"});
    EXPECT_EQ(rec.lines, Lines{"EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS 1"});
    EXPECT_EQ(model().getResonanceActiveNum(), 1) << "the count of the reply is kept";
    EXPECT_EQ(local.lines, Lines{"EQUIP_WASH_RESONANCE_ACTIVE_NUM_CHANGE"});
}

TEST_F(EquipWashWire, ThePushedCountIsKeptAndThePowersArePassedOn) {
    // Starts from a dark tab, so the lit state below has to come from the pushed count.
    t.module<EquipManager>().setThingTipState(3, false);
    Forge forge{t};
    forge.wear(2, {Pos::Clothes});
    forge.record(2, Pos::Clothes, wash({{kHp, 0.9}, {kHp, 0.9}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}, {kEquipWashTestAtk, 0.1}}));
    W::SC_WASH_ORANGE pushed;
    pushed.set_wash_orange_num(1);
    push(pushed);
    EXPECT_EQ(model().getResonanceActiveNum(), 1);
    EXPECT_EQ(local.lines, Lines{"EQUIP_WASH_RESONANCE_ACTIVE_NUM_CHANGE"});
    EXPECT_TRUE(t.module<EquipManager>().getThingTipState(3)) << "two orange lines, one node active";
    // With 2 orange lines and 2 active nodes nothing can be activated, and no stones were put in
    // the bag, so the tab goes dark again.
    pushed.set_wash_orange_num(2);
    push(pushed);
    EXPECT_FALSE(t.module<EquipManager>().getThingTipState(3));
    // The third push repeats the count 2. The model event is raised on a change, hence two lines
    // for three pushes.
    push(pushed);
    EXPECT_EQ(local.lines.size(), 2u) << "the same count again is silent";

    W::SC_WASH_FIGHT_VS vs;
    vs.set_equip_id(204);
    vs.set_fight(1000);
    vs.set_fight_new(1200);
    push(vs);
    W::SC_WASH_ORANGE_FIGHT fight;
    fight.set_fight(777);
    push(fight);
    // The counts pushed above leave no line here: they raise the model's own event and none of the
    // four bus events recorded.
    EXPECT_EQ(rec.lines, (Lines{"EQUIP_WASH_GET_FIGHT_BACK 204 1000 1200", "EQUIP_WASH_GET_RESONANCE_FIGHT_BACK 777"}));
}

} // namespace
