/*
 * Loads a showcase scene, shows it in a 3D view under a parent widget, and lets drags and tweens
 * move the model root and the main camera. The constructor makes only the view; active() picks or
 * builds the scene and hands it to the view, and deactive() undoes that. Work on the character
 * goes through the scene root, which exists from a successful active() until deactive(), so the
 * setters do nothing outside that span. Dragging is connected separately, by initListener() or
 * addToParent(). Weather is a separate pair of calls too, and deactive() does not leave it.
 */
#include "game/common/view3D/View3DCreatePlayerModelComponent.h"

#include <utility>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Light.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/scene/LivethingConst.h"

namespace {

constexpr const char* kSkyNode = "sky_01";
constexpr const char* kHolyLightNode = "HolyLight";
constexpr const char* kVertexLightMarker = "vertex";
// Turn added by each repeat of the sky's endless action: 0.5 on the Y axis, so 120 repeats add up
// to 60.
constexpr engine::Vector3 kSkyTurn{0, 0.5, 0};

// Walks the tree depth first, a node before its children. That order decides which light counts as
// the last one in firstCascadeSplit.
void collectLights(const engine::Node::Ptr& n, std::vector<engine::Node::Ptr>& out) {
    if (n->hasComponent(engine::Light::kComponentName)) {
        out.push_back(n);
    }
    for (const engine::Node::Ptr& c : n->getChildren()) {
        collectLights(c, out);
    }
}

std::vector<std::shared_ptr<engine::Light>> lightsOf(const engine::Scene& scene) {
    std::vector<engine::Node::Ptr> nodes;
    collectLights(scene.getRoot(), nodes);
    std::vector<std::shared_ptr<engine::Light>> out;
    for (const engine::Node::Ptr& n : nodes) {
        out.push_back(n->getComponent<engine::Light>(engine::Light::kComponentName));
    }
    return out;
}

// Switches lights to per-vertex and never back, so running it again on the same scene changes
// nothing. A light needs both the directional flag and the lower-case marker in its node's name.
void makeVertexLights(const engine::Scene& scene) {
    std::vector<engine::Node::Ptr> nodes;
    collectLights(scene.getRoot(), nodes);
    for (const engine::Node::Ptr& n : nodes) {
        auto light = n->getComponent<engine::Light>(engine::Light::kComponentName);
        if (light->directional && n->getName().find(kVertexLightMarker) != std::string::npos) {
            light->perVertex = true;
        }
    }
}

// The last shadow-casting light found wins.
double firstCascadeSplit(const engine::Scene& scene) {
    // Stays 0 when no light casts shadows.
    double split = 0;
    for (const auto& light : lightsOf(scene)) {
        if (light->castShadows) {
            split = light->shadowCascade[0];
        }
    }
    return split;
}

// What the shared and the private builds have in common: the resource and its area, the
// lights and fog, the model root with the loader following it, the sector agent, the camera
// node, the sky and the main camera. None, with the error logged, when a node is missing.
struct Built {
    engine::StageScene::Ptr stage;
    engine::Node::Ptr root;
    engine::Camera::Ptr camera;
};
// Builds in a fixed order: load, find nodes, lights and fog, post effects, then the caller's hook,
// then the loader and the sky. The hook lets the private build set its viewports on the stage's
// render settings; the shared build passes none.
std::optional<Built> buildCommon(AppContext& ctx, std::string name, const std::string& path,
                                 std::function<void(engine::StageScene&)> beforeCamera) {
    Built b;
    b.stage = View3DStage::createScene(ctx, std::move(name));
    // The node search runs only after a successful load. Either failure releases the half-built
    // stage here, so callers get nothing to clean up.
    if (!View3DStage::loadScene(*b.stage, path) ||
        !View3DStage::findStageNodes(*b.stage, path, View3DCreatePlayerModelComponent::kRootNode, b.root, b.camera)) {
        View3DStage::releaseScene(b.stage);
        return std::nullopt;
    }
    View3DStage::setLightsAndFog(*b.stage, true);
    engine::PostEffectSettings& fx = b.stage->getPostEffects();
    fx.fxaa2 = true;
    fx.fxaa3 = true;
    fx.noise = true;
    if (beforeCamera) {
        beforeCamera(*b.stage);
    }
    // The loader starts from where the model root stands and then follows that node as its eye.
    b.stage->getLoader().startPosition = b.root->getWorldPosition();
    b.stage->getLoader().eyeNode = b.root;
    View3DStage::watchSectors(ctx, b.root, [] { return true; });
    // The sky is optional: a scene without this node is still built, just with nothing turning.
    if (engine::Node::Ptr sky = b.stage->findNode(kSkyNode)) {
        sky->runAction(engine::act::repeatForever(engine::act::rotateBy3D(1, kSkyTurn)));
    }
    return b;
}

} // namespace

