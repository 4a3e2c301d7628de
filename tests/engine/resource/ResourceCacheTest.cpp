/*
 * Checks that the resource cache keeps a file loaded as long as some holder has it, through
 * avatars and preloaded effects that load and release it. The tests read the cache's event history
 * to see when a load or unload really took place, and the log sink for complaints about missing
 * files. Imagesets and the default font go straight to the cache, with no holder object.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/resource/Avatar.h"
#include "engine/resource/PreloadEffect.h"
#include "engine/resource/ResourceCache.h"
#include "support/ResFolder.h"

using engine::ResourceEvent;
using engine::ResourceKind;

namespace {
// The cache is built from members of ResFolder; as a base class, that is complete before cache is
// constructed.
struct Fixture : ResFolder {
    engine::ResourceCache cache{files, logger};
    Fixture() { std::ofstream(res.file("a.avatar")) << "avatar"; }
};
} // namespace

TEST(ResourceCache, AResourceStaysLoadedWhileAnyHolderKeepsIt) {
    Fixture f;
    auto first = engine::Avatar::create(f.cache);
    auto second = engine::Avatar::create(f.cache);
    first->load("a.avatar", true);
    second->load("a.avatar", false);
    EXPECT_TRUE(f.cache.isLoaded(ResourceKind::Avatar, "a.avatar"));
    EXPECT_FALSE(f.cache.isLoaded(ResourceKind::Effect, "a.avatar")) << "kinds are apart";
    EXPECT_EQ(f.cache.loadedCount(), 1u);
    // The second load found the resource loaded.
    EXPECT_EQ(f.cache.history().size(), 1u);

    first->unload();
    EXPECT_TRUE(f.cache.isLoaded(ResourceKind::Avatar, "a.avatar"));
    // Destroying a holder releases its resource just as unload does. This was the last one, so the
    // file goes now.
    second.reset();
    EXPECT_FALSE(f.cache.isLoaded(ResourceKind::Avatar, "a.avatar"));
    EXPECT_EQ(f.cache.history().back(), (ResourceEvent{ResourceEvent::Type::Unload, ResourceKind::Avatar, "a.avatar"}));

    auto effect = engine::PreloadEffect::create(f.cache);
    effect->load("fx.effect");
    EXPECT_TRUE(effect->isLoaded());
    EXPECT_TRUE(f.cache.isLoaded(ResourceKind::Effect, "fx.effect"));
    effect.reset();
    EXPECT_EQ(f.cache.loadedCount(), 0u);
}

TEST(ResourceCache, AMissingFileIsLoggedOnceAndLoadsEmpty) {
    Fixture f;
    auto a = engine::Avatar::create(f.cache);
    a->load("none.avatar", true);
    a->preloadAnimations();
    auto b = engine::Avatar::create(f.cache);
    a->unload();
    // The unload above dropped the resource, so this is a second real load of the missing file. It
    // enters the history again but must not repeat the log line.
    b->load("none.avatar", true);
    auto c = engine::Avatar::create(f.cache);
    c->load("a.avatar", true);
    EXPECT_TRUE(b->isLoaded());
    EXPECT_EQ(f.sink->at(1), (std::vector<std::string>{"resource file missing: none.avatar"}));
    auto history = f.cache.history();
    // In order: load, animation preload and unload by a, load by b, load by c.
    ASSERT_EQ(history.size(), 5u);
    // The last field is set for a load whose file was missing.
    EXPECT_EQ(history[0], (ResourceEvent{ResourceEvent::Type::Load, ResourceKind::Avatar, "none.avatar", true}));
    EXPECT_EQ(history[1], (ResourceEvent{ResourceEvent::Type::PreloadAnimations, ResourceKind::Avatar, "none.avatar"}));
    EXPECT_EQ(history[2].type, ResourceEvent::Type::Unload);
}

TEST(ResourceCache, ImagesetsAndTheDefaultFontStayForTheRun) {
    Fixture f;
    f.cache.preloadImageset("common2.imageset");
    f.cache.setDefaultFont("fonts/default.ttf");
    EXPECT_TRUE(f.cache.isImagesetPreloaded("common2.imageset"));
    EXPECT_TRUE(f.cache.isLoaded(ResourceKind::Imageset, "common2.imageset"));
    EXPECT_EQ(f.cache.getDefaultFont(), "fonts/default.ttf");
    EXPECT_EQ(f.cache.history().back().type, ResourceEvent::Type::SetDefaultFont);
}
