/*
 * Carries login, payment and role reports between the game and the host's account class. Outgoing
 * calls pick the platform's form of a record and pass it over the bridge; incoming callbacks copy
 * their payload and leave the decoding to the next frame. A successful login fills SdkInfo, which
 * the pay record, the Android role record and the account switch read afterwards, and then raises
 * the event the login feature waits for. The callbacks have to be registered through init before
 * the host can report anything.
 */
#include "game/sdk/SdkUser.h"

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/JsonValue.h"
#include "core/utils/NumberText.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/TimeUtil.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "engine/host/ChannelConfig.h"
#include "engine/host/HostBridge.h"
#include "game/debug/model/DebugManager.h"
#include "game/role/model/RoleManager.h"
#include "game/sdk/AccountHooks.h"
#include "game/sdk/SdkBridge.h"
#include "game/sdk/SdkEvents.h"
#include "game/sdk/SdkInfo.h"
#include "game/sdk/SdkPayloads.h"
#include "game/sdk/SdkState.h"

namespace {

// SdkState has to be among the modules already: its reference is used here without the null check
// that the optional modules get through find.
engine::HostBridge* host() { return AppContext::current().modules().get<SdkState>().bridge(); }

template <class... A>
void debugLog(int type, const A&... values) {
    DebugManager::log(AppContext::current(), type, values...);
}

// A call on the account class without arguments; a failure is an error with the bridge's text.
engine::HostResult callPlain(engine::HostBridge& h, const char* method) {
    // SdkState holds a bridge on Android and iOS only, so with a bridge in hand "not Android"
    // means iOS.
    engine::HostResult r = PlatformUtil::isAndroid() ? h.callAndroid(SdkUser::kAndroidClass, method, {}, "()V")
                                                     : h.callIos(SdkUser::kIosClass, method);
    GAME_ASSERT(r.ok, JsonValue::text(r.result));
    return r;
}

// Null while there is no role module. Callers have to bring their own default for each field they
// read.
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
    const AccountHooks* account = AppContext::current().modules().find<AccountHooks>();
    std::optional<int64_t> server = account ? account->serverId() : std::nullopt;
    nlohmann::json r = nlohmann::json::object();
    // Without a role the id is sent as the text "0". Ids travel as text, while level and money
    // below stay numbers.
    r["playerId"] = numberToText(role ? role->getID() : 0);
    // An empty name is replaced just like a missing role; payRecord differs and sends an empty
    // name as it is.
    r["playerName"] = role && !role->getName().empty() ? role->getName() : std::string("暂无");
    r["serverId"] = server ? numberToText(*server) : std::string("0");
    // An unknown server name leaves the key out of the record altogether, it is not sent as empty
    // text.
    if (server && account) {
        if (std::optional<std::string> name = account->serverName(*server)) {
            r["serverName"] = *name;
        }
    }
    r["playerLevel"] = role ? role->getLevel() : 0;
    r["money"] = ownGold();
    return r;
}

// A plain call on the account class, or the console line where there is no host.
void callOrConsole(const char* method, const char* consoleLine) {
    if (engine::HostBridge* h = host()) {
        callPlain(*h, method);
    } else {
        log_info(consoleLine);
    }
}

// Runs the work on the next frame, owned by the bridges' state: the host's call itself changes
// nothing.
template <class F>
void nextFrame(F&& work) {
    // The closure outlives the host's call, so the work must own what it uses; that is why the
    // callbacks below capture their payload by copy. Passing the state as owner ties the waiting
    // work to its lifetime.
    theGame().timer().delayToNextFrame([work = std::forward<F>(work)](SdkState&, double) { work(); },
                                       &SdkBridge::state());
}