View3DCreatePlayerModelComponent::View3DCreatePlayerModelComponent(AppContext& ctx, Param param)
    : mCtx(ctx), mParam(std::move(param)) {
    initView3D();
}

View3DCreatePlayerModelComponent::~View3DCreatePlayerModelComponent() {
    // A stage dropped while shown lets go of the parent's handlers that point at it.
    if (mParam.parent && mParam.touch) {
        removeListener();
    }
    // Still set here if the stage was never deactivated, or was deactivated with
    // delayReleaseScene, which leaves the release to this point.
    if (mPrivateScene) {
        View3DStage::releaseScene(mPrivateScene);
    }
}

// Fills the record only after the whole build has succeeded. After a failure the record still
// holds no scene, so a later call tries again, and initScene() falls back to a private build.
void View3DCreatePlayerModelComponent::initCommonScene(AppContext& ctx, ::CommonSceneData& sceneData,
                                                       const Param& param) {
    if (sceneData.scene) {
        return;
    }
    log_warn("View3DCreatePlayerModelComponent initCommonScene");
    // No hook, because no 3D view takes part in this build. initScene() points the render settings
    // at a view when a stage takes the scene over.
    std::optional<Built> b = buildCommon(ctx, kSceneName, param.scene, {});
    if (!b) {
        return;
    }
    engine::StageScene& stage = *b->stage;
    View3DStage::copyCamera(stage, *b->camera);
    double split = firstCascadeSplit(*stage.getScene());
    double zoom = View3DStage::applyAspectZoom(ctx, *stage.getMainCamera());
    // The reflection plane needs the flag, a model and a texture together. Only this shared build
    // reads them; a private scene gets no plane from buildPrivateScene().
    if (param.showRP && !param.rpModel.empty() && !param.rpTexture.empty()) {
        auto plane = engine::Node::create(std::string(View3DStage::kReflectionPlane));
        stage.getRoot()->addChild(plane);
        // With the marker node present, the plane takes the model root's position and the marker's
        // scale. Without it, only the fallback position is set.
        if (engine::Node::Ptr at = stage.findNode(View3DStage::kReflectNode)) {
            plane->setPosition(b->root->getWorldPosition());
            plane->setScale(at->getScale());
        } else {
            plane->setPosition(View3DStage::kReflectionFallback);
        }
        auto rp = plane->createComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
        rp->fresnelPower = 1.0;
        rp->waterTint = {1.0, 1.0, 1.0};
        rp->model = param.rpModel;
        rp->noiseTexture = param.rpTexture;
        rp->castShadows = false;
        // Uses the same zoom that applyAspectZoom returned for the main camera, so the camera has
        // to be adjusted before the plane is made.
        rp->textureZoom = zoom;
    }
    sceneData.scene = stage.getScene();
    sceneData.stageScene = b->stage;
    sceneData.sceneEffect = engine::EndlessScene::renderSettings(*stage.getScene());
    sceneData.root = b->root;
    sceneData.camera = b->camera;
    sceneData.initSplit = split;
}

void View3DCreatePlayerModelComponent::initView3D() {
    if (mView3D) {
        return;
    }
    mView3D = View3DStage::makeStageWidget(mCtx, mParam.parent, mParam.vpRender, false);
    // Twice the view's reported screen size each way, so four times the pixels: 640 by 360 renders
    // at 1280 by 720.
    mView3D->setRenderResolution(engine::Size{mView3D->getScreenWidth() * 2, mView3D->getScreenHeight() * 2});
}

