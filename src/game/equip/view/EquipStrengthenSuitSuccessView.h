#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/equip/view/EquipStepSuccessView.h"
#include "game/equip/view/EquipWindows.h"

// The pop-up after a master step was activated: the step against the one before it.
class EquipStrengthenSuitSuccessView : public EquipStepSuccessView, public StrengthenSuitSuccessWindow {
public:
    GAME_VIEW(EquipStrengthenSuitSuccessView, EquipStepSuccessView);
    static constexpr std::string_view kModuleName = "EquipStrengthenSuitSuccessView";
    static constexpr const char* UI_FILENAME = "ui/equip/equipStrengthenSuitSuccess.ui";
    static constexpr int64_t kText = 2956;
    struct Args {
        int suitId = 0;
    };

    using EquipStepSuccessView::EquipStepSuccessView;
    void active(const ViewArgs& args) override;
    bool deactive() override { return EquipStepSuccessView::deactive(); }
    // An id without a step shows nothing new.
    void setData(int64_t suitId) override;
    std::optional<int64_t> getSuitId() const { return mSuitId; }

private:
    std::optional<int64_t> mSuitId;
};
