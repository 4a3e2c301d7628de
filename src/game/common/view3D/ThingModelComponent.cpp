/*
 * Extends a body model with two weapon models that it owns and hangs on itself, each with an
 * optional glow effect. init() has to come first, then active() attaches the weapons and listens
 * for their loads. updateWeapon() stores the effect ids and requests the models, and each load
 * event starts the glow of its own hand from the stored id.
 */
#include "game/common/view3D/ThingModelComponent.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "game/effect/EffectManager.h"
#include "game/model/ViewModelConst.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/vo/MonsterLivethingVo.h"

ThingModelComponent::ThingModelComponent()
    : mRight(std::make_unique<AttachPartModelComponent>()), mLeft(std::make_unique<AttachPartModelComponent>()) {}

ThingModelComponent::~ThingModelComponent() = default;

// The context is kept because startGlow() fetches the effect manager through it; without it no
// glow is started.
void ThingModelComponent::init(AppContext& ctx) {
    mCtx = &ctx;
    ModelComponent::init(ctx.engine().avatars());
    mRight->init(ctx.engine().avatars());
    mLeft->init(ctx.engine().avatars());
}

// The body is activated before the weapons, which attach to it. A record scale of 0 or less leaves
// the current scale unchanged.
void ThingModelComponent::active(const MonsterLivethingVo& record, const engine::Node::Ptr& parentNode) {
    ModelComponent::active();
    setViewMask(static_cast<uint32_t>(record.getViewMask()));
    if (record.getModelScale() > 0) {
        setScale(record.getModelScale());
    }
    addToParent(parentNode);
    mRight->active(*this, std::string(ViewModelConst::getWeaponHangNodeName(true)));
    mLeft->active(*this, std::string(ViewModelConst::getWeaponHangNodeName(false)));
    mRight->addEventListener<&ThingModelComponent::onRightLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mLeft->addEventListener<&ThingModelComponent::onLeftLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
}

// Takes things down from the outside in: glows, listeners, weapons, then the body they hang on.
void ThingModelComponent::deactive() {
    stopGlows();
    mRight->removeEventListener<&ThingModelComponent::onRightLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mLeft->removeEventListener<&ThingModelComponent::onLeftLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mRight->deactive();
    mLeft->deactive();
    ModelComponent::deactive();
}

void ThingModelComponent::updateBody(const std::string& path) { load(path); }

void ThingModelComponent::updateWeapon(const std::string& rightPath, int64_t rightEffectId, const std::string& leftPath,
                                       int64_t leftEffectId, int rightType, int leftType) {
    // The old glows stop and the new ids are stored before the models are requested, so a load
    // that completes from here on reads the new effect ids.
    stopGlows();
    mRightEffect = rightEffectId;
    mLeftEffect = leftEffectId;
    mRightType = rightType;
    mLeftType = leftType;
    mRight->updateModel(rightPath);
    mLeft->updateModel(leftPath);
}

// Without an avatar the value is dropped and not kept for later.
void ThingModelComponent::setScale(double scale) {
    if (engine::Avatar* a = getAvatar()) {
        a->getNode()->setScale(scale);
    }
}

void ThingModelComponent::onRightLoaded(const AnimationLoadRecord&) { startGlow(true); }

void ThingModelComponent::onLeftLoaded(const AnimationLoadRecord&) { startGlow(false); }

void ThingModelComponent::startGlow(bool isRight) {
    NormalEffectHandle& glow = isRight ? mRightGlow : mLeftGlow;
    int64_t effect = isRight ? mRightEffect : mLeftEffect;
    AttachPartModelComponent& weapon = getWeapon(isRight);
    // A weapon can load more than once, so the previous glow ends before another starts. This
    // comes before the id check, so an id of 0 also leaves the hand without a glow.
    glow.stop();
    glow = {};
    if (effect <= 0 || !mCtx) {
        return;
    }
    engine::Node::Ptr node = weapon.getAttachNode(BornNodeConst::WEAPON_EFFECT_NODE);
    if (!node) {
        node = weapon.getAvatar()->getNode();
    }
    glow = mCtx->modules().get<EffectManager>().play(effect, node);
}

void ThingModelComponent::stopGlows() {
    mRightGlow.stop();
    mLeftGlow.stop();
    mRightGlow = {};
    mLeftGlow = {};
}
