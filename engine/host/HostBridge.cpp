#include "engine/host/HostBridge.h"

namespace engine {

HostBridge::HostBridge(std::string platformName, std::string osVersion)
    : mPhone(platformName == "Android" || platformName == "iOS") {
    mMobile.systemVersion = std::move(osVersion);
}

void HostBridge::setNotchHeights(double left, double right) {
    mNotchLeft = left;
    mNotchRight = right;
}

std::optional<int> HostBridge::setAppBrightness(int value) {
    if (mFailing) {
        return std::nullopt;
    }
    mBrightness.push_back(value);
    return mPhone ? 1 : 0;
}

bool HostBridge::requestRestart() {
    if (!mPhone || mFailing) {
        return false;
    }
    ++mRestarts;
    return true;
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

void HostBridge::setDeviceFacts(std::string model, std::string imei, std::string systemVersion) {
    mMobile.deviceModel = std::move(model);
    mMobile.imei = std::move(imei);
    mMobile.systemVersion = std::move(systemVersion);
}

void HostBridge::notify(MobileChange what, int value) {
    if (mListener) {
        MobileListener listener = mListener;
        listener(what, value);
    }
}

} // namespace engine
