/*
 * Stores an actor as its client id and asks the scene for it again on each `get`.
 */
#include "game/fight/players/FightActorRef.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"

void FightActorRef::set(AppContext& ctx, const Livething* actor) {
    mCtx = &ctx;
    mClientId = actor ? actor->getClientID() : 0;
}

Livething* FightActorRef::get() const {
    // Id 0 stands for no actor; the context is null only before the first `set`.
    if (mClientId == 0 || mCtx == nullptr) {
        return nullptr;
    }
    const auto* scene = mCtx->modules().find<SceneManager>();
    return scene ? scene->getLivethingByClientID(mClientId) : nullptr;
}