// Needs the view from initView3D(), since the hook reads its viewport while the stage is being
// built. On failure no member has been changed, and mScene stays null.
bool View3DCreatePlayerModelComponent::buildPrivateScene() {
    std::optional<Built> b = buildCommon(mCtx, "", mParam.scene, [&](engine::StageScene& stage) {
        engine::SceneRenderSettings& render = stage.getRenderSettings();
        render.mainViewport = mView3D->getViewport();
        render.postEffectViewport = mView3D->getViewport();
    });
    if (!b) {
        return false;
    }
    mPrivateScene = b->stage;
    mScene = b->stage->getScene();
    // Works on mScene, so it has to come after the assignment above.
    makeDirectionalLightPerVertex();
    mCameraStartPos = mScene->getMainCamera()->getPosition();
    View3DStage::copyCamera(*b->stage, *b->camera);
    mInitCascade = firstCascadeSplit(*mScene);
    View3DStage::applyAspectZoom(mCtx, *mScene->getMainCamera());
    mSceneEffect = engine::EndlessScene::renderSettings(*mScene);
    mSceneRoot = b->root;
    mCamera = b->camera;
    return true;
}

// Tries three sources in order: the record's scene, a scene this stage still holds, then a new
// private build. The private build therefore also covers a record that is present but empty.
void View3DCreatePlayerModelComponent::initScene() {
    ::CommonSceneData* shared = mParam.sceneData;
    if (shared && shared->scene) {
        // The stage's own hold: the record may let go of the scene while the stage shows it.
        mScene = shared->scene;
        mSceneEffect = shared->sceneEffect;
        // The record's root and camera are locked from weak references; the scene held just above
        // is what the stage keeps alive itself.
        mSceneRoot = shared->root.lock();
        mCamera = shared->camera.lock();
        mInitCascade = shared->initSplit;
        makeDirectionalLightPerVertex();
        // These settings belong to the shared scene, so they point at the view of whichever stage
        // ran this last.
        if (auto render = mSceneEffect.lock()) {
            render->mainViewport = mView3D->getViewport();
        }
        mCameraStartPos = mScene->getMainCamera()->getPosition();
        return;
    }
    // A scene held already (a private one, or a shared one the record has let go of) stays.
    if (mScene) {
        // deactive() always drops the root, even when delayReleaseScene keeps the scene, so it is
        // looked up again by name.
        if (!mSceneRoot) {
            mSceneRoot = findNode(kRootNode);
        }
        return;
    }
    buildPrivateScene();
}

engine::Node::Ptr View3DCreatePlayerModelComponent::findNode(const std::string& name) const {
    return mScene ? mScene->getRoot()->getChild(name, true) : nullptr;
}

engine::Node::Ptr View3DCreatePlayerModelComponent::findNodeOrLog(const std::string& name) const {
    engine::Node::Ptr n = findNode(name);
    if (!n) {
        log_error("没有名字为" + name + " 的node");
    }
    return n;
}

void View3DCreatePlayerModelComponent::enterWeather(const std::string& name) {
    if (!mScene) {
        return;
    }
    // The weather system is shared through the engine, not owned by the stage. It is moved to this
    // scene before the weather starts, and leaveWeather() has to be called to move it back.
    engine::WeatherSystem& weather = mCtx.engine().scenes().weather();
    weather.setScene(mScene);
    weather.enterWeather(name);
    if (engine::Node::Ptr light = findNode(kHolyLightNode)) {
        light->setAdopter(mSceneRoot);
    }
}

void View3DCreatePlayerModelComponent::leaveWeather() {
    engine::WeatherSystem& weather = mCtx.engine().scenes().weather();
    // Leaves the weather while the system is still on its current scene, and only then returns it
    // to the game's own scene.
    weather.leaveWeather();
    weather.setScene(mCtx.game().getScene());
}

