/*
 * Turns an actor into its client id at construction and finds it again through the scene service
 * at each get().
 */
#include "game/scene/LivethingHandle.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"

LivethingHandle::LivethingHandle(AppContext& ctx, const Livething* actor)
    : mCtx(&ctx), mClientID(actor ? actor->getClientID() : 0) {}

Livething* LivethingHandle::get() const {
    if (mClientID == 0 || mCtx == nullptr) {
        return nullptr;
    }
    const auto* scene = mCtx->modules().find<SceneManager>();
    return scene ? scene->getLivethingByClientID(mClientID) : nullptr;
}

bool LivethingHandle::isActived() const {
    const Livething* a = get();
    return a && a->isActived();
}

bool LivethingHandle::is(const Livething* actor) const {
    // The test against 0 keeps an empty handle from matching an actor whose own id is 0.
    return actor && actor->getClientID() == mClientID && mClientID != 0;
}
