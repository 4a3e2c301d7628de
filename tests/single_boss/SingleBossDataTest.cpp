/*
 * Drives the single-boss manager through small server messages and checks its answers, its red
 * point and the events it raises. A test builds protobuf records, hands them over as a full list
 * or as a single update, then reads the manager back; a recorder on its event bus fixes which
 * events came and in what order. The fixture swaps in a four-floor table, so expected numbers come
 * from the Lua text here, except in the first test, which reads the shipped table. Role level,
 * rebirth, server time and assist state live in other modules and feed the same answers, so their
 * order relative to the messages matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "SingleBossProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/GameManager.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "support/BusRecorder.h"
#include "support/CaptureSink.h"
#include "support/client/ClientFixture.h"

namespace {

namespace P = SingleBossProtocol;
using E = SingleBossManager::LocalEvent;
using BossConst::BossUnlockType;

// SetUp installs this as the server time. Relive times are written as offsets from it: kNow + 60
// is a boss still waiting, kNow - 1 one that is already due.
constexpr int64_t kNow = 1767225600;

// Floor 1: 11 item boss (place 3), 12 VIP boss (place 4), 13 normal above the role's level
// (place 1), 14 and 15 normal (places 2, 5). Floor 2 stops dropping from rebirth 2: 21 item,
// 22 normal. Floor 3 holds 31 alone. Floor 4 has no bosses.
const char* kTable = R"(return {
    [1] = { map_id = 4001, is_gift = 990, zhuanshu_show = 10, point = 30, zhuanshen_lev = 1, level = 70,
        boss_list = {
            [11] = { tid = 11, item_open = 990, boss_pox = 3, obstruct = { 101, 102 }, color = 3,
                     normal_model = 1901, dead_model = 999502, closed_effect = 7, rebirth_effect = 8, unlock_effect = 9 },
            [12] = { tid = 12, vip_open = 4, boss_pox = 4, obstruct = { 103 } },
            [13] = { tid = 13, boss_pox = 1 },
            [14] = { tid = 14, boss_pox = 2, drop_limit = 7 },
            [15] = { tid = 15, boss_pox = 5 },
        } },
    [2] = { map_id = 4002, drop_limit = 2, boss_list = {
            [21] = { tid = 21, item_open = 991, boss_pox = 1 },
            [22] = { tid = 22, boss_pox = 2 },
        } },
    [3] = { map_id = 4003, boss_list = { [31] = { tid = 31, boss_pox = 1 } } },
    [4] = { map_id = 4004, boss_list = {} },
})";

// A relive time of 0 stands for a living boss. The fight fields are fixed at 5 and 2, which is why
// the tests expect 5 - 2 = 3 fights left. firstKill = 1 leaves the first kill open, and 0 makes
// isKilled answer true.
P::pt_self_boss_state state(int64_t tid, bool locked, int64_t relive = 0, int firstKill = 1) {
    P::pt_self_boss_state s;
    s.set_boss_tid(int32_t(tid));
    s.set_is_lock(locked ? 1 : 0);
    s.set_relive_time(relive);
    s.set_is_first_kill(firstKill);
    s.set_fight_max_time(5);
    s.set_fight_time(2);
    return s;
}

using States = std::vector<P::pt_self_boss_state>;

// Shared ground for the TEST_F cases: the client runs without windows, and the manager is filled
// from kTable instead of the shipped configuration.
struct SingleBossData : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/test_self_boss_config.tbl", kTable}}}, Start::NoWindows};

    // The role is level 50 and monster 13 gets level 60, so 13 counts as locked for this role even
    // when the server reports it open. The other bosses get no monster row here. The table has to
    // be parsed before a message arrives, as the tests address bosses by its ids.
    void SetUp() override {
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setLevel(50);
        t.ctx().gameManager().setServerTime(kNow);
        prison().parseBossHomeConfigData(ConfigManager::getConfig("test_self_boss_config"));
        MonsterBaseVo high;
        high.tid = 13;
        high.level = 60;
        t.module<SceneManager>().addMonsterBaseData(high);
    }
    SingleBossManager& prison() { return t.module<SingleBossManager>(); }
    MainMenuManager& menu() { return t.module<MainMenuManager>(); }

    // Sends a full list whose active floor is the argument. The states go into one floor record
    // even when their bosses belong to different floors, so the manager has to find a boss's floor
    // from the table, not from the message's grouping.
    void full(int floor, const States& states, int quick = 0) {
        google::protobuf::RepeatedPtrField<P::pt_self_boss_floor> list;
        P::pt_self_boss_floor* f = list.Add();
        for (const auto& s : states) {
            *f->add_list() = s;
        }
        prison().parseBossLockStateInfoListMsg(floor, quick, list);
    }
    // Sends the incremental message. It carries no active floor and no quick floor, so it can
    // change boss states but not how far the prison is open.
    void single(const States& states) {
        P::pt_self_boss_floor f;
        for (const auto& s : states) {
            *f.add_list() = s;
        }
        prison().parseBossLockStateInfoMsg(f);
    }
    // Everything open and alive on the first three floors.
    States allAlive() {
        return {state(11, false), state(12, false), state(13, false), state(14, false),
                state(15, false), state(21, false), state(22, false), state(31, false)};
    }
    bool newFlag() { return t.module<NewOpenTipManager>().getFlagValue(NewOpenTipManager::NewKey::NewSingleBoss); }
};

// Uses plain TEST with its own client, because the SingleBossData fixture would load the small
// table over the shipped one.
TEST(SingleBossConfig, TheShippedTableGivesEightFloorsOfFiveWithTheTutorialBossesOnTheFirst) {
    ClientFixture t{FixtureOptions{}, Start::NoWindows};
    SingleBossManager& prison = t.module<SingleBossManager>();
    ASSERT_EQ(prison.getMaxFloor(), 8);
    EXPECT_FALSE(prison.hasSelectFloor());
    for (int floor = 1; floor <= 8; ++floor) {
        SCOPED_TRACE(floor);
        const auto& list = prison.getBossListByFloor(floor);
        ASSERT_EQ(list.size(), 5u);
        int super = 0;
        for (const BossBaseVo* vo : list) {
            // Adds 1 for a boss with an unlock type, be it item or VIP. The sum of 2 leaves three
            // normal bosses among a floor's five.
            super += static_cast<const SingleBossBaseVo*>(vo)->getUnlockType() != BossUnlockType::None;
        }
        EXPECT_EQ(super, 2);
        EXPECT_NE(prison.getGiftData(floor), nullptr) << "is_gift names a shipped gift pack";
    }
    // The four ids run in step with their places: 1002151 stands at place 1 and 1002154 at place
    // 4.
    for (int64_t tid = 1002151; tid <= 1002154; ++tid) {
        const SingleBossBaseVo* vo = prison.getSingleBossBaseVo(tid);
        ASSERT_NE(vo, nullptr) << tid;
        EXPECT_EQ(vo->getFloor(), 1);
        EXPECT_EQ(vo->getModelIndex(), tid - 1002150);
    }
}

// Reads boss 11's row field by field, then checks what the parser supplies for fields a row leaves
// out.
TEST_F(SingleBossData, ARowCarriesItsUnlockStageAndFloorFieldsInBossOrder) {
    const SingleBossBaseVo* item = prison().getSingleBossBaseVo(11);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getUnlockType(), BossUnlockType::Item);
    EXPECT_EQ(item->getObstructIdArr(), (std::vector<int64_t>{101, 102}));
    EXPECT_EQ(item->getNorModelId(), 1901);
    EXPECT_EQ(item->getDeadModleId(), 999502);
    EXPECT_EQ(item->getSleepEffectId(), 7);
    EXPECT_EQ(item->getReLiveEffectid(), 8);
    EXPECT_EQ(item->getUnlockEffectId(), 9);
    EXPECT_EQ(item->getZhuanShengLev(), 1);
    EXPECT_EQ(item->getLev(), 70);
    EXPECT_EQ(item->getColor(), 3);
    EXPECT_EQ(prison().getSingleBossBaseVo(12)->getColor(), 1) << "colour 1 when absent";
    EXPECT_EQ(prison().getSingleBossBaseVo(14)->getDropLevel(), 7);
    const ModelVo* live = item->getModelNorVo();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->getRes(), "body_1901");
    // Compares pointers, not contents: a second call has to hand back the same object, so a caller
    // may hold on to it.
    EXPECT_EQ(item->getModelNorVo(), live) << "fetched once and kept";
    EXPECT_EQ(item->getModelDeadVo(), nullptr) << "no model row 999502";
    // The look-up returns a const pointer, so the cast is needed to reach the setter. The value
    // passed, 1, differs from boss_pox = 3, so a setter that took effect would show.
    const_cast<SingleBossBaseVo*>(item)->setModelIndex(1);
    EXPECT_EQ(item->getModelIndex(), 3) << "the place is the table's";

    std::vector<int64_t> order;
    for (const BossBaseVo* vo : prison().getBossListByFloor(1)) {
        order.push_back(vo->getBossTid());
    }
    EXPECT_EQ(order, (std::vector<int64_t>{11, 12, 13, 14, 15}));
    // Floor 1 has no drop_limit and reads as 99, a limit these tests' rebirths of 0 to 2 do not
    // reach. Floor 2 states its limit of 2.
    EXPECT_EQ(prison().getDropLevel(1), 99);
    EXPECT_EQ(prison().getDropLevel(2), 2);
    EXPECT_EQ(prison().getItemBossTid(1), 11);
    // Boss 31 is the one boss of floor 3 and has no item_open, so the answer is an empty optional
    // and not a tid of 0.
    EXPECT_EQ(prison().getItemBossTid(3), std::nullopt);
    EXPECT_EQ(BossConst::SingleBossColor[2], "#ff8604");
}

// The function turns new when the active floor differs from the one in the list before. Sending
// floor 1 twice shows that neither the first list nor a repeat counts; the step from 1 to 2 does.
TEST_F(SingleBossData, OnlyALaterFullListWithAnotherFloorMarksTheFunctionNew) {
    full(1, allAlive());
    EXPECT_FALSE(newFlag()) << "the first list after login";
    full(1, allAlive());
    EXPECT_FALSE(newFlag());
    full(2, allAlive());
    EXPECT_TRUE(newFlag());
    EXPECT_TRUE(prison().getRedPoint());
}

// An action flag notes a change between two reports, for a later animation. Bosses 14 and 15 start
// from a full list, 22 from a single update, and the two kinds treat a first report of death
// differently.
TEST_F(SingleBossData, ActionFlagsFollowDeathsAndRevivals) {
    full(3, {state(14, false, kNow + 60), state(15, false)});
    EXPECT_FALSE(prison().isDeadAction(14)) << "a boss first reported dead by the full list";
    // Boss 22 has no earlier record at this point, yet a single update saying it is dead sets the
    // flag, whereas the full list above set none for 14.
    single({state(22, false, kNow + 60)});
    EXPECT_TRUE(prison().isDeadAction(22)) << "a boss first reported dead by a single update";

    BusRecorder rec(prison(), E::BOSS_STATE_LIST_CHANGE, E::BOSS_STATE_CHANGE);
    // Both directions in one message: 15 goes from 0 to kNow + 30, a death, and 14 from kNow + 60
    // to 0, a revival. The events name the bosses in message order, 15 before 14, and one event
    // for the whole message closes the row.
    single({state(15, false, kNow + 30), state(14, false, 0)});
    EXPECT_TRUE(prison().isDeadAction(15));
    EXPECT_TRUE(prison().isReliveAction(14));
    EXPECT_FALSE(prison().isDeadAction(14));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"BOSS_STATE_LIST_CHANGE 15", "BOSS_STATE_LIST_CHANGE 14",
                                                   "BOSS_STATE_CHANGE"}));
    // Clears both kinds of flag at once, the death of 15 and the revival of 14, without a new
    // message.
    prison().resetAllActionState();
    EXPECT_FALSE(prison().isDeadAction(15));
    EXPECT_FALSE(prison().isReliveAction(14));
}

// A full list finds each boss's entry by its place in the list before: one in another order,
// shorter and with a new boss must still land every record on its own boss.
TEST_F(SingleBossData, AFullListInAnotherOrderKeepsEachBossItsOwnState) {
    // firstKill = 0 marks 11 as killed here, so the second list can show that the value is
    // overwritten and not merely kept.
    full(1, {state(11, false, 0, 0), state(12, true), state(13, false)});
    EXPECT_TRUE(prison().getDoorState(11).open);
    // Against the first list, 13 moves from third place to first, 11 from first to second, 12 is
    // absent and 14 is new. Matching records by place alone would give 13's death to 11.
    full(1, {state(13, false, kNow + 60), state(11, true), state(14, false, 0, 0)});
    EXPECT_TRUE(prison().isDeadAction(13));
    // 11 turns from open to locked with a relive time of 0 in both lists. A change of lock is no
    // death, so no flag may follow.
    EXPECT_FALSE(prison().isDeadAction(11));
    EXPECT_TRUE(prison().getBossIsLock(11, false));
    EXPECT_FALSE(prison().isKilled(11)) << "the later record has the first kill open";
    EXPECT_TRUE(prison().isKilled(14));
    EXPECT_TRUE(prison().getBossIsLock(12, false)) << "kept from the first list";
    EXPECT_EQ(prison().getBossLastTime(14), 3);
    const SingleBossManager::DoorState door = prison().getDoorState(11);
    ASSERT_NE(door.vo, nullptr);
    EXPECT_FALSE(door.open) << "the locked boss's doors stay shut";
    // 13 has no obstruct entry in the table. The door state still names the boss, so a caller can
    // tell a boss without doors from an unknown one by looking at vo.
    const SingleBossManager::DoorState none = prison().getDoorState(13);
    EXPECT_NE(none.vo, nullptr);
    EXPECT_FALSE(none.open) << "a boss without doors";
}

// The order matters to listeners: the doors come first, in the order of the records (12, then 11),
// and the list change comes last with nil, since it speaks for the whole list.
TEST_F(SingleBossData, AFullListRaisesTheDoorsOfItsRecordsThenTheListChange) {
    BusRecorder rec(prison(), E::OBSTRUCT_STATE_CHANGE, E::BOSS_STATE_LIST_CHANGE);
    full(1, {state(12, true), state(11, false)});
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"OBSTRUCT_STATE_CHANGE 12", "OBSTRUCT_STATE_CHANGE 11",
                                                   "BOSS_STATE_LIST_CHANGE nil"}));
    EXPECT_EQ(prison().getBossLastTime(11), 3);
    EXPECT_EQ(prison().getFightTimeInfo(11).max, 5);
    // 99 is no boss of the table and has no record. The fight info falls back to {6, 0}, but the
    // fights left are 0 and not 6 - 0, so the two answers must not be derived from each other
    // without a record.
    EXPECT_EQ(prison().getFightTimeInfo(99).max, 6) << "{6, 0} without a record";
    EXPECT_EQ(prison().getBossLastTime(99), 0);
}

// A listener may call back into the manager while it is still raising events. Here a restart
// empties the states in the middle of the list, and the remaining events must come out without
// touching entries that no longer exist.
TEST_F(SingleBossData, ARestartHeardAtADoorEventStillRaisesTheRestOfTheList) {
    // Notes the boss of each door event and whether a lock state could be found at that moment. It
    // is an aggregate, so the first empty braces below initialise the Lifetime base.
    struct Ear : Lifetime {
        SingleBossManager* prison;
        std::vector<int64_t> heard;
        std::vector<bool> known;
        void onDoor(const int64_t& tid) {
            heard.push_back(tid);
            // The entries the list kept are gone after the restart: the look-up must not reach them.
            known.push_back(prison->getLockState(tid) != nullptr);
            // Restarts at the first event only, leaving two events for the time after it.
            if (heard.size() == 1) {
                prison->reStart();
            }
        }
    } ear{{}, &prison(), {}, {}};
    prison().addEventListener<&Ear::onDoor>(E::OBSTRUCT_STATE_CHANGE, &ear);
    full(1, {state(12, true), state(11, false), state(13, false)});
    EXPECT_EQ(ear.heard, (std::vector<int64_t>{12, 11, 13}));
    // The first look-up runs before the restart and finds 12's state; those for 11 and 13 run
    // after it and get null. The null for 11 below shows that finishing the list does not put the
    // dropped states back.
    EXPECT_EQ(ear.known, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(prison().getLockState(11), nullptr);
    // The ear is a local of this test while the manager belongs to the fixture, so the listener
    // comes off before the ear goes out of scope.
    prison().removeEventListener<&Ear::onDoor>(E::OBSTRUCT_STATE_CHANGE, &ear);
}

// The red point has to look at the stored states, not at the last full list. Boss 12 appears in no
// full list here, and the doubled record for 11 makes that list two long, the same as the number
// of stored states, so comparing lengths would mislead.
TEST_F(SingleBossData, TheRedPointCountsABossThatOnlyASingleUpdateReported) {
    // The full list names its one boss twice, locked.
    full(1, {state(11, true), state(11, true)});
    EXPECT_FALSE(prison().getRedPoint());
    single({state(12, false)});
    EXPECT_TRUE(prison().getRedPoint()) << "an open, living boss that only the single update reported";
    // The same list again: the other boss's state stands, though the list is as long as the states.
    full(1, {state(11, true), state(11, true)});
    EXPECT_TRUE(prison().getRedPoint());
    single({state(12, true)});
    EXPECT_FALSE(prison().getRedPoint());
    // The restart drops the stored lock of 12 as well as 11's, so the list after it lights the red
    // point from an open 11 alone.
    prison().reStart();
    full(1, {state(11, false)});
    EXPECT_TRUE(prison().getRedPoint());
}

// While the role assists, the plain look-ups answer for the prison being helped, and passing true
// as the second argument asks for the own one. Boss 14 is in both with different values, so a
// mix-up shows.
TEST_F(SingleBossData, AssistingAnswersForTheAssistedPrisonUnlessOwnIsAsked) {
    full(1, {state(14, false, kNow + 100)});
    P::SC_SELF_BOSS_CAMP_HELP help;
    help.set_floor(2);
    auto add = [&help](int64_t tid, bool locked, int64_t relive) {
        P::pt_self_boss_help* h = help.add_list();
        h->set_boss_tid(int32_t(tid));
        h->set_is_lock(locked ? 1 : 0);
        h->set_relive_time(relive);
    };
    // The list is out of boss order and crosses floors: 15 and 14 belong to floor 1, 21 to floor
    // 2, and 77 is not in the table.
    add(15, false, 0);
    add(14, true, kNow + 5);
    add(21, false, 0);
    add(77, false, 0);
    prison().parseCampAssistBossList(help);
    // Entering the assist state switches the look-ups over. Own 14 is open and due at kNow + 100;
    // the assisted 14 is locked and due at kNow + 5.
    t.module<CampAssistManager>().setAssistTarget(CampAssistManager::AssistState::Assist, 8001, 0);

    EXPECT_TRUE(prison().getBossIsLock(14));
    EXPECT_FALSE(prison().getBossIsLock(14, true));
    EXPECT_EQ(prison().getBossStateCd(14), kNow + 5);
    EXPECT_EQ(prison().getBossStateCd(14, true), kNow + 100);
    EXPECT_FALSE(prison().getBossIsLock(12)) << "no assist state: open";
    EXPECT_EQ(prison().getAssistFloor(), 2);
    std::vector<int64_t> listed;
    for (const SingleBossBaseVo* vo : prison().getBossListInScene()) {
        listed.push_back(vo->getBossTid());
    }
    // The order follows boss_pox and not floor or tid: 21 has place 1, 14 place 2 and 15 place 5.
    EXPECT_EQ(listed, (std::vector<int64_t>{21, 14, 15})) << "boss order, the unknown 77 left out";

    // While assisting before and after read the assisted states: no flag.
    full(1, {state(14, false, 0)});
    EXPECT_FALSE(prison().isReliveAction(14));
}

// Two notions of locked meet here. The lock answer takes the role's level into account for normal
// bosses, while the red point reads the server's flag alone.
TEST_F(SingleBossData, ANormalBossAboveTheRoleCountsLockedButNotForTheRedPoint) {
    // 4001 is floor 1's map_id, which is how the scene list below knows to list floor 1.
    t.module<SceneManager>().setCurSceneBaseVo({4001, SceneConst::SceneType::BossSelf, false});
    // Only 13 (level 60 over the role's 50) is alive and reported open.
    full(1, {state(11, true), state(12, true), state(13, false), state(14, false, kNow + 50),
             state(15, false, kNow + 50)});
    EXPECT_TRUE(prison().getBossIsLock(13));
    EXPECT_FALSE(prison().isLivingBoss(1));
    EXPECT_EQ(prison().getMinIndexBoss(1), 11) << "nothing open and living: the item boss";
    std::vector<int64_t> listed;
    for (const SingleBossBaseVo* vo : prison().getBossListInScene()) {
        listed.push_back(vo->getBossTid());
    }
    // 13 is left out for being above the role, but 11 and 12 stay although they are locked: a
    // server lock does not remove a boss from the scene's list.
    EXPECT_EQ(listed, (std::vector<int64_t>{11, 12, 14, 15}));
    EXPECT_TRUE(prison().getRedPoint()) << "the reported lock alone counts for the red point";
    EXPECT_TRUE(menu().getMainMenuRedPointState(ModuleOpenConst::FunctionId::SingleBoss));

    // The role's 60 now equals the level of 13. Equal is high enough, so 13 becomes the living
    // boss with the smallest place, without a new message.
    t.module<RoleManager>().getRoleBaseVo().setLevel(60);
    EXPECT_TRUE(prison().isLivingBoss(1));
    EXPECT_EQ(prison().getMinIndexBoss(1), 13);
    EXPECT_EQ(prison().getMinIndexBoss(4), std::nullopt);
}

// The choice runs in steps: a selected floor with a living boss stays; otherwise the highest
// living floor that still drops is taken; failing that, the active floor.
TEST_F(SingleBossData, TheDefaultFloorIsTheHighestLivingDroppingOneElseTheActiveFloor) {
    // One case of the table below. A selected floor is optional because having none differs from
    // having chosen one, and the event count depends on it.
    struct Row {
        std::string name;
        int active;
        int64_t rebirth;
        States states;
        std::optional<int> selected;
        int expected;
    };
    const int64_t dead = kNow + 100;
    // The fifth row shows the drop rule: 31 on floor 3 is dead and 22 on floor 2 lives, but
    // rebirth 2 has reached floor 2's limit of 2, so the living 14 brings floor 1. In the last row
    // nothing qualifies, and the active floor 2 is taken in spite of its limit.
    const std::vector<Row> rows{
        {"active floor 0", 0, 0, {}, std::nullopt, 0},
        {"highest living", 3, 0, allAlive(), std::nullopt, 3},
        {"a living selected floor stays", 3, 0, allAlive(), 1, 1},
        {"floor 3 dead", 3, 0, {state(31, false, dead), state(22, false)}, std::nullopt, 2},
        {"floor 2 no longer drops", 3, 2, {state(31, false, dead), state(22, false), state(14, false)},
         std::nullopt, 1},
        {"no living floor", 3, 0,
         {state(31, false, dead), state(21, true), state(22, false, dead), state(11, true), state(12, true),
          state(13, true), state(14, true), state(15, true)},
         std::nullopt, 3},
        {"the dropless active floor when nothing qualifies", 2, 2,
         {state(21, false), state(22, false), state(11, true), state(12, true), state(13, true), state(14, true),
          state(15, true)},
         std::nullopt, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The rows share one manager. The restart clears the states and the selected floor of the
        // row before, which would otherwise decide this row.
        prison().reStart();
        t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(r.rebirth);
        // An active floor of 0 stands for a login where no list has come yet, so none is sent.
        if (r.active > 0) {
            full(r.active, r.states);
        }
        if (r.selected) {
            prison().setSelectFloor(*r.selected);
        }
        // Created after the selection above, so the event of that call is not counted as one from
        // the update.
        BusRecorder rec(prison(), E::SELECT_FLOOR_CHANGE);
        prison().updateDefaultSelectFloor();
        ASSERT_TRUE(prison().hasSelectFloor());
        EXPECT_EQ(prison().getSelectFloor(), r.expected);
        // Keeping a selected floor raises nothing. Choosing one raises a single event, even when
        // the result is 0 in the first row.
        EXPECT_EQ(rec.lines.size(), r.selected ? 0u : 1u);
    }
}

// At rebirth 2, floor 2 is at its drop limit while floor 3 has none. The quick floor sent is 3, so
// floor 2 loses its sweep through the limit and floor 4 through its height.
TEST_F(SingleBossData, AFloorPastItsDropLimitGivesNoSweepAndNoRedPoint) {
    t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(2);
    full(3, {state(21, false), state(22, false), state(31, true)}, 3);
    EXPECT_FALSE(prison().isQuickMession(2));
    EXPECT_TRUE(prison().isQuickMession(3));
    EXPECT_FALSE(prison().isQuickMession(4)) << "above the quick floor";
    EXPECT_FALSE(prison().getRedPoint());
    // One rebirth lower, 1 is under floor 2's limit, and the open, living 21 and 22 count again.
    // The red point is a stored answer, so checkRedPoint is called to work it out anew.
    t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(1);
    prison().checkRedPoint();
    EXPECT_TRUE(prison().getRedPoint());
}

// The merge depends on the item template: stackable records add up while others keep one entry per
// record. A tid without a template is logged and left out, and must not stop the remaining
// records.
TEST_F(SingleBossData, DropsMergeNormalItemsOnlyAndSkipUnknownTemplates) {
    auto drop = [](int64_t tid, int64_t color, int64_t count) {
        PropsProtocol::pt_bag_props p;
        p.set_tid(tid);
        p.set_color(color);
        p.set_count(count);
        return p;
    };
    P::SC_SELF_BOSS_DEPOT_UPDATE msg;
    msg.set_type(int(BossConst::SelfBossDropType::BOSS_NORMAL));
    // 100001 is a normal item, 100002 a cloak (the shipped item table); 424242 has no template.
    for (const auto& p : {drop(100001, 2, 3), drop(100001, 2, 4), drop(100002, 4, 1), drop(100002, 4, 1),
                          drop(424242, 5, 1)}) {
        *msg.add_list() = p;
    }
    // Emptied so that the 424242 found later can only come from parsing this message.
    t.log().clear();
    BusRecorder rec(t.module<BossManager>(), BossManager::LocalEvent::DROP_UPDATE);
    prison().parseBossDropInfoMsg(msg);
    std::vector<std::string> got;
    for (const auto& item : prison().getDropList().at(3)) {
        got.push_back(std::to_string(item->getTid()) + "x" + std::to_string(item->getCount()));
    }
    // The two records of 100001 add up to 3 + 4 = 7, and the two cloaks stay apart. The order is
    // not that of the message: the cloaks come first although they were sent after the normal
    // item.
    EXPECT_EQ(got, (std::vector<std::string>{"100002x1", "100002x1", "100001x7"}));
    EXPECT_TRUE(t.log().contains("424242"));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"DROP_UPDATE 3"}));
}

// Walks through the setters in one run and compares the whole event record at the end, so a
// surplus event fails the test as much as a missing one. Inserting a call here changes that
// expected list.
TEST_F(SingleBossData, SettersRaiseTheirEventsAsTheRulesSay) {
    BusRecorder rec(prison(), E::KILL_BOSS_NUM, E::SELECT_FLOOR_CHANGE, E::SELECT_BOSS_CHANGE);
    prison().setKillNum(0);
    prison().setKillNum(2);
    prison().setSelectFloor(1);
    prison().setSelectFloor(1);
    EXPECT_EQ(prison().getSelectBossTid(), 14) << "the open living boss of the smallest place (13 is above the role)";
    prison().setSelectBossTid(13);
    prison().setSelectBossTid(std::nullopt);
    prison().setSelectBossTid(0);
    prison().setSelectFloor(4);
    EXPECT_EQ(prison().getSelectBossTid(), 0) << "a floor without bosses selects none";
    // The two kill counts leave one line, and choosing floor 1 twice leaves one floor line. The
    // last two lines both come from setSelectFloor(4): the floor change first, then the boss
    // change it brings.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"KILL_BOSS_NUM", "SELECT_FLOOR_CHANGE", "SELECT_BOSS_CHANGE",
                                                   "SELECT_BOSS_CHANGE", "SELECT_FLOOR_CHANGE",
                                                   "SELECT_BOSS_CHANGE"}));
}

// Buying makes sense where there is something to fight, so the answer looks at the relive times
// and not at the locks. The second argument tells whether the prison is the role's own.
TEST_F(SingleBossData, OnlyTheOwnPrisonCanBuyAndOnlyWithABossAliveOrDue) {
    // Floor 1's five bosses are due in ten seconds, locked and open mixed. 21 was due a second ago
    // and is locked, which must not count against it.
    full(1, {state(11, true, kNow + 10), state(12, true, kNow + 10), state(13, false, kNow + 10),
             state(14, false, kNow + 10), state(15, false, kNow + 10), state(21, true, kNow - 1)});
    EXPECT_FALSE(prison().isCanBuy(2));
    EXPECT_TRUE(prison().isCanBuy(2, true)) << "due, locked or not";
    EXPECT_FALSE(prison().isCanBuy(1, true)) << "everything waits for a later relive";
    EXPECT_TRUE(prison().isCanBuy(3, true)) << "no state counts as alive";
}

// A restart has to carry the change outwards: the main menu keeps its own red point and would stay
// lit if the manager merely cleared its states.
TEST_F(SingleBossData, ARestartAfterALitRedPointClearsTheMainMenu) {
    full(1, allAlive());
    ASSERT_TRUE(prison().getRedPoint());
    ASSERT_TRUE(menu().getMainMenuRedPointState(ModuleOpenConst::FunctionId::SingleBoss));
    prison().setSelectFloor(1);
    prison().setFirstMark(true);
    // Recorded from here on, so the single event counted below belongs to the restart and not to
    // the list that lit the point.
    BusRecorder rec(t.module<BossManager>(), BossManager::LocalEvent::RED_POINT_CHANGE);
    prison().reStart();
    EXPECT_FALSE(prison().getRedPoint());
    EXPECT_FALSE(menu().getMainMenuRedPointState(ModuleOpenConst::FunctionId::SingleBoss));
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_FALSE(prison().hasSelectFloor());
    EXPECT_FALSE(prison().getFisrtMark());
    EXPECT_EQ(prison().getLockState(11), nullptr);
    // 14 was chosen by setSelectFloor(1) above. The restart forgets the floor but leaves this tid,
    // so a selected boss does not imply a selected floor.
    EXPECT_EQ(prison().getSelectBossTid(), 14) << "the selected boss stays";
}

} // namespace
