/*
 * Enters the campfire party in the feature registry: its packets, model, controller and views,
 * each view with its path, window kind and order. It also fills the hook through which other code
 * asks whether the party is running.
 */
#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/campQuestion/CampQuestionController.h"
#include "game/campQuestion/model/CampQuestionManager.h"
#include "game/campQuestion/view/CampPartySceneInfoView.h"
#include "game/campQuestion/view/CampQuestionCompleteView.h"
#include "game/campQuestion/view/CampQuestionStateTipView.h"
#include "game/campQuestion/view/CampQuestionView.h"
#include "game/common/CommonHooks.h"

void registerCampQuestion(FeatureRegistry& r) {
    r.protocol("CampQuestionProtocol");
    r.model<CampQuestionManager>();
    r.controller<CampQuestionController>();
    r.view<CampQuestionStateTipView>(
        UIRow::of("game/campQuestion/view/CampQuestionStateTipView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<CampQuestionCompleteView>(
        UIRow::of("game/campQuestion/view/CampQuestionCompleteView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampPartySceneInfoView>(
        UIRow::of("game/campQuestion/view/CampPartySceneInfoView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    // A child of the chat window, opened by the controller.
    r.view<CampQuestionView>(UIRow::of("game/campQuestion/view/CampQuestionView", UIDefine::NONE, std::nullopt));
    // The governor hides the pets of a faction home while the party runs.
    if (auto* common = r.modules().find<CommonHooks>()) {
        // The hook is set only if CommonHooks is already present when this runs. The lambda holds
        // a reference to the module table and looks the model up on each call, so the answer is
        // false while there is no model.
        common->partyRunning = [&modules = r.modules()] {
            const auto* party = modules.find<CampQuestionManager>();
            return party && party->getPartyState();
        };
    }
}
