/*
 * Tests the enchant side of the equipment forge at two levels. The model tests write worn pieces,
 * detail records and bag contents straight into a loaded client, then ask the managers for red-dot
 * states, table look-ups and accessor values. The wire tests connect that client to a local fake
 * server and check both directions: a bus event must become one exact packet, and a server packet
 * must become one exact bus event. Both fixtures build a new client for each test, so bag, worn
 * pieces and log never leak from one test to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "EquipDataProtocol.pb.h"
#include "EquipWashProtocol.pb.h"
#include "ForgeTestSupport.h"
#include "core/common/Network.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "PropsProtocol.pb.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/EquipHooks.h"
#include "game/equip/model/EquipManager.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/PropsConst.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"

// Renders a list as bracketed pos:type=value/max entries, for example [2:104=30/120 1:103=50/200],
// the form the preview answer is compared with in the wire tests. The recorder argument is unused.
// Entries keep list order, so a reordering shows up as a text difference.
std::string busText(const BusRecorder&, const std::vector<EquipEnchantAttVo>& list) {
    std::string out = "[";
    for (const EquipEnchantAttVo& a : list) {
        // The opening bracket already gives a size of 1, so the separator appears only from the
        // second entry on.
        out += (out.size() > 1 ? " " : "") + std::to_string(a.getPos()) + ":" + std::to_string(a.getAttType()) + "=" +
               std::to_string(a.getAttValue()) + "/" + std::to_string(a.getAttMaxValue());
    }
    return out + "]";
}

namespace {

using namespace forgetest;
namespace W = EquipWashProtocol;
namespace D = EquipDataProtocol;
namespace F = ModuleOpenConst::FunctionId;
namespace gp = google::protobuf;
using Lines = std::vector<std::string>;
using Types = std::vector<int64_t>;
namespace Pos = PropsConst::EquipSubType;

// An enchant attribute of a detail: row, type, value and maximum.
void equipEnchantTestAtt(google::protobuf::RepeatedPtrField<D::pt_equip_enchant_attr>* list, int64_t row, int64_t type, int64_t val,
         int64_t max) {
    D::pt_equip_enchant_attr* a = list->Add();
    a->set_pos(row);
    a->set_type(type);
    a->set_val(val);
    a->set_min_val(1);
    a->set_max_val(max);
    // Integer division: 50 gives 5, but 3 gives 0, which is why the detail test expects an up
    // value of 0 for its waiting attribute.
    a->set_up_val(val / 10);
}

// The shapes of a piece's enchant state the rules tell apart.
enum class State { Never, FirstWaits, BelowMaxWithNew, AllMax };

// Returns an editor for a detail record rather than a record, so the case tables can hold it and
// apply it later. It captures by value because the parameters are gone by the time the editor
// runs.
std::function<void(D::SC_EQUIP_DETAIL&)> enchant(int lv, State state, int star = 0) {
    return [=](D::SC_EQUIP_DETAIL& m) {
        m.set_enchant_lv(lv);
        m.set_star(star);
        m.set_color(5);
        switch (state) {
        case State::Never: break;
        // Only the waiting list is filled; the current list stays empty, which separates a first
        // result from a later one.
        case State::FirstWaits: equipEnchantTestAtt(m.mutable_enchant_new_attr(), 1, 103, 50, 100); break;
        // The waiting row is at 100 of 100 while the current one is at 99, so a rule that looked
        // at the wrong list would take this piece for finished.
        case State::BelowMaxWithNew:
            equipEnchantTestAtt(m.mutable_enchant_attr(), 1, 103, 99, 100);
            equipEnchantTestAtt(m.mutable_enchant_new_attr(), 1, 103, 100, 100);
            break;
        // The two rows have different maxima, 100 and 80, so each has to be compared with its own.
        case State::AllMax:
            equipEnchantTestAtt(m.mutable_enchant_attr(), 1, 103, 100, 100);
            equipEnchantTestAtt(m.mutable_enchant_attr(), 2, 104, 80, 80);
            break;
        }
    };
}

// The forge helper works on the client, so the client must be declared first: members are built in
// declaration order and destroyed in reverse.
struct EquipEnchantModel : ::testing::Test {
    ClientFixture t{options(), Start::Loaded};
    Forge forge{t};
    EquipEnchantManager& model() { return t.module<EquipEnchantManager>(); }
};

// Each case differs from a neighbour in one condition where possible, so a failure names the
// broken rule. The expected value is checked twice, for the position itself and for the tab that
// collects the positions. The jewellery and armour cases at level 1 share the same cost: 15 break
// stones plus one spare piece of tier 2.
TEST_F(EquipEnchantModel, ThePositionRuleFollowsTheStateTheBagAndTheLevelRow) {
    struct Case {
        const char* name;
        int pos;
        std::function<void(D::SC_EQUIP_DETAIL&)> detail;
        std::vector<std::pair<int64_t, int64_t>> bag;
        bool red;
    };
    // The pairs mark the limits: 15 break stones pass and 14 fail, a tier 2 spare passes and a
    // tier 1 spare fails, armour passes at star 3 and fails at star 2, while a pendant passes at
    // star 0. Level 4 is the highest level, so even 99 stones and five spares give no red dot.
    const std::vector<Case> cases{
        {"never enchanted, the enchant cost held", Pos::Clothes, enchant(1, State::Never), {{kEnchantStone, 1}}, true},
        {"never enchanted, nothing held", Pos::Clothes, enchant(1, State::Never), {}, false},
        {"a first result waits, nothing held", Pos::Clothes, enchant(1, State::FirstWaits), {}, true},
        {"below the maximum with a result waiting: the cost decides", Pos::Clothes, enchant(1, State::BelowMaxWithNew),
         {}, false},
        {"jewellery at level 1, star 0, all at maximum, cost and one candidate", Pos::Pendant,
         enchant(1, State::AllMax, 0), {{kEnchantBreakStone, 15}, {spareTid(2, Pos::Clothes), 1}}, true},
        {"the same jewellery one stone short", Pos::Pendant, enchant(1, State::AllMax, 0),
         {{kEnchantBreakStone, 14}, {spareTid(2, Pos::Clothes), 1}}, false},
        {"the same jewellery without a candidate of tier 2", Pos::Pendant, enchant(1, State::AllMax, 0),
         {{kEnchantBreakStone, 15}, {spareTid(1, Pos::Clothes), 1}}, false},
        {"armour of star 2 in the same state", Pos::Clothes, enchant(1, State::AllMax, 2),
         {{kEnchantBreakStone, 15}, {spareTid(2, Pos::Clothes), 1}}, false},
        {"armour of star 3 in the same state", Pos::Clothes, enchant(1, State::AllMax, 3),
         {{kEnchantBreakStone, 15}, {spareTid(2, Pos::Clothes), 1}}, true},
        {"level 4 at the maximum", Pos::Pendant, enchant(4, State::AllMax, 9),
         {{kEnchantBreakStone, 99}, {kEnchantStone, 9}, {spareTid(2, Pos::Clothes), 5}}, false},
        {"a level the table lacks", Pos::Clothes, enchant(5, State::Never), {{kEnchantStone, 9}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The piece is put on before its detail is recorded and before the bag is filled. The
        // second case repeats the first with an empty bag and expects the opposite result, so the
        // bag call has to replace earlier contents rather than add to them.
        forge.wear(2, {c.pos});
        forge.record(2, c.pos, c.detail);
        forge.bag(c.bag);
        EXPECT_EQ(model().checkEquipPosThingTip(c.pos), c.red);
        // The tab state is stored, not computed on reading, so the check has to run before the
        // state is read.
        model().checkTabThingTip();
        EXPECT_EQ(t.module<EquipManager>().getThingTipState(4), c.red) << "the tab follows its only piece";
        // Takes the piece off again. Otherwise the next case would wear two pieces, and the tab
        // could be red because of the earlier one.
        t.module<RoleEquipManager>().clearData();
    }
    // The last case cleared the worn pieces, so this covers a position with no piece at all.
    EXPECT_FALSE(model().checkEquipPosThingTip(Pos::Ring)) << "nothing worn there";
    forge.wear(2, {Pos::Ring});
    // The stone that satisfies the first case is held here too, so the missing detail is the only
    // reason left for a false answer.
    forge.bag({{kEnchantStone, 1}});
    EXPECT_FALSE(model().checkEquipPosThingTip(Pos::Ring)) << "no detail yet";
}

// Two pieces share the level without a row and the check runs twice, giving four chances to
// report; one line is expected. The reporting must therefore be remembered per level and across
// checks, not per piece or per call.
TEST_F(EquipEnchantModel, ALevelWithoutARowIsReportedOnce) {
    forge.wear(2, {Pos::Clothes, Pos::Glove});
    forge.record(2, Pos::Clothes, enchant(0, State::Never));
    forge.record(2, Pos::Glove, enchant(0, State::Never));
    // Cleared after the records are made, so the counted line has to come from the checks below.
    // Recording must not already have used up the single report.
    t.log().clear();
    model().checkTabThingTip();
    model().checkTabThingTip();
    int lines = 0;
    for (const auto& l : t.log().lines) {
        // Adds 1 for each log line containing the text. The level is separated by a tab, so the
        // search string needs it too.
        lines += l.text.find("equip_enchant has no row for enchant level\t0") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(t.module<EquipManager>().getThingTipState(4));
}

TEST_F(EquipEnchantModel, TheTablesAnswerTheirLookUps) {
    EquipEnchantManager& m = model();
    EXPECT_EQ(m.getMaxLv(), 4);
    EXPECT_EQ(m.getMaxLockNum(), 3);
    ASSERT_NE(m.getConfigDataByLv(1), nullptr);
    EXPECT_EQ(m.getConfigDataByLv(1)->getBreakConsumeList(), (std::vector<KeyValueVo>{{kEnchantBreakStone, 15}}));
    // Level 3 still names pieces to add, three of them, while level 4 names none because nothing
    // lies above it.
    EXPECT_EQ(m.getConfigDataByLv(3)->getBreakAddList().at(0).getNum(), 3);
    EXPECT_TRUE(m.getConfigDataByLv(4)->getBreakAddList().empty());
    // Levels run from 1 to 4. Just outside either end the look-up answers null, so callers have to
    // test the pointer.
    EXPECT_EQ(m.getConfigDataByLv(0), nullptr);
    EXPECT_EQ(m.getConfigDataByLv(5), nullptr);

    // The price grows with the number of locks: n locks cost n lock stones. With 0 locks, or 4
    // when at most 3 are allowed, there is no price at all rather than a price of 0.
    for (int64_t n : {1, 2, 3}) {
        EXPECT_EQ(m.getLockConsumeByLockNum(n), KeyValueVo(kLockStone, n)) << n;
    }
    EXPECT_EQ(m.getLockConsumeByLockNum(0), std::nullopt);
    EXPECT_EQ(m.getLockConsumeByLockNum(4), std::nullopt);

    // Collects the attribute types in the order the manager returns them and checks on the way
    // that the show list carries no values. The order matters to the comparisons below.
    auto types = [&](int pos) {
        Types out;
        for (const KeyValueVo& kv : m.getAttShowList(pos)) {
            out.push_back(kv.getKey());
            EXPECT_EQ(kv.getValue(), 0);
        }
        return out;
    };
    EXPECT_EQ(types(2), (Types{103, 104, 111, 426, 427})) << "heavier first";
    EXPECT_EQ(types(4), (Types{102, 105, 112, 426, 427}));
    // A position without configured attributes gives an empty list, not an error.
    EXPECT_TRUE(types(1).empty());
    for (int64_t type : {111, 426, 427, 112}) {
        EXPECT_TRUE(m.checkAttIsRare(type)) << type;
    }
    EXPECT_FALSE(m.checkAttIsRare(103));

    struct Bar {
        double percent;
        const char* picture;
    };
    // The samples sit on the band edges. 25 still belongs to the lowest band while 25.5 is already
    // in the next, so the percentage must not be cut to a whole number first. 120 keeps the
    // picture of 100, so values above the range are held at the top band.
    for (const Bar& b : {Bar{0, "component2.ProgressBar_17.png"}, Bar{25, "component2.ProgressBar_17.png"},
                         Bar{25.5, "component2.ProgressBar_16.png"}, Bar{26, "component2.ProgressBar_16.png"},
                         Bar{75, "component2.ProgressBar_23.png"}, Bar{100, "component2.ProgressBar_20.png"},
                         Bar{120, "component2.ProgressBar_20.png"}}) {
        EXPECT_EQ(m.getProgressStyleByPencent(b.percent), b.picture) << b.percent;
    }
}

// The choice is kept per number and must survive the restart event, which is where other session
// state could be dropped. Number 3 shows that silencing 2 affects nothing else.
TEST_F(EquipEnchantModel, SilencedPromptsLastThroughARestart) {
    EXPECT_FALSE(model().getIsNoRemind(2));
    model().setNoRemind(2);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(model().getIsNoRemind(2));
    EXPECT_FALSE(model().getIsNoRemind(3));
}

// The test never calls the tab check itself. The state may only turn red because the bag update
// reaches the check through the forge hook.
TEST_F(EquipEnchantModel, TheForgeTriggersReachTheTabCheck) {
    forge.open(F::Equip);
    forge.wear(2, {Pos::Weapon});
    forge.record(2, Pos::Weapon, enchant(1, State::Never));
    // The piece is ready but no stone is held, so the later change can only come from the bag
    // update.
    EXPECT_FALSE(t.module<EquipManager>().getThingTipState(4));
    BagBaseManager::Records update;
    update.emplace_back().set_id(6001);
    update.back().set_tid(kEnchantStone);
    update.back().set_count(1);
    update.back().set_pos(1);
    // Goes through the bag's own update parser instead of the helper, because the path under test
    // starts there. The second argument is empty.
    t.module<BagManager>().parseDataUpdateMsg(update, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_TRUE(t.module<EquipManager>().getThingTipState(4)) << "a bag update runs the enchant check";
    EXPECT_TRUE(static_cast<bool>(t.module<EquipHooks>().checkEnchantThingTip));
}

// ---- the detail record

TEST_F(EquipEnchantModel, ADetailAnswersEveryReRollingAccessor) {
    std::vector<int> asked;
    // Supplies the quench slots and notes the position it was asked for. It holds the local list
    // by reference, so that list has to be declared first and stay alive while records are made.
    t.module<EquipDataManager>().setQuenchSlots([&](int position) {
        asked.push_back(position);
        // Slot 3 gives nothing: its count is 0.
        return std::vector<QuenchSlot>{{1, 105, 10, 3, 5}, {2, 102, 20, 4, 6}, {3, 103, 30, 5, 7}};
    });
    forge.wear(2, {Pos::Glove});
    forge.record(2, Pos::Glove, [](D::SC_EQUIP_DETAIL& m) {
        m.set_enchant_lv(2);
        equipEnchantTestAtt(m.mutable_enchant_attr(), 1, 102, 100, 100);
        equipEnchantTestAtt(m.mutable_enchant_attr(), 2, 105, 40, 50);
        equipEnchantTestAtt(m.mutable_enchant_attr(), 3, 112, 9, 9);
        equipEnchantTestAtt(m.mutable_enchant_new_attr(), 1, 426, 3, 10);
        // The locks are sent as 3, then 1, out of order on purpose: the list must keep the sent
        // order while look-ups go by row number.
        m.add_enchant_lock(3);
        m.add_enchant_lock(1);
        m.set_exercise_pos(2);
        for (auto [slot, count] : {std::pair{1, 2}, {2, 1}, {3, 0}}) {
            pt::pt_kv* kv = m.add_exercise_num();
            kv->set_key(slot);
            kv->set_value(count);
        }
        for (auto [type, ratio] : {std::pair{103, 0.25}, {104, 1.0}}) {
            D::pt_equip_wash_line* line = m.add_wash_attr();
            line->set_type(type);
            line->set_ratio(ratio);
        }
        D::pt_equip_wash_line* unsaved = m.add_wash_unsaved_attr();
        unsaved->set_type(111);
        unsaved->set_ratio(0.5);
        m.add_wash_lock(2);
    });
    const EquipDataVo* vo =
        t.module<EquipDataManager>().getEquipData(kRole, Forge::pieceId(2, Pos::Glove), PropsConst::SourceType::Figure);
    ASSERT_NE(vo, nullptr);
    // One record asks for the slots exactly once, with the position of the piece. This is checked
    // before the accessors are read.
    EXPECT_EQ(asked, std::vector<int>{Pos::Glove});
    EXPECT_EQ(vo->getEnchantLv(), 2);
    ASSERT_EQ(vo->getEnchantAttList().size(), 3u);
    EXPECT_EQ(vo->getEnchantAttList()[1].getAttType(), 105);
    EXPECT_EQ(vo->getEnchantAttList()[1].getAttValue(), 40);
    EXPECT_EQ(vo->getEnchantAttList()[1].getAttMaxValue(), 50);
    EXPECT_EQ(vo->getEnchantAttList()[2].getPos(), 3);
    ASSERT_EQ(vo->getEnchantNewAttList().size(), 1u);
    EXPECT_EQ(vo->getEnchantNewAttList()[0].getKey(), 426);
    EXPECT_EQ(vo->getEnchantNewAttList()[0].getAttUpValue(), 0);
    EXPECT_EQ(std::vector<int>(vo->getEnchantLockList().begin(), vo->getEnchantLockList().end()),
              (std::vector<int>{3, 1}));
    // The index is the row number counted from 1, not a place in the lock list: rows 1 and 3 are
    // locked and row 2 is free.
    EXPECT_TRUE(vo->getEnchantIsLockByIndex(1));
    EXPECT_FALSE(vo->getEnchantIsLockByIndex(2));
    EXPECT_TRUE(vo->getEnchantIsLockByIndex(3));
    EXPECT_FALSE(vo->getEnchantIsAllMax()) << "row 2 is below its maximum";
    EXPECT_FALSE(vo->getEnchantIsAllLockAndAllMax());

    const EquipExerciseAttVo& quench = vo->getExerciseAttVo();
    EXPECT_EQ(quench.getPos(), 2);
    // The raw counts keep slot 3 with its 0; only the computed list below drops it.
    EXPECT_EQ(quench.getNumLst(), (std::vector<KeyValueVo>{{1, 2}, {2, 1}, {3, 0}}));
    // Each value is the slot's amount times its count: type 105 gives 10 x 2 = 20 and type 102
    // gives 20 x 1 = 20. Slot 1 holds type 105, yet 102 comes first, so the result is sorted for
    // display and not by slot.
    EXPECT_EQ(quench.getAttList(), (std::vector<KeyValueVo>{{102, 20}, {105, 20}})) << "display order, none of 0";
    // Runs parallel to the list above, taking the last number of each slot: 6 for type 102, then 5
    // for type 105. Sorting one list without the other would pair them wrongly.
    EXPECT_EQ(quench.getAttTimesList(), (std::vector<int64_t>{6, 5}));

    ASSERT_EQ(vo->getWashAttList().size(), 2u);
    EXPECT_EQ(vo->getWashAttList()[0].getKey(), 103);
    EXPECT_DOUBLE_EQ(vo->getWashAttList()[0].getValue(), 0.25);
    EXPECT_DOUBLE_EQ(vo->getWashAttList()[1].getValue(), 1.0);
    ASSERT_EQ(vo->getWashUnsavedAttList().size(), 1u);
    EXPECT_EQ(vo->getWashUnsavedAttList()[0].getKey(), 111);
    EXPECT_EQ(std::vector<int>(vo->getWashLockList().begin(), vo->getWashLockList().end()), std::vector<int>{2});
}

// Being at maximum is judged on the current list alone, and an empty list does not count as
// complete. The stricter test also needs a lock on each row, in whatever order the locks were
// sent.
TEST_F(EquipEnchantModel, TheAllMaxTestsNeedAListAndEveryRow) {
    struct Case {
        const char* name;
        std::function<void(D::SC_EQUIP_DETAIL&)> edit;
        bool allMax, allLockAndMax;
    };
    // The second row is 0 of 0, which must count as full. A test that treated a maximum of 0 as
    // unset would fail here.
    auto full = [](D::SC_EQUIP_DETAIL& m) {
        equipEnchantTestAtt(m.mutable_enchant_attr(), 1, 103, 100, 100);
        equipEnchantTestAtt(m.mutable_enchant_attr(), 2, 104, 0, 0);
    };
    const std::vector<Case> cases{
        {"no current list, a new one at maximum",
         [](D::SC_EQUIP_DETAIL& m) { equipEnchantTestAtt(m.mutable_enchant_new_attr(), 1, 103, 100, 100); }, false, false},
        {"all at maximum (a maximum of 0 counts), one row locked",
         [&](D::SC_EQUIP_DETAIL& m) {
             full(m);
             m.add_enchant_lock(1);
         },
         true, false},
        {"all at maximum, every row locked",
         [&](D::SC_EQUIP_DETAIL& m) {
             full(m);
             m.add_enchant_lock(2);
             m.add_enchant_lock(1);
         },
         true, true},
        {"every row locked, one below",
         [](D::SC_EQUIP_DETAIL& m) {
             equipEnchantTestAtt(m.mutable_enchant_attr(), 1, 103, 99, 100);
             m.add_enchant_lock(1);
         },
         false, false},
    };
    forge.wear(2, {Pos::Belt});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forge.record(2, Pos::Belt, c.edit);
        const EquipDataVo* vo = t.module<EquipDataManager>().getEquipData(kRole, Forge::pieceId(2, Pos::Belt),
                                                                          PropsConst::SourceType::Figure);
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->getEnchantIsAllMax(), c.allMax);
        EXPECT_EQ(vo->getEnchantIsAllLockAndAllMax(), c.allLockAndMax);
        EXPECT_TRUE(vo->getExerciseAttVo().getAttList().empty()) << "no quench slots without the hook";
    }
}

// ---- the controller on the wire

struct EquipEnchantWire : ::testing::Test {
    ClientFixture t{options(), Start::Loaded};
    // Built from the client's bus, so it must come after the client and is destroyed before it.
    BusRecorder bus{t.bus()};

    // The connection has to be accepted before a test sends anything. Listening starts only after
    // that, so the recorder holds nothing from connecting. A failed assertion here keeps the test
    // body from running.
    void SetUp() override {
        t.game().network().connect("127.0.0.1", t.server().port());
        ASSERT_TRUE(pump([&] { return t.server().accepted() == 1; }));
        t.advance(1.0);
        bus.listen(Event::EQUIP_ENCHANT_SUCCESS);
        bus.listen(Event::EQUIP_ENCHANT_SAVE_SUCCESS);
        bus.listen(Event::EQUIP_ENCHANT_BREAK_SUCCESS);
        bus.listen(Event::EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA_BACK);
        bus.listen(Event::EQUIP_ENCHANT_GET_FIGHT_BACK);
    }
    bool pump(const std::function<bool()>& done) { return pumpUntil(t, done); }
    // Keeps only packets of the wash protocol, so unrelated traffic cannot disturb the exact
    // comparisons.
    Lines sentSince(size_t from) { return forgetest::sentSince(t, from, "EquipWashProtocol.proto"); }
};

// Comparing the whole packet text checks the packet type, the field values and, for the break
// request, the order of the added pieces.
TEST_F(EquipEnchantWire, EachRequestEventSendsItsPacketWithTheFieldsInOrder) {
    struct Case {
        std::function<void(GlobalEventSet&)> raise;
        std::string packet;
    };
    const std::vector<Case> cases{
        {[](GlobalEventSet& b) { b.dispatchEvent(Event::EQUIP_ENCHANT, 203); }, "CS_EQUIP_ENCHANT equip_id: 203"},
        {[](GlobalEventSet& b) { b.dispatchEvent(Event::EQUIP_ENCHANT_SAVE, 204); },
         "CS_EQUIP_ENCHANT_SAVE equip_id: 204"},
        {[](GlobalEventSet& b) { b.dispatchEvent(Event::EQUIP_ENCHANT_LOCK, 205, 3, 1); },
         "CS_EQUIP_ENCHANT_LOCK equip_id: 205 index: 3 lock_type: 1"},
        {[](GlobalEventSet& b) { b.dispatchEvent(Event::EQUIP_ENCHANT_BREAK, 206, {5001, 5002}); },
         "CS_EQUIP_ENCHANT_BREAK equip_id: 206 add_list: 5001 add_list: 5002"},
        {[](GlobalEventSet& b) { b.dispatchEvent(Event::EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA, 207); },
         "CS_EQUIP_ENCHANT_BREAK_PREVIEW equip_id: 207"},
        {[](GlobalEventSet& b) { b.dispatchEvent(Event::EQUIP_ENCHANT_GET_FIGHT, 208); },
         "CS_EQUIP_ENCHANT_FIGHT_VS equip_id: 208"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packet);
        // Marks where the server's list ends before the event is raised, so only packets caused by
        // this case are compared.
        const size_t before = t.server().received().size();
        c.raise(t.bus());
        EXPECT_EQ(sentSince(before), Lines{c.packet});
    }
    EXPECT_TRUE(bus.lines.empty()) << "a request raises nothing; a lock gets no answer of its own";
}

// Each packet must raise one event and no other. The recorded line holds the event name followed
// by its arguments, so their order is checked too.
TEST_F(EquipEnchantWire, EachAnswerRaisesItsEvent) {
    struct Case {
        std::function<std::unique_ptr<gp::Message>()> packet;
        std::string line;
    };
    // Works for the answers that carry nothing but an id: it sets the id on the concrete type,
    // then hands ownership over as the base message type.
    auto idOnly = [](auto msg, int64_t id) {
        msg->set_equip_id(id);
        return std::unique_ptr<gp::Message>(std::move(msg));
    };
    const std::vector<Case> cases{
        {[&] { return idOnly(std::make_unique<W::SC_EQUIP_ENCHANT>(), 203); }, "EQUIP_ENCHANT_SUCCESS 203"},
        {[&] { return idOnly(std::make_unique<W::SC_EQUIP_ENCHANT_SAVE>(), 204); }, "EQUIP_ENCHANT_SAVE_SUCCESS 204"},
        {[&] { return idOnly(std::make_unique<W::SC_EQUIP_ENCHANT_BREAK>(), 206); }, "EQUIP_ENCHANT_BREAK_SUCCESS 206"},
        {[] {
             auto m = std::make_unique<W::SC_EQUIP_ENCHANT_BREAK_PREVIEW>();
             m->set_equip_id(207);
             // Row 2 is sent before row 1, and the expected text keeps that order, so the
             // controller must not sort the rows.
             equipEnchantTestAtt(m->mutable_enchant_attr(), 2, 104, 30, 120);
             equipEnchantTestAtt(m->mutable_enchant_attr(), 1, 103, 50, 200);
             m->set_fight_old(1000);
             m->set_fight_new(1500);
             return std::unique_ptr<gp::Message>(std::move(m));
         },
         "EQUIP_ENCHANT_GET_BREAK_PREVIEW_DATA_BACK 207 [2:104=30/120 1:103=50/200] 1000 1500"},
        {[] {
             auto m = std::make_unique<W::SC_EQUIP_ENCHANT_FIGHT_VS>();
             m->set_equip_id(208);
             // Only one fight value is set; the 0 that ends the expected line stands for the value
             // this packet leaves out.
             m->set_fight(900);
             return std::unique_ptr<gp::Message>(std::move(m));
         },
         "EQUIP_ENCHANT_GET_FIGHT_BACK 208 900 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this, the wait below would end at once on the line left by the previous case.
        bus.clear();
        t.server().send(*c.packet());
        ASSERT_TRUE(pump([&] { return !bus.lines.empty(); }));
        EXPECT_EQ(bus.lines, Lines{c.line});
    }
}

// Covers two lifetimes: a hook must not outlive the manager that set it, and a detail still on its
// way must not reach managers that were already destroyed.
TEST_F(EquipEnchantWire, TheHookGoesWithItsManagerAndTheContextWithADetailInFlight) {
    EquipHooks& hooks = t.module<EquipHooks>();
    {
        // A second manager on the same context sets the same hook. When the block ends its
        // destructor empties the hook, although the context's own manager is still alive.
        EquipEnchantManager second(t.ctx());
        ASSERT_TRUE(static_cast<bool>(hooks.checkEnchantThingTip));
    }
    EXPECT_FALSE(static_cast<bool>(hooks.checkEnchantThingTip)) << "the manager that goes takes its hook along";
    // Puts the hook back by hand, so the in-flight part below runs with the enchant check
    // connected, as in a normal client.
    hooks.checkEnchantThingTip = [&] { t.module<EquipEnchantManager>().checkTabThingTip(); };

    Forge forge{t};
    forge.open(F::Equip);
    forge.wear(2, {Pos::Weapon});
    D::SC_EQUIP_DETAIL msg;
    msg.set_player_id(kRole);
    msg.set_id(Forge::pieceId(2, Pos::Weapon));
    msg.set_source(PropsConst::SourceType::Figure);
    msg.set_zs_lv(2);
    msg.set_sub_type(Pos::Weapon);
    msg.set_enchant_lv(1);
    // Sent but deliberately not pumped: the packet has to be still under way when the context is
    // torn down.
    t.server().send(msg);
    // Under the sanitizer: nothing reaches a manager that is gone.
    t.resetContext();
    // Gives the late packet several frames to arrive. There is no expectation to check; a call
    // into a destroyed manager would show as a crash or a sanitizer report.
    t.frames(5);
}

} // namespace
