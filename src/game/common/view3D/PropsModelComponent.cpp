/*
 * Shows one model under a parent node, using a model component borrowed from the object pool.
 * update stores a body id and load turns it into a resource path; when loading is done,
 * loadComplete attaches the model, restores its visibility and queues the remembered action for
 * the next frame. active and deactive switch the load listener on and off, so a model loaded while
 * inactive is picked up by the next active. The component goes back to the pool on destruction.
 */
#include "game/common/view3D/PropsModelComponent.h"

#include <array>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/actions/DigitalGlitchAction.h"
#include "engine/scene/TouchShape.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

PropsModelComponent::PropsModelComponent(AppContext& ctx, engine::Node::Ptr parent)
    : mCtx(ctx), mParent(std::move(parent)), mBorn(ctx.modules().get<ObjectPool>().getObject<ModelComponent>()) {
    mBorn.init(ctx.engine().avatars());
}

// Deactivates first, so the listener is gone before the pool can hand the component to another
// user. The pool may already have left at shutdown, in which case nothing is given back.
PropsModelComponent::~PropsModelComponent() {
    deactive();
    if (ObjectPool* pool = mCtx.modules().find<ObjectPool>()) {
        pool->freeObject(mBorn);
    }
}

void PropsModelComponent::active() {
    // Counts only changes from inactive to active, so repeated calls keep the same activation and
    // leave its queued action valid.
    if (!mIsActived) {
        ++mActivation;
    }
    mIsActived = true;
    mBorn.active();
    mBorn.setMinmapEnabled(true);
    mBorn.setViewMask(static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething));
    // Keeps a repeated call from adding the listener twice.
    if (!mListening) {
        mBorn.addEventListener<&PropsModelComponent::onLoadComplete>(Event::ANIMATION_LOAD_COMPLETE, this);
        mListening = true;
    }
    // A model loaded before the listener was added will not announce itself again, so its
    // completion is handled here.
    if (mBorn.getIsLoaded()) {
        loadComplete();
    }
    mBorn.setCastShadows(true);
}

// Does nothing when already inactive, which lets the destructor call it whatever came before.
void PropsModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    mBorn.setMinmapEnabled(false);
    mBorn.removeEventListener<&PropsModelComponent::onLoadComplete>(Event::ANIMATION_LOAD_COMPLETE, this);
    mListening = false;
    mBorn.deactive();
}

// Loads even while inactive, unlike updateModel. A missing body counts as 0, and the two flags are
// ignored.
void PropsModelComponent::update(const Param& param, bool, bool) {
    mBody = param.body.value_or(0);
    load();
}

void PropsModelComponent::updateModel() {
    if (mIsActived) {
        load();
    }
}

void PropsModelComponent::reset() {
    mBody = 0;
    load();
}

// Without a record for the body the path stays empty and is still passed on, so the component is
// told of the change. The base animation is stopped before the new model is requested.
void PropsModelComponent::load() {
    std::string path;
    if (auto vo = ModelManager::getBodyModelVo(mBody)) {
        path = URLManager::getViewModelURL(vo->getViewRes());
    }
    mBorn.stopAnimation(ActionConst::AnimationProprity::BASE);
    mBorn.load(path);
}

void PropsModelComponent::onLoadComplete(const AnimationLoadRecord&) { loadComplete(); }

void PropsModelComponent::loadComplete() {
    mBorn.addToParent(mParent);
    mBorn.setViewMask(static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething));
    // Applies the last setVisible again, so a model hidden before it finished loading stays
    // hidden.
    mBorn.setVisible(mEnable);
    // Copied into the callback. If it was queued in activation 3 and the component is switched off
    // and on before the next frame, the count is 4 and the old callback does nothing.
    uint64_t activation = mActivation;
    mCtx.game().timer().delayToNextFrame(
        [activation](PropsModelComponent& self, double) {
            // Only in the activation that queued it.
            if (self.mIsActived && self.mActivation == activation && self.mActionName) {
                self.playModelAction(*self.mActionName);
            }
        },
        this);
}

void PropsModelComponent::playModelAction(const std::string& name) {
    // Remembered even if no model is loaded yet; loadComplete plays it then, and again after each
    // later load.
    mActionName = name;
    mBorn.playAnimation({.animation = name,
                         .priority = ActionConst::AnimationProprity::BASE,
                         .loop = false,
                         .sync = true,
                         .callBack = {}});
}

void PropsModelComponent::setVisible(bool value) {
    mEnable = value;
    mBorn.setVisible(value);
}

// Scale and model position are set on the parent node, so they hold across model changes and can
// be set before loading. setPosition moves the pooled component itself.
void PropsModelComponent::setScale(double s) { mParent->setScale(s); }

void PropsModelComponent::setModelPosition(engine::Vector3 pos) { mParent->setPosition(pos); }

void PropsModelComponent::setPosition(double x, double y, double z) { mBorn.setPositionXYZ(x, y, z); }

// Acts on the current avatar's node and is not stored: without an avatar the call has no effect.
void PropsModelComponent::setRotation(engine::Vector3 degrees) {
    if (engine::Avatar* a = mBorn.getAvatar()) {
        a->getNode()->setRotation(degrees);
    }
}

engine::Avatar* PropsModelComponent::getAvatar() const { return mBorn.getAvatar(); }

// Switches the avatar's physics bones, not the model's visibility, and does nothing without an
// avatar.
void PropsModelComponent::setBornEnabled(bool on) {
    if (engine::Avatar* a = mBorn.getAvatar()) {
        a->setPhysicsBones(on);
    }
}

void PropsModelComponent::setAdopter(const engine::Node::Ptr& node) { mBorn.setAdopter(node); }

void PropsModelComponent::runDigitalGlitchAction(double duration, double initStandY, double standYSpeed,
                                                 double initAllBlue, double allBlueSpeed, double rimColor,
                                                 double cRimPower, double cAlphaRange, double reverse) {
    // The duration is passed twice: as the action's own length and as the first of its nine
    // values.
    mBorn.runDigitalGlitchAction(std::make_unique<engine::DigitalGlitchAction>(
        duration, std::array<double, 9>{duration, initStandY, standYSpeed, initAllBlue, allBlueSpeed, rimColor,
                                        cRimPower, cAlphaRange, reverse}));
}

void PropsModelComponent::stopDigitalGlitchAction() { mBorn.stopDigitalGlitchAction(); }

engine::Box3 PropsModelComponent::getBoundingBox() const {
    // Stays a default box until the model is loaded; after that the avatar is used unchecked, so a
    // loaded component must have one.
    engine::Box3 box;
    if (mBorn.getIsLoaded()) {
        box.merge(mBorn.getAvatar()->getWorldBoundingBox());
    }
    return box;
}

void PropsModelComponent::updateTouchEnable() {
    if (mTouchParam) {
        setTouchEnable(*mTouchParam);
    }
}

// The shape sits on the parent node, not on the avatar, so it outlasts a change of model. A second
// call reuses it and changes only the index, as the size is fixed.
void PropsModelComponent::setTouchEnable(int index) {
    auto shape = mParent->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    if (!shape) {
        shape = mParent->createComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    }
    shape->width = 50;
    shape->height = 250;
    shape->params["Index"] = index;
}
