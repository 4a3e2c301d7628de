/*
 * Keeps two records in the shared SdkState, one for the device and one for the account SDK, and
 * asks the phone's host for what is not stored. init clears both records, merges in the host's
 * device information and registers three notifications; later merges and the small accessors work
 * on the same records. The sensor and display queries raise an error when the host call fails, and
 * off Android answer fixed values without a call. Notifications arrive as text and wait for the
 * next frame before they dispatch global events.
 */
#include "game/sdk/SdkInfo.h"

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/JsonValue.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/PlatformUtil.h"
#include "engine/host/HostBridge.h"
#include "game/debug/model/DebugManager.h"
#include "game/sdk/SdkEvents.h"
#include "game/sdk/SdkBridge.h"
#include "game/sdk/SdkState.h"

namespace {

using SdkBridge::state;

// The Android host, or null where there is none.
engine::HostBridge* android() {
    SdkState& s = state();
    return s.bridge() && PlatformUtil::isAndroid() ? s.bridge() : nullptr;
}

std::string textOf(const nlohmann::json& v) { return JsonValue::text(v); }
std::optional<int64_t> integerOf(const nlohmann::json& v) { return JsonValue::integer(v); }

// A call whose failure is an error with the bridge's text.
nlohmann::json callChecked(engine::HostBridge& host, const std::string& method, std::vector<engine::HostArg> args,
                           const std::string& signature) {
    engine::HostResult r = host.callAndroid(SdkInfo::kAndroidClass, method, std::move(args), signature);
    GAME_ASSERT(r.ok, textOf(r.result));
    return r.result;
}

double sensor(const char* method) {
    engine::HostBridge* host = android();
    if (!host) {
        return 0.0;
    }
    nlohmann::json r = callChecked(*host, method, {}, "()F");
    return r.is_number() ? r.get<double>() : 0.0;
}

// `elsewhere` is the answer only where there is no Android host. On Android a reply without an
// integer gives 0, so getBrightnessMax returns 255 in the first case and 0 in the second.
int intQuery(const char* method, int elsewhere) {
    engine::HostBridge* host = android();
    if (!host) {
        return elsewhere;
    }
    nlohmann::json r = callChecked(*host, method, {}, "()I");
    return static_cast<int>(integerOf(r).value_or(0));
}

nlohmann::json decodeRecord(const nlohmann::json& text, const char* method) {
    // Parsing without exceptions lets broken text reach the assertion below, whose message names
    // the host method. Valid JSON that is not an object fails there as well.
    nlohmann::json record = nlohmann::json::parse(textOf(text), nullptr, false);
    GAME_ASSERT(!record.is_discarded() && record.is_object(),
                std::string(method) + ": the host's answer is not a record");
    return record;
}

// Registers a notification whose handle hands the host's value on as text.
void registerNotice(engine::HostBridge& host, const char* method, void (*notice)(const std::string&)) {
    engine::HostCallback handle([notice](const nlohmann::json& value) { notice(textOf(value)); });
    // The registration's result is not examined.
    host.callAndroid(SdkInfo::kAndroidClass, method, {handle}, "(I)V");
}

} // namespace

void SdkInfo::init() {
    SdkState& s = state();
    // The merge below overwrites only the fields the host sends, so without this reset a second
    // run would keep values from the first. The SDK record stays at its defaults until setSdkInfo
    // or a setter fills it.
    s.deviceInfo = DeviceInfo{};
    s.sdkInfo = SdkRecord{};
    setDeviceInfo(getPlatformDeviceInfo());
    if (engine::HostBridge* host = android()) {
        registerNotice(*host, "registerBrightnessChange", &SdkInfo::onBrightnessChange);
        registerNotice(*host, "registerSoftKeyboardChange", &SdkInfo::onSoftKeyboardChange);
        registerNotice(*host, "registerShowOrHideChrysanthemum", &SdkInfo::showOrHideChrysanthemum);
    }
}

void SdkInfo::setDeviceInfo(const nlohmann::json& record) {
    if (!record.is_object()) {
        return;
    }
    DeviceInfo& d = state().deviceInfo;
    // Maps each key to the address of its field in the stored record, so the loop below writes
    // straight into the shared state. A new string field of DeviceInfo needs an entry here, or its
    // value lands in extras.
    std::pair<const char*, std::string*> named[] = {
        {"deviceId", &d.deviceId},
        {"androidId", &d.androidId},
        {"versionRelease", &d.versionRelease},
        {"model", &d.model},
        {"versionCode", &d.versionCode},
        {"versionName", &d.versionName},
        {"phoneNumber", &d.phoneNumber},
        {"phoneCode", &d.phoneCode},
        {"token", &d.token},
        {"accessToken", &d.accessToken},
    };
    for (const auto& [key, value] : record.items()) {
        bool known = false;
        for (auto& [name, field] : named) {
            if (key == name) {
                *field = textOf(value);
                known = true;
            }
        }
        if (!known) {
            // Unlisted keys keep their JSON type, and this is where getPackageVersion and
            // getPackageName find theirs: {"model":"A1","packageName":"x.y"} sets model and
            // extras["packageName"].
            d.extras[key] = value;
        }
    }
}

