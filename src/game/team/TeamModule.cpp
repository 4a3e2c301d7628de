/*
 * Enters the team model and the two follow controllers in the feature registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/team/FollowController.h"
#include "game/team/TeamFollowController.h"
#include "game/team/model/TeamManager.h"

void registerTeam(FeatureRegistry& r) {
    r.model<TeamManager>();
    r.controller<FollowController>();
    r.controller<TeamFollowController>();
}
