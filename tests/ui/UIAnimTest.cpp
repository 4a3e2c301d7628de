/*
 * Checks the window and node animations at chosen moments, first on bare widgets and then through
 * the UI manager's opening and closing. The views journal the show, close and animation-end events
 * sent on them, so a test can tell what was reported and in which order. Positions, opacity and
 * colour are read partway and after the end. The last group covers the black-screen closing,
 * during which a view is still open and may be closed again, reopened or destroyed.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "Probes.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIAnim.h"
#include "engine/Engine.h"
#include "game/event/Event.h"

using Names = std::vector<std::string>;

namespace {

// A view that journals the events sent on it.
struct EventProbe : View {
    GAME_VIEW(EventProbe, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    // The base is set up before the listeners are added. All three listen on the view itself, so
    // each view journals its own events.
    void ctor() override {
        View::ctor();
        addEventListener<&EventProbe::onShown>(Event::UI_SHOW, this);
        addEventListener<&EventProbe::onClosed>(Event::UI_CLOSE, this);
        addEventListener<&EventProbe::onAnimEnd>(Event::UI_OPEN_AMINA_FINISH, this);
    }
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override {
        bool was = View::deactive();
        note("deactive");
        return was;
    }
    void note(const std::string& what) {
        std::string line = getName();
        line += ".";
        line += what;
        Journal::of(AppContext::current()).lines.push_back(line);
    }
    // Checks that the event carries this very view; a wrong target is journalled with a question
    // mark and so breaks the expected list.
    void onShown(const ViewTargetRecord& r) { note(r.target == this ? "UI_SHOW" : "UI_SHOW?"); }
    void onClosed(const ViewTargetRecord& r) { note(r.target == this ? "UI_CLOSE" : "UI_CLOSE?"); }
    void onAnimEnd(const ViewTargetRecord& r) { note(r.target == this ? "UI_OPEN_AMINA_FINISH" : "?"); }
};

// Slides one panel instead of the whole window.
struct Panelled : EventProbe {
    GAME_VIEW(Panelled, EventProbe);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using EventProbe::EventProbe;
    void active(const ViewArgs& args) override { EventProbe::active(args); }
    bool deactive() override { return EventProbe::deactive(); }
    engine::Widget::Ptr getAnimWidget() override { return getWidget("conPanel"); }
    // A fixed resting place, so closing in the middle of a slide can put the panel back where it
    // belongs and not where the slide had got to.
    std::optional<engine::Vector2> getAnimWidgetPosition() override { return engine::Vector2{100, 100}; }
};

struct UIAnimTest : ::testing::Test {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    // Enters a row with just the given animations and style, leaving the rest of the row at its
    // defaults. An empty optional leaves that entry of the row unset.
    UIRow& add(const std::string& name, std::optional<int> openAnim, std::optional<int> closeAnim,
               std::optional<int> style = std::nullopt) {
        UIRow row;
        row.openAnim = openAnim;
        row.closeAnim = closeAnim;
        row.style = style;
        Journal::of(t.ctx());
        t.uiList().add<EventProbe>(name, row);
        return *t.uiList().find(name);
    }
    // The size 200 x 100 and the position (50, 60) are the base of the numbers expected below. The
    // widget hangs under the UI root, where its actions advance with the client's frames.
    engine::Widget::Ptr widget() {
        auto w = engine::Widget::create("w");
        w->setSize({200, 100});
        w->setPosition(50, 60);
        t.engine().uiSystem().getRoot()->addChild(w);
        return w;
    }
};

} // namespace

TEST_F(UIAnimTest, WithoutASlideTheOpeningAnimationEndsWhileTheManagerIsStillOpening) {
    for (std::optional<int> id : {std::optional<int>(), std::optional<int>(2), std::optional<int>(5),
                                  std::optional<int>(6), std::optional<int>(7)}) {
        SCOPED_TRACE(id.value_or(0));
        // Each id gets its own name, so each opens a new view and none comes back from the cache.
        std::string name = "V" + std::to_string(id.value_or(0));
        add(name, id, std::nullopt);
        journal(t).clear();
        t.ui().open(name);
        // No frame has run since open was called, so both events were sent before it returned. A
        // caller can't add a listener after open and still hear the end.
        EXPECT_EQ(journal(t).lines, (Names{name + ".UI_SHOW", name + ".UI_OPEN_AMINA_FINISH"}));
    }
    bool called = false;
    UIAnim::playCloseAnim(UIDefine::ANIM_FADE_OUT, widget(), [&] { called = true; });
    // The fade-out closing likewise calls back at once, without any time passing.
    EXPECT_TRUE(called);
}

TEST_F(UIAnimTest, TheSlidesStartOneSizeAwayFadedOutAndEndAtRest) {
    struct Case {
        int id;
        engine::Vector2 start;
    };
    // The start is the rest moved by the widget's own size: 60 - 100 = -40 from the top, 50 - 200
    // = -150 from the left, and 50 + 200 = 250 from the right. The other coordinate doesn't
    // change.
    for (const Case& c : {Case{UIDefine::ANIM_TOP_TO_BOTTOM, {50, -40}}, Case{UIDefine::ANIM_LEFT_TO_RIGHT, {-150, 60}},
                          Case{UIDefine::ANIM_RIGHT_TO_LEFT, {250, 60}}}) {
        SCOPED_TRACE(c.id);
        auto w = widget();
        int ended = 0;
        UIAnim::playOpenAnim(c.id, w, [&] { ++ended; });
        EXPECT_EQ(w->getPosition(), c.start);
        EXPECT_EQ(w->getOpacity(), 0);
        EXPECT_EQ(ended, 0);
        t.advance(0.1);
        EXPECT_GT(w->getOpacity(), 0);
        EXPECT_LT(w->getOpacity(), 1);
        t.advance(0.2);
        // 0.3 s have passed by now; the extra frame lets the end of the slide be handled before
        // the callback is counted.
        t.frames(1);
        EXPECT_EQ(w->getPosition(), (engine::Vector2{50, 60}));
        EXPECT_EQ(w->getOpacity(), 1);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(UIAnimTest, ASlideGivenAWidgetMovesOnlyThatWidget) {
    auto root = widget();
    auto part = engine::Widget::create("part");
    part->setSize({40, 40});
    part->setPosition(10, 10);
    root->addChild(part);
    // The part is 40 wide and rests at x = 10, so it starts at 10 - 40 = -30, while the root keeps
    // its place and opacity. The empty callback is allowed.
    UIAnim::playOpenAnim(UIDefine::ANIM_LEFT_TO_RIGHT, root, {}, part);
    EXPECT_EQ(root->getPosition(), (engine::Vector2{50, 60}));
    EXPECT_EQ(root->getOpacity(), 1);
    EXPECT_EQ(part->getPosition(), (engine::Vector2{-30, 10}));
    EXPECT_EQ(part->getOpacity(), 0);
}

TEST_F(UIAnimTest, ASlideStartedAgainTakesThePartlyMovedPositionAsItsRest) {
    auto w = widget();
    UIAnim::playOpenAnim(UIDefine::ANIM_RIGHT_TO_LEFT, w, {});
    t.advance(0.1);
    const engine::Vector2 midway = w->getPosition();
    ASSERT_GT(midway.x, 50);
    int ended = 0;
    // With no resting position given, the slide takes the current one as its goal. The widget
    // therefore ends at the midway point and not at x = 50, which is why a view that may be
    // interrupted gives its own rest position.
    UIAnim::playOpenAnim(UIDefine::ANIM_RIGHT_TO_LEFT, w, [&] { ++ended; });
    t.advance(0.3);
    t.frames(1);
    EXPECT_EQ(w->getPosition(), midway);
    EXPECT_EQ(ended, 1) << "the first slide was stopped without its callback";
}

TEST_F(UIAnimTest, TheBlackScreenPutsBackExactlyTheColourItFound) {
    auto w = widget();
    // Four different values, with a partial alpha, so a restore to plain white or a lost alpha
    // would be noticed.
    const engine::Color4F colour{0.2f, 0.4f, 0.6f, 0.5f};
    w->setColor(colour);
    int ended = 0;
    UIAnim::playCloseAnim(UIDefine::ANIM_BLACK_SCREEN, w, [&] { ++ended; });
    EXPECT_EQ(w->getColor(), UIAnim::kBlack);
    // Still running after 0.2 s and over by 0.3 s. Colour and callback are both checked at the
    // end, as the view must not be handed on while black.
    t.advance(0.2);
    EXPECT_EQ(ended, 0);
    t.advance(0.1);
    EXPECT_EQ(w->getColor(), colour);
    EXPECT_EQ(ended, 1);
    UIAnim::playCloseAnim(UIDefine::ANIM_BLACK_SCREEN, nullptr, [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "no root, no callback";
}

TEST_F(UIAnimTest, NodeAnimationsLoopUntilStopped) {
    auto w = widget();
    // One cycle takes 1 s: opacity is near 0 at the half and near 1 at the end. The third check,
    // at 1.5 s, finds it near 0 again, which shows that the cycle repeats. The tolerance allows
    // for the moments at which frames fall.
    UIAnimAction flash = UIAnim::playNodeAnim(UIDefine::NODE_ANIM_FLASH, w, {1});
    ASSERT_TRUE(flash);
    t.advance(0.5);
    EXPECT_NEAR(w->getOpacity(), 0, 0.05);
    t.advance(0.5);
    EXPECT_NEAR(w->getOpacity(), 1, 0.05);
    t.advance(0.5);
    EXPECT_NEAR(w->getOpacity(), 0, 0.05);
    flash.stop();
    EXPECT_EQ(w->getNumberOfRunningActions(), 0u);

    auto b = widget();
    UIAnimAction breathing = UIAnim::playNodeAnim(UIDefine::NODE_ANIM_BREATHING, b, {1});
    t.advance(0.5);
    // Breathing moves the node up and down, from y = 60 to 65 at half the cycle and back, and
    // leaves x alone.
    EXPECT_NEAR(b->getPositionY(), 65, 0.5);
    t.advance(0.5);
    EXPECT_NEAR(b->getPositionY(), 60, 0.5);
    EXPECT_EQ(b->getPositionX(), 50);
    // Stopping after the node is gone does nothing.
    b->removeFromParent();
    // Gives up the test's own reference after the node has left its parent, so the handle is
    // stopped with no node to act on.
    b.reset();
    breathing.stop();

    // An unknown animation id gives an empty handle and starts no action on the widget.
    EXPECT_FALSE(UIAnim::playNodeAnim(99, w, {1}));
    EXPECT_EQ(w->getNumberOfRunningActions(), 0u);
}

TEST_F(UIAnimTest, AWindowSlidesInAndItsAnimationWidgetGoesBackToRestOnClosing) {
    UIRow row;
    row.openAnim = UIDefine::ANIM_TOP_TO_BOTTOM;
    t.uiList().add<Panelled>("P", row);
    View* v = t.ui().open("P");
    auto panel = v->getWidget("conPanel");
    // The slide starts at y = 0, 100 short of the rest given by the view. The window's own opacity
    // stays at 1, because only the panel is animated.
    EXPECT_EQ(panel->getPosition(), (engine::Vector2{100, 0}));
    EXPECT_EQ(v->getUI()->getOpacity(), 1);
    t.advance(0.1);
    journal(t).clear();
    t.ui().close("P");
    // Back at rest as soon as close is called, with the slide unfinished; otherwise the next
    // opening could begin from a displaced panel.
    EXPECT_EQ(panel->getPosition(), (engine::Vector2{100, 100}));
    // Long enough for the interrupted slide to have ended, so a late completion would show up in
    // the journal.
    t.advance(0.3);
    t.frames(1);
    EXPECT_EQ(journal(t).lines, (Names{"P.UI_CLOSE", "P.deactive"})) << "no opening end after the closing";
}

// The black-screen closing and what may happen during it.
struct BlackScreen : UIAnimTest {
    // Three rows: a full-screen view with a black-screen closing, a view that also slides in, and
    // a full-screen view with no animation set that is opened over a closing one.
    void SetUp() override {
        add("Black", std::nullopt, UIDefine::ANIM_BLACK_SCREEN, UIDefine::FULLSCREEN);
        add("Slide", UIDefine::ANIM_RIGHT_TO_LEFT, UIDefine::ANIM_BLACK_SCREEN);
        add("Other", std::nullopt, std::nullopt, UIDefine::FULLSCREEN);
    }
};

TEST_F(BlackScreen, TheViewStaysShownForAQuarterSecondThenIsCachedWithItsColour) {
    View* v = t.ui().open("Black");
    const engine::Color4F colour = v->getColor();
    journal(t).clear();
    t.ui().close("Black");
    // Closing has only begun: the view still counts as opened, yet it has already left the ordered
    // list and no longer switches the scene's rendering off. Code that asks isOpened must expect
    // this in-between state.
    EXPECT_TRUE(t.ui().isOpened("Black"));
    EXPECT_EQ(v->getColor(), UIAnim::kBlack);
    EXPECT_TRUE(t.ui().getOpenedUIByOrderList().empty());
    EXPECT_TRUE(t.game().getViewport()->isRenderEnabled()) << "the closing view no longer holds the scene off";
    t.ui().close("Black");
    t.advance(0.3);
    EXPECT_FALSE(t.ui().isOpened("Black"));
    EXPECT_TRUE(t.ui().isCached("Black"));
    EXPECT_EQ(v->getColor(), colour);
    EXPECT_EQ(journal(t).lines, (Names{"Black.UI_CLOSE", "Black.deactive"})) << "a second close is ignored";
}

TEST_F(BlackScreen, OpeningAClosingViewFinishesTheCloseThenReopensItFromTheCache) {
    View* v = t.ui().open("Black");
    const engine::Color4F colour = v->getColor();
    t.ui().close("Black");
    journal(t).clear();
    EXPECT_EQ(t.ui().open("Black"), v);
    // The pending close is completed inside open: its close event and deactivation come first,
    // then the reopening. The journal was cleared after the call to close, so UI_CLOSE is sent
    // when the animation ends and not when it starts.
    EXPECT_EQ(journal(t).lines,
              (Names{"Black.UI_CLOSE", "Black.deactive", "Black.UI_SHOW", "Black.UI_OPEN_AMINA_FINISH"}));
    EXPECT_EQ(v->getColor(), colour);
    // Passes the moment at which the first animation would have ended. If its callback still
    // acted, it would close the view just reopened.
    t.advance(0.3);
    EXPECT_TRUE(t.ui().isOpened("Black")) << "the old animation's end does nothing";
    EXPECT_EQ(v->getColor(), colour);
}

TEST_F(BlackScreen, AFullScreenViewOpenedMeanwhileDoesNotListTheClosingOne) {
    t.ui().open("Black");
    t.ui().close("Black");
    t.ui().open("Other");
    // The closing view counts as gone already, so it is not put on the list of views to come back
    // to, and closing the other one does not bring it back.
    EXPECT_TRUE(t.ui().jumpCacheList().empty());
    t.advance(0.3);
    t.ui().close("Other");
    EXPECT_FALSE(t.ui().isOpened("Black"));
}

TEST_F(BlackScreen, AViewDestroyedDuringTheAnimationIsNotTouchedAtItsEnd) {
    View* v = t.ui().open("Black");
    t.ui().close("Black");
    journal(t).clear();
    v->destroy();
    // Destroying the view directly skips the close event: only the deactivation is journalled. The
    // pointer is not used after this.
    EXPECT_EQ(journal(t).lines, (Names{"Black.deactive"}));
    EXPECT_EQ(t.ui().getUIObj("Black"), nullptr);
    t.advance(0.3);
    t.frames(1);
    // No further line after the animation's time has passed, so its end callback did not reach the
    // destroyed view.
    EXPECT_EQ(journal(t).lines, (Names{"Black.deactive"}));
    EXPECT_EQ(t.ui().liveViewCount(), 0u);
}

TEST_F(BlackScreen, DestroyingAllWindowsFinishesAClosingOne) {
    t.ui().open("Slide");
    t.ui().close("Slide");
    journal(t).clear();
    t.ui().destroyAllTopUI();
    // Unlike a direct destroy, this completes the close properly, with the close event before the
    // deactivation. The view is then destroyed and not cached.
    EXPECT_EQ(journal(t).lines, (Names{"Slide.UI_CLOSE", "Slide.deactive"}));
    EXPECT_EQ(t.ui().getUIObj("Slide"), nullptr);
    t.advance(0.3);
    t.frames(1);
    EXPECT_EQ(t.ui().liveViewCount(), 0u);
}

// The slide's completion would stop every action of the root, the black screen's too.
TEST_F(BlackScreen, ClosingDuringTheOpeningSlideStillEndsTheClose) {
    View* v = t.ui().open("Slide");
    // Only a short way into the opening slide, so the two animations would overlap on the same
    // root if the slide were not stopped.
    t.advance(0.05);
    journal(t).clear();
    t.ui().close("Slide");
    t.advance(0.3);
    t.frames(2);
    EXPECT_FALSE(t.ui().isOpened("Slide"));
    EXPECT_TRUE(t.ui().isCached("Slide"));
    EXPECT_NE(v->getColor(), UIAnim::kBlack);
    // The journal holds no UI_OPEN_AMINA_FINISH: the interrupted opening is never reported as
    // finished, and the close still runs to its end and restores the colour.
    EXPECT_EQ(journal(t).lines, (Names{"Slide.UI_CLOSE", "Slide.deactive"}));
}
