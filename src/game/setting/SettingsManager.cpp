#include "game/setting/SettingsManager.h"

#include "core/common/AppContext.h"
#include "core/global/GameConfig.h"
#include "engine/Engine.h"
#include "engine/render/QualityService.h"

int SettingsManager::getQualityLevel() const {
    return ctx().engine().quality().getLevel().value_or(ctx().config().QualityLevel_1);
}

void SettingsManager::setIsForbidMusic(bool forbid) {
    if (forbid == mForbidMusic) {
        return;
    }
    mForbidMusic = forbid;
    dispatchEvent(LocalEvent::BORBID_MUSIC_CHANGE);
}
