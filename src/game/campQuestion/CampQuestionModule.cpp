#include "core/global/FeatureRegistry.h"
#include "game/campQuestion/model/CampQuestionManager.h"
#include "game/common/CommonHooks.h"

void registerCampQuestion(FeatureRegistry& r) {
    r.model<CampQuestionManager>();
    // The governor hides the pets of a faction home while the party runs.
    if (auto* common = r.modules().find<CommonHooks>()) {
        common->partyRunning = [&modules = r.modules()] {
            const auto* party = modules.find<CampQuestionManager>();
            return party && party->getPartyState();
        };
    }
}
