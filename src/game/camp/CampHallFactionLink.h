#pragma once
#include <cstdint>
#include <optional>

#include "game/campHall/CampHallFaction.h"

class AppContext;
class CampManager;

// The faction core's answers to the hall. The faction model is looked up on the first call:
// looking it up at registration would make it before the loading does.
class CampHallFactionLink final : public CampHallFaction {
public:
    explicit CampHallFactionLink(AppContext& ctx) : mCtx(ctx) {}

    bool getFlagValue(int key) override;
    void setFlagValue(int key, bool value) override;
    std::optional<int64_t> campLevel() override;
    std::optional<int64_t> campId() override;
    int64_t campMaxLevel() override;

private:
    // Looked up on the first call, not at registration, and kept: it lives as long as the
    // registry that holds this link.
    CampManager& camp();

    AppContext& mCtx;
    CampManager* mCamp = nullptr;
};
