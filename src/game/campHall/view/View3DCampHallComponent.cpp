/*
 * Runs the 3D hall: borrowed building models stand on named scene nodes, and touches on them
 * become key callbacks. init takes the models from the pool and numbers them, active starts
 * loading them, and each finished load mounts its model and registers a pick shape carrying that
 * number, which a ray cast later turns back into a key. Building states are written into each
 * building's look, which the frame-driven scan sweep also updates. The camera hangs under a pivot,
 * so a drag tilts the pivot while a flight moves the camera within it. destroy runs deactive
 * before it returns the models, because deactive still uses them.
 */
#include "game/campHall/view/View3DCampHallComponent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIAnim.h"
#include "core/ui/UIDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/math/Box3.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/View3D.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/view3D/PooledModels.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/EffectManager.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/model/ViewModelConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
constexpr uint32_t kUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr int kBase = ActionConst::AnimationProprity::BASE;
constexpr const char* kPivot = "Node";
constexpr const char* kFar = "Node_far";
constexpr const char* kNow = "Node_now";
constexpr const char* kHolyLight = "HolyLight";
constexpr double kPickDistance = 10000;
// Rotation added by a drag across the full screen; half the width adds 1.5 around y.
constexpr double kTiltPerScreen = 3;
constexpr double kTiltBackTime = 0.5;
constexpr double kPressScale = 1.1;
constexpr double kRedOutline = 2;

// The label's place inside its canvas, per building.
struct LabelOffset {
    std::string_view key;
    engine::Vector2 offset;
};
constexpr std::array<LabelOffset, 6> BuildPos{{{"lobby", {-35, -15}},
                                               {"training", {-40, -20}},
                                               {"manor", {-35, -10}},
                                               {"shop", {-25, -70}},
                                               {"challenge", {-40, -10}},
                                               {"shenmo", {-25, -10}}}};

// A key without a row gets a default offset instead of an error, so a new building works before
// its label is tuned.
engine::Vector2 labelOffset(const std::string& key) {
    for (const LabelOffset& row : BuildPos) {
        if (row.key == key) {
            return row.offset;
        }
    }
    return {};
}

// Does nothing until the avatar exists, so a press on a model that is still loading needs no check
// by the caller.
void setScale(ModelComponent& model, double s) {
    if (engine::Avatar* a = model.getAvatar()) {
        a->getNode()->setScale({s, s, s});
    }
}
} // namespace

// The lambda runs before the base is built, so these three settings replace whatever the caller
// put in params. The base receives the adjusted object by move.
View3DCampHallComponent::View3DCampHallComponent(AppContext& ctx, StageParams params, Callbacks callbacks)
    : View3DBaseComponent(ctx, [&params] {
          params.node = kPivot;
          params.showRP = false;
          params.vpRender = "RenderPaths/Forward.rp";
          return std::move(params);
      }()),
      mCallbacks(std::move(callbacks)) {}

View3DCampHallComponent::~View3DCampHallComponent() = default;

// Pairs each pooled model with its key by index, so models and Map3dModelKey must keep the same
// order and length.
void View3DCampHallComponent::init() {
    std::array<ModelComponent*, CampHallConst::Map3dModelKey.size()> models{};
    PooledModels::take(mCtx, models);
    for (size_t i = 0; i < models.size(); ++i) {
        Building& b = mBuildings[std::string(CampHallConst::Map3dModelKey[i].key)];
        b.model = models[i];
        b.modelId = CampHallConst::Map3dModelKey[i].modelId;
        // Places start at 1, which leaves 0 free to mean that a ray hit nothing.
        b.place = int64_t(i + 1);
        // mSweep points into mBuildings, so entries must not be erased or relocated while the
        // sweep can run.
        mSweep.push_back(&b);
    }
}

