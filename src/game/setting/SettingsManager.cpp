/*
 * Applies the settings that reach beyond a stored value: render quality, the music switch and the
 * brightness. Two global events raise and restore the quality, and a count of holders decides when
 * the player's own level is saved and when it is put back.
 */
#include "game/setting/SettingsManager.h"

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "engine/Engine.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/LogUtil.h"
#include "engine/render/QualityService.h"
#include "game/sdk/SdkInfo.h"
#include "game/setting/SettingEvents.h"

SettingsManager::SettingsManager(AppContext& ctx) : Model(ctx) {
    ctx.globalEvents().addEventListener<&SettingsManager::onOpenChangeRendererQuality>(
        Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY, this);
    ctx.globalEvents().addEventListener<&SettingsManager::onCloseChangeRendererQuality>(
        Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY, this);
}

int SettingsManager::getQualityLevel() const {
    if (mStageQualityHolders > 0) {
        return mPlayerQualityLevel;
    }
    // Falls back to the configured QualityLevel_1 when the quality service reports no level.
    return ctx().engine().quality().getLevel().value_or(ctx().config().QualityLevel_1);
}

void SettingsManager::onOpenChangeRendererQuality(int level) {
    if (mStageQualityHolders == 0) {
        // Read before the count rises; afterwards getQualityLevel would return the old saved
        // value.
        mPlayerQualityLevel = getQualityLevel();
    }
    // Counted even when setLevel refuses the level, so the matching close still balances.
    ++mStageQualityHolders;
    if (!ctx().engine().quality().setLevel(level)) {
        log_warn("没有该渲染品质：", level);
    }
}

void SettingsManager::onCloseChangeRendererQuality() {
    // A restore without its raise has nothing to give back.
    if (mStageQualityHolders == 0) {
        return;
    }
    // After two raises, the first close leaves one holder and the raised preset; the second
    // restores the player's level.
    if (--mStageQualityHolders == 0) {
        ctx().engine().quality().setLevel(mPlayerQualityLevel);
    }
}

void SettingsManager::setIsForbidMusic(bool forbid) {
    if (forbid == mForbidMusic) {
        return;
    }
    mForbidMusic = forbid;
    // The sound service plays no music while its own switch is off.
    ctx().game().audio().setIsOpenBgm(!forbid);
    dispatchEvent(LocalEvent::BORBID_MUSIC_CHANGE);
}

void SettingsManager::setBrightnessVal(int v) {
    mBrightnessVal = v;
    SdkInfo::changeAppBrightness(v);
}
