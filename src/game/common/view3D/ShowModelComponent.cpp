/*
 * Builds a character around a born model, with head, hair, body, leg, two weapons and a wing
 * attached to it. An update stores the appearance and loads only the born. Its load event hangs it
 * under the parent node and queues a step for the next frame, which hands the part ids out, starts
 * the action and sets the touch shape. Load events of head, hair and weapons then start their own
 * animation or glow. mAction and mActionLoop carry the born's current action to weapons laid out
 * later. Listeners exist only between active() and deactive(), so a born load outside that span
 * triggers none of this.
 */
#include "game/common/view3D/ShowModelComponent.h"

#include <array>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/actions/DigitalGlitchAction.h"
#include "engine/scene/TouchShape.h"
#include "game/effect/EffectManager.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/scene/components/renderer/model/WingModelComponent.h"

namespace {

constexpr uint32_t kUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr uint32_t kDark = static_cast<uint32_t>(LivethingConst::ZoneMask::Dark);
constexpr int kBase = ActionConst::AnimationProprity::BASE;
constexpr const char* kHairAnimation = "show01";

// A missing record becomes an empty path, the same value clean() passes to empty a part. An id for
// which no record is found therefore clears the part instead of keeping the previous model.
std::string viewPath(const std::optional<ModelVo>& vo) {
    return vo ? URLManager::getViewModelURL(vo->getViewRes()) : std::string();
}

} // namespace

// Only the pool lookup and initialisation happen here; attachments and listeners wait for
// active(). The wing is initialised separately because forEachPart() does not reach it.
ShowModelComponent::ShowModelComponent(AppContext& ctx, Param param)
    : mCtx(ctx), mParent(std::move(param.parent)), mIsTransformWeapon(param.transformWeapon) {
    ObjectPool& pool = ctx.modules().get<ObjectPool>();
    mBorn = &pool.getObject<ModelComponent>();
    mHead = &pool.getObject<AttachPartModelComponent>();
    mHair = &pool.getObject<AttachPartModelComponent>();
    mBody = &pool.getObject<AttachPartModelComponent>();
    mLeg = &pool.getObject<AttachPartModelComponent>();
    mLeftWeapon = &pool.getObject<AttachPartModelComponent>();
    mRightWeapon = &pool.getObject<AttachPartModelComponent>();
    mWing = &pool.getObject<WingModelComponent>();
    engine::AvatarSystem& avatars = ctx.engine().avatars();
    forEachPart([&](ModelComponent& c) { c.init(avatars); });
    mWing->init(avatars);
}

ShowModelComponent::~ShowModelComponent() {
    // The pool owns the components: once it has gone at shutdown, so have they. An assembly
    // held by a service goes while the registry itself is being taken down.
    ModulesDefine* modules = mCtx.modulesOrNull();
    ObjectPool* pool = modules ? modules->find<ObjectPool>() : nullptr;
    if (!pool) {
        return;
    }
    // Must come before the hand-back: the pool may give these objects to another assembly, and
    // they must not carry listeners that point to this one. It does nothing if the assembly is
    // already inactive.
    deactive();
    pool->freeObject(*mBorn);
    for (AttachPartModelComponent* p : {mHead, mHair, mBody, mLeg, mLeftWeapon, mRightWeapon}) {
        pool->freeObject(*p);
    }
    pool->freeObject(*mWing);
}

// Visits the born first, then the six attached parts, each as a plain ModelComponent. The wing is
// left out, so code that must reach it does so on its own, as deactive() and setVisible() do.
template <class F>
void ShowModelComponent::forEachPart(F&& fn) {
    fn(static_cast<ModelComponent&>(*mBorn));
    for (AttachPartModelComponent* p : {mHead, mHair, mBody, mLeg, mLeftWeapon, mRightWeapon}) {
        fn(static_cast<ModelComponent&>(*p));
    }
}