// Only the first call does the work; mReleased turns later ones into no-ops.
void View3DCampHallComponent::destroy() {
    if (mReleased) {
        return;
    }
    mReleased = true;
    deactive();
    for (const engine::FaceCameraCanvas::Ptr& canvas : mCanvasList) {
        canvas->getWidgetRoot()->removeAllChildren();
    }
    mCanvasList.clear();
    std::vector<ModelComponent*> models;
    for (auto& [key, b] : mBuildings) {
        // Each pointer is cleared as it is collected, so no building still refers to a model the
        // pool has back.
        models.push_back(std::exchange(b.model, nullptr));
    }
    PooledModels::give(mCtx, models);
    View3DBaseComponent::destroy();
}

View3DCampHallComponent::Building* View3DCampHallComponent::building(const std::string& key) {
    auto it = mBuildings.find(key);
    return it == mBuildings.end() ? nullptr : &it->second;
}

const View3DCampHallComponent::Building* View3DCampHallComponent::building(const std::string& key) const {
    auto it = mBuildings.find(key);
    return it == mBuildings.end() ? nullptr : &it->second;
}

// Returns null for an unknown key, and does not create an entry as operator[] would.
ModelComponent* View3DCampHallComponent::getModel(const std::string& key) const {
    const Building* b = building(key);
    return b ? b->model : nullptr;
}

const View3DCampHallComponent::Look* View3DCampHallComponent::getLook(const std::string& key) const {
    const Building* b = building(key);
    return b ? &b->look : nullptr;
}

engine::Widget::Ptr View3DCampHallComponent::getLabel(const std::string& key) const {
    const Building* b = building(key);
    return b ? b->label : nullptr;
}

bool View3DCampHallComponent::getScanOn(const std::string& key) const {
    const Building* b = building(key);
    return b != nullptr && b->scanOn;
}

// Null covers both an unknown key and a building whose flag effect is not playing.
const NormalEffectHandle* View3DCampHallComponent::getFlagEffect(const std::string& key) const {
    const Building* b = building(key);
    return b && b->flag ? &b->flag : nullptr;
}

engine::Node::Ptr View3DCampHallComponent::findNode(const std::string& name) const {
    return mScene ? mScene->findNode(name) : nullptr;
}

// --- scene and life ---

bool View3DCampHallComponent::initScene() {
    engine::Camera::Ptr camera;
    if (!loadStageScene(true, camera)) {
        return false;
    }
    if (engine::Node::Ptr light = mScene->findNode(kHolyLight)) {
        light->setPosition({0, -100, 0});
    }
    mPivot = mSceneRoot;
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    main->removeFromParent();
    // With the camera as its child, turning the pivot swings the view around it. The world
    // transform is copied after this step, so the pivot's own placement does not shift the result.
    mPivot->addChild(main);
    // Recorded before any drag; onHandleTouchEnd turns the pivot back to these angles.
    mRestAngles = mPivot->getRotation();
    // The resting field of view, which resetCamera restores and the flight's zoom settles on.
    mSavedFov = camera->getFov();
    main->setWorldPosition(camera->getWorldPosition());
    main->setWorldRotation(camera->getWorldRotation());
    main->setNearClip(camera->getNearClip());
    main->setFarClip(camera->getFarClip());
    main->setFov(mSavedFov);
    mView3D->setScene(mScene->getScene(), main);
    // Held until deactive gives it back, so the two calls must stay paired.
    mUICamera.take(mCtx, main);
    View3DStage::applyAspectZoom(mCtx, *main);
    return true;
}

// Clears what an earlier run left on the buildings before the base starts, then sets up the models
// only if the base really became active.
void View3DCampHallComponent::active() {
    if (mIsActived) {
        return;
    }
    for (auto& [key, b] : mBuildings) {
        b.label.reset();
        b.labelClick = engine::ScopedConnection();
        b.flag.stop();
        b.flag.reset();
        b.hit.reset();
    }
    mCanvasList.clear();
    mScanHeight = 0;
    View3DBaseComponent::active();
    // The base can leave the flag false; stopping here keeps models and timers from starting
    // without a stage.
    if (!mIsActived) {
        return;
    }
    for (auto& [key, b] : mBuildings) {
        b.model->active();
        b.model->setViewMask(kUIActor);
        // Attached before loadBorn, so a load that finishes at once is still handled.
        b.model->addEventListener<&View3DCampHallComponent::onLoadBornCompleteHandler>(Event::ANIMATION_LOAD_COMPLETE,
                                                                                     this);
        b.model->setCastShadows(true);
    }
    loadBorn();
    setGradualStandScan();
    setSelfOutlineSize(0);
}

