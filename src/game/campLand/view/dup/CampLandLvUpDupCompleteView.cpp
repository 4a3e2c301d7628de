/*
 * Reuses the attack dungeon's result window and changes only its title and the wording of its
 * progress line.
 */
#include "game/campLand/view/dup/CampLandLvUpDupCompleteView.h"

#include "core/utils/LanguageUtil.h"
#include "engine/ui/RichLabel.h"
#include "game/campLand/model/CampLandDupManager.h"

void CampLandLvUpDupCompleteView::configUI() {
    // The base class sets up the window first, so the title set afterwards is the one that stays.
    CampLandAtkDupCompleteView::configUI();
    setTitle(kTitleStyle);
}

void CampLandLvUpDupCompleteView::active(const ViewArgs& args) { CampLandAtkDupCompleteView::active(args); }

bool CampLandLvUpDupCompleteView::deactive() { return CampLandAtkDupCompleteView::deactive(); }

void CampLandLvUpDupCompleteView::setProgressText(int64_t progress) {
    mRichText->setText(LanguageUtil::getLanguage(kLvUpProgressText, CampLandDupManager::progressText(progress)));
}
