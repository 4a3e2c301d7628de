/*
 * Shows a map scene in a 3D stage with fort widgets on camera-facing canvases, effect lines
 * between nodes, effects at named nodes and one boss model. setUp makes the stage widget and
 * active loads the scene; forts, lines, effects and the boss are added after that, because active
 * empties their lists. Scene objects are found by node name, and mClickIndex, counted from 1,
 * picks both the boss's point and the canvas for its label. mCameraClose keeps forts and lines
 * hidden during a near view. deactive drops the scene and all that was added to it.
 */
#include "game/common/view3D/View3DMapComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/Engine.h"
#include "engine/scene/BakedModel.h"
#include "engine/scene/Light.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/UISystem.h"
#include "game/common/view3D/ThingModelComponent.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/EffectManager.h"
#include "game/model/ModelConst.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"

namespace {

constexpr const char* kRenderPath = "RenderPaths/Forward.rp";
constexpr const char* kMapNode = "map";
constexpr const char* kHolyLight = "HolyLight";
constexpr const char* kMonsterPoint = "monstpoint";
constexpr const char* kGuidePoint = "point1";
constexpr const char* kFortCanvas = "FortCanvas";
constexpr const char* kGuideCanvas = "GuideCanvas";
constexpr const char* kFortWidget = "fort";
constexpr const char* kLeftMarker = "leftNode";
constexpr const char* kBossLabel = "bossNameLv";
constexpr const char* kLineEnd = "hit_001";
constexpr const char* kLineBody = "line";
constexpr engine::Vector3 kHolyLightPark{0, -100, 0};
// Distance covered by one repeat of the line texture: nodes 2000 apart give a scale of 2000 / 800
// = 2.5.
constexpr double kLineTileLength = 800;
constexpr uint32_t kView3DMapComponentUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);

// Readable form for the log. The lines themselves are kept under the pair, since joined text can
// be the same for different pairs.
std::string lineName(const View3DMapComponent::LineKey& key) { return key.first + "_" + key.second; }

} // namespace

// Holds one pooled model for the boss until destroy.
View3DMapComponent::View3DMapComponent(AppContext& ctx, Params params) : mCtx(ctx), mParams(std::move(params)) {
    ObjectPool& pool = ctx.modules().get<ObjectPool>();
    mBorn = &pool.getObject<ThingModelComponent>();
    mBorn->init(ctx);
    engine::Size screen = ctx.game().getScreenSize();
    constexpr double kDesignRatio = 720.0 / 1280.0;
    // Shortens the near camera's offset on screens taller in proportion than the design: 1024 by
    // 768 has ratio 0.75, so the offset is multiplied by 0.5625 / 0.75 = 0.75. Wider screens keep
    // it whole.
    if (screen.width > 0 && screen.height / screen.width > kDesignRatio) {
        mCameraCloseOffset = mCameraCloseOffset * (kDesignRatio / (screen.height / screen.width));
    }
}

View3DMapComponent::~View3DMapComponent() { destroy(); }

// Must run before active, which uses mView3D without a check; a second call changes nothing.
void View3DMapComponent::setUp() {
    if (!mView3D) {
        mView3D = View3DStage::makeStageWidget(mCtx, mParams.parent, kRenderPath, true);
    }
}

// Runs once, whether called by the owner or the destructor. mBorn is null afterwards, so the map
// must not be activated again.
void View3DMapComponent::destroy() {
    if (mReleased) {
        return;
    }
    mReleased = true;
    // The widgets are taken off the canvases while the list still holds them; deactive clears that
    // list.
    for (const engine::FaceCameraCanvas::Ptr& canvas : mCanvasList) {
        canvas->getWidgetRoot()->removeAllChildren();
    }
    mCanvasList.clear();
    // The pool owns the boss model: once it has gone at shutdown, so has the model.
    ObjectPool* pool = mCtx.modules().find<ObjectPool>();
    if (!pool) {
        mBorn = nullptr;
        return;
    }
    // Destroyed while shown, the map still gives its raise its restore and the UI camera back.
    deactive();
    // deactive returns early on an inactive map, so the lines are stopped here for that case too.
    stopAllLineEffect();
    pool->freeObject(*mBorn);
    mBorn = nullptr;
}

