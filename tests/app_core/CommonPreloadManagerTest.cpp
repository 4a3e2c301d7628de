/*
 * Checks which effects and avatars the preload manager loads, in what order, and how long it holds
 * them. Small test tables replace the shipped ones, calls are made on the manager of a started
 * client, and the resource cache's event history shows what was really loaded. The manager keeps
 * separate holders for shared effects, normal effects, avatars and tutorial resources, and
 * dropping an entry from an effect holder lets the cache unload it. Each group of resources has
 * its own rule for replacing or releasing what it holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "game/loading/CommonPreloadManager.h"
#include "core/global/ConfigManager.h"
#include "engine/Engine.h"
#include "game/effect/EffectManager.h"
#include "game/role/PlayerVo.h"
#include "support/ResFolder.h"
#include "support/client/ClientFixture.h"

using engine::ResourceEvent;
using engine::ResourceKind;
using Type = ResourceEvent::Type;

namespace {
// The shipped resources with test tables in place of the shipped preload data.
struct PreloadRes : ShippedResCopy {
    // The tables are written before the client starts, as the fixture below builds this first. The
    // ids are chosen so that others, such as effect 999, career 7 or tutorial row 12, have no
    // record.
    PreloadRes() {
        table("effect",
              R"(return { [501] = { resource = "scene/portal", loop = 1 }, [502] = { resource = "scene/fire" } })");
        table(
            "preload_skill_effect",
            R"(return { common = { "effect/bin/s/common.effect" }, [1] = { "effect/bin/s/a.effect", "effect/bin/s/b.effect" } })");
        // Type 1 is an effect and type 2 an avatar; the entry of type 3 must be passed over. Row
        // 11 lists the avatar first, so the load order shows that rows are followed as written.
        table("preload", R"(return {
            [10] = { { type = 1, res = "effect/bin/t/e10.effect" }, { type = 2, res = "avatar/t/a10.avatar" },
                     { type = 3, res = "other" } },
            [11] = { { type = 2, res = "avatar/t/a11.avatar" }, { type = 1, res = "effect/bin/t/e11.effect" } },
        })");
        // Each body part has its own table. The `res` value gets a prefix and suffix:
        // "node/h_1301/h_1301" becomes avatar/node/h_1301/h_1301.avatar.
        table("head_model", R"(return { [11] = { res = "node/h_1301/h_1301", view_res = "v" } })");
        table("hair_model", R"(return { [21] = { res = "node/h_1401/h_1401", view_res = "v" } })");
        table("body_model", R"(return { [31] = { res = "character/h_1105/h_1105", view_res = "v" } })");
        table("bottom_model", R"(return { [41] = { res = "character/h_1213/h_1213", view_res = "v" } })");
    }
    void table(const std::string& name, const std::string& text) const { write("config/" + name + ".tbl", text); }
};

struct CommonPreloadManagerTestFixture {
    PreloadRes res;
    ClientFixture app{FixtureOptions{.resDir = res.dir.path()}};
    CommonPreloadManager* preload = nullptr;
    engine::ResourceCache* cache = nullptr;
    CommonPreloadManagerTestFixture() {
        preload = &app.ctx().modules().get<CommonPreloadManager>();
        cache = &app.engine().resources();
        // Start-up loads resources of its own, so the history is emptied to leave just what a test
        // causes.
        cache->clearHistory();
    }
    // The loads recorded since the last call.
    std::vector<std::string> loads() {
        // Reading also empties the history, so a second call in the same test sees new loads
        // alone. Events of other types are thrown away with it.
        std::vector<std::string> out;
        for (const ResourceEvent& e : cache->history()) {
            if (e.type == Type::Load) {
                out.push_back(e.path);
            }
        }
        cache->clearHistory();
        return out;
    }
};

// The expected avatars in loading order, 7 + 6 + 8 + 8 + 3 = 32. The folder and the name are
// enough because the name is used twice, as in avatar/node/h_1301/h_1301.avatar.
std::vector<std::string> createRoleAvatars() {
    std::vector<std::string> out;
    auto add = [&](const char* folder, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            out.push_back(std::string("avatar/") + folder + "/" + n + "/" + n + ".avatar");
        }
    };
    add("node", {"h_1301", "h_1305", "h_1308", "m_1301", "h_2301", "h_2306", "h_2308"});
    add("node", {"h_1401", "h_1402", "h_1408", "h_2402", "h_2412", "h_2421"});
    add("character", {"h_1105", "h_1101", "h_1103", "h_1108", "h_2120", "h_2106", "h_2102", "h_2116_01"});
    add("character", {"h_1213", "h_1201", "h_1203", "h_1210", "h_2219", "h_2209", "h_2202", "h_2201"});
    add("node", {"h_3101", "h_3701", "h_3401"});
    return out;
}
} // namespace

// The three calls append to one list, and the caller runs the steps later. There are 38 loads,
// from 2 image sets, 32 avatars and 4 effects, each in a step of its own, and one more step sets
// the font: 39.
TEST(CommonPreloadManager, StartUpAddsThirtyNineStepsOfOneResourceEachInOrder) {
    CommonPreloadManagerTestFixture f;
    CommonPreloadManager::Steps steps;
    f.preload->preloadImageset(steps);
    f.preload->preLoadCreateRoleAvatar(steps);
    f.preload->preLoadCreateRoleEffect(steps);
    ASSERT_EQ(steps.size(), 39u);
    EXPECT_TRUE(f.cache->history().empty()) << "appending runs nothing";

    std::vector<ResourceEvent> expected = {
        {Type::SetDefaultFont, ResourceKind::Font, "fonts/default.ttf"},
        {Type::Load, ResourceKind::Imageset, "common2.imageset"},
        {Type::PreloadImageset, ResourceKind::Imageset, "common2.imageset"},
        {Type::Load, ResourceKind::Imageset, "component2.imageset"},
        {Type::PreloadImageset, ResourceKind::Imageset, "component2.imageset"},
    };
    for (const std::string& p : createRoleAvatars()) {
        // An avatar gives two events, its load and then the preload of its animations, which needs
        // the loaded avatar.
        expected.push_back({Type::Load, ResourceKind::Avatar, p, true});
        expected.push_back({Type::PreloadAnimations, ResourceKind::Avatar, p});
    }
    for (const char* p :
         {"effect/bin/weapon/fx_weapon_3701_001.effect", "effect/bin/weapon/fx_weapon_3701_002.effect",
          "effect/bin/weapon/fx_weapon_3401_001.effect", "effect/bin/weapon/fx_weapon_3401_002.effect"}) {
        expected.push_back({Type::Load, ResourceKind::Effect, p});
    }
    std::vector<ResourceEvent> seen;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Marks where this step's events begin, so the checks below count what this step added and
        // not the loads of earlier ones.
        size_t before = f.cache->history().size();
        steps[i]();
        EXPECT_GT(f.cache->history().size(), before) << "step " << i << " does something";
        EXPECT_LE(std::count_if(f.cache->history().begin() + before, f.cache->history().end(),
                                [](const ResourceEvent& e) { return e.type == Type::Load; }),
                  1)
            << "step " << i << " loads one resource";
    }
    seen.assign(f.cache->history().begin(), f.cache->history().end());
    // Compares the whole sequence, so an extra, missing or swapped event fails even when the
    // counts above are right.
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(f.preload->perloadAvatar().size(), 32u);
    EXPECT_EQ(f.preload->perloadEffect().size(), 4u);
    for (const auto& [path, avatar] : f.preload->perloadAvatar()) {
        // The create-role avatars must end up with mipmapping on, unlike those loaded for a
        // player's role.
        EXPECT_TRUE(avatar->getMipmapping() && avatar->animationsPreloaded() && avatar->isLoaded()) << path;
    }
    EXPECT_EQ(f.cache->getDefaultFont(), "fonts/default.ttf");
}

TEST(CommonPreloadManager, SkillEffectsReplaceTheEffectHolderAndCreateRoleEffectsEmptyItAtOnce) {
    CommonPreloadManagerTestFixture f;
    // The common list comes first, then the list of the given career.
    f.preload->preLoadSkillEffect(1);
    EXPECT_EQ(f.loads(), (std::vector<std::string>{"effect/bin/s/common.effect", "effect/bin/s/a.effect",
                                                   "effect/bin/s/b.effect"}));
    EXPECT_EQ(f.preload->perloadEffect().size(), 3u);

    CommonPreloadManager::Steps steps;
    // The holder is emptied when the steps are appended, not when they run; none of them has run
    // at this point.
    f.preload->preLoadCreateRoleEffect(steps);
    EXPECT_TRUE(f.preload->perloadEffect().empty());
    EXPECT_FALSE(f.cache->isLoaded(ResourceKind::Effect, "effect/bin/s/a.effect")) << "nothing holds it now";

    f.preload->preLoadSkillEffect(1);
    // The holder is replaced, not added to: the three effects of career 1 shrink to the one on the
    // common list.
    f.preload->preLoadSkillEffect(7); // a career without a list: only the common list
    EXPECT_EQ(f.preload->perloadEffect().size(), 1u);
    EXPECT_EQ(f.preload->perloadEffect().count("effect/bin/s/common.effect"), 1u);
    f.preload->releasePreLoadEffect();
    EXPECT_TRUE(f.preload->perloadEffect().empty());
}

// Even when there is nothing to load, the effects of the career before are dropped. This uses the
// shipped tables, where career 1 has a list and 99 has none.
TEST(CommonPreloadManager, ACareerWithoutAListLeavesTheShippedHolderEmpty) {
    ClientFixture app;
    CommonPreloadManager& p = app.ctx().modules().get<CommonPreloadManager>();
    p.preLoadSkillEffect(1);
    EXPECT_FALSE(p.perloadEffect().empty());
    p.preLoadSkillEffect(99);
    EXPECT_TRUE(p.perloadEffect().empty()) << "the shipped common list is empty";
}

TEST(CommonPreloadManager, NormalEffectsComeFromTheEffectRecordAndGoAllAtOnce) {
    CommonPreloadManagerTestFixture f;
    // The path is built from the record, so "scene/portal" gives effect/bin/scene/portal.effect.
    // Calls add to this holder, while the skill effects replace theirs.
    f.preload->preLoadNormalEffect(501);
    f.preload->preLoadNormalEffect(502);
    f.preload->preLoadNormalEffect(999); // no record: nothing
    EXPECT_EQ(f.loads(), (std::vector<std::string>{"effect/bin/scene/portal.effect", "effect/bin/scene/fire.effect"}));
    EXPECT_EQ(f.preload->normalPreloadEffect().size(), 2u);
    EXPECT_EQ(f.preload->normalPreloadEffect().count("effect/bin/scene/portal.effect"), 1u);
    f.preload->releaseAllNormalEffect();
    EXPECT_TRUE(f.preload->normalPreloadEffect().empty());
    EXPECT_FALSE(f.cache->isLoaded(ResourceKind::Effect, "effect/bin/scene/portal.effect"));
}

TEST(CommonPreloadManager, ARoleAvatarLoadsItsFourPartsAndSkipsAPartWithoutARecord) {
    CommonPreloadManagerTestFixture f;
    PlayerVo player;
    // The ids stand for head, hair, body and legs, and each is looked up in its own table, in that
    // order.
    player.setShowModelIds(11, 21, 31, 41);
    f.preload->preLoadRoleAvatar(player);
    EXPECT_EQ(f.loads(),
              (std::vector<std::string>{"avatar/node/h_1301/h_1301.avatar", "avatar/node/h_1401/h_1401.avatar",
                                        "avatar/character/h_1105/h_1105.avatar",
                                        "avatar/character/h_1213/h_1213.avatar"}));
    auto a = f.preload->perloadAvatar().at("avatar/node/h_1301/h_1301.avatar");
    EXPECT_TRUE(a->animationsPreloaded());
    EXPECT_FALSE(a->getMipmapping());

    player.setShowModelIds(11, 0, 99, 41);
    // Parts are skipped one by one, so a missing record does not stop the rest. Avatars from the
    // first call stay in the holder, which is why it still has 4 entries.
    f.preload->preLoadRoleAvatar(player);
    EXPECT_EQ(f.loads().size(), 0u) << "head and legs are loaded already; hair 0 and body 99 have no record";
    EXPECT_EQ(f.preload->perloadAvatar().size(), 4u);
}

TEST(CommonPreloadManager, TutorialResourcesAreHeldTenMinutesAndReleasedOneOfEachPerCall) {
    CommonPreloadManagerTestFixture f;
    f.preload->preLoadNewBieRes(10);
    f.preload->preLoadNewBieRes(11);
    // Each call also makes a release pass. The clock has not moved since the first load, so
    // nothing has expired and both lists keep two entries.
    f.preload->preLoadNewBieRes(12); // no row: only releases
    EXPECT_EQ(f.preload->newbiePreloadEffectList().size(), 2u);
    EXPECT_EQ(f.preload->newbiePreloadAvatarList().size(), 2u);
    EXPECT_EQ(f.loads(), (std::vector<std::string>{"effect/bin/t/e10.effect", "avatar/t/a10.avatar",
                                                   "avatar/t/a11.avatar", "effect/bin/t/e11.effect"}));
    EXPECT_TRUE(f.app.log().contains(">>>>>>>>>>预加载新手特效资源\teffect/bin/t/e10.effect"));
    const auto& first = f.preload->newbiePreloadEffectList().front();
    EXPECT_EQ(first.kind, 1);
    // The expiry is fixed at load time as the current timer plus the hold time, so it does not
    // depend on when the resource is used.
    EXPECT_EQ(first.expiry, f.app.game().getTimer() + CommonPreloadManager::kNewbieHoldMs);
    EXPECT_EQ(f.preload->newbiePreloadAvatarList().front().kind, 2);
    // Keeps the object at hand, because its list entry is removed below and the test still wants
    // to ask whether it is loaded.
    engine::Avatar::Ptr a10 = f.preload->newbiePreloadAvatarList().front().avatar;

    // An entry whose expiry is now stays.
    f.app.clock().advanceMs(CommonPreloadManager::kNewbieHoldMs);
    f.preload->releaseNewBieRes();
    EXPECT_EQ(f.preload->newbiePreloadEffectList().size(), 2u);

    f.app.clock().advanceMs(1);
    f.app.log().clear();
    // Both entries of each list have expired, since they were loaded at the same clock time, but
    // one call takes a single entry from each. The oldest goes first, so e11 is left.
    f.preload->releaseNewBieRes();
    EXPECT_EQ(f.preload->newbiePreloadEffectList().size(), 1u);
    EXPECT_EQ(f.preload->newbiePreloadAvatarList().size(), 1u);
    EXPECT_EQ(f.preload->newbiePreloadEffectList().front().effect->getPath(), "effect/bin/t/e11.effect");
    EXPECT_TRUE(f.app.log().contains(">>>>>>>>>>卸载新手特效资源"));
    EXPECT_FALSE(f.cache->isLoaded(ResourceKind::Effect, "effect/bin/t/e10.effect"));
    // The avatar is unloaded in place: the avatar holder still has the object.
    EXPECT_FALSE(a10->isLoaded());
    EXPECT_EQ(f.preload->perloadAvatar().at("avatar/t/a10.avatar"), a10);

    // The clock need not move again: the remaining entries had already expired and were waiting
    // for another call.
    f.preload->releaseNewBieRes();
    EXPECT_TRUE(f.preload->newbiePreloadEffectList().empty());
    EXPECT_TRUE(f.preload->newbiePreloadAvatarList().empty());
}
