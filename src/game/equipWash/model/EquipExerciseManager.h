#pragma once
#include <string_view>

#include "core/framework/Model.h"

// Quenching of the tier-3 set. Its tables, resonance and rules come with the re-rolling
// feature; until then the quenching tab shows no red point of its own.
class EquipExerciseManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipExerciseManager";
    explicit EquipExerciseManager(AppContext& ctx);
    ~EquipExerciseManager() override;

    // Stores false for the quenching tab in the forge's store.
    void checkTabThingTip();
};
