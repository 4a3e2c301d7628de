#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "game/base/FlyTextUtil.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/base/view/FlyText.h"
#include "game/base/view/FlyTextLayer.h"
#include "support/client/ClientFixture.h"

using engine::Vector2;

namespace {

struct Layer : ::testing::Test {
    ClientFixture app;
    // The manager cannot take a view down once Game is going: the layer goes before.
    void TearDown() override {
        ui().destroyAllTopUI();
        EXPECT_EQ(ui().getUIObj(FlyTextLayer::kModuleName), nullptr);
    }
    UI& ui() { return app.game().ui(); }
    FlyTextPool& pool() { return app.ctx().modules().get<FlyTextPool>(); }
};

} // namespace

TEST_F(Layer, TheLayerOpensOnFirstUseAndKeepsItsRootWhileOpen) {
    EXPECT_FALSE(ui().isOpened(FlyTextLayer::kModuleName));
    std::shared_ptr<engine::Widget> root = FlyTextLayer::getLayer();
    ASSERT_TRUE(root);
    EXPECT_TRUE(ui().isOpened(FlyTextLayer::kModuleName));
    EXPECT_EQ(root->getParent(), app.engine().uiSystem().getRoot().get());
    EXPECT_EQ(root->getOrder(), UIDefine::UI_BOTTOM_FLY_TEXT);
    EXPECT_EQ(FlyTextLayer::getLayer(), root);
    EXPECT_EQ(root->getChildrenCount(), 0u);

    ui().close(FlyTextLayer::kModuleName);
    EXPECT_FALSE(ui().isOpened(FlyTextLayer::kModuleName));
    std::shared_ptr<FlyText> item = FlyTextLayer::getItem();
    EXPECT_TRUE(ui().isOpened(FlyTextLayer::kModuleName));
    EXPECT_EQ(item->getText()->getParent(), FlyTextLayer::getLayer().get());
}

TEST_F(Layer, AReturnedItemComesBackWithItsLabelUnderTheLayer) {
    std::shared_ptr<FlyText> a = FlyTextLayer::getItem();
    std::shared_ptr<FlyText> b = FlyTextLayer::getItem();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool().inUse.size(), 2u);
    a->getText()->setText("99");
    FlyTextLayer::cache(a);
    EXPECT_EQ(a->getText()->getParent(), nullptr);
    FlyTextLayer::cache(a); // not in use any more: nothing
    EXPECT_EQ(pool().free.size(), 1u);
    EXPECT_EQ(pool().inUse.size(), 1u);
    std::shared_ptr<FlyText> again = FlyTextLayer::getItem();
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->getText()->getParent(), FlyTextLayer::getLayer().get());
    // Styles stay from the earlier use.
    EXPECT_EQ(again->getText()->getText(), "99");
    EXPECT_TRUE(pool().free.empty());
}

TEST_F(Layer, ItemsCanServeAnyParent) {
    auto panel = engine::Widget::create("panel");
    app.engine().uiSystem().getRoot()->addChild(panel);
    std::shared_ptr<FlyText> item = FlyText::getItem(panel);
    EXPECT_EQ(item->getText()->getParent(), panel.get());
    FlyText::cache(item);
    std::shared_ptr<FlyText> moved = FlyTextLayer::getItem();
    EXPECT_EQ(moved, item);
    EXPECT_EQ(moved->getText()->getParent(), FlyTextLayer::getLayer().get());
}

TEST_F(Layer, TheScreenScalesAreOneWhateverTheScreen) {
    for (engine::Size s : {engine::Size{1280, 720}, engine::Size{2400, 1080}, engine::Size{800, 1280}}) {
        app.engine().app().setScreenSize(s);
        EXPECT_EQ(FlyTextLayer::getScreenScaleX(), 1);
        EXPECT_EQ(FlyTextLayer::getScreenScaleY(), 1);
    }
}

// Critical hits popping at one spot in quick succession climb the stack, each from a label of
// the layer's pool that its end callback gives back.
TEST_F(Layer, TextsAtOneSpotWithinTheWindowTakeTheSlots) {
    FlyTextUtil& u = app.ctx().modules().get<FlyTextUtil>();
    // Every draw gives the low end of its range, the sign draw 1 (+).
    u.setDraw([](int64_t a, int64_t b) { return a == 0 && b == 1 ? 1 : a; });
    struct Popped {
        std::shared_ptr<FlyText> item;
        Vector2 shownAt;
    };
    std::vector<Popped> popped;
    int ended = 0;
    for (int i = 0; i < 6; ++i) {
        std::shared_ptr<FlyText> item = FlyTextLayer::getItem();
        item->getText()->setText("8888");
        Vector2 at{640, 400};
        u.newThingCrit(item->getText(), {500, 400}, at, [item, &ended] {
            FlyTextLayer::cache(item);
            ++ended;
        });
        popped.push_back({item, at});
        app.frames(4); // 4 frames of 1/45 s: within the 200 ms window
    }
    // Slot n lies 20 px above slot n - 1; the sixth text starts again at the bottom.
    for (int i = 1; i < 5; ++i) {
        EXPECT_NEAR(popped[static_cast<size_t>(i)].shownAt.y, popped[0].shownAt.y - 20.0 * i, 1e-9) << i;
    }
    EXPECT_EQ(popped[5].shownAt.y, popped[0].shownAt.y);
    // Each slot above the first pushes out by up to 30 px; with the low draws, by none.
    for (const Popped& p : popped) {
        EXPECT_EQ(p.shownAt.x, popped[0].shownAt.x);
    }
    app.frames(60);
    EXPECT_EQ(ended, 6);
    EXPECT_TRUE(pool().inUse.empty());
    EXPECT_EQ(pool().free.size(), 6u);
    EXPECT_EQ(FlyTextLayer::getLayer()->getChildrenCount(), 0u);
}
