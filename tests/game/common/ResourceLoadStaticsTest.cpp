/*
 * Checks that a resource load is recorded once per kind and path, with the time of its first load,
 * and only after the scene has been entered and while the debug setting is on. The tests move the
 * fixture clock between loads, so a record's time tells which call made it.
 */
#include <gtest/gtest.h>

#include "core/common/AppContext.h"
#include "game/effect/util/ResourceLoadStatics.h"
#include "support/CoreFixture.h"

namespace {
// Looks up the kind, then the path. A miss at either level gives null, which keeps "no record"
// apart from a record whose task is 0.
const ResourceLoadStatics::Record* find(const ResourceLoadStatics& stats, ResourceType type, const std::string& url) {
    const auto& all = stats.records();
    auto kind = all.find(type);
    if (kind == all.end()) {
        return nullptr;
    }
    auto it = kind->second.find(url);
    return it == kind->second.end() ? nullptr : &it->second;
}
} // namespace

TEST(ResourceLoadStatics, OnlyTheFirstLoadInTheWorldIsRecorded) {
    CoreFixture app;
    AppContext& ctx = app.ctx();
    ResourceLoadStatics stats(ctx);

    stats.load(ResourceType::Sound, "sound/x.ogg"); // still on the login screen
    EXPECT_EQ(find(stats, ResourceType::Sound, "sound/x.ogg"), nullptr);

    ctx.gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    app.clock().advanceMs(5000);
    int64_t firstTime = app.clock().epochSeconds();
    stats.load(ResourceType::Sound, "sound/x.ogg");
    // A minute passes so that a repeat overwriting the first record would show in its time.
    app.clock().advanceMs(60000);
    stats.load(ResourceType::Sound, "sound/x.ogg");
    stats.load(ResourceType::SceneEffect, "sound/x.ogg");

    const ResourceLoadStatics::Record* r = find(stats, ResourceType::Sound, "sound/x.ogg");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->time, firstTime);
    EXPECT_EQ(r->task, 0);
    const ResourceLoadStatics::Record* asEffect = find(stats, ResourceType::SceneEffect, "sound/x.ogg");
    ASSERT_NE(asEffect, nullptr) << "the same path of another kind is a record of its own";
    EXPECT_EQ(asEffect->time, firstTime + 60);
}

TEST(ResourceLoadStatics, NothingIsRecordedWithTheSettingOff) {
    CoreFixture app;
    // The scene state is set, so only the setting can explain the empty records.
    app.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    app.ctx().config().DebugResourceLoad = false;
    ResourceLoadStatics stats(app.ctx());
    stats.load(ResourceType::Sound, "sound/x.ogg");
    EXPECT_TRUE(stats.records().empty());
}
