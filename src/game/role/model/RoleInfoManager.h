#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"

// The role information service, as far as it is asked so far: the portraits.
class RoleInfoManager : public Model {
public:
    static constexpr std::string_view kModuleName = "RoleInfoManager";
    explicit RoleInfoManager(AppContext& ctx) : Model(ctx) {}

    // The image id of a portrait (the `icon` of its `head_base` row); 0 for an id without a
    // row.
    int64_t getPlayerAvatarHeadIconResIdByTid(int64_t headIconId) const;
    // The image id of the initial portrait of a sex (robot opponents show it); 0 when the
    // table has none.
    int64_t getInitialHeadBycusSex(int sex) const;
};
