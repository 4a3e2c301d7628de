/*
 * Answers questions about the system from the facts held by the current context's engine, and
 * reports fatal errors. The queries need a current context, whereas the exit path checks for one
 * before it uses the engine.
 */
#include "core/utils/PlatformUtil.h"

#include <cstdlib>
#include <iostream>

#include "core/common/AppContext.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"

namespace PlatformUtil {

namespace {
engine::PlatformFacts& facts() { return AppContext::current().engine().platform(); }
} // namespace

std::string getPlatform() { return facts().name; }
// Compares the characters of the name, not pointers, so the match is exact and case matters.
bool isWin32() { return facts().name == PLATFORM_WIN32; }
bool isAndroid() { return facts().name == PLATFORM_ANDROID; }
bool isIos() { return facts().name == PLATFORM_IOS; }
std::string getWriteableDir() { return AppContext::current().engine().files().writableDir(); }
int getNumPhysicalCPUs() { return facts().physicalCPUs; }
int getNumLogicalCPUs() { return facts().logicalCPUs; }
uint64_t getTotalMemory() { return facts().totalMemory; }
std::string getSystemAccountName() { return facts().account; }
std::string getHostName() { return facts().host; }
std::string getOSVersion() { return facts().osVersion; }
std::string getDeviceID() { return AppContext::current().engine().host().mobile().deviceId; }

void systemErrorDialog(const std::string& title, const std::string& message) {
    // The desktop has no system dialog of its own: the error goes to the log and the console.
    log_error(title, message);
    std::cerr << title << ": " << message << std::endl;
}

void systemErrorExit(const std::string& message, int code) {
    log_error(message);
    if (AppContext* ctx = AppContext::currentOrNull()) {
        // The flush follows log_error so that the message is part of it.
        ctx->engine().logger().flush();
    }
    std::cerr << message << std::endl;
    // _Exit runs no destructors or atexit handlers, so nothing later would write out buffered
    // text.
    std::_Exit(code);
}

} // namespace PlatformUtil
