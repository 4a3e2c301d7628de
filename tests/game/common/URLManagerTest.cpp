/*
 * Checks that effect and model names gain their folder and extension, and that an absent model
 * name yields no path.
 */
#include <gtest/gtest.h>

#include "game/scene/URLManager.h"

TEST(URLManager, EffectAndModelPaths) {
    EXPECT_EQ(URLManager::getEffectURL("weapon/fx_weapon_3701_001"), "effect/bin/weapon/fx_weapon_3701_001.effect");
    EXPECT_EQ(URLManager::getModelURL("node/h_1301/h_1301"), "avatar/node/h_1301/h_1301.avatar");
    EXPECT_FALSE(URLManager::getModelURL(std::nullopt).has_value());
}