// Gives null when there is no scene, so callers treat an inactive map just like a missing node.
engine::Node::Ptr View3DMapComponent::findNode(const std::string& name) const {
    return mScene ? mScene->findNode(name) : nullptr;
}

engine::Camera::Ptr View3DMapComponent::getMainCamera() const { return mScene ? mScene->getMainCamera() : nullptr; }

// Builds into a local scene and moves it to mScene only after the camera and the map node are
// found. A failure therefore leaves mScene null, and the next active can try again.
bool View3DMapComponent::initScene() {
    engine::StageScene::Ptr scene = View3DStage::createScene(mCtx, "View3DMapComponent");
    scene->getTerrainGroup().unloadDetailDefinitions();
    scene->getTerrainGroup().loadDetailDefinitions(std::string(View3DStage::kTerrainDetails));
    if (!View3DStage::loadScene(*scene, mParams.scene)) {
        View3DStage::releaseScene(scene);
        return false;
    }
    // A node of the right name that is not a camera counts as missing too.
    auto authored = std::dynamic_pointer_cast<engine::Camera>(scene->findNode(View3DStage::kCameraNode));
    engine::Node::Ptr map = scene->findNode(kMapNode);
    if (!authored || !map) {
        // Names one missing node: the camera if that is absent, otherwise the map node.
        log_error("界面3D场景缺少节点：", mParams.scene, authored ? kMapNode : View3DStage::kCameraNode);
        View3DStage::releaseScene(scene);
        return false;
    }
    mScene = std::move(scene);
    LifetimeToken life = lifetimeToken();
    uint64_t activation = mActivation;
    // The life token comes first in the test, since isCurrent may not be called on a destroyed
    // object. The activation number shuts out touches that belong to an earlier showing.
    mShapeTouched = mScene->getScene()->onShapeTouched(
        [this, life, activation](const engine::Node::Ptr& node, const engine::TouchShape& shape) {
            if (!life.expired() && isCurrent(activation)) {
                onClickModelHandler(node, shape);
            }
        });
    mScene->setLightmapsEnabled(true);
    engine::SceneRenderSettings& render = mScene->getRenderSettings();
    render.mainViewport = mView3D->getViewport();
    render.postEffectViewport = mView3D->getViewport();
    render.postEffects.fxaa2 = false;
    render.postEffects.fxaa3 = false;
    render.postEffects.noise = true;
    render.postEffects.glow = true;
    if (engine::Node::Ptr light = findNode(kHolyLight)) {
        // The light waits below the map until setHolyLightVisible hangs it under a boss point.
        light->setPosition(kHolyLightPark);
        setHolyLightVisible(false);
    }
    View3DStage::watchSectors(mCtx, mScene->getRoot(),
                              [this, life, activation] { return !life.expired() && isCurrent(activation); });
    setUpCamera(*authored);
    // deactive does not reset mClickIndex, so a scene can be built with a fort still chosen.
    if (mClickIndex != 0) {
        mIsClick = false;
    }
    return true;
}

void View3DMapComponent::active() {
    // A second activation would remember the map's own camera as the one to give back, and
    // raise the quality once more against one restore.
    if (mIsActived) {
        return;
    }
    // Raised before initScene, whose callbacks capture it.
    ++mActivation;
    mIsActived = true;
    // deactive kills the camera tweens without touching this flag, so it is cleared here.
    mCameraMoving = false;
    if (!mScene && !initScene()) {
        mIsActived = false;
        return;
    }
    // Added only when it hangs elsewhere, so a widget already in place is not added twice.
    if (mParams.parent && mView3D->getParent() != mParams.parent.get()) {
        mParams.parent->addChild(mView3D);
    }
    initListener();
    // Everything the owner entered before this call is forgotten, fort flags and kinds included,
    // so it must be entered again after each activation.
    mCanvasList.clear();
    mEffectList.clear();
    mFortEnable.clear();
    mFortType.clear();
    mEffect.clear();
    mBorn->setViewMask(kView3DMapComponentUIActor);
    mBorn->setCastShadows(true);
    View3DStage::sendQualityRaise(mCtx);
}