// Unlike in setDeviceInfo, keys outside the list at the end are dropped. The helpers differ in
// what they do with a null or unreadable value, so the choice of helper for a field matters.
void SdkInfo::setSdkInfo(const nlohmann::json& record) {
    if (!record.is_object()) {
        return;
    }
    SdkRecord& r = state().sdkInfo;
    auto text = [&](const char* key, std::string& field) {
        // operator[] on a const json must not be given an absent key, so each helper tests
        // contains first; an absent key leaves the field as it was.
        if (record.contains(key)) {
            field = textOf(record[key]);
        }
    };
    auto optText = [&](const char* key, std::optional<std::string>& field) {
        if (record.contains(key)) {
            // An explicit null clears the field, whereas an absent key keeps it.
            field = record[key].is_null() ? std::nullopt : std::optional(textOf(record[key]));
        }
    };
    auto number = [&](const char* key, int64_t& field) {
        if (record.contains(key)) {
            // A value without an integer leaves the old one in place: a stored age of 18 stays 18.
            field = integerOf(record[key]).value_or(field);
        }
    };
    auto optNumber = [&](const char* key, std::optional<int64_t>& field) {
        if (record.contains(key)) {
            // Here a value without an integer empties the field: a stored platformId of 7 becomes
            // nullopt.
            field = integerOf(record[key]);
        }
    };
    text("token", r.token);
    text("accessToken", r.accessToken);
    text("userid", r.userid);
    number("adult", r.adult);
    number("age", r.age);
    number("fatigue_state", r.fatigue_state);
    optText("pfChannelId", r.pfChannelId);
    optText("ext_info", r.ext_info);
    optText("pgid", r.pgid);
    optNumber("platformId", r.platformId);
    optNumber("channelId", r.channelId);
    optNumber("subChannelId", r.subChannelId);
}

nlohmann::json SdkInfo::getPlatformDeviceInfo() {
    engine::HostBridge* host = android();
    if (!host) {
        return nlohmann::json::object();
    }
    return decodeRecord(callChecked(*host, "getDeviceInfo", {}, "()Ljava/lang/String;"), "getDeviceInfo");
}

nlohmann::json SdkInfo::getPlatformSdkInfo() {
    if (engine::HostBridge* host = android()) {
        return decodeRecord(callChecked(*host, "getInfo", {}, "()Ljava/lang/String;"), "getInfo");
    }
    // android() is null on iOS too, so the bridge is fetched again and the platform tested
    // separately.
    engine::HostBridge* host = state().bridge();
    if (host && PlatformUtil::isIos()) {
        engine::HostResult r = host->callIos(kIosClass, "getInfo");
        GAME_ASSERT(r.ok, textOf(r.result));
        // iOS hands over a record directly, with no text to decode; any other kind of answer
        // becomes an empty object, where on Android it would be an error.
        return r.result.is_object() ? r.result : nlohmann::json::object();
    }
    return nlohmann::json::object();
}

// A reference into the shared state, not a copy: writes through it take effect at once, and string
// references from the getters below see later merges.
DeviceInfo& SdkInfo::getDeviceInfo() { return state().deviceInfo; }
SdkRecord& SdkInfo::getSdkInfo() { return state().sdkInfo; }

