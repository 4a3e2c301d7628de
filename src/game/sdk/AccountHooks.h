#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the phone bridges and the web requests read of the account the player logs in with.
// The login feature holds the account and publishes these from its registration; where they
// are not published there is no account, and before its model is made every hook answers
// nothing.
struct AccountHooks {
    static constexpr std::string_view kModuleName = "AccountHooks";

    // The chosen server.
    std::function<std::optional<int64_t>()> serverId;
    // A server of the catalogue: its name (none without it) and its domain ("" without it).
    std::function<std::optional<std::string>(int64_t serverId)> serverName;
    std::function<std::string(int64_t serverId)> serverDomain;
    // The account name and the account backend's user id.
    std::function<std::optional<std::string>()> userName;
    std::function<std::optional<int64_t>()> loginUid;
    // The account's secrets held now, in this order: the sign token, the session code and the
    // sign key; for masking them out of what is sent.
    std::function<std::vector<std::string>()> secrets;
};