// Sets how far the first shadow cascade reaches. With the floor in view it is the split recorded
// at build time; otherwise it is the distance from the named node to the model root plus the
// margin, so a node 30 units away gives 30 + 70 = 100. The node is looked up in both cases, and a
// missing one leaves the lights as they were.
void View3DCreatePlayerModelComponent::setLightShadowCascade(const std::string& nodeName, bool canSeeTheFloor) {
    engine::Node::Ptr n = findNodeOrLog(nodeName);
    if (!n) {
        return;
    }
    double split = mInitCascade;
    if (!canSeeTheFloor) {
        engine::Vector3 root = mSceneRoot ? mSceneRoot->getWorldPosition() : engine::Vector3{};
        split = ExtendMath::get_distance_by_two_point(n->getWorldPosition(), root) + kCascadeMargin;
    }
    for (const auto& light : lightsOf(*mScene)) {
        if (light->castShadows) {
            // Only the first split is used; the other three are zeroed. On a shared scene this
            // changes the lights for every stage showing it, and mInitCascade keeps the value to
            // go back to.
            light->shadowCascade = {split, 0, 0, 0};
        }
    }
}

void View3DCreatePlayerModelComponent::makeDirectionalLightPerVertex() {
    if (mScene) {
        makeVertexLights(*mScene);
    }
}

void View3DCreatePlayerModelComponent::setVisible(bool visible) { mView3D->setVisible(visible); }

// Clears the old parent's handlers before mParam.parent changes, since removeListener() works on
// the current parent. A null widget, or the same one, keeps the view where it is and just
// reconnects the handlers.
void View3DCreatePlayerModelComponent::addToParent(const engine::Widget::Ptr& widget) {
    if (mParam.parent) {
        removeListener();
    }
    if (widget && widget != mParam.parent) {
        mParam.parent = widget;
        mView3D->removeFromParent();
        widget->addChild(mView3D);
        engine::Size p = widget->getSize();
        // Half the width and the full height: a 400 by 600 parent places the view at (200, 600).
        mView3D->setPosition(p.width / 2, p.height);
    }
    initListener();
}

// The flag is set and the quality raise sent even when no scene could be built, so deactive()
// still runs and sends the matching restore.
void View3DCreatePlayerModelComponent::active() {
    mIsActived = true;
    initScene();
    if (mScene) {
        mView3D->setScene(mScene, mScene->getMainCamera());
    }
    View3DStage::sendQualityRaise(mCtx);
}

void View3DCreatePlayerModelComponent::deactive() {
    // Stops a second call, or one without active(), from sending a quality restore that has no
    // raise to match.
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    // Has to run before the scene is let go: it reaches the main camera through mScene. For a
    // scene that lives on, it also puts the camera back for the next showing.
    resetCameraPos();
    TweenLite::killTweenOf(mSceneRoot);
    mSceneRoot.reset();
    // With the delay set, the scene stays held and the next active() can reuse it. Otherwise a
    // private scene is released, while a shared one only loses this stage's hold.
    if (!mParam.delayReleaseScene) {
        if (mPrivateScene) {
            View3DStage::releaseScene(mPrivateScene);
        }
        mScene.reset();
        mCamera.reset();
    }
    deactiveModel();
    removeListener();
    mView3D->setScene(nullptr, nullptr);
    View3DStage::sendQualityRestore(mCtx);
}

void View3DCreatePlayerModelComponent::turnByAngle(double degrees) {
    if (!mSceneRoot) {
        return;
    }
    engine::Vector3 dir = mSceneRoot->getDirection();
    double len = dir.length();
    // A zero direction cannot be normalised; the division below would be by zero.
    if (len == 0) {
        return;
    }
    // Scales to unit length before rotating: (0, 0, 2) is multiplied by 0.5 and becomes (0, 0, 1).
    mSceneRoot->setDirection(ExtendMath::vector3_rotateByAngle(dir * (1 / len), degrees));
}

void View3DCreatePlayerModelComponent::dirRevert() {
    if (mSceneRoot) {
        // Snaps to face +Z at once, unlike resetRotation(), which glides.
        mSceneRoot->setDirection({0, 0, 1});
    }
}

void View3DCreatePlayerModelComponent::setScale(double s) {
    if (mSceneRoot) {
        mSceneRoot->setScale(s);
    }
}