void View3DMapComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    // Both cameras are fetched while the scene still exists; after releaseScene there would be no
    // main camera to stop.
    TweenLite::killTweenOf(getMoveCamera());
    TweenLite::killTweenOf(getMainCamera());
    // Assigning an empty connection drops the touch handler before the scene goes.
    mShapeTouched = engine::ScopedConnection();
    mMoveCamera.reset();
    View3DStage::releaseScene(mScene);
    mLastTouchPos.reset();
    bTouchBegin = false;
    mCanvasList.clear();
    stopAllLineEffect();
    stopAllEffect();
    mBorn->deactive();
    removeListener();
    mView3D->setScene(nullptr, nullptr);
    mUICamera.giveBack(mCtx);
    // Without this, addModel would take the same boss in the next activation as already shown and
    // return early.
    mMonsterId.reset();
    mModelId.reset();
    View3DStage::sendQualityRestore(mCtx);
}

// Puts a fort's widget on a canvas under the node named by fortKey, reusing the node's canvas if
// it has one. Call it once per fort in the order of their numbers, because currentCanvas finds a
// canvas by its place in mCanvasList. A fort that fails the node or widget check takes no place
// there.
void View3DMapComponent::addFortItem(const engine::Widget::Ptr& widget, const std::string& fortKey, int index) {
    mView3D->requestUpdate3DUIScale();
    engine::Node::Ptr node = findNode(fortKey);
    if (!node || !widget) {
        log_error("远征地图缺少据点节点：", fortKey);
        return;
    }
    auto canvas = std::dynamic_pointer_cast<engine::FaceCameraCanvas>(node->getChild(kFortCanvas));
    if (!canvas) {
        canvas = engine::FaceCameraCanvas::create(kFortCanvas);
        node->addChild(canvas);
    }
    // The fort widgets fade.
    mCtx.engine().uiSystem().joinCanvas(*canvas);
    engine::Size size = widget->getSize();
    canvas->touchEnabled = true;
    canvas->faceCameraMode = 1;
    canvas->fixedScreenSize = true;
    canvas->anchor = {0.5, 0.5};
    canvas->setSize(size.width, size.height);
    // Scene geometry in front of a fort covers it, unlike the guide canvas, which has the test
    // off.
    canvas->depthTest = true;
    canvas->renderOrder = ViewModelConst::MAX_RENDER_ORDER - 1;
    mCanvasList.push_back(canvas);

    // With its anchor in the middle, the widget fills the canvas exactly: one of 200 by 80 is
    // placed at (100, 40).
    widget->setPosition(size.width / 2, size.height / 2);
    widget->setAnchorPoint({0.5, 0.5});
    widget->setName(kFortWidget);
    widget->setOpacity(1.0);
    canvas->getWidgetRoot()->addChild(widget);

    // A shape left from an earlier call is reused and only given the new size and index.
    auto shape = node->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    if (!shape) {
        shape = node->createComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    }
    shape->width = size.width;
    shape->height = size.height;
    shape->params["Index"] = index;

    // Forts are hidden while the camera is near.
    if (mCameraClose) {
        // A fade still running on the widget would overwrite the opacity set next.
        TweenLite::killTweenOf(widget);
        widget->setOpacity(0);
    }
}

// Accepts any key without checking for a node; a repeat overwrites the value.
void View3DMapComponent::setFortEnable(const std::string& fortKey, bool enable) { mFortEnable[fortKey] = enable; }

void View3DMapComponent::setFortType(const std::string& fortKey, int kind) { mFortType[fortKey] = kind; }

void View3DMapComponent::cleartFortData() {
    mFortEnable.clear();
    mFortType.clear();
}

