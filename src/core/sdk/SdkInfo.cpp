/*
 * Forwards a brightness to the Android host, sending -1 when none is given, and returns its
 * answer; elsewhere returns 0.
 */
#include "core/sdk/SdkInfo.h"

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/utils/PlatformUtil.h"
#include "engine/Engine.h"

int SdkInfo::changeAppBrightness(std::optional<int> value) {
    if (!PlatformUtil::isAndroid()) {
        return 0;
    }
    std::optional<int> result = AppContext::current().engine().host().setAppBrightness(value.value_or(-1));
    GAME_ASSERT(result.has_value(), "changeAppBrightness: the host bridge call failed");
    return *result;
}
