#include "core/global/FeatureRegistry.h"
#include "game/campQuestion/CampQuestionController.h"
#include "game/campQuestion/model/CampQuestionManager.h"
#include "game/common/CommonHooks.h"

void registerCampQuestion(FeatureRegistry& r) {
    r.protocol("CampQuestionProtocol");
    r.model<CampQuestionManager>();
    r.controller<CampQuestionController>();
    // The governor hides the pets of a faction home while the party runs.
    if (auto* common = r.modules().find<CommonHooks>()) {
        common->partyRunning = [&modules = r.modules()] {
            const auto* party = modules.find<CampQuestionManager>();
            return party && party->getPartyState();
        };
    }
}