// Undoes active while the scene and models are still there: camera, effects and labels first, then
// the base, then the borrowed UI camera and the sweep timer.
void View3DCampHallComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    // A flight cut short by resetCamera may not reach its completion callback, the other place
    // that allows dragging again.
    mCanMove = true;
    resetCamera();
    for (auto& [key, b] : mBuildings) {
        b.flag.stop();
        b.flag.reset();
    }
    mPressed = false;
    mPressPoint.reset();
    mLastMove.reset();
    mCanvasList.clear();
    for (auto& [key, b] : mBuildings) {
        b.label.reset();
        b.labelClick = engine::ScopedConnection();
        b.hit.reset();
        // Otherwise a forbidden building would still be grey at the next opening.
        b.look.grey = false;
        b.model->deactive();
        b.model->removeEventListener<&View3DCampHallComponent::onLoadBornCompleteHandler>(
            Event::ANIMATION_LOAD_COMPLETE, this);
    }
    // The tilt-back tween may still be running on the pivot, so it is stopped before the pointer
    // is dropped.
    if (mPivot) {
        TweenLite::killTweenOf(mPivot);
    }
    if (mScene) {
        TweenLite::killTweenOf(mScene->getMainCamera());
    }
    mPivot.reset();
    View3DBaseComponent::deactive();
    mUICamera.giveBack(mCtx);
    closeGradualTimer();
}

// --- models ---

void View3DCampHallComponent::loadBorn() {
    for (auto& [key, b] : mBuildings) {
        const std::optional<ModelVo> vo = ModelManager::getBodyModelVo(b.modelId);
        if (!vo) {
            log_error("无法找到模型配置：" + std::to_string(b.modelId));
            continue;
        }
        b.model->stopAnimation(kBase);
        b.model->load(URLManager::getViewModelURL(vo->getRes()));
    }
}

// One handler serves all the models, so the building is found by comparing the record's target.
// Mounting comes before measuring, because the pick shape is built from the world box.
void View3DCampHallComponent::onLoadBornCompleteHandler(const AnimationLoadRecord& record) {
    for (auto& [key, b] : mBuildings) {
        if (b.model != record.target) {
            continue;
        }
        engine::Avatar* avatar = b.model->getAvatar();
        engine::Node::Ptr mount = mScene ? mScene->findNode(key) : nullptr;
        if (mount) {
            b.model->addToParent(mount);
        }
        // The scene's index is what the pick casts against: the model's box as its shape.
        if (avatar != nullptr && mScene) {
            engine::HitShapeIndex& index = mScene->getScene()->getHitShapes();
            // A repeated load replaces the earlier shape; without this the building would be in
            // the index twice.
            if (b.hit) {
                index.remove(*b.hit);
            }
            const engine::Box3 box = avatar->getWorldBoundingBox();
            engine::Drawable d;
            d.flags = kPickFlag;
            d.params = {{kPickParam, b.place}};
            // An empty box still gets an entry, but with the default shape.
            if (!box.empty) {
                // The shape is a base centre, half the wider horizontal side and the height. A box
                // from (0, 0, 0) to (4, 6, 2) gives centre (2, 0, 1), radius 2 and height 6.
                const engine::Vector3 c{(box.min.x + box.max.x) / 2, box.min.y, (box.min.z + box.max.z) / 2};
                d.shape = {c, std::max(box.max.x - box.min.x, box.max.z - box.min.z) / 2, box.max.y - box.min.y};
            }
            b.hit = index.add(std::move(d));
        }
        // Set before the callback, so a state applied from initEvent is not overwritten by the
        // normal outline.
        setNorEffect(key);
        if (mCallbacks.initEvent) {
            mCallbacks.initEvent(key);
        }
        return;
    }
}

// --- labels and the pre-sale badge ---

