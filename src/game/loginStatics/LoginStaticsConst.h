#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

// A step of the login road, reported once per device by its code.
struct LoginAnchor {
    int64_t code;
    bool operator==(const LoginAnchor&) const = default;
};

namespace LoginStaticsConst {

// The anchors in the order of the login road; the codes rise along it.
struct AnchorType {
    static constexpr LoginAnchor ReqSDKLogin{1};
    static constexpr LoginAnchor SDKLoginComplete{2};
    static constexpr LoginAnchor ReqServerList_1{3};
    static constexpr LoginAnchor RespServerList_1{4};
    static constexpr LoginAnchor ReqServerList_2{5};
    static constexpr LoginAnchor RespServerList_2{6};
    static constexpr LoginAnchor ConnectServer{7};
    static constexpr LoginAnchor ConnectServerSUC_CheckCurCDN{8};
    static constexpr LoginAnchor CheckCurCDNSUC{9};
    static constexpr LoginAnchor LoginAccountSUC_ReqRoleList{10};
    static constexpr LoginAnchor RespRoleList{11};
    static constexpr LoginAnchor ReqCreateRole{12};
    static constexpr LoginAnchor CreateRoleSUC_ReqRoleLogin{13};

    static constexpr std::array<LoginAnchor, 13> all{ReqSDKLogin,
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
};

namespace detail {
constexpr bool distinctCodes() {
    for (size_t i = 0; i < AnchorType::all.size(); ++i) {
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
        reached = reached || a == AnchorType::ConnectServer;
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