void handleLogin(const nlohmann::json& payload) {
    AppContext& ctx = AppContext::current();
    SdkLoginPayload p = SdkLoginPayload::decode(payload);
    // An undecodable payload ends here, before anything in SdkInfo changes.
    if (!p.decoded) {
        debugLog(DebugManager::DebugLogType::Login, "SdkUser.onLogin", "the payload is not a record");
        return;
    }
    // The authorisation code and the access token stay out of the line.
    debugLog(DebugManager::DebugLogType::Login, "SdkUser.onLogin",
             SdkBridge::withoutFields(p.record, {"authorize_code", "access_Token"}));
    // Any status but 0 is only logged, and the ids and tokens of an earlier login stay in place.
    if (p.status != 0) {
        return;
    }
    // A missing user id, access token or code is stored as "", so nothing of an earlier account
    // lingers beside the new one. All setters have to come before the event, because its listeners
    // may read the account from SdkInfo.
    SdkInfo::setUserId(p.userId.value_or(""));
    SdkInfo::setPgId(p.xx_game_id);
    SdkInfo::setAccessToken(p.access_Token.value_or(""));
    SdkInfo::setLoginToken(p.authorize_code.value_or(""));
    SdkInfo::setPfChannelId(p.channel);
    SdkInfo::setExtInfo(p.ext_info);
    ctx.globalEvents().dispatchEvent(Event::SDK_LOGIN_SUCCESS);
}

// The back-to-login sequence of an account switch or logout.
void backToLogin(const char* name, const nlohmann::json& payload, bool onPlatformOneOnly) {
    AppContext& ctx = AppContext::current();
    SdkStatusPayload p = SdkStatusPayload::decode(payload);
    // Written before the status is judged, so a refused switch or logout leaves a line too, with
    // "none" for a missing status.
    log_error(name, p.status ? numberToText(*p.status) : std::string("none"), p.msg.value_or(""));
    // The status is optional, and an empty one compares unequal to 0, so a payload without a
    // status is dropped like a failed one.
    if (p.status != 0) {
        return;
    }
    // onSwitch passes true and onLogout false: a switch returns to the login only where the
    // channel file's platform id is 1, a logout on every platform.
    if (onPlatformOneOnly && numberToText(ctx.game().channelData().platformId()) != "1") {
        return;
    }
    ctx.globalEvents().dispatchEvent(Event::SDK_BACK_TO_LOGIN);
}

} // namespace

void SdkUser::init() { registerScriptFunc(); }

void SdkUser::registerScriptFunc() {
    using SdkBridge::handle;
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(kAndroidClass, "registerScriptFunc",
                               {handle(&SdkUser::onLogin), handle(&SdkUser::onSwitch), handle(&SdkUser::onPay),
                                handle(&SdkUser::onLogout), handle(&SdkUser::onNetWorkChange), handle(&SdkUser::onFcm)},
                               "(IIIIII)V");
    } else if (SdkBridge::ios()) {
        SdkBridge::callIos(kIosClass, "registerScriptFunc",
                           engine::HostRecord{{"login", handle(&SdkUser::onLogin)},
                                              {"switch", handle(&SdkUser::onSwitch)},
                                              {"pay", handle(&SdkUser::onPay)},
                                              {"logout", handle(&SdkUser::onLogout)}});
    } else {
        log_info("SdkUser.registerScriptFunc");
    }
}

void SdkUser::loginRsp([[maybe_unused]] int64_t code, const std::string& uid, const std::string& token) {
    nlohmann::json record = {{"code", 0}, {"loginInfo", {{"uid", uid}, {"token", token}}}};
    // The token is erased from a copy made for the log; the record sent below still carries it.
    nlohmann::json logged = record;
    logged["loginInfo"].erase("token");
    debugLog(DebugManager::DebugLogType::Login, "SDK登录返回 SdkUser.loginRsp ", logged.dump());
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(kAndroidClass, "loginRsp", {nlohmann::json(record.dump())}, "(Ljava/lang/String;)V");
    } else if (engine::HostBridge* h = SdkBridge::ios()) {
        // Its result is not examined.
        h->callIos(kIosClass, "loginRsp");
    }
}

