/*
 * Puts bus events in at one end of the arena controller and server messages in at the other, then
 * compares what comes out: packets on the wire, state in the arena model, events and opened
 * windows. Requests travel from the bus to the wire, while server messages travel from the wire
 * into the model and on to its listeners or to the UI. Recorders turn dispatched events into lines
 * of text, so a comparison covers their order as well as their content. Delays are stepped with
 * t.advance, which lets a test look just before and just after a deadline.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "asyn_one_vs_one/AsynWire.h"
#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "support/client/StandInView.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/common/CommonEvents.h"
#include "game/event/Event.h"
#include "game/plot/PlotEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/CameraController.h"
#include "game/scene/SceneEvents.h"

// Gives the recorder a text form for this argument type. A PlotPlayEndRecord appears as its plotId
// alone, so id 2001 becomes "2001".
inline std::string busText(const BusRecorder&, const PlotPlayEndRecord& r) { return std::to_string(r.plotId); }
// The contents are left out on purpose of the comparison: a line shows that a vo was passed, and a
// changed field inside it would not alter the line.
inline std::string busText(const BusRecorder&, const AutoFightVo&) { return "{vo}"; }
// An absent tabId prints as nil, so {tabId=nil} and {tabId=3} stay distinct when a test searches
// the line.
inline std::string busText(const BusRecorder&, const TabRequest& r) {
    return "{tabId=" + (r.tabId ? std::to_string(*r.tabId) : std::string("nil")) + "}";
}

namespace {

using namespace asyntest;
using C = AsynOneVsOneController;

struct ArenaController : AsynWire {
    void SetUp() override {
        // Overriding SetUp replaces the base version, and gtest calls only the override, so the
        // base has to be called by hand before anything else is prepared.
        AsynWire::SetUp();
        // The main window is the real one; the report and result windows stand in, so that
        // these tests see the controller alone.
        ASSERT_TRUE(t.uiList().has(C::kEnterView));
        // Each name must already be registered before its row is replaced. A name that no longer
        // matches therefore fails here, and gtest then skips the test body.
        for (std::string_view name : {C::kReportView, C::kResultView, C::kResultFailView}) {
            ASSERT_TRUE(t.uiList().has(name));
            t.uiList().replace<StandInView>(std::string(name), UIRow::of("", 0, std::nullopt));
        }
    }
    // The ids of the arena packets the client sent, in order, from the n-th frame on.
    std::vector<uint32_t> sentIds(size_t from = 0) { return wire.sentIdsIn(35300, 35400, from); }
    // Taken just before an action and passed to sentIds as its start, this limits a comparison to
    // the packets which that action sent.
    size_t framesSoFar() { return wire.framesSoFar(); }
    template <class Msg>
    static uint32_t idOf() {
        // The id comes from the message's protobuf descriptor, so the tests name packet types and
        // carry no packet numbers of their own.
        return packetIdOf(Msg::descriptor());
    }
    // Delivers the server's countdown message. The seconds come back as the first argument of the
    // countdown event: 3 gives "SHOW_START_COUNTDOWN 3 nil".
    void timeOn(int seconds = 3) {
        P::SC_LX_1V1_TIME_ON m;
        m.set_seconds(seconds);
        wire.receive(m);
    }
    // The two flags select the path under test: isWin picks the win or the fail window, and isSkip
    // decides whether it opens at once (1) or after the delay (0).
    void result(int isWin, int isSkip) {
        P::SC_LX_1V1_RESULT m;
        m.set_iswin(isWin);
        m.set_is_skip(isSkip);
        wire.receive(m);
    }
    // Plays the end of a plot with a chosen id, so a test can also end one that the controller did
    // not ask for.
    void plotEnd(int64_t id) { t.bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{id}); }
    bool opened(std::string_view name) { return t.ui().isOpened(name); }
};

TEST_F(ArenaController, EachRequestSendsItsPacket) {
    t.bus().dispatchEvent(Event::ASYN_ONEVSONE_FIGHT, int64_t(9001));
    t.bus().dispatchEvent(Event::ASYN_ONEVSONE_EXIT);
    t.bus().dispatchEvent(Event::ASYN_ONEVSONE_REFRESH);
    t.bus().dispatchEvent(Event::ASYN_ONEVSONE_SKIP);
    t.bus().dispatchEvent(Event::ASYN_ONEVSONE_GET_FIRST_RANK_AWARD, int64_t(3));
    t.bus().dispatchEvent(Event::ASYN_ONEVSONE_GET_ATTEND_WEEK_AWARD, int64_t(4));
    t.bus().dispatchEvent(Event::REQ_ASYN_CHANGE_SKIP_STATE, 1);
    // Types 1, 2 and 3 each have a packet of their own, while 0 and 9 must send nothing. Five
    // dispatches therefore add three ids.
    for (int type : {1, 2, 3, 0, 9}) {
        t.bus().dispatchEvent(Event::REQ_ASYN_ONEVSONE_RANK_DATA, type);
    }
    // Comparing the whole list checks order and rules out extra packets: seven single requests
    // plus three rankings make ten ids.
    EXPECT_EQ(sentIds(), (std::vector<uint32_t>{idOf<P::CS_LX_1V1_CHALLENGE>(), idOf<P::CS_LX_1V1_LEAVE>(),
                                                idOf<P::CS_LX_1V1_REFRESH_OPPONENT>(), idOf<P::CS_LX_1V1_SKIP_FIGHT>(),
                                                idOf<P::CS_LX_1V1_GET_RANK_AWARD>(), idOf<P::CS_LX_1V1_GET_ATTEND_AWARD>(),
                                                idOf<P::CS_LX_1V1_IS_SKIP>(), idOf<P::CS_LX_1V1_RANK>(),
                                                idOf<P::CS_LX_1V1_CAMP_RANK>(), idOf<P::CS_LX_1V1_LAST_RANK>()}));
    const auto challenge = wire.sentOf<P::CS_LX_1V1_CHALLENGE>();
    EXPECT_EQ(challenge[0].playerid(), 9001);
    // A plain challenge carries is_buy 0; the value 1 belongs to the purchase path tested below.
    EXPECT_EQ(challenge[0].is_buy(), 0);
    EXPECT_EQ(wire.sentOf<P::CS_LX_1V1_GET_RANK_AWARD>()[0].index(), 3);
    EXPECT_EQ(wire.sentOf<P::CS_LX_1V1_GET_ATTEND_AWARD>()[0].index(), 4);
    EXPECT_EQ(wire.sentOf<P::CS_LX_1V1_IS_SKIP>()[0].is_skip(), 1);
    EXPECT_EQ(wire.sentOf<P::CS_LX_1V1_RANK>()[0].type(), 1);
}

// With an opponent, a count of 0 or 1 goes out as one challenge with is_buy 1, whereas 5 sends a
// purchase first and then a challenge with is_buy 0. Without an opponent there is nobody to
// challenge, so even a single ticket goes out as a purchase.
TEST_F(ArenaController, ATicketPurchaseSendsWhatItsCaseNeeds) {
    const struct {
        std::optional<int64_t> opponent;
        int n;
        std::vector<uint32_t> ids;
        // An empty buyNum or isBuy means that the case must send no packet of that kind.
        std::optional<int> buyNum;
        std::optional<int> isBuy;
    } cases[] = {
        {9001, 1, {idOf<P::CS_LX_1V1_CHALLENGE>()}, std::nullopt, 1},
        {9001, 0, {idOf<P::CS_LX_1V1_CHALLENGE>()}, std::nullopt, 1},
        {9001, 5, {idOf<P::CS_LX_1V1_BUY_ITEM>(), idOf<P::CS_LX_1V1_CHALLENGE>()}, 5, 0},
        {std::nullopt, 1, {idOf<P::CS_LX_1V1_BUY_ITEM>()}, 1, std::nullopt},
        {std::nullopt, 7, {idOf<P::CS_LX_1V1_BUY_ITEM>()}, 7, std::nullopt},
    };
    for (const auto& c : cases) {
        // The cases share one client and its wire keeps earlier packets, so the position and both
        // counts are taken anew for each case.
        const size_t from = framesSoFar();
        const size_t buysBefore = wire.sent<P::CS_LX_1V1_BUY_ITEM>();
        const size_t challengesBefore = wire.sent<P::CS_LX_1V1_CHALLENGE>();
        // Both in one frame: the purchase callback as the window calls it.
        controller().makeBuyCallBack(c.opponent)(c.n);
        EXPECT_EQ(sentIds(from), c.ids) << c.n;
        const auto buys = wire.sentOf<P::CS_LX_1V1_BUY_ITEM>();
        // back() is read only if the count grew. Otherwise it would be undefined on the empty list
        // of the first case, or return an older purchase and take it for this case's.
        EXPECT_EQ(buys.size() == buysBefore ? std::nullopt : std::optional<int>(buys.back().num()), c.buyNum) << c.n;
        const auto challenges = wire.sentOf<P::CS_LX_1V1_CHALLENGE>();
        // The same guard matters for the fourth case, which sends no challenge: without it the
        // is_buy 0 of the third case would be read again.
        EXPECT_EQ(challenges.size() == challengesBefore ? std::nullopt : std::optional<int>(challenges.back().is_buy()),
                  c.isBuy)
            << c.n;
    }
}

// The purchase window as far as the controller sees it: it takes the callback.
class BuyNumStandIn : public View, public AsynOneVsOneBuyCallBackTaker {
public:
    GAME_VIEW(BuyNumStandIn, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    // A later call replaces the stored callback, so buy() acts for the newest request. The handed
    // count shows that a window which was already open did receive another callback.
    void setBuyCallBack(AsynOneVsOneBuyCallBack callBack) override {
        mCallBack = std::move(callBack);
        ++handed;
    }
    // Calls whatever was stored last, so setBuyCallBack must have run before.
    void buy(int n) { mCallBack(n); }
    int handed = 0;

private:
    AsynOneVsOneBuyCallBack mCallBack;
};

TEST_F(ArenaController, ThePurchaseWindowGetsTheCallBackOfEachRequest) {
    t.uiList().replace<BuyNumStandIn>(std::string(C::kBuyNumView), UIRow::of("", 0, std::nullopt));
    t.bus().dispatchEvent(Event::REQ_ASYN_ONEVSONE_BUY_ITEM, std::optional<int64_t>(9001));
    // The cast yields null both when no window is open and when the open one is of another class,
    // so the assertion below covers the two failures together.
    auto* view = dynamic_cast<BuyNumStandIn*>(t.ui().getOpenedUI(C::kBuyNumView));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->handed, 1);
    size_t from = framesSoFar();
    // Five tickets for opponent 9001 take the purchase-then-challenge path, which shows that the
    // opponent id travelled from the event into the callback.
    view->buy(5);
    EXPECT_EQ(sentIds(from), (std::vector<uint32_t>{idOf<P::CS_LX_1V1_BUY_ITEM>(), idOf<P::CS_LX_1V1_CHALLENGE>()}));
    // The open window is reused and takes the new request's callback.
    t.bus().dispatchEvent(Event::REQ_ASYN_ONEVSONE_BUY_ITEM, std::optional<int64_t>());
    EXPECT_EQ(t.ui().getOpenedUI(C::kBuyNumView), view);
    EXPECT_EQ(view->handed, 2);
    from = framesSoFar();
    view->buy(3);
    // The first callback would have added a challenge against 9001. A lone purchase therefore
    // proves that the second request's callback is the one in use.
    EXPECT_EQ(sentIds(from), (std::vector<uint32_t>{idOf<P::CS_LX_1V1_BUY_ITEM>()}));
    EXPECT_EQ(wire.sentOf<P::CS_LX_1V1_BUY_ITEM>().back().num(), 3);
}

TEST_F(ArenaController, TheRankWindowOpensOnceInLastSeasonMode) {
    ASSERT_TRUE(t.uiList().has(C::kRankAwardView));
    t.bus().dispatchEvent(Event::OPNE_ASYN_ONEVSONE_RANK_VIEW);
    View* first = t.ui().getOpenedUI(C::kRankAwardView);
    ASSERT_NE(first, nullptr);
    // A second request while the window is open must leave the same object in place, which the
    // pointer comparison below checks.
    t.bus().dispatchEvent(Event::OPNE_ASYN_ONEVSONE_RANK_VIEW);
    EXPECT_EQ(t.ui().getOpenedUI(C::kRankAwardView), first);
}

TEST_F(ArenaController, TheMainWindowAsksForThePanelOnlyWhenItOpens) {
    t.bus().dispatchEvent(Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW);
    EXPECT_TRUE(opened(C::kEnterView));
    t.bus().dispatchEvent(Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW);
    // The second open event found the window already open, so the count stays at one instead of
    // growing with each event.
    EXPECT_EQ(wire.sent<P::CS_LX_1V1_INFO>(), 1u);
    t.bus().dispatchEvent(Event::OPEN_ASYN_ONEVSONE_REPORT_VIEW);
    t.bus().dispatchEvent(Event::OPEN_ASYN_ONEVSONE_REPORT_VIEW);
    EXPECT_TRUE(opened(C::kReportView));
    // The report window follows the same rule: two open events, one request for its data.
    EXPECT_EQ(wire.sent<P::CS_LX_1V1_REPORT>(), 1u);
    // Entering the arena closes the main window.
    enterArena();
    EXPECT_FALSE(opened(C::kEnterView));
    EXPECT_TRUE(controller().getIsEnter());
}

// Two pieces of state are at work here. One remembers that the plot was requested during this stay
// in the arena, the other that the camera is still waiting for that plot to end. A change of scene
// resets the first, and the end of any plot clears the second.
TEST_F(ArenaController, ThePlotPlaysOncePerStayAndTheCameraFollowsIt) {
    BusRecorder bus{t.bus(), Event::SHOW_START_COUNTDOWN, Event::REQUEST_PLOT_PLAY};
    CameraController& camera = t.module<CameraController>();
    // 300 differs from the -1000 that the arena view sets, so the backup check further down can
    // tell the height from before the change from the one after it.
    camera.setOffsetHeight(300);
    enterArena();
    timeOn(3);
    // The countdown comes first and the plot request second; the recorder would show them swapped.
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"SHOW_START_COUNTDOWN 3 nil", "REQUEST_PLOT_PLAY 2001"}));
    EXPECT_FALSE(t.module<RoleProxy>().getBackupCameraParams().has_value()) << "the camera waits for the plot";
    // The awaited plot has ended, so the old camera values are backed up and the arena view is
    // applied: lowest pitch, height -1000.
    plotEnd(2001);
    ASSERT_TRUE(t.module<RoleProxy>().getBackupCameraParams().has_value());
    EXPECT_EQ(t.module<RoleProxy>().getBackupCameraParams()->offsetHeight, 300);
    EXPECT_EQ(camera.getPitch(), camera.getMinPitch());
    EXPECT_EQ(camera.getOffsetHeight(), -1000);

    // The second fight of the stay: the camera at once, no plot.
    bus.clear();
    // Moves the pitch off its minimum, because otherwise the next check would pass even if the
    // second fight never touched the camera.
    camera.setPitch(60);
    timeOn(3);
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"SHOW_START_COUNTDOWN 3 nil"}));
    EXPECT_EQ(camera.getPitch(), camera.getMinPitch());
    EXPECT_EQ(camera.getOffsetHeight(), -1000);

    // Another scene, then the arena again: the plot plays again; another plot's end leaves
    // the camera alone and ends the wait.
    enterField();
    enterArena();
    bus.clear();
    // 60 serves as a marker again. This time it has to survive to the end of the test.
    camera.setPitch(60);
    timeOn(5);
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"SHOW_START_COUNTDOWN 5 nil", "REQUEST_PLOT_PLAY 2001"}));
    // Plot 77 uses up the wait without moving the camera, so the end of 2001 that follows finds
    // nothing waiting and the pitch stays at 60.
    plotEnd(77);
    plotEnd(2001);
    EXPECT_EQ(camera.getPitch(), 60);
}

TEST_F(ArenaController, TheStartUnlocksAndStartsAutoBattle) {
    BusRecorder bus{t.bus(), Event::CLOSE_START_COUNTDOWN, Event::START_AUTO_FIGHT};
    // The model is a dispatcher of its own, separate from the bus, so its local events need a
    // second recorder.
    BusRecorder ear{arena(), Manager::LocalEvent::START_FIGHT};
    // Locks the role beforehand so that the start message has something to release.
    t.module<RoleManager>().lock(-1);
    wire.receive(P::SC_LX_1V1_START());
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"CLOSE_START_COUNTDOWN", "START_AUTO_FIGHT nil nil"}));
    EXPECT_EQ(ear.lines.size(), 1u);
    EXPECT_TRUE(arena().getFightStart());
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    // A skipped result is enough to end the fight in the model; the flag does not depend on the
    // delayed window.
    result(1, 1);
    EXPECT_FALSE(arena().getFightStart());
}

TEST_F(ArenaController, FightersArriveWithoutAPetLevelAndTakeItFromTheirHitPoints) {
    BusRecorder ear{arena(), Manager::LocalEvent::MEMBER_HP_UPDATE, Manager::LocalEvent::SCENE_MEMEBER_LIST};
    // Hit points can arrive before any member list. The event still goes out, but no member is
    // created from them.
    P::SC_LX_1V1_SYNC_HP early;
    P::pt_lx_hp* e = early.add_hplist();
    e->set_player_id(kOwnId);
    e->set_hp(5);
    wire.receive(early);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"MEMBER_HP_UPDATE"})) << "before any member list";
    EXPECT_TRUE(arena().getSceneMemberList().empty());

    P::SC_LX_1V1_SYNC_INFO members;
    members.set_end_time(1767225700);
    // Neither member sets a pet level here, so it reads 0 until a hit point message supplies one.
    for (int64_t id : {kOwnId, int64_t(9001)}) {
        P::pt_lx_member* m = members.add_playerlist();
        *m->mutable_player() = player(id);
        m->set_hp(1000);
        m->set_hp_max(1000);
        m->set_pet_tid(3001);
        m->set_pet_hp(200);
        m->set_pet_hp_max(200);
    }
    wire.receive(members);
    ASSERT_EQ(arena().getSceneMemberList().size(), 2u);
    EXPECT_EQ(arena().getEndTime(), 1767225700);
    EXPECT_EQ(arena().getSceneMemberList()[0].getPetLv(), 0);

    P::SC_LX_1V1_SYNC_HP hp;
    // 9001 is the second member and 5555 is in no list, so one message mixes an entry that applies
    // with one that has no member to apply to.
    for (int64_t id : {int64_t(9001), int64_t(5555)}) {
        P::pt_lx_hp* r = hp.add_hplist();
        r->set_player_id(id);
        r->set_hp(400);
        r->set_hp_max(1000);
        // Pet id 0 with no hit points describes a fallen pet. The stored id 3001 must not be
        // overwritten by that 0, while the level 12 is still taken over.
        r->set_pet_tid(0);
        r->set_pet_hp(0);
        r->set_pet_hp_max(200);
        r->set_pet_level(12);
    }
    wire.receive(hp);
    const auto& list = arena().getSceneMemberList();
    EXPECT_EQ(list[1].getHp(), 400);
    EXPECT_EQ(list[1].getPetTid(), 3001) << "a fallen pet keeps its id";
    EXPECT_EQ(list[1].getPetLv(), 12);
    EXPECT_EQ(list[0].getHp(), 1000) << "the other member untouched";
    // One event is sent per message, not per entry: the early message held one entry and this one
    // two, which makes two events.
    EXPECT_EQ(ear.only("MEMBER_HP_UPDATE").size(), 2u);
}

TEST_F(ArenaController, AFoughtResultOpensItsWindowTwoSecondsLaterForTheNewestResult) {
    BusRecorder bus{t.bus(), Event::STOP_AUTO_FIGHT};
    // Auto-battle stops as soon as the result arrives; only the window waits for the delay.
    result(1, 0);
    EXPECT_EQ(bus.lines.size(), 1u);
    t.advance(1.5);
    EXPECT_FALSE(opened(C::kResultView));
    // A newer result within the delay replaces the older.
    result(0, 0);
    // The clock now stands at 3.0 s. The first result would have opened at 2.0, but the newer one
    // arrived at 1.5 and is due at 3.5, so nothing is open yet. The next 0.6 s reach 3.6 and pass
    // that deadline.
    t.advance(1.5);
    EXPECT_FALSE(opened(C::kResultFailView));
    t.advance(0.6);
    EXPECT_TRUE(opened(C::kResultFailView));
    EXPECT_FALSE(opened(C::kResultView));
    EXPECT_FALSE(controller().hasPendingResult());
    // Leaves ample time for the replaced win to show itself, had its timer survived.
    t.advance(3.0);
    EXPECT_FALSE(opened(C::kResultView));

    // A skipped fight: at once, auto-battle left alone.
    bus.clear();
    result(1, 1);
    EXPECT_TRUE(opened(C::kResultView));
    EXPECT_TRUE(bus.lines.empty());
    EXPECT_TRUE(arena().getResultVo()->isWin);
}

TEST_F(ArenaController, ARestartWithinTheDelayOpensNothing) {
    // Both events must drop the waiting result. The second round also relies on the first having
    // left nothing pending.
    for (const EventName<>* reset : {&Event::GAME_RESTARTED, &Event::RECONNECTED}) {
        result(1, 0);
        t.advance(1.0);
        t.bus().dispatchEvent(*reset);
        EXPECT_FALSE(controller().hasPendingResult());
        EXPECT_FALSE(arena().getResultVo().has_value());
        // One second had passed before the reset, so three more go well beyond the two-second
        // deadline.
        t.advance(3.0);
        EXPECT_FALSE(opened(C::kResultView)) << reset->name();
    }
}

// A plain window in place of the main window: the full-screen one would step aside for the page.
class MainStandIn : public View {
public:
    GAME_VIEW(MainStandIn, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

// Whether the main window stood open when a become-stronger page was asked for.
struct PageEar : Lifetime {
    // Has to be set before the listeners are added, because on() dereferences it.
    UI* ui = nullptr;
    // Holds one entry per page event: the size tells how often a page was requested, the value
    // whether the main window was already there.
    std::vector<bool> mainOpen;
    // The look-up runs inside the dispatch. A check after the scene change would see the final
    // state only and miss a page that came up too early.
    void on(const std::optional<TabRequest>&) { mainOpen.push_back(ui->isOpened(C::kEnterView)); }
};

TEST_F(ArenaController, LeavingTheArenaReopensTheMainWindowThenTheChosenPageOnce) {
    t.uiList().replace<MainStandIn>(std::string(C::kEnterView), UIRow::of("", 0, std::nullopt));
    BusRecorder bus{t.bus(), Event::OPEN_DAILY_DO_VIEW, Event::OPEN_FAKE_BE_STRONG, Event::STOP_AUTO_FIGHT};
    PageEar ear;
    ear.ui = &t.ui();
    // The ear listens to both page events, so the check does not depend on which of them the
    // chosen id leads to.
    t.bus().addEventListener<&PageEar::on>(Event::OPEN_DAILY_DO_VIEW, &ear);
    t.bus().addEventListener<&PageEar::on>(Event::OPEN_FAKE_BE_STRONG, &ear);
    enterArena();
    // A skipped loss opens the fail window at once, so there is a window for the scene change to
    // close.
    result(0, 1);
    ASSERT_TRUE(opened(C::kResultFailView));
    arena().setOpenFunID(3);
    arena().setIsClickContinueFight(true);
    enterField();
    EXPECT_FALSE(opened(C::kResultFailView));
    EXPECT_TRUE(opened(C::kEnterView));
    EXPECT_EQ(wire.sent<P::CS_LX_1V1_INFO>(), 1u);
    ASSERT_EQ(bus.lines.size(), 2u);
    // Searches for the id only, as the line may begin with either page event's name.
    EXPECT_NE(bus.lines[0].find("tabId=3"), std::string::npos) << bus.lines[0];
    EXPECT_EQ(bus.lines[1], "STOP_AUTO_FIGHT");
    EXPECT_EQ(ear.mainOpen, (std::vector<bool>{true})) << "the page comes up over the main window";
    // The chosen page and the continue flag are used up by the return, so a later change of scene
    // cannot act on them again.
    EXPECT_FALSE(arena().getOpenFunID().has_value());
    EXPECT_FALSE(arena().getIsClickContinueFight());
    EXPECT_FALSE(controller().getIsEnter());

    // A field scene after a field scene: nothing more.
    t.ui().close(C::kEnterView);
    t.advance(1.0);
    enterField();
    EXPECT_FALSE(opened(C::kEnterView));
    EXPECT_EQ(bus.lines.size(), 2u);
    // The ear is a local of this test, so its listeners are taken off before it goes out of scope.
    t.bus().removeEventListener<&PageEar::on>(Event::OPEN_DAILY_DO_VIEW, &ear);
    t.bus().removeEventListener<&PageEar::on>(Event::OPEN_FAKE_BE_STRONG, &ear);
}

TEST_F(ArenaController, AwardAcknowledgementsAreRecordedOnce) {
    info(Panel().today(8));
    BusRecorder ear{arena(), Manager::LocalEvent::ATTEND_AWARD_UPDATE, Manager::LocalEvent::RANK_AWARD_UPDATE};
    // The same index arrives twice. The second message must add neither an event nor another entry
    // to the claimed list.
    for (int64_t index : {2, 2}) {
        P::SC_LX_1V1_GET_ATTEND_AWARD m;
        m.set_index(index);
        wire.receive(m);
    }
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"ATTEND_AWARD_UPDATE 2"}));
    EXPECT_EQ(arena().getPanelVo()->getWeekAttendAwards(), (std::vector<int64_t>{2}));
    // Index 2 is the second row of the list, hence position 1.
    EXPECT_TRUE(arena().getWeekAttendRankVoList()[1].getHasGet());
}

TEST_F(ArenaController, ValueUpdatesChangeThePanelSilently) {
    info(Panel().rank(30).remain(3));
    BusRecorder ear{arena(), Manager::LocalEvent::PANEL_INFO, Manager::LocalEvent::FLAG_VALUE_CHANGE};
    P::SC_LX_1V1_UPDATE_VALUE m;
    // Keys 1, 2 and 3 carry the remaining attempts, the rank and the best rank; 9 is a key the
    // model does not know and passes over.
    for (auto [key, value] : std::vector<std::pair<int, int64_t>>{{1, 0}, {2, 12}, {3, 9}, {9, 77}}) {
        pt::pt_kv* kv = m.add_list();
        kv->set_key(key);
        kv->set_value(value);
    }
    wire.receive(m);
    P::SC_LX_1V1_BUY_ITEM buy;
    buy.set_buy_num(4);
    wire.receive(buy);
    P::SC_LX_1V1_IS_SKIP skip;
    skip.set_is_skip(1);
    wire.receive(skip);
    const auto& panel = arena().getPanelVo();
    EXPECT_EQ(panel->getRemainAttendNum(), 0);
    EXPECT_EQ(panel->getRank(), 12);
    EXPECT_EQ(panel->getMaxRank(), 9);
    EXPECT_EQ(panel->getScore(), 1200) << "key 9 ignored";
    EXPECT_EQ(panel->getHasBuyNum(), 4);
    EXPECT_TRUE(panel->getIsSkip());
    // The flag was worked out from the three attempts of the panel message. It stays true although
    // the count is now 0, because value updates do not recompute it.
    EXPECT_TRUE(arena().getFlagValue(Flag::Count)) << "until the next panel";
    EXPECT_TRUE(ear.lines.empty());
}

TEST_F(ArenaController, PanelMessagesBeforeThePanelAreDropped) {
    BusRecorder ear{arena(), Manager::LocalEvent::OPPONENT_LIST_UPDATE, Manager::LocalEvent::ATTEND_AWARD_UPDATE,
                    Manager::LocalEvent::RANK_AWARD_UPDATE};
    // Each of the messages below changes part of a panel, so without one there is nothing to apply
    // it to: no event goes out and no panel is created.
    P::SC_LX_1V1_REFRESH_OPPONENT refresh;
    *refresh.add_opponent_list() = opponent(9001);
    wire.receive(refresh);
    P::SC_LX_1V1_GET_ATTEND_AWARD attend;
    attend.set_index(1);
    wire.receive(attend);
    P::SC_LX_1V1_GET_RANK_AWARD rank;
    rank.set_index(1);
    wire.receive(rank);
    P::SC_LX_1V1_UPDATE_VALUE value;
    value.add_list()->set_key(1);
    wire.receive(value);
    P::SC_LX_1V1_BUY_ITEM buy;
    buy.set_buy_num(2);
    wire.receive(buy);
    wire.receive(P::SC_LX_1V1_IS_SKIP());
    EXPECT_TRUE(ear.lines.empty());
    EXPECT_EQ(arena().getPanelVo(), nullptr);

    info(Panel());
    BusRecorder panelEar{arena(), Manager::LocalEvent::PANEL_INFO, Manager::LocalEvent::OPPONENT_LIST_UPDATE};
    // Sends the very message that was dropped before. With a panel in place it replaces the
    // opponent list and reports that change alone, without a PANEL_INFO.
    wire.receive(refresh);
    EXPECT_EQ(panelEar.lines, (std::vector<std::string>{"OPPONENT_LIST_UPDATE"}));
    ASSERT_EQ(arena().getPanelVo()->getOpponentList().size(), 1u);
    EXPECT_EQ(arena().getPanelVo()->getOpponentList()[0].getPlayerDisplay()->body(), 3);
}

TEST_F(ArenaController, RankingsAndReportsReplaceTheStoredOnes) {
    BusRecorder ear{arena(), Manager::LocalEvent::RANK_DATA_UPDATE, Manager::LocalEvent::CAMP_RANK_DATA_UPDATE,
                    Manager::LocalEvent::REPORT};
    P::SC_LX_1V1_LAST_RANK last;
    *last.add_rank_list() = rankEntry(9001, 1);
    *last.mutable_my_rank() = rankEntry(kOwnId, 40);
    wire.receive(last);
    // This message sets no type itself; the model files it under 3, the same number that requests
    // it.
    EXPECT_EQ(arena().getRankVo()->getRankType(), 3);
    P::SC_LX_1V1_RANK local;
    local.set_rank_type(1);
    *local.mutable_my_rank() = rankEntry(kOwnId, 0);
    // The local ranking has no entries, so an empty list afterwards shows that the earlier one was
    // replaced and not merged.
    wire.receive(local);
    EXPECT_EQ(arena().getRankVo()->getRankType(), 1);
    EXPECT_TRUE(arena().getRankVo()->getRankList().empty());
    P::SC_LX_1V1_CAMP_RANK camp;
    P::pt_lx_camp_rank* c = camp.add_rank_list();
    c->set_camp_id(2);
    c->set_score(8800);
    c->set_rank(1);
    wire.receive(camp);
    ASSERT_EQ(arena().getCampRankList()->size(), 1u);
    EXPECT_EQ(arena().getCampRankList()->at(0).score, 8800);
    P::SC_LX_1V1_REPORT report;
    P::pt_lx_report* r = report.add_reportlist();
    *r->add_player_list() = player(9001);
    *r->add_player_list() = player(kOwnId);
    wire.receive(report);
    // The own role stands second in the player list, behind 9001, so the report counts as a
    // defence and isAttack is false.
    ASSERT_EQ(arena().getReportList().size(), 1u);
    EXPECT_FALSE(arena().getReportList()[0].isAttack);
    // The last-season and the local ranking share one store and one event, hence the repeated
    // line, while the camp ranking has its own.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"RANK_DATA_UPDATE", "RANK_DATA_UPDATE", "CAMP_RANK_DATA_UPDATE",
                                                   "REPORT"}));
}

} // namespace
