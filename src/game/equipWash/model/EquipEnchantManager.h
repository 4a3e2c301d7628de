#pragma once
#include <string_view>

#include "core/framework/Model.h"

// Enchanting of the tier-2 set. Its tables and rules come with the re-rolling feature; until
// then the enchant tab shows no red point of its own.
class EquipEnchantManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipEnchantManager";
    explicit EquipEnchantManager(AppContext& ctx) : Model(ctx) {}

    // Stores false for the enchant tab in the forge's store.
    void checkTabThingTip();
};
