#pragma once
#include <memory>
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

class PetEquipVo;

// The tip of a pet-equipment piece worn on a pet position: its name in its quality colour, its
// level and the position. The pet-equipment record holds no attributes yet, so none show.
class PetEquipTipsView : public TipsBaseView {
public:
    GAME_VIEW(PetEquipTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::PetEquipView;
    static constexpr const char* UI_FILENAME = "ui/tips/petEquipTips.ui";
    using Args = TipsConst::PetEquipTipsData;

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    const std::shared_ptr<const PetEquipVo>& getItem() const { return mItem; }

protected:
    bool setData(const ViewArgs& args) override;

private:
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Label> mLabLv;
    std::shared_ptr<engine::Label> mLabPos;
    std::shared_ptr<const PetEquipVo> mItem;
};
