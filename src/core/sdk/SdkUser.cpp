/*
 * Asks the host to restart the application on Android and iOS, asserting that it agreed; elsewhere
 * it does nothing.
 */
#include "core/sdk/SdkUser.h"

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/utils/PlatformUtil.h"
#include "engine/Engine.h"

void SdkUser::restartApplication() {
    if (!PlatformUtil::isAndroid() && !PlatformUtil::isIos()) {
        return;
    }
    GAME_ASSERT(AppContext::current().engine().host().requestRestart(), "restartApplication: the host call failed");
}
