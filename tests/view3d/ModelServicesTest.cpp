/*
 * Checks three services that model stages rely on: the choice of idle and show actions, the effect
 * and camera values of body records, and the options of an animation request. The action choice is
 * a plain function of its arguments, so that test needs no rig. The other two build a StageRig
 * first, for the tables and the avatars they read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "game/model/ViewModelConst.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

using ViewModelConst::ModelType;
using ViewModelConst::QualityLevel;

TEST(ModelServices, TheStageActionsComeFromTheCareerRowsOrTheModelsOwnNames) {
    // One set of arguments with the two action names it should give; right and left are the ids
    // held in each hand.
    struct Case {
        std::optional<ModelType> type;
        int64_t right;
        int64_t left;
        int career;
        const char* idle;
        const char* show;
    };
    // Only a Player looks at career and hands. An id in either hand switches to the "_dw_" names,
    // and career 0 falls back to the warrior's. The Monster row passes an id and a career and
    // still gets plain "idle" and "show", as does a missing type.
    const Case cases[] = {
        {ModelType::Player, 0, 0, LivethingConst::Career::Mage, "idle_mage", "show_mage"},
        {ModelType::Player, 0, 0, 0, "idle_warrior", "show_warrior"},
        {ModelType::Player, 1001, 0, LivethingConst::Career::Striker, "striker_dw_idle", "striker_dw_show"},
        {ModelType::Player, 0, 1002, LivethingConst::Career::Mage, "mage_dw_idle", "mage_dw_show"},
        {ModelType::Monster, 1001, 0, LivethingConst::Career::Mage, "idle", "show"},
        {ModelType::Pet, 0, 0, 0, "idle", "show"},
        {ModelType::Others, 0, 0, 0, "idle", "show"},
        {std::nullopt, 0, 0, 0, "idle", "show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idle);
        // The quality level is passed along but must not change the names.
        for (QualityLevel q : {QualityLevel::Middle, QualityLevel::High}) {
            EXPECT_EQ(ViewModelConst::getModelIdleAction(c.type, q, 0, c.right, c.left, c.career), c.idle);
            EXPECT_EQ(ViewModelConst::getModelShowAction(c.type, q, 0, c.right, c.left, c.career), c.show);
        }
    }
    // The avatar stage's career idle is the same row's.
    EXPECT_EQ(ViewModelConst::getModelIdleAction(ModelType::Player, QualityLevel::High, 0, 0, 0, 2),
              ViewModelConst::getPlayerModelIdleAction(2));
}

TEST(ModelServices, TheModelRecordsGiveTheirUIEffectAndCameraAndZeroWithout) {
    StageRig r;
    // The lookup is static and takes no rig, so it reads the tables that the rig above has set up.
    // Record 503 carries both values; 501 carries neither and reads as 0.
    auto with = ModelManager::getBodyModelVo(503);
    auto without = ModelManager::getBodyModelVo(501);
    ASSERT_TRUE(with && without);
    EXPECT_EQ(with->getUIEffect(), 9);
    EXPECT_EQ(with->getUICameraType(), 2);
    EXPECT_EQ(without->getUIEffect(), 0);
    EXPECT_EQ(without->getUICameraType(), 0);
}

TEST(ModelServices, AnAnimationCanBlendInAndStartPartWayIn) {
    StageRig r;
    ModelComponent c;
    c.init(r.app.engine().avatars());
    // Loaded this way the avatar is there as soon as the call returns, so the animation can be
    // played without running the loads.
    c.load("avatar/boss.avatar", false);
    c.playAnimation({.animation = "idle",
                     .priority = ActionConst::AnimationProprity::BASE,
                     .loop = false,
                     .sync = true,
                     .callBack = {},
                     .needMix = true,
                     .fadeTime = 0.2,
                     .startTime = 0.5});
    const auto* p = c.getAvatar()->animations().current(ActionConst::AnimationProprity::BASE);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->mix);
    EXPECT_EQ(p->fadeTime, 0.2);
    // The clock has not moved, so 0.5 is the start time itself, counted as already played.
    EXPECT_EQ(p->elapsed, 0.5);
    // A negative speed is kept as given, not clamped to 0.
    c.setAnimationSpeed(-1);
    EXPECT_EQ(c.getAvatar()->getAnimationSpeed(), -1);
}
