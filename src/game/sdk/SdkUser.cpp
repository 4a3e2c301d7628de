#include "game/sdk/SdkUser.h"

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/GameConfig.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/JsonValue.h"
#include "core/utils/NumberText.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/host/HostBridge.h"
#include "game/debug/model/DebugManager.h"
#include "game/login/model/LoginManager.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/SdkInfo.h"
#include "game/sdk/SdkState.h"

namespace {

engine::HostBridge* host() { return AppContext::current().modules().get<SdkState>().bridge(); }

template <class... A>
void debugLog(int type, const A&... values) {
    DebugManager::log(AppContext::current(), type, values...);
}

// A call on the account class without arguments; a failure is an error with the bridge's text.
engine::HostResult callPlain(engine::HostBridge& h, const char* method) {
    engine::HostResult r = PlatformUtil::isAndroid() ? h.callAndroid(SdkUser::kAndroidClass, method, {}, "()V")
                                                     : h.callIos(SdkUser::kIosClass, method);
    GAME_ASSERT(r.ok, JsonValue::text(r.result));
    return r;
}

const RoleBaseVo* ownRole() {
    RoleManager* roles = AppContext::current().modules().find<RoleManager>();
    return roles ? &roles->getRoleBaseVo() : nullptr;
}

int64_t ownGold() {
    RoleManager* roles = AppContext::current().modules().find<RoleManager>();
    return roles ? roles->getRoleVo().getGold() : 0;
}

// The fields both platforms send: ids, name, server and level, money.
nlohmann::json commonRecord() {
    const RoleBaseVo* role = ownRole();
    const LoginManager* login = AppContext::current().modules().find<LoginManager>();
    std::optional<int64_t> server = login ? login->getServerID() : std::nullopt;
    nlohmann::json r = nlohmann::json::object();
    r["playerId"] = numberToText(role ? role->getID() : 0);
    r["playerName"] = role && !role->getName().empty() ? role->getName() : std::string("暂无");
    r["serverId"] = server ? numberToText(*server) : std::string("0");
    if (server && login) {
        if (std::optional<std::string> name = login->getServerNameByID(*server)) {
            r["serverName"] = *name;
        }
    }
    r["playerLevel"] = role ? role->getLevel() : 0;
    r["money"] = ownGold();
    return r;
}

} // namespace

void SdkUser::login() {
    debugLog(DebugManager::DebugLogType::Login, "请求SDK登录 SdkUser.login");
    if (engine::HostBridge* h = host()) {
        callPlain(*h, "login");
    }
}

void SdkUser::switchAccount() {
    debugLog(DebugManager::DebugLogType::Login, "请求SDK账号切换 SdkUser.switch");
    if (SdkInfo::getUserId().empty()) {
        login();
        return;
    }
    if (engine::HostBridge* h = host()) {
        callPlain(*h, "switchAccount");
    }
}

nlohmann::json SdkUser::androidRoleRecord(ReportRoleType type) {
    AppContext& ctx = AppContext::current();
    const RoleBaseVo* role = ownRole();
    nlohmann::json r = commonRecord();
    r["viplv"] = role ? role->getVipLv() : 0;
    const int64_t now = TimeUtil::getTimestamp();
    r["createRoleTime"] = type == ReportRoleType::ROLE_CREATE_SUCCESS ? nlohmann::json(now) : nlohmann::json("0");
    std::optional<int64_t> open = ctx.gameManager().getOpenServerTime();
    r["openServerTime"] = open && *open != 0 ? TimeUtil::timeConversion(*open, "yyyy-mm-dd", TimeUtil::Zone::Device)
                                             : std::string("0000-00-00");
    r["campName"] = role ? role->getCamp() : 0;
    r["upLvTime"] = type == ReportRoleType::ROLE_UPGRADE ? nlohmann::json(now) : nlohmann::json("0");
    r["uid"] = SdkInfo::getUserId();
    r["fight"] = role ? role->getFight() : 0;
    r["type"] = numberToText(static_cast<int>(type));
    return r;
}

nlohmann::json SdkUser::iosRoleRecord() {
    nlohmann::json r = commonRecord();
    r["type"] = 1;
    r["time"] = AppContext::current().gameManager().getClientTime();
    return r;
}

std::optional<engine::HostResult> SdkUser::roleReport(ReportRoleType type) {
    engine::HostBridge* h = host();
    if (!AppContext::current().config().SDKLogin || !h) {
        return std::nullopt;
    }
    engine::HostResult r;
    if (PlatformUtil::isAndroid()) {
        nlohmann::json record = androidRoleRecord(type);
        debugLog(DebugManager::DebugLogType::Login, "角色上报 SdkUser.saveRoleInfo ", record.dump());
        r = h->callAndroid(kAndroidClass, "saveRoleInfo", {nlohmann::json(record.dump())}, "(Ljava/lang/String;)V");
    } else {
        nlohmann::json record = iosRoleRecord();
        debugLog(DebugManager::DebugLogType::Login, "角色上报 SdkUser.saveRoleInfo ", record.dump());
        engine::HostRecord args;
        for (const auto& [key, value] : record.items()) {
            args.emplace(key, value);
        }
        r = h->callIos(kIosClass, "saveRoleInfo", std::move(args));
    }
    GAME_ASSERT(r.ok, JsonValue::text(r.result));
    return r;
}

std::string SdkUser::getHotupdateLog() {
    engine::HostBridge* h = host();
    if (!h || !PlatformUtil::isAndroid()) {
        return "";
    }
    engine::HostResult r = h->callAndroid(kAndroidAppClass, "getUpdateLog", {}, "()Ljava/lang/String;");
    GAME_ASSERT(r.ok, JsonValue::text(r.result));
    return JsonValue::text(r.result);
}

void SdkUser::restartApplication() {
    engine::HostBridge* h = host();
    if (!h) {
        return;
    }
    debugLog(DebugManager::DebugLogType::System, "SdkUser.restartApplication");
    engine::HostResult r = PlatformUtil::isAndroid() ? h->callAndroid(kAndroidClass, "restartApplication", {}, "()V")
                                                     : h->callIos(kIosClass, "restartApplication");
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
