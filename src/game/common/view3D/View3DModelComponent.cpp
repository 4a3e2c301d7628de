/*
 * Shows a dressed avatar in its own 3D scene inside a UI widget, the avatar being put together
 * from pooled components that hang on a base model, the born. The order of calls is setUp for the
 * widget, active for the scene and the subscriptions, then update with an appearance. update loads
 * the born if it has changed, and a frame later assemble attaches the parts, sets their models,
 * builds the title and starts the animation. Work that finishes later compares a captured
 * mActivation with the current state, so a result from an earlier activation is dropped. deactive
 * takes the scene down but keeps the components for another activation; releaseComponents gives
 * them back to the pool.
 */
#include "game/common/view3D/View3DModelComponent.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "core/utils/NumberText.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/actions/DigitalGlitchAction.h"
#include "engine/scene/Light.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/EffectManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEffectUtil.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/scene/components/renderer/model/WingModelComponent.h"
#include "game/title/TitleConst.h"
#include "game/title/TitleManager.h"

namespace {

constexpr uint32_t kView3DModelComponentUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr uint32_t kView3DModelComponentDark = static_cast<uint32_t>(LivethingConst::ZoneMask::Dark);
constexpr const char* kView3DModelComponentSkyNode = "sky_01";
constexpr const char* kView3DModelComponentVertexLightMarker = "vertex";
constexpr const char* kView3DModelComponentHairAnimation = "show01";
constexpr const char* kTextTitle = "TitleText";
constexpr const char* kImageTitle = "ImageTitle";
// The title canvas has this fixed size, and updateTitle places its widgets in these coordinates,
// so the point at the middle of the lower edge is 640, 720.
constexpr double kCanvasWidth = 1280;
constexpr double kCanvasHeight = 720;

// Accepts the text when the whole of it is one decimal integer: "12" gives 12, while "12a" stops
// at the letter and gives nothing. Empty text, a leading space or plus sign, and a number too
// large for 64 bits give nothing as well.
std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t v = 0;
    auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || at != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

} // namespace

// Takes the components from the pool and ties them to the avatar system; no model is loaded and
// nothing is shown yet. The pool keeps ownership, so these are plain pointers that
// releaseComponents has to hand back.
View3DModelComponent::View3DModelComponent(AppContext& ctx, StageParams params)
    : mCtx(ctx), mParams(std::move(params)) {
    ObjectPool& pool = ctx.modules().get<ObjectPool>();
    engine::AvatarSystem& avatars = ctx.engine().avatars();
    mBorn = &pool.getObject<ModelComponent>();
    mHead = &pool.getObject<AttachPartModelComponent>();
    mHair = &pool.getObject<AttachPartModelComponent>();
    mBody = &pool.getObject<AttachPartModelComponent>();
    mLeg = &pool.getObject<AttachPartModelComponent>();
    mLeftWeapon = &pool.getObject<AttachPartModelComponent>();
    mRightWeapon = &pool.getObject<AttachPartModelComponent>();
    mWing = &pool.getObject<WingModelComponent>();
    mBorn->init(avatars);
    // The born has been initialised just above, so it is left out here. The wing is not among the
    // parts that forEachPart visits and needs its own call, as it does wherever the parts are
    // handled together.
    forEachPart([&](ModelComponent& c) { c.init(avatars); }, false);
    mWing->init(avatars);
}

View3DModelComponent::~View3DModelComponent() { releaseComponents(); }

// A second call keeps the widget that exists. The scene set-up in active dereferences mView3D, so
// this has to run before it.
void View3DModelComponent::setUp() {
    if (!mView3D) {
        mView3D = View3DStage::makeStageWidget(mCtx, mParams.parent, mParams.vpRender, false);
    }
}

void View3DModelComponent::destroy() { releaseComponents(); }

