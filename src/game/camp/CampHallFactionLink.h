#pragma once
#include <cstdint>
#include <optional>

#include "game/campHall/CampHallFaction.h"

class AppContext;

// The faction core's answers to the hall. Each call looks the faction model up when it runs:
// looking it up at registration would make it before the loading does.
class CampHallFactionLink final : public CampHallFaction {
public:
    explicit CampHallFactionLink(AppContext& ctx) : mCtx(ctx) {}

    bool getFlagValue(int key) override;
    void setFlagValue(int key, bool value) override;
    std::optional<int64_t> campLevel() override;
    int64_t campMaxLevel() override;

private:
    AppContext& mCtx;
};
