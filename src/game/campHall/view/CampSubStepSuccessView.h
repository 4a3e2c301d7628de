#pragma once
#include <string_view>

#include "game/campHall/view/CampStepSuccessBaseView.h"

// The level-up pop-up, also shown for the first certification: the new rank's icon, and the
// old and new names (the new name alone at the first ranks).
class CampSubStepSuccessView : public CampStepSuccessBaseView {
public:
    GAME_VIEW(CampSubStepSuccessView, CampStepSuccessBaseView);
    static constexpr std::string_view kModuleName = "CampSubStepSuccessView";
    static constexpr const char* UI_FILENAME = "ui/campNewHall/campLevelSuccess.ui";
    static constexpr const char* kActiveTitle = "campSubStepActive";
    static constexpr const char* kSuccessTitle = "campSubStepSuccess";

    using CampStepSuccessBaseView::CampStepSuccessBaseView;
    void active(const ViewArgs& args) override { CampStepSuccessBaseView::active(args); }
    bool deactive() override { return CampStepSuccessBaseView::deactive(); }

protected:
    void fillHeading(const CampStepVo* oldRank, const CampStepVo* newRank, int64_t newStep) override;
};