void View3DCampHallComponent::click(const std::string& key) {
    if (mCallbacks.clickEvent) {
        mCallbacks.clickEvent(key);
    }
}

// Hangs a label on the scene node named "ui" plus the key, so "shop" needs "uishop". An unknown
// key, a null widget and a missing node all end in the same log line, with nothing changed.
void View3DCampHallComponent::addWidght(const std::string& key, const engine::Widget::Ptr& widget) {
    Building* b = building(key);
    engine::Node::Ptr at = mScene && widget ? mScene->findNode("ui" + key) : nullptr;
    if (b == nullptr || !at) {
        log_error("节点名字异常：" + key);
        return;
    }
    widget->setAlignment(engine::Widget::HAlign::Center, engine::Widget::VAlign::Center);
    widget->setVisible(true);
    widget->setAnchorPoint({0.5, 0.5});
    widget->setPosition(labelOffset(key));
    widget->setName(key);
    b->label = widget;
    engine::FaceCameraCanvas::Ptr canvas;
    // Reuses a canvas already under the node, so adding a label again does not stack a second one.
    for (const engine::Node::Ptr& child : at->getChildren()) {
        if ((canvas = std::dynamic_pointer_cast<engine::FaceCameraCanvas>(child))) {
            break;
        }
    }
    if (!canvas) {
        canvas = engine::FaceCameraCanvas::create("ui" + key + "Canvas");
        at->addChild(canvas);
        mCtx.engine().uiSystem().joinCanvas(*canvas);
    }
    canvas->faceCameraMode = 1;
    canvas->fixedScreenSize = false;
    canvas->anchor = {0.5, 0.5};
    // Twice the label's size leaves room for its offset: a label 200 wide sits in a canvas of 400
    // with 100 spare on each side, so a shift of -35 stays inside.
    canvas->setSize(widget->getSize().width * 2, widget->getSize().height * 2);
    canvas->depthTest = true;
    canvas->renderOrder = ViewModelConst::MAX_RENDER_ORDER - 1;
    canvas->touchEnabled = true;
    if (std::find(mCanvasList.begin(), mCanvasList.end(), canvas) == mCanvasList.end()) {
        mCanvasList.push_back(canvas);
    }
    if (widget->getParent() != canvas->getWidgetRoot().get()) {
        widget->removeFromParent();
        canvas->getWidgetRoot()->addChild(widget);
    }
    // The key is captured by copy because the handler outlives this call. Assigning to labelClick
    // replaces the previous connection, so one click is reported once.
    b->labelClick = widget->connect(engine::WidgetEvents::Clicked, [this, key](const engine::WidgetEvent&) { click(key); });
    if (engine::Widget::Ptr badge = widget->seekByName("wtArmorSale")) {
        onUpdataArmorInfo(badge);
    }
}

// Refreshes the badge's pictures, animation and button, and can be called repeatedly on one badge.
// It leaves early while the module is closed.
void View3DCampHallComponent::onUpdataArmorInfo(const engine::Widget::Ptr& badge) {
    if (!badge || !mCtx.modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::GrowArmor)) {
        return;
    }
    CampHallFaction* faction = mCtx.modules().find<CampHallFaction>();
    // A missing faction counts as no armor to show: the pictures stay as they are, but the
    // animation and button are still set up.
    const std::optional<CampHallFaction::ShowArmor> show = faction ? faction->showArmor() : std::nullopt;
    if (show) {
        const auto* armor = mCtx.modules().get<GrowArmorManager>().getBaseVoByParts(
            static_cast<GrowArmorManager::PartType>(show->partyId));
        const int sex = mCtx.modules().get<RoleManager>().getRoleBaseVo().getSex();
        if (auto icon = badge->seek<engine::Picture>("iconArmor"); icon && armor) {
            icon->loadTexture(URLManager::getArmorGrowIconByURL(std::to_string(armor->getTid()), std::to_string(sex)));
        }
        const PropsBaseVo* item = mCtx.modules().get<PropsManager>().getPropsBaseVoByTid(show->itemId);
        if (auto bg = badge->seek<engine::Picture>("armorbg"); bg && item) {
            bg->loadTexture(URLManager::getCampSaleArmorIconColor(std::to_string(item->getColor())));
        }
    }
    // Stopped first so that repeated refreshes do not pile up breathing animations.
    badge->stopAllActions();
    UIAnim::playNodeAnim(UIDefine::NODE_ANIM_BREATHING, badge, {.time = 1});
    // Badges are held weakly, and entries for destroyed ones are dropped here. The check that
    // follows keeps a badge already in the list from getting a second click handler.
    std::erase_if(mBadgeBinds, [](const auto& bind) { return bind.first.expired(); });
    const bool bound = std::any_of(mBadgeBinds.begin(), mBadgeBinds.end(),
                                   [&badge](const auto& bind) { return bind.first.lock() == badge; });
    if (engine::Widget::Ptr btn = badge->seekByName("btnArmorSale"); btn && !bound) {
        mBadgeBinds.emplace_back(badge, btn->connect(engine::WidgetEvents::Clicked,
                                                     [this](const engine::WidgetEvent&) { click(kSaleArmor); }));
    }
}

