/*
 * Fixes the voice folder path for the run and takes the engine's host bridge on phones only.
 */
#include "game/sdk/SdkState.h"

#include "core/common/AppContext.h"
#include "core/utils/PlatformUtil.h"
#include "engine/Engine.h"

SdkState::SdkState(AppContext& ctx) : chatVoicePath(ctx.engine().files().writableDir() + "speech") {
    if (PlatformUtil::isAndroid() || PlatformUtil::isIos()) {
        mBridge = &ctx.engine().host();
    }
}