// Reached from destroy and again from the destructor. The mReleased flag makes the second run do
// nothing; without it the same objects would be freed into the pool twice. The component pointers
// must not be used after this.
void View3DModelComponent::releaseComponents() {
    if (mReleased) {
        return;
    }
    mReleased = true;
    // The pool owns the components: once it has gone at shutdown, so have they. The services
    // themselves may be gone before the windows that hold a stage.
    ModulesDefine* modules = mCtx.modulesOrNull();
    ObjectPool* pool = modules ? modules->find<ObjectPool>() : nullptr;
    if (!pool) {
        return;
    }
    // The listeners carry a pointer to this stage, and the components live on in the pool after
    // it. They have to be removed before the components go back, or a later load would call into a
    // destroyed object.
    mBorn->removeEventListener<&View3DModelComponent::onLoadBorn>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHead->removeEventListener<&View3DModelComponent::onHeadLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHair->removeEventListener<&View3DModelComponent::onHairLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mLeftWeapon->removeEventListener<&View3DModelComponent::onLeftWeaponLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mRightWeapon->removeEventListener<&View3DModelComponent::onRightWeaponLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mLeftGlow.stop();
    mRightGlow.stop();
    forEachPart([](ModelComponent& c) { c.deactive(); }, false);
    mWing->deactive();
    mBorn->deactive();
    pool->freeObject(*mBorn);
    for (AttachPartModelComponent* p : {mHead, mHair, mBody, mLeg, mLeftWeapon, mRightWeapon}) {
        pool->freeObject(*p);
    }
    pool->freeObject(*mWing);
}

// Visits the six attached parts in a fixed order, with the born ahead of them when asked for. The
// wing is a different kind of component and is not visited, so a change meant for the complete
// avatar must also be made on mWing.
void View3DModelComponent::forEachPart(const std::function<void(ModelComponent&)>& fn, bool withBorn) {
    if (withBorn) {
        fn(*mBorn);
    }
    for (AttachPartModelComponent* p : {mHead, mHair, mBody, mLeg, mLeftWeapon, mRightWeapon}) {
        fn(*p);
    }
}

// Loads the scene and takes from it what later calls rely on: the root that carries the avatar,
// its starting position and direction, and the camera's starting position. A failed load returns
// before any member is touched, so the next active can try again.
bool View3DModelComponent::initScene() {
    auto loaded = View3DStage::loadDetailedScene(mCtx, "View3DModelComponent", mParams.scene, mParams.node);
    if (!loaded) {
        return false;
    }
    mScene = std::move(loaded->scene);
    engine::Node::Ptr root = loaded->root;
    engine::Camera::Ptr camera = loaded->camera;
    View3DStage::setLightsAndFog(*mScene, true);
    View3DStage::applyPostEffects(*mScene, *mView3D);

    mSceneRoot = root;
    mScene->getLoader().startPosition = root->getWorldPosition();
    mScene->getLoader().eyeNode = root;
    // Kept before anything moves the root. setFashionPosAdaptToScreen measures its depth from this
    // point, not from where the root happens to be at the time.
    mSceneRootoriPos = root->getWorldPosition();

    for (const engine::Node::Ptr& n : mScene->findNodesWith(engine::Light::kComponentName)) {
        auto light = n->getComponent<engine::Light>(engine::Light::kComponentName);
        // The match is on part of the name and is case-sensitive: a directional light on
        // "light_vertex_01" is switched to per-vertex lighting, one on "light_Vertex" is not.
        if (light->directional && n->getName().find(kView3DModelComponentVertexLightMarker) != std::string::npos) {
            light->perVertex = true;
        }
    }

    // The sector watch can outlast this object. Its condition tests the lifetime token first,
    // because isCurrent reads members and must not be reached once the object is gone. The
    // activation number is copied, since the member moves on with the next activation.
    uint64_t activation = mActivation;
    LifetimeToken life = lifetimeToken();
    View3DStage::watchSectors(mCtx, mSceneRoot,
                              [this, life, activation] { return !life.expired() && isCurrent(activation); });

    if (engine::Node::Ptr sky = mScene->findNode(kView3DModelComponentSkyNode)) {
        // The turn is relative, half a unit about the Y axis each time, so repeating it keeps the
        // sky going round instead of returning it to a fixed angle.
        sky->runAction(engine::act::repeatForever(engine::act::rotateBy3D(1, {0, 0.5, 0})));
    }

    View3DStage::copyCamera(*mScene, *camera);
    // Has to follow the copying of the camera, otherwise resetCameraPos would send the camera back
    // to a place this scene does not use.
    mSceneCameraStartPos = mScene->getMainCamera()->getPosition();

    // The direction is taken from the first scene loaded and kept over later activations, while
    // the bearing below is read afresh for each scene. dirRevert uses the direction for an
    // immediate reset and the bearing for a tweened one.
    if (!mNodeInitDir) {
        mNodeInitDir = root->getDirection();
    }
    mNodeInitRotate = root->getBearing();

    // The zoom is worked out before the reflection panel is added because the panel is given the
    // same value.
    double zoom = View3DStage::applyAspectZoom(mCtx, *mScene->getMainCamera());
    if (mParams.showRP) {
        View3DStage::addReflectionPanel(*mScene, mParams.rpModel, mParams.rpTexture, zoom);
    }
    return true;
}

