#pragma once
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/PetEquipTipsView.h"

// The tip of a pet-equipment piece that is a material (no pet position): the same panel
// without the position line.
class PetEquipMaterialTipsView : public PetEquipTipsView {
public:
    GAME_VIEW(PetEquipMaterialTipsView, PetEquipTipsView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::PetEquipMaterialView;
    static constexpr const char* UI_FILENAME = "ui/tips/petEquipTips.ui";

    using PetEquipTipsView::PetEquipTipsView;
    void active(const ViewArgs& args) override;
    bool deactive() override;
};