// The born comes first because the parts are activated with a reference to it. Head and hair share
// one hang node, while body and leg name none.
void ShowModelComponent::active() {
    // A repeated call while active leaves the number as it is, so ready steps already queued stay
    // valid.
    if (!mIsActived) {
        ++mActivation;
    }
    mIsActived = true;
    mBorn->active();
    mHead->active(*mBorn, std::string(BornNodeConst::HEAD_NODE));
    mHair->active(*mBorn, std::string(BornNodeConst::HEAD_NODE));
    mBody->active(*mBorn);
    mLeg->active(*mBorn);
    mLeftWeapon->active(*mBorn, std::string(ViewModelConst::getWeaponHangNodeName(false)));
    mRightWeapon->active(*mBorn, std::string(ViewModelConst::getWeaponHangNodeName(true)));
    forEachPart([](ModelComponent& c) {
        c.setMinmapEnabled(true);
        c.setCastShadows(true);
        c.setViewMask(kUIActor);
    });
    // The components keep one listener per event, handler and owner: a second activation adds
    // none.
    mLeftWeapon->addEventListener<&ShowModelComponent::onLeftLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mRightWeapon->addEventListener<&ShowModelComponent::onRightLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mBorn->addEventListener<&ShowModelComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHead->addEventListener<&ShowModelComponent::onHeadLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHair->addEventListener<&ShowModelComponent::onHairLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mLeftWeapon->addEventListener<&ShowModelComponent::onLeftLayout>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mRightWeapon->addEventListener<&ShowModelComponent::onRightLayout>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    // A load that finished before the listeners were added was not announced to them, so the
    // handlers are run directly for whatever is already loaded.
    if (mBorn->getIsLoaded()) {
        bornLoaded();
    }
    if (mHead->getIsLoaded()) {
        headLoaded();
    }
    if (mHair->getIsLoaded()) {
        hairLoaded();
    }
    updateModel();
}

// Clearing the flag first makes a queued ready step drop out. The listeners are removed before the
// components are deactivated, so that teardown cannot call back into this assembly.
void ShowModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    mLeftWeapon->removeEventListener<&ShowModelComponent::onLeftLayout>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mRightWeapon->removeEventListener<&ShowModelComponent::onRightLayout>(
        AttachPartModelComponent::LocalEvent::ANIMATION_LAYOUT, this);
    mLeftWeapon->removeEventListener<&ShowModelComponent::onLeftLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mRightWeapon->removeEventListener<&ShowModelComponent::onRightLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    // The glows hang on nodes of the weapons, so they stop before the weapons are deactivated.
    // Emptying the handles keeps setVisible() from reaching an old effect.
    mLeftGlow.stop();
    mRightGlow.stop();
    mLeftGlow = {};
    mRightGlow = {};
    forEachPart([](ModelComponent& c) { c.setMinmapEnabled(false); });
    mBorn->removeEventListener<&ShowModelComponent::onBornLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHead->removeEventListener<&ShowModelComponent::onHeadLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHair->removeEventListener<&ShowModelComponent::onHairLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    forEachPart([](ModelComponent& c) { c.deactive(); });
    mWing->deactive();
}

// Forgetting the action keeps weaponLaidOut() from playing one chosen for the previous career
// while the new born loads. The two flags are stored because ready() and updateModel() read them
// only after that load.
void ShowModelComponent::update(const Appearance& appearance, bool async, bool isidle) {
    mAppearance = appearance;
    mAction.reset();
    mIsIdle = isidle;
    mAsync = async;
    loadBorn();
}

void ShowModelComponent::loadBorn() { mBorn->load(ViewModelConst::getPlayerBorn(mAppearance.sex), mAsync); }

// Empties the parts at once and leaves the born loaded, unlike reset(), which reloads the born.
void ShowModelComponent::clean() {
    mAppearance = Appearance{};
    mAction.reset();
    for (AttachPartModelComponent* p : {mHead, mHair, mBody, mLeg, mLeftWeapon, mRightWeapon}) {
        p->updateModel("");
    }
    mWing->hideWing();
}

// No part is emptied directly: the blank appearance reaches the parts through ready() and
// updateModel() once the born has loaded again, and so only while active.
void ShowModelComponent::reset() {
    mAppearance = Appearance{};
    mAction.reset();
    mActionLoop.reset();
    loadBorn();
}

void ShowModelComponent::updateModel() {
    if (!mIsActived) {
        return;
    }
    // The wing is bound to the born's avatar, so it has to wait for the born. ready() calls this
    // method again after the load and gives the wing its id then.
    if (mBorn->getIsLoaded()) {
        mWing->updateWing(mAppearance.wing);
    }
    mHead->updateModel(viewPath(ModelManager::getHeadModelVo(mAppearance.head)), mAsync);
    mHair->updateModel(viewPath(ModelManager::getHairModelVo(mAppearance.hair)), mAsync);
    mBody->updateModel(viewPath(ModelManager::getBodyModelVo(mAppearance.body)), mAsync);
    mLeg->updateModel(viewPath(ModelManager::getLegModelVo(mAppearance.leg)), mAsync);
    auto right = ModelManager::getWeaponModelVo(mAppearance.rightWeapon);
    auto left = ModelManager::getWeaponModelVo(mAppearance.leftWeapon);
    mRightWeapon->updateModel(viewPath(right), mAsync);
    mLeftWeapon->updateModel(viewPath(left), mAsync);
    if (!mIsTransformWeapon) {
        // Pooled weapons may come with another assembly's transform: they sit as hung.
        for (AttachPartModelComponent* w : {mRightWeapon, mLeftWeapon}) {
            w->getAvatar()->getNode()->setRotation({});
            w->getAvatar()->getNode()->setPosition({});
        }
        return;
    }
    // A hand without a record is skipped: its path above was empty, so there is no weapon to
    // place.
    if (right) {
        mRightWeapon->getAvatar()->getNode()->setRotation(right->getRightTransformRotation());
        mRightWeapon->getAvatar()->getNode()->setPosition(right->getRightTransformPosition());
    }
    if (left) {
        mLeftWeapon->getAvatar()->getNode()->setRotation(left->getLeftTransformRotation());
        mLeftWeapon->getAvatar()->getNode()->setPosition(left->getLeftTransformPosition());
    }
}

