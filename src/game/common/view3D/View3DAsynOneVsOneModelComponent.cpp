/*
 * Puts pooled player actors into the numbered places of a stage scene and hands them back when
 * they are replaced or the stage closes. showModel empties the slot, takes an actor, attaches and
 * activates it, and waits for its load event if the model is not there yet. mModels maps a slot to
 * its actor, and both the load handler and deactiveModel work from it. Slots can be filled once
 * the stage is active, since showModel does nothing before.
 */
#include "game/common/view3D/View3DAsynOneVsOneModelComponent.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "game/effect/EffectManager.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/PlayerLivething.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"

StageParams View3DAsynOneVsOneModelComponent::ownParams(StageParams params) {
    params.touch = false;
    params.showRP = false;
    return params;
}

View3DAsynOneVsOneModelComponent::View3DAsynOneVsOneModelComponent(AppContext& ctx, StageParams params)
    : View3DSimpleModelComponent(ctx, ownParams(std::move(params))) {}

void View3DAsynOneVsOneModelComponent::destroy() {
    // deactive still uses the scene and the widget, so it runs ahead of the base's take-down; on
    // an inactive stage it returns at once.
    deactive();
    View3DSimpleModelComponent::destroy();
}

View3DStage::SceneOptions View3DAsynOneVsOneModelComponent::sceneOptions() const {
    return {.lightmaps = false, .fitRatio = kFitRatio, .reflection = false, .copyClips = false};
}

bool View3DAsynOneVsOneModelComponent::initScene() {
    if (mScene) {
        return true;
    }
    if (!buildStageScene(sceneOptions())) {
        return false;
    }
    // Looked up anew for each scene. If it is null, effectNode answers null and a refresh plays no
    // effect.
    mEffectRoot = mScene->findNode(kEffectRoot);
    return true;
}

void View3DAsynOneVsOneModelComponent::active() {
    if (beginActivation()) {
        View3DStage::sendQualityRaise(mCtx);
    }
}

void View3DAsynOneVsOneModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    // Cleared before the actors go, so a showModel called during the take-down is ignored.
    mIsActived = false;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Takes the actor's node out of the scene, which is why the slots are emptied before the
        // scene is released.
        deactiveModel(slot);
    }
    mModels.clear();
    mSceneRoot.reset();
    mEffectRoot.reset();
    View3DStage::releaseScene(mScene);
    mSceneEffect = nullptr;
    mCamera.reset();
    mView3D->setScene(nullptr, nullptr);
    View3DStage::sendQualityRestore(mCtx);
}

engine::Node::Ptr View3DAsynOneVsOneModelComponent::slotNode(int slot) const {
    // Null while there is no scene root; showModel then leaves the actor without a parent and with
    // its own scale.
    return mSceneRoot ? mSceneRoot->getChild(mNodeStr + std::to_string(slot)) : nullptr;
}

engine::Node::Ptr View3DAsynOneVsOneModelComponent::effectNode(int slot) const {
    return mEffectRoot ? mEffectRoot->getChild(kEffectRoot + std::to_string(slot)) : nullptr;
}

PlayerLivething* View3DAsynOneVsOneModelComponent::getModel(int slot) const {
    auto it = mModels.find(slot);
    return it == mModels.end() ? nullptr : it->second;
}

void View3DAsynOneVsOneModelComponent::deactiveModel(int slot) {
    auto it = mModels.find(slot);
    if (it == mModels.end()) {
        return;
    }
    PlayerLivething* actor = it->second;
    // The entry goes before the pool is looked up, so no pointer to an actor that went with the
    // pool stays in the map.
    mModels.erase(it);
    // At shutdown the pool may have gone first, and its actors with it.
    ModulesDefine* modules = mCtx.modulesOrNull();
    ObjectPool* pool = modules ? modules->find<ObjectPool>() : nullptr;
    if (!pool) {
        return;
    }
    // Removed before the actor is freed, or the load events of its next user would still reach
    // this stage.
    actor->removeEventListener<&View3DAsynOneVsOneModelComponent::onActorLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    actor->deactive();
    if (actor->getNode()) {
        actor->getNode()->removeFromParent();
    }
    // Deactivated, the actor is free for its next user.
    pool->freeObject(*actor);
}

void View3DAsynOneVsOneModelComponent::showModel(int slot, const ShowModelComponent::Appearance& record,
                                                 bool isRefresh) {
    if (!mIsActived) {
        return;
    }
    // Overwriting the entry below would lose the pointer to the slot's previous actor, which could
    // then no longer be handed back.
    deactiveModel(slot);
    PlayerLivething& actor = mCtx.modules().get<ObjectPool>().getObject<PlayerLivething>();
    actor.init(mCtx.engine().avatars());
    mModels[slot] = &actor;

    actor.setVo(View3DStage::makeUIPlayerVo(slot, record));

    engine::Node::Ptr place = slotNode(slot);
    if (place) {
        place->addChild(actor.getNode());
    }
    actor.active();
    if (isRefresh) {
        // Played once at its place; the stage keeps no hold of it.
        if (engine::Node::Ptr at = effectNode(slot)) {
            NormalEffectHandle effect = mCtx.modules().get<EffectManager>().play(kRefreshEffect, at, false);
            effect.setScale(kRefreshEffectScale, kRefreshEffectScale, kRefreshEffectScale);
        }
    }
    if (place) {
        // The x scale of the place is used for all three axes: a place scaled (1.2, 1, 1) sets the
        // actor to (1.2, 1.2, 1.2).
        const double s = place->getScale().x;
        actor.getNode()->setScale(engine::Vector3{s, s, s});
    }
    // A model that is there already is finished at once instead of waiting for a load event.
    if (actor.getModelComponent().getIsLoaded()) {
        onModelLoadComplete(actor);
    } else {
        actor.addEventListener<&View3DAsynOneVsOneModelComponent::onActorLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    }
}

void View3DAsynOneVsOneModelComponent::onActorLoaded(const AnimationLoadRecord& record) {
    for (auto& [slot, actor] : mModels) {
        // Matched by identity, so a record for an actor that has left its slot finds nothing and
        // is ignored.
        if (actor == record.target) {
            onModelLoadComplete(*actor);
            return;
        }
    }
}

void View3DAsynOneVsOneModelComponent::onModelLoadComplete(PlayerLivething& actor) {
    ModelComponent& model = actor.getModelComponent();
    if (model.getIsLoaded() && model.getAvatar()) {
        model.setCastShadows(true);
    }
}