nlohmann::json SdkUser::payRecord(const std::string& orderId, int64_t ratio, const std::string& notifyUrl,
                                  const std::string& ext, int64_t goodsId, const std::string& goldName,
                                  double goodsMoney) {
    const RoleBaseVo* role = ownRole();
    const AccountHooks* account = AppContext::current().modules().find<AccountHooks>();
    // The server is known only once the account module exists and has an id; either one missing
    // gives the same empty value.
    std::optional<int64_t> server = account ? account->serverId() : std::nullopt;
    nlohmann::json r = nlohmann::json::object();
    r["orderId"] = orderId;
    r["ratio"] = ratio;
    r["notifyUrl"] = notifyUrl;
    r["ext"] = ext;
    r["goodsId"] = numberToText(goodsId);
    r["goldName"] = goldName;
    r["userId"] = SdkInfo::getUserId();
    // An unknown server is empty text here, where the role records send "0".
    r["serverId"] = server ? numberToText(*server) : std::string();
    if (server && account) {
        if (std::optional<std::string> name = account->serverName(*server)) {
            r["serverName"] = *name;
        }
    }
    r["playerId"] = numberToText(role ? role->getID() : 0);
    r["playerName"] = role ? role->getName() : std::string();
    // The level is text in this record, unlike the number that commonRecord puts under the same
    // key.
    r["playerLevel"] = numberToText(role ? role->getLevel() : 0);
    const bool android = PlatformUtil::isAndroid();
    // The access token, and the price further down, go into the Android record only; an iOS record
    // has neither key.
    if (android) {
        r["accessToken"] = SdkInfo::getAccessToken();
    }
    r["partyName"] = "";
    r["vip"] = numberToText(role ? role->getVipLv() : 0);
    r["balance"] = "";
    r["currency"] = "";
    r["power"] = "";
    if (android) {
        r["goodsMoney"] = goodsMoney;
    }
    return r;
}

void SdkUser::payGold(const std::string& orderId, int64_t ratio, const std::string& notifyUrl, const std::string& ext,
                      int64_t goodsId, const std::string& goldName, double goodsMoney) {
    if (!AppContext::current().config().SDKLogin) {
        return;
    }
    nlohmann::json record = payRecord(orderId, ratio, notifyUrl, ext, goodsId, goldName, goodsMoney);
    // On Android the record holds the access token, so the log gets a version without that field
    // while the full record goes to the host.
    debugLog(DebugManager::DebugLogType::Pay, "SDK购买 SdkUser.payGold ",
             SdkBridge::withoutFields(record, {"accessToken"}));
    if (SdkBridge::android()) {
        SdkBridge::callAndroid(kAndroidClass, "payGold", {nlohmann::json(record.dump())}, "(Ljava/lang/String;)V");
    } else if (SdkBridge::ios()) {
        // iOS receives the fields as separate keyed arguments, Android the whole record as one
        // JSON text.
        SdkBridge::callIos(kIosClass, "payGold", SdkBridge::toHostRecord(record));
    } else {
        log_info("SdkUser.payGold");
    }
}

void SdkUser::showFCM() { callOrConsole("showFCM", "SdkUser.showFCM"); }

void SdkUser::onBackGameEntranceBefore() {
    callOrConsole("onBackGameEntranceBefore", "SdkUser.onBackGameEntranceBefore");
}

void SdkUser::onLogin(const nlohmann::json& payload) {
    nextFrame([payload] { handleLogin(payload); });
}

void SdkUser::onSwitch(const nlohmann::json& payload) {
    nextFrame([payload] { backToLogin("SdkUser.onSwitch", payload, true); });
}

void SdkUser::onLogout(const nlohmann::json& payload) {
    nextFrame([payload] { backToLogin("SdkUser.onLogout", payload, false); });
}

void SdkUser::onPay(const nlohmann::json& payload) {
    // The payment's result is only logged; no event is raised and no game state changes here.
    nextFrame([payload] {
        SdkStatusPayload p = SdkStatusPayload::decode(payload);
        debugLog(DebugManager::DebugLogType::Pay, "SdkUser.onPay", p.status ? numberToText(*p.status) : "none",
                 p.msg.value_or(""));
    });
}

void SdkUser::onNetWorkChange(const nlohmann::json& payload) {
    nextFrame([payload] {
        SdkNetworkPayload p = SdkNetworkPayload::decode(payload);
        // A missing type counts as 0. Zero and negative types are logged but raise no event, so
        // listeners see positive types only.
        const int64_t type = p.networkType.value_or(0);
        debugLog(DebugManager::DebugLogType::Login, "SdkUser.onNetWorkChange", type);
        if (type > 0) {
            AppContext::current().globalEvents().dispatchEvent(Event::NetWorkTypeChange, NetWorkTypeRecord{type});
        }
    });
}

