/*
 * Checks the words that fly over the own role: how a burst of requests is queued and thinned, how
 * a word is styled and sized, and which way it moves. Requests made with fly wait in a list that a
 * frame timer empties one by one, while tryFlyText puts a word among the flying ones at once. The
 * fixture fixes the camera, the role's place and the font size, so the expected positions can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/CombatSupport.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GameScene.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/base/view/FlyText.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/players/UIFlyTextUtil.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneUtil.h"

using engine::Vector2;
namespace HurtType = FightConsts::HurtType;

namespace {

// The own role before a camera that shows it, and a font-style table that sizes the words.
struct UIWords : ::testing::Test {
    static constexpr double kStyleSize = 30;

    CombatScene t;

    void SetUp() override {
        const auto& camera = t.app.game().scene().getMainCamera();
        camera->setWorldPosition({0, 10, 0});
        camera->setDirection({0, 0, 1});
        camera->setFov(90);
        camera->setZoom(1);
        camera->setAspect(1280.0 / 720.0);
        // At depth 20 with a 90 degree view, half the screen's height spans 20 units and half its
        // width 20 x 16/9 = 35.6. An x of -8.9 is a quarter of that to the left: 640 - 160 = 480.
        t.role->setPosition({-80.0 / 9.0, 10, 20}); // screen x 480
        // The size belongs to this one font name. A word of another kind may use another font, and
        // then kWidth and kHeight would not hold for it.
        const std::string font = FightConsts::getFontName(false, LivethingConst::Player, HurtType::DODGE, 0);
        t.app.uiSystem().setFontStyleSize(font, kStyleSize);
    }
    // Runs even when a fatal assertion ended the test, and before the scene member is destroyed.
    void TearDown() override { t.app.game().ui().destroyAllTopUI(); }

    UIFlyTextUtil& util() { return t.app.module<UIFlyTextUtil>(); }
    FlyTextPool& pool() { return t.app.module<FlyTextPool>(); }
    std::shared_ptr<engine::Widget> layer() { return FlyTextLayer::getLayer(); }
    // The word of a dodge at the style's size: two wide characters.
    static constexpr double kWidth = 2 * kStyleSize;
    static constexpr double kHeight = 1.25 * kStyleSize;
};

TEST_F(UIWords, ABurstKeepsTheNewestElevenAndStartsThemMoreThan100msApart) {
    // Taken first, so that the test measures only the timer added by the queue.
    const size_t timersBefore = t.app.game().timer().frameTimerCount();
    for (int kind = 1; kind <= 15; ++kind) {
        util().fly(kind);
    }
    // Fifteen requests against room for eleven: the oldest, 1 to 4, are dropped and 5 moves to the
    // front.
    ASSERT_EQ(util().getWaitList().size(), 11u);
    EXPECT_EQ(util().getWaitList().front(), 5);
    EXPECT_EQ(util().getWaitList().back(), 15);
    EXPECT_TRUE(util().isStepping());
    EXPECT_EQ(t.app.game().timer().frameTimerCount(), timersBefore + 1);

    // The first start comes on the next frame: construction was more than 100 ms ago.
    std::vector<int64_t> starts;
    size_t waiting = util().getWaitList().size();
    int frames = 0;
    // The cap of 1000 frames turns a queue that never empties into a failed size check instead of
    // an endless loop.
    while (waiting > 0 && frames++ < 1000) {
        t.app.frames(1);
        if (util().getWaitList().size() < waiting) {
            EXPECT_EQ(util().getWaitList().size(), waiting - 1) << "one word per frame";
            waiting = util().getWaitList().size();
            starts.push_back(t.app.game().getTimer());
        }
    }
    ASSERT_EQ(starts.size(), 11u);
    // The frame that took the last word still runs the timer; the next one, finding none, ends it.
    EXPECT_TRUE(util().isStepping());
    t.app.frames(1);
    EXPECT_FALSE(util().isStepping());
    // Eleven starts give ten gaps. The comparison is strict: a gap of exactly kInterval fails.
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GT(starts[i] - starts[i - 1], UIFlyTextUtil::kInterval) << i;
    }
    EXPECT_EQ(t.app.game().timer().frameTimerCount(), timersBefore);
}

TEST_F(UIWords, AWordIsStyledForItsKindAndSizedToItsStyle) {
    util().tryFlyText(HurtType::DODGE);
    ASSERT_EQ(util().getFlyList().size(), 1u);
    const std::shared_ptr<engine::Label>& label = util().getFlyList().back()->getText();
    EXPECT_FALSE(label->isUseDefaultFont());
    EXPECT_EQ(label->getFontName(), FightConsts::getFontName(false, LivethingConst::Player, HurtType::DODGE, 0));
    EXPECT_EQ(label->getText(), FightConsts::getHurtText(false, LivethingConst::Player, HurtType::DODGE, 0));
    EXPECT_EQ(label->getWordSpacing(), -6);
    EXPECT_EQ(label->getOrder(), 200 + UIDefine::UI_BOTTOM_FLY_TEXT);
    EXPECT_EQ(label->getAnchorPoint(), (Vector2{0, 0}));
    EXPECT_EQ(label->getTextHorizontalAlignment(), engine::Label::HAlign::Left);
    EXPECT_EQ(label->getTextVerticalAlignment(), engine::Label::VAlign::Top);
    // Two characters of 30 make 60 wide; the height is 1.25 x 30 = 37.5.
    EXPECT_DOUBLE_EQ(label->getSize().width, kWidth);
    EXPECT_DOUBLE_EQ(label->getSize().height, kHeight);
    EXPECT_EQ(label->getParent(), layer().get());
}

TEST_F(UIWords, TheFirstWordComesFromTheLeftAndTheNextFromTheNewestMovingOne) {
    const double roleX = SceneUtil::worldToScreenPoint(t.app.ctx(), t.role->getPosition())->x;
    ASSERT_NEAR(roleX, 480, 1e-6);
    // The resting place leaves the word's width and 70 more between it and the role: 480 - 60 - 70
    // = 350 on the screen, then converted to the layer.
    const Vector2 end = layer()->convertFromScreen({roleX - kWidth - 70, UIFlyTextUtil::kScreenY});
    // Only the y of the converted point is used; the x is 200 left of the end in the layer's own
    // units.
    const Vector2 firstStart{end.x - 200, layer()->convertFromScreen({-kWidth, UIFlyTextUtil::kScreenY}).y};

    util().tryFlyText(HurtType::DODGE);
    // A copy of the shared pointer, so the label can still be examined after the flying list has
    // let go of it.
    const std::shared_ptr<engine::Label> first = util().getFlyList().back()->getText();
    EXPECT_NEAR(first->getPosition().x, firstStart.x, 1e-6);
    EXPECT_NEAR(first->getPosition().y, firstStart.y, 1e-6);

    // Across to the end x in 0.2 s; then it waits.
    t.app.advance(0.5);
    EXPECT_NEAR(first->getPosition().x, end.x, 1e-6);
    EXPECT_NEAR(first->getPosition().y, firstStart.y, 1e-6);

    util().tryFlyText(HurtType::DODGE);
    ASSERT_EQ(util().getFlyList().size(), 2u);
    const std::shared_ptr<engine::Label> second = util().getFlyList().back()->getText();
    // The second word starts below the first, overlapping it by 20: 37.5 - 20 = 17.5 further down.
    const Vector2 secondStart{end.x, firstStart.y + kHeight - 20};
    EXPECT_NEAR(second->getPosition().x, secondStart.x, 1e-6);
    EXPECT_NEAR(second->getPosition().y, secondStart.y, 1e-6);

    // Each rises 40 from its start at the end, and goes back to the pool.
    t.app.advance(1.8);
    // A smaller y is higher up, so the rise is subtracted.
    EXPECT_NEAR(second->getPosition().y, secondStart.y - 40, 1e-6);
    EXPECT_TRUE(util().getFlyList().empty());
    EXPECT_TRUE(pool().inUse.empty());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
}

} // namespace
