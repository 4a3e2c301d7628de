#include "engine/host/HostBridge.h"

#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kString = "Ljava/lang/String;";

// The argument types and the return type of a JNI method signature such as "(ILjava/lang/String;)V".
struct Signature {
    std::vector<std::string> args;
    std::string result;
};

Signature parseSignature(const std::string& text) {
    auto bad = [&] { throw std::invalid_argument("host call: unsupported JNI signature \"" + text + "\""); };
    Signature sig;
    if (text.empty() || text[0] != '(') {
        bad();
    }
    size_t i = 1;
    auto next = [&]() -> std::string {
        if (i >= text.size()) {
            bad();
        }
        char c = text[i];
        if (c == 'I' || c == 'F' || c == 'V') {
            ++i;
            return std::string(1, c);
        }
        if (std::string_view(text).substr(i).starts_with(kString)) {
            i += kString.size();
            return std::string(kString);
        }
        bad();
        return {};
    };
    while (i < text.size() && text[i] != ')') {
        std::string t = next();
        if (t == "V") {
            bad();
        }
        sig.args.push_back(t);
    }
    if (i >= text.size()) {
        bad();
    }
    ++i;
    sig.result = next();
    if (i != text.size()) {
        bad();
    }
    return sig;
}

bool matches(const HostArg& arg, const std::string& type) {
    if (const auto* v = std::get_if<nlohmann::json>(&arg)) {
        if (type == "I") {
            return v->is_number_integer();
        }
        if (type == "F") {
            return v->is_number();
        }
        return v->is_string();
    }
    return type == "I"; // a callback handle travels as an integer
}

nlohmann::json zeroOf(const std::string& type) {
    if (type == "I") {
        return 0;
    }
    if (type == "F") {
        return 0.0;
    }
    if (type == "V") {
        return nullptr;
    }
    return "";
}

} // namespace

HostBridge::HostBridge(std::string platformName, std::string osVersion)
    : mPlatform(std::move(platformName)), mPhone(mPlatform == "Android" || mPlatform == "iOS") {
    mMobile.systemVersion = std::move(osVersion);
}

HostResult HostBridge::callAndroid(const std::string& classPath, const std::string& method, std::vector<HostArg> args,
                                   const std::string& signature) {
    Signature sig = parseSignature(signature);
    if (sig.args.size() != args.size()) {
        throw std::invalid_argument("host call " + method + ": " + std::to_string(args.size()) +
                                    " arguments for the signature " + signature);
    }
    for (size_t i = 0; i < args.size(); ++i) {
        if (!matches(args[i], sig.args[i])) {
            throw std::invalid_argument("host call " + method + ": argument " + std::to_string(i + 1) +
                                        " does not match the signature " + signature);
        }
    }
    mCalls.push_back({"Android", classPath, method, std::move(args), signature, std::nullopt});
    if (mPlatform != "Android") {
        return {false, "no Android host"};
    }
    return answer(mCalls.back(), sig.result);
}

HostResult HostBridge::callIos(const std::string& className, const std::string& method,
                               std::optional<HostRecord> record) {
    mCalls.push_back({"iOS", className, method, {}, "", std::move(record)});
    if (mPlatform != "iOS") {
        return {false, "no iOS host"};
    }
    return answer(mCalls.back(), "V");
}

HostResult HostBridge::answer(const HostCall& call, const std::string& returnType) {
    if (mFailing) {
        return {false, "the host bridge failed"};
    }
    if (auto it = mAnswers.find(call.method); it != mAnswers.end()) {
        return it->second;
    }
    if (call.platform == "Android" && call.method == "getDeviceInfo" && returnType == kString) {
        nlohmann::json facts = {{"model", mMobile.deviceModel},
                                {"versionRelease", mMobile.systemVersion},
                                {"imei", mMobile.imei},
                                {"deviceId", mMobile.deviceId}};
        return {true, facts.dump()};
    }
    return {true, zeroOf(returnType)};
}

std::vector<const HostCall*> HostBridge::callsOf(std::string_view method) const {
    std::vector<const HostCall*> out;
    for (const HostCall& c : mCalls) {
        if (c.method == method) {
            out.push_back(&c);
        }
    }
    return out;
}

std::optional<HostCallback> HostBridge::handleOf(std::string_view method, size_t position) const {
    std::vector<const HostCall*> calls = callsOf(method);
    if (calls.empty() || position >= calls.back()->args.size()) {
        return std::nullopt;
    }
    if (const auto* h = std::get_if<HostCallback>(&calls.back()->args[position])) {
        return *h;
    }
    return std::nullopt;
}

std::optional<HostCallback> HostBridge::handleOf(std::string_view method, const std::string& field) const {
    std::vector<const HostCall*> calls = callsOf(method);
    if (calls.empty() || !calls.back()->record) {
        return std::nullopt;
    }
    auto it = calls.back()->record->find(field);
    if (it == calls.back()->record->end()) {
        return std::nullopt;
    }
    if (const auto* h = std::get_if<HostCallback>(&it->second)) {
        return *h;
    }
    return std::nullopt;
}

void HostBridge::scriptAnswer(const std::string& method, HostResult answer) { mAnswers[method] = std::move(answer); }

void HostBridge::setNotchHeights(double left, double right) {
    mNotchLeft = left;
    mNotchRight = right;
}

void HostBridge::changeNetType(int value) {
    mMobile.netType = value;
    notify(MobileChange::NetType, value);
}

void HostBridge::changeNetLevel(int value) {
    mMobile.netLevel = value;
    notify(MobileChange::NetLevel, value);
}

void HostBridge::changeBatteryLevel(int value) {
    mMobile.batteryLevel = value;
    notify(MobileChange::BatteryLevel, value);
}

void HostBridge::setDeviceFacts(std::string model, std::string imei, std::string systemVersion, std::string deviceId) {
    mMobile.deviceModel = std::move(model);
    mMobile.imei = std::move(imei);
    mMobile.systemVersion = std::move(systemVersion);
    mMobile.deviceId = std::move(deviceId);
}

void HostBridge::notify(MobileChange what, int value) {
    if (mListener) {
        MobileListener listener = mListener;
        listener(what, value);
    }
}

} // namespace engine
