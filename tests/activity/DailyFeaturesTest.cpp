/*
 * Feeds server messages into five activity features and checks what comes out: the managers'
 * lists, the red points on the daily hub and main menu, the events announced and the requests sent
 * back. Each fixture builds on DailyWire and adds a helper or two that set up one kind of message
 * or scene, so a test reads as a sequence of server states. Recorders note events from their
 * construction on and keep them until cleared, so where one is created or cleared decides which
 * steps an expectation covers. Several features depend on what came before, such as an unlock, an
 * earlier status or a restart, so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activity/DailyWire.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/FirstRechargeController.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/BeStrongManager.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/model/FindResourcesManager.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/activity/model/TavrinManager.h"
#include "game/activity/view/TowersActivityView.h"
#include "game/chat/ChatEvents.h"
#include "game/dup/DupEvents.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/event/Event.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "support/BusRecorder.h"

namespace {

using namespace activitytest;
namespace Fn = ModuleOpenConst::FunctionId;
using Lines = std::vector<std::string>;
using ActivityConst::AwardStatus;

// Random encounters.

struct Encounter {
    // Function id, which picks the configuration row, the icon and what a click does. Several
    // encounters in one list may share it.
    int64_t id;
    // Tells encounters with the same function id apart; getTavrniVo looks them up by this value.
    int32_t signId;
    // Sort key of the list, smallest first. For a ruin 0 means doable and 1 cleared; for the boss
    // it is the unique id that a click hands on, so 1 there would not mean cleared.
    int32_t info2;
    // Last and defaulted so that ruins can leave it out; the boss entries put their map here.
    int32_t info1 = 0;
};

// Each call of encounters sends a complete list that takes the place of the one before. Entries
// start at kNow and end 600 later, so they count as running when the test looks at them.
struct Tavrin : DailyWire {
    TavrinManager& tavrin() { return t.module<TavrinManager>(); }
    bool tabPoint() { return t.module<DailyManager>().getRedPointByKey(ActivityConst::TabType::TavrinTab.type); }
    void encounters(const std::vector<Encounter>& list) {
        P::SC_ACTIVITY_RAND_INFO m;
        for (const Encounter& e : list) {
            auto* r = m.add_event_list();
            r->set_id(static_cast<int32_t>(e.id));
            r->set_sign_id(e.signId);
            r->set_info1(e.info1);
            r->set_info2(e.info2);
            r->set_time(static_cast<int32_t>(kNow + 600));
            r->set_start_time(static_cast<int32_t>(kNow));
        }
        receive(m);
    }
    // The hub's entry list holds the same pointer type, so one helper serves both. The cast is to
    // a reference: an entry of another type throws and fails the test instead of giving a wrong
    // id.
    std::vector<int64_t> signIds(const std::vector<TavrinManager::Ptr>& list) {
        std::vector<int64_t> ids;
        for (const auto& vo : list) {
            ids.push_back(dynamic_cast<const TavrinVo&>(*vo).getSignId());
        }
        return ids;
    }
};

TEST_F(Tavrin, TheListIsOrderedByInfo2AndAClearedRuinStaysListedButNotDoable) {
    BusRecorder bus{t.bus(), Event::UDDATE_ACTIVITY_STATE};
    BusRecorder ear{tavrin(), TavrinManager::LocalEvent::UPATE_INFO};
    // The info2 values 1, 0 and 7 give the order 2, 1, 3 by sign id. Taking out sign 1, the
    // cleared ruin, leaves 2 and 3 as doable.
    encounters({{Fn::TreasureMapDup, 1, 1}, {Fn::TreasureMapDup, 2, 0}, {Fn::AncientBat, 3, 7, 3001}});
    EXPECT_EQ(bus.lines, Lines{"UDDATE_ACTIVITY_STATE"});
    EXPECT_EQ(ear.lines, Lines{"UPATE_INFO"});
    std::vector<int64_t> listed;
    for (const auto& vo : tavrin().getTavrinList()) {
        listed.push_back(vo->getSignId());
    }
    EXPECT_EQ(listed, (std::vector<int64_t>{2, 1, 3}));
    EXPECT_EQ(signIds(tavrin().getCanDoTavrniList()), (std::vector<int64_t>{2, 3}));
    EXPECT_TRUE(tabPoint());
    const TavrinVo* boss = tavrin().getTavrniVo(3);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getInfo1(), 3001);
    EXPECT_EQ(boss->getTime(), kNow + 600);
    // A HUD entry of the encounters tab, running since its start.
    EXPECT_EQ(boss->getType(), ActivityConst::TabType::TavrinTab.type);
    EXPECT_EQ(boss->getState(), static_cast<int64_t>(ActivityConst::LimitActivityState::Star));
    EXPECT_EQ(boss->getOpenTime(), kNow);
    EXPECT_EQ(boss->getIcon(), Fn::AncientBat);
    EXPECT_EQ(tavrin().getTavrniVo(9), nullptr);
    // The daily hub's entry list ends with the doable ones.
    EXPECT_EQ(signIds(t.module<DailyManager>().getEnterIconList()), (std::vector<int64_t>{2, 3}));

    // Only cleared ruins: listed, none doable, the point goes off.
    encounters({{Fn::TreasureMapDup, 1, 1}});
    EXPECT_EQ(tavrin().getTavrinList().size(), 1u);
    EXPECT_TRUE(tavrin().getCanDoTavrniList().empty());
    EXPECT_FALSE(tabPoint());
}

TEST_F(Tavrin, AnEmptyListTurnsTheTabPointOffAndARestartLeavesThePoint) {
    encounters({{Fn::AncientBat, 1, 4}});
    ASSERT_TRUE(tabPoint());
    // The restart empties the manager's list but does not touch the hub's flag, so the point stays
    // lit until the next message. The empty list sent afterwards is what turns it off.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(tavrin().getTavrinList().empty());
    EXPECT_TRUE(tabPoint());
    encounters({});
    EXPECT_FALSE(tabPoint());
    EXPECT_TRUE(tavrin().getCanDoTavrniList().empty());
}

TEST_F(Tavrin, AClickGoesWhereTheEncounterIsPlayed) {
    unlock(Fn::TreasureMapDup);
    BusRecorder bus{t.bus(), Event::FLY_TREASURE_MAP_BOSS_POS, Event::OPEN_TREASURE_MAP_DUP_ENTER};
    // One encounter for each outcome of a click: the boss flies to a position, the ruin opens its
    // entrance, and the third function leads to neither event.
    encounters({{Fn::AncientBat, 1, 777, 3001}, {Fn::TreasureMapDup, 2, 0}, {Fn::Welfare, 3, 0}});
    // The boss is reached by its unique id, not its map.
    tavrin().linkToActivity(tavrin().getTavrniVo(1));
    EXPECT_EQ(bus.lines, Lines{"FLY_TREASURE_MAP_BOSS_POS 777"});
    bus.clear();
    tavrin().linkToActivity(tavrin().getTavrniVo(2));
    // The event carries no value here, which the recorder writes as nil.
    EXPECT_EQ(bus.lines, Lines{"OPEN_TREASURE_MAP_DUP_ENTER nil"});
    bus.clear();
    tavrin().linkToActivity(tavrin().getTavrniVo(3));
    // Null is accepted and does nothing, so a lookup that found no encounter can be passed
    // straight on. The check below covers this call and the one before it.
    tavrin().linkToActivity(nullptr);
    EXPECT_TRUE(bus.lines.empty());
}

TEST_F(Tavrin, AnEncounterWithoutConfigurationIsLoggedNotAsserted) {
    // A configured function gives its row; an unknown one gives null and leaves both its id and
    // the table name in the log.
    const TavrinBaseVo* ruins = tavrin().getBaseVo(Fn::TreasureMapDup);
    ASSERT_NE(ruins, nullptr);
    EXPECT_EQ(ruins->getName(), "远古遗迹");
    EXPECT_EQ(ruins->getSortId(), 1);
    EXPECT_EQ(tavrin().getBaseVo(4242), nullptr);
    EXPECT_TRUE(t.log().contains("4242"));
    EXPECT_TRUE(t.log().contains("strange_meet"));
    // Still listed and doable as the server says; its click does nothing.
    BusRecorder bus{t.bus(), Event::FLY_TREASURE_MAP_BOSS_POS, Event::OPEN_TREASURE_MAP_DUP_ENTER};
    // With info2 at 0 the entry counts as doable, although no row exists for its id.
    encounters({{4242, 1, 0}});
    EXPECT_EQ(tavrin().getCanDoTavrniList().size(), 1u);
    tavrin().linkToActivity(tavrin().getTavrniVo(1));
    EXPECT_TRUE(bus.lines.empty());
}

// Become-stronger guide.

struct BeStrong : DailyWire {
    BeStrongManager& guide() { return t.module<BeStrongManager>(); }
    // Dereferences the list unchecked, so the group must exist: an unknown group yields null, not
    // an empty list.
    std::vector<int64_t> order(int64_t group) {
        std::vector<int64_t> ids;
        for (const BeStrongBaseVo& vo : *guide().getSortedListByType(group)) {
            ids.push_back(vo.getId());
        }
        return ids;
    }
    // Scene 13101 is the trial tower's first floor in the shipped dungeon catalogue.
    void scene(SceneConst::SceneType type, int64_t tid = 1001) {
        SceneBaseVo s;
        s.tid = tid;
        s.type = type;
        t.module<SceneManager>().setCurSceneBaseVo(s);
    }
};

TEST_F(BeStrong, TheShippedTableGivesSixGroupsInOrder) {
    const auto& groups = guide().getBeStrongTypeList();
    ASSERT_EQ(groups.size(), 6u);
    size_t entries = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        // The group at index i has type i + 1, so the types run from 1 to 6 without a gap and in
        // ascending order.
        EXPECT_EQ(groups[i].type, int64_t(i) + 1);
        entries += groups[i].list.size();
    }
    EXPECT_EQ(entries, 34u);
    EXPECT_EQ(groups[0].name, "我要经验");
    EXPECT_EQ(groups[5].name, "我要福利");
    EXPECT_EQ(groups[5].list.size(), 9u);
    // One past the last group, which gives null.
    EXPECT_EQ(guide().getSortedListByType(7), nullptr);
}

TEST_F(BeStrong, UnlockedEntriesComeFirstThenStarsThenIdAndUnlockingReorders) {
    // Group 1: ids 1-4 five stars, 5 four, 6 and 7 three.
    EXPECT_EQ(order(1), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7}));
    unlock(2132); // entry 7, three stars
    unlock(1100); // entry 2, five stars
    // Unlocked entries lead, 2 with five stars before 7 with three. The locked ones follow by
    // stars and then id: 1, 3, 4, then 5, then 6.
    EXPECT_EQ(order(1), (std::vector<int64_t>{2, 7, 1, 3, 4, 5, 6}));
    unlock(1100, false);
    // Locked again, entry 2 falls back among the locked five-star entries, between 1 and 3, while
    // 7 stays in front despite its three stars.
    EXPECT_EQ(order(1), (std::vector<int64_t>{7, 1, 2, 3, 4, 5, 6}));
}

TEST_F(BeStrong, TheRecommendationFollowsTheLevelOutsideTheTower) {
    auto& role = t.module<RoleManager>().getRoleBaseVo();
    struct Case {
        int64_t level;
        int64_t group;
    };
    // The levels sit on both sides of each boundary: up to 39 gives group 1, 40 to 79 gives group
    // 3, and from 80 on group 2.
    for (const Case& c : {Case{1, 1}, Case{39, 1}, Case{40, 3}, Case{79, 3}, Case{80, 2}, Case{200, 2}}) {
        role.setLevel(c.level);
        EXPECT_EQ(guide().getRecommendID(), c.group) << c.level;
    }
    // Level 10 would give group 1 elsewhere, so the 2 below can come only from standing in the
    // tower scene.
    scene(SceneConst::SceneType::Tower, 13101);
    role.setLevel(10);
    EXPECT_EQ(guide().getRecommendID(), 2);
}

TEST_F(BeStrong, TheTabPointGoesOnAtUnlockAndOffAtRestart) {
    auto& hub = t.module<DailyManager>();
    // The unlock alone lights the point, without a server message. Unlike the encounters' point,
    // this one is cleared by the restart.
    unlock(Fn::BeStrong);
    EXPECT_TRUE(hub.getRedPointByKey(ActivityConst::TabType::BeStrongTab.type));
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(hub.getRedPointByKey(ActivityConst::TabType::BeStrongTab.type));
}

// Resource retrieval.

struct Retrieval {
    int32_t id;
    // Retrievals left. One record with a value above 0 in a whole list is enough to light the tab.
    int32_t times;
    std::vector<std::pair<int64_t, int32_t>> awards; // tid, colour
};

// Two messages feed this feature. The whole list replaces the records, sorts their awards and
// decides the tab's point; the update patches records already held and does neither of the other
// two.
struct FindResources : DailyWire {
    FindResourcesManager& finds() { return t.module<FindResourcesManager>(); }
    bool tabPoint() { return t.module<DailyManager>().getRedPointByKey(ActivityConst::TabType::FindResourcesTab.type); }
    static void fill(ActivityProtocol::pt_lost_and_found& r, const Retrieval& in) {
        r.set_id(in.id);
        r.set_times(in.times);
        for (const auto& [tid, colour] : in.awards) {
            auto* a = r.add_award_list();
            a->set_tid(tid);
            a->set_count(10);
            a->set_color(colour);
        }
        // These amounts differ from one another, so a mixed-up field would show: yb 20 is read
        // back as the voucher and hyd_left 30 as the active points.
        r.set_diamond(50);
        r.set_yb(20);
        r.set_hyd_left(30);
        r.set_hyd_gain(5);
    }
    void whole(const std::vector<Retrieval>& list, int32_t rate = 5000) {
        P::SC_LOST_AND_FOUND m;
        for (const Retrieval& r : list) {
            fill(*m.add_list(), r);
        }
        // The rate is sent once for the message, yet is read back from a single record, so the
        // manager has to hand it down to the records.
        m.set_rate(rate);
        receive(m);
    }
    void changes(const std::vector<Retrieval>& list) {
        P::SC_LOST_AND_FOUND_UPDATE m;
        for (const Retrieval& r : list) {
            fill(*m.add_list(), r);
        }
        receive(m);
    }
    static std::vector<int64_t> tids(const FindResourcesVo& vo) {
        std::vector<int64_t> out;
        for (const auto& a : vo.getAwardList()) {
            out.push_back(a.tid);
        }
        return out;
    }
};

TEST_F(FindResources, TheWholeListLightsTheTabWhenSomethingIsLeftAndSortsAwardsByColour) {
    BusRecorder ear{finds(), FindResourcesManager::LocalEvent::UPDATE_INFO};
    // Only record 3 has retrievals left, which is enough for the point. Its colours 1, 4 and 2 put
    // the awards in the order 102, 103, 101, highest colour first.
    whole({{1, 0, {}}, {3, 2, {{101, 1}, {102, 4}, {103, 2}}}, {77, 0, {}}});
    EXPECT_EQ(ear.lines, Lines{"UPDATE_INFO"});
    EXPECT_TRUE(tabPoint());
    const auto& list = finds().getFindResourcesData();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].getName(), "远古魔牢");
    EXPECT_EQ(tids(list[1]), (std::vector<int64_t>{102, 103, 101}));
    EXPECT_EQ(list[1].getRate(), 5000);
    EXPECT_EQ(list[1].getVoucher(), 20);
    EXPECT_EQ(list[1].getActivePoint(), 30);
    // No row: listed without name and icon.
    EXPECT_EQ(list[2].getId(), 77);
    EXPECT_EQ(list[2].getName(), "");
    EXPECT_EQ(list[2].getIcon(), 0);

    whole({{1, 0, {}}, {2, 0, {}}});
    EXPECT_FALSE(tabPoint());
    // Lights the point again, so that the empty list that follows is shown to turn it off.
    whole({{1, 1, {}}});
    whole({});
    EXPECT_FALSE(tabPoint());
}

TEST_F(FindResources, ChangesPatchHeldRecordsKeepTheServersOrderAndLeaveThePoint) {
    whole({{1, 2, {{101, 1}, {102, 4}}}, {2, 1, {}}});
    BusRecorder ear{finds(), FindResourcesManager::LocalEvent::UPDATE_INFO};
    // Record 1 is held and gets patched; 99 is not held and is dropped instead of added, so the
    // size stays 2. The awards keep the order sent, 201 before 202, where a whole list would put
    // colour 5 first.
    changes({{1, 0, {{201, 1}, {202, 5}}}, {99, 3, {}}});
    EXPECT_EQ(ear.lines, Lines{"UPDATE_INFO"});
    const auto& list = finds().getFindResourcesData();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getTimes(), 0);
    EXPECT_EQ(tids(list[0]), (std::vector<int64_t>{201, 202}));
    EXPECT_EQ(list[1].getTimes(), 1);
    EXPECT_TRUE(tabPoint());
    // An id the list lacks changes nothing and still announces.
    ear.clear();
    changes({{99, 3, {}}});
    EXPECT_EQ(ear.lines, Lines{"UPDATE_INFO"});
    EXPECT_EQ(finds().getFindResourcesData().size(), 2u);
}

TEST_F(FindResources, ARetrievalIsSentAndARestartForgetsListAndChoice) {
    // The first argument becomes the find type and the second the record id; the distinct values 2
    // and 3 would reveal a swap.
    t.bus().dispatchEvent(Event::SEND_GET_LOST_REWARD, int64_t(2), int64_t(3));
    ASSERT_EQ(sent<P::CS_LOST_AND_FIND>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_LOST_AND_FIND>()->findtype(), 2);
    EXPECT_EQ(t.server().lastOf<P::CS_LOST_AND_FIND>()->id(), 3);
    whole({{1, 2, {}}});
    // Set to true first, so that false after the restart can only come from the reset.
    finds().setUpAlertState(true);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(finds().getFindResourcesData().empty());
    EXPECT_FALSE(finds().getUpAlertState());
}

// First recharge.

struct FirstRecharge : DailyWire {
    FirstRechargeManager& offer() { return t.module<FirstRechargeManager>(); }
    // Model and item numbers are built from the day, 100 + d and 1000 + d, so a value read back
    // tells which day's package it came from: day 3 has model 103 and item 1003. Without days the
    // message carries no packages.
    void status(AwardStatus s, int32_t today, const std::vector<int32_t>& got, const std::vector<int32_t>& days = {}) {
        P::SC_FIRST_RECHARGE_STATUS m;
        m.set_status(static_cast<int32_t>(s));
        m.set_today(today);
        for (int32_t d : got) {
            m.add_got_days(d);
        }
        for (int32_t d : days) {
            auto* a = m.add_award_list();
            a->set_day(d);
            a->set_model_id(100 + d);
            auto* item = a->add_awards();
            item->set_tid(1000 + d);
            item->set_count(1);
        }
        receive(m);
    }
    // Stands for the main interface being ready. A window made due by a status message opens at
    // this event, not at the message itself.
    void mainUIFinish() { t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>(true), false); }
    bool windowOpen() { return t.ui().isOpened(FirstRechargeController::kView); }
};

TEST_F(FirstRecharge, TheDayStopsAtThreeClaimsOnlyGrowAndThePackagesOfTheFirstMessageStay) {
    // Today 5 is cut to 3 and the claimed day 4 is dropped, leaving days 1 and 2. Day 3 is reached
    // but unclaimed, so there is something to get.
    status(AwardStatus::Enable, 5, {1, 2, 4}, {1, 2, 3, 4});
    EXPECT_EQ(offer().getToDay(), 3);
    EXPECT_EQ(offer().getGetDayData(), (std::set<int64_t>{1, 2}));
    EXPECT_TRUE(offer().getIsHasCanGet());
    ASSERT_NE(offer().getAwardByDay(3), nullptr);
    EXPECT_EQ(offer().getAwardByDay(3)->getModel(), 103);
    EXPECT_EQ(offer().getAwardByDay(3)->getAwardList().at(0)->getTid(), 1003);
    // Day 4 is no offer day: neither claimed nor stored.
    EXPECT_TRUE(t.log().contains("first recharge"));
    // The first message has already logged, so the log is emptied to tie the next expectation to
    // the lookup of day 4.
    t.log().clear();
    EXPECT_EQ(offer().getAwardByDay(4), nullptr);
    EXPECT_TRUE(t.log().contains("找不到第\t4\t天的奖励，请联系后端小哥"));

    // The claim of day 3 is added to 1 and 2 although the message names neither. It brings a
    // package for day 1 alone, yet day 2 keeps its own from the first message.
    status(AwardStatus::Enable, 3, {3}, {1});
    EXPECT_EQ(offer().getGetDayData(), (std::set<int64_t>{1, 2, 3}));
    EXPECT_FALSE(offer().getIsHasCanGet());
    EXPECT_EQ(offer().getAwardByDay(1)->getModel(), 101);
    EXPECT_NE(offer().getAwardByDay(2), nullptr);
}

TEST_F(FirstRecharge, TheClaimFlagDrivesTheHudPointWhileUnlocked) {
    auto& menu = t.module<MainMenuManager>();
    BusRecorder ear{offer(), FirstRechargeManager::LocalEvent::UPDATE_AWARD_STATUS};
    status(AwardStatus::Enable, 1, {});
    EXPECT_EQ(ear.lines, Lines{"UPDATE_AWARD_STATUS true"});
    // The manager already reports a claim, but the function is locked, so the menu point stays
    // off. Opening the function lights it without a new status.
    EXPECT_FALSE(menu.getMainMenuRedPointState(Fn::FirstRecharge));
    t.module<ModuleOpenManager>().setModuleOpenList({Fn::FirstRecharge});
    EXPECT_TRUE(menu.getMainMenuRedPointState(Fn::FirstRecharge));
    // The request by itself changes no claim here; the point goes off once the server's next
    // status lists day 1 as claimed.
    offer().reqGetAward(1);
    ASSERT_EQ(sent<P::CS_GET_RECHARGE>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_GET_RECHARGE>()->day(), 1);
    status(AwardStatus::Enable, 1, {1});
    EXPECT_FALSE(menu.getMainMenuRedPointState(Fn::FirstRecharge));
}

TEST_F(FirstRecharge, TheIconShowsWhileNotFinishedUnlockedAndReported) {
    BusRecorder bus{t.bus(), Event::ADD_MAIN_UI_ICON, Event::REMOVE_MAIN_UI_ICON};
    const std::string add = "ADD_MAIN_UI_ICON " + std::to_string(Fn::FirstRecharge);
    const std::string remove = "REMOVE_MAIN_UI_ICON " + std::to_string(Fn::FirstRecharge);
    // Only this icon's lines: the unlock list also has the other icons checked.
    const auto mine = [&] {
        Lines out;
        for (const std::string& l : bus.lines) {
            if (l == add || l == remove) {
                out.push_back(l);
            }
        }
        return out;
    };
    status(AwardStatus::Enable, 1, {});
    t.module<ModuleOpenManager>().setModuleOpenList({Fn::FirstRecharge});
    // The status arrives while the function is locked and gives the remove; opening the function
    // then decides again on the stored status and gives the add.
    EXPECT_EQ(mine(), (Lines{remove, add}));
    bus.clear();
    status(AwardStatus::Finish, 3, {1, 2, 3});
    EXPECT_EQ(mine(), Lines{remove});
}

TEST_F(FirstRecharge, TheEffectGoesOnForAFirstNotEnableAndAFirstRechargeOpensTheWindowOnce) {
    t.standInView(std::string(FirstRechargeController::kView));
    BusRecorder ear{offer(), FirstRechargeManager::LocalEvent::ICON_EFFECT_CHANGE};
    // Being the first status and NotEnable, this turns the effect on. It is also the starting
    // point that makes the later Enable count as a fresh recharge.
    status(AwardStatus::NotEnable, 0, {}, {1, 2, 3});
    EXPECT_TRUE(offer().getShowMainIconEffect());
    EXPECT_EQ(ear.lines, Lines{"ICON_EFFECT_CHANGE"});
    status(AwardStatus::Enable, 1, {});
    EXPECT_TRUE(offer().getShowMainIconEffect());
    // The change to Enable makes the window due but does not open it; that waits for the main
    // interface.
    EXPECT_FALSE(windowOpen());
    mainUIFinish();
    EXPECT_TRUE(windowOpen());
    t.ui().close(FirstRechargeController::kView);
    // Lets the close finish before the main interface reports ready again. The window stays shut
    // then, as the one opening has been used up.
    t.advance(1.0);
    mainUIFinish();
    EXPECT_FALSE(windowOpen());
    // A first message that is not NotEnable leaves the glow off after a restart.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    // The restart itself leaves the effect on. The next status decides, and Enable as the first
    // one turns it off.
    EXPECT_TRUE(offer().getShowMainIconEffect());
    status(AwardStatus::Enable, 1, {});
    EXPECT_FALSE(offer().getShowMainIconEffect());
    // No NotEnable came before Enable since the restart, so no new recharge was seen and no window
    // is due.
    mainUIFinish();
    EXPECT_FALSE(windowOpen());
}

TEST_F(FirstRecharge, AnOpenWindowIsNotOpenedTwiceAndTheAutoTasksComeBackOnce) {
    t.standInView(std::string(FirstRechargeController::kView));
    // The window shows the packages of the status message; without them it closes at once.
    status(AwardStatus::Enable, 1, {}, {1, 2, 3});
    BusRecorder bus{t.bus(), Event::STOP_AUTO_TASK, Event::RECOVER_AUTO_TASK};
    // The flag asks for the auto tasks to be stopped while the window is up. The second event
    // finds it open and still sends the stop, yet closing recovers the tasks a single time.
    t.bus().dispatchEvent(Event::OPEN_FIRST_RECHARGE_VIEW, std::optional<bool>(true));
    t.bus().dispatchEvent(Event::OPEN_FIRST_RECHARGE_VIEW, std::optional<bool>(true));
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(bus.lines, (Lines{"STOP_AUTO_TASK", "STOP_AUTO_TASK"}));
    bus.clear();
    t.ui().close(FirstRechargeController::kView);
    t.advance(1.0);
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(bus.lines, Lines{"RECOVER_AUTO_TASK"});
    // Without the flag nothing is stopped or recovered.
    bus.clear();
    // An empty optional counts as no flag: the window can be opened and closed without touching
    // the auto tasks.
    t.bus().dispatchEvent(Event::OPEN_FIRST_RECHARGE_VIEW, std::optional<bool>());
    t.ui().close(FirstRechargeController::kView);
    t.advance(1.0);
    EXPECT_TRUE(bus.lines.empty());
}

TEST_F(FirstRecharge, TheWindowsClaimButtonTakesTheFirstDayReachedAndNotClaimed) {
    // Two days are reached and day 1 is claimed, so the button has to ask for day 2, not for day 1
    // or the unreached day 3.
    status(AwardStatus::Enable, 2, {1}, {1, 2, 3});
    t.bus().dispatchEvent(Event::OPEN_FIRST_RECHARGE_VIEW, std::optional<bool>());
    View* view = t.ui().getOpenedUI(FirstRechargeController::kView);
    ASSERT_NE(view, nullptr);
    t.tap(*view->getWidget("rechargeBtn"));
    ASSERT_EQ(sent<P::CS_GET_RECHARGE>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_GET_RECHARGE>()->day(), 2);
    // Everything reached is claimed: nothing to send.
    status(AwardStatus::Enable, 2, {2});
    // Claims add up to days 1 and 2, and day 3 is not reached yet. The count therefore stays at
    // the one request sent before.
    t.tap(*view->getWidget("rechargeBtn"));
    EXPECT_EQ(sent<P::CS_GET_RECHARGE>(), 1u);
}

TEST_F(FirstRecharge, UnlockingBeforeAnyClaimOpensTheWindowOverTheAutoTasks) {
    t.standInView(std::string(FirstRechargeController::kView));
    BusRecorder bus{t.bus(), Event::STOP_AUTO_TASK};
    status(AwardStatus::NotEnable, 0, {}, {1, 2, 3});
    // The unlock opens the window at once, without waiting for the main interface, and with the
    // flag that stops the auto tasks.
    unlock(Fn::FirstRecharge);
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(bus.lines, Lines{"STOP_AUTO_TASK"});
}

// Towers activity.

struct TowersActivity : DailyWire {
    TowersActivityManager& towers() { return t.module<TowersActivityManager>(); }
    // Item ids count up from 5000, so the second item is 5001. The end time is absolute and is
    // compared with the clock that now() reads.
    void panel(int64_t endTime, int32_t state, int items = 1) {
        P::SC_TOWER_ACTIVITY_PANEL m;
        for (int i = 0; i < items; ++i) {
            auto* it = m.add_show_item();
            it->set_tid(5000 + i);
            it->set_count(2);
        }
        m.set_end_time(endTime);
        m.set_state(state);
        receive(m);
    }
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    // Text of the function id as it follows the event name in a recorded line.
    const std::string icon = std::to_string(Fn::TowerAcitvity);
};

TEST_F(TowersActivity, TheIconShowsWhileTimeRemainsAndTheFunctionIsUnlocked) {
    // Unlocking makes the icon be checked as well, so it comes before the recorder to keep that
    // check out of the expected lines.
    unlock(Fn::TowerAcitvity);
    BusRecorder bus{t.bus(), Event::ADD_MAIN_UI_ICON, Event::REMOVE_MAIN_UI_ICON};
    BusRecorder ear{towers(), TowersActivityManager::LocalEvent::DATA_UPDATE};
    panel(now() + 60, 0, 2);
    EXPECT_EQ(bus.lines, Lines{"ADD_MAIN_UI_ICON " + icon});
    EXPECT_EQ(ear.lines, Lines{"DATA_UPDATE"});
    EXPECT_EQ(towers().getData().awards.size(), 2u);
    EXPECT_EQ(towers().getData().awards[1]->getTid(), 5001);
    bus.clear();
    // Nothing left on the server clock.
    panel(now(), 0);
    // An end time equal to the current time leaves nothing, so the boundary itself already removes
    // the icon.
    EXPECT_EQ(bus.lines, Lines{"REMOVE_MAIN_UI_ICON " + icon});
}

TEST_F(TowersActivity, TheRewardStateDrivesTheMenuPointAndTheTowersPoint) {
    auto& menu = t.module<MainMenuManager>();
    unlock(Fn::TowerAcitvity);
    BusRecorder tower{t.module<TowerMainManager>(), TowerMainManager::LocalEvent::RED_POINT_CHANGE};
    // State 1 is a reward waiting to be claimed. It lights the menu point, the towers tab and the
    // towers manager's flag together; state 2 below turns the menu point and the flag off again.
    panel(now() + 60, 1);
    EXPECT_EQ(tower.lines, Lines{"RED_POINT_CHANGE"});
    EXPECT_TRUE(t.module<TowerMainManager>().getThingTipStateByType(TowerConst::TabType::Towers.type));
    EXPECT_TRUE(menu.getMainMenuRedPointState(Fn::TowerAcitvity));
    EXPECT_TRUE(t.module<TowersManager>().towerLimitTimeActivityRedState());
    EXPECT_EQ(t.module<TowersManager>().getFlagState(), true);
    // Created after the first panel, so it sees the second one alone. The icon is announced again
    // although it was already added, because each panel decides anew and time remains.
    BusRecorder bus{t.bus(), Event::ADD_MAIN_UI_ICON, Event::REMOVE_MAIN_UI_ICON};
    panel(now() + 60, 2);
    EXPECT_FALSE(menu.getMainMenuRedPointState(Fn::TowerAcitvity));
    EXPECT_EQ(t.module<TowersManager>().getFlagState(), false);
    EXPECT_EQ(bus.lines, Lines{"ADD_MAIN_UI_ICON " + icon});
}

TEST_F(TowersActivity, ALockedFunctionRemovesTheIconAndStillSetsThePoint) {
    BusRecorder bus{t.bus(), Event::ADD_MAIN_UI_ICON, Event::REMOVE_MAIN_UI_ICON};
    panel(now() + 60, 1);
    EXPECT_EQ(bus.lines, Lines{"REMOVE_MAIN_UI_ICON " + icon});
    // The unlock decides about the icon but not about the point, which follows the reward state
    // even for a locked function.
    EXPECT_TRUE(t.module<MainMenuManager>().getMainMenuRedPointState(Fn::TowerAcitvity));
    bus.clear();
    // The unlock check decides again on the stored panel.
    unlock(Fn::TowerAcitvity);
    EXPECT_EQ(bus.lines, Lines{"ADD_MAIN_UI_ICON " + icon});
}

TEST_F(TowersActivity, EachOpeningAsksForThePanelAndTheClaimIsSent) {
    t.bus().dispatchEvent(Event::OPEN_TOWER_ACTIVITY_VIEW, std::optional<int64_t>(2));
    auto* view = dynamic_cast<TowersActivityView*>(t.ui().getOpenedUI(TowersActivityView::kModuleName));
    // The cast also gives null for a view of another type, so this check covers the type as well
    // as the opening.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getOpenType(), 2);
    // The view is still open, so this is not a new opening and the panel is not asked for a second
    // time.
    t.bus().dispatchEvent(Event::OPEN_TOWER_ACTIVITY_VIEW, std::optional<int64_t>(1));
    EXPECT_EQ(sent<P::CS_TOWER_ACTIVITY_PANEL>(), 1u);
    t.tap(*view->getWidget("btnGetReward"));
    EXPECT_EQ(sent<P::CS_FINISH_TOWER_ACTIVITY>(), 1u);
    t.ui().close(TowersActivityView::kModuleName);
    t.advance(1.0);
    // After a finished close the same event counts as a new opening and asks again, even with no
    // open type given.
    t.bus().dispatchEvent(Event::OPEN_TOWER_ACTIVITY_VIEW, std::optional<int64_t>());
    EXPECT_EQ(sent<P::CS_TOWER_ACTIVITY_PANEL>(), 2u);
}

TEST_F(TowersActivity, ARestartPutsEverythingBackWithTheEffectFlags) {
    panel(now() + 60, 1);
    // Both effect flags are set by hand, since the panel message does not carry them; false
    // afterwards then shows the reset.
    towers().setShowIconEffectState(true);
    towers().setShowBtnEffectState(true);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(towers().getEndTime(), 0);
    EXPECT_EQ(towers().getRewardState(), 0);
    EXPECT_TRUE(towers().getData().awards.empty());
    EXPECT_FALSE(towers().getShowIconEffectState());
    EXPECT_FALSE(towers().getShowBtnEffectState());
}

} // namespace
