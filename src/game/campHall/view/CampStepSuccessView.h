/*
 * Adds a layout, a title and a heading to the shared promotion pop-up, leaving the attribute rows,
 * sound and close timer to the base.
 */
#pragma once
#include <string_view>

#include "game/campHall/view/CampStepSuccessBaseView.h"

// The step-up pop-up: the old and the new rank, each with its icon.
class CampStepSuccessView : public CampStepSuccessBaseView {
public:
    GAME_VIEW(CampStepSuccessView, CampStepSuccessBaseView);
    static constexpr std::string_view kModuleName = "CampStepSuccessView";
    static constexpr const char* UI_FILENAME = "ui/campNewHall/campStepSuccess.ui";
    static constexpr const char* kTitle = "campStepSuccess";

    using CampStepSuccessBaseView::CampStepSuccessBaseView;
    void configUI() override;
    // Forwards unchanged, so the base's order holds: sound, rows, then timer.
    void active(const ViewArgs& args) override { CampStepSuccessBaseView::active(args); }
    bool deactive() override { return CampStepSuccessBaseView::deactive(); }

protected:
    // Runs on activation, before the attribute rows are filled.
    void fillHeading(const CampStepVo* oldRank, const CampStepVo* newRank, int64_t newStep) override;
};
