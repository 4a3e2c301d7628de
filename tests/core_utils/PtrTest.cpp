/*
 * Shows that a strong holder keeps a widget alive through the engine's deferred release, while a
 * weak one merely observes it.
 */
#include <gtest/gtest.h>

#include "core/common/Ptr.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "support/EngineFixture.h"

using namespace engine;

TEST(Widget, EngineHoldersKeepAndObserveWidgets) {
    EngineFixture f;
    auto w = Widget::create("ui/base/baseViewT102.ui");
    f.uiSystem().getRoot()->addChild(w);
    StrongHolder<Widget> strong = SharedPtr(w);
    WeakHolder<Widget> weak = WeakPtr(w);
    // Drops the local share, so that strong alone decides the lifetime after the frame.
    w.reset();
    f.uiSystem().releaseLater(strong.shared());
    f.engine().app().runFrame();
    EXPECT_FALSE(weak.expired()) << "the strong holder keeps it after the engine let go";
    strong.reset();
    EXPECT_TRUE(weak.expired());
}
