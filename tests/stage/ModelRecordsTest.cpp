/*
 * Checks the lookup of weapon and body records, the assembling of a player's appearance, and the
 * fixed names chosen by career and sex. The first test reads small tables supplied through the
 * fixture, the second changes the role record step by step and compares the resulting appearance,
 * and the third needs no client at all. Much of the checking concerns what comes back when an id,
 * field or career is unknown.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "game/model/ModelConst.h"
#include "game/model/ViewModelConst.h"
#include "game/role/PlayerVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/ModelManager.h"
#include "support/client/ClientFixture.h"

namespace {

// Weapon 1001 fills every field that the test reads, with left and right values that differ in
// sign so that a mix-up shows. Weapon 1002 has just its two resources, which leaves the defaults
// to be seen.
FixtureOptions weaponTables() {
    return {.files = {{"config/weapon_model.tbl", R"(return {
        [1001] = { res = "weapon/w_1001", view_res = "weapon/v_1001", view_light_effect = 7, light_effect = 8,
                   right_rotation = { 0, 90, 0 }, right_position = { 1, 2, 3 },
                   left_rotation = { 0, -90, 0 }, left_position = { -1, 2, 3 } },
        [1002] = { res = "weapon/w_1002", view_res = "weapon/v_1002" },
    })"},
                      {"config/body_model.tbl", R"(return {
        [1] = { res = "body/b_1", view_res = "body/v_1", mapping_action = { idle = "idle_b1" } },
    })"}}};
}

} // namespace

TEST(ModelRecords, WeaponRecordsAnswerTheirGlowsAndTransformsAndNothingForZero) {
    ClientFixture app(weaponTables());
    // The lookups are static and take no context, so the fixture has to be alive first to provide
    // the tables.
    auto w = ModelManager::getWeaponModelVo(1001);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->getViewRes(), "weapon/v_1001");
    EXPECT_EQ(w->getViewLightEffect(), 7);
    EXPECT_EQ(w->getLightEffect(), 8);
    EXPECT_EQ(w->getRightTransformRotation(), (engine::Vector3{0, 90, 0}));
    EXPECT_EQ(w->getRightTransformPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(w->getLeftTransformRotation(), (engine::Vector3{0, -90, 0}));
    EXPECT_EQ(w->getLeftTransformPosition(), (engine::Vector3{-1, 2, 3}));

    auto plain = ModelManager::getWeaponModelVo(1002);
    ASSERT_TRUE(plain.has_value());
    // Fields missing from the table read as 0 or as a zero vector; the record itself is still
    // valid.
    EXPECT_EQ(plain->getViewLightEffect(), 0) << "no glow";
    EXPECT_EQ(plain->getRightTransformPosition(), (engine::Vector3{}));
    // Id 0 and an id without a table row give the same empty result, so a caller has to test the
    // optional before reading it.
    EXPECT_FALSE(ModelManager::getWeaponModelVo(0).has_value());
    EXPECT_FALSE(ModelManager::getWeaponModelVo(9999).has_value());

    auto body = ModelManager::getBodyModelVo(1);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->getMappingAction("idle"), "idle_b1");
    EXPECT_EQ(body->getMappingAction("show"), "show") << "an action without a mapping keeps its name";
}

TEST(ModelRecords, TheOwnAppearanceComesFromTheRoleRecordAndThePlayerRecord) {
    ClientFixture app(Start::Loaded);
    RoleManager& role = app.module<RoleManager>();
    role.getRoleBaseVo().setSex(LivethingConst::Sex::Woman);
    role.getRoleBaseVo().setCareer(LivethingConst::Career::Mage);
    // Taken before an appearance is set, to show which values come from the role record alone.
    AvatarAppearance plain = ViewModelConst::getRoleModeParams(role);
    EXPECT_EQ(plain.sex, LivethingConst::Sex::Woman);
    EXPECT_EQ(plain.career, LivethingConst::Career::Mage);
    EXPECT_EQ(plain.body, 1) << "the default body while the role shows none";
    // Seven different numbers, so that two swapped fields cannot cancel out. The value set as
    // growWing has to arrive as wing.
    PlayerLivethingVo::Appearance worn;
    worn.head = 2;
    worn.hair = 3;
    worn.body = 4;
    worn.leg = 5;
    worn.leftWeapon = 6;
    worn.rightWeapon = 7;
    worn.growWing = 8;
    role.getRoleBaseVo().setAppearance(worn);
    AvatarAppearance own = ViewModelConst::getRoleModeParams(role);
    // Putting the fields into one array compares them in a single check, and a failure prints the
    // full set.
    EXPECT_EQ((std::array<int64_t, 7>{own.head, own.hair, own.body, own.leg, own.leftWeapon, own.rightWeapon, own.wing}),
              (std::array<int64_t, 7>{2, 3, 4, 5, 6, 7, 8}))
        << "the role service's shown models";

    PlayerVo player;
    // The role still wears the set from above. With a player record passed in, its four ids
    // replace the role's, for example head 11 instead of 2.
    player.setShowModelIds(11, 21, 31, 41);
    AvatarAppearance shown = ViewModelConst::getRoleModeParams(role, &player);
    EXPECT_EQ((std::array<int64_t, 4>{shown.head, shown.hair, shown.body, shown.leg}),
              (std::array<int64_t, 4>{11, 21, 31, 41}));
    // The role's wing 8 and right weapon 7 do not leak into another player's appearance: fields
    // that the player record leaves unset stay 0.
    EXPECT_EQ(shown.wing, 0);
    EXPECT_EQ(shown.rightWeapon, 0);
    EXPECT_FALSE(shown.title.has_value());
}

TEST(ModelRecords, CareerActionsAndBornsWithTheirFallbacks) {
    struct Case {
        int career;
        std::string_view idle;
        std::string_view show;
    };
    // Career 99 matches no known career and falls back to the warrior's actions.
    for (const Case& c : {Case{LivethingConst::Career::Mage, "idle_mage", "show_mage"},
                          Case{LivethingConst::Career::Striker, "idle_striker", "show_striker"},
                          Case{99, "idle_warrior", "show_warrior"}}) {
        EXPECT_EQ(ViewModelConst::getPlayerModelIdleAction(c.career), c.idle);
        EXPECT_EQ(ViewModelConst::getPlayerModelShowAction(c.career), c.show);
    }
    EXPECT_EQ(ViewModelConst::getPlayerOneVNModelIdleAction(LivethingConst::Career::Warrior), "idle_1v_warrior");
    EXPECT_EQ(ViewModelConst::getPlayerBorn(LivethingConst::Sex::Woman), "avatar/born_woman.avatar");
    EXPECT_EQ(ViewModelConst::getPlayerBorn(LivethingConst::Sex::Man), "avatar/born_man.avatar");
    // Compares the two node names with each other, not with fixed texts; what matters is that the
    // two hands do not share one node.
    EXPECT_NE(ViewModelConst::getWeaponHangNodeName(true), ViewModelConst::getWeaponHangNodeName(false));
    EXPECT_EQ(ModelConst::getWeaponTypeByWeaponModelId(2005), 2);
    // Id 0 gives type 0, so the function can be called for an empty weapon slot.
    EXPECT_EQ(ModelConst::getWeaponTypeByWeaponModelId(0), 0);
}