void View3DModelComponent::active() {
    // A second activation would raise the quality once more against one restore and subscribe
    // the touch handlers twice; the stage is shown already.
    if (mIsActived) {
        return;
    }
    // Raised before initScene, which captures the number for its sector watch. A call that finds
    // the stage active has already returned, so a running activation keeps its number.
    ++mActivation;
    mIsActived = true;
    if (!mScene && !initScene()) {
        // The flag is withdrawn when the scene cannot be loaded, so a later call is not mistaken
        // for a repeat. Nothing has been subscribed and the quality has not been raised at this
        // point, so there is nothing else to undo.
        mIsActived = false;
        return;
    }
    if (mParams.touch && mParams.parent) {
        View3DStage::connectTouches(*mParams.parent, mTouchConnections, this, &View3DModelComponent::onTouchBegan,
                                    &View3DModelComponent::onTouchEnded, &View3DModelComponent::onTouchMoved);
    }
    View3DStage::showScene(mView3D, *mScene, mParams.parent);
    mBorn->active();
    forEachPart([](ModelComponent& c) { c.setMinmapEnabled(true); });
    // Body and leg get no load listener: assemble sets their view mask, and no animation is
    // started on them here. The listeners added here are the ones deactive removes, so the two
    // lists must be kept in step.
    mBorn->addEventListener<&View3DModelComponent::onLoadBorn>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHead->addEventListener<&View3DModelComponent::onHeadLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHair->addEventListener<&View3DModelComponent::onHairLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mLeftWeapon->addEventListener<&View3DModelComponent::onLeftWeaponLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mRightWeapon->addEventListener<&View3DModelComponent::onRightWeaponLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    View3DStage::sendQualityRaise(mCtx);
    forEachPart([](ModelComponent& c) { c.setCastShadows(true); });
}

// Stores the appearance and picks one of two routes. The born depends on sex alone, so a change of
// weapon or hair keeps the loaded born and goes straight to the assembly, while a change of sex
// takes the parts off and loads another. The stage must be active for either route to show
// anything, because the handler they share returns otherwise.
void View3DModelComponent::update(const AvatarAppearance& appearance) {
    mAppearance = appearance;
    cleanTitle();
    std::string born = ViewModelConst::getPlayerBorn(mAppearance.sex);
    if (born != mLastBorn) {
        forEachPart([](ModelComponent& c) { c.deactive(); }, false);
        mWing->deactive();
        mLastBorn = born;
        // Synchronous: the born's loaded event leads on to the assembly.
        mBorn->load(born, false);
        return;
    }
    // With the same born no load takes place and so no event comes; the handler is called directly
    // to get the new appearance assembled.
    onLoadBornCompleteHandler();
}

void View3DModelComponent::onLoadBorn(const AnimationLoadRecord&) { onLoadBornCompleteHandler(); }

// Puts the born under the scene root and leaves the rest to the next frame. assemble reads
// mAppearance when it runs, so if another update stores a new appearance in between, that newer
// one is shown.
void View3DModelComponent::onLoadBornCompleteHandler() {
    if (!mIsActived || !mSceneRoot) {
        return;
    }
    mBorn->addToParent(mSceneRoot);
    mBorn->setViewMask(kView3DModelComponentUIActor);
    uint64_t activation = mActivation;
    mCtx.game().timer().delayToNextFrame(
        [activation](View3DModelComponent& self, double) {
            // Not on a stage deactivated since, nor in a later activation.
            if (self.isCurrent(activation)) {
                self.assemble();
            }
        },
        this);
}

// Runs after each accepted update, not just the first. Head and hair share one node of the born,
// each weapon has the hang node of its side, and body and leg attach without naming a node. The
// parts are attached first and get their models afterwards. Head and weapons receive their view
// mask in headLoaded and weaponLoaded instead of here.
void View3DModelComponent::assemble() {
    mHead->active(*mBorn, std::string(BornNodeConst::HEAD_NODE));
    mHair->active(*mBorn, std::string(BornNodeConst::HEAD_NODE));
    mBody->active(*mBorn);
    mLeg->active(*mBorn);
    mLeftWeapon->active(*mBorn, std::string(ViewModelConst::getWeaponHangNodeName(false)));
    mRightWeapon->active(*mBorn, std::string(ViewModelConst::getWeaponHangNodeName(true)));
    forEachPart([](ModelComponent& c) { c.setMinmapEnabled(true); });
    mHair->setViewMask(kView3DModelComponentUIActor);
    mBody->setViewMask(kView3DModelComponentUIActor);
    mLeg->setViewMask(kView3DModelComponentUIActor);
    // The wing attaches to the avatar itself, not to the component, so it is left out while the
    // born has none.
    if (engine::Avatar* avatar = mBorn->getAvatar()) {
        mWing->active(*avatar, kView3DModelComponentUIActor, kView3DModelComponentDark);
    }
    // The models come before the animation: both play methods end by starting head and hair, and
    // those calls return without effect for a part that has not loaded.
    updateModel();
    updateTitle();
    if (mParams.isPlayShowAction) {
        playModelShowActionOnce();
    } else {
        playModelIdleActionLoop();
    }
    adjustLayout();
}

