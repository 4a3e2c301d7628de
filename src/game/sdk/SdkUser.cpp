#include "game/sdk/SdkUser.h"

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/JsonValue.h"
#include "core/utils/PlatformUtil.h"
#include "engine/host/HostBridge.h"
#include "game/debug/model/DebugManager.h"
#include "game/sdk/SdkState.h"

void SdkUser::restartApplication() {
    AppContext& ctx = AppContext::current();
    engine::HostBridge* host = ctx.modules().get<SdkState>().bridge();
    if (!host) {
        return;
    }
    if (DebugManager* debug = ctx.modules().find<DebugManager>()) {
        debug->addLog(DebugManager::DebugLogType::System, "SdkUser.restartApplication");
    }
    engine::HostResult r = PlatformUtil::isAndroid() ? host->callAndroid(kAndroidClass, "restartApplication", {}, "()V")
                                                     : host->callIos(kIosClass, "restartApplication");
    GAME_ASSERT(r.ok, "restartApplication: the host call failed");
}

std::string SdkUser::removeInitBg() {
    engine::HostBridge* host = AppContext::current().modules().get<SdkState>().bridge();
    if (!host || !PlatformUtil::isAndroid()) {
        return "";
    }
    // The host's answer is not examined, a failure included.
    return JsonValue::text(host->callAndroid(kAndroidAppClass, "removeInitBg", {}, "()V").result);
}
