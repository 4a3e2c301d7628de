#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Probes.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Viewport.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/event/Event.h"

using Lines = std::vector<std::string>;

namespace {

// What the closing probes are to do at their next opening; one per client.
struct Wanted {
    static constexpr std::string_view kModuleName = "Wanted";
    bool close = true;
    bool destroyOnShow = false;
    static Wanted& of(AppContext& ctx) {
        if (Wanted* w = ctx.modules().find<Wanted>()) {
            return *w;
        }
        return ctx.modules().publish(std::make_unique<Wanted>());
    }
};

enum class Step { Active, OnShow };

// A probe that asks to be closed in one step of its opening, as a window does whose data is
// missing or whose time is up; it writes each UI_CLOSE sent on it into the journal.
template <Step S>
struct Closer : ProbeView {
    GAME_VIEW(Closer, ProbeView);
    using ProbeView::ProbeView;
    void ctor() override {
        ProbeView::ctor();
        addEventListener<&Closer::onClosed>(Event::UI_CLOSE, this);
    }
    void active(const ViewArgs& args) override {
        ProbeView::active(args);
        if (S == Step::Active && wanted().close) {
            close();
        }
    }
    bool deactive() override { return ProbeView::deactive(); }
    void onShow(const ViewArgs& args) override {
        ProbeView::onShow(args);
        if (S == Step::OnShow && wanted().close) {
            close();
        }
        if (wanted().destroyOnShow) {
            destroy();
        }
    }
    void onClosed(const ViewTargetRecord& r) {
        Journal::of(AppContext::current()).lines.push_back(r.target->getName() + ".UI_CLOSE");
    }
    static Wanted& wanted() { return Wanted::of(AppContext::current()); }
};

struct CloseWhileOpening : ::testing::Test {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    Wanted& wanted = Wanted::of(t.ctx());
    void SetUp() override { journal(t); }
    template <Step S>
    UIRow& addCloser(const std::string& name, std::optional<int> style = std::nullopt) {
        t.uiList().add<Closer<S>>(name, UIRow::of("", style, std::nullopt));
        return *t.uiList().find(name);
    }
};

} // namespace

// Closed at once, with the steps of a close, at the first opening and again from the cache;
// the same instance opens as any other once it has no reason to close.
TEST_F(CloseWhileOpening, TheWindowClosesOnceItIsShownAtEveryOpening) {
    struct Case {
        const char* name;
        Step step;
        bool cached;
    };
    const Case cases[] = {
        {"InActive", Step::Active, true},
        {"InActiveNoCache", Step::Active, false},
        {"InOnShow", Step::OnShow, true},
        {"InOnShowNoCache", Step::OnShow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string n = c.name;
        UIRow& row = c.step == Step::Active ? addCloser<Step::Active>(n) : addCloser<Step::OnShow>(n);
        row.disableCache = !c.cached;
        wanted.close = true;
        UIEvents rec(t.bus());
        const Lines made{n + ".configUI", n + ".ctor"};
        const Lines closing{n + ".active", n + ".onShow", n + ".UI_CLOSE", n + ".onHide", n + ".deactive"};
        View* first = nullptr;
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            journal(t).clear();
            EXPECT_EQ(t.ui().open(n), nullptr) << "not handed back as an open window";
            EXPECT_FALSE(t.ui().isOpened(n));
            Lines expected = !c.cached || opening == 0 ? made : Lines{};
            expected.insert(expected.end(), closing.begin(), closing.end());
            if (!c.cached) {
                expected.push_back(n + ".dtor");
            }
            EXPECT_EQ(journal(t).lines, expected);
            EXPECT_EQ(t.ui().isCached(n), c.cached);
            EXPECT_EQ(t.ui().getUIObj(n) != nullptr, c.cached);
            if (c.cached) {
                View* v = t.ui().getUIObj(n);
                first = first ? first : v;
                EXPECT_EQ(v, first) << "the cached instance is reused";
                EXPECT_FALSE(v->isActived());
            }
            EXPECT_TRUE(t.ui().getOpenedUIByOrderList().empty());
        }
        // Each opening ends with its change; a cached view's close adds one as it leaves the
        // open-order list, a destroyed one leaves it with its destruction.
        EXPECT_EQ(rec.only("OPEN_UI").size(), c.cached ? 4u : 2u);

        wanted.close = false;
        journal(t).clear();
        View* v = t.ui().open(n);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isShow());
        EXPECT_EQ(journal(t).lines.back(), n + ".onShow");
        if (c.cached) {
            EXPECT_EQ(v, first);
        }
        t.ui().close(n);
        EXPECT_FALSE(t.ui().isOpened(n));
    }
}