// Turns the ids of the appearance into model paths. An id with no configuration gives an empty
// path, the same value clean uses to strip a part, so an unknown hair id leaves the avatar without
// hair instead of with the previous one.
void View3DModelComponent::updateModel() {
    if (!mIsActived) {
        return;
    }
    // Parts can be given a path at any time, but the wing is updated only once the born it hangs
    // on has loaded.
    if (mBorn->getIsLoaded()) {
        mWing->updateWing(mAppearance.wing, mAppearance.wingModel, mAppearance.wingEffect);
    }
    auto path = [](const std::optional<ModelVo>& vo) {
        return vo ? URLManager::getViewModelURL(vo->getViewRes()) : std::string();
    };
    mHead->updateModel(path(ModelManager::getHeadModelVo(mAppearance.head)), false);
    mHair->updateModel(path(ModelManager::getHairModelVo(mAppearance.hair)), false);
    mBody->updateModel(path(ModelManager::getBodyModelVo(mAppearance.body)), false);
    mLeg->updateModel(path(ModelManager::getLegModelVo(mAppearance.leg)), false);
    mRightWeapon->updateModel(path(ModelManager::getWeaponModelVo(mAppearance.rightWeapon)));
    mLeftWeapon->updateModel(path(ModelManager::getWeaponModelVo(mAppearance.leftWeapon)));
    // Called directly so that the glow of the previous weapon ends now, even when the new weapon
    // is still loading or there is no weapon.
    weaponLoaded(false);
    weaponLoaded(true);
}

void View3DModelComponent::headLoaded() {
    if (!mHead->getIsLoaded()) {
        return;
    }
    mHead->setViewMask(kView3DModelComponentUIActor);
    mHead->playAnimation({.animation = std::string(ActionConst::Actions::IDLE),
                          .priority = ActionConst::AnimationProprity::BASE,
                          .loop = true,
                          .sync = true,
                          .callBack = {}});
}

void View3DModelComponent::hairLoaded() {
    if (!mHair->getIsLoaded()) {
        return;
    }
    mHair->setViewMask(kView3DModelComponentUIActor);
    mHair->playAnimation({.animation = kView3DModelComponentHairAnimation,
                          .priority = ActionConst::AnimationProprity::BASE,
                          .loop = true,
                          .sync = true,
                          .callBack = {}});
}

// Renews the glow of one hand. The old effect is stopped before any of the checks, so repeated
// calls do not stack effects and a weapon without a glow does not inherit one. An effect id of
// zero or less means no glow.
void View3DModelComponent::weaponLoaded(bool isRight) {
    AttachPartModelComponent& part = isRight ? *mRightWeapon : *mLeftWeapon;
    NormalEffectHandle& glow = isRight ? mRightGlow : mLeftGlow;
    part.setViewMask(kView3DModelComponentUIActor);
    glow.stop();
    glow = {};
    auto vo = ModelManager::getWeaponModelVo(isRight ? mAppearance.rightWeapon : mAppearance.leftWeapon);
    if (!part.getIsLoaded() || !vo || vo->getViewLightEffect() <= 0) {
        return;
    }
    engine::Node::Ptr node = part.getAttachNode(BornNodeConst::WEAPON_EFFECT_NODE);
    // A weapon model without the effect node gets its glow on the node of its avatar, so the
    // effect still moves with the weapon.
    if (!node) {
        node = part.getAvatar()->getNode();
    }
    glow = mCtx.modules().get<EffectManager>().play(vo->getViewLightEffect(), node);
}