// Has no effect until the shop label has been added, because the badge is looked up inside it.
void View3DCampHallComponent::updateGrowArmorState() {
    engine::Widget::Ptr shop = getLabel("shop");
    engine::Widget::Ptr badge = shop ? shop->seekByName("wtArmorSale") : nullptr;
    if (!badge) {
        return;
    }
    badge->setVisible(mCtx.modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::GrowArmor));
    onUpdataArmorInfo(badge);
}

// --- pick ---

void View3DCampHallComponent::onRayCastSingleAlliance(double x, double y, const std::string& state) {
    if (!mScene) {
        return;
    }
    const engine::Size screen = mCtx.game().getScreenSize();
    if (screen.width <= 0 || screen.height <= 0) {
        return;
    }
    const engine::Ray ray = mScene->getMainCamera()->getScreenRay({x / screen.width, y / screen.height});
    const auto hit = mScene->getScene()->getHitShapes().raycastSingle(ray, kPickDistance, kPickFlag);
    const int64_t place = hit ? hit->drawable->getParameterInt(kPickParam) : 0;
    std::string key;
    for (const auto& [k, b] : mBuildings) {
        if (place != 0 && b.place == place) {
            key = k;
        }
    }
    // A miss resets every model, so a building pressed and then left by the finger does not stay
    // enlarged.
    if (key.empty()) {
        for (auto& [k, b] : mBuildings) {
            setScale(*b.model, 1);
        }
        return;
    }
    Building& b = mBuildings.at(key);
    // A finish counts as a click only on the building where the press began. Pressing "lobby" and
    // releasing on "shop" reaches the last branch, which resets both and reports nothing.
    if (state == "click" || (state == "finish" && key == mLastPressed)) {
        setScale(*b.model, 1);
        click(key);
    } else if (state == "start") {
        mLastPressed = key;
        setScale(*b.model, kPressScale);
    } else {
        setScale(*b.model, 1);
        if (Building* last = building(mLastPressed)) {
            setScale(*last->model, 1);
        }
    }
}

// --- drag tilt ---

void View3DCampHallComponent::onHandleTouchBegan(engine::Vector2 point) {
    if (!mCanMove) {
        return;
    }
    mPressPoint = point;
    mPressed = true;
}

void View3DCampHallComponent::onHandleTouchMoved(engine::Vector2 point) {
    if (!mCanMove || !mPressed || !mPivot) {
        return;
    }
    const engine::Size screen = mCtx.game().getScreenSize();
    // The first move is measured from the press point and later ones from the previous move, so
    // each event adds only its own step.
    const engine::Vector2 from = mLastMove.value_or(mPressPoint.value_or(point));
    if (screen.width > 0 && screen.height > 0) {
        const engine::Vector3 r = mPivot->getRotation();
        // Vertical movement turns x and horizontal movement turns y. Moving 100 down on a height
        // of 1000 adds 0.3 to x.
        mPivot->setRotation({r.x + (point.y - from.y) / screen.height * kTiltPerScreen,
                             r.y + (point.x - from.x) / screen.width * kTiltPerScreen, r.z});
    }
    mLastMove = point;
}

