/*
 * Drives the camp war statistics window from server packets to the widgets a player sees. The
 * tests feed a war state, and where needed a score list, through the wire, open the window by its
 * bus event and read labels, pictures and rows back from the statistic tab. An open tab takes new
 * scores on its timer tick, so the clock has to be advanced before a change can be checked. The
 * fixture connects the wire and enters the war scene before each test, since what the window
 * offers depends on both the scene and the war state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp_war/CampWarScene.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarController.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/view/CampWarStatisticView.h"
#include "game/campWar/view/tab/CampWarStatisticTab.h"
#include "game/common/CommonEvents.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "support/client/ServerWire.h"

using namespace campwartest;

namespace {

constexpr int kOwnCamp = 2;

// Adds to the shared score record the two fields that the slots draw as badges and as a time:
// extra is the badge state, time is in seconds.
inline P::pt_camp_war_score camp(int id, int64_t points, int extra, int64_t time = 0) {
    P::pt_camp_war_score r = score(id, points);
    r.set_extra_state(extra);
    r.set_time(time);
    return r;
}
// One entry of the player list as a test states it. Fields left out fall back to zero or to an
// empty MVP list, so a case names just the values it checks.
struct Fighter {
    int64_t id;
    int camp;
    int64_t score;
    int64_t damage = 0;
    int64_t kills = 0;
    std::vector<int> mvps{};
};

struct CampWarStatistics : ::testing::Test {
    // The wire, the scene and the recorder are all built from t, and members are constructed in
    // declaration order, so t has to stay first.
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};
    WarScene w{t};
    BusRecorder exits{t.bus(), Event::COMMON_EXIT};

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        w.role().setCamp(kOwnCamp);
        enter(SceneConst::SceneType::CampWar);
    }
    // Sets the scene record before announcing the entry, so that listeners of the event already
    // read the new scene. The war scene gets id 1002 and any other type 1001.
    void enter(SceneConst::SceneType type) {
        t.module<SceneManager>().setCurSceneBaseVo({type == SceneConst::SceneType::CampWar ? 1002 : 1001, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.1);
    }
    void info(int state, int join = 1) {
        P::SC_CAMP_WAR_INFO m;
        m.set_state(state);
        m.set_join_state(join);
        wire.receive(m);
    }
    // Sends both lists in one packet. A fighter's id also makes its name (51 becomes p51), and
    // damage fills the treat field too, so the labDamage and labTreat checks draw on the same
    // input.
    void statistics(std::vector<P::pt_camp_war_score> scores, const std::vector<Fighter>& fighters) {
        P::SC_CAMP_WAR_STATISTICS m;
        for (auto& s : scores) {
            *m.add_score_list() = s;
        }
        for (const Fighter& f : fighters) {
            P::pt_camp_war_player& p = *m.add_player_list();
            p.set_id(f.id);
            p.set_name("p" + std::to_string(f.id));
            p.set_camp_id(f.camp);
            p.set_score(f.score);
            p.set_damage(f.damage);
            p.set_treat(f.damage);
            p.set_kill_player(f.kills);
            for (int k : f.mvps) {
                p.add_mvp_list(k);
            }
        }
        wire.receive(m);
    }
    // Sends the tab as std::optional<int>, not as a bare int. The result is null when the window
    // did not open; tabOf passes such a null on, so tests assert on the pointer before using it.
    CampWarStatisticView* open(int tab = CampWarConst::StatisticViewTab::Statistic) {
        t.bus().dispatchEvent(Event::OPEN_CAMP_WAR_STATISTIC_VIEW, std::optional<int>(tab));
        t.advance(0.1);
        return dynamic_cast<CampWarStatisticView*>(t.ui().getOpenedUI(CampWarStatisticView::kModuleName));
    }
    static CampWarStatisticTab* tabOf(CampWarStatisticView* v) {
        return v ? dynamic_cast<CampWarStatisticTab*>(v->getNowTabShowView()) : nullptr;
    }
    // Widget names count from 1 while getSlotCamp and getSelected count from 0, so campItem_2 is
    // index 1.
    static engine::Widget& slot(CampWarStatisticTab& tab, int i) { return *tab.getWidget("campItem_" + std::to_string(i)); }
    static std::string rich(engine::Widget& w, const char* name) { return w.seek<engine::RichLabel>(name)->getText(); }
    static std::string cell(const engine::Widget& row, const char* name) {
        return row.seek<engine::Label>(name)->getText();
    }
};

TEST_F(CampWarStatistics, TheSlotsShowRankScoreTimeAndBadges) {
    info(S::Step_1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, drawn as 01:02:05. Extra state 2 puts the
    // state_2 picture into the first badge place and hides the second; extra state 3 fills both
    // places, state_1 first.
    statistics({camp(3, 500, 2, 3725), camp(kOwnCamp, 0, 3)}, {});
    auto* tab = tabOf(open());
    ASSERT_NE(tab, nullptr);
    engine::Widget& first = slot(*tab, 1);
    EXPECT_TRUE(first.seekByName("imgRank")->isVisible());
    EXPECT_FALSE(first.seekByName("labNoRank")->isVisible());
    EXPECT_EQ(rich(first, "richScore"), LanguageUtil::getLanguage(20027, 500, "#fff396"));
    EXPECT_EQ(rich(first, "richTime"), LanguageUtil::getLanguage(20028, "01:02:05", "#fff396"));
    EXPECT_EQ(first.seek<engine::Picture>("extraState_1")->getTexture(), "campWar_Statistics_extra_state_2.png")
        << "the final holder alone takes the first place";
    EXPECT_FALSE(first.seekByName("extraState_2")->isVisible());
    EXPECT_FALSE(first.seekByName("imgOwn")->isVisible());

    // The own faction is listed second with a score of 0, and shows the no-rank label where the
    // first slot has its rank picture.
    engine::Widget& second = slot(*tab, 2);
    EXPECT_FALSE(second.seekByName("imgRank")->isVisible());
    EXPECT_TRUE(second.seekByName("labNoRank")->isVisible());
    EXPECT_TRUE(second.seekByName("imgOwn")->isVisible());
    EXPECT_EQ(rich(second, "richScore"), LanguageUtil::getLanguage(20027, 0, "#74fd55"));
    EXPECT_EQ(second.seek<engine::Picture>("extraState_1")->getTexture(), "campWar_Statistics_extra_state_1.png");
    EXPECT_EQ(second.seek<engine::Picture>("extraState_2")->getTexture(), "campWar_Statistics_extra_state_2.png");
    EXPECT_TRUE(second.seekByName("extraState_2")->isVisible());

    // No faction was sent for this slot, so it holds none, yet it still draws a score of 0 and a
    // time of 00:00:00.
    engine::Widget& third = slot(*tab, 3);
    EXPECT_NE(rich(third, "richScore").find(">0<"), std::string::npos) << rich(third, "richScore");
    EXPECT_NE(rich(third, "richTime").find("00:00:00"), std::string::npos) << rich(third, "richTime");
    EXPECT_EQ(tab->getSlotCamp(2), std::nullopt);
    EXPECT_EQ(tab->getSelected(), std::optional<size_t>(1)) << "the own faction's slot";
}

TEST_F(CampWarStatistics, TheOwnFactionsFightersAreListedBestFirst) {
    info(S::Step_1);
    // The fighters come unsorted: own scores of 10, 40 and 90 must be listed as 90, 40, 10. Player
    // 60 has the highest score but belongs to faction 1, so the own list leaves it out.
    statistics({camp(kOwnCamp, 300, 0), camp(1, 200, 0)},
               {{50, kOwnCamp, 10, 9999, 123456}, {WarScene::kRoleId, kOwnCamp, 40, 10000, 3, {1, 2}},
                {51, kOwnCamp, 90, 300000000, 0}, {60, 1, 999}});
    auto* tab = tabOf(open());
    ASSERT_NE(tab, nullptr);
    const auto& rows = tab->getShownRows();
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::string> names{"p51", "p1", "p50"};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(cell(*rows[i], "labRank"), std::to_string(i + 1));
        EXPECT_EQ(cell(*rows[i], "labName"), names[i]);
    }
    // Damage and treat are shortened by ten thousands and hundred millions: 10000 reads 1万 and
    // 300000000 reads 3亿, while 9999 keeps its digits.
    EXPECT_EQ(cell(*rows[1], "labDamage"), "1万");
    EXPECT_EQ(cell(*rows[0], "labTreat"), "3亿");
    EXPECT_EQ(cell(*rows[2], "labDamage"), "9999");
    EXPECT_EQ(cell(*rows[2], "labKill"), "123456") << "counts are never shortened";
    const auto own = Color::convertToColor("#74fd55");
    const auto other = Color::convertToColor("#c6c4bb");
    EXPECT_EQ(rows[1]->seek<engine::Label>("labName")->getTextColor(), own) << "in second place";
    EXPECT_EQ(rows[0]->seek<engine::Label>("labScore")->getTextColor(), other);
    EXPECT_EQ(rows[1]->seekByName("mvpGroup")->getChildren().size(), 2u);
    EXPECT_EQ(rows[0]->seekByName("mvpGroup")->getChildren().size(), 0u);

    t.tap(slot(*tab, 2));
    ASSERT_EQ(tab->getShownRows().size(), 1u);
    EXPECT_EQ(cell(*tab->getShownRows()[0], "labName"), "p60");
    // Three rows were shown and the tapped faction needs one, which leaves two in the pool.
    EXPECT_EQ(tab->pooledRows(), 2u) << "rows go back to their pool, none is made anew";
}

TEST_F(CampWarStatistics, TheRefreshRunsDuringTheWarAndStopsAfterOneDrawAtTheEnd) {
    info(S::Step_1);
    statistics({camp(kOwnCamp, 300, 0), camp(1, 200, 0)}, {{1, kOwnCamp, 5}});
    auto* tab = tabOf(open());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isTimerRunning());
    P::SC_CAMP_WAR_UPDATE_SCORE up;
    *up.add_score_list() = camp(1, 900, 0);
    // Faction 1 now has 900 against 300 for the own faction, so the two must swap slots, but the
    // drawn order waits for the timer.
    wire.receive(up);
    EXPECT_EQ(tab->getSlotCamp(0), std::optional<int>(kOwnCamp)) << "not before the next tick";
    t.advance(1.0);
    EXPECT_EQ(tab->getSlotCamp(0), std::optional<int>(1));
    // The own faction moved from index 0 to index 1, and the selected index has to move with it.
    EXPECT_EQ(tab->getSelected(), std::optional<size_t>(1)) << "the highlight follows the listed faction";
    EXPECT_TRUE(slot(*tab, 2).seekByName("imgSelect")->isVisible());
    EXPECT_FALSE(slot(*tab, 1).seekByName("imgSelect")->isVisible());

    info(S::End);
    t.advance(1.0);
    EXPECT_FALSE(tab->isTimerRunning());
    *up.mutable_score_list(0) = camp(kOwnCamp, 5000, 0);
    // With 5000 points the own faction would return to the first slot if the tab still drew, so an
    // unchanged slot proves that the refresh has stopped.
    wire.receive(up);
    t.advance(2.0);
    EXPECT_EQ(tab->getSlotCamp(0), std::optional<int>(1)) << "no more draws after the end";
}

TEST_F(CampWarStatistics, ClosingInTheWarSceneAfterTheEndLeavesTheScene) {
    struct Case {
        int state;
        bool inWar;
        size_t exits;
    };
    // Closing leaves the scene only when the war has ended and the player still stands in it. The
    // other two cases each break one of these conditions and must close the window alone.
    const Case cases[] = {{S::Step_1, true, 0}, {S::End, true, 1}, {S::End, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        enter(c.inWar ? SceneConst::SceneType::CampWar : SceneConst::SceneType::Normal);
        info(c.state);
        // The recorder outlives each pass: without this, the exit of the second case would be
        // counted again in the third.
        exits.clear();
        auto* v = open();
        ASSERT_NE(v, nullptr);
        t.tap(*v->getWidget("btnClose"));
        t.advance(0.1);
        EXPECT_EQ(exits.lines.size(), c.exits);
        EXPECT_EQ(t.ui().getOpenedUI(CampWarStatisticView::kModuleName), nullptr);
    }
}

TEST_F(CampWarStatistics, TheLeaveButtonsDotShowsOnlyOutsideTheWarScene) {
    info(S::End);
    t.module<CampManager>().setFlagValue(CampConst::FlagKey::CampWarAward, true);
    // A missing dot area counts as hidden, the same as an invisible one.
    auto dotShown = [](CampWarStatisticTab& tab) {
        auto area = tab.getWidget("btnLeave")->seekByName(ThingTipIcon::kAreaName);
        return area && area->isVisible();
    };
    auto* tab = tabOf(open());
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(dotShown(*tab));
    EXPECT_EQ(cell(*tab->getWidget("btnLeave"), "labText"), LanguageUtil::getLanguage(20025));
    // The window is closed and opened anew after the scene change, so tab must be fetched again
    // and not reused from the closed window.
    t.ui().close(CampWarStatisticView::kModuleName);
    enter(SceneConst::SceneType::Normal);
    tab = tabOf(open());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(dotShown(*tab));
    EXPECT_EQ(cell(*tab->getWidget("btnLeave"), "labText"), LanguageUtil::getLanguage(20026));
    t.module<CampManager>().setFlagValue(CampConst::FlagKey::CampWarAward, false);
    EXPECT_FALSE(dotShown(*tab)) << "follows the flag while open";
}

TEST_F(CampWarStatistics, TheAwardTabIsOfferedOnlyToAParticipantAfterTheEnd) {
    struct Case {
        int state;
        int join;
        bool shown;
    };
    const Case cases[] = {{S::Step_2, 1, false}, {S::End, 0, false}, {S::End, 1, true}};
    for (const Case& c : cases) {
        // Folds both inputs into one number, since two of the cases share the End state and differ
        // only in join.
        SCOPED_TRACE(c.state * 10 + c.join);
        info(c.state, c.join);
        auto* v = open();
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->getTabButtons().size(), 2u);
        EXPECT_TRUE(v->getTabButtons()[0]->isVisible());
        EXPECT_EQ(v->getTabButtons()[1]->isVisible(), c.shown);
        // Asks for the award tab even while its button is hidden, so the refusal has to come from
        // setTab and not from the button.
        v->setTab(CampWarConst::StatisticViewTab::Award);
        EXPECT_EQ(v->getNowTabType(), c.shown ? CampWarConst::StatisticViewTab::Award
                                              : CampWarConst::StatisticViewTab::Statistic)
            << "a refused tab changes nothing";
        t.ui().close(CampWarStatisticView::kModuleName);
        t.advance(0.1);
    }
}

} // namespace
