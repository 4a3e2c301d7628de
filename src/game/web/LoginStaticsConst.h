/*
 * Numbers the steps of the login road and checks the numbering at compile time. The checks in
 * detail read only the array AnchorType::all, so a new anchor has to be entered there too, at its
 * place in the road, and the array's size raised. The build stops when two codes are equal or an
 * anchor lies on the wrong side of ConnectServer.
 */
#pragma once
#include <array>
#include <cstddef>

#include "game/web/LoginAnchor.h"

namespace LoginStaticsConst {

// The anchors in the order of the login road; the codes rise along it.
namespace AnchorType {
inline constexpr LoginAnchor ReqSDKLogin{1};
inline constexpr LoginAnchor SDKLoginComplete{2};
inline constexpr LoginAnchor ReqServerList_1{3};
inline constexpr LoginAnchor RespServerList_1{4};
inline constexpr LoginAnchor ReqServerList_2{5};
inline constexpr LoginAnchor RespServerList_2{6};
inline constexpr LoginAnchor ConnectServer{7};
inline constexpr LoginAnchor ConnectServerSUC_CheckCurCDN{8};
inline constexpr LoginAnchor CheckCurCDNSUC{9};
inline constexpr LoginAnchor LoginAccountSUC_ReqRoleList{10};
inline constexpr LoginAnchor RespRoleList{11};
inline constexpr LoginAnchor ReqCreateRole{12};
inline constexpr LoginAnchor CreateRoleSUC_ReqRoleLogin{13};

// An entry too many does not compile. An entry too few leaves a last element with code 0, which
// connectThreshold() rejects because it stands after ConnectServer with a lower code.
inline constexpr std::array<LoginAnchor, 13> all{ReqSDKLogin,
                                                 SDKLoginComplete,
                                                 ReqServerList_1,
                                                 RespServerList_1,
                                                 ReqServerList_2,
                                                 RespServerList_2,
                                                 ConnectServer,
                                                 ConnectServerSUC_CheckCurCDN,
                                                 CheckCurCDNSUC,
                                                 LoginAccountSUC_ReqRoleList,
                                                 RespRoleList,
                                                 ReqCreateRole,
                                                 CreateRoleSUC_ReqRoleLogin};
} // namespace AnchorType

namespace detail {
constexpr bool distinctCodes() {
    for (size_t i = 0; i < AnchorType::all.size(); ++i) {
        // Starting at i + 1 compares each pair once and no anchor with itself.
        for (size_t j = i + 1; j < AnchorType::all.size(); ++j) {
            if (AnchorType::all[i].code == AnchorType::all[j].code) {
                return false;
            }
        }
    }
    return true;
}
// The steps before connecting to the game server carry no server id: exactly those from
// ConnectServer on are not below its code.
constexpr bool connectThreshold() {
    bool reached = false;
    for (const LoginAnchor& a : AnchorType::all) {
        // Turns true at ConnectServer and stays so for the rest of the array.
        reached = reached || a == AnchorType::ConnectServer;
        // With ConnectServer at 7, a code 9 placed before it fails, as does a code 5 placed after
        // it. The order of the codes within either side is not checked.
        if ((a.code >= AnchorType::ConnectServer.code) != reached) {
            return false;
        }
    }
    return true;
}
} // namespace detail

static_assert(detail::distinctCodes(), "two anchors share a code");
static_assert(detail::connectThreshold(), "an anchor is on the wrong side of ConnectServer");

} // namespace LoginStaticsConst
