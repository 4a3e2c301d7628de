/*
 * Tests the panel that shows a running tower floor: its stars, the time until the next star is
 * lost, the awards still to be had and the recommended value. The tests enter the tower, which
 * makes the HUD open the panel, then read the widgets back as traces arrive with the floor, the
 * stars left and the star time. A star time of 0 means no timer, and the panel then shows a fixed
 * time. Further tests check that the settlement stops the countdown and that closing returns
 * pooled cells, timers and listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TowerWindowsSupport.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/dup/tower/view/TowerLeftView.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"

namespace {

using namespace towertest;

// Collects the requests to open the star warning. The handler is bound to this object, so the
// listener has to be removed with the same pair of method and object.
struct Requests : Lifetime {
    std::vector<int64_t> oddTimes;
    void on(const OddTimeRequest& r) { oddTimes.push_back(r.oddTime); }
};

struct TowerLeft : TowerWire {
    Requests asked;
    void SetUp() override {
        TowerWire::SetUp();
        towers().addEventListener<&Requests::on>(LE::OPEN_STAR_WARM_VIEW, &asked);
    }
    // asked is destroyed before the TowerWire part of the fixture, so the listener goes first.
    void TearDown() override { towers().removeEventListener<&Requests::on>(LE::OPEN_STAR_WARM_VIEW, &asked); }
    TowerLeftView* panel() { return view<TowerLeftView>(TowerLeftView::kModuleName); }
    TowerLeftView* open() { return dynamic_cast<TowerLeftView*>(ui().open(TowerLeftView::kModuleName)); }
    std::string time() { return panel()->getWidget<engine::Label>("labTime")->getText(); }
    std::string picture(const std::string& name) { return panel()->getWidget<engine::Picture>(name)->getTexture(); }
    // Expected text while a star can still be lost: the time, then the stars that will remain, so
    // remains(20, 2) stands for three stars now.
    static std::string remains(int64_t seconds, int64_t stars) {
        return LanguageUtil::getLanguage(11318, TimeUtil::secondNormalTime(seconds), stars);
    }
    static std::string last(int64_t seconds) {
        return LanguageUtil::getLanguage(11323, TimeUtil::secondNormalTime(seconds));
    }
    std::vector<std::pair<int64_t, int64_t>> awards() {
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const auto& a : panel()->awards()) {
            out.emplace_back(a->getTid(), a->getCount());
        }
        return out;
    }
    double gridWidth() { return panel()->getWidget("gvAward")->getSize().width; }
    engine::ScrollView::Direction gridDirection() {
        return panel()->getWidget<engine::GridView>("gvAward")->getDirection();
    }
};

TEST_F(TowerLeft, AFullTraceWithoutAStarTimer) {
    enterTower();
    trace(1, 3, 0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(panel()->getWidget<engine::Label>("txtName")->getText(), LanguageUtil::getLanguage(11480, 1));
    EXPECT_EQ(panel()->getWidget<engine::Label>("labFightNum")->getText(), "100");
    EXPECT_EQ(picture("imgStarIcon"), "tower_icon.drop3.png");
    for (const char* s : {"star1", "star2", "star3"}) {
        EXPECT_EQ(picture(s), "common2.Icon_55.png") << s;
        EXPECT_EQ(effects(panel()->getWidget(s), TowerLeftView::kStarLossEffect), 0u) << s;
    }
    EXPECT_EQ(time(), remains(20, 2));
    EXPECT_EQ(time(), LanguageUtil::getLanguage(11318, "00:00:20", 2));
    // All three lists, one item per template, highest colour first.
    EXPECT_EQ(awards(), (std::vector<std::pair<int64_t, int64_t>>{
                            {4010011, 1}, {1060001, 1}, {100002, 1}, {1011010, 1}, {100001, 5}}));
    EXPECT_FALSE(panel()->isCounting());
    // The content stands in the base's frame beside the auto-battle toggle.
    EXPECT_EQ(panel()->getWidget("basePanel")->getParent(), panel()->getContentHolder().get());
}

TEST_F(TowerLeft, TheRecommendedValueIsColouredAgainstTheOwnValue) {
    // Floor 1 recommends 100 of attribute 102; factors 0.9 (green) and 1.1 (red).
    const struct {
        int64_t own;
        const char* colour;
    } cases[] = {{120, "#74fd54"}, {100, "#ff8604"}, {80, "#ff3333"}};
    enterTower();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        t.module<RoleManager>().setRoleAtt(102, c.own);
        // A trace follows each change of the attribute, so the colour is checked as that trace
        // sets it: 120 is above the recommended 100, 100 equals it and 80 is below.
        trace(1, 3, 0);
        const auto value = panel()->getWidget<engine::Label>("labFightNum");
        EXPECT_EQ(value->getText(), "100");
        EXPECT_EQ(value->getTextColor(), Color::convertToColor(c.colour));
    }
}

TEST_F(TowerLeft, StarTimesWithoutATimerByStarsLeft) {
    enterTower();
    const struct {
        int64_t stars;
        // The star count in the text is one less than the stars left, 3 giving 2 and 2 giving 1;
        // at 1 and 0 the other text is used, with the same 20 s.
        std::string text;
    } cases[] = {{3, remains(20, 2)}, {2, remains(40, 1)}, {1, last(20)}, {0, last(20)}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        trace(1, c.stars, 0);
        EXPECT_EQ(time(), c.text);
    }
}

TEST_F(TowerLeft, TheCountdownWarnsOnceAtTenAndStopsAtOneSecond) {
    enterTower();
    // 15 s leaves room to see the countdown before the limit of ten: after 4 s it stands at 11 and
    // nothing is asked, after 5 s it stands at 10 and the one request goes out.
    const int64_t starTime = now() + 15;
    trace(1, 3, starTime);
    open();
    EXPECT_EQ(time(), remains(15, 2));
    t.advance(1.0);
    EXPECT_EQ(time(), remains(14, 2));
    t.advance(3.0);
    EXPECT_TRUE(asked.oddTimes.empty());
    t.advance(1.0);
    EXPECT_EQ(time(), remains(10, 2));
    // The request carries the star time less one second.
    EXPECT_EQ(asked.oddTimes, std::vector<int64_t>{starTime - 1});
    t.advance(12.0);
    EXPECT_EQ(time(), remains(1, 2)) << "past zero the text stays at one second";
    EXPECT_FALSE(panel()->isCounting());
    EXPECT_EQ(asked.oddTimes.size(), 1u);
}

TEST_F(TowerLeft, ALostStarPlaysItsEffectOnceAndTheAwardsShrink) {
    enterTower();
    trace(1, 3, now() + 30);
    open();
    t.advance(5.0);
    // Two stars instead of three mark the third as lost. Its award 4010011 leaves the list, and
    // the others stay as they were.
    trace(1, 2, now() + 20);
    EXPECT_EQ(picture("star3"), "common2.Icon_56.png");
    EXPECT_EQ(picture("imgStarIcon"), "tower_icon.drop2.png");
    EXPECT_EQ(effects(panel()->getWidget("star3"), TowerLeftView::kStarLossEffect), 1u);
    EXPECT_EQ(time(), remains(20, 1)) << "the countdown restarts from the new star time";
    EXPECT_EQ(awards(),
              (std::vector<std::pair<int64_t, int64_t>>{{1060001, 1}, {100002, 1}, {1011010, 1}, {100001, 5}}));
    t.advance(3.0);
    trace(1, 2, now() + 20);
    t.advance(0.1);
    // At most one, since the effect may have ended by now; a repeated trace with the same stars
    // must not start another.
    EXPECT_LE(effects(panel()->getWidget("star3"), TowerLeftView::kStarLossEffect), 1u) << "no second loss";
    trace(1, 1, now() + 20);
    EXPECT_EQ(time(), last(20)) << "no star would remain";
}

TEST_F(TowerLeft, MergedCountsLeaveTheFloorsListsAlone) {
    enterTower();
    trace(1, 2, 0);
    open();
    // The same trace again: if merging added to the floor's own items, the second pass would start
    // from raised counts. The lists hold 2 and 3, and the panel shows their sum, 5.
    trace(1, 2, 0);
    EXPECT_EQ(awards().back(), (std::pair<int64_t, int64_t>{100001, 5}));
    const TowerVo* floor = towers().getFloorData(1);
    EXPECT_EQ(floor->getAwardList(1).front()->getCount(), 2);
    EXPECT_EQ(floor->getAwardList(2).front()->getCount(), 3);
}

TEST_F(TowerLeft, FourAwardsStandStillFiveScroll) {
    enterTower();
    trace(1, 2, 0);
    open();
    const double cell = panel()->getWidget<engine::GridView>("gvAward")->getItemModel()->getSize().width;
    EXPECT_EQ(awards().size(), 4u);
    // With four awards the width is four cells plus 22; with five the grid is held at 215 and
    // scrolls instead.
    EXPECT_DOUBLE_EQ(gridWidth(), 4 * cell + 22);
    EXPECT_EQ(gridDirection(), engine::ScrollView::Direction::None);
    EXPECT_EQ(pooledInUse(), 4u);
    trace(1, 3, 0);
    EXPECT_EQ(awards().size(), 5u);
    EXPECT_DOUBLE_EQ(gridWidth(), 215);
    EXPECT_EQ(gridDirection(), engine::ScrollView::Direction::Horizontal);
}

TEST_F(TowerLeft, TheSettlementStopsTheCountdownAndKeepsWhatItShows) {
    enterTower();
    trace(1, 2, now() + 30);
    open();
    t.advance(2.0);
    const std::string before = time();
    // Only star 1 is reported as earned, yet the panel has to keep the two stars of its last
    // trace.
    report(0, {1});
    EXPECT_FALSE(panel()->isCounting());
    t.advance(3.0);
    EXPECT_EQ(time(), before);
    EXPECT_EQ(picture("star3"), "common2.Icon_56.png");
    EXPECT_EQ(picture("star2"), "common2.Icon_55.png");
}

TEST_F(TowerLeft, WithoutATraceItLogsOnceAndChangesNothing) {
    t.log().clear();
    enterTower(); // the HUD opens the panel with the tower mode
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getWidget<engine::Label>("labTime")->getText(), "");
    // A second chance to log: the event arrives with still no trace, and the count below has to
    // stay at one.
    towers().dispatchEvent(LE::TRACE_INFO_CHANGE, TowersManager::TraceChange{});
    size_t lines = 0;
    for (const auto& l : t.log().lines) {
        lines += l.text.find("no trace of a tower floor") != std::string::npos;
    }
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(panel()->getWidget<engine::Label>("labTime")->getText(), "");
    EXPECT_FALSE(panel()->isCounting());
}

TEST_F(TowerLeft, ClosingGivesBackCellsTimersAndListeners) {
    enterTower();
    // Closes the panel the HUD opened, so that the baseline is taken without it; the half second
    // lets work left by the close run out.
    ui().close(TowerLeftView::kModuleName);
    t.advance(0.5);
    const LiveCounts start = t.liveCounts();
    const size_t pooled = pooledInUse();
    trace(1, 3, now() + 30);
    open();
    EXPECT_GT(pooledInUse(), pooled);
    ui().close(TowerLeftView::kModuleName);
    t.advance(0.5);
    EXPECT_EQ(pooledInUse(), pooled);
    EXPECT_EQ(t.liveCounts().timers, start.timers);
    EXPECT_EQ(t.liveCounts().listeners, start.listeners);
}

// The HUD takes the panel in with its tower mode and lets it go with the mode.
TEST_F(TowerLeft, TheTowerModeOpensThePanelAndLeavingItClosesIt) {
    EXPECT_EQ(panel(), nullptr);
    // A first stay builds what the HUD keeps; a second one comes back to it.
    enterTower();
    moveTo(kWorldScene, SceneConst::SceneType::Normal);
    t.advance(1.0);
    const LiveCounts start = t.liveCounts();
    enterTower();
    trace(1, 3, now() + 30);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isCounting());
    moveTo(kWorldScene, SceneConst::SceneType::Normal);
    EXPECT_EQ(panel(), nullptr);
    t.advance(1.0);
    EXPECT_EQ(pooledInUse(), 0u);
    // Compares all the live counts with the baseline, not only timers and listeners as in the test
    // above.
    EXPECT_EQ(t.liveCounts(), start);
}

} // namespace