// Finds the forts by the name addFortItem gave them. Visibility is separate from opacity, so a
// fort shown here can still be transparent from setAllFortAlpha.
void View3DMapComponent::makeFortVisible(bool visible) {
    for (const engine::FaceCameraCanvas::Ptr& canvas : mCanvasList) {
        if (engine::Widget::Ptr fort = canvas->getWidgetRoot()->seekByName(kFortWidget)) {
            fort->setVisible(visible);
        }
    }
}

void View3DMapComponent::setAllFortAlpha(double alpha, bool animated) {
    for (const engine::FaceCameraCanvas::Ptr& canvas : mCanvasList) {
        engine::Widget::Ptr fort = canvas->getWidgetRoot()->seekByName(kFortWidget);
        if (!fort) {
            continue;
        }
        // Stops an earlier fade, which would otherwise go on changing the opacity beside the new
        // value. The tween starts from whatever opacity the fort has reached.
        TweenLite::killTweenOf(fort);
        if (animated) {
            TweenLite::to(fort, mTweenTime, TweenOptions{.alpha = alpha});
        } else {
            fort->setOpacity(alpha);
        }
    }
}

// Forgets the canvases without removing them from their nodes. Fades and visibility calls no
// longer reach them, but addFortItem finds and reuses them.
void View3DMapComponent::clearCanvasList() { mCanvasList.clear(); }

// Draws an effect from key1 to key2. The pair is ordered, so the reverse direction is a line of
// its own. The same effect on an existing line is played again in place; a different one replaces
// it.
void View3DMapComponent::addLine(int64_t effectId, const std::string& key1, const std::string& key2) {
    LineKey key{key1, key2};
    if (auto at = mEffectList.find(key); at != mEffectList.end()) {
        if (at->second.effect.getId() == effectId) {
            at->second.effect.play();
            at->second.showEffect = true;
            return;
        }
        removeLine(at);
    }
    engine::Node::Ptr from = findNode(key1);
    engine::Node::Ptr to = findNode(key2);
    if (!from || !to) {
        log_error("远征地图缺少连线节点：", lineName(key));
        return;
    }
    NormalEffectHandle effect = mCtx.modules().get<EffectManager>().play(effectId, from, true);
    if (!effect) {
        return;
    }
    effect.setCharacterNode(from);
    // Measured between local positions, so both nodes should share a parent for it to be their
    // true distance.
    double scale = ExtendMath::get_distance_by_two_point_3d(from->getPosition(), to->getPosition()) / kLineTileLength;
    LineRecord& line =
        mEffectList.insert_or_assign(key, LineRecord{.effect = effect, .adopter = to, .scale = scale}).first->second;
    // The end node and the texture can be set only once the effect's nodes exist: at once for a
    // loaded effect, otherwise in lineLoaded.
    if (effect.getIsLoaded()) {
        finishLine(line);
    } else {
        effect.addEventListener<&View3DMapComponent::lineLoaded>(NormalEffect::LocalEvent::AsyncLoaded, this);
    }
}

// Finds its line by comparing handles, since the event carries only the effect. The listener is
// removed on the first hit, so each load is finished once.
void View3DMapComponent::lineLoaded(const NormalEffectHandle& effect) {
    if (!mIsActived) {
        return;
    }
    for (auto& [key, line] : mEffectList) {
        if (!(line.effect == effect)) {
            continue;
        }
        line.effect.removeEventListener<&View3DMapComponent::lineLoaded>(NormalEffect::LocalEvent::AsyncLoaded, this);
        // A line hidden before its load completed stays hidden.
        line.effect.setVisible(!mCameraClose && line.showEffect);
        finishLine(line);
        return;
    }
}

