#pragma once
#include <string_view>

#include "core/framework/Model.h"
#include "game/figure/model/GrowWeaponTables.h"
#include "game/figure/model/IGrowthLine.h"

// The left-hand divine weapons: their tables, until the hand's server data comes.
class GrowLeftWeaponManager : public Model, public IGrowthLine, public GrowWeaponTables {
public:
    static constexpr std::string_view kModuleName = "GrowLeftWeaponManager";
    static constexpr std::string_view kTablePrefix = "grow_left_hand";
    explicit GrowLeftWeaponManager(AppContext& ctx);

    // No packet of the hand exists yet.
    bool getIsRecInitData() const override { return false; }
    void calRedPoints() override {}
};
