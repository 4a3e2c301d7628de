/*
 * Starts the four phone bridges in turn and hands out the voice state holder kept in the shared
 * SdkState.
 */
#include "game/sdk/Sdk.h"

#include "game/sdk/SdkBridge.h"
#include "game/sdk/SdkInfo.h"
#include "game/sdk/SdkState.h"
#include "game/sdk/SdkTencentCOS.h"
#include "game/sdk/SdkUser.h"
#include "game/sdk/SdkXunfei.h"

void Sdk::init() {
    SdkUser::init();
    SdkInfo::init();
    SdkXunfei::init();
    SdkTencentCOS::init();
}

XunfeiUtil& Sdk::xunfeiUtil() { return SdkBridge::state().xunfeiUtil; }