const std::string& SdkInfo::getDeviceId() { return getDeviceInfo().deviceId; }
const std::string& SdkInfo::getSystemVersion() { return getDeviceInfo().versionRelease; }
const std::string& SdkInfo::getModel() { return getDeviceInfo().model; }
std::string SdkInfo::getPackageVersion() {
    const nlohmann::json& e = getDeviceInfo().extras;
    return e.contains("packageVersion") ? textOf(e["packageVersion"]) : "";
}
std::string SdkInfo::getPackageName() {
    const nlohmann::json& e = getDeviceInfo().extras;
    return e.contains("packageName") ? textOf(e["packageName"]) : "";
}
const std::string& SdkInfo::getPhoneNumber() { return getDeviceInfo().phoneNumber; }
void SdkInfo::setPhoneNumber(const std::string& value) { getDeviceInfo().phoneNumber = value; }
const std::string& SdkInfo::getPhoneCode() { return getDeviceInfo().phoneCode; }
void SdkInfo::setPhoneCode(const std::string& value) { getDeviceInfo().phoneCode = value; }
std::optional<int64_t> SdkInfo::getPlatformId() { return getSdkInfo().platformId; }
std::optional<int64_t> SdkInfo::getChannelId() { return getSdkInfo().channelId; }
std::optional<int64_t> SdkInfo::getSubChannelId() { return getSdkInfo().subChannelId; }
const std::string& SdkInfo::getUserId() { return getSdkInfo().userid; }
void SdkInfo::setUserId(const std::string& value) { getSdkInfo().userid = value; }
// Reads the SDK record's token; DeviceInfo has a token field of its own, which setLoginToken does
// not touch.
const std::string& SdkInfo::getLoginToken() { return getSdkInfo().token; }
void SdkInfo::setLoginToken(const std::string& value) { getSdkInfo().token = value; }
int64_t SdkInfo::getAdult() { return getSdkInfo().adult; }
void SdkInfo::setAdult(int64_t value) { getSdkInfo().adult = value; }
int64_t SdkInfo::getAge() { return getSdkInfo().age; }
void SdkInfo::setAge(int64_t value) { getSdkInfo().age = value; }
const std::optional<std::string>& SdkInfo::getPfChannelId() { return getSdkInfo().pfChannelId; }
void SdkInfo::setPfChannelId(std::optional<std::string> value) { getSdkInfo().pfChannelId = std::move(value); }
const std::optional<std::string>& SdkInfo::getExtInfo() { return getSdkInfo().ext_info; }
void SdkInfo::setExtInfo(std::optional<std::string> value) { getSdkInfo().ext_info = std::move(value); }
const std::optional<std::string>& SdkInfo::getPgId() { return getSdkInfo().pgid; }
void SdkInfo::setPgId(std::optional<std::string> value) { getSdkInfo().pgid = std::move(value); }
const std::string& SdkInfo::getAccessToken() { return getSdkInfo().accessToken; }
void SdkInfo::setAccessToken(const std::string& value) { getSdkInfo().accessToken = value; }
int64_t SdkInfo::getFatigueState() { return getSdkInfo().fatigue_state; }
void SdkInfo::setFatigueState(int64_t value) { getSdkInfo().fatigue_state = value; }

double SdkInfo::getSensorX() { return sensor("getSensorX"); }
double SdkInfo::getSensorY() { return sensor("getSensorY"); }
double SdkInfo::getSensorZ() { return sensor("getSensorZ"); }
int SdkInfo::getDisplayRotation() { return intQuery("getDisplayRotation", 0); }
int SdkInfo::getSystemBrightness() { return intQuery("getSystemBrightness", 0); }
int SdkInfo::getBrightnessMax() { return intQuery("getBrightnessMax", 255); }

int SdkInfo::changeAppBrightness(std::optional<int> value) {
    engine::HostBridge* host = android();
    if (!host) {
        return 0;
    }
    // No value travels as -1, while 120 travels as 120. The signature returns nothing, so the
    // result is 0 unless the bridge supplies an integer.
    nlohmann::json r = callChecked(*host, "changeAppBrightness", {nlohmann::json(value.value_or(-1))}, "(I)V");
    return static_cast<int>(integerOf(r).value_or(0));
}

void SdkInfo::onBrightnessChange(const std::string& value) {
    // The value is captured by copy because registerNotice passes a temporary string that is gone
    // by the next frame; the other two notices need the same.
    theGame().timer().delayToNextFrame(
        [value](SdkState&, double) {
            AppContext::current().globalEvents().dispatchEvent(Event::PHONE_BRIGHTNESS_CHANGE);
            log_error("onBrightnessChange----------->>>>>", value);
        },
        &state());
}

void SdkInfo::onSoftKeyboardChange(const std::string& value) {
    theGame().timer().delayToNextFrame(
        [value](SdkState&, double) {
            AppContext& ctx = AppContext::current();
            // Compared as a number, so "1" means up, while "0" or any other number means down.
            const bool up = textToNumber(value) == 1.0;
            DebugManager::log(ctx, DebugManager::DebugLogType::System, "SdkInfo 键盘状态变更 ", up, value);
            ctx.globalEvents().dispatchEvent(Event::PHONE_KEYBORAD_CHANGE, up);
        },
        &state());
}

void SdkInfo::showOrHideChrysanthemum(const std::string& value) {
    theGame().timer().delayToNextFrame(
        [value](SdkState&, double) {
            GlobalEventSet& bus = AppContext::current().globalEvents();
            // The text is compared exactly: "1" opens, "0" closes, and anything else dispatches
            // nothing.
            if (value == "1") {
                bus.dispatchEvent(Event::SDK_LOGIN_OPEN_CHRYSANTHEMUM);
            } else if (value == "0") {
                bus.dispatchEvent(Event::SDK_LOGIN_CLOSE_CHRYSANTHEMUM);
            }
        },
        &state());
}