void ShowModelComponent::bornLoaded() {
    mBorn->addToParent(mParent);
    mBorn->setViewMask(kUIActor);
    // The number is copied into the queued step. If the born loads in activation 1 and the
    // assembly is deactivated and activated again before the next frame, mActivation is 2 and the
    // step holding 1 does nothing. The active flag alone could not tell the two apart.
    uint64_t activation = mActivation;
    mCtx.game().timer().delayToNextFrame(
        [activation](ShowModelComponent& self, double) {
            // Not after a deactivation since, nor in a later activation.
            if (self.mIsActived && self.mActivation == activation) {
                self.ready();
            }
        },
        this);
}

// The wing must be bound to the avatar before updateModel() gives it an id, and the layout hook
// runs once the parts and the action have been requested.
void ShowModelComponent::ready() {
    if (engine::Avatar* avatar = mBorn->getAvatar()) {
        mWing->active(*avatar, kUIActor, kDark);
    }
    updateModel();
    // The idle loop starts from the callback of the show action, so adjustLayout() and the touch
    // shape below do not wait for that action to end.
    if (autoPlayAni) {
        playModelShowActionOnce(OwnerCallBack([](ShowModelComponent& self) { self.idle(); }, this));
    } else {
        idle();
    }
    adjustLayout();
    updateTouchEnable();
}

void ShowModelComponent::idle() {
    if (mIsIdle) {
        playModelOneVNIdleActionLoop();
    } else {
        playModelIdleActionLoop();
    }
}

// The name and the loop flag are recorded so that a weapon laid out later can join the same
// action. The head has an idle of its own, which headLoaded() starts along with the born's.
void ShowModelComponent::playModelIdleActionLoop() {
    std::string name(ViewModelConst::getPlayerModelIdleAction(mAppearance.career));
    mBorn->playAnimation({.animation = name, .priority = kBase, .loop = true, .sync = true, .callBack = {}});
    mAction = name;
    mActionLoop = true;
    headLoaded();
}

void ShowModelComponent::playModelOneVNIdleActionLoop() {
    std::string name(ViewModelConst::getPlayerOneVNModelIdleAction(mAppearance.career));
    mBorn->playAnimation({.animation = name, .priority = kBase, .loop = true, .sync = true, .callBack = {}});
    mAction = name;
    headLoaded();
}

void ShowModelComponent::playModelShowActionOnce(OwnerCallBack callBack) {
    std::string name(ViewModelConst::getPlayerModelShowAction(mAppearance.career));
    mBorn->playAnimation(
        {.animation = name, .priority = kBase, .loop = false, .sync = true, .callBack = std::move(callBack)});
    mAction = name;
    // With false recorded, weaponLaidOut() does not put this one-off action on a weapon that is
    // laid out halfway through it.
    mActionLoop = false;
    headLoaded();
}

// Serves as load handler and as a step of the play methods, so the head may still be loading here.
// Its load event then brings the call again.
void ShowModelComponent::headLoaded() {
    if (mHead->getIsLoaded()) {
        mHead->playAnimation({.animation = std::string(ActionConst::Actions::IDLE),
                              .priority = kBase,
                              .loop = true,
                              .sync = true,
                              .callBack = {}});
    }
    updateTouchEnable();
}

// The hair follows no action of the born: it loops one fixed animation, started at its load, or at
// activation if it is already loaded.
void ShowModelComponent::hairLoaded() {
    if (mHair->getIsLoaded()) {
        mHair->playAnimation(
            {.animation = kHairAnimation, .priority = kBase, .loop = true, .sync = true, .callBack = {}});
    }
    updateTouchEnable();
}

void ShowModelComponent::weaponLoaded(bool isRight) {
    AttachPartModelComponent& part = isRight ? *mRightWeapon : *mLeftWeapon;
    NormalEffectHandle& glow = isRight ? mRightGlow : mLeftGlow;
    // Stopping the old effect first keeps a reloaded weapon from carrying two glows, and leaves
    // none when the new record has no light effect.
    glow.stop();
    glow = {};
    auto vo = ModelManager::getWeaponModelVo(isRight ? mAppearance.rightWeapon : mAppearance.leftWeapon);
    if (part.getIsLoaded() && vo && vo->getViewLightEffect() > 0) {
        engine::Node::Ptr node = part.getAttachNode(BornNodeConst::WEAPON_EFFECT_NODE);
        if (!node) {
            // A weapon model without the effect node still glows, at the node of its avatar.
            node = part.getAvatar()->getNode();
        }
        glow = mCtx.modules().get<EffectManager>().play(vo->getViewLightEffect(), node);
    }
    updateTouchEnable();
}

