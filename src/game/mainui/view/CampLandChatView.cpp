/*
 * Narrows the chat strip for the map and decides where a tap on it goes. During two steps of the
 * map guide the tap is sent on as a click on the guide's mask; otherwise the normal chat handling
 * runs.
 */
#include "game/mainui/view/CampLandChatView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Widget.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"

void CampLandChatView::configUI() {
    narrowToStrip();
    MainChatView::configUI();
}

bool CampLandChatView::isGuiding(int64_t guideTid, int64_t stepId) {
    // Both the guide and the step must match: step Three of another guide gives false.
    return guideTid == GuideConst::GuideType::CampLandMap &&
           (stepId == GuideConst::GuideStep::Three || stepId == GuideConst::GuideStep::Five);
}

void CampLandChatView::onClickChatAreaHandler() {
    const GuideManager& guide = app().modules().get<GuideManager>();
    if (isGuiding(guide.getCurrentGuideTid(), guide.getCurrentGuideStepId())) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        // Returning here keeps the tap from also reaching the chat's own handler.
        return;
    }
    MainChatView::onClickChatAreaHandler();
}
