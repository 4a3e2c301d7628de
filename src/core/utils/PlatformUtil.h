#pragma once
#include <cstdint>
#include <string>

// Which system the client runs on and what it offers; asked afresh on every call.
namespace PlatformUtil {

inline constexpr const char* PLATFORM_UNKNOWN = "";
inline constexpr const char* PLATFORM_WIN32 = "Windows";
inline constexpr const char* PLATFORM_ANDROID = "Android";
inline constexpr const char* PLATFORM_IOS = "iOS";
inline constexpr const char* PLATFORM_MAC = "Mac OS X";
inline constexpr const char* PLATFORM_LINUX = "Linux";
inline constexpr const char* PLATFORM_RPI = "Raspberry Pi";
inline constexpr const char* PLATFORM_WEB = "Web";

std::string getPlatform();
bool isWin32();
bool isAndroid();
bool isIos();
// Ends with exactly one '/', so a file or folder name can be appended directly.
std::string getWriteableDir();
int getNumPhysicalCPUs();
int getNumLogicalCPUs();
uint64_t getTotalMemory();
std::string getSystemAccountName();
std::string getHostName();
std::string getOSVersion();
// The device id the host reports; "" off a phone.
std::string getDeviceID();
void systemErrorDialog(const std::string& title, const std::string& message);
[[noreturn]] void systemErrorExit(const std::string& message, int code);

} // namespace PlatformUtil
