/*
 * Checks what becomes of views after they close: kept loaded for reuse, dropped by a sweep, or
 * destroyed at once. Most tests open and close probe views, move the client's clock until the
 * sweep timer fires, then ask which views are left. Two limits are checked, the number of cached
 * views and the time since each entered. A cached view is closed but still found by getUIObj,
 * while a destroyed one gives null there. The last tests turn to the calls that close or destroy
 * top-level views in bulk.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "Probes.h"
#include "engine/Engine.h"
#include "game/event/Event.h"

using Names = std::vector<std::string>;

namespace {

struct UICache : ::testing::Test {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    // Opens and closes each name: each enters the cache in that order.
    void cacheAll(int count, const std::string& prefix = "V") {
        for (int i = 0; i < count; ++i) {
            std::string n = prefix + std::to_string(i);
            // A name can be registered only once, so the check lets a test cache the same names
            // again.
            if (!t.uiList().has(n)) {
                addProbe(t.uiList(), n);
            }
            t.ui().open(n);
            t.ui().close(n);
        }
    }
    int cachedCount() {
        int n = 0;
        // Looks only at V0 to V99, so views cached under another prefix, such as W0, are left out
        // of the count.
        for (int i = 0; i < 100; ++i) {
            n += t.ui().isCached("V" + std::to_string(i)) ? 1 : 0;
        }
        return n;
    }
};

} // namespace

TEST_F(UICache, TheFirstCachingCloseStartsOneSweepTimer) {
    addProbe(t.uiList(), "NoCache").disableCache = true;
    t.ui().open("NoCache");
    t.ui().close("NoCache");
    EXPECT_EQ(t.ui().sweepTimerId(), 0) << "a closing that destroys starts no sweep";
    cacheAll(2);
    int64_t id = t.ui().sweepTimerId();
    EXPECT_NE(id, 0);
    // W0 is a new name, so this is a real further entry; the unchanged id shows that the running
    // timer is kept and not started over.
    cacheAll(1, "W");
    EXPECT_EQ(t.ui().sweepTimerId(), id);
}

TEST_F(UICache, WithoutCachingEveryOpeningMakesANewInstance) {
    addProbe(t.uiList(), "NoCache").disableCache = true;
    // Taken before the opening, so an equal count after the close shows that the instance itself
    // is gone and not just its name.
    const size_t live = t.ui().liveViewCount();
    t.ui().open("NoCache");
    t.ui().close("NoCache");
    EXPECT_EQ(t.ui().getUIObj("NoCache"), nullptr);
    EXPECT_EQ(t.ui().liveViewCount(), live);
    journal(t).clear();
    t.ui().open("NoCache");
    // configUI and ctor run once per instance, so their lines prove a new one was made; a view
    // reopened from the cache writes neither.
    EXPECT_EQ(journal(t).lines, (Names{"NoCache.configUI", "NoCache.ctor", "NoCache.active", "NoCache.onShow"}));
}

// All 33 enter within one second; the tie goes by the order of entry.
TEST_F(UICache, ThirtyThreeCachedViewsLoseTheFirstAtTheNextSweep) {
    cacheAll(33);
    EXPECT_EQ(cachedCount(), 33) << "the limit is applied only by the sweep";
    t.advance(10);
    t.frames(1);
    // The ten seconds are far below the age limit, so only the count acts: 33 cached against 32
    // allowed drops one, V0, the first to enter.
    EXPECT_EQ(cachedCount(), 32);
    EXPECT_EQ(t.ui().getUIObj("V0"), nullptr);
    EXPECT_TRUE(t.ui().isCached("V1"));
    EXPECT_TRUE(t.ui().isCached("V32"));
}

TEST_F(UICache, ShownViewsDoNotCountTowardTheLimit) {
    cacheAll(33);
    // Opening V0 takes it out of the cache and leaves V1 to V32, exactly 32, so the sweep has
    // nothing to drop.
    t.ui().open("V0");
    t.advance(10);
    t.frames(1);
    EXPECT_EQ(cachedCount(), 32);
    EXPECT_TRUE(t.ui().isOpened("V0"));
}

TEST(UICacheLimit, ACachedViewGoesAtTheFirstSweepMoreThanTheLimitAfterItEntered) {
    for (bool gm : {false, true}) {
        SCOPED_TRACE(gm);
        ClientFixture a{uiTestRes(), Start::NoWindows};
        a.ctx().config().SHOW_GM = gm;
        // SHOW_GM selects the age limit in seconds. Each setting gets its own client, configured
        // before the view enters the cache.
        const int64_t limit = gm ? 20 : 180;
        addProbe(a.uiList(), "A");
        a.ui().open("A");
        a.ui().close("A");
        const int64_t entered = a.engine().clock().epochSeconds();
        // Sweeps run every 10 s; bring one to exactly the limit, then one to a second past it.
        a.clock().setEpoch(entered + limit);
        a.ui().update();
        EXPECT_TRUE(a.ui().isCached("A")) << "exactly the limit is not yet too old";
        // The comparison is strict: with a limit of 180 a view is kept at entered + 180 and
        // dropped at entered + 181.
        a.clock().setEpoch(entered + limit + 1);
        a.ui().update();
        EXPECT_EQ(a.ui().getUIObj("A"), nullptr);
    }
}

TEST_F(UICache, TheSweepTimerDropsOldViewsAsTheClocksMove) {
    addProbe(t.uiList(), "A");
    t.ui().open("A");
    t.ui().close("A");
    t.frames(1); // the entry and the sweep timer count from this frame's start
    // 18 steps of 10 s reach exactly 180 s, which is still allowed. The next sweep comes at 190 s,
    // so a view can outlive the limit by up to one sweep interval.
    for (int i = 0; i < 18; ++i) {
        t.advance(10);
    }
    EXPECT_TRUE(t.ui().isCached("A")) << "180 s after entry";
    t.advance(10);
    EXPECT_EQ(t.ui().getUIObj("A"), nullptr);
}

TEST_F(UICache, ReopeningClearsTheEntryTime) {
    addProbe(t.uiList(), "A");
    t.ui().open("A");
    t.ui().close("A");
    t.advance(170);
    t.ui().open("A");
    // By now 170 + 30 = 200 s have passed since the first close, but an open view has no entry
    // time that could expire.
    t.advance(30);
    EXPECT_TRUE(t.ui().isOpened("A"));
    t.ui().close("A");
    t.advance(170);
    // 370 s after the first close but only 170 s after the second: the age counts from the latest
    // entry.
    EXPECT_TRUE(t.ui().isCached("A"));
}

// A cached parent destroyed by the sweep takes the views once attached to it along; their
// own later entries in the sweep's list are then skipped.
TEST_F(UICache, TheSweepSkipsAViewItsParentTookAlong) {
    addProbe(t.uiList(), "Host");
    addProbe(t.uiList(), "Child");
    View* host = t.ui().open("Host");
    t.ui().open("Child", host);
    t.ui().close("Host");
    t.ui().open("Child");
    t.ui().close("Child"); // enters the cache after Host
    ASSERT_TRUE(t.ui().isCached("Host"));
    ASSERT_TRUE(t.ui().isCached("Child"));
    // A limit of 0 empties the cache without waiting for the timer. Host is older, goes first and
    // takes Child with it, so Child's turn finds no view.
    t.ui().clearCacheUIByCount(0);
    EXPECT_EQ(t.ui().getUIObj("Host"), nullptr);
    EXPECT_EQ(t.ui().getUIObj("Child"), nullptr);
    EXPECT_EQ(t.ui().loadedCount(), 0u);
}

namespace {

// A view that sets up one of each: a timer, the frame update, a global listener, a binding.
struct Counted : View {
    GAME_VIEW(Counted, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";
    using View::View;
    void active(const ViewArgs& args) override {
        View::active(args);
        // The callbacks here do nothing because the timer, the update and the binding need only
        // exist to show up in the counts.
        setTimer(1, [] {});
        enableUpdate(true);
    }
    bool deactive() override { return View::deactive(); }
    void addAllGlobalEventHandler() override { addGlobalEventHandler<&Counted::onMainHide>(Event::MAIN_HIDE); }
    void bindAllEvents() override {
        View::bindAllEvents();
        bindEvent(getWidget("btnOk"), engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {});
    }
    void onMainHide() {}
};

} // namespace

TEST_F(UICache, DestroyingLeavesNoViewTimerOrListenerBehind) {
    // Past start-up's own delayed call, which would otherwise end inside the count.
    t.advance(1.0);
    UIRow row;
    t.uiList().add<Counted>("Counted", row);
    // Taken before the first caching close, so the sweep timer which that close starts is the one
    // growth allowed for below.
    const LiveCounts before = t.liveCounts();
    View* v = t.ui().open("Counted");
    EXPECT_EQ(v->globalHandlerCount(), 1u);
    EXPECT_EQ(v->eventConnectCount(), 1u);
    t.ui().close("Counted"); // cached: paused, unbound
    EXPECT_EQ(t.liveCounts().listeners, before.listeners);
    t.ui().open("Counted");
    // Reopening sets everything up a second time, so the destruction has to undo it without a
    // close by the test beforehand.
    t.ui().destroyAllTopUI(); // destroyed while open
    t.frames(1);
    EXPECT_EQ(t.ui().getUIObj("Counted"), nullptr);
    LiveCounts after = before;
    after.timers += 1; // only the sweep timer is new
    EXPECT_EQ(t.liveCounts(), after);
}

TEST_F(UICache, DestroyAllTopUIKeepsOnlyTheTopMaskViews) {
    addProbe(t.uiList(), "Keep", UIDefine::TOP_MASK_ALL);
    addProbe(t.uiList(), "KeepModal", UIDefine::TOP_MASK_ALL);
    addProbe(t.uiList(), "A", UIDefine::FULLSCREEN);
    addProbe(t.uiList(), "B", UIDefine::FULLSCREEN);
    addProbe(t.uiList(), "M", UIDefine::MODAL);
    addProbe(t.uiList(), "Cached");
    addProbe(t.uiList(), "Child");
    addProbe(t.uiList(), "CachedChild");
    addProbe(t.uiList(), "Sub");
    View* keep = t.ui().open("Keep");
    t.ui().open("Child", keep);
    t.ui().open("CachedChild", keep);
    t.ui().close("CachedChild");
    // Opening B replaces A, which puts A in the jump-back list and its child Sub in the cache.
    // With M and Cached, each of the lists checked below then has something to lose.
    View* a = t.ui().open("A");
    t.ui().open("Sub", a);
    t.ui().open("B");
    t.ui().open("M");
    t.ui().open("Cached");
    t.ui().close("Cached");
    ASSERT_FALSE(t.ui().jumpCacheList().empty());
    ASSERT_TRUE(t.ui().isCached("Sub"));

    t.ui().destroyAllTopUI();
    Names loaded;
    for (const char* n : {"Keep", "Child", "CachedChild", "A", "Sub", "B", "M", "Cached"}) {
        if (t.ui().getUIObj(n)) {
            loaded.push_back(n);
        }
    }
    // Both children stay because their parent Keep stays, even the closed one, whereas Sub goes
    // although it was already cached.
    EXPECT_EQ(loaded, (Names{"Keep", "Child", "CachedChild"}));
    EXPECT_EQ(t.ui().loadedCount(), 3u);
    EXPECT_TRUE(t.ui().isOpened("Keep"));
    EXPECT_TRUE(t.ui().jumpCacheList().empty());
    EXPECT_TRUE(t.ui().modalUIList().empty());
    EXPECT_EQ(t.ui().topUIList(), (std::vector<View*>{keep}));
}

TEST_F(UICache, CloseAllTopUISparesTheTopMaskViewsAndClosesTheNewestFirst) {
    addProbe(t.uiList(), "Keep", UIDefine::TOP_MASK_ALL);
    addProbe(t.uiList(), "A");
    addProbe(t.uiList(), "B", UIDefine::NONE, UIDefine::UI_ORDER_TIP);
    t.ui().open("Keep");
    t.ui().open("A");
    t.ui().open("B");
    journal(t).clear();
    // The tip order of B lies in 3000 to 3999 and the order of A does not, so only B closes.
    t.ui().closeAllUIByOrderRange(3000, 3999);
    EXPECT_EQ(journal(t).lines, (Names{"B.onHide", "B.deactive"}));
    t.ui().open("B");
    journal(t).clear();
    t.ui().closeAllTopUI();
    EXPECT_EQ(journal(t).lines, (Names{"B.onHide", "B.deactive", "A.onHide", "A.deactive"}));
    EXPECT_TRUE(t.ui().isOpened("Keep"));
}

// A cached child reopened on its own is a top-level view, and the top-level calls reach it.
TEST_F(UICache, ACachedChildReopenedWithoutAParentJoinsTheTopLevelList) {
    addProbe(t.uiList(), "Host");
    addProbe(t.uiList(), "Child");
    View* host = t.ui().open("Host");
    View* child = t.ui().open("Child", host);
    t.ui().close("Child");
    // With no parent given, the reopened view loses its tie to Host. It is the same cached
    // instance, so the child pointer stays valid.
    t.ui().open("Child");
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(t.ui().topUIList().back(), child);
    t.ui().closeAllTopUI();
    EXPECT_FALSE(t.ui().isOpened("Child"));
}