// Ties the effect's end node to the target and stretches the texture. Each part is optional: an
// effect without "hit_001" or a particle "line" simply skips that step.
void View3DMapComponent::finishLine(const LineRecord& line) {
    if (engine::Node::Ptr end = line.effect.getChild(kLineEnd)) {
        end->setPosition({0, 0, 0});
        // The target is held weakly and may have gone with the scene while the effect was loading.
        if (engine::Node::Ptr adopter = line.adopter.lock()) {
            end->setAdopter(adopter);
        }
    }
    engine::Node::Ptr body = line.effect.getChild(kLineBody);
    auto particles =
        body ? body->getComponent<engine::ParticleSystem>(engine::ParticleSystem::kComponentName) : nullptr;
    engine::ParticleSystem::Technique* technique = particles ? particles->getTechnique(0) : nullptr;
    // The repeat is only ever raised: with a scale of 2.5, an authored 1 becomes 2.5 and an
    // authored 4 stays.
    if (technique && technique->renderer && technique->renderer->uvRepeat.x < line.scale) {
        technique->renderer->uvRepeat = {line.scale, 1};
    }
}

// The listener goes first, so a load that is still under way does not call back for a line that no
// longer exists. The iterator is invalid after the call.
void View3DMapComponent::removeLine(std::map<LineKey, LineRecord>::iterator at) {
    at->second.effect.removeEventListener<&View3DMapComponent::lineLoaded>(NormalEffect::LocalEvent::AsyncLoaded, this);
    at->second.effect.stop();
    mEffectList.erase(at);
}

// Clears the mark as well as the visibility, so neither a late load nor showLinesMarkedShown
// brings the line back. The record stays in the list.
void View3DMapComponent::hidenLine(const std::string& key1, const std::string& key2) {
    auto at = mEffectList.find({key1, key2});
    if (at == mEffectList.end()) {
        return;
    }
    at->second.showEffect = false;
    at->second.effect.setVisible(false);
}

void View3DMapComponent::stopAllLineEffect() {
    // Takes the first entry each time, because removeLine erases it and would invalidate a running
    // loop iterator.
    while (!mEffectList.empty()) {
        removeLine(mEffectList.begin());
    }
}

void View3DMapComponent::showLinesMarkedShown() {
    for (auto& [key, line] : mEffectList) {
        line.effect.setVisible(line.showEffect);
    }
}

// Leaves each line's showEffect mark alone, so showLinesMarkedShown can later restore just those
// that hidenLine had not hidden.
void View3DMapComponent::hideAllLines() {
    for (auto& [key, line] : mEffectList) {
        line.effect.setVisible(false);
    }
}

// Plays at "_0" for the far view and "_1" for the near one: nodeName "a" with isFar uses node
// "a_0". The record is kept under the plain name, so the two views replace each other. The old
// effect stops even if the new anchor is missing.
void View3DMapComponent::playEffect(const std::string& nodeName, int64_t effectID, bool isFar) {
    stopEffect(nodeName);
    engine::Node::Ptr anchor = findNode(nodeName + (isFar ? "_0" : "_1"));
    if (!anchor) {
        return;
    }
    NormalEffectHandle effect = mCtx.modules().get<EffectManager>().play(effectID, anchor, true);
    if (effect) {
        // emplace would not overwrite an existing entry; stopEffect has already freed the key.
        mEffect.emplace(nodeName, std::move(effect));
    }
}

void View3DMapComponent::stopEffect(const std::string& nodeName) {
    auto at = mEffect.find(nodeName);
    if (at == mEffect.end()) {
        return;
    }
    at->second.stop();
    mEffect.erase(at);
}

void View3DMapComponent::stopAllEffect() {
    for (auto& [name, effect] : mEffect) {
        effect.stop();
    }
    mEffect.clear();
}

