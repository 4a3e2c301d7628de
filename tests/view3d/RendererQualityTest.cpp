/*
 * Raises the render quality through two different stages and checks that they share one raise.
 * Each active stage counts as a holder: the first raises the level, and the last to leave brings
 * the player's level back. The player's own setting reads the same throughout.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/QualityService.h"
#include "game/common/view3D/View3DSimpleModelComponent.h"
#include "game/common/view3D/View3DWeaponModelComponent.h"
#include "game/setting/SettingsManager.h"
#include "view3d/View3DRes.h"

TEST(RendererQuality, TheRaisedPresetStaysWhileAnyStageHoldsItAndThePlayersLevelComesBackWithTheLast) {
    StageRig r;
    engine::QualityService& quality = r.app.engine().quality();
    ASSERT_TRUE(quality.setLevel(2));
    SettingsManager& settings = r.app.module<SettingsManager>();
    // Lets the start-up work finish before the live objects are counted as the baseline.
    r.app.advance(1.0);
    LiveCounts before = r.app.liveCounts();

    auto first = r.make<View3DSimpleModelComponent>();
    auto second = r.make<View3DWeaponModelComponent>();
    first->active();
    EXPECT_EQ(quality.getLevel(), 1002);
    EXPECT_EQ(settings.getQualityLevel(), 2) << "the player's level still";
    second->active();
    // The second stage adds a holder but does not raise the level again.
    EXPECT_EQ(quality.getLevel(), 1002);
    EXPECT_EQ(settings.getStageQualityHolders(), 2);

    first->deactive();
    EXPECT_EQ(quality.getLevel(), 1002) << "the other stage still holds the raise";
    second->deactive();
    EXPECT_EQ(quality.getLevel(), 2);
    EXPECT_EQ(settings.getStageQualityHolders(), 0);

    // A restore nobody raised gives nothing back.
    r.app.bus().dispatchEvent(Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY);
    EXPECT_EQ(quality.getLevel(), 2);
    // Shows that the stray close left the count at 0. At -1 this stage would only bring it back to
    // 0 and could not raise.
    first->active();
    EXPECT_EQ(quality.getLevel(), 1002);
    first->deactive();
    EXPECT_EQ(quality.getLevel(), 2);

    first.reset();
    second.reset();
    // Gives the released stages time to be destroyed before the counts are compared.
    r.app.frames(2);
    EXPECT_EQ(r.app.liveCounts(), before);
}