void View3DCampHallComponent::onHandleTouchEnd(engine::Vector2) {
    if (!mCanMove || !mPressed || !mPivot) {
        return;
    }
    const engine::Vector3 r = mPivot->getRotation();
    TweenOptions o;
    // These are differences and not targets: with rest at 0 and the pivot at 1.5, the tween adds
    // -1.5. Dragging leaves z alone, so its difference is 0.
    o.offRotation3DX = mRestAngles.x - r.x;
    o.offRotation3DY = mRestAngles.y - r.y;
    o.offRotation3DZ = 0;
    TweenLite::to(mPivot, kTiltBackTime, std::move(o));
    mPressed = false;
    mLastMove.reset();
}

// --- camera ---

void View3DCampHallComponent::moveCamera() {
    engine::Node::Ptr far = findNode(kFar);
    engine::Node::Ptr now = findNode(kNow);
    if (!mScene || !far || !now || !mPivot) {
        return;
    }
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    main->setWorldPosition(far->getWorldPosition());
    TweenLite::killTweenOf(main);
    const engine::Vector3 angles = now->getRotation();
    // The tween drives the camera's local position, so the world goal is converted into the
    // pivot's space.
    const engine::Vector3 target = mPivot->worldToLocal(now->getWorldPosition());
    mCanMove = false;
    // Has to come before the new tween and timer are started, since it stops both kinds.
    resetCamera();
    TweenOptions o;
    o.x = target.x;
    o.y = target.y;
    o.z = target.z;
    o.rotationX = angles.x;
    o.rotationY = angles.y;
    o.rotationZ = angles.z;
    o.ease = Ease::SineIn;
    const LifetimeToken life = lifetimeToken();
    o.onComplete = [this, life](const std::vector<std::any>&) {
        // The tween may finish after this object is gone; the token is tested before any member is
        // touched.
        if (life.expired()) {
            return;
        }
        // Set before the callback, so its receiver already finds dragging allowed.
        mCanMove = true;
        if (mCallbacks.moveFinishEvent) {
            mCallbacks.moveFinishEvent();
        }
    };
    TweenLite::to(main, kFlightTime, std::move(o));
    addTimer();
}

// Puts the camera at the far node and cancels flight and zoom. Without that node only the position
// and rotation are left as they are.
void View3DCampHallComponent::resetCamera() {
    if (!mScene) {
        return;
    }
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    TweenLite::killTweenOf(main);
    if (engine::Node::Ptr far = findNode(kFar)) {
        main->setWorldPosition(far->getWorldPosition());
        main->setWorldRotation(far->getWorldRotation());
    }
    main->setFov(mSavedFov);
    stopCameraTimer();
}

void View3DCampHallComponent::addTimer() {
    stopCameraTimer();
    // The zoom starts kFovLift above the resting value, and onFovFrame brings it down.
    mFov = mSavedFov + kFovLift;
    mFovTimer = mCtx.game().timer().addFrameTimer<&View3DCampHallComponent::onFovFrame>(this);
}

void View3DCampHallComponent::stopCameraTimer() {
    if (mFovTimer != 0) {
        // The id is zeroed as it is used, so stopping twice kills the timer once.
        mCtx.game().timer().killFrameTimer(std::exchange(mFovTimer, 0));
    }
}

void View3DCampHallComponent::onFovFrame(double frameTime) {
    if (!mScene) {
        stopCameraTimer();
        return;
    }
    // The lift is used up when the frame times add up to 1: four frames of 0.25 land on the saved
    // value. The test below clamps an overshoot.
    mFov -= kFovLift * frameTime;
    if (mFov <= mSavedFov) {
        mScene->getMainCamera()->setFov(mSavedFov);
        stopCameraTimer();
        return;
    }
    mScene->getMainCamera()->setFov(mFov);
}

// --- states ---

void View3DCampHallComponent::setSelfOutlineSize(double width) {
    for (auto& [key, b] : mBuildings) {
        b.look.outlineWidth = width;
    }
}