// Shows a boss at the point numbered mClickIndex, which must be set beforehand. The ids are
// remembered before the later lookups, so a repeat for the same boss does nothing until
// removeModel or deactive clears them.
void View3DMapComponent::addModel(int64_t bossTid) {
    if (mMonsterId == bossTid) {
        return;
    }
    mMonsterId = bossTid;
    const MonsterBaseVo* monster = mCtx.modules().get<SceneManager>().getMonsterBaseDataByTid(bossTid);
    if (!monster) {
        log_error("远征地图找不到怪物模版：", bossTid);
        return;
    }
    // Another boss with the same model id keeps the model already shown.
    if (mModelId == monster->getModelId()) {
        return;
    }
    mModelId = monster->getModelId();
    engine::Node::Ptr point = findNode(kMonsterPoint + std::to_string(mClickIndex));
    if (!point) {
        log_error("远征地图缺少怪物节点：", kMonsterPoint + std::to_string(mClickIndex));
        return;
    }
    std::string body;
    if (std::optional<ModelVo> vo = ModelManager::getBodyModelVo(*mModelId)) {
        body = URLManager::getViewModelURL(vo->getViewRes());
    }

    // A record made for display: hit points 1 of 1, no abilities, and marked as a UI model.
    MonsterLivethingVo record;
    record.setIsUIModel(true);
    record.setViewMask(LivethingConst::ViewMask::UIActorLivething);
    record.setForbidPosition(true);
    record.setType(LivethingConst::Monster);
    record.setID(2);
    record.setBaseData(monster);
    record.setHp(1, 1);
    record.setAbilities(false, false, false);
    record.setModelScale(1);

    // The previous model is taken down before the component is activated with the new record.
    mBorn->deactive();
    mBorn->active(record, point);
    mBorn->updateBody(body);
    mBorn->setCastShadows(true);

    struct Weapon {
        std::string path;
        int64_t effect = 0;
        int kind = 0;
    };
    // An id of 0 or less means an empty hand and gives an empty path. A positive id must have a
    // model record, or the assertion reports the boss's tid.
    auto weaponOf = [bossTid](int64_t id) {
        Weapon w;
        if (id <= 0) {
            return w;
        }
        std::optional<ModelVo> vo = ModelManager::getWeaponModelVo(id);
        GAME_ASSERT(vo, "怪物配置了不存在的武器  怪物模版id:" + std::to_string(bossTid));
        w.path = URLManager::getModelURL(vo->getRes()).value_or(std::string());
        w.effect = vo->getLightEffect();
        w.kind = ModelConst::getWeaponTypeByWeaponModelId(id);
        return w;
    };
    Weapon right = weaponOf(monster->getRightWeapon());
    Weapon left = weaponOf(monster->getLeftWeapon());
    mBorn->updateWeapon(right.path, right.effect, left.path, left.effect, right.kind, left.kind);
    // Right weapon first, then left: 1001 and 0 give "b_1001_0_idle", which the model's own
    // mapping then translates.
    playModelIdleActionLoop("b_" + std::to_string(monster->getRightWeapon()) + "_" +
                            std::to_string(monster->getLeftWeapon()) + "_idle");
}

// Needs the model id that addModel stores; without one it looks up id 0, and a missing record
// trips the assertion.
void View3DMapComponent::playModelIdleActionLoop(const std::string& action) {
    int64_t modelId = mModelId.value_or(0);
    std::optional<ModelVo> vo = ModelManager::getBodyModelVo(modelId);
    GAME_ASSERT(vo, "无法找到模型配置：" + std::to_string(modelId));
    mBorn->playAnimation({.animation = std::string(vo->getMappingAction(action)),
                          .priority = ActionConst::AnimationProprity::BASE,
                          .loop = true,
                          .sync = true,
                          .callBack = {}});
}

// Clears both ids so that the same boss can be added again, and fades the forts back to full
// opacity.
void View3DMapComponent::removeModel() {
    mMonsterId.reset();
    mModelId.reset();
    setAllFortAlpha(1.0, true);
    mBorn->deactive();
}

void View3DMapComponent::setScale(const std::string&, double scale) { mBorn->setScale(scale); }

// Switching on also moves the light under the current boss point; switching off leaves it where it
// hangs. Both nodes must exist, even for switching off.
void View3DMapComponent::setHolyLightVisible(bool visible) {
    engine::Node::Ptr point = findNode(kMonsterPoint + std::to_string(mClickIndex));
    engine::Node::Ptr light = findNode(kHolyLight);
    if (!point || !light) {
        return;
    }
    if (auto l = light->getComponent<engine::Light>(engine::Light::kComponentName)) {
        l->enabled = visible;
    }
    if (visible) {
        point->addChild(light);
    }
}

