/*
 * Tests the window that settles a tower floor. The fixture enters the tower, sends a trace,
 * reports a result and, on success, fires the event that ends the pick-up. The tests then read
 * widgets by name, move the fixture's clock forward and look at what was sent, toasted or left in
 * the pool. settle() has to run before any widget is read, since it leads to the window opening
 * and also stores the pool and frame timer counts that the closing checks compare against.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TowerWindowsSupport.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/tower/view/TowerCompleteView.h"

namespace {

using namespace towertest;

struct TowerComplete : TowerWire {
    // Gives null once the window is closed, and w(), label() and star() use the result unchecked,
    // so they may be called only while the window is open.
    TowerCompleteView* win() { return view<TowerCompleteView>(TowersController::kCompleteView); }
    engine::Widget::Ptr w(const std::string& name) { return win()->getWidget(name); }
    std::string label(const std::string& name) { return win()->getWidget<engine::Label>(name)->getText(); }
    size_t pooledBefore = 0;
    size_t framesBefore = 0;
    std::string star(int k) { return win()->getWidget<engine::Picture>("star" + std::to_string(k))->getTexture(); }
    // A floor played and settled; the window opens after the pick-up on success.
    void settle(int64_t floor, int64_t res, std::vector<int64_t> lit, std::vector<Tier> tiers = {}) {
        enterTower();
        // Three stars and a star time of 0, which gives a trace with no star countdown of its own.
        trace(floor, 3, 0);
        // What the HUD's trace panel holds, and the timers running, before the window.
        pooledBefore = pooledInUse();
        framesBefore = t.liveCounts().frameTimers;
        report(res, std::move(lit), std::move(tiers));
        // A failed floor gets no pick-up event, so its window has to come from the report alone.
        if (res == TowerConst::CompleteStatue::Sucess) {
            bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
        }
    }
};

TEST_F(TowerComplete, OutcomesPanelsStarsAndCountdown) {
    const struct {
        const char* name;
        int64_t maxFloor;
        int64_t res;
        std::vector<int64_t> lit;
        bool fail;
        bool maxPanel;
        std::vector<bool> stars;
    } cases[] = {
        {"failure", 0, 1, {1}, true, false, {true, false, false}},
        {"one star", 0, 0, {1}, false, false, {true, false, false}},
        {"three stars", 0, 0, {1, 2, 3}, false, true, {true, true, true}},
        // A cleared floor without star records counts three stars, whatever was reported.
        {"cleared floor", 5, 0, {}, false, true, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the highest cleared floor before floor 1 is settled: with 5, floor 1 counts as
        // cleared already, with 0 it does not.
        towerList(c.maxFloor);
        settle(1, c.res, c.lit);
        ASSERT_NE(win(), nullptr);
        EXPECT_EQ(w("fail")->isVisible(), c.fail);
        EXPECT_EQ(w("success")->isVisible(), !c.fail);
        EXPECT_EQ(win()->successPanel()->isVisible(), !c.fail);
        if (!c.fail) {
            EXPECT_EQ(w("maxStarPanel")->isVisible(), c.maxPanel);
            EXPECT_EQ(w("starPanel")->isVisible(), !c.maxPanel);
            EXPECT_EQ(label(c.maxPanel ? "txtNext1" : "txtNext"), "下一关(9s)");
        }
        EXPECT_EQ(win()->isCounting(), !c.fail);
        t.advance(1.0); // every reveal done
        for (int k = 1; k <= 3; ++k) {
            // Stars are numbered from 1 and the expectations from 0, so star2 is compared with
            // c.stars[1]. In the one star case that is false and the picture has to be Icon_56.
            EXPECT_EQ(star(k), c.stars[size_t(k - 1)] ? "common2.Icon_55.png" : "common2.Icon_56.png") << k;
            const std::string text = win()->getWidget<engine::RichLabel>("txtStar" + std::to_string(k))->getText();
            EXPECT_EQ(text.find(LanguageUtil::getLanguage(11435)) != std::string::npos, !c.stars[size_t(k - 1)]) << k;
        }
        // Closing the window and leaving the tower lets the next case enter it afresh through
        // settle().
        ui().close(TowersController::kCompleteView);
        moveTo(kWorldScene, SceneConst::SceneType::Normal);
    }
}

TEST_F(TowerComplete, TheCountdownReadsNineAtOnceAndGoesOnAfterTenSeconds) {
    settle(1, 0, {1});
    EXPECT_EQ(label("txtNext"), "下一关(9s)");
    // 9.05 s is just past the ninth tick, so the label has gone from 9 to 0 while the request
    // still waits for the tenth second.
    t.advance(9.05);
    EXPECT_EQ(label("txtNext"), "下一关(0s)");
    EXPECT_EQ(sent<TP::CS_DUP_NEXT>(), 0u);
    t.advance(1.0);
    EXPECT_EQ(sent<TP::CS_DUP_NEXT>(), 1u);
    EXPECT_FALSE(ui().isOpened(TowersController::kCompleteView));
}

TEST_F(TowerComplete, OnTheLastFloorTheCountdownToastsAndTheWindowStays) {
    // With 399 floors cleared the test plays floor 400, from which there is no next floor to ask
    // for.
    towerList(399);
    settle(400, 0, {1});
    t.advance(10.05);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(11481)});
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(label("txtNext"), "下一关(0s)");
    EXPECT_FALSE(win()->isCounting());
    EXPECT_EQ(sent<TP::CS_DUP_NEXT>(), 0u);
}

TEST_F(TowerComplete, ClosingDuringTheCountdownSendsNothingLater) {
    settle(1, 0, {1, 2, 3}, {{TowerConst::AwardType::newGet, {100001, 100002}}});
    EXPECT_GT(pooledInUse(), pooledBefore);
    TowerCompleteView* v = win();
    EXPECT_GT(v->timerCount(), 0u);
    t.advance(0.1); // the reveals still to come
    ui().close(TowersController::kCompleteView);
    EXPECT_EQ(v->timerCount(), 0u) << "the countdown and the reveals stop with the window";
    EXPECT_EQ(pooledInUse(), pooledBefore);
    // 12 s is longer than the ten-second countdown, so a timer that survived the close would have
    // sent its request by now.
    t.advance(12.0);
    EXPECT_EQ(sent<TP::CS_DUP_NEXT>(), 0u);
    TowerCompleteView* closed = view<TowerCompleteView>(TowersController::kCompleteView);
    EXPECT_EQ(closed, nullptr);
    EXPECT_EQ(t.liveCounts().frameTimers, framesBefore);
}

TEST_F(TowerComplete, AwardCellsFollowTheirTierState) {
    using namespace TowerConst::AwardType;
    // The second tier has four awards and its list starts with 100001, so both the scrolling and
    // the sorting by colour are put to the test.
    settle(1, 0, {1, 2},
           {{hadGet, {100001, 100002}}, {newGet, {100001, 100002, 1011010, 1060001}}, {Miss, {100001, 100002}}});
    auto grid = [&](int i) { return win()->getWidget<engine::GridView>("gvStar" + std::to_string(i)); };
    auto cell = [&](int i, size_t at) { return grid(i)->getCell(at); };
    for (size_t at = 0; at < 2; ++at) {
        ASSERT_NE(cell(1, at), nullptr);
        EXPECT_NE(PropsGrid::findItem(*cell(1, at)), nullptr);
        EXPECT_TRUE(cell(1, at)->seekByName("wtGet")->isVisible()) << "hadGet marks every award";
        EXPECT_EQ(cell(1, at)->seekByName("wtGet")->getOrder(), 999);
        ASSERT_NE(cell(3, at), nullptr);
        EXPECT_EQ(PropsGrid::findItem(*cell(3, at)), nullptr) << "a missed tier is empty";
        EXPECT_FALSE(cell(3, at)->seekByName("wtGet")->isVisible());
    }
    EXPECT_FALSE(cell(2, 0)->seekByName("wtGet")->isVisible());
    EXPECT_EQ(PropsGrid::findItem(*cell(2, 0))->getPropsVo()->getTid(), 1060001) << "highest colour first";
    EXPECT_EQ(grid(1)->getDirection(), engine::ScrollView::Direction::None);
    EXPECT_EQ(grid(2)->getDirection(), engine::ScrollView::Direction::Horizontal) << "four awards scroll";
    // Two cells of the first tier and four of the second hold pooled items; the missed tier adds
    // none, which makes 6.
    EXPECT_EQ(pooledInUse(), pooledBefore + 6);
    ui().close(TowersController::kCompleteView);
    EXPECT_EQ(pooledInUse(), pooledBefore);
}

TEST_F(TowerComplete, LitStarsAreRevealedInTurn) {
    settle(1, 0, {1, 2, 3});
    // A star counts as shown only if it is visible and carries exactly one reveal effect, so a
    // second effect on the same star would fail too.
    auto shown = [&] {
        std::vector<bool> out;
        for (int k = 1; k <= 3; ++k) {
            auto s = win()->getWidget("star" + std::to_string(k));
            out.push_back(s->isVisible() && effects(s, TowerCompleteView::kStarEffect) == 1);
        }
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(win()->getWidget("txtStar2")->getOpacity(), 0);
    t.advance(0.2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    t.advance(0.15); // 0.35 s
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    t.advance(0.3);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    t.advance(1.0);
    EXPECT_EQ(win()->getWidget("txtStar3")->getOpacity(), 1);
}

TEST_F(TowerComplete, ButtonsSendTheirRequestsAndTheNextNeedsAFloorInPlay) {
    settle(1, 0, {1});
    BusRecorder asks{towers(), LE::CS_REQUEST_EIXT, LE::CS_REQUEST_REPLAY, LE::CS_REQUEST_NEXT};
    t.tap(*w("btnReplay1"));
    EXPECT_EQ(asks.lines, std::vector<std::string>{"CS_REQUEST_REPLAY"});
    EXPECT_FALSE(ui().isOpened(TowersController::kCompleteView));
    ui().open(TowersController::kCompleteView);
    // Drops the floor in play, so Next has nothing to go on from: it toasts 11482 and leaves the
    // window open, while Exit still works.
    towers().cleanSceneInfo();
    t.tap(*w("btnNext"));
    EXPECT_TRUE(ui().isOpened(TowersController::kCompleteView));
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(11482));
    t.tap(*w("btnExit1"));
    EXPECT_EQ(asks.lines.back(), "CS_REQUEST_EIXT");
    EXPECT_FALSE(ui().isOpened(TowersController::kCompleteView));
}

} // namespace
