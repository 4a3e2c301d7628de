/*
 * Fills the pop-up's heading with one name up to step 1, and with the old and new names from step
 * 2 on.
 */
#include "game/campHall/view/CampSubStepSuccessView.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/campHall/view/CampStepLabel.h"

void CampSubStepSuccessView::fillHeading(const CampStepVo* oldRank, const CampStepVo* newRank, int64_t newStep) {
    const bool first = newStep <= 1;
    setTitle(first ? kActiveTitle : kSuccessTitle);
    getWidget("wtHigh")->setVisible(!first);
    getWidget("labFirstStepName")->setVisible(first);
    // Either rank may be null; the icon or name that needs it then stays as it was.
    if (newRank) {
        CampStepLabel::setIcon(*getWidget<engine::Picture>("imgStepIcon1"), *newRank);
    }
    // The two-name labels are hidden here, so they are not filled.
    if (first) {
        if (newRank) {
            CampStepLabel::setName(*getWidget<engine::Label>("labFirstStepName"), *newRank);
        }
        return;
    }
    if (oldRank) {
        CampStepLabel::setName(*getWidget<engine::Label>("labStepName1"), *oldRank);
    }
    if (newRank) {
        CampStepLabel::setName(*getWidget<engine::Label>("labStepName2"), *newRank);
    }
}