// The body's configuration may substitute its own name for a general action, so the name cannot be
// used for the born without this step. The body id must have a configuration; the assertion guards
// the dereference after it and reports the id.
std::string View3DModelComponent::mappedAction(std::string_view action) const {
    auto vo = ModelManager::getBodyModelVo(mAppearance.body);
    GAME_ASSERT(vo.has_value(), "无法找到模型配置：" + numberToText(mAppearance.body));
    return std::string(vo->getMappingAction(action));
}

// The born loops the action mapped for the career. Head and hair run loops of their own, the plain
// idle and the hair animation, and do not take the mapped name.
void View3DModelComponent::playModelIdleActionLoop() {
    std::string action = mappedAction(ViewModelConst::getPlayerModelIdleAction(mAppearance.career));
    mBorn->playAnimation({.animation = action,
                          .priority = ActionConst::AnimationProprity::BASE,
                          .loop = true,
                          .sync = true,
                          .callBack = {}});
    headLoaded();
    hairLoaded();
}

// Plays the show action once and lets its end lead into the idle loop, so the avatar does not stay
// in the last pose.
void View3DModelComponent::playModelShowActionOnce() {
    std::string action = mappedAction(ViewModelConst::getPlayerModelShowAction(mAppearance.career));
    uint64_t activation = mActivation;
    mBorn->playAnimation({.animation = action,
                          .priority = ActionConst::AnimationProprity::BASE,
                          .loop = false,
                          .sync = true,
                          .callBack = OwnerCallBack(
                              [activation](View3DModelComponent& self) {
                                  // The end of the animation may be reported after the stage was
                                  // deactivated or activated anew; starting the idle loop then
                                  // would disturb the later state.
                                  if (self.isCurrent(activation)) {
                                      self.playModelIdleActionLoop();
                                  }
                              },
                              this)});
    headLoaded();
    hairLoaded();
}

// Puts the title above the head. Nothing is built without a positive id, a configuration and a top
// node on the born. The icon field is read by type: as an effect number for an effect and as the
// picture's name for an image; the text form uses the name field.
void View3DModelComponent::updateTitle() {
    if (!mAppearance.title || *mAppearance.title <= 0) {
        return;
    }
    const TitleVo* vo = mCtx.modules().get<TitleManager>().getBaseVo(*mAppearance.title);
    engine::Node::Ptr top = mBorn->getTopNode();
    if (!vo || !top) {
        return;
    }
    // A born of another file has a new top node: the canvas goes on the new one.
    if (!mCanvasTitle || mCanvasNode.lock() != top) {
        if (mCanvasTitle) {
            mCanvasTitle->removeFromParent();
        }
        mCanvasTitle = engine::FaceCameraCanvas::create("TitleCanvas");
        mCanvasTitle->faceCameraMode = 1;
        mCanvasTitle->fixedScreenSize = true;
        mCanvasTitle->anchor = {0.5, 1};
        mCanvasTitle->setSize(kCanvasWidth, kCanvasHeight);
        top->addChild(mCanvasTitle);
        // Held weakly, so the canvas does not keep a discarded born's node alive. When that node
        // is gone the lock gives null, which differs from the new top node, and the canvas is
        // built again.
        mCanvasNode = top;
    }
    const engine::Widget::Ptr& root = mCanvasTitle->getWidgetRoot();
    const engine::Vector2 bottomCentre{kCanvasWidth / 2, kCanvasHeight};
    if (vo->assetsType == TitleConst::AssetsType::Effect) {
        // An icon that is not a whole number starts no effect: "205" plays effect 205, "205b"
        // plays nothing.
        if (auto id = wholeNumber(vo->icon)) {
            mEffectTitle = mCtx.modules().get<UIEffectManager>().play(*id, root);
        }
    } else if (vo->assetsType == TitleConst::AssetsType::Image) {
        // Looked up by name first, because the assembly can run twice with no cleanTitle between,
        // as when two updates fall in one frame. The widget from the first run is then reused and
        // no second one is laid over it.
        auto picture = std::dynamic_pointer_cast<engine::Picture>(root->getChildByName(kImageTitle));
        if (!picture) {
            picture = engine::Picture::create(kImageTitle);
            root->addChild(picture);
        }
        // The anchor is the middle of the picture's lower edge, so pictures of different heights
        // all stand on the same line and grow upwards from it.
        picture->setAnchorPoint({0.5, 1});
        picture->setPosition(bottomCentre);
        picture->loadTexture(URLManager::getTitleIconURL(vo->icon));
        picture->sizeToImage();
        mImageTitle = picture;
    } else {
        auto label = std::dynamic_pointer_cast<engine::RichLabel>(root->getChildByName(kTextTitle));
        if (!label) {
            label = engine::RichLabel::create(kTextTitle);
            root->addChild(label);
        }
        label->setSize({250, 50});
        // The label is anchored by its centre, unlike the picture: at 250 by 50 around 640, 720 it
        // covers 515 to 765 across and 695 to 745 down.
        label->setAnchorPoint({0.5, 0.5});
        label->setPosition(bottomCentre);
        label->setFontSize(18);
        label->setText(vo->name);
        mTxtTitle = label;
    }
}

