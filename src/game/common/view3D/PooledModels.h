#pragma once
#include <cstddef>
#include <span>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/TouchShape.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

// The renderer components a stage takes from the object pool once and keeps for its life.
namespace PooledModels {

// Fills every empty place with a component from the pool, ready for the engine's avatars.
inline void take(AppContext& ctx, std::span<ModelComponent*> models) {
    ObjectPool& pool = ctx.modules().get<ObjectPool>();
    for (ModelComponent*& m : models) {
        if (!m) {
            m = &pool.getObject<ModelComponent>();
            m->init(ctx.engine().avatars());
        }
    }
}

// Gives every held component back and empties the places. The pool owns the components: once it
// has gone at shutdown, so have they.
inline void give(AppContext& ctx, std::span<ModelComponent*> models) {
    if (ObjectPool* pool = ctx.modules().find<ObjectPool>()) {
        for (ModelComponent* m : models) {
            if (m) {
                pool->freeObject(*m);
            }
        }
    }
    for (ModelComponent*& m : models) {
        m = nullptr;
    }
}

// The place, from 1, of the component that sent an event; 0 for none of them.
inline int placeOf(std::span<ModelComponent* const> models, const EventSet* sender) {
    for (size_t i = 0; i < models.size(); ++i) {
        if (models[i] == sender) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Puts the touch shape that carries the place as its "Index" on the model's avatar, sized to the
// loaded file's box, else to the fallback of a stage whose records give no size.
inline void giveTouchShape(ModelComponent& model, int index, double fallbackWidth, double fallbackHeight) {
    engine::Avatar* avatar = model.getAvatar();
    if (!avatar) {
        return;
    }
    auto shape = engine::TouchShape::of(*avatar->getNode());
    const engine::AvatarDescription* file = avatar->description();
    shape->fitAround(file ? file->bounds : engine::Box3{}, fallbackWidth, fallbackHeight);
    shape->params["Index"] = index;
}

// Takes the shape off again: the pooled model may serve another stage next.
inline void dropTouchShape(ModelComponent& model) {
    if (engine::Avatar* avatar = model.getAvatar()) {
        avatar->getNode()->removeComponent(engine::TouchShape::kComponentName);
    }
}

} // namespace PooledModels
