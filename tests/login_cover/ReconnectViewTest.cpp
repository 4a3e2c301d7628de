/*
 * Opens the busy screen twice and then closes it, checking that a single effect sits centred in
 * img1 and is released with the screen. Live counts taken before the opening are compared after
 * the closing, so a listener or frame timer left behind fails the test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/UI.h"
#include "game/login/view/ReconnectView.h"
#include "support/client/ClientFixture.h"

namespace {

TEST(BusyIndicator, OpensOnceWithItsEffectCentredAndTakesTheEffectAlongWhenItCloses) {
    ClientFixture app{Start::NoWindows};
    const LiveCounts before = app.liveCounts();
    View* first = app.ui().open(ReconnectView::kModuleName);
    ASSERT_NE(first, nullptr);
    auto* view = static_cast<ReconnectView*>(first);
    auto img1 = view->getWidget("img1");
    // Held weakly, because a shared pointer here would keep the effect alive and expired() could
    // not turn true after the closing.
    std::weak_ptr<engine::Widget> effect = view->busyEffect();
    ASSERT_FALSE(effect.expired());
    EXPECT_EQ(view->busyEffect()->getParent(), img1.get());
    EXPECT_EQ(view->busyEffect()->getAnchorPoint(), (engine::Vector2{0.5, 0.5}));
    EXPECT_EQ(view->busyEffect()->getScreenPosition(),
              img1->convertToScreen({img1->getSize().width / 2, img1->getSize().height / 2}));

    // Opened again while it is open: the same screen, still one effect.
    EXPECT_EQ(app.ui().open(ReconnectView::kModuleName), first);
    EXPECT_EQ(img1->getChildrenCount(), 1u);
    EXPECT_EQ(view->busyEffect(), effect.lock());

    app.ui().close(ReconnectView::kModuleName);
    app.frames(1);
    EXPECT_TRUE(effect.expired());
    EXPECT_FALSE(app.ui().isOpened(ReconnectView::kModuleName));
    EXPECT_EQ(app.liveCounts().listeners, before.listeners);
    EXPECT_EQ(app.liveCounts().frameTimers, before.frameTimers);
}

} // namespace