// Removes whichever form of title is present and resets its pointer, so a repeated call finds
// nothing to do. The canvas stays on the born for the next title.
void View3DModelComponent::cleanTitle() {
    if (mTxtTitle) {
        mTxtTitle->setText("");
        mTxtTitle->removeFromParent();
        mTxtTitle.reset();
    }
    if (mImageTitle) {
        mImageTitle->loadTexture("");
        mImageTitle->removeFromParent();
        mImageTitle.reset();
    }
    if (mEffectTitle) {
        mCtx.modules().get<UIEffectManager>().dispose(mEffectTitle);
        mEffectTitle.reset();
    }
}

// Undoes active. The camera reset and the killing of the root's tween come first because they need
// the scene and the root, which are dropped right after. The widget and the pooled components are
// kept.
void View3DModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    // Makes the next update see a changed born even for the same sex, so the born deactivated
    // below is loaded again.
    mLastBorn.reset();
    resetCameraPos();
    TweenLite::killTweenOf(mSceneRoot);
    mSceneRoot.reset();
    mSceneRootoriPos = {};
    View3DStage::releaseScene(mScene);
    // Every subscription of the parent widget goes, the host's own included; a host view binds
    // its widgets again at its next activation.
    if (mParams.parent) {
        mParams.parent->disconnectAll();
    }
    // No end event can arrive after the disconnection. A drag left open would let the first move
    // of the next activation turn the avatar without a press.
    mTouchBegin = false;
    mBorn->removeEventListener<&View3DModelComponent::onLoadBorn>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHead->removeEventListener<&View3DModelComponent::onHeadLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mHair->removeEventListener<&View3DModelComponent::onHairLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mLeftWeapon->removeEventListener<&View3DModelComponent::onLeftWeaponLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mRightWeapon->removeEventListener<&View3DModelComponent::onRightWeaponLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
    mLeftGlow.stop();
    mRightGlow.stop();
    mLeftGlow = {};
    mRightGlow = {};
    cleanTitle();
    forEachPart([](ModelComponent& c) { c.setMinmapEnabled(false); });
    forEachPart([](ModelComponent& c) { c.deactive(); });
    mWing->deactive();
    mView3D->setScene(nullptr, nullptr);
    // Matches the raise in active. A failed active returns before its raise and a repeated
    // deactive returns at the top, so raises and restores stay one to one.
    View3DStage::sendQualityRestore(mCtx);
    log_warn(">>>>>>>>>>界面模型deactive");
}

// Strips the avatar to the bare born while the stage stays active. mLastBorn is kept, so dressing
// the same sex again needs no new load. The title id survives in the stored appearance although
// its widgets are removed.
void View3DModelComponent::clean() {
    std::optional<int64_t> title = mAppearance.title;
    mAppearance = AvatarAppearance{};
    mAppearance.body = 0;
    mAppearance.title = title;
    for (AttachPartModelComponent* p : {mHead, mHair, mBody, mLeg, mLeftWeapon, mRightWeapon}) {
        p->updateModel("");
    }
    mWing->hideWing();
    cleanTitle();
}

// Only touch 0 starts a drag, so a second finger cannot move the reference point under the first.
void View3DModelComponent::onTouchBegan(const engine::WidgetEvent& e) {
    if (e.touchId != 0) {
        return;
    }
    mLastTouchPos = e.point;
    mTouchBegin = true;
    dispatchEvent(LocalEvent::TOUCH_BEGIN, e);
}

// Only the direction of the horizontal move since the last event counts: going from 100 to 103
// calls turnRight once, and so does going from 100 to 150. A purely vertical move turns nothing.
// The last point is renewed each time, so changing direction in mid-drag takes effect at once.
void View3DModelComponent::onTouchMoved(const engine::WidgetEvent& e) {
    if (e.touchId != 0 || !mTouchBegin) {
        return;
    }
    if (e.point.x > mLastTouchPos.x) {
        turnRight();
    } else if (e.point.x < mLastTouchPos.x) {
        turnLeft();
    }
    mLastTouchPos = e.point;
    dispatchEvent(LocalEvent::TOUCH_MOVE, e);
}