void View3DCampHallComponent::setNorEffect(const std::string& key) {
    if (Building* b = building(key)) {
        b->look.outlineWidth = 0;
        b->look.outlineColor = NOR_COLOR;
    }
}

void View3DCampHallComponent::setSpecialEffect(const std::string& key) {
    if (Building* b = building(key)) {
        b->look.outlineWidth = kRedOutline;
        b->look.outlineColor = EXA_COLOR;
    }
}

// Switches a building between red, grey and normal. The label's tip icon is set only if the label
// exists, so a label added later needs another call.
void View3DCampHallComponent::setBuildingState(const std::string& key, int state) {
    Building* b = building(key);
    if (b == nullptr) {
        return;
    }
    // The old effect is stopped for every state, so repeating Red does not leave two playing.
    b->flag.stop();
    b->flag.reset();
    if (state == CampHallConst::BuildingState::Red) {
        b->look.grey = false;
        setSpecialEffect(key);
        b->scanOn = true;
        if (engine::Node::Ptr line = findNode("line" + key)) {
            b->flag = mCtx.modules().get<EffectManager>().play(kFlagEffect, line, false);
        }
        if (b->label) {
            // Placed 10 in from the right edge: on a label 200 wide, at x = 190.
            ThingTipIcon::show(b->label, b->label->getSize().width - 10, 10);
            if (engine::Widget::Ptr area = b->label->seekByName(ThingTipIcon::kAreaName)) {
                area->setScale(1.1);
            }
        }
        return;
    }
    // Forbid alone is grey; any other state that is not Red clears it.
    b->look.grey = state == CampHallConst::BuildingState::Forbid;
    setNorEffect(key);
    b->scanOn = false;
    if (b->label) {
        ThingTipIcon::hide(b->label);
    }
}

// --- scan sweep ---

void View3DCampHallComponent::setGradualStandScan() {
    // Closing first keeps a single sweep timer, as two would double the speed.
    closeGradualTimer();
    mScanTimer = mCtx.game().timer().addFrameTimer<&View3DCampHallComponent::setGradualStandScanSize>(this);
}

void View3DCampHallComponent::closeGradualTimer() {
    if (mScanTimer != 0) {
        mCtx.game().timer().killFrameTimer(std::exchange(mScanTimer, 0));
    }
}

// One height is shared by all buildings and cycles through rising, holding and restarting at 0.
void View3DCampHallComponent::setGradualStandScanSize(double frameTime) {
    if (mRising && mScanHeight < kScanTop) {
        mScanHeight += kScanSpeed * frameTime;
        for (Building* b : mSweep) {
            // Looks are written only while rising. A building switched on midway joins at the
            // current height, and one switched off drops to 0 at the next rising frame.
            b->look.scanHeight = b->scanOn ? mScanHeight : 0;
        }
        return;
    }
    mRising = false;
    // During the hold the looks keep their last height, which may lie slightly above kScanTop
    // because the final step is not clamped.
    if (mHoldTime < kScanHold) {
        mHoldTime += frameTime;
        return;
    }
    mScanHeight = 0;
    mRising = true;
    mHoldTime = 0;
}

// --- screen points ---

std::optional<std::pair<engine::Vector2, double>> View3DCampHallComponent::getBuildingScreenPosition(
    const std::string& key) const {
    const Building* b = building(key);
    engine::Node::Ptr mount = b ? findNode(key) : nullptr;
    if (!mount) {
        return std::nullopt;
    }
    const engine::Vector2 n = mScene->getMainCamera()->worldToScreen(mount->getWorldPosition());
    const engine::Size screen = mCtx.game().getScreenSize();
    const std::optional<ModelVo> vo = ModelManager::getBodyModelVo(b->modelId);
    // Fractions become pixels: 0.25 on a width of 1920 is 480. The height is the table's value and
    // not a pixel size, and is 0 without a configuration.
    return std::pair{engine::Vector2{n.x * screen.width, n.y * screen.height}, vo ? vo->row().getReal("body_height") : 0.0};
}
