#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <string_view>

#include "game/equip/view/EquipStepSuccessView.h"
#include "game/equip/view/EquipWindows.h"

// The pop-up after a breakthrough: the step reached against the one before it.
class EquipEvolutionBreakSuccessView : public EquipStepSuccessView, public EvolutionBreakSuccessWindow {
public:
    GAME_VIEW(EquipEvolutionBreakSuccessView, EquipStepSuccessView);
    static constexpr std::string_view kModuleName = "EquipEvolutionBreakSuccessView";
    static constexpr const char* UI_FILENAME = "ui/equip/equipEvolutionBreakSuccess.ui";
    static constexpr int64_t kFirstText = 70335, kLaterText = 70334;
    struct Args {
        int group = 0;
        int step = 0;
    };

    using EquipStepSuccessView::EquipStepSuccessView;
    void active(const ViewArgs& args) override;
    bool deactive() override { return EquipStepSuccessView::deactive(); }
    // A step without a row shows nothing new.
    void setData(int group, int step) override;
    // The group and step last given.
    std::optional<std::pair<int, int>> getGroupStep() const { return mGroupStep; }

private:
    std::optional<std::pair<int, int>> mGroupStep;
};
