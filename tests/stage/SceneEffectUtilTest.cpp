/*
 * Drives timed rim colours on two avatars by advancing the fixture's clock, so that one avatar
 * shows the plain expiry and the other an overlap of two calls.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/resource/Avatar.h"
#include "game/scene/SceneEffectUtil.h"
#include "support/client/ClientFixture.h"

TEST(SceneEffectUtil, ATimedRimColourEndsAfterItsTimeUnlessAnotherColourTookItsPlace) {
    ClientFixture app(Start::Loaded);
    auto a = engine::Avatar::create(app.engine().avatars());
    auto b = engine::Avatar::create(app.engine().avatars());
    const engine::Color4F gold{1, 0.8f, 0, 1};
    const engine::Color4F purple{0.6f, 0, 1, 1};

    SceneEffectUtil::setTimeRimColor(app.ctx(), *a, 1, gold);
    SceneEffectUtil::setTimeRimColor(app.ctx(), *b, 1, gold);
    app.advance(0.5);
    SceneEffectUtil::setTimeRimColor(app.ctx(), *b, 1, purple);
    EXPECT_EQ(a->getRimColor(), gold);
    // The clock now stands at 1.1: both gold calls, due at 1, have run out, while purple, set at
    // 0.5, is due at 1.5 and goes with the step to 1.6.
    app.advance(0.6);
    EXPECT_FALSE(a->getRimColor().has_value());
    EXPECT_EQ(b->getRimColor(), purple) << "the first call's end leaves the later colour";
    app.advance(0.5);
    EXPECT_FALSE(b->getRimColor().has_value());

    // An avatar gone before the end is left alone (the sanitizers see a touch of it).
    SceneEffectUtil::setTimeRimColor(app.ctx(), *a, 1, gold);
    a.reset();
    app.advance(1.1);
    EXPECT_FALSE(b->getRimColor().has_value());
}
