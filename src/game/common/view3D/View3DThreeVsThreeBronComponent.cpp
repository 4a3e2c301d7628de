/*
 * Puts pooled player actors on the numbered nodes of a podium stage and takes them off again.
 * active brings the stage up with its place effects dark, showModel fills one place at a time, and
 * deactiveModel or deactive hands actors back. The map from place index to actor is the shared
 * state: it holds bare pointers to actors borrowed from ObjectPool, so an actor leaves the map
 * whenever it is released.
 */
#include "game/common/view3D/View3DThreeVsThreeBronComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "game/model/ViewModelConst.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/PlayerLivething.h"

namespace {
constexpr const char* kView3DThreeVsThreeBronComponentClassName = "View3DThreeVsThreeBronComponent";
std::string placeNode(int index) { return "rolenode" + std::to_string(index); }
std::string effectNode(int index) { return "3v3_effec" + std::to_string(index); }
} // namespace

View3DThreeVsThreeBronComponent::View3DThreeVsThreeBronComponent(AppContext& ctx, Param param)
    : mCtx(ctx), mStage(ctx, std::move(param), true) {}

View3DThreeVsThreeBronComponent::~View3DThreeVsThreeBronComponent() { deactive(); }

void View3DThreeVsThreeBronComponent::active() {
    // The flag goes up before the stage is activated and is withdrawn on failure, so a later
    // deactive after a failed start does nothing.
    mIsActived = true;
    if (!mStage.activate(kView3DThreeVsThreeBronComponentClassName)) {
        mIsActived = false;
        return;
    }
    // Places count from 1, so this covers "3v3_effec1" to "3v3_effec3"; a node the scene lacks is
    // skipped.
    for (int i = 1; i <= kPlaceCount; ++i) {
        if (engine::Node::Ptr n = mStage.findNode(effectNode(i))) {
            n->setEnabled(false);
        }
    }
}

void View3DThreeVsThreeBronComponent::release(PlayerLivething& actor) {
    actor.deactive();
    // find allows for a missing pool, in which case the actor is only deactivated.
    if (ObjectPool* pool = mCtx.modules().find<ObjectPool>()) {
        pool->freeObject(actor);
    }
}

void View3DThreeVsThreeBronComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    for (auto& [index, actor] : mModels) {
        // Actors go back before the stage that carries their nodes is deactivated.
        release(*actor);
    }
    mModels.clear();
    mStage.deactivate();
}

void View3DThreeVsThreeBronComponent::deactiveModel(int index) {
    // The actor came from the pool; once off the place it goes back there.
    auto it = mModels.find(index);
    if (it != mModels.end()) {
        PlayerLivething* actor = it->second;
        // Erased before the release, so getModel cannot return an actor that is already on its way
        // to the pool.
        mModels.erase(it);
        release(*actor);
    }
}

void View3DThreeVsThreeBronComponent::showModel(int index, const Appearance& appearance) {
    engine::Node::Ptr place = mStage.findNode(placeNode(index));
    if (engine::Node::Ptr effect = mStage.findNode(effectNode(index))) {
        effect->setEnabled(true);
    }
    // Empties the place first: overwriting the map entry would lose the previous actor without
    // returning it to the pool.
    deactiveModel(index);
    PlayerLivething& actor = mCtx.modules().get<ObjectPool>().getObject<PlayerLivething>();
    actor.init(mCtx.engine().avatars());
    // Recorded even when the place node is missing, so the actor can still be found and released.
    mModels[index] = &actor;

    actor.setVo(View3DStage::makeUIPlayerVo(index, appearance));

    if (place) {
        place->addChild(actor.getNode());
    }
    actor.active();
    std::string idle = std::string(ViewModelConst::getPlayerModelActionPrefixName(appearance.career)) + kAwardIdle;
    actor.getModelComponent().playAnimation({.animation = idle,
                                             .priority = ActionConst::AnimationProprity::BASE,
                                             .loop = true,
                                             .sync = true,
                                             .callBack = {}});
}

engine::Vector3 View3DThreeVsThreeBronComponent::getIndexModelSize(int index) const {
    PlayerLivething* actor = getModel(index);
    return actor ? actor->getShowModelSize() : engine::Vector3{0, 0, 0};
}

// Measured at the effect node rather than the actor, so the place need not be occupied.
std::optional<engine::Vector2> View3DThreeVsThreeBronComponent::getPonitScreenPosition(int index) const {
    return mStage.screenPosOf(effectNode(index));
}

// The pointer is borrowed: it holds only until the place is cleared or filled again.
PlayerLivething* View3DThreeVsThreeBronComponent::getModel(int index) const {
    auto it = mModels.find(index);
    return it == mModels.end() ? nullptr : it->second;
}
