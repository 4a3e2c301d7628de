/*
 * Supplies the heading of the shared promotion pop-up: widgets numbered 1 take the old rank and
 * those numbered 2 the new.
 */
#include "game/campHall/view/CampStepSuccessView.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/campHall/view/CampStepLabel.h"

void CampStepSuccessView::configUI() {
    CampStepSuccessBaseView::configUI();
    setTitle(kTitle);
}

void CampStepSuccessView::fillHeading(const CampStepVo* oldRank, const CampStepVo* newRank, int64_t) {
    // Each side is filled on its own; a missing rank leaves its widgets untouched.
    if (oldRank) {
        CampStepLabel::setIcon(*getWidget<engine::Picture>("imgStepIcon1"), *oldRank);
        CampStepLabel::setName(*getWidget<engine::Label>("labStepName1"), *oldRank);
    }
    if (newRank) {
        CampStepLabel::setIcon(*getWidget<engine::Picture>("imgStepIcon2"), *newRank);
        CampStepLabel::setName(*getWidget<engine::Label>("labStepName2"), *newRank);
    }
}