// Below another modal window: the stack and its mask are as before the opening.
TEST_F(CloseWhileOpening, AModalWindowLeavesTheModalStackAsItFoundIt) {
    addProbe(t.uiList(), "Under", UIDefine::MODAL);
    addCloser<Step::Active>("InActive", UIDefine::MODAL_POP_UP);
    addCloser<Step::OnShow>("InOnShow", UIDefine::MODAL);
    auto* under = static_cast<ProbeView*>(t.ui().open("Under"));
    ASSERT_NE(under, nullptr);
    for (const char* name : {"InActive", "InOnShow"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(t.ui().open(name), nullptr);
        EXPECT_EQ(t.ui().modalUIList(), (std::vector<View*>{under}));
        EXPECT_TRUE(under->maskEnabled);
        EXPECT_EQ(under->maskColour, UIDefine::UI_MASK_COLOR);
    }
    t.ui().close("Under");
    EXPECT_TRUE(t.ui().modalUIList().empty());
}

// A full-screen window that closes as it opens gives the scene and the HUD back, and the
// full-screen window it replaced comes back from the jump-back list.
TEST_F(CloseWhileOpening, AFullScreenWindowGivesBackWhatItsOpeningTook) {
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    addCloser<Step::Active>("Late", UIDefine::FULLSCREEN);
    addProbe(t.uiList(), "Full", UIDefine::FULLSCREEN);
    engine::Viewport& vp = *t.game().getViewport();

    UIEvents rec(t.bus());
    EXPECT_EQ(t.ui().open("Late"), nullptr);
    EXPECT_TRUE(vp.isRenderEnabled());
    EXPECT_FALSE(t.ui().isFullScreenOpened());
    EXPECT_EQ(rec.only("MAIN_"), (Lines{"MAIN_HIDE", "MAIN_SHOW"}));
    EXPECT_EQ(rec.only("FULLSCREEN"), (Lines{"FULLSCREEN_OPEN", "FULLSCREEN_CLOSE"}));

    View* full = t.ui().open("Full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(t.ui().open("Late"), nullptr);
    EXPECT_EQ(t.ui().getOpenedUI("Full"), full) << "back from the jump-back list";
    EXPECT_TRUE(t.ui().jumpCacheList().empty());
    EXPECT_FALSE(vp.isRenderEnabled());
    EXPECT_FALSE(t.ui().isOpened("Late"));
}

// With the black screen the window closes over a quarter second: it still counts as shown,
// so it is handed back, and its UI_CLOSE comes when the screen has faded.
TEST_F(CloseWhileOpening, ABlackScreenCloseStartsAtOnceAndEndsLater) {
    addCloser<Step::Active>("Dark").closeAnim = UIDefine::ANIM_BLACK_SCREEN;
    View* v = t.ui().open("Dark");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(t.ui().getOpenedUIByOrderList().empty()) << "the close has begun";
    EXPECT_EQ(std::count(journal(t).lines.begin(), journal(t).lines.end(), "Dark.UI_CLOSE"), 0);
    t.advance(0.5);
    EXPECT_FALSE(t.ui().isOpened("Dark"));
    EXPECT_EQ(std::count(journal(t).lines.begin(), journal(t).lines.end(), "Dark.UI_CLOSE"), 1);
    EXPECT_TRUE(t.ui().isCached("Dark"));
}

// Destroyed while it opens, after it asked to close: nothing more is done on it.
TEST_F(CloseWhileOpening, AWindowDestroyedDuringItsOpeningIsLeftAlone) {
    addCloser<Step::Active>("Gone");
    wanted.destroyOnShow = true;
    const size_t before = t.ui().liveViewCount();
    EXPECT_EQ(t.ui().open("Gone"), nullptr);
    EXPECT_EQ(t.ui().getUIObj("Gone"), nullptr);
    EXPECT_TRUE(t.ui().getOpenedUIByOrderList().empty());
    EXPECT_EQ(t.ui().liveViewCount(), before);
    EXPECT_EQ(std::count(journal(t).lines.begin(), journal(t).lines.end(), "Gone.UI_CLOSE"), 0);
    wanted.destroyOnShow = false;
    EXPECT_EQ(t.ui().open("Gone"), nullptr) << "a new instance closes as the first did";
    EXPECT_TRUE(t.ui().isCached("Gone"));
}

// The second window of the popup queue closes as it opens: the queue goes on to the third.
TEST_F(CloseWhileOpening, ThePopupQueueGoesOnPastAWindowThatClosesAsItOpens) {
    using Q = UIEffectPlayQueueHelper;
    Q& queue = t.module<Q>();
    addProbe(t.uiList(), "First");
    addCloser<Step::Active>("Late");
    addProbe(t.uiList(), "Third");
    for (const char* name : {"First", "Late", "Third"}) {
        Q::QueueItem item;
        item.action = Q::ActionType::View;
        item.view = name;
        queue.addQueue(item);
    }
    ASSERT_TRUE(t.ui().isOpened("First"));
    t.ui().close("First");
    t.frames(2);
    EXPECT_FALSE(t.ui().isOpened("Late"));
    EXPECT_EQ(std::count(journal(t).lines.begin(), journal(t).lines.end(), "Late.UI_CLOSE"), 1);
    EXPECT_TRUE(t.ui().isOpened("Third")) << "the queue did not wait for the closed window";
    EXPECT_EQ(queue.waitingCount(), 0u);
}
