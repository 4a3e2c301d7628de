/*
 * Plays the two faction windows through real touches on a started client: a carousel where a
 * faction is picked and a rules window where the choice is confirmed. The first ends in a bus
 * event with the chosen faction, the second in the event that asks to join. Each test opens its
 * windows directly with arguments, so none relies on the first leading to the second. One recorder
 * per test hears both events, and an empty record shows that a refused press raised neither.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "camp/CampWire.h"
#include "core/ui/UI.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "game/camp/CampEvents.h"
#include "game/camp/view/CampChangeView.h"
#include "game/camp/view/CampChooseView.h"

namespace {

using namespace camptest;
using Slots = std::array<int, 3>;

// The result is the order from left to right, the selected faction at index 1. The factions form a
// ring in which 1 follows 3: for 3 the left neighbour is 2 and the right one wraps round to 1.
TEST(CampChooseSlots, TheSelectedFactionTakesTheCentre) {
    EXPECT_EQ(CampChooseView::slotsFor(1), (Slots{3, 1, 2}));
    EXPECT_EQ(CampChooseView::slotsFor(2), (Slots{1, 2, 3}));
    EXPECT_EQ(CampChooseView::slotsFor(3), (Slots{2, 3, 1}));
}

struct CampWindows : CampWire {
    BusRecorder bus{t.bus(), Event::CAMP_OPEN_CHANGE_CAMP_VIEW, Event::CAMP_REQ_CHOOSE};
    // The argument preselects nothing: the carousel test finds no faction selected after this
    // call. The cast gives null for a window of another type, so callers assert the pointer first.
    CampChooseView* choose() {
        return dynamic_cast<CampChooseView*>(
            t.ui().openWith(CampChooseView::kModuleName, nullptr, ViewArgs::typed(CampChooseView::Args{1})));
    }
    CampChangeView* change(int campId) {
        return dynamic_cast<CampChangeView*>(
            t.ui().openWith(CampChangeView::kModuleName, nullptr, ViewArgs::typed(CampChangeView::Args{campId})));
    }
    // A swipe over a free part of the swipe area, by dx.
    void swipe(CampChooseView& v, double dx) {
        const auto area = v.getWidget("campItemTouchArea");
        const engine::Vector2 from = area->convertToScreen({400, 20});
        t.uiSystem().touchBegan(3, from);
        t.uiSystem().touchMoved(3, {from.x + dx, from.y});
        t.uiSystem().touchEnded(3, {from.x + dx, from.y});
        t.advance(0.5);
    }
    void tapItem(CampChooseView& v, int campId) {
        t.tap(*v.getWidget("campItem_" + std::to_string(campId)));
        t.advance(0.5);
    }
    // The factions left to right, by where their items stand.
    Slots shown(CampChooseView& v) {
        std::array<std::pair<double, int>, 3> at{};
        for (int c = 1; c <= 3; ++c) {
            at[size_t(c - 1)] = {v.getWidget("campItem_" + std::to_string(c))->getPositionX(), c};
        }
        // Pairs compare by their first member, so the x position decides and the faction number
        // travels with it.
        std::sort(at.begin(), at.end());
        return {at[0].second, at[1].second, at[2].second};
    }
};

TEST_F(CampWindows, TheCarouselMovesByTapAndSwipe) {
    CampChooseView* v = choose();
    ASSERT_NE(v, nullptr);
    t.tap(*v->getWidget("btnJoin"));
    swipe(*v, -40);
    EXPECT_FALSE(v->getSelectCamp()) << "nothing selected: join and swipe do nothing";
    EXPECT_TRUE(bus.lines.empty());

    tapItem(*v, 3);
    EXPECT_EQ(v->getSlots(), (Slots{2, 3, 1}));
    EXPECT_EQ(shown(*v), (Slots{2, 3, 1}));
    EXPECT_NEAR(v->getWidget("campItem_3")->getScale().x, CampChooseView::kCentreScale, 1e-6);
    EXPECT_EQ(v->getWidget("campItem_3")->getOrder(), 2);
    // Counted after the first tap, so the difference below belongs to the second tap alone.
    const size_t sounds = t.soundsPlayed().size();
    tapItem(*v, 3);
    EXPECT_EQ(t.soundsPlayed().size(), sounds + 1) << "the selected again replays the sound";
    EXPECT_EQ(shown(*v), (Slots{2, 3, 1})) << "and moves nothing";

    // The order is {2, 3, 1}, so a swipe to the left brings the right neighbour 1 to the centre.
    // From {3, 1, 2} the swipe to the right then brings back 3.
    swipe(*v, -40);
    EXPECT_EQ(v->getSelectCamp(), 1) << "to the left: the faction after";
    EXPECT_EQ(shown(*v), (Slots{3, 1, 2}));
    swipe(*v, 1);
    EXPECT_EQ(v->getSelectCamp(), 3) << "one unit to the right: the faction before";
    swipe(*v, 0);
    EXPECT_EQ(v->getSelectCamp(), 3) << "no offset, no move";

    t.tap(*v->getWidget("btnJoin"));
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CAMP_OPEN_CHANGE_CAMP_VIEW 3"});
    EXPECT_FALSE(t.ui().isOpened(CampChooseView::kModuleName));
}

TEST_F(CampWindows, JoiningTheOwnFactionIsRefused) {
    setOwnCamp(2);
    CampChooseView* v = choose();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget("labNow")->getParent(), v->getWidget("campItem_2").get()) << "marks the own faction";
    tapItem(*v, 2);
    t.tap(*v->getWidget("btnJoin"));
    EXPECT_EQ(t.toasts().back(), lang(70120));
    EXPECT_TRUE(t.ui().isOpened(CampChooseView::kModuleName));
    EXPECT_TRUE(bus.lines.empty());
    tapItem(*v, 1);
    t.tap(*v->getWidget("btnJoin"));
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CAMP_OPEN_CHANGE_CAMP_VIEW 1"});
}

TEST_F(CampWindows, TheRulesMustBeReadAndAgreedTo) {
    CampChangeView* v = change(2);
    ASSERT_NE(v, nullptr);
    auto agree = v->getWidget<engine::RichLabel>("richAgree");
    auto box = v->getWidget<engine::CheckBox>("cbChange");
    auto rules = v->getWidget<engine::ScrollView>("svContext");
    ASSERT_GT(rules->getContentHeight(), rules->getVisibleHeight()) << "the rules need scrolling here";
    EXPECT_EQ(agree->getText(), lang(17056));
    t.tap(*box);
    EXPECT_FALSE(box->isSelected()) << "not read yet";
    EXPECT_EQ(t.toasts().back(), lang(17060));

    rules->jumpToBottom();
    t.tap(*box);
    EXPECT_EQ(agree->getText(), lang(17057));
    // This tap takes the tick off while the rules stay read. The refusal that follows is therefore
    // about the missing tick, not about unread rules.
    t.tap(*box);
    EXPECT_EQ(agree->getText(), lang(17056));
    t.tap(*v->getWidget("btnSure"));
    t.advance(1.0);
    EXPECT_EQ(t.toasts().back(), lang(17059));
    EXPECT_TRUE(bus.lines.empty()) << "nothing sent without the tick";

    t.tap(*v->getWidget("btnExit"));
    EXPECT_FALSE(t.ui().isOpened(CampChangeView::kModuleName));
    v = change(2);
    ASSERT_NE(v, nullptr);
    // Taken again from the reopened window, as the pointers held so far came from the closed one.
    box = v->getWidget<engine::CheckBox>("cbChange");
    rules = v->getWidget<engine::ScrollView>("svContext");
    EXPECT_FALSE(v->getIsRead()) << "reopened: unread again";
    EXPECT_FALSE(box->isSelected());
    rules->jumpToBottom();
    t.tap(*box);
    t.tap(*v->getWidget("btnSure"));
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CAMP_REQ_CHOOSE 2"});
    EXPECT_FALSE(t.ui().isOpened(CampChangeView::kModuleName));
}

TEST_F(CampWindows, ClosedWindowsLeaveNothingBehind) {
    // One round of both windows; the window cache and its sweep stay from the first.
    auto round = [&] {
        CampChooseView* v = choose();
        ASSERT_NE(v, nullptr);
        tapItem(*v, 2);
        t.tap(*v->getWidget("btnExit"));
        CampChangeView* c = change(1);
        ASSERT_NE(c, nullptr);
        t.tap(*c->getWidget("btnExit"));
        t.advance(1.0);
    };
    // The first round creates what is meant to stay, so the count is taken after it. Whatever one
    // round leaves behind shows as a difference after the second.
    round();
    const LiveCounts before = t.liveCounts();
    round();
    EXPECT_EQ(t.liveCounts(), before);
}

} // namespace