// Turns the number counted from 1 into a list place: 3 gives mCanvasList[2]. Zero, a negative
// number or one past the end gives null, which callers take as no fort chosen.
engine::FaceCameraCanvas::Ptr View3DMapComponent::currentCanvas() const {
    if (mClickIndex < 1 || static_cast<size_t>(mClickIndex) > mCanvasList.size()) {
        return nullptr;
    }
    return mCanvasList[mClickIndex - 1];
}

void View3DMapComponent::addModelNameAndLv(const engine::Widget::Ptr& widget, const std::string&) {
    engine::FaceCameraCanvas::Ptr canvas = currentCanvas();
    if (!canvas || !widget) {
        return;
    }
    widget->setPosition(0, 0);
    widget->setAnchorPoint({0, 0});
    // makeModelNameAndLvVisible finds the label by this name, on the canvas that is current at
    // that time.
    widget->setName(kBossLabel);
    widget->setVisible(true);
    canvas->getWidgetRoot()->addChild(widget);
}

void View3DMapComponent::makeModelNameAndLvVisible(bool visible) {
    engine::FaceCameraCanvas::Ptr canvas = currentCanvas();
    if (!canvas) {
        return;
    }
    if (engine::Widget::Ptr label = canvas->getWidgetRoot()->seekByName(kBossLabel)) {
        label->setVisible(visible);
    }
}

// Makes a new canvas at each call and hands it to the caller. It is not entered in mCanvasList, so
// fort fades and visibility do not touch it. Null means the guide point is missing.
engine::FaceCameraCanvas::Ptr View3DMapComponent::getGuideCanvas(double width, double height) {
    engine::Node::Ptr point = findNode(kGuidePoint);
    if (!point) {
        return nullptr;
    }
    auto canvas = engine::FaceCameraCanvas::create(kGuideCanvas);
    canvas->faceCameraMode = 1;
    canvas->fixedScreenSize = true;
    canvas->anchor = {0.5, 1};
    canvas->setSize(width, height);
    canvas->depthTest = false;
    point->addChild(canvas);
    mCtx.engine().uiSystem().joinCanvas(*canvas);
    return canvas;
}

// Each lookup passes its null on to the next, so one test of the marker covers the node, canvas,
// fort and marker. A found node also means the scene exists, so the main camera can be asked
// directly.
std::optional<engine::Vector2> View3DMapComponent::getFortScreenPosition(const std::string& fortKey) const {
    engine::Node::Ptr node = findNode(fortKey);
    auto canvas = node ? std::dynamic_pointer_cast<engine::FaceCameraCanvas>(node->getChild(kFortCanvas)) : nullptr;
    engine::Widget::Ptr fort = canvas ? canvas->getWidgetRoot()->seekByName(kFortWidget) : nullptr;
    engine::Widget::Ptr marker = fort ? fort->getChildByName(kLeftMarker) : nullptr;
    if (!marker) {
        return std::nullopt;
    }
    engine::Vector3 world = canvas->canvasToWorld(marker->getScreenPosition());
    engine::Vector2 n = getMainCamera()->worldToScreen(world);
    engine::Size screen = mCtx.game().getScreenSize();
    // worldToScreen gives fractions of the screen: (0.25, 0.5) on 1280 by 720 becomes (320, 360).
    return engine::Vector2{n.x * screen.width, n.y * screen.height};
}

// Projects the node itself instead of the widget's marker, so it works before a fort widget has
// been added.
std::optional<engine::Vector2> View3DMapComponent::getFortNodeScenePosition(const std::string& fortKey) const {
    engine::Node::Ptr node = findNode(fortKey);
    if (!node) {
        return std::nullopt;
    }
    engine::Vector2 n = getMainCamera()->worldToScreen(node->getWorldPosition());
    engine::Size screen = mCtx.game().getScreenSize();
    return engine::Vector2{n.x * screen.width, n.y * screen.height};
}