void View3DCreatePlayerModelComponent::setModelPosition(engine::Vector3 pos) {
    if (mSceneRoot) {
        mSceneRoot->setPosition(pos);
    }
}

void View3DCreatePlayerModelComponent::modelToPosX(double x) {
    if (mSceneRoot) {
        engine::Vector3 p = mSceneRoot->getPosition();
        mSceneRoot->setPosition({x, p.y, p.z});
    }
}

void View3DCreatePlayerModelComponent::modelToPosY(double y) {
    if (mSceneRoot) {
        engine::Vector3 p = mSceneRoot->getPosition();
        mSceneRoot->setPosition({p.x, y, p.z});
    }
}

void View3DCreatePlayerModelComponent::onHandleTouchBegan(const engine::WidgetEvent& e) {
    // Only touch 0 can start a drag or turn the model, so extra fingers do not make it jump.
    if (e.touchId != 0) {
        return;
    }
    mLastTouchPos = e.point;
    mTouchBegan = true;
}

// Serves both the ended and the leaved event. After it, moves are ignored until touch 0 begins
// again.
void View3DCreatePlayerModelComponent::onHandleTouchEnded(const engine::WidgetEvent&) { mTouchBegan = false; }

void View3DCreatePlayerModelComponent::onHandleTouchMoved(const engine::WidgetEvent& e) {
    if (e.touchId != 0 || !mTouchBegan) {
        return;
    }
    // The turn depends on direction, not distance. Moving from x 100 to 103 turns by -10 degrees,
    // to 97 by +10, and a purely vertical move not at all.
    if (e.point.x > mLastTouchPos.x) {
        turnRight();
    } else if (e.point.x < mLastTouchPos.x) {
        turnLeft();
    }
    // Stored on each accepted move, so the next one is compared with the previous event and not
    // with the start of the drag.
    mLastTouchPos = e.point;
}

void View3DCreatePlayerModelComponent::initListener() {
    if (!mParam.touch || !mParam.parent) {
        return;
    }
    engine::Widget& parent = *mParam.parent;
    // Wraps a member function as a widget handler. The handler holds a plain pointer to this
    // stage, which is why the destructor disconnects the parent.
    auto on = [this](void (View3DCreatePlayerModelComponent::*fn)(const engine::WidgetEvent&)) {
        return [this, fn](const engine::WidgetEvent& e) { (this->*fn)(e); };
    };
    parent.connect(engine::WidgetEvents::TouchBegan, on(&View3DCreatePlayerModelComponent::onHandleTouchBegan));
    parent.connect(engine::WidgetEvents::TouchEnded, on(&View3DCreatePlayerModelComponent::onHandleTouchEnded));
    parent.connect(engine::WidgetEvents::TouchLeaved, on(&View3DCreatePlayerModelComponent::onHandleTouchEnded));
    parent.connect(engine::WidgetEvents::TouchMoved, on(&View3DCreatePlayerModelComponent::onHandleTouchMoved));
}

void View3DCreatePlayerModelComponent::removeListener() {
    if (mParam.parent) {
        mParam.parent->disconnectAll();
    }
    // Ends a drag in progress, so moves arriving after a reconnect need a new touch first.
    mTouchBegan = false;
}

void View3DCreatePlayerModelComponent::tweenCameraToNode(const std::string& nodeName, double seconds,
                                                         std::function<void()> onComplete) {
    engine::Node::Ptr n = findNodeOrLog(nodeName);
    if (!n) {
        return;
    }
    const engine::Camera::Ptr& camera = mScene->getMainCamera();
    // Drops a glide still running, so two tweens do not pull the camera towards different spots.
    TweenLite::killTweenOf(camera);
    engine::Vector3 to = n->getPosition();
    TweenOptions o;
    o.x = to.x;
    o.y = to.y;
    o.z = to.z;
    if (onComplete) {
        // The tween can outlast the stage. The token is copied into the callback and checked
        // first, so the caller's completion is skipped once the stage is gone.
        LifetimeToken life = lifetimeToken();
        o.onComplete = [life, onComplete = std::move(onComplete)](const std::vector<std::any>&) {
            if (!life.expired()) {
                onComplete();
            }
        };
    }
    TweenLite::to(camera, seconds, o);
}

