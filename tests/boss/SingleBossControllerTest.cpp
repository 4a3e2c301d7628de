/*
 * Runs `SingleBossController` and `SingleBossManager` inside a client fixture with a two-floor
 * prison table. Tests feed server packets through `wire` or raise events on the manager and the
 * global bus, then read the manager, the doors in the scene, the messages sent and what `Ear`
 * collected from the bus. Much of the behaviour belongs to a stay, the time between entering a
 * prison scene and leaving it, so the order of packet, scene entry and tap matters in each test.
 * `SetUp` fixes the role's level, the server time and the selected boss that the expected numbers
 * rest on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BossSceneThings.h"
#include "PropsProtocol.pb.h"
#include "SingleBossProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/global/ConfigManager.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/boss/BossEvents.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/camp/CampAssistController.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/dup/DupEvents.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/event/Event.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindVo.h"
#include "game/guide/GuideEvents.h"
#include "game/plot/PlotEvents.h"
#include "game/plot/model/PlotManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/props/model/vo/RewardBaseVo.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/ObstructLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "game/singleBoss/ISingleBossSweepResultView.h"
#include "game/singleBoss/SingleBossController.h"
#include "game/singleBoss/SingleBossEvents.h"
#include "game/task/TaskConst.h"
#include "game/task/model/TaskManager.h"
#include "game/task/model/vo/TaskVo.h"
#include "game/tip/Alert.h"
#include "game/vip/VipEvents.h"
#include "support/BusRecorder.h"
#include "support/CaptureSink.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace {

namespace P = SingleBossProtocol;
using SceneConst::SceneType;
using SingleBossE = SingleBossManager::LocalEvent;

// The client's server time in these tests. Revive times are given as offsets from it: five seconds
// earlier counts as alive again, 60 or 600 later as still waiting.
constexpr int64_t kSingleBossControllerTestNow = 1767225600;
// Both scene ids must equal the `map_id` of their floor in the table below, since that is how a
// scene is matched to a floor.
constexpr int64_t kFloor1Scene = 4001;
constexpr int64_t kFloor2Scene = 4002;
// Links the plot record and the task: the plot is played only when `setTaskStartPlot` and
// `setTask` are given this same id.
constexpr int64_t kSingleBossControllerTestPlotTask = 91002;

// Floor 1: 101 opens with the level (its monster stands above the role), 102 with VIP 3, 103
// with the gift 700001, 104 has no condition and no door. Floor 2: 201 a gift boss whose
// floor's rebate is shown from level 101, 202 an ordinary one.
const char* kSingleBossControllerTestTable = R"(return {
    [1] = { map_id = 4001, drop_limit = 5, is_gift = 700001, zhuanshu_show = 100, point = 30,
        boss_list = {
            [101] = { tid = 101, obstruct = { 14 }, boss_pox = 1 },
            [102] = { tid = 102, vip_open = 3, obstruct = { 11, 12 }, boss_pox = 2 },
            [103] = { tid = 103, item_open = 700001, obstruct = { 13 }, boss_pox = 3 },
            [104] = { tid = 104, boss_pox = 4 },
        } },
    [2] = { map_id = 4002, is_gift = 700002, zhuanshu_show = 101, point = 40,
        boss_list = {
            [201] = { tid = 201, item_open = 700002, obstruct = { 21 }, boss_pox = 1 },
            [202] = { tid = 202, boss_pox = 2 },
        } },
})";
// The keys are the `is_gift` values of the two floors. Floor 1 grants two items and floor 2 one,
// the sizes the gift offer test expects.
const char* kGifts = R"(return {
    [700001] = { fix_award = { { tid = 100001, num = 2 }, { tid = 100002, num = 1 } } },
    [700002] = { fix_award = { { tid = 100001, num = 5 } } },
})";

// Keeps what the prison sends to the services outside it.
struct Ear : Lifetime {
    // Kept as copies, so a test can call `callBack` long after the tap, for instance once the
    // player has left the prison.
    std::vector<FindVo> finds;
    std::vector<BossVipRecord> vips;
    std::vector<GiftParams> gifts;
    std::vector<int64_t> recharges;
    // An empty optional means the whole list was replaced; a tid means that one boss changed.
    std::vector<std::optional<int64_t>> stateLists;
    // The plot, exit-button and left-prison notices, in order.
    std::vector<std::string> notices;
    void onPlot(const int64_t& id) { notices.push_back("plot " + std::to_string(id)); }
    // The two texts tell a notice with parameters from one without, and the tests expect the
    // latter on entry.
    void onExitInfo(const std::optional<ExitParams>& p) { notices.push_back(p ? "exit info set" : "exit info"); }
    void onLeft() { notices.push_back("left"); }
    int hubOpens = 0;
    // Both arguments are dropped, because the tests ask only how often the hub was opened.
    void onOpenHub(const SceneType&, const DynValue&) { ++hubOpens; }
    void onFind(const FindVo& f) { finds.push_back(f); }
    void onVip(const BossVipRecord& r) { vips.push_back(r); }
    void onGift(const GiftParams& p) { gifts.push_back(p); }
    void onRecharge(const int64_t& id) { recharges.push_back(id); }
    void onStateList(const std::optional<int64_t>& tid) { stateLists.push_back(tid); }
};

// The sweep result window of a later feature: it keeps what it was handed.
class SweepResultStandIn : public View, public ISingleBossSweepResultView {
public:
    GAME_VIEW(SweepResultStandIn, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void setData(const Results& list) override { handed.push_back(list.size()); }
    // One entry per hand-over, holding the number of results. A value of {2} therefore shows both
    // a single call and two bosses in it.
    std::vector<int> handed;
};

// A revive time of 0 stands for a living boss. The fixed counts leave 6 - 1 = 5 fights, the
// difference `EveryReportReachesTheManager` checks.
P::pt_self_boss_state state(int64_t tid, bool locked, int64_t relive = 0) {
    P::pt_self_boss_state s;
    s.set_boss_tid(int32_t(tid));
    s.set_is_lock(locked ? 1 : 0);
    s.set_relive_time(relive);
    s.set_fight_max_time(6);
    s.set_fight_time(1);
    return s;
}

// Shared ground for the prison tests. The members are destroyed in reverse order, so `ear` and
// `wire` go before the client `t` on which they were set up; keep `t` first.
struct SingleBossControllerDesk : ::testing::Test {
    // The two tables are handed over as file contents under their config paths, so the tests
    // depend on the text above and not on the shipped prison data.
    ClientFixture t{FixtureOptions{.files = {{"config/test_self_boss_config.tbl", kSingleBossControllerTestTable},
                                             {"config/gift_data.tbl", kGifts}}},
                    Start::NoWindows};
    std::unique_ptr<ServerWire> wire;
    Ear ear;

    void SetUp() override {
        wire = std::make_unique<ServerWire>(t);
        // A fatal failure here makes gtest skip the test body, so no test runs against a client
        // without a connection.
        ASSERT_TRUE(wire->connect());
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(7001);
        // Level 10 is below the level 50 given to monster 101 further down, which is what shuts
        // that boss's door.
        role.setLevel(10);
        t.ctx().gameManager().setServerTime(kSingleBossControllerTestNow);
        prison().parseBossHomeConfigData(ConfigManager::getConfig("test_self_boss_config"));
        // Boss 102 on floor 1 is the starting selection. Requests sent without a tid fall back to
        // it, so they carry floor 1.
        prison().setSelectBossTid(102);
        prison().setSelectFloor(1);
        // The server reports 101 as unlocked, yet the role's level 10 does not reach this 50. That
        // gives the tests a boss locked by level alone.
        MonsterBaseVo high;
        high.tid = 101;
        high.level = 50;
        t.module<SceneManager>().addMonsterBaseData(high);
        // Swaps the class behind the sweep result window, so that a test can cast the opened view
        // and see what the controller handed it.
        t.uiList().replace<SweepResultStandIn>(std::string(SingleBossController::kSweepResultView),
                                               UIRow::of("", 0, std::nullopt));
        t.standInView(std::string(SingleBossController::kGainGiftView));
        EventSet& bus = t.bus();
        // `ear` listens before a test acts, so notices raised by the first scene entry are caught
        // too. The last registration is on the prison manager, not on the global bus.
        bus.addEventListener<&Ear::onFind>(Event::FIND_ELEMENT, &ear);
        bus.addEventListener<&Ear::onVip>(Event::REQUEST_BOSS_VIP, &ear);
        bus.addEventListener<&Ear::onGift>(Event::REQUEST_BOSS_GIFTVIEW, &ear);
        bus.addEventListener<&Ear::onRecharge>(Event::REQUEST_RECHARGE_MONEY, &ear);
        bus.addEventListener<&Ear::onPlot>(Event::REQUEST_PLOT_PLAY, &ear);
        bus.addEventListener<&Ear::onExitInfo>(Event::COMMON_EXIT_INFO, &ear);
        bus.addEventListener<&Ear::onLeft>(Event::EXIT_DUP_SUCCESS, &ear);
        bus.addEventListener<&Ear::onOpenHub>(Event::REQUEST_OPEN_BOSS, &ear);
        prison().addEventListener<&Ear::onStateList>(SingleBossE::BOSS_STATE_LIST_CHANGE, &ear);
        t.advance(1.0);
    }
    SingleBossManager& prison() { return t.module<SingleBossManager>(); }
    SingleBossController& ctrl() { return t.module<SingleBossController>(); }
    // Looks the window up anew at each call. The fatal assertion only leaves this helper: with no
    // alert open the failure is reported, but the calling test carries on.
    void tapAlert(const char* button) {
        View* box = t.ui().getOpenedUI("AlertView");
        ASSERT_NE(box, nullptr);
        t.tap(*box->getWidget(button));
    }

    // Delivers and settles in one step, since the tests read the manager or the scene straight
    // after this returns.
    template <class Msg>
    void receive(const Msg& msg) {
        wire->receive(msg);
        wire->settle();
    }
    // Floor 1 and 2 unlocked, 2 swept; 102 and 103 locked, the others alive and open.
    void info(bool vipLocked = true, bool giftLocked = true) {
        // `floor` is the highest unlocked floor and `quick_floor` the highest swept one; the
        // manager returns them as `getOpenFloor` and `getQuickFloor`. The two parameters touch
        // only bosses 102 and 103.
        P::SC_SELF_BOSS_INFO msg;
        msg.set_floor(2);
        msg.set_quick_floor(1);
        P::pt_self_boss_floor* f1 = msg.add_list();
        f1->set_floor(1);
        *f1->add_list() = state(101, false);
        *f1->add_list() = state(102, vipLocked);
        *f1->add_list() = state(103, giftLocked);
        *f1->add_list() = state(104, false);
        // Boss 201 is reported locked whatever the parameters are, while 202 is open. A mate's
        // report that shows 201 unlocked can therefore be told apart from the player's own state.
        P::pt_self_boss_floor* f2 = msg.add_list();
        f2->set_floor(2);
        *f2->add_list() = state(201, true);
        *f2->add_list() = state(202, false);
        receive(msg);
    }
    // The scene record is set before the event goes out, so that listeners find the new scene as
    // the current one. No LEAVE_SCENE is sent here: calling this twice is a direct move between
    // scenes.
    void enter(SceneType type, int64_t tid) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.02);
    }
    void enterPrison(int64_t scene = kFloor1Scene) { enter(SceneType::BossSelf, scene); }
    // LEAVE_SCENE goes out while the prison is still the current scene, and the field is entered
    // afterwards. Tests that need a stay to end properly must use this and not `enter`.
    void leavePrison() {
        t.bus().dispatchEvent(Event::LEAVE_SCENE);
        enter(SceneType::Normal, 1001);
    }
    // Null when the scene holds no obstruct with this id. The scene owns the object, so the
    // pointer is for a quick look and should not be kept across scene changes.
    ObstructLivethingVo* door(int64_t id) {
        return dynamic_cast<ObstructLivethingVo*>(
            t.module<SceneManager>().getLivethingVoByID(id, LivethingConst::Obstruct));
    }
    // Ownership passes to the scene manager; fetch the object again with `door`.
    void addDoor(int64_t id) {
        t.module<SceneManager>().addSceneObjectData(std::make_unique<ObstructLivethingVo>(id),
                                                    LivethingConst::Obstruct);
    }
    // The id is that of the scene object, not of a boss: bumping into boss 102 means colliding
    // with 11 or 12. Another `type` checks that things other than doors are ignored.
    void collide(int64_t id, int type = LivethingConst::Obstruct) {
        t.bus().dispatchEvent(Event::MOVE_COLLISION_BODY, LivethingTarget{id, type});
    }
    // Makes the player an assistant before the mate's boss list arrives. Each call sends a full
    // list for the floor, so a later call can change the living bosses within one stay.
    void assist(int floor, std::vector<P::pt_self_boss_help> list) {
        t.module<CampAssistManager>().setAssistTarget(CampAssistManager::AssistState::Assist, 8001, 0);
        P::SC_SELF_BOSS_CAMP_HELP msg;
        msg.set_floor(floor);
        for (const auto& h : list) {
            *msg.add_list() = h;
        }
        receive(msg);
    }
    // Like `state`, but without fight counts: a mate's report holds just the lock and the revive
    // time.
    static P::pt_self_boss_help help(int64_t tid, bool locked, int64_t relive) {
        P::pt_self_boss_help h;
        h.set_boss_tid(int32_t(tid));
        h.set_is_lock(locked ? 1 : 0);
        h.set_relive_time(relive);
        return h;
    }
    // `inter_id` carries the floor, and `rmb` is in hundredths of the shown price: 600 is offered
    // as 6 and 1999 as 19.99.
    void goods(int floor, int goodsId, int rmb) {
        P::SC_SELF_BOSS_GOODS_INFO msg;
        pt::pt_charge_gift* g = msg.add_charge_gift_info();
        g->set_inter_id(floor);
        g->set_goods_id(goodsId);
        g->set_rmb(rmb);
        receive(msg);
    }
    Livething& monster(int64_t id, int64_t tid) { return bosstest::addMonster(t.module<SceneManager>(), id, tid); }
    // Works for any message with a `floor()` field and keeps one entry per message sent, so a test
    // checks number, order and floor in one comparison.
    template <class Msg>
    std::vector<int> floors() {
        std::vector<int> out;
        for (const Msg& m : wire->sentOf<Msg>()) {
            out.push_back(m.floor());
        }
        return out;
    }
    // The event carries no tid, so the target must be stored in the manager before the dispatch;
    // the other way round the listener would act on the previous boss.
    void tapInScene(int64_t tid) {
        prison().setTargetBossTid(tid);
        prison().dispatchEvent(SingleBossE::SCENE_TARGET_CHANGE);
    }
};

} // namespace

TEST(SingleBossControllerRules, TheExitTextFollowsTheAssistAndTheBossesLeft) {
    using X = SingleBossController::ExitText;
    struct Row {
        bool assisting;
        int64_t kills, living;
        X expected;
    };
    // Alone, the plain text is used whatever the numbers are. An assistant without a kill gets
    // 16009, with -1 treated like 0 and the living count ignored. After a kill the living bosses
    // decide: none gives the plain text, two give 16010 with the number 2.
    const std::vector<Row> rows{
        {false, 0, 0, {11110, std::nullopt}}, {false, 3, 2, {11110, std::nullopt}},
        {true, 0, 4, {16009, std::nullopt}},  {true, -1, 0, {16009, std::nullopt}},
        {true, 2, 0, {11110, std::nullopt}},  {true, 2, 2, {16010, 2}},
    };
    for (const Row& r : rows) {
        // The rule is static and takes all its inputs as arguments, so this test needs no client
        // or scene.
        EXPECT_EQ(SingleBossController::decideExitText(r.assisting, r.kills, r.living), r.expected)
            << r.assisting << " kills " << r.kills << " living " << r.living;
    }
}

TEST_F(SingleBossControllerDesk, TheExitAlertCountsTheLivingUnlockedBossesOfTheAssistedFloor) {
    enterPrison();
    // Two alive and open, one locked, one waiting to revive.
    assist(1, {help(101, false, 0), help(102, false, kSingleBossControllerTestNow - 5), help(103, true, 0), help(104, false, kSingleBossControllerTestNow + 600)});
    Alert& alert = t.module<Alert>();
    ctrl().onExitBossHandler();
    ASSERT_NE(alert.shown(), nullptr);
    EXPECT_EQ(alert.shown()->content, LanguageUtil::getLanguage(16009)) << "nothing killed yet";
    tapAlert("btnNo");
    P::SC_SELF_BOSS_KILL_NUM kills;
    kills.set_num(1);
    receive(kills);
    EXPECT_EQ(prison().getKillNum(), 1);
    ctrl().onExitBossHandler();
    // The 2 stands for bosses 101 and 102. The revive time of 102 lies five seconds in the past,
    // so it counts as alive although the field is not zero.
    EXPECT_EQ(alert.shown()->content, LanguageUtil::getLanguage(16010, 2));
    tapAlert("btnNo");
    EXPECT_EQ(wire->sent<P::CS_EXIT_SELF_BOSS_MAP>(), 0u) << "declining sends nothing";
    // The new list replaces the one before: 101 now waits another 60 seconds and 103 is locked,
    // which leaves no living boss. The kill from before still counts, so the text is the plain one
    // and not 16009.
    assist(1, {help(101, false, kSingleBossControllerTestNow + 60), help(103, true, 0)});
    ctrl().onExitBossHandler();
    EXPECT_EQ(alert.shown()->content, LanguageUtil::getLanguage(11110)) << "every unlocked boss waits";
    tapAlert("btnYes");
    EXPECT_EQ(wire->sent<P::CS_EXIT_SELF_BOSS_MAP>(), 1u);
}

TEST_F(SingleBossControllerDesk, EveryReportReachesTheManager) {
    info();
    EXPECT_EQ(prison().getOpenFloor(), 2);
    EXPECT_EQ(prison().getQuickFloor(), 1);
    ASSERT_NE(prison().getLockState(102), nullptr);
    EXPECT_TRUE(prison().getLockState(102)->isLock);
    // 6 allowed minus 1 used, the counts written by `state`.
    EXPECT_EQ(prison().getLockState(102)->fightMax - prison().getLockState(102)->fightTime, 5);
    EXPECT_EQ(ear.stateLists, (std::vector<std::optional<int64_t>>{std::nullopt}));

    P::SC_SELF_BOSS_UPDATE update;
    *update.mutable_info()->add_list() = state(102, false, kSingleBossControllerTestNow + 300);
    // A single-boss update overwrites the record of 102 and notifies with its tid, whereas the
    // full report before it notified with an empty optional.
    receive(update);
    EXPECT_FALSE(prison().getLockState(102)->isLock);
    EXPECT_EQ(prison().getBossStateCd(102, true), kSingleBossControllerTestNow + 300);
    EXPECT_EQ(ear.stateLists.back(), std::optional<int64_t>(102));

    goods(1, 55, 600);
    P::SC_SELF_BOSS_GOODS_UPDATE more;
    pt::pt_charge_gift* g = more.add_charge_gift_info();
    g->set_inter_id(2);
    g->set_goods_id(66);
    // Sends floor 2 only. The record of floor 1 has to survive, so this message adds to the goods
    // where the info message came first.
    receive(more);
    ASSERT_NE(prison().getGoodsVo(1), nullptr);
    EXPECT_EQ(prison().getGoodsVo(1)->getRmb(), 600);
    ASSERT_NE(prison().getGoodsVo(2), nullptr);
    EXPECT_EQ(prison().getGoodsVo(2)->getGoodsID(), 66);
    EXPECT_EQ(prison().getGoodsVo(3), nullptr);

    // Assisting: the mate's states count instead of the own ones.
    assist(2, {help(201, false, 0)});
    EXPECT_EQ(prison().getAssistFloor(), 2);
    EXPECT_TRUE(prison().isOpen(201));
    // The second argument asks for the player's own state: 201 is locked there by `info`, while
    // the mate's list has it open.
    EXPECT_FALSE(prison().isOpen(201, true));
    // A tid that is not in the prison table counts as open, so a lookup for a monster from
    // elsewhere does not hold anything back.
    EXPECT_TRUE(prison().isOpen(999)) << "no prison boss";
}

TEST_F(SingleBossControllerDesk, EveryRequestSendsItsFloor) {
    SingleBossManager& m = prison();
    // The floor comes from the tid: 201 lies on floor 2. The empty request after it falls back to
    // the starting selection, floor 1, which gives {2, 1}.
    m.dispatchEvent(SingleBossE::REQUEST_ENTER_BOSS_HOME_MAP, std::optional<int64_t>(201));
    m.dispatchEvent(SingleBossE::REQUEST_ENTER_BOSS_HOME_MAP, std::nullopt);
    m.dispatchEvent(SingleBossE::REQUEST_ACTIVE_QUICK_MESSION, std::optional<int64_t>(202));
    m.dispatchEvent(SingleBossE::REQUEST_ACTIVE_QUICK_MESSION, std::nullopt);
    // The quick request has no argument, so the selection made here decides its floor: 201 gives
    // 2.
    m.setSelectBossTid(201);
    m.dispatchEvent(SingleBossE::REQUEST_QUICK_MESSION);
    EXPECT_EQ(floors<P::CS_ENTER_SELF_BOSS_MAP>(), (std::vector<int>{2, 1}));
    EXPECT_EQ(floors<P::CS_ACTIVE_QUICK>(), (std::vector<int>{2, 1}));
    EXPECT_EQ(floors<P::CS_QUICK_SELF_BOSS_MAP>(), (std::vector<int>{2})) << "the selected boss's floor";
    // A boss the prison does not hold has no floor to send.
    m.dispatchEvent(SingleBossE::REQUEST_ENTER_BOSS_HOME_MAP, std::optional<int64_t>(999));
    // Still the two messages from above; the request for 999 added none.
    EXPECT_EQ(wire->sent<P::CS_ENTER_SELF_BOSS_MAP>(), 2u);
}

TEST_F(SingleBossControllerDesk, OutsideThePrisonTheStateChangesOnlyTheManager) {
    enter(SceneType::Normal, 1001);
    // The report arrives in an ordinary scene. The lock is stored, but no door is made and no stay
    // listener starts, since both belong to being inside the prison.
    info();
    EXPECT_TRUE(prison().getLockState(102)->isLock);
    EXPECT_EQ(door(11), nullptr) << "no door actor outside the prison";
    EXPECT_FALSE(ctrl().isStayListening());
    EXPECT_TRUE(t.toasts().empty());
    EXPECT_EQ(wire->sent<P::CS_ENTER_SELF_BOSS_MAP>(), 0u);
}

TEST_F(SingleBossControllerDesk, TheDoorsFollowTheLocksAndWarnOnlyAtPaidBosses) {
    // The report comes before the scene, so on entry the doors must take their locks from the
    // stored state and not from a packet. Door 12 is left out here and joins later, during the
    // stay.
    info();
    for (int64_t id : {11, 13, 14}) {
        addDoor(id);
    }
    enterPrison();
    struct Row {
        int64_t door;
        bool blocks;
        std::optional<int64_t> toast;
    };
    // Doors 14, 11 and 13 belong to bosses 101, 102 and 103. All three block, but just the VIP and
    // gift bosses have something to sell, hence their two texts and no toast for the first.
    const std::vector<Row> rows{
        {14, true, std::nullopt}, // locked by the level alone
        {11, true, 11105},
        {13, true, 11106},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.door);
        ASSERT_NE(door(r.door), nullptr);
        EXPECT_EQ(door(r.door)->getObstructAble(), r.blocks);
        // Shown toasts add up over the rows, so each row compares with the count from before its
        // own collision.
        const size_t before = t.toasts().size();
        collide(r.door);
        t.advance(0.6);
        const std::vector<std::string> shown = t.toasts();
        if (r.toast) {
            ASSERT_EQ(shown.size(), before + 1);
            EXPECT_EQ(shown.back(), LanguageUtil::getLanguage(*r.toast));
        } else {
            EXPECT_EQ(shown.size(), before);
        }
    }
    // A door added later takes its boss's lock; a door of no boss or a monster bumped into
    // does nothing.
    addDoor(12);
    EXPECT_TRUE(door(12)->getObstructAble());
    // Counted once for the collisions that follow: the final check covers the unknown door, the
    // monster and the door that has been unlocked.
    const size_t before = t.toasts().size();
    collide(99);
    collide(11, LivethingConst::Monster);

    // The server unlocks the VIP boss: its doors open, and bumping them says nothing.
    info(false, true);
    // Doors 11 and 12 both belong to 102 and open together. Door 13 stays shut, because the second
    // argument kept 103 locked.
    EXPECT_FALSE(door(11)->getObstructAble());
    EXPECT_FALSE(door(12)->getObstructAble());
    EXPECT_TRUE(door(13)->getObstructAble());
    collide(11);
    t.advance(0.6);
    EXPECT_EQ(t.toasts().size(), before);
}

TEST_F(SingleBossControllerDesk, TheFightCheckWarnsOnlyAtALockedPrisonBoss) {
    info();
    enterPrison();
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    SceneManager& scene = t.module<SceneManager>();
    // The change of fight state, raised while inside the prison, is what starts the repeating
    // check.
    role.setFightState(1);
    EXPECT_TRUE(ctrl().isFightCheckRunning());
    const std::string warning = LanguageUtil::getLanguage(11104);
    // Counts just this text, so other toasts shown during the fight do not disturb the numbers.
    auto warnings = [&] {
        size_t n = 0;
        for (const std::string& s : t.toasts()) {
            n += s == warning;
        }
        return n;
    };
    scene.setSelectTarget(&monster(1, 102));
    // The check runs every 2 seconds. The extra 0.05 puts each later 2.0 step safely across one
    // run: steps ending at 4.05, 6.05, 8.05 and 10.05 hold the runs at 4, 6, 8 and 10. Without it
    // a run could fall on the edge of a step.
    t.advance(2.05);
    EXPECT_EQ(warnings(), 1u);
    t.advance(2.0);
    EXPECT_EQ(warnings(), 2u) << "again every 2 seconds";
    // 104 is a prison boss that is open and 999 is not in the table, so a run of the check passes
    // over each in silence.
    for (int64_t tid : {104, 999}) {
        scene.setSelectTarget(&monster(tid, tid));
        t.advance(2.0);
    }
    auto player = std::make_unique<PlayerLivethingVo>();
    player->setID(5);
    // The scene takes the player object and returns a reference to it, which is why the target can
    // be set after the pointer has been moved away.
    scene.setSelectTarget(&scene.addSceneObjectData(std::move(player), LivethingConst::Player));
    t.advance(2.0);
    EXPECT_EQ(warnings(), 2u) << "an open boss, no prison boss and a player";
    role.setFightState(0);
    EXPECT_FALSE(ctrl().isFightCheckRunning());

    // After leaving, the record the listener was put on no longer hears of fights.
    role.setFightState(1);
    leavePrison();
    EXPECT_FALSE(ctrl().isFightCheckRunning()) << "stopped at the exit";
    role.setFightState(0);
    role.setFightState(1);
    EXPECT_FALSE(ctrl().isFightCheckRunning());
    EXPECT_EQ(role.listenerCount(LivethingVoEvent::FIGHT_STATE_CHANGE), 0u);
}

TEST_F(SingleBossControllerDesk, EnteringAndLeavingTellTheHudAndPlayTheFirstPlotWhileItsTaskIsAccepted) {
    using Lines = std::vector<std::string>;
    enterPrison();
    EXPECT_EQ(ear.notices, (Lines{"exit info"})) << "no plot record";
    ear.notices.clear();
    leavePrison();
    EXPECT_EQ(ear.notices, (Lines{"left"}));

    // The plot needs both this record and the accepted task on the next line. The visit above,
    // with neither, gave the exit notice alone.
    t.module<PlotManager>().setTaskStartPlot(kSingleBossControllerTestPlotTask, 3002);
    t.module<TaskManager>().setTask(TaskVo(kSingleBossControllerTestPlotTask));
    // Two rounds show that the plot is tied to the task's state and not to the first visit. The
    // plot comes before the exit notice both times.
    for (int visit = 0; visit < 2; ++visit) {
        ear.notices.clear();
        enterPrison();
        EXPECT_EQ(ear.notices, (Lines{"plot 3002", "exit info"})) << "visit " << visit;
        // Ends the plot before leaving, so the second round does not start with one still playing.
        t.bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{3002});
        leavePrison();
    }
    // The plot record is still in place; the finished state alone keeps the plot from playing.
    t.module<TaskManager>().setTask(TaskVo(kSingleBossControllerTestPlotTask, TaskConst::TaskState::Finish));
    ear.notices.clear();
    enterPrison();
    EXPECT_EQ(ear.notices, (Lines{"exit info"})) << "the task is done";
}

TEST_F(SingleBossControllerDesk, AMoveBetweenTwoPrisonScenesKeepsOneRegistrationOfEachListener) {
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    SceneManager& scene = t.module<SceneManager>();
    // Samples the controller's global handlers, the role's fight state listeners and the scene's
    // door listeners, so that three places can be compared as one value.
    auto counts = [&] {
        return std::vector<size_t>{ctrl().globalHandlerCount(), role.listenerCount(LivethingVoEvent::FIGHT_STATE_CHANGE),
                                   scene.listenerCount(SceneManager::DataEvent::ADD_OBSTRUCT)};
    };
    // An accepted plot task is set up first, because the listener for the plot's end is one of the
    // three global handlers expected on entry.
    t.module<PlotManager>().setTaskStartPlot(kSingleBossControllerTestPlotTask, 3002);
    t.module<TaskManager>().setTask(TaskVo(kSingleBossControllerTestPlotTask));
    const std::vector<size_t> outside = counts();
    enterPrison();
    const std::vector<size_t> inside = counts();
    EXPECT_EQ(inside[0], outside[0] + 3) << "collision, pick-up and plot end";
    EXPECT_GT(inside[1], outside[1]) << "the hub hears the fight state in every boss scene, the prison too";
    EXPECT_EQ(inside[2], outside[2] + 1);
    // Reaches the second scene without LEAVE_SCENE. Entry must therefore cope with a stay that is
    // still running; registering once more would raise the counts and run the handlers twice.
    enterPrison(kFloor2Scene);
    EXPECT_EQ(counts(), inside);
    role.setFightState(1);
    EXPECT_TRUE(ctrl().isFightCheckRunning());
    role.setFightState(0);
    // Finishes the plot before leaving, after which the counts must be exactly those taken
    // outside.
    t.bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{3002});
    leavePrison();
    EXPECT_EQ(counts(), outside);
}

TEST_F(SingleBossControllerDesk, ATappedLockedPaidBossIsWalkedToAndOfferedOnArrival) {
    info();
    // The gift offer is built from the floor's goods record, so without this packet the tap on 103
    // could not lead to an offer.
    goods(1, 55, 600);
    enterPrison();
    SceneManager& scene = t.module<SceneManager>();
    // Gives door 11 a place in the layout, and that place is the walk's goal. Boss 102 also lists
    // door 12, which has no place here.
    scene.addObstructLayout(kFloor1Scene, 11, {300, 0, 400});
    scene.addObstructLayout(kFloor1Scene, 13, {500, 0, 600});
    BusRecorder autoFight(t.bus(), Event::REQUEST_BOSS_AUTO_FIGHT);

    tapInScene(102);
    ASSERT_EQ(ear.finds.size(), 1u);
    EXPECT_EQ(ear.finds[0].type, FindConst::FIND_TYPE::Find_Point);
    EXPECT_EQ(ear.finds[0].sceneTid, kFloor1Scene);
    EXPECT_EQ(ear.finds[0].targetPos, (engine::Vector3{300, 0, 400}));
    // Nobody walks in this test: calling the callback plays the arrival. The VIP offer is expected
    // from this call, with 3 taken from the table's `vip_open`.
    ear.finds[0].callBack();
    ASSERT_EQ(ear.vips.size(), 1u);
    EXPECT_EQ(ear.vips[0].step, 0);
    EXPECT_EQ(ear.vips[0].vip, 3);

    tapInScene(103);
    ASSERT_EQ(ear.finds.size(), 2u);
    ear.finds[1].callBack();
    EXPECT_EQ(ear.gifts.size(), 1u) << "the gift boss's offer";

    // An open boss is fought at once; a level-locked one too.
    tapInScene(104);
    // 101 is shut by level alone and has neither a VIP nor a gift condition, so there is nothing
    // to offer and the tap leads to the fight as for 104.
    tapInScene(101);
    EXPECT_EQ(autoFight.lines, (std::vector<std::string>{"REQUEST_BOSS_AUTO_FIGHT nil false",
                                                         "REQUEST_BOSS_AUTO_FIGHT nil false"}));
    EXPECT_EQ(ear.finds.size(), 2u);

    // A paid boss whose door has no place in the scene's layout: nothing.
    P::SC_SELF_BOSS_UPDATE update;
    *update.mutable_info()->add_list() = state(201, true);
    receive(update);
    // 201 is now locked and sold by gift, but its door 21 was never given a place in the layout.
    // With no goal there is no walk, and no fight either: both counts stay at 2.
    prison().setTargetBossTid(201);
    prison().dispatchEvent(SingleBossE::SCENE_TARGET_CHANGE);
    EXPECT_EQ(ear.finds.size(), 2u);
    EXPECT_EQ(autoFight.lines.size(), 2u);
}

TEST_F(SingleBossControllerDesk, AnArrivalOutsideItsStayOrWhileAssistingOffersNothing) {
    info();
    goods(1, 55, 600);
    t.module<SceneManager>().addObstructLayout(kFloor1Scene, 11, {300, 0, 400});
    t.module<SceneManager>().addObstructLayout(kFloor1Scene, 13, {500, 0, 600});
    enterPrison();
    tapInScene(102);
    leavePrison();
    ASSERT_EQ(ear.finds.size(), 1u);
    // The callback outlives the scene it was made in, so it has to check for itself whether the
    // stay is still the same.
    ear.finds[0].callBack();
    EXPECT_TRUE(ear.vips.empty()) << "the player left the prison";

    enterPrison();
    tapInScene(103);
    enterPrison(kFloor2Scene);
    // Back in the scene of the tap, so comparing scene ids would accept the old walk. Only a mark
    // for the stay itself tells the two visits apart.
    enterPrison();
    ASSERT_EQ(ear.finds.size(), 2u);
    ear.finds[1].callBack();
    EXPECT_TRUE(ear.gifts.empty()) << "a later stay";

    // The mate's list has both bosses locked too, so the taps still lead to the doors and it is
    // the assist state that holds back the offers.
    assist(1, {help(102, true, 0), help(103, true, 0)});
    tapInScene(103);
    ASSERT_EQ(ear.finds.size(), 3u) << "the assisting player still walks to the door";
    ear.finds[2].callBack();
    tapInScene(102);
    ASSERT_EQ(ear.finds.size(), 4u);
    ear.finds[3].callBack();
    EXPECT_TRUE(ear.gifts.empty());
    EXPECT_TRUE(ear.vips.empty());
}

TEST_F(SingleBossControllerDesk, TheGiftOfferCarriesPriceFloorItemsAndTheRebateUpToLevel100) {
    goods(1, 55, 600);
    goods(2, 66, 1999);
    struct Row {
        int floor;
        double price;
        size_t items;
        std::optional<std::pair<int64_t, int64_t>> feedBack;
    };
    // Floor 1 gets 600 / 100 = 6, its two items, and a rebate made of `zhuanshu_show` 100 and
    // `point` 30. Floor 2 gets 19.99 and one item; its `zhuanshu_show` of 101 is past 100, so the
    // rebate stays empty.
    const std::vector<Row> rows{
        {1, 6, 2, std::make_pair(int64_t(100), int64_t(30))},
        {2, 19.99, 1, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.floor);
        // Emptied per row so that exactly one offer must come from this one. The recharges are
        // kept across rows, which is why their last entry is read.
        ear.gifts.clear();
        prison().setSelectFloor(r.floor);
        prison().dispatchEvent(SingleBossE::OPEN_GIFT_VIEW);
        ASSERT_EQ(ear.gifts.size(), 1u);
        const GiftParams& p = ear.gifts[0];
        // The offer counts floors from 0, the manager from 1.
        EXPECT_EQ(p.floor, r.floor - 1);
        EXPECT_DOUBLE_EQ(p.price, r.price);
        ASSERT_EQ(p.list.size(), r.items);
        EXPECT_EQ(p.list.front()->getTid(), 100001) << "the fixed awards in order";
        EXPECT_EQ(p.feedBack, r.feedBack);
        ASSERT_TRUE(p.callBack);
        // Presses buy on the offer's behalf: the recharge must name the goods id of the floor that
        // was offered.
        p.callBack();
        ASSERT_FALSE(ear.recharges.empty());
        EXPECT_EQ(ear.recharges.back(), r.floor == 1 ? 55 : 66);
    }
}

TEST_F(SingleBossControllerDesk, NoOfferWithoutARecordOrPastTheDropLimit) {
    prison().setSelectFloor(1);
    // Cleared so that the two lines counted below come from the two requests and not from the
    // setup.
    t.log().clear();
    prison().dispatchEvent(SingleBossE::OPEN_GIFT_VIEW);
    prison().dispatchEvent(SingleBossE::REQUEST_BUY_GIFT);
    EXPECT_TRUE(ear.gifts.empty());
    EXPECT_TRUE(ear.recharges.empty());
    EXPECT_EQ(t.log().at(0).size(), 2u) << "an error line each, naming the floor";
    EXPECT_TRUE(t.log().contains("floor 1"));
    EXPECT_TRUE(t.toasts().empty());

    goods(1, 55, 600);
    prison().dispatchEvent(SingleBossE::REQUEST_BUY_GIFT);
    EXPECT_EQ(ear.recharges, (std::vector<int64_t>{55}));
    // Reaches floor 1's `drop_limit` of 5. The goods record is present by now, so the refusal
    // comes from the limit, and unlike a missing record it is told to the player with a toast.
    t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(5);
    prison().dispatchEvent(SingleBossE::OPEN_GIFT_VIEW);
    EXPECT_TRUE(ear.gifts.empty());
    t.advance(0.1);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(11119)}));
}

TEST_F(SingleBossControllerDesk, APurchaseQueuesTheGainWindowAfterTheGiftWindowCloses) {
    goods(1, 55, 600);
    prison().dispatchEvent(SingleBossE::OPEN_GIFT_VIEW);
    t.advance(0.1);
    ASSERT_TRUE(t.ui().isOpened("BossGiftView"));
    BusRecorder bought(t.module<BossManager>(), BossManager::LocalEvent::BOSS_GIFT_BUY_SUCCESS);
    // The report names the boss and lists the items granted. The manager keeps both, and the event
    // on the boss manager passes the tid on.
    P::SC_SELF_BOSS_BUY_GIFT msg;
    msg.set_boss_tid(103);
    PropsProtocol::pt_bag_props* award = msg.add_list();
    award->set_tid(100001);
    award->set_count(3);
    receive(msg);
    EXPECT_EQ(bought.lines, (std::vector<std::string>{"BOSS_GIFT_BUY_SUCCESS 103"}));
    EXPECT_EQ(prison().getBuySuccessInfo().bossTid, 103);
    ASSERT_EQ(prison().getBuySuccessInfo().awardList.size(), 1u);
    // The gift window is closed as soon as the report is handled; the gain window appears after
    // the client has advanced, so the two are checked on either side of that step.
    EXPECT_FALSE(t.ui().isOpened("BossGiftView"));
    t.advance(0.1);
    EXPECT_TRUE(t.ui().isOpened(std::string(SingleBossController::kGainGiftView)));
}

TEST_F(SingleBossControllerDesk, TheSweepResultOpensItsWindowWhoseCloseFinishesTheSweep) {
    BusRecorder finished(prison(), SingleBossE::QUICK_FINISH);
    P::SC_QUICK_SELF_BOSS_RESULT msg;
    for (int64_t tid : {101, 104}) {
        P::pt_self_boss_sweep* r = msg.add_boss_result();
        r->set_boss_tid(int32_t(tid));
    }
    receive(msg);
    // The cast works because `SetUp` put this class behind the window's name. It gives null if the
    // window is not open, and the next line then ends the test.
    auto* view = dynamic_cast<SweepResultStandIn*>(
        t.ui().getOpenedUI(std::string(SingleBossController::kSweepResultView)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->handed, (std::vector<int>{2}));
    EXPECT_TRUE(ctrl().hasSweepResultView());
    // Showing the results does not finish the sweep; the event is held until the window closes.
    EXPECT_TRUE(finished.lines.empty());
    t.ui().close(std::string(SingleBossController::kSweepResultView));
    t.advance(0.5);
    EXPECT_EQ(finished.lines, (std::vector<std::string>{"QUICK_FINISH"}));
    // The controller must let go of the closed window, or it would hold on to a view that is no
    // longer shown.
    EXPECT_FALSE(ctrl().hasSweepResultView());
}

TEST_F(SingleBossControllerDesk, APickUpReCheckesThePopUpsWhileTheMainTaskTargetsABossHere) {
    info();
    enterPrison();
    BusRecorder rec(t.bus(), Event::OPEN_UI_LIST_CHANGE);
    struct Row {
        int64_t target;
        size_t sent;
    };
    // Just 104 qualifies, being a boss of the floor the player stands on. 999 is no prison boss,
    // and 201 is one but lives on floor 2.
    for (const Row& r : std::vector<Row>{{104, 1}, {999, 0}, {201, 0}}) {
        SCOPED_TRACE(r.target);
        rec.lines.clear();
        TaskVo main(1, TaskConst::TaskState::Revice, {SubTaskVo(r.target)});
        // The task must be of the main type, since its target is what the pick-up is checked
        // against.
        main.setType(TaskConst::TaskType::Main, TaskConst::TaskSubType{});
        t.module<TaskManager>().setTask(main);
        t.bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
        EXPECT_EQ(rec.lines.size(), r.sent);
    }
}

TEST_F(SingleBossControllerDesk, BackInTheFieldTheHubReopensOnAValidFloorUnlessTheThankWindowIsOpen) {
    info();
    // Floor 3 is beyond the table's two floors, so reopening has to correct the selection. Floor 2
    // is unlocked and its boss 202 is alive, which makes it the result.
    prison().setSelectFloor(3);
    ctrl().openView(SceneType::BossSelf);
    ASSERT_EQ(ear.hubOpens, 1);
    EXPECT_EQ(prison().getSelectFloor(), 2) << "the highest unlocked floor with a living boss";
    // With the thank window open the same call must do nothing, so the hub count stays at 1
    // instead of reaching 2.
    t.standInView(std::string(CampAssistController::kThankView));
    t.ui().open(CampAssistController::kThankView);
    ctrl().openView(SceneType::BossSelf);
    EXPECT_EQ(ear.hubOpens, 1);
}

TEST_F(SingleBossControllerDesk, ARestartClearsThePlayersStatesAndEndsTheStay) {
    info();
    goods(1, 55, 600);
    t.module<SceneManager>().addObstructLayout(kFloor1Scene, 11, {300, 0, 400});
    enterPrison();
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    // Builds up what a restart has to undo: a running fight check, then a walk whose callback is
    // still pending.
    role.setFightState(1);
    ASSERT_TRUE(ctrl().isFightCheckRunning());
    tapInScene(102);
    ASSERT_EQ(ear.finds.size(), 1u);
    // Taken during the stay. Expecting one less afterwards shows that the prison's own door
    // listener is removed and others on the scene are left alone.
    const size_t adds = t.module<SceneManager>().listenerCount(SceneManager::DataEvent::ADD_OBSTRUCT);
    // No LEAVE_SCENE comes with a restart, so this event alone must end the stay.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(ctrl().isFightCheckRunning());
    EXPECT_FALSE(ctrl().isStayListening());
    EXPECT_EQ(t.module<SceneManager>().listenerCount(SceneManager::DataEvent::ADD_OBSTRUCT), adds - 1);
    // States and goods belong to the player and are emptied; the floors read from the table are
    // the same for the next login and are kept.
    EXPECT_EQ(prison().getOpenFloor(), 0);
    EXPECT_EQ(prison().getLockState(102), nullptr);
    EXPECT_EQ(prison().getGoodsVo(1), nullptr);
    EXPECT_EQ(prison().getMaxFloor(), 2) << "the table stays";
    ear.finds[0].callBack();
    EXPECT_TRUE(ear.vips.empty()) << "the walk belongs to the stay before the restart";
}
