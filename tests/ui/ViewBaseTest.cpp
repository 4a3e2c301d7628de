/*
 * Checks what the View base class does for a window over its life: event bindings, timers, the
 * per-frame update, new-function markers, children, the modal background, layout on screen and the
 * full-screen mask that lifts a widget. The tests share a fixture that starts a client with no
 * windows and opens a small counting view by name. Many of them close a view and open it again,
 * because closing sends the instance to a cache and the same instance comes back: what belongs to
 * the instance must survive that, and what belongs to one activation must be undone and set up
 * afresh.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "Probes.h"
#include "core/common/ProtectedCall.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
#include "game/event/Event.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"

using Names = std::vector<std::string>;

namespace {

// Counts what the base calls on it.
struct Hooked : View {
    GAME_VIEW(Hooked, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    // Public here, so a test can deactivate the instance directly, without the closing done by the
    // UI manager.
    bool deactive() override { return View::deactive(); }
    void update(double) override { ++updates; }
    void onNewOpenTipChangeHandler() override { ++tipChanges; }
    void onHideFullScreenMaskHandler() override { ++maskHidden; }
    int updates = 0;
    int tipChanges = 0;
    int maskHidden = 0;
};

// Each test gets its own client, and with it an empty cache and fresh marker values.
struct ViewBase : ::testing::Test {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    Hooked* open(const std::string& name = "H", std::optional<int> funID = std::nullopt) {
        // The row is entered only the first time a name is used. A later call with that name
        // reopens the cached instance, and the funID passed then is ignored.
        if (!t.uiList().has(name)) {
            UIRow row;
            row.funID = funID;
            t.uiList().add<Hooked>(name, row);
        }
        // The cast relies on the name having been entered for Hooked, so a name added for another
        // view class must not be passed here.
        return static_cast<Hooked*>(t.ui().open(name));
    }
    Timer& timer() { return t.game().timer(); }
};

// Binds its button once at set-up, its panel at every activation, and rows as it builds them.
struct Binder : View {
    GAME_VIEW(Binder, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    void configUI() override {
        View::configUI();
        // Set-up runs once per instance, so this binding must outlive every closing; nothing would
        // make it again.
        bindEvent(getWidget("btnOk"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { ++once; });
    }
    void bindAllEvents() override {
        View::bindAllEvents();
        // Runs at each activation, so the binding has to go at deactivation, or presses would add
        // up with every reopening.
        bindEvent<&Binder::onPanel>(getWidget("conPanel"), engine::WidgetEvents::Clicked);
    }
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void onPanel() { ++panel; }
    // A row filled again binds its press again, to what it shows now.
    void fillRow(const engine::Widget::Ptr& row, int shows) {
        // The number is captured by value, so a press reports the filling that bound it. Each call
        // binds the same lambda to the same event, which is why a later filling replaces an
        // earlier one on the same row.
        bindEvent(row, engine::WidgetEvents::Clicked, [this, shows](const engine::WidgetEvent&) { rowPresses.push_back(shows); });
    }
    int once = 0;
    int panel = 0;
    std::vector<int> rowPresses;
};

} // namespace

// A window reopened from the cache presses as at its first opening: what it bound at set-up
// stays, what it binds at each activation comes back once.
TEST_F(ViewBase, BindingsOfTheInstanceOutliveAClosingAndThoseOfAnActivationComeBackOnce) {
    t.uiList().add<Binder>("B", UIRow{});
    auto* first = static_cast<Binder*>(t.ui().open("B"));
    ASSERT_NE(first, nullptr);
    // The first round uses the instance opened above, and the later rounds have to get that same
    // one back from the cache.
    for (int opening : {1, 2, 3}) {
        SCOPED_TRACE(opening);
        auto* v = static_cast<Binder*>(opening == 1 ? first : t.ui().open("B"));
        ASSERT_EQ(v, first) << "the cached instance";
        t.tap(*v->getWidget("btnOk"));
        t.tap(*v->getWidget("conPanel"));
        EXPECT_EQ(v->once, opening);
        // One press per round keeps the count equal to the round number. If the panel's binding
        // survived the closing and was then added again, the second round would count 2 presses
        // and give 3 instead of 2.
        EXPECT_EQ(v->panel, opening);
        // One binding from set-up and one from the activation; after the closing only the first is
        // left.
        EXPECT_EQ(v->eventConnectCount(), 2u);
        t.ui().close("B");
        EXPECT_TRUE(t.ui().isCached("B"));
        EXPECT_EQ(v->eventConnectCount(), 1u) << "the activation's binding went with it";
    }
}

TEST_F(ViewBase, ARowBoundAgainKeepsOneHandlerAndAnotherHandlerBesideItStays) {
    t.uiList().add<Binder>("B", UIRow{});
    auto* v = static_cast<Binder*>(t.ui().open("B"));
    ASSERT_NE(v, nullptr);
    // The panel serves as the row on purpose: it already carries the onPanel binding for the same
    // event, so the test sees both handlers side by side.
    auto row = v->getWidget("conPanel");
    v->fillRow(row, 1);
    v->fillRow(row, 2);
    t.tap(*row);
    EXPECT_EQ(v->rowPresses, std::vector<int>{2}) << "the second filling replaced the first";
    EXPECT_EQ(v->panel, 1) << "the panel's own press is other code and stays";
    t.ui().close("B");
    t.ui().open("B");
    // Emptied so that the press after the reopening is seen alone. fillRow is not called again, so
    // the press can come only from the binding made before the closing.
    v->rowPresses.clear();
    t.tap(*row);
    EXPECT_EQ(v->rowPresses, std::vector<int>{2}) << "the row's binding outlives the closing";
    // One press before the closing and one after it: the activation's binding came back once.
    EXPECT_EQ(v->panel, 2);
}

TEST_F(ViewBase, BindingsOfWidgetsThatAreGoneAreForgottenAtTheClosing) {
    t.uiList().add<Binder>("B", UIRow{});
    auto* v = static_cast<Binder*>(t.ui().open("B"));
    ASSERT_NE(v, nullptr);
    auto row = engine::Widget::create("row");
    v->getUI()->addChild(row);
    v->fillRow(row, 1);
    // The set-up button, the panel of this activation and the new row.
    EXPECT_EQ(v->eventConnectCount(), 3u);
    row->removeFromParent();
    // Taking the row out of the tree is not enough, as this local pointer still keeps it alive;
    // only after the reset is the widget gone.
    row.reset();
    t.ui().close("B");
    EXPECT_EQ(v->eventConnectCount(), 1u) << "only the set-up binding stays";
}

// Steps of 1.1 s each pass the period of 1 s once, which gives 2 ticks while shown. The 2.2 s
// spent in the cache give none, and they are not made up for after the reopening.
TEST_F(ViewBase, ATimerPausesInTheCacheAndKeepsItsHandle) {
    Hooked* v = open();
    int ticks = 0;
    int64_t handle = v->setTimer(1, [&] { ++ticks; });
    t.advance(1.1);
    t.advance(1.1);
    EXPECT_EQ(ticks, 2);
    t.ui().close("H");
    EXPECT_TRUE(v->isTimerPaused());
    t.advance(1.1);
    t.advance(1.1);
    EXPECT_EQ(ticks, 2);
    t.ui().open("H");
    // Still short of the period, so no tick is due; the next step brings the time since the
    // reopening to 1.1 s.
    t.advance(0.5);
    EXPECT_EQ(ticks, 2);
    t.advance(0.6);
    EXPECT_EQ(ticks, 3) << "the timer runs again with its period";
    v->killTimer(handle);
    t.advance(1.1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(v->timerCount(), 0u);
    v->killTimer(handle + 100); // not its own: nothing happens
    // The handle was already removed above, so killing it a second time has to be harmless as
    // well.
    v->killTimer(handle);
}

TEST_F(ViewBase, TheFrameUpdateRunsOncePerFrameAndRestsInTheCache) {
    Hooked* v = open();
    const size_t before = timer().frameTimerCount();
    v->enableUpdate(true);
    // Asking twice must not enter a second frame timer, or update would run twice per frame.
    v->enableUpdate(true);
    EXPECT_EQ(timer().frameTimerCount(), before + 1);
    t.frames(3);
    EXPECT_EQ(v->updates, 3);
    t.ui().close("H");
    EXPECT_FALSE(v->isUpdateEnabled());
    t.frames(2);
    EXPECT_EQ(v->updates, 3);
    t.ui().open("H");
    // Nobody enabled it again: the view remembers across the cache that the update was wanted.
    EXPECT_TRUE(v->isUpdateEnabled());
    t.frames(1);
    EXPECT_EQ(v->updates, 4);
    v->enableUpdate(false);
    t.frames(1);
    EXPECT_EQ(v->updates, 4);
    // Switching it off takes the entry out of the frame timer, so the count is back where it
    // began.
    EXPECT_EQ(timer().frameTimerCount(), before);
}

TEST_F(ViewBase, DeactivatingTwiceAnswersFalseAndSendsTheGuideEventOnce) {
    UIEvents rec(t.bus());
    Hooked* v = open();
    // Set by hand, because the guide event is sent only for a view with this mark. The first call
    // clears the mark and the second finds the view inactive.
    v->mGuide = true;
    EXPECT_TRUE(v->deactive());
    EXPECT_FALSE(v->deactive());
    EXPECT_EQ(rec.only("CLOSE_GUIDE"), (Names{"CLOSE_GUIDE_VIEW nil"}));
    EXPECT_FALSE(v->mGuide);
}

TEST_F(ViewBase, AFunctionIdClearsItsMarkerAndHearsMarkerChangesWhileActive) {
    auto& tips = t.ctx().modules().get<NewOpenTipManager>();
    // Both markers are set before the opening, so the test can tell that only the view's own one,
    // 5, is cleared.
    tips.setFlagValue(5, true);
    tips.setFlagValue(6, true);
    Hooked* v = open("F", 5);
    EXPECT_FALSE(tips.getFlagValue(5));
    EXPECT_TRUE(tips.getFlagValue(6));
    EXPECT_EQ(v->tipChanges, 1) << "it hears its own marker cleared: it listens first";
    tips.setFlagValue(6, false);
    EXPECT_EQ(v->tipChanges, 2);
    tips.setFlagValue(6, false);
    EXPECT_EQ(v->tipChanges, 2) << "the same value is no change";
    t.ui().close("F");
    // The closed view no longer listens, so even a real change leaves its count at 2.
    tips.setFlagValue(6, true);
    EXPECT_EQ(v->tipChanges, 2);

    // Marker 0 is set so that a function id of 0 taken for a real one would be noticed by the
    // marker being cleared.
    tips.setFlagValue(0, true);
    for (std::optional<int> none : {std::optional<int>(0), std::optional<int>()}) {
        std::string name = none ? "Zero" : "None";
        Hooked* w = open(name, none);
        EXPECT_TRUE(tips.getFlagValue(0)) << name << " clears no marker";
        // Flipping the value makes sure that each round brings a real change, which a listening
        // view would count.
        tips.setFlagValue(7, !tips.getFlagValue(7));
        EXPECT_EQ(w->tipChanges, 0) << name;
    }
    // Both views of the loop are still open, so the zero shows that a view without a function id
    // never starts listening, and that F stopped when it closed.
    EXPECT_EQ(tips.listenerCount(), 0u);
}

TEST_F(ViewBase, NewOpenTipMarkersAndTheirBadgeText) {
    auto& tips = t.ctx().modules().get<NewOpenTipManager>();
    EXPECT_FALSE(tips.getFlagValue(NewOpenTipManager::NewKey::NewWorldBoss));
    // The badge text follows the marker: empty while it is off, the sign for "new" while it is on.
    EXPECT_EQ(tips.getNewStr(NewOpenTipManager::NewKey::NewWorldBoss), "");
    tips.setFlagValue(NewOpenTipManager::NewKey::NewWorldBoss, true);
    EXPECT_TRUE(tips.getFlagValue(NewOpenTipManager::NewKey::NewWorldBoss));
    EXPECT_EQ(tips.getNewStr(NewOpenTipManager::NewKey::NewWorldBoss), "新");
}

TEST_F(ViewBase, WidgetEventsAreDroppedWhileInputIsOff) {
    Hooked* v = open();
    int clicks = 0;
    auto btn = v->getWidget("btnOk");
    v->bindEvent(btn, engine::WidgetEvents::Clicked, [&](const engine::WidgetEvent&) { ++clicks; });
    t.tap(*btn);
    EXPECT_EQ(clicks, 1);
    Input& input = t.game().input();
    input.setEnable(false);
    // The mask takes the touch; a widget that keeps on top stands above it and is reached,
    // and the binding drops its click.
    t.tapCovered(*btn);
    EXPECT_EQ(clicks, 1);
    btn->setAlwaysOnTop(true);
    t.tap(*btn);
    EXPECT_EQ(clicks, 1);
    // The button's click arrives again without being bound anew, so the binding was only held back
    // while input was off, not removed.
    input.setEnable(true);
    t.tap(*btn);
    EXPECT_EQ(clicks, 2);
    v->unbindEvent(btn, engine::WidgetEvents::Clicked);
    t.tap(*btn);
    EXPECT_EQ(clicks, 2);
    // Hooked binds nothing itself, so the unbound button leaves no record behind.
    EXPECT_EQ(v->eventConnectCount(), 0u);
}

TEST_F(ViewBase, BindingToNoWidgetRaisesAndRecordsNothing) {
    Hooked* v = open();
    try {
        v->bindEvent(nullptr, engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {});
        // Reached only if the call returns normally, which would mean that a null widget had been
        // accepted.
        ADD_FAILURE();
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "the widget is nil!");
    }
    // The refusal comes before anything is recorded, so no half-made binding stays in the view.
    EXPECT_EQ(v->eventConnectCount(), 0u);
}

TEST_F(ViewBase, ConnectionsThatEndedAreForgotten) {
    Hooked* v = open();
    auto btn = v->getWidget("btnOk");
    v->bindEvent(btn, engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {});
    v->bindEvent(btn, engine::WidgetEvents::TouchBegan, [](const engine::WidgetEvent&) {});
    // Ends the connection at the widget, past the view, whose own record of it stays until
    // clearInvalidEvents sorts it out. The TouchBegan binding is untouched and makes up the
    // remaining 1.
    btn->disconnectAll(engine::WidgetEvents::Clicked);
    v->clearInvalidEvents();
    EXPECT_EQ(v->eventConnectCount(), 1u);
}

TEST_F(ViewBase, AChildAttachedTwiceIsListedOnceAndGoesWithItsParent) {
    Hooked* host = open("Host");
    addProbe(t.uiList(), "Child");
    t.ui().open("Child", host);
    t.ui().close("Child");
    // The reopening attaches the child a second time, while the host still has its name from the
    // first.
    t.ui().open("Child", host);
    EXPECT_EQ(host->getLifeChildren(), (Names{"Child"}));
    EXPECT_EQ(host->getChildren().size(), 1u);
    host->destroy();
    EXPECT_EQ(t.ui().getUIObj("Child"), nullptr);
    EXPECT_EQ(t.ui().getUIObj("Host"), nullptr);
    // The names are gone at once, but the number of live views is read only after a frame has run.
    t.frames(1);
    EXPECT_EQ(t.ui().liveViewCount(), 0u);
}

TEST_F(ViewBase, EnteringTheCacheTwiceOnlyPassesTheCallToTheChildren) {
    Hooked* host = open("Host");
    Hooked* child = open("Kid");
    t.ui().close("Kid");
    // Attached by hand while both views have different states: the host is shown and the child
    // rests in the cache.
    child->attachToParent(host);
    host->enterCache();
    EXPECT_TRUE(host->isCached());
    EXPECT_TRUE(child->isCached());
    // Makes the child the only one of the two outside the cache, so the next call on the host
    // shows whether it still reaches the children.
    child->leaveCache();
    EXPECT_FALSE(child->isCached());
    host->enterCache();
    EXPECT_TRUE(child->isCached()) << "passed on although the parent was cached already";
    size_t entries = 0;
    for (const auto& line : t.log().lines) {
        entries += line.text.find("enterCache : Host") != std::string::npos ? 1 : 0;
    }
    // Counts the log entries for the host: the second enterCache passes the call on but does not
    // enter the host again.
    EXPECT_EQ(entries, 1u);
}

TEST_F(ViewBase, UIShowAndUICloseCarryTheView) {
    struct Listener : Lifetime {
        std::vector<View*> shown;
        std::vector<View*> closed;
        void onShow(const ViewTargetRecord& r) { shown.push_back(r.target); }
        void onClose(const ViewTargetRecord& r) { closed.push_back(r.target); }
    } l;
    Hooked* v = open();
    // The view is already open here, so its first showing is not recorded, and one closing and one
    // reopening give exactly one entry in each list.
    v->addEventListener<&Listener::onShow>(Event::UI_SHOW, &l);
    v->addEventListener<&Listener::onClose>(Event::UI_CLOSE, &l);
    t.ui().close("H");
    t.ui().open("H");
    EXPECT_EQ(l.closed, (std::vector<View*>{v}));
    EXPECT_EQ(l.shown, (std::vector<View*>{v}));
    // The listeners above were added to the view itself, so the bus must know nothing of them.
    EXPECT_EQ(t.bus().listenerCount(Event::UI_SHOW), 0u) << "never on the bus";
}

TEST_F(ViewBase, StyleQueries) {
    struct Case {
        int style;
        bool modal, popUp, mutex;
    };
    // MODAL_POP_UP is the one style that counts as both modal and pop-up. A plain POP_UP is the
    // only modal or pop-up style that does not exclude UI effects.
    const Case cases[] = {
        {UIDefine::NONE, false, false, false},       {UIDefine::FULLSCREEN, false, false, true},
        {UIDefine::MODAL, true, false, true},        {UIDefine::MODAL_POP_UP, true, true, true},
        {UIDefine::POP_UP, false, true, false},      {UIDefine::CONTAINER, false, false, false},
        {UIDefine::TAB, false, false, false},        {UIDefine::HALF_FULLSCREEN, false, false, true},
        {UIDefine::NPC_DIALOG, false, false, false}, {UIDefine::TOP_MASK_ALL, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        ViewInit init;
        init.name = "x";
        init.style = c.style;
        // Built straight from the init data and never opened, so it has no layout.
        View v(init);
        EXPECT_EQ(v.isModal(), c.modal);
        EXPECT_EQ(v.isPopUp(), c.popUp);
        EXPECT_EQ(v.getIsMutexWithUIEffect(), c.mutex);
        EXPECT_EQ(v.isFullScreen(), c.style == UIDefine::FULLSCREEN);
        EXPECT_EQ(v.isHalfFullScreen(), c.style == UIDefine::HALF_FULLSCREEN);
        EXPECT_EQ(v.isNpcDialog(), c.style == UIDefine::NPC_DIALOG);
        // Without a root the layout calls do nothing.
        v.setVisible(true);
        // With no root to show, the view stays invisible even after being told to be visible.
        EXPECT_FALSE(v.isVisible());
        v.setModalAlpha(0.5);
        v.hideFullScreenMaskView(nullptr);
    }
}

TEST_F(ViewBase, TheModalBackgroundCanChangeAndTheRootCanCloseOnATouch) {
    addProbe(t.uiList(), "M", UIDefine::MODAL);
    View* m = t.ui().open("M");
    m->setModalAlpha(0.4);
    EXPECT_FLOAT_EQ(static_cast<float>(m->getModalBg()->getOpacity()), 0.4f);
    m->setModalAlpha(3);
    // Values above 1 are cut to 1.
    EXPECT_EQ(m->getModalBg()->getOpacity(), 1);
    // Reuses the background that is there and turns closing by a click on, so the tap below closes
    // a view whose MODAL style would otherwise keep it open.
    m->setModal(true, true, 0.2);
    EXPECT_EQ(m->getUI()->getChildrenCount(), 3u) << "one background per view";
    t.tap(900, 600);
    EXPECT_FALSE(t.ui().isOpened("M"));

    Hooked* h = open();
    // This row has no style and so no modal background; the window's own root takes the touch and
    // closes it.
    h->clickMuiClose();
    t.tap(1000, 650);
    EXPECT_FALSE(t.ui().isOpened("H"));
}

// Enabling and greying go together, so a caller need not reset the grey when it enables the widget
// again.
TEST_F(ViewBase, ADisabledWidgetIsGrey) {
    Hooked* v = open();
    auto btn = v->getWidget("btnOk");
    v->setWidgetEnabled(btn, false);
    EXPECT_FALSE(btn->isEnabled());
    EXPECT_TRUE(btn->isGrey());
    v->setWidgetEnabled(btn, true);
    EXPECT_FALSE(btn->isGrey());
}

// A tab page is part of its window's layout: it keeps its layout's size and place in the window
// at the UI scale, again when it comes back from the cache to a screen of another size, and
// beside it the touch goes past it to the window. Any other child still covers the screen.
TEST_F(ViewBase, ATabPageStandsWhereItsLayoutPutsItInItsWindow) {
    // A page whose layout stands at (120, 140) in its window, 300 by 200.
    UIRow tab;
    tab.style = UIDefine::TAB;
    t.uiList().add<Hooked>("Page", tab);
    // The layout in the row takes the place of the file named by the view class, so Hooked can
    // serve as page and window alike.
    t.uiList().find("Page")->layout = "ui/test/page.ui";
    t.uiList().add<Hooked>("Cover", UIRow{});
    engine::UISystem& sys = t.engine().uiSystem();
    struct Case {
        engine::Size screen;
        double leftMargin;
        engine::Vector2 at;
        double scale;
    };
    // The place is the layout's point plus the left margin, times the scale. In the last case x is
    // (120 + 30) * 2 = 300, while y stays 140 * 2 = 280, as the margin moves only x.
    const Case cases[] = {
        {{1280, 720}, 0, {120, 140}, 1},
        {{2560, 1440}, 0, {240, 280}, 2},
        {{2560, 1440}, 30, {300, 280}, 2},
    };
    View* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + " wide, margin " + std::to_string(c.leftMargin));
        // Set before the opening, so from the second round on the cached page still has the place
        // of another screen and has to be laid out anew.
        t.engine().app().setScreenSize(c.screen);
        sys.setLeftMargin(c.leftMargin);
        Hooked* host = open("Host");
        View* page = t.ui().open("Page", host);
        ASSERT_NE(page, nullptr);
        first = first ? first : page;
        EXPECT_EQ(page, first) << "placed again when it comes back from the cache";
        const engine::Widget& root = *page->getUI();
        EXPECT_EQ(root.getScreenPosition(), c.at);
        EXPECT_EQ(root.getScreenScale(), (engine::Vector2{c.scale, c.scale}));
        // The size stays in layout units; only the screen scale grows from 1 to 2.
        EXPECT_EQ(root.getSize(), (engine::Size{300, 200}));
        EXPECT_EQ(root.getScreenPosition(), host->getUI()->convertToScreen({120, 140}));
        t.tap(*host->getWidget("btnOk"));
        t.tap(*page->getWidget("btnPage"));
        // The page ends at (420, 340) in the window, so this point lies beside it. Neither the
        // page's root nor anything inside it may be among the widgets hit there.
        for (const engine::Widget::Ptr& w : sys.hitTest(host->getUI()->convertToScreen({600, 600}))) {
            EXPECT_FALSE(w.get() == &root || root.isAncestorOf(w.get())) << "the page takes no touch beside it";
        }
        // Closing the host closes the page with it, which puts both in the cache for the next
        // round.
        t.ui().close("Host");
    }
    // Back to the first size and no margin, so a covering child is expected at (0, 0) with exactly
    // 1280 by 720.
    t.engine().app().setScreenSize({1280, 720});
    sys.setLeftMargin(0);
    Hooked* host = open("Host");
    View* cover = t.ui().open("Cover", host);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getUI()->getScreenPosition(), (engine::Vector2{0, 0}));
    EXPECT_EQ(cover->getUI()->getSize(), (engine::Size{1280, 720}));
}

// The full-screen mask lifts a widget above every window, where it stays where it was.
struct FullMask : ViewBase {
    Hooked* v = nullptr;
    engine::Widget::Ptr panel;
    engine::Widget::Ptr parent;
    engine::Widget::Ptr btn;
    void SetUp() override {
        v = open();
        panel = v->getWidget("conPanel");
        // Kept because the panel's parent changes while it is lifted; the tests compare against it
        // once the panel is back.
        parent = panel->getParentPtr();
        btn = v->getWidget("btnOk");
    }
};

TEST_F(FullMask, ATouchOnTheMaskPutsTheWidgetBackHidden) {
    // Taken before the lift: the panel changes its parent twice, and its place on the screen has
    // to stay the same both times.
    const engine::Vector2 at = panel->getScreenPosition();
    v->showFullScreenMaskView(panel);
    auto mask = v->getMaskViewUI();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getName(), "FullScreenMaskView");
    EXPECT_EQ(panel->getParent(), mask.get());
    EXPECT_EQ(panel->getScreenPosition(), at);
    EXPECT_TRUE(mask->isAlwaysOnTop());
    EXPECT_EQ(mask->getSize(), t.engine().uiSystem().getScreenSize());
    t.tap(1200, 700);
    EXPECT_EQ(v->getMaskViewUI(), nullptr);
    EXPECT_EQ(panel->getParent(), parent.get());
    EXPECT_EQ(panel->getScreenPosition(), at);
    EXPECT_FALSE(panel->isVisible());
    // The hook runs once per mask taken down.
    EXPECT_EQ(v->maskHidden, 1);
}

TEST_F(FullMask, AHandlerThatClosesItselfKeepsTheMaskUntilItTakesItDown) {
    int handled = 0;
    // The fifth argument says that the handler takes the mask down itself. With it set, a touch
    // runs the handler and leaves the mask standing.
    v->showFullScreenMaskView(panel, nullptr, std::nullopt, false, true, [&] { ++handled; });
    t.tap(1200, 700);
    EXPECT_EQ(handled, 1);
    EXPECT_NE(v->getMaskViewUI(), nullptr);
    v->hideFullScreenMaskView(panel);
    EXPECT_EQ(v->getMaskViewUI(), nullptr);

    // A handler without the flag does not count: the mask comes down.
    v->showFullScreenMaskView(panel, nullptr, std::nullopt, false, false, [&] { ++handled; });
    t.tap(1200, 700);
    // Still 1 from the first part: without the flag the handler is not run at all.
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(v->getMaskViewUI(), nullptr);
}

TEST_F(FullMask, ASecondLiftPutsTheFirstWidgetBackHidden) {
    v->showFullScreenMaskView(panel);
    // The view holds one mask at a time, so this ends the first lift just as a touch would, with
    // the panel back in its place, hidden, and the hook called once.
    v->showFullScreenMaskView(btn);
    EXPECT_EQ(panel->getParent(), parent.get());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(btn->getParent(), v->getMaskViewUI().get());
    EXPECT_EQ(v->maskHidden, 1);
}

TEST_F(FullMask, ATargetGoesToTheTopAndBackWithItsOrder) {
    // An order of its own, so that the return to 7 after the 10000 used at the top proves it was
    // remembered.
    btn->setOrder(7);
    const engine::Vector2 at = btn->getScreenPosition();
    v->showFullScreenMaskView(panel, btn);
    EXPECT_EQ(btn->getParent(), t.engine().uiSystem().getRoot().get());
    EXPECT_EQ(btn->getOrder(), 10000);
    EXPECT_EQ(btn->getScreenPosition(), at);
    // The target is passed again so that it too goes back; it returns to the window's root, while
    // the panel comes out of the mask.
    v->hideFullScreenMaskView(panel, btn);
    EXPECT_EQ(btn->getParent(), v->getUI().get());
    EXPECT_EQ(btn->getOrder(), 7);
    EXPECT_EQ(btn->getScreenPosition(), at);
}

// Without this the cached window would be left without its panel, and a mask with nobody to close
// it would stay on the screen.
TEST_F(FullMask, DeactivatingTakesTheMaskDown) {
    v->showFullScreenMaskView(panel);
    t.ui().close("H");
    EXPECT_EQ(v->getMaskViewUI(), nullptr);
    EXPECT_EQ(panel->getParent(), parent.get());
}

TEST_F(FullMask, AWidgetWhoseParentWentHangsUnderTheUIRoot) {
    auto info = v->getWidget("lblInfo");
    v->showFullScreenMaskView(info);
    // The panel it came from goes while it is lifted.
    panel->removeFromParent();
    // The fixture's own pointer would keep the panel alive. Once it is dropped the parent is
    // really gone, and the label falls back to the UI root instead of being lost.
    panel.reset();
    v->hideFullScreenMaskView(info);
    EXPECT_EQ(info->getParent(), t.engine().uiSystem().getRoot().get());
    EXPECT_TRUE(t.log().contains("the lifted widget's parent is gone"));
}
