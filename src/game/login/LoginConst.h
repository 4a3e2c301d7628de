#pragma once
#include <array>
#include <string_view>

#include "game/sdk/ReportRoleType.h"

// The login flow's constants.
namespace LoginConst {

// Ticks of one connect run; the last one gives up.
inline constexpr int MAX_RECONNECT_TIMES = 15;

// Why a connection is being opened. The flow sets only Login and Reconnect.
enum class ConnectType : int { Login = 1, Reconnect = 2, SwitchRole = 3, SwitchAccount = 4 };

// The result of SC_ACCOUNT_RELOGIN.
namespace ReconnectBackType {
inline constexpr int Connect = 101; // the session was restored
inline constexpr int ReLogin = 102; // the player must log in again
} // namespace ReconnectBackType

// The result of SC_ACCOUNT_LOGIN.
namespace LoginResultType {
inline constexpr int Success = 0;
inline constexpr int Fail = 1;
inline constexpr int Forbid = 2;
inline constexpr int Fcm = 3;
inline constexpr int IpForbid = 4;
inline constexpr int TimeOut = 5;
inline constexpr int ServerIdError = 6;
inline constexpr int MD5Error = 7;

struct Text {
    int result;
    std::string_view text;
};
inline constexpr std::array<Text, 7> kAlertTexts{{
    {Fail, "登录失败"},
    {Forbid, "此账号不允许登录"},
    {Fcm, "已经被纳入防沉迷"},
    {IpForbid, "此IP不允许登录"},
    {TimeOut, "登录超时"},
    {ServerIdError, "服务器ID错误"},
    {MD5Error, "登录验证失败"},
}};

// The alert text of a failed login; "登录失败" for a value the table lacks.
constexpr std::string_view alertText(int result) {
    for (const Text& t : kAlertTexts) {
        if (t.result == result) {
            return t.text;
        }
    }
    return "登录失败";
}
} // namespace LoginResultType

// The moments at which the role is reported to the SDK: the bridge's own values.
using RoleReport = ReportRoleType;

} // namespace LoginConst
