#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/Model.h"

class PlayerLivethingVo;

// The team service, as far as others read it so far. It keeps no teammates until the team
// feature fills it, so it answers none.
class TeamManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TeamManager";
    explicit TeamManager(AppContext& ctx) : Model(ctx) {}

    // The record of a current or recent teammate, or null.
    std::shared_ptr<PlayerLivethingVo> getTeammateTotalDataById(int64_t /*playerId*/) const { return nullptr; }
};