void SdkUser::onFcm(const nlohmann::json& payload) {
    // Written at once, inside the host's call, so the arrival is on record even if the deferred
    // part below never runs.
    debugLog(DebugManager::DebugLogType::Login, "SdkUser.onFcm");
    nextFrame([payload] {
        SdkFcmPayload p = SdkFcmPayload::decode(payload);
        const std::string line = "SdkUser.onFcm  data: 结果=" + (p.status ? numberToText(*p.status) : "") +
                                 ", userId=" + p.userCode.value_or("") + ", adult=" + p.adult.value_or("") +
                                 ", age=" + p.age.value_or("");
        debugLog(DebugManager::DebugLogType::Login, line);
        // The age is stored only with status 0 and when its text gives an integer; otherwise the
        // earlier age remains. The adult field is logged and not stored.
        if (p.status == 0 && p.age) {
            if (std::optional<int64_t> age = JsonValue::integer(nlohmann::json(*p.age))) {
                SdkInfo::setAge(*age);
            }
        }
    });
}

void SdkUser::login() {
    debugLog(DebugManager::DebugLogType::Login, "请求SDK登录 SdkUser.login");
    // Without a host the request ends after its log line, and no login event will follow from it.
    if (engine::HostBridge* h = host()) {
        callPlain(*h, "login");
    }
}

void SdkUser::switchAccount() {
    debugLog(DebugManager::DebugLogType::Login, "请求SDK账号切换 SdkUser.switch");
    // The id comes from a successful login, so before one there is no account to switch from.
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
    // The time is a number when the report is of this kind and the text "0" otherwise. An upgrade
    // report at 1700000000 thus sends createRoleTime "0" and upLvTime 1700000000.
    r["createRoleTime"] = type == ReportRoleType::ROLE_CREATE_SUCCESS ? nlohmann::json(now) : nlohmann::json("0");
    std::optional<int64_t> open = ctx.gameManager().getOpenServerTime();
    // A missing opening time and a time of 0 both give the all-zero date. The date is taken in the
    // device's time zone, so two devices can send different days for one server.
    r["openServerTime"] = open && *open != 0 ? TimeUtil::timeConversion(*open, "yyyy-mm-dd", TimeUtil::Zone::Device)
                                             : std::string("0000-00-00");
    // Holds what getCamp answers, or 0 without a role, and not a display name.
    r["campName"] = role ? role->getCamp() : 0;
    r["upLvTime"] = type == ReportRoleType::ROLE_UPGRADE ? nlohmann::json(now) : nlohmann::json("0");
    r["uid"] = SdkInfo::getUserId();
    r["fight"] = role ? role->getFight() : 0;
    // The enum's number is what the host receives, so renumbering ReportRoleType changes the
    // reports.
    r["type"] = numberToText(static_cast<int>(type));
    return r;
}

nlohmann::json SdkUser::iosRoleRecord() {
    nlohmann::json r = commonRecord();
    // The type is fixed on iOS: the kind of report given to roleReport does not reach this record.
    r["type"] = 1;
    r["time"] = AppContext::current().gameManager().getClientTime();
    return r;
}

std::optional<engine::HostResult> SdkUser::roleReport(ReportRoleType type) {
    engine::HostBridge* h = host();
    // An empty answer means no call was made, which callers can tell apart from a result the host
    // gave.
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
        // The host takes keyed arguments here, so each top-level field of the record becomes one
        // under its own key.
        for (const auto& [key, value] : record.items()) {
            args.emplace(key, value);
        }
        r = h->callIos(kIosClass, "saveRoleInfo", std::move(args));
    }
    // Both platforms' answers pass this one check, with the host's own text as the message.
    GAME_ASSERT(r.ok, JsonValue::text(r.result));
    return r;
}

std::string SdkUser::getHotupdateLog() {
    engine::HostBridge* h = host();
    if (!h || !PlatformUtil::isAndroid()) {
        return "";
    }
    // The call goes to the application class, not the account class, and its signature asks for a
    // String because the text is the answer.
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
    // The message is fixed here, so the host's own text does not appear in it.
    GAME_ASSERT(r.ok, "restartApplication: the host call failed");
}

std::string SdkUser::removeInitBg() {
    // The local variable hides the helper function of the same name, so the bridge is fetched from
    // the module directly.
    engine::HostBridge* host = AppContext::current().modules().get<SdkState>().bridge();
    if (!host || !PlatformUtil::isAndroid()) {
        return "";
    }
    // The host's answer is not examined, a failure included.
    return JsonValue::text(host->callAndroid(kAndroidAppClass, "removeInitBg", {}, "()V").result);
}