void View3DModelComponent::onTouchEnded(const engine::WidgetEvent& e) {
    mTouchBegin = false;
    dispatchEvent(LocalEvent::TOUCH_END, e);
}

// Gives null both without a scene and for an unknown name, but logs only the second. Callers need
// just the null test, and a node returned also tells them that mScene is set.
engine::Node::Ptr View3DModelComponent::findNodeOrLog(const std::string& name) const {
    if (!mScene) {
        return nullptr;
    }
    engine::Node::Ptr n = mScene->findNode(name);
    if (!n) {
        log_error("没有名字为" + name + " 的node");
    }
    return n;
}

// Moves the scene root, which carries the born and so the whole avatar; the named node stays where
// it is.
void View3DModelComponent::setModelToNode(const std::string& name) {
    if (!mSceneRoot) {
        return;
    }
    if (engine::Node::Ptr n = findNodeOrLog(name)) {
        mSceneRoot->setPosition(n->getPosition());
    }
}

void View3DModelComponent::setModelPosition(engine::Vector3 pos) {
    if (mSceneRoot) {
        mSceneRoot->setPosition(pos);
    }
}

void View3DModelComponent::modelToPosX(double x) {
    if (mSceneRoot) {
        engine::Vector3 p = mSceneRoot->getPosition();
        mSceneRoot->setPosition({x, p.y, p.z});
    }
}

void View3DModelComponent::modelToPosY(double y) {
    if (mSceneRoot) {
        engine::Vector3 p = mSceneRoot->getPosition();
        mSceneRoot->setPosition({p.x, y, p.z});
    }
}

void View3DModelComponent::setScale(double s) {
    if (mSceneRoot) {
        mSceneRoot->setScale(s);
    }
}

// Puts the root under a screen point. The depth is that of the root's original position seen from
// the camera, plus offZ: with an original depth of 5 and an offset of 1 it is 6 however often this
// is called, since the current position is not used. The widget must exist already.
void View3DModelComponent::setFashionPosAdaptToScreen(double x, double y, double offZ) {
    engine::Camera::Ptr camera = mView3D->getCamera();
    if (!camera || !mSceneRoot) {
        return;
    }
    double depth = camera->worldToView(mSceneRootoriPos).z + offZ;
    mSceneRoot->setWorldPosition(camera->screenToWorld({x, y}, depth));
}

void View3DModelComponent::turnByAngle(double angle) {
    if (!mSceneRoot) {
        return;
    }
    engine::Vector3 dir = mSceneRoot->getDirection();
    double len = dir.length();
    // Guards the division below. A direction such as (3, 0, 4) has length 5 and is scaled to (0.6,
    // 0, 0.8) before it is rotated.
    if (len == 0) {
        return;
    }
    mSceneRoot->setDirection(ExtendMath::vector3_rotateByAngle(dir * (1 / len), angle));
}

// The tweened form brings the rotation back to the stored bearing with no tilt about X or Z. The
// immediate form sets the stored direction and does nothing if no scene was ever loaded.
void View3DModelComponent::dirRevert(bool needTween) {
    if (!mSceneRoot) {
        return;
    }
    if (needTween) {
        TweenLite::to(mSceneRoot, kRevertSeconds,
                      TweenOptions{.rotationX = 0.0, .rotationY = mNodeInitRotate, .rotationZ = 0.0});
    } else if (mNodeInitDir) {
        mSceneRoot->setDirection(*mNodeInitDir);
    }
}

void View3DModelComponent::tweenCameraToNode(const std::string& name, double time, std::function<void()> onComplete) {
    engine::Node::Ptr n = findNodeOrLog(name);
    if (!n) {
        return;
    }
    const engine::Camera::Ptr& camera = mScene->getMainCamera();
    // A camera tween still running would go on writing the position against the new one.
    TweenLite::killTweenOf(camera);
    engine::Vector3 to = n->getPosition();
    TweenOptions o{.x = to.x, .y = to.y, .z = to.z};
    if (onComplete) {
        uint64_t activation = mActivation;
        LifetimeToken life = lifetimeToken();
        o.onComplete = [this, life, activation, onComplete = std::move(onComplete)](const std::vector<std::any>&) {
            // The tween may finish late. The token is tested before isCurrent, which needs a
            // living object, and the caller's function is skipped if the stage has been
            // deactivated since.
            if (!life.expired() && isCurrent(activation)) {
                onComplete();
            }
        };
    }
    TweenLite::to(camera, time, o);
}