// A weapon joins only a looping action. After update() mAction is empty, and during the show
// action the loop flag is false; in both cases the weapon is left alone until a later layout.
void ShowModelComponent::weaponLaidOut(bool isRight) {
    if (mAction && mActionLoop) {
        AttachPartModelComponent& part = isRight ? *mRightWeapon : *mLeftWeapon;
        part.playAnimation(
            {.animation = *mAction, .priority = kBase, .loop = *mActionLoop, .sync = true, .callBack = {}});
    }
    updateTouchEnable();
}

// Acts on the parent node, so the whole assembly scales together and the value outlasts a reload
// of the born.
void ShowModelComponent::setScale(double scale) { mParent->setScale(scale); }

void ShowModelComponent::setModelPosition(engine::Vector3 pos) { mParent->setPosition(pos); }

void ShowModelComponent::setBornEnabled(bool on) {
    for (ModelComponent* c : {static_cast<ModelComponent*>(mBorn), static_cast<ModelComponent*>(mHead)}) {
        if (engine::Avatar* a = c->getAvatar()) {
            a->setPhysicsBones(on);
        }
    }
}

void ShowModelComponent::runDigitalGlitchAction(double duration, double initStandY, double standYSpeed,
                                                double initAllBlue, double allBlueSpeed, double rimColor,
                                                double cRimPower, double cAlphaRange, double reverse) {
    const std::array<double, 9> values{duration, initStandY, standYSpeed, initAllBlue, allBlueSpeed,
                                       rimColor, cRimPower,  cAlphaRange, reverse};
    // Each component gets an action object of its own, since a unique_ptr cannot be shared. The
    // duration goes in twice, as the first argument and as the first of the nine values.
    forEachPart([&](ModelComponent& c) {
        c.runDigitalGlitchAction(std::make_unique<engine::DigitalGlitchAction>(duration, values));
    });
}

void ShowModelComponent::stopDigitalGlitchAction() {
    forEachPart([](ModelComponent& c) { c.stopDigitalGlitchAction(); });
}

void ShowModelComponent::setVisible(bool v) {
    forEachPart([v](ModelComponent& c) { c.setVisible(v); });
    for (NormalEffectHandle* glow : {&mLeftGlow, &mRightGlow}) {
        if (NormalEffect* e = glow->get()) {
            e->setVisible(v);
        }
    }
    // Wing 0 takes the wing away while mAppearance keeps its id, so showing the model again needs
    // no new update().
    if (!v) {
        mWing->updateWing(0);
    } else if (mBorn->getIsLoaded()) {
        mWing->updateWing(mAppearance.wing);
    }
}

void ShowModelComponent::setAdopter(const engine::Node::Ptr& node) {
    forEachPart([&](ModelComponent& c) { c.setAdopter(node); });
}

// Hands the same coordinates to the born and to each attached part, whereas setModelPosition()
// moves the parent node alone.
void ShowModelComponent::setPosition(double x, double y, double z) {
    forEachPart([&](ModelComponent& c) { c.setPositionXYZ(x, y, z); });
}

engine::Box3 ShowModelComponent::getBoundingBox() const {
    // Empty to start with, so that a model away from the origin measures its own size.
    engine::Box3 box;
    // Weapons and wing are not measured, so a long weapon does not change the reported size. A
    // component without an avatar adds nothing.
    for (const ModelComponent* c :
         {static_cast<const ModelComponent*>(mBorn), static_cast<const ModelComponent*>(mHead),
          static_cast<const ModelComponent*>(mHair), static_cast<const ModelComponent*>(mBody),
          static_cast<const ModelComponent*>(mLeg)}) {
        if (const engine::Avatar* a = c->getAvatar()) {
            box.merge(a->getWorldBoundingBox());
        }
    }
    return box;
}

// Does nothing until setTouchParam() has stored an index; 0 counts as one.
void ShowModelComponent::updateTouchEnable() {
    if (mTouchParam) {
        setTouchEnable(*mTouchParam);
    }
}

// The shape is created once on the parent node and found again afterwards, so repeated calls from
// the load handlers only rewrite its size and index.
void ShowModelComponent::setTouchEnable(int index) {
    auto shape = mParent->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    if (!shape) {
        shape = mParent->createComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    }
    shape->width = kTouchWidth;
    shape->height = kTouchHeight;
    shape->params["Index"] = index;
}
