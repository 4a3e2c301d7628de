#include "game/setting/SettingsManager.h"

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "engine/Engine.h"
#include "engine/render/QualityService.h"
#include "game/sdk/SdkInfo.h"

int SettingsManager::getQualityLevel() const {
    return ctx().engine().quality().getLevel().value_or(ctx().config().QualityLevel_1);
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