// The tween is killed before the position is set; otherwise its next step would move the camera
// away again.
void View3DModelComponent::resetCameraPos() {
    if (!mScene) {
        return;
    }
    const engine::Camera::Ptr& camera = mScene->getMainCamera();
    TweenLite::killTweenOf(camera);
    camera->setPosition(mSceneCameraStartPos);
}

// Fits the shadow range to the scene: the distance from the named node to the root, plus a margin,
// becomes the first cascade, and the other three are set to zero. Lights that cast no shadows are
// left alone.
void View3DModelComponent::setLightShadowCascade(const std::string& nodeName, bool) {
    if (!mSceneRoot) {
        return;
    }
    engine::Node::Ptr n = findNodeOrLog(nodeName);
    if (!n) {
        return;
    }
    double d = ExtendMath::get_distance_by_two_point(n->getWorldPosition(), mSceneRoot->getWorldPosition());
    for (const engine::Node::Ptr& l : mScene->findNodesWith(engine::Light::kComponentName)) {
        auto light = l->getComponent<engine::Light>(engine::Light::kComponentName);
        if (light->castShadows) {
            light->shadowCascade = {d + kShadowCascadeMargin, 0, 0, 0};
        }
    }
}

// The setting belongs to the scene and is not remembered here, so a call made before active has no
// effect; the same holds for the noise setting.
void View3DModelComponent::setLightmapsEnabled(bool on) {
    if (mScene) {
        mScene->setLightmapsEnabled(on);
    }
}

void View3DModelComponent::setNoiseEnabled(bool on) {
    if (mScene) {
        mScene->getPostEffects().noise = on;
    }
}

// Switches off the listed post effects and gives the widget alpha support, so that what lies
// behind it can show through. It changes the current scene's settings and therefore has to follow
// active.
void View3DModelComponent::makeSceneThrough() {
    if (!mIsActived || !mScene) {
        return;
    }
    engine::PostEffectSettings& fx = mScene->getPostEffects();
    fx.hdr = false;
    fx.bloom = false;
    fx.glow = false;
    fx.fxaa2 = false;
    fx.fxaa3 = false;
    mView3D->setAlphaSupport(true);
}

void View3DModelComponent::adaptView3DToSamllWindow() {
    if (!mIsActived || !mScene) {
        return;
    }
    // Replaces the aspect zoom that initScene applied, so this must be called after active and
    // again for each newly loaded scene.
    mScene->getMainCamera()->setZoom(1.0);
    if (mParams.parent) {
        mView3D->setScreenHeight(View3DStage::screenSizeOf(*mParams.parent).height);
    }
}

// Uses the widget without a test, so setUp must have run.
void View3DModelComponent::adaptToScreen() {
    double s = mCtx.game().getUIScale();
    mView3D->setScale(s, s);
}

void View3DModelComponent::setVisible(bool on) {
    if (mView3D) {
        mView3D->setVisible(on);
    }
}

// active turns shadows on each time, so a host that wants none has to call this after every
// activation.
void View3DModelComponent::resetCastShadows(bool on) {
    forEachPart([on](ModelComponent& c) { c.setCastShadows(on); });
}

// The colour goes to the born's own avatar, not to the attached parts, and nothing happens while
// there is none.
void View3DModelComponent::setTimeRimColor(engine::Color4F colour) {
    if (engine::Avatar* a = mBorn->getAvatar()) {
        SceneEffectUtil::setTimeRimColor(mCtx, *a, 1, colour);
    }
}

void View3DModelComponent::runDigitalGlitchAction(double duration, double initStandY, double standYSpeed,
                                                  double initAllBlue, double allBlueSpeed, double rimColor,
                                                  double cRimPower, double cAlphaRange, double reverse) {
    const std::array<double, 9> values{duration, initStandY, standYSpeed, initAllBlue, allBlueSpeed,
                                       rimColor, cRimPower,  cAlphaRange, reverse};
    // Each part takes ownership of its action, so a separate one is built for each from the same
    // nine values. They are passed by position, so their order in the array matters. The wing is
    // not visited and keeps its normal look.
    forEachPart([&](ModelComponent& c) {
        c.runDigitalGlitchAction(std::make_unique<engine::DigitalGlitchAction>(duration, values));
    });
}

void View3DModelComponent::stopDigitalGlitchAction() {
    forEachPart([](ModelComponent& c) { c.stopDigitalGlitchAction(); });
}