void View3DCreatePlayerModelComponent::tweenAvatarToNode(const std::string& nodeName, double seconds,
                                                         std::function<void()> onComplete) {
    engine::Node::Ptr n = findNodeOrLog(nodeName);
    if (!n) {
        return;
    }
    if (mShowModel) {
        mShowModel->setBornEnabled(false);
    }
    if (!mSceneRoot) {
        return;
    }
    TweenLite::killTweenOf(mSceneRoot);
    engine::Vector3 to = n->getPosition();
    TweenOptions o;
    o.x = to.x;
    o.y = to.y;
    o.z = to.z;
    if (onComplete) {
        LifetimeToken life = lifetimeToken();
        // Captures the stage itself as well as the token, so no member may be touched before the
        // token has been checked.
        o.onComplete = [this, life, onComplete = std::move(onComplete)](const std::vector<std::any>&) {
            if (life.expired()) {
                return;
            }
            onComplete();
            // The completion may have dropped the stage's owner; the stage itself checks again.
            if (!life.expired() && mShowModel) {
                mShowModel->setBornEnabled(true);
            }
        };
    }
    TweenLite::to(mSceneRoot, seconds, o);
}

void View3DCreatePlayerModelComponent::resetCameraPos() {
    if (!mScene) {
        return;
    }
    const engine::Camera::Ptr& camera = mScene->getMainCamera();
    // A running tween would otherwise move the camera away again after the position is set.
    TweenLite::killTweenOf(camera);
    camera->setPosition(mCameraStartPos);
}

void View3DCreatePlayerModelComponent::resetRotation() {
    // Looks the root up by name in the scene, so it works without mSceneRoot as long as a scene is
    // held.
    engine::Node::Ptr root = findNode(kRootNode);
    if (!root) {
        return;
    }
    engine::Vector3 euler = root->getRotation();
    TweenLite::killTweenOf(root);
    TweenOptions o;
    // X and Z are given their current values as targets, so only the turn around Y runs back to 0.
    o.rotationX = euler.x;
    o.rotationY = 0.0;
    o.rotationZ = euler.z;
    TweenLite::to(root, kResetRotationSeconds, o);
}

void View3DCreatePlayerModelComponent::deactiveModel() {
    if (mShowModel) {
        mShowModel->deactive();
        mShowModel.reset();
    }
}

const char* View3DCreatePlayerModelComponent::spotOf(std::optional<int> sex) {
    // An empty optional never equals a value, so an unknown sex takes the other spot.
    return sex == LivethingConst::Sex::Man ? kManSpot : kOtherSpot;
}

// Needs the root from active(). The model goes under a child of the root named after the index,
// such as model_node3 for 3, so turning, scaling or moving the root carries it along. An existing
// child of that name is reused.
void View3DCreatePlayerModelComponent::addShowModel(std::optional<int> sex, int64_t index, const Appearance& param) {
    if (!mSceneRoot) {
        return;
    }
    if (engine::Node::Ptr spot = findNode(spotOf(sex))) {
        mSceneRoot->setPosition(spot->getPosition());
    }
    const std::string childName = "model_node" + std::to_string(index);
    engine::Node::Ptr child = mSceneRoot->getChild(childName);
    if (!child) {
        child = engine::Node::create(childName);
        mSceneRoot->addChild(child);
    }
    mShowModel = std::make_unique<ShowModelComponent>(mCtx, ShowModelComponent::Param{child, false});
    // The component is activated before it gets its appearance.
    mShowModel->active();
    mShowModel->update(param, false);
}

// Changes the current model in place and ignores the index. Without a model it does nothing;
// without a root or spot the appearance is still updated and only the move is skipped.
void View3DCreatePlayerModelComponent::updateShowModel(std::optional<int> sex, int64_t, const Appearance& param) {
    if (!mShowModel) {
        return;
    }
    if (mSceneRoot) {
        if (engine::Node::Ptr spot = findNode(spotOf(sex))) {
            mSceneRoot->setPosition(spot->getPosition());
        }
    }
    mShowModel->update(param, false);
}
