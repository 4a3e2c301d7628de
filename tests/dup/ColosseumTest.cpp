/*
 * Checks the colosseum from its tables to its windows: the floor catalogue and panel records, the
 * controller's packets and timing, the settlement window, the award window and the trace panel.
 * Data tests call the model directly, while the flow tests send server packets or bus events and
 * read the packets sent back, the role lock and the windows opened. The fixtures build on each
 * other, so the settlement tests get the floor entry and reports of the wire fixture. Where live
 * objects are counted, a first round runs beforehand, because cached views and pooled cells stay
 * alive after closing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "dup/ColosseumSupport.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/common/CommonEvents.h"
#include "game/dup/colosseum/ColosseumConst.h"
#include "game/dup/colosseum/ColosseumController.h"
#include "game/dup/colosseum/ColosseumEvents.h"
#include "game/dup/colosseum/view/ColosseumAwardShowTab.h"
#include "game/dup/colosseum/view/ColosseumAwardShowView.h"
#include "game/dup/colosseum/view/ColosseumCompleteView.h"
#include "game/dup/colosseum/view/ColosseumTraceView.h"
#include "game/dup/model/TowerConst.h"
#include "game/event/Event.h"
#include "game/fight/FightEvents.h"
#include "game/mainui/view/sub/PlayerHeadView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "support/client/ScreenPlace.h"

namespace {

using namespace colosseumtest;
using Floors = std::vector<int64_t>;

// Keeps the order of the list, so a comparison also checks how the floors are sorted. The pointers
// must not be null.
Floors idsOf(const std::vector<const ColosseumFloorBaseVo*>& list) {
    Floors ids;
    for (const auto* f : list) {
        ids.push_back(f->getDupID());
    }
    return ids;
}

// Data.

struct ColosseumData : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    ColosseumManager& model() { return t.module<ColosseumManager>(); }
};

// Reads the client's configured table: two tiers of floors, the conditions that open them, and the
// links from floor to floor.
TEST_F(ColosseumData, TheCatalogueByTier) {
    const auto& types = model().getColossemuTypeList();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].zsLv, 1);
    EXPECT_EQ(types[0].openLv, 120);
    EXPECT_EQ(types[1].zsLv, 2);
    EXPECT_EQ(types[1].openLv, 160);
    EXPECT_EQ(idsOf(model().getColossemuBossListByZsLv(2)), (Floors{6016, 6017, 6018, 6019, 6020}));
    // An unknown tier gives an empty list, while an unknown floor below gives null, so callers
    // have to handle the two differently.
    EXPECT_TRUE(model().getColossemuBossListByZsLv(3).empty());
    const ColosseumFloorBaseVo* f5 = model().getFloorData(6015);
    ASSERT_NE(f5, nullptr);
    EXPECT_TRUE(f5->getIsDouble());
    EXPECT_EQ(f5->getDifficulty(), 5);
    // The chain runs across tiers: the last floor of tier 1 leads to the first of tier 2. Only the
    // end of the whole chain, 6020, gives 0.
    EXPECT_EQ(f5->getNextDupID(), 6016);
    EXPECT_EQ(f5->getSkillList(), (Floors{71122, 71152, 71132}));
    EXPECT_EQ(model().getFloorData(6020)->getNextDupID(), 0);
    EXPECT_EQ(model().getFloorData(6099), nullptr);
    // The conditions by star index, their texts filled with their arguments.
    const auto stars = f5->getStarList();
    ASSERT_EQ(stars.size(), 3u);
    // The type is the condition's number counted from 1, so it is one more than the position in
    // the list.
    EXPECT_EQ(stars[0]->getStarType(), 1);
    EXPECT_EQ(stars[0]->getDesc(), LanguageUtil::getLanguage(80003, 180));
    EXPECT_EQ(stars[2]->getDesc(), LanguageUtil::getLanguage(80001, 5, 40));
}

TEST_F(ColosseumData, AwardListsAreBuiltOnceFromTheShowTables) {
    const ColosseumFloorBaseVo* floor = model().getFloorData(6011);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->getStarAwardList(1).size(), 11u);
    EXPECT_EQ(floor->getStarAwardList(3).size(), 17u);
    // Bound as references on purpose: with copies the two addresses would differ even if the list
    // were built only once.
    const auto& two = floor->getStarAwardList(2);
    ASSERT_EQ(two.size(), 14u);
    const auto& again = floor->getStarAwardList(2);
    EXPECT_EQ(&two, &again);
    EXPECT_EQ(two.front().get(), again.front().get()) << "the same records";
    // A star count without a list gives an empty one, so callers need no range check of their own.
    EXPECT_TRUE(floor->getStarAwardList(4).empty());
    // Tier 2 reads the second table.
    EXPECT_FALSE(model().getFloorData(6016)->getStarAwardList(1).empty());
}

TEST_F(ColosseumData, PanelRecordsAndTries) {
    // Without a panel both lookups give null. Later a floor missing from a known tier gives an
    // empty record instead, so null means that the tier itself is not known.
    EXPECT_EQ(model().getFloorMsgData(6012), nullptr) << "no panel yet";
    EXPECT_EQ(model().getMsgDataByZsLv(1), nullptr);
    int updates = 0;
    struct Ear : Lifetime {
        int* n;
        void on() { ++*n; }
    } ear;
    // The counter has to be set before the panel, whose update event is sent from within the
    // setter.
    ear.n = &updates;
    model().addEventListener<&Ear::on>(ColosseumManager::LocalEvent::PanelInfoUpdate, &ear);
    model().setPanelInfo(Panel{{tier(1, 3, 3, 1, {{6011, {1}, {1, 2}}})}});
    EXPECT_EQ(updates, 1);
    const ColosseumManager::FloorMsg* listed = model().getFloorMsgData(6011);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->history_star_list, (Floors{1, 2}));
    // Tier 1 is known but the panel lists only 6011, so 6012 comes back as a blank record that
    // carries its own floor id.
    const ColosseumManager::FloorMsg* unlisted = model().getFloorMsgData(6012);
    ASSERT_NE(unlisted, nullptr);
    EXPECT_EQ(unlisted->floor, 6012);
    EXPECT_TRUE(unlisted->star_list.empty());
    EXPECT_TRUE(unlisted->history_star_list.empty());
    EXPECT_EQ(unlisted->is_can_sweep, 0);
    // The second tier is not in the panel, so there is no record to give, not even a blank one.
    EXPECT_EQ(model().getMsgDataByZsLv(2), nullptr);

    // What is left is free plus bought minus used: 3 + 1 - 3 = 1. The second case, 5 + 0 - 6,
    // stays at -1 and is not raised to zero, so callers must treat anything below one as none
    // left.
    const struct { int64_t free, used, bought, left; } cases[] = {{3, 3, 1, 1}, {5, 6, 0, -1}, {3, 0, 0, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(tier(1, c.free, c.used, c.bought).leftTimes(), c.left) << c.free << "/" << c.used << "/" << c.bought;
    }
    // A restart keeps the panel.
    model().reStart();
    EXPECT_NE(model().getPanelInfo(), nullptr);
}

// Two groups go in and one list comes out, ordered by the items' configured sort value and not by
// group or id.
TEST_F(ColosseumData, SettlementAwardsSortedByDescendingSortValue) {
    google::protobuf::RepeatedPtrField<AP::pt_arena_award> awards;
    *awards.Add() = group({{100001, 1}, {100002, 2}});
    *awards.Add() = group({{4001001, 3}, {1060001, 4}, {1011010, 5}});
    model().setResultData(1, 2, {1, 3}, awards);
    const ColosseumManager::ResultData* result = model().getResultData();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->starList, (Floors{1, 3}));
    Floors tids;
    for (const auto& item : result->awardList) {
        tids.push_back(item->getTid());
    }
    // Both items of the first group stand at opposite ends, which shows that the groups are joined
    // before sorting and not sorted one by one.
    EXPECT_EQ(tids, (Floors{100002, 4001001, 1060001, 1011010, 100001}));
    // The count of 2 was given with item 100002, so it has moved together with its item.
    EXPECT_EQ(result->awardList[0]->getCount(), 2);
}

struct ColosseumSmallData : ::testing::Test {
    ClientFixture t{smallTables(), Start::NoWindows};
};

// The small table writes awards = 0 for floor 6012 where other floors have a table, so the reader
// must accept a plain number there.
TEST_F(ColosseumSmallData, AFloorWithoutAwardsHasEmptyLists) {
    const ColosseumFloorBaseVo* floor = t.module<ColosseumManager>().getFloorData(6012);
    ASSERT_NE(floor, nullptr);
    for (int stars = 1; stars <= 3; ++stars) {
        EXPECT_TRUE(floor->getStarAwardList(stars).empty()) << stars;
    }
    EXPECT_TRUE(floor->getAwards().empty());
}

// The controller.

struct ColosseumFlow : ColosseumWire {
    using ColosseumWire::ColosseumWire;
    UI& ui() { return t.ui(); }
    bool completeOpen() { return ui().isOpened(ColosseumController::kCompleteView); }
    // May be called when the window is not open. The frame lets the closing finish before a test
    // settles again.
    void closeComplete() {
        if (completeOpen()) {
            ui().close(ColosseumController::kCompleteView);
            t.frames(1);
        }
    }
};

// Counts the panel requests sent so far after each step. An entry asks only while a panel is still
// wanted, and a settlement asks by itself because it changes the stars and tries.
TEST_F(ColosseumFlow, ThePanelIsAskedOnTheFirstSceneEntryThenAfterASettlementOrARestart) {
    bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    // The second entry finds the panel already asked for and sends nothing, even though no reply
    // has come yet.
    bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_EQ(sent<AP::CS_DUP_ARENA_PANEL>(), 1u);
    enterFloor();
    EXPECT_EQ(sent<AP::CS_DUP_ARENA_PANEL>(), 1u);
    report(0);
    EXPECT_EQ(sent<AP::CS_DUP_ARENA_PANEL>(), 2u);
    bus().dispatchEvent(Event::GAME_RESTARTED);
    // The restart makes the panel wanted again, and the scene change that follows is counted as
    // the third request.
    leaveToWorld();
    EXPECT_EQ(sent<AP::CS_DUP_ARENA_PANEL>(), 3u);

    // The reply lands in the model.
    AP::SC_DUP_ARENA_PANEL panel;
    // Only a part of the fields is filled, enough to see that the tier, its tries and a floor's
    // history each reach the model.
    auto* t1 = panel.add_list();
    t1->set_trans(1);
    t1->set_free_times(3);
    auto* f = t1->add_floor();
    f->set_floor(6011);
    f->add_history_star_list(2);
    receive(panel);
    ASSERT_NE(colosseum().getFloorMsgData(6011), nullptr);
    EXPECT_EQ(colosseum().getFloorMsgData(6011)->history_star_list, (Floors{2}));
    EXPECT_EQ(colosseum().getMsgDataByZsLv(1)->free_times, 3);
    // The trace packet is stored as it comes; the end time is a plain number here and no panel has
    // to be open.
    trace(2, 1234);
    ASSERT_NE(colosseum().getTraceData(), nullptr);
    EXPECT_EQ(colosseum().getTraceData()->star, 2);
    EXPECT_EQ(colosseum().getTraceData()->time, 1234);
}

// A win waits five seconds before its window opens, a failure does not wait, and leaving the floor
// drops a window still waiting.
TEST_F(ColosseumFlow, SettlementTiming) {
    enterFloor();
    report(1, {1});
    t.advance(4.8);
    EXPECT_FALSE(completeOpen());
    // 4.8 and 0.4 seconds make 5.2, so the two checks stand on either side of the five seconds.
    t.advance(0.4);
    EXPECT_TRUE(completeOpen()) << "five seconds after a win";
    // The window must be gone, or the check after the failure would see the one from the win.
    closeComplete();

    report(0);
    t.frames(1);
    EXPECT_TRUE(completeOpen()) << "at once after a failure";
    closeComplete();

    report(1);
    t.advance(2);
    // Left after two seconds; the four that follow bring the total to six, past the moment at
    // which the window would have opened.
    leaveToWorld();
    t.advance(4);
    EXPECT_FALSE(completeOpen()) << "left within the five seconds";
    ASSERT_NE(colosseum().getResultData(), nullptr) << "the result is stored all the same";
}

// Follows the role's lock from the countdown to each of its three ends: the countdown finishing,
// leaving the floor, and a restart. Each must release the role, or the player could not move
// afterwards.
TEST_F(ColosseumFlow, TheCountdownLocksTheRoleAndItsEndShowsTheStartWithoutAutoBattle) {
    std::vector<OddTimeRequest> asked;
    struct Ear : Lifetime {
        std::vector<OddTimeRequest>* out;
        void on(const OddTimeRequest& r) { out->push_back(r); }
    } ear;
    ear.out = &asked;
    bus().addEventListener<&Ear::on>(Event::DUP_ODD_TIME_VIEW, &ear);
    // The same packet serves other dungeons, so in the world the colosseum must leave it alone.
    countdown(3);
    EXPECT_TRUE(asked.empty()) << "outside the colosseum";

    enterFloor();
    // Set up after the floor is entered, so that only events caused by the countdown are recorded
    // and their order can be compared exactly.
    BusRecorder fight{bus(), Event::STOP_FIGHT, Event::STOP_COUNTERATTACK, Event::STOP_AUTO_FIGHT};
    int autoStarts = 0;
    struct AutoEar : Lifetime {
        int* n;
        void on(const std::optional<AutoFightVo>&, const std::optional<bool>&) { ++*n; }
    } autoEar;
    autoEar.n = &autoStarts;
    bus().addEventListener<&AutoEar::on>(Event::START_AUTO_FIGHT, &autoEar);
    countdown(3);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].oddTime, 3);
    EXPECT_TRUE(t.module<RoleManager>().isLocked());
    EXPECT_EQ(fight.lines, (std::vector<std::string>{"STOP_FIGHT", "STOP_COUNTERATTACK", "STOP_AUTO_FIGHT"}));
    // Called by hand in place of the countdown window, which is only recorded here. The lock has
    // to last until this call.
    asked[0].finishCB();
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    EXPECT_TRUE(ui().isOpened(ColosseumController::kStartBattleView));
    EXPECT_EQ(autoStarts, 0);

    // Leaving during the countdown lets the role go.
    countdown(3);
    // The lock is checked first, since otherwise the release below would also pass if the second
    // countdown had not locked at all.
    ASSERT_TRUE(t.module<RoleManager>().isLocked());
    leaveToWorld();
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    // The controller's own note of holding the role has to be cleared with the lock; if it stayed
    // set, the two would no longer agree.
    EXPECT_FALSE(t.module<ColosseumController>().isHoldingRole());

    // And so does a restart.
    enterFloor();
    countdown(3);
    ASSERT_TRUE(t.module<RoleManager>().isLocked());
    bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
}

// There are two ways out: the general exit button asks first, while the settlement window's own
// leave goes straight to the server.
TEST_F(ColosseumFlow, TheExitAsksInsideOnlyAndTheSettlementsLeaveSendsAtOnce) {
    bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_TRUE(t.alerts().empty()) << "outside the colosseum";
    enterFloor();
    bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_EQ(t.alerts(), (std::vector<std::string>{LanguageUtil::getLanguage(80008)}));
    EXPECT_EQ(sent<P::CS_DUP_EXIT>(), 0u) << "not before the yes";
    const AlertData* shown = t.module<Alert>().shown();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->yesCallback);
    // Runs the yes answer directly. Only this sends the packet, as the count of 0 just before it
    // shows.
    shown->yesCallback();
    EXPECT_EQ(sent<P::CS_DUP_EXIT>(), 1u);
    // No question is asked this time, so the count rises from 1 to 2 at once.
    bus().dispatchEvent(Event::REQ_COLOSSEUM_EXIT_DUP);
    EXPECT_EQ(sent<P::CS_DUP_EXIT>(), 2u);
    // The second argument becomes the number of tries bought in the packet.
    t.module<ColosseumController>().onReqArenaBuy(6011, 2);
    EXPECT_EQ(last<AP::CS_DUP_ARENA_BUY>().times(), 2);
}

// The floor is remembered on entry and used once on the way out, so the player comes back to the
// boss just fought.
TEST_F(ColosseumFlow, LeavingAFloorReopensTheHubOnTheColosseumTabAtThatFloor) {
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Colosseum, true);
    std::vector<TabRequest> opens;
    struct Ear : Lifetime {
        std::vector<TabRequest>* out;
        // An event without a request is stored as a default one, so it is still counted and the
        // tab check would then fail.
        void on(const std::optional<TabRequest>& r) { out->push_back(r.value_or(TabRequest{})); }
    } ear;
    ear.out = &opens;
    bus().addEventListener<&Ear::on>(Event::OPEN_TOWER_VIEW, &ear);
    enterFloor(6017);
    EXPECT_EQ(t.module<ColosseumController>().lastFloorId(), 6017);
    leaveToWorld();
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].tabType, TowerConst::TabType::Colosseum.type);
    EXPECT_EQ(opens[0].subTabType, 6017);
    // A further scene change in the world opens nothing, because the remembered floor was used up
    // by the first.
    leaveToWorld();
    EXPECT_EQ(opens.size(), 1u) << "once per floor left";
}

// The colosseum health, and the own head's five segments.
TEST_F(ColosseumFlow, HealthRecordsReachThePlayersInTheScene) {
    auto role = t.module<RoleManager>().getRoleBaseVoPtr();
    // Set before the thing is added to the scene, since the health records are matched to players
    // by this id.
    role->setID(77);
    enterFloor();
    // The scene's thing shares this record, so health written through the scene can be read from
    // role and is also what the head shows.
    scene().addThing(std::make_shared<Livething>(role));
    auto* head = t.ui().open<PlayerHeadView>();
    ASSERT_NE(head, nullptr);
    AP::SC_DUP_ARENA_HP hp;
    // Player 77 is in the scene and 999 is not. The absent one follows in the same packet and must
    // not disturb the other.
    for (auto [id, max, count] : {std::tuple{77, 100, 81}, std::tuple{999, 50, 50}}) {
        auto* r = hp.add_list();
        r->set_player_id(id);
        r->set_max(max);
        r->set_count(count);
    }
    receive(hp);
    EXPECT_EQ(role->getActivityMaxHp(), 100);
    EXPECT_EQ(role->getActivityHp(), 81);
    // With 100 as the maximum each of the five segments stands for 20. At 81 the fifth still holds
    // one point and is shown; at 80 it is empty and hidden.
    const auto bar5 = head->getWidget("colosseumHpArea")->seekByName("hpBar5");
    EXPECT_TRUE(bar5->isVisible());
    AP::SC_DUP_ARENA_HP_UPDATE update;
    // The update carries only the current health, so the maximum from the full list has to be
    // kept.
    update.set_player_id(77);
    update.set_hp(80);
    receive(update);
    EXPECT_EQ(role->getActivityHp(), 80);
    EXPECT_FALSE(bar5->isVisible()) << "one segment out";
    update.set_player_id(999);
    update.set_hp(1);
    receive(update); // absent: skipped
    EXPECT_EQ(role->getActivityHp(), 80);
}

// The settlement window.

struct ColosseumSettlement : ColosseumFlow {
    ColosseumSettlement() = default;
    explicit ColosseumSettlement(FixtureOptions o) : ColosseumFlow(std::move(o)) {}
    ColosseumCompleteView* view() { return ui().getView<ColosseumCompleteView>(ColosseumController::kCompleteView); }
    // Enters the floor, reports a win and waits until its window is due. The result is null if no
    // window opened. Before a second call the old window has to be closed and the floor left, as
    // the tests here do, so that each settlement starts from the world.
    ColosseumCompleteView* settle(int64_t floor, std::initializer_list<int64_t> stars, size_t awards = 0) {
        enterFloor(floor);
        // One group is sent even when it is empty, so the receiver also meets a group without
        // awards.
        std::vector<AP::pt_arena_award> groups(1);
        for (size_t i = 0; i < awards; ++i) {
            auto* p = groups[0].add_awards();
            p->set_tid(100001);
            p->set_count(1);
        }
        report(1, stars, groups);
        // Just past the five seconds a win waits, which leaves the window about 0.2 seconds old
        // when it is returned.
        t.advance(5.2);
        return view();
    }
    // The area has to be named as well, because the fail panel and the button row each have a
    // btnExit.
    engine::Button& button(const char* area, const char* name) {
        return *view()->getWidget(area)->seek<engine::Button>(name);
    }
    std::vector<std::string> requests;
    struct Ear : Lifetime {
        std::vector<std::string>* out;
        void on(int64_t id, int type) { out->push_back(std::to_string(id) + ":" + std::to_string(type)); }
    } ear;
    // The base set-up runs first, since the listener needs the client it prepares. The list is
    // tied to the listener before any event can arrive.
    void SetUp() override {
        ColosseumFlow::SetUp();
        ear.out = &requests;
        bus().addEventListener<&Ear::on>(Event::REQUEST_ENTER_DUP, &ear);
    }
};

TEST_F(ColosseumSettlement, AFailureShowsOnlyTheFailPanels) {
    enterFloor();
    // Stars are sent with the failure on purpose: the type alone decides which panels are shown.
    report(0, {1, 2});
    t.frames(1);
    ColosseumCompleteView* v = view();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("fail")->isVisible());
    EXPECT_TRUE(v->failPanel()->isVisible());
    EXPECT_FALSE(v->getWidget("success")->isVisible());
    EXPECT_FALSE(v->successPanel()->isVisible());
    EXPECT_EQ(v->getWidget<engine::GridView>("gvAward")->getItemCount(), 0u);
    const std::vector<std::string> sounds = t.soundsPlayed();
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [](const std::string& p) { return p.find("tz_win") != std::string::npos; }));
    // Leave: closes and asks the controller.
    t.tap(button("fail", "btnExit"));
    t.frames(1);
    EXPECT_FALSE(completeOpen());
    // The window does not send the exit itself but asks the controller, and exactly one packet
    // must come of it.
    EXPECT_EQ(sent<P::CS_DUP_EXIT>(), 1u);
}

// Again is offered while the recorded history is below three stars, and Next while the floor has
// one after it. The two are independent, so all four combinations are tried.
TEST_F(ColosseumSettlement, ButtonsFollowTheRecordedStarsAndTheNextFloor) {
    const struct {
        int64_t floor;
        std::vector<int64_t> recorded;
        bool again, next;
    } cases[] = {{6011, {1}, true, true},
                 {6011, {1, 2, 3}, false, true},
                 {6020, {1}, true, false},
                 {6020, {1, 2, 3}, false, false}};
    for (const auto& c : cases) {
        // Both floors get the recorded stars, so one panel serves each case whichever of them is
        // settled.
        colosseum().setPanelInfo(Panel{
            {tier(1, 3, 0, 0, {{6011, c.recorded, c.recorded}}), tier(2, 3, 0, 0, {{6020, c.recorded, c.recorded}})}});
        // The report itself always brings one star. What decides about Again is the record in the
        // panel, not this result.
        ColosseumCompleteView* v = settle(c.floor, {1});
        ASSERT_NE(v, nullptr) << c.floor;
        EXPECT_TRUE(v->getWidget("success")->isVisible());
        engine::Button& again = button("btnArea", "btnAgain");
        engine::Button& next = button("btnArea", "btnNext");
        engine::Button& exit = button("btnArea", "btnExit");
        EXPECT_EQ(again.isVisible(), c.again) << c.floor << " " << c.recorded.size();
        EXPECT_EQ(next.isVisible(), c.next) << c.floor << " " << c.recorded.size();
        // Exit is always shown, and each of the others adds one: true and true give 3, which needs
        // the narrow width, while one or two buttons get the wide one.
        const size_t shown = 1 + c.again + c.next;
        const double width = shown == 3 ? ColosseumCompleteView::kNarrowWidth : ColosseumCompleteView::kWideWidth;
        EXPECT_EQ(exit.getSize().width, width);
        if (shown == 1) {
            const double area = v->getWidget("btnArea")->getSize().width;
            // A button's position is its left edge here, so half of the space left over goes
            // before it.
            EXPECT_DOUBLE_EQ(exit.getPositionX(), (area - width) / 2) << "Exit alone, centred";
        }
        // The window is closed and the floor left before the next case, so that settle does not
        // find the old window.
        closeComplete();
        leaveToWorld();
    }
}

// Repeats the check on a standard and on a wider screen, because parts placed from the edges can
// move out of view on only one of them.
TEST_F(ColosseumSettlement, TheSuccessPanelsButtonsAndAwardsLieOnTheScreen) {
    for (const engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        t.engine().app().setScreenSize(screen);
        // One recorded star on a floor that has a next one gives all three buttons, the tightest
        // row to fit.
        colosseum().setPanelInfo(Panel{{tier(1, 3, 0, 0, {{6011, {1}, {1}}}), tier(2, 3, 0, 0)}});
        ColosseumCompleteView* v = settle(6011, {1}, 3);
        ASSERT_NE(v, nullptr) << screen.width;
        for (const char* name : {"btnAgain", "btnNext", "btnExit"}) {
            engine::Button& b = button("btnArea", name);
            ASSERT_TRUE(b.isVisible()) << name;
            EXPECT_TRUE(liesOnScreen(t, b)) << name << " at " << screen.width;
        }
        auto gv = v->getWidget<engine::GridView>("gvAward");
        for (size_t i = 0; i < gv->getItemCount(); ++i) {
            EXPECT_TRUE(liesOnScreen(t, *gv->getCell(i))) << "award " << i << " at " << screen.width;
        }
        // Again is tapped before Exit because it leaves the window open, while Exit closes it.
        t.tap(button("btnArea", "btnAgain"));
        EXPECT_EQ(requests.back(), "6011:2");
        t.tap(button("btnArea", "btnExit"));
        t.frames(1);
        EXPECT_FALSE(completeOpen());
        leaveToWorld();
    }
}

// The settled floor and the next lie in different tiers, so this shows that each button looks at
// the tries of its own floor's tier.
TEST_F(ColosseumSettlement, AgainAndNextAskTheFlowAndAGreyedOneOnlyToasts) {
    // Tier 1 has 3 - 3 = 0 tries left and tier 2 has 3. Floor 6015 belongs to the first and its
    // next floor, 6016, to the second.
    colosseum().setPanelInfo(Panel{{tier(1, 3, 3, 0, {{6011, {1}, {1}}}), tier(2, 3, 0, 0)}});
    ColosseumCompleteView* v = settle(6015, {1});
    ASSERT_NE(v, nullptr);
    engine::Button& again = button("btnArea", "btnAgain");
    auto label = again.seek<engine::Label>("btnLab");
    EXPECT_EQ(label->getParamString("textStyle"), "t3") << "tier 1 has no tries: greyed";
    // A greyed button still takes the tap; it answers with the toast about missing tries and sends
    // no request.
    t.tap(again);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(10928)}));
    EXPECT_TRUE(requests.empty());
    engine::Button& next = button("btnArea", "btnNext");
    EXPECT_EQ(next.seek<engine::Label>("btnLab")->getParamString("textStyle"), "t4") << "tier 2 has tries";
    t.tap(next);
    EXPECT_EQ(requests, (std::vector<std::string>{"6016:2"}));
    EXPECT_NE(view(), nullptr) << "the window stays open";

    // Without a tries record both act (the server decides).
    colosseum().setPanelInfo(Panel{});
    closeComplete();
    leaveToWorld();
    // The panel is now empty, so there is no count to check and the request must go out instead of
    // being held back.
    v = settle(6012, {1});
    ASSERT_NE(v, nullptr);
    t.tap(button("btnArea", "btnAgain"));
    EXPECT_EQ(requests.back(), "6012:2");
}

// Checks the timing of the stars and then the award grid in its three sizes: one row, two rows,
// and two rows that scroll.
TEST_F(ColosseumSettlement, StarsLightInTurnAndAwardsLayOutByCount) {
    ColosseumCompleteView* v = settle(6011, {1, 3}, 7);
    ASSERT_NE(v, nullptr);
    // The star pictures are named by their number, so the argument is the star itself and not a
    // position.
    auto star = [&](int i) { return v->getWidget("imgStar")->seek<engine::Picture>(std::to_string(i)); };
    // Star 1 at once, star 3 after 0.6 s; star 2 unlit at once.
    EXPECT_EQ(star(2)->getTexture(), "common2.Icon_56.png");
    EXPECT_TRUE(star(2)->isVisible());
    EXPECT_EQ(star(3)->getTexture(), "common2.Icon_55.png");
    // Together with the 0.2 seconds already gone in settle this makes 0.9, past the 0.6 at which
    // star 3 appears. Its picture is the lit one from the start and only its showing is delayed.
    t.advance(0.7);
    EXPECT_TRUE(star(3)->isVisible());
    auto gv = v->getWidget<engine::GridView>("gvAward");
    // Seven awards are too many for one row but fit into two, so the grid takes its full size and
    // needs no scrolling.
    EXPECT_EQ(gv->getItemCount(), 7u);
    EXPECT_EQ(gv->getSize().width, ColosseumCompleteView::kTwoRowWidth);
    EXPECT_EQ(gv->getSize().height, ColosseumCompleteView::kTwoRowHeight);
    EXPECT_EQ(gv->getDirection(), engine::ScrollView::Direction::None);
    closeComplete();
    leaveToWorld();

    v = settle(6011, {1}, 13);
    ASSERT_NE(v, nullptr);
    // Thirteen do not fit into two rows, so the grid can now be dragged up and down.
    EXPECT_EQ(v->getWidget<engine::GridView>("gvAward")->getDirection(), engine::ScrollView::Direction::Vertical);
    closeComplete();
    leaveToWorld();

    v = settle(6011, {1}, 3);
    ASSERT_NE(v, nullptr);
    gv = v->getWidget<engine::GridView>("gvAward");
    const double cell = 84; // the layout's cell
    // A single row is only as wide as its cells: three of 84 make 252, plus the two gaps between
    // them.
    EXPECT_DOUBLE_EQ(gv->getSize().width, 3 * cell + 2 * gv->getSpacing().x);
    EXPECT_EQ(gv->getSize().height, ColosseumCompleteView::kOneRowHeight);
}

TEST_F(ColosseumSettlement, ClosingLeavesNothingBehind) {
    // A first round: the window stays in the cache and the item cells in their pool.
    ASSERT_NE(settle(6011, {1, 2, 3}, 13), nullptr);
    closeComplete();
    leaveToWorld();
    t.advance(2);
    // Counted after two quiet seconds, so that delayed star effects and closing views are gone
    // from both counts.
    const LiveCounts before = t.liveCounts();
    // The same stars and awards as in the first round, so the pooled cells are enough and any rise
    // in the count is something left behind.
    ColosseumCompleteView* v = settle(6011, {1, 2, 3}, 13);
    ASSERT_NE(v, nullptr);
    closeComplete();
    leaveToWorld();
    t.advance(2);
    EXPECT_EQ(t.liveCounts(), before);
}

struct ColosseumSmallSettlement : ColosseumSettlement {
    ColosseumSmallSettlement() : ColosseumSettlement(smallTables()) {}
};

// The small table gives floor 6011 only two conditions, while the report claims three stars. The
// third has nothing to stand for and must stay dark, even though the server named it.
TEST_F(ColosseumSmallSettlement, AConditionTheFloorLacksStaysUnlit) {
    ColosseumCompleteView* v = settle(6011, {1, 2, 3});
    ASSERT_NE(v, nullptr);
    // Lets the delayed stars have their turn, so that a late lighting of the third would be seen.
    t.advance(1);
    auto star3 = v->getWidget("imgStar")->seek<engine::Picture>("3");
    EXPECT_EQ(star3->getTexture(), "common2.Icon_56.png");
    EXPECT_EQ(v->getWidget("imgStar")->seek<engine::Picture>("2")->getTexture(), "common2.Icon_55.png");
}

// The award show window.

struct ColosseumAwards : ColosseumWire {
    ColosseumAwards() : ColosseumWire(smallTables()) {}
    // Goes through the event and not through the window itself, so a second call while the window
    // is open checks the switch of tab and floor. The result is null when the window is not open.
    ColosseumAwardShowView* open(int tab, int64_t floor) {
        bus().dispatchEvent(Event::OPEN_AWARD_SHOW_VIEW, AwardShowRequest{tab, floor});
        t.frames(1);
        return t.ui().getView<ColosseumAwardShowView>(ColosseumController::kAwardShowView);
    }
    // The order is kept, as the tests also check that filtering does not rearrange the list.
    static Floors tids(const ColosseumAwardShowTab& page) {
        Floors out;
        for (const auto& item : page.getShowList()) {
            out.push_back(item->getTid());
        }
        return out;
    }
};

// Opens the two-star tab, changes to the one-star tab by its button, filters, and then sends new
// requests to the open window, to see when the floor changes and when it stays.
TEST_F(ColosseumAwards, TheBoxOpensItsTabAndTheFloorStaysAcrossTabs) {
    // A first round: the window and its page stay in the cache, the cells in their pool.
    open(2, 6011)->close();
    t.frames(2);
    const LiveCounts before = t.liveCounts();
    ColosseumAwardShowView* view = open(2, 6011);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getNowTabType(), 2);
    auto* page = dynamic_cast<ColosseumAwardShowTab*>(view->getNowTabShowView());
    ASSERT_NE(page, nullptr);
    // Tab 2 shows only what the second star adds, row 122, and not the one-star list as well.
    EXPECT_EQ(tids(*page), (Floors{100001, 100005}));
    // Cells show no counts.
    auto gv = page->getWidget<engine::GridView>("gv");
    ASSERT_EQ(gv->getItemCount(), 2u);
    PropsGrid* cell = PropsGrid::findItem(*gv->getCell(0));
    ASSERT_NE(cell, nullptr);
    // A count may be absent, hidden or empty; any of these means that none can be seen.
    EXPECT_FALSE(cell->getLblNum() && cell->getLblNum()->isVisible() && !cell->getLblNum()->getText().empty());

    for (const auto& b : view->getTabButtons()) {
        // Found by the type they carry, so the order of the buttons does not matter.
        if (b->getParamInt("type") == 1) {
            t.tap(*b);
        }
    }
    page = dynamic_cast<ColosseumAwardShowTab*>(view->getNowTabShowView());
    ASSERT_NE(page, nullptr);
    // A tap on a tab names no floor, so the page must get the one the window was opened with.
    EXPECT_EQ(page->getDupId(), 6011);
    // This is the order of the table. By sort value 100003 (20) would come before 100002 (30), so
    // the list is not sorted here.
    EXPECT_EQ(tids(*page), (Floors{100001, 100002, 100003, 100004}));

    // The own career only, then all again in the configured order.
    t.module<RoleManager>().getRoleBaseVo().setCareer(1);
    t.tap(*page->getWidget("cbArea"));
    // Career 1 keeps its own items and those for job 0, which suit everyone; only 100003, of job
    // 2, drops out.
    EXPECT_EQ(tids(*page), (Floors{100001, 100002, 100004}));
    t.tap(*page->getWidget("cbArea"));
    EXPECT_EQ(tids(*page), (Floors{100001, 100002, 100003, 100004}));

    // The tab already selected does nothing; another one takes the new floor, here without
    // that award: an empty grid.
    open(1, 6012);
    EXPECT_EQ(dynamic_cast<ColosseumAwardShowTab*>(view->getNowTabShowView())->getDupId(), 6011);
    open(2, 6012);
    page = dynamic_cast<ColosseumAwardShowTab*>(view->getNowTabShowView());
    // The other tab did take floor 6012, whose awards are 0 in the table, and so has nothing to
    // show.
    EXPECT_TRUE(page->getShowList().empty());

    view->close();
    t.frames(2);
    EXPECT_EQ(t.liveCounts(), before);
}

// Tapping `cbArea` toggles `cb` and refreshes the list. The box lies inside the
// area, at its left: a tap on the box itself, as on the area beside it, toggles the filter once,
// and the list shown is the one the box shows.
TEST_F(ColosseumAwards, ATapOnTheBoxOrBesideItTogglesTheOwnCareerFilterOnce) {
    t.module<RoleManager>().getRoleBaseVo().setCareer(1);
    ColosseumAwardShowView* view = open(1, 6011);
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<ColosseumAwardShowTab*>(view->getNowTabShowView());
    ASSERT_NE(page, nullptr);
    const Floors all{100001, 100002, 100003, 100004};
    const Floors own{100001, 100002, 100004};
    ASSERT_EQ(tids(*page), all);
    auto area = page->getWidget("cbArea");
    auto box = page->getWidget<engine::CheckBox>("cb");
    // The checks below only mean something if the box lies inside the area, because then one touch
    // could reach both and toggle twice, which would look like no change at all.
    ASSERT_TRUE(area && box && area->isAncestorOf(box.get()));
    ASSERT_FALSE(box->isSelected());
    // A point that belongs to the area but not to the box. It is empty when the box or another
    // widget covers everything.
    const std::optional<engine::Vector2> beside = t.pointBeside(*area, *box);
    ASSERT_TRUE(beside) << "the area itself takes a touch beside the box";

    // The order matters, as each case starts from the state the last one left. Box and area are
    // each used once to switch the filter on and once to switch it off.
    const struct {
        bool onBox;
        bool ownOnly;
    } cases[] = {{true, true}, {false, false}, {false, true}, {true, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        if (cases[i].onBox) {
            t.tap(*box);
        } else {
            t.tap(beside->x, beside->y);
        }
        EXPECT_EQ(box->isSelected(), cases[i].ownOnly) << "the box shows the filter";
        EXPECT_EQ(tids(*page), cases[i].ownOnly ? own : all) << "the list follows the tap";
        // The grid has to follow the list as well; a list that is refreshed without its grid would
        // pass the check above.
        EXPECT_EQ(page->getWidget<engine::GridView>("gv")->getItemCount(), tids(*page).size());
    }
}

// The page is opened without its window, so the type and the floor can arrive one at a time. Until
// both are known a refresh has to give an empty list and not fail.
TEST_F(ColosseumAwards, ARefreshBeforeTheFloorAndTypeShowsNothing) {
    auto* page = t.ui().open<ColosseumAwardShowTab>();
    ASSERT_NE(page, nullptr);
    page->updateListShow();
    page->setShowType(2);
    EXPECT_TRUE(page->getShowList().empty()) << "no floor yet";
    page->setParam(ViewArgs::of(int64_t(6011)));
    // The floor was the missing part, so setting it refreshes the list by itself: row 122 has two
    // items.
    EXPECT_EQ(page->getShowList().size(), 2u);
    page->setParam(ViewArgs{});
    EXPECT_EQ(page->getDupId(), 6011) << "no floor given: the floor stays";
}

TEST_F(ColosseumAwards, TheBuyWindowKeepsItsPlaceholder) {
    t.ui().open("ColosseumBuyView");
    t.frames(1);
    auto* view = t.ui().getView<View>("ColosseumBuyView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getWidget<engine::Label>("labDes")->getText(), "可消耗钻石购买挑战次数，连战连捷爽翻天！");
    EXPECT_EQ(view->getWidget<engine::RichLabel>("labLastTimes")->getText(),
              "<font color='#c6c4bb'>每天限购<font color='#74fd55'>{0}</font>次挑战次数</font>");
}

// The trace panel.

struct ColosseumTrace : ColosseumWire {
    ColosseumTrace() = default;
    explicit ColosseumTrace(FixtureOptions o) : ColosseumWire(std::move(o)) {}
    // A fixed clock makes the time left in each test a plain difference, such as kNow + 61 for 61
    // seconds.
    static constexpr int64_t kNow = 1'700'000'000;
    ColosseumTraceView* view = nullptr;
    void SetUp() override {
        ColosseumWire::SetUp();
        // The clock and the floor have to be in place before the panel opens, since it reads both.
        // The assertion here ends the test early if the panel did not open.
        t.ctx().gameManager().setServerTime(kNow);
        enterFloor();
        view = t.ui().open<ColosseumTraceView>();
        ASSERT_NE(view, nullptr);
    }
    // Straight into the model: the packet's way runs frames, which move the clock on.
    void trace(int64_t star, int64_t endTime) { colosseum().setTraceData({star, endTime}); }
    std::string tex(const std::string& name) { return view->getWidget<engine::Picture>(name)->getTexture(); }
    std::string text(const std::string& name) { return view->getWidget<engine::Label>(name)->getText(); }
    std::string rich() { return view->getWidget<engine::RichLabel>("richTime")->getText(); }
    // An effect is added to the star picture as a child, so a rise in this number means that one
    // was played.
    size_t effectsOn(const std::string& star) { return view->getWidget(star)->getChildren().size(); }
    // The time shown, without its markup.
    std::string timeShown() {
        const std::string r = rich();
        // The last opening tag is the innermost one, so the text after it is the time without any
        // markup around it. If either mark is missing the result is empty, and the comparison
        // fails with a readable message.
        const size_t at = r.rfind("'>");
        const size_t end = r.find("</font>", at);
        return at == std::string::npos || end == std::string::npos ? std::string() : r.substr(at + 2, end - at - 2);
    }
    int64_t count(int64_t tid) {
        // The list is merged by item, so the first match holds the whole amount. An item that is
        // not listed counts as 0.
        for (const auto& item : view->getAwardList()) {
            if (item->getTid() == tid) {
                return item->getCount();
            }
        }
        return 0;
    }
};

// The same panel is taken from no stars to three, so each text, icon and list must be replaced and
// not just filled once.
TEST_F(ColosseumTrace, RatingsTextsStarsAndMergedAwards) {
    trace(0, 0);
    EXPECT_EQ(text("starDesc"), LanguageUtil::getLanguage(80006));
    // The award cells show no level label.
    auto gv = view->getWidget<engine::GridView>("gvAward");
    ASSERT_GT(gv->getItemCount(), 0u);
    ASSERT_NE(PropsGrid::findItem(*gv->getCell(0)), nullptr);
    EXPECT_FALSE(PropsGrid::findItem(*gv->getCell(0))->getIsShowLvLabel());
    EXPECT_EQ(tex("imgStarIcon"), "common2.Icon_113.png");
    for (const char* s : {"star1", "star2", "star3"}) {
        EXPECT_EQ(tex(s), "common2.Icon_56.png") << s;
    }
    const ColosseumFloorBaseVo* floor = colosseum().getFloorData(kColosseumDup);
    // With no star the panel still shows the one-star awards, not an empty grid.
    EXPECT_EQ(view->getAwardList().size(), floor->getStarAwardList(1).size());

    trace(3, 0);
    EXPECT_EQ(text("starDesc"), LanguageUtil::getLanguage(80004));
    EXPECT_EQ(tex("imgStarIcon"), "common2.Icon_115.png");
    for (const char* s : {"star1", "star2", "star3"}) {
        EXPECT_EQ(tex(s), "common2.Icon_55.png") << s;
    }
    // 100001 is in all three lists: 1 + 2 + 3.
    EXPECT_EQ(count(100001), 6);
    // Merging adds counts together. It has to do so on its own copies, because the floor hands out
    // the same records each time and a sum written into them would grow with every refresh.
    EXPECT_EQ(floor->getStarAwardList(1).front()->getCount(), 1) << "the configured records are unchanged";
    // An end time of 0 means that there is none, so no clock is started and the text is hidden.
    EXPECT_FALSE(view->getWidget("richTime")->isVisible()) << "no end time";
    EXPECT_FALSE(view->isTiming());
}

// Going from three stars to two puts out star 3, so only that picture may get the effect.
TEST_F(ColosseumTrace, TheLossEffectPlaysOnceOnTheIconThatWentOut) {
    trace(3, 0);
    // Taken as a starting value, so the test depends on the increase and not on what the picture
    // already holds.
    const size_t before = effectsOn("star3");
    trace(2, 0);
    EXPECT_EQ(effectsOn("star3"), before + 1);
    EXPECT_EQ(effectsOn("star2"), 0u);
    trace(3, 0);
    // The number must not rise again: an effect belongs to losing a star, not to gaining one.
    EXPECT_EQ(effectsOn("star3"), before + 1) << "lighting again plays nothing";
}

// Walks the time left over its limits: green above 60 seconds, red from 60 down, and below 60 also
// hundredths and the leave panel.
TEST_F(ColosseumTrace, TimeLeftColoursHundredthsAndTheLeavePanel) {
    const auto leave = [&] { return view->getWidget("wtLeaveTimePanel")->isVisible(); };
    // Opening the panel may have moved the clock on, so it is set back to make 61 and 60 exact.
    t.ctx().gameManager().setServerTime(kNow);
    trace(1, kNow + 61);
    EXPECT_TRUE(view->isTiming());
    EXPECT_NE(rich().find("#74fd54"), std::string::npos);
    const std::string longer = timeShown();
    EXPECT_EQ(longer, TimeUtil::countDownTime(double(kNow + 61)));
    // One colon means minutes and seconds; a second one appears only when hundredths are added.
    EXPECT_EQ(std::count(longer.begin(), longer.end(), ':'), 1) << "no hundredths: " << longer;
    EXPECT_FALSE(leave());
    trace(1, kNow + 60);
    EXPECT_NE(rich().find("#ff3333"), std::string::npos);
    // Exactly 60 is already red, yet the leave panel is not shown before the time falls below it.
    EXPECT_FALSE(leave());
    t.advance(0.5); // the clock reads one second on
    EXPECT_NE(rich().find("#ff3333"), std::string::npos);
    const std::string shown = timeShown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ':'), 2) << "with hundredths: " << shown;
    EXPECT_TRUE(leave());
    // Runs well past the end, so the clock must stop at zero and not go on into negative time.
    t.advance(61);
    EXPECT_FALSE(view->isTiming());
    EXPECT_NE(rich().find("#74fd54"), std::string::npos) << "green again at zero";
    EXPECT_EQ(timeShown(), "00:00");
    // The leave panel writes the time with the full-width colon, unlike the text above.
    EXPECT_EQ(view->getWidget("wtLeaveTimePanel")->seek<engine::Label>("labTime")->getText(), "00：00");
    EXPECT_TRUE(leave()) << "the leave panel stays";
}

TEST_F(ColosseumTrace, ClosingLeavesNothingBehind) {
    // The panel opened in the set-up serves as the first round here, so only the second one is
    // measured.
    view->close();
    t.frames(2);
    const LiveCounts before = t.liveCounts();
    view = t.ui().open<ColosseumTraceView>();
    // Gives the panel a running clock and lit stars, so that closing has something to stop and to
    // clean up.
    trace(3, kNow + 30);
    t.advance(0.5);
    view->close();
    t.frames(2);
    EXPECT_EQ(t.liveCounts(), before);
}

// The HUD opens the panel for its colosseum mode and closes it with the mode.
TEST_F(ColosseumFlow, TheHudShowsThePanelOnlyInTheColosseumMode) {
    // A first round: the views the HUD keeps come into being.
    enterFloor();
    leaveToWorld();
    t.advance(1);
    // The counts are compared in the world both times, because the HUD shows other parts while on
    // a floor.
    const LiveCounts before = t.liveCounts();
    enterFloor();
    t.frames(1);
    auto* panel = ui().getView<ColosseumTraceView>("ColosseumTraceView");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(ui().isOpened("ColosseumTraceView"));
    // Sent as a packet this time, with the end time reckoned from the client's own clock. The
    // hundred seconds keep the timer running while the floor is left.
    trace(3, t.ctx().gameManager().getClientTime() + 100);
    EXPECT_TRUE(panel->isTiming());
    leaveToWorld();
    t.frames(1);
    EXPECT_FALSE(ui().isOpened("ColosseumTraceView"));
    t.advance(1);
    // The panel was closed with its timer still running, so equal counts also mean that the timer
    // went with it.
    EXPECT_EQ(t.liveCounts(), before);
}

struct ColosseumSmallTrace : ColosseumTrace {
    ColosseumSmallTrace() : ColosseumTrace(smallTables()) {}
};

// The small tables give four awards for one star and five for two, which is just where the grid
// changes from fitting its cells to a fixed width.
TEST_F(ColosseumSmallTrace, GridWidthAtFourAndFiveAwards) {
    const double cell = 50.4; // the layout's cell
    auto gv = view->getWidget<engine::GridView>("gvAward");
    trace(1, 0);
    ASSERT_EQ(view->getAwardList().size(), 4u);
    // Each cell brings its gap with it, the last one too, so the width is four times the sum,
    // unlike in the settlement grid.
    EXPECT_DOUBLE_EQ(gv->getSize().width, (cell + ColosseumTraceView::kCellGap) * 4);
    EXPECT_EQ(gv->getDirection(), engine::ScrollView::Direction::None);
    trace(2, 0);
    // The lists have 4 and 2 entries with 100001 in both, so merging leaves 4 + 2 - 1 = 5.
    ASSERT_EQ(view->getAwardList().size(), 5u);
    EXPECT_EQ(gv->getSize().width, ColosseumTraceView::kScrollWidth);
    EXPECT_EQ(gv->getDirection(), engine::ScrollView::Direction::Horizontal);
    // Item 100005 comes from the second list but has the sort value 50, so the sorting is done
    // after the lists are merged.
    EXPECT_EQ(view->getAwardList().front()->getTid(), 100005) << "highest sort value first";
}

} // namespace
