/*
 * Fills numbered slots of a scene with pooled pet models and plays their effects and animations.
 * An update records the pet in mPetVoData and starts a load; the load event then leads to
 * onLoadBornCompleteHandler, which hangs the model in its slot and starts a hop or the idle loop.
 * mNeedPlayJumpAction carries that choice from the update to the handler. Slot numbers count from
 * 1 while the arrays count from 0, hence the pos - 1 throughout. deactive forgets the pets, so the
 * owner has to set them again after the next active.
 */
#include "game/common/view3D/View3DPetArrayModelView.h"

#include <limits>
#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/ui/UISystem.h"
#include "game/common/view3D/PooledModels.h"
#include "game/effect/EffectManager.h"
#include "game/model/ViewModelConst.h"
#include "game/pet/PetConst.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
constexpr uint32_t kView3DPetArrayModelViewUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr int kView3DPetArrayModelViewBase = ActionConst::AnimationProprity::BASE;
} // namespace

View3DPetArrayModelView::View3DPetArrayModelView(AppContext& ctx, StageParams params)
    : View3DSimpleModelComponent(ctx, [&params] {
          // The lambda runs before the base constructor, so the base already sees this root name;
          // a node name given by the caller is overwritten.
          params.node = "Node";
          return std::move(params);
      }()) {}

View3DPetArrayModelView::~View3DPetArrayModelView() = default;

void View3DPetArrayModelView::destroy() { destroyPooled(mBornData); }

void View3DPetArrayModelView::initModel() {
    PooledModels::take(mCtx, mBornData);
    mPetVoData.fill(nullptr);
}

bool View3DPetArrayModelView::initScene() {
    // A scene that is already built is kept, which also keeps the touch handler from being
    // connected twice.
    if (mScene) {
        return true;
    }
    // The zoom follows the width alone, so the aspect fit is kept out of the build.
    View3DStage::SceneOptions options{.lightmaps = true,
                                      .fitRatio = std::numeric_limits<double>::infinity(),
                                      .reflection = false};
    if (!buildStageScene(options)) {
        return false;
    }
    // The handler captures this, so the connection is held in a member and deactive replaces it
    // before the scene is released.
    mShapeTouched = mScene->getScene()->onShapeTouched(
        [this](const engine::Node::Ptr& node, const engine::TouchShape& shape) { onClickModelHandler(node, shape); });
    // The pets stand in a flat row: the camera looks without perspective over the whole screen.
    engine::Size screen = mCtx.game().getScreenSize();
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    main->setOrthographic(true);
    main->setOrthoSize({screen.width, screen.height});
    fitScreenWidth();
    return true;
}

void View3DPetArrayModelView::active() {
    // Once per activation: the loads are listened to once.
    if (!beginActivation()) {
        return;
    }
    // The handles start empty for each activation; effects still running were stopped in deactive,
    // so nothing is stopped here.
    for (NormalEffectHandle& e : mEffectDic) {
        e.reset();
    }
    for (ModelComponent* m : mBornData) {
        m->active();
        m->setViewMask(kView3DPetArrayModelViewUIActor);
        m->addEventListener<&View3DPetArrayModelView::onLoadBornCompleteHandler>(Event::ANIMATION_LOAD_COMPLETE, this);
        m->setCastShadows(true);
    }
    View3DStage::sendQualityRaise(mCtx);
    // The positions are read from the scene nodes through mCamera, so both must exist by now;
    // otherwise the stored points are (0, 0).
    initNodeScreenPos();
}

void View3DPetArrayModelView::deactive() {
    // Guards the teardown so that the quality restore is sent once for the raise sent in active.
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    mShapeTouched = engine::ScopedConnection();
    // From here on slotNode answers null, so no later step can reach a node of the scene being
    // released.
    mSceneRoot.reset();
    View3DStage::releaseScene(mScene);
    mSceneEffect = nullptr;
    mCamera.reset();
    mSceneBg.reset();
    // Each model stops reporting loads before it is deactivated; active adds the listener again,
    // so leaving it here would register it twice on the pooled component.
    for (ModelComponent* m : mBornData) {
        m->removeEventListener<&View3DPetArrayModelView::onLoadBornCompleteHandler>(Event::ANIMATION_LOAD_COMPLETE,
                                                                                    this);
        m->deactive();
    }
    // A handle whose effect ended by itself no longer names it: stopping it does nothing.
    for (NormalEffectHandle& e : mEffectDic) {
        e.stop();
        e.reset();
    }
    mPetVoData.fill(nullptr);
    mView3D->setScene(nullptr, nullptr);
    View3DStage::sendQualityRestore(mCtx);
}

// Clears the hop flag first, so these loads go straight to the idle loop. An entry with a null pet
// is not skipped: it empties the record and loads an empty path. If a position occurs twice, the
// later entry is the one left in mPetVoData.
void View3DPetArrayModelView::updateAllPet(const std::vector<FormationEntry>& list) {
    mNeedPlayJumpAction = false;
    for (const FormationEntry& entry : list) {
        // A default entry has pos 0 and is dropped here; pos 3 is valid and lands in index 2.
        if (entry.pos < 1 || entry.pos > kSlotCount) {
            continue;
        }
        mPetVoData[entry.pos - 1] = entry.petVo;
        loadBorn(entry.pos, entry.petVo);
    }
}

void View3DPetArrayModelView::updateSiglePet(int pos, PetPtr petVo, bool is_play_effect) {
    if (pos < 1 || pos > kSlotCount) {
        return;
    }
    PetPtr previous = mPetVoData[pos - 1];
    // Equal template ids mean the slot already shows this pet, so nothing is reloaded and no
    // effect plays, even with is_play_effect set. Two null pets do not match here: they go on to
    // the unload below, without a leave effect because previous is null.
    if (previous && petVo && previous->getTid() == petVo->getTid()) {
        return;
    }
    mNeedPlayJumpAction = false;
    mPetVoData[pos - 1] = petVo;
    engine::Node::Ptr at = getPlayEffectNode(pos);
    EffectManager& effects = mCtx.modules().get<EffectManager>();
    if (petVo) {
        if (is_play_effect) {
            mEffectDic[pos - 1] = effects.play(kEnterEffect, at, false);
            // Set before loadBorn, because the completion handler reads the flag and must find it
            // ready however soon the load ends.
            mNeedPlayJumpAction = true;
        }
        loadBorn(pos, petVo);
    } else {
        if (is_play_effect && previous) {
            mEffectDic[pos - 1] = effects.play(kLeaveEffect, at, false);
        }
        getModel(pos).unload();
    }
}

// Finds the root node of a slot, for example "Node2" for pos 2. Null when the scene is gone or has
// no such node, so each caller checks the result.
engine::Node::Ptr View3DPetArrayModelView::slotNode(int pos) const {
    return mSceneRoot ? mSceneRoot->getChild("Node" + std::to_string(pos), true) : nullptr;
}

engine::Node::Ptr View3DPetArrayModelView::getPlayEffectNode(int pos) const {
    engine::Node::Ptr node = slotNode(pos);
    if (!node) {
        return nullptr;
    }
    // The slot at FLY_PET_POS has its own effect node; the other slots play effects on the node
    // that carries the model.
    return node->getChild(pos == PetConst::FLY_PET_POS ? kFlyEffectNode : kPetNode, true);
}

// A null pet, or a model id without a body record, gives an empty path, which is still passed to
// load. The animation is stopped first at the base priority, the one that both the hop and the
// idle loop use.
void View3DPetArrayModelView::loadBorn(int pos, const PetPtr& petVo) {
    auto vo = petVo ? ModelManager::getBodyModelVo(petVo->getModel()) : std::nullopt;
    std::string path = vo ? URLManager::getViewModelURL(std::string(vo->getRes())) : std::string();
    ModelComponent& m = getModel(pos);
    m.stopAnimation(kView3DPetArrayModelViewBase);
    m.load(path);
}

void View3DPetArrayModelView::onLoadBornCompleteHandler(const AnimationLoadRecord& param) {
    int pos = PooledModels::placeOf(mBornData, param.target);
    // placeOf answers the slot number from 1, or 0 when the event's target is not one of this
    // stage's models.
    if (pos == 0) {
        return;
    }
    ModelComponent& m = getModel(pos);
    engine::Node::Ptr node = slotNode(pos);
    if (engine::Node::Ptr petNode = node ? node->getChild(kPetNode, true) : nullptr) {
        // Without a pet node the model keeps its present parent, but its animation is still
        // started below.
        m.addToParent(petNode);
    }
    // The slot may have been emptied since the load began; id 0 then stands for no pet.
    int64_t modelId = mPetVoData[pos - 1] ? mPetVoData[pos - 1]->getModel() : 0;
    // The flag belongs to the whole stage, not to a slot: the next load to complete uses it and
    // the line at the end clears it, so later completions go straight to idle.
    if (mNeedPlayJumpAction) {
        ModelComponent* model = &m;
        playModelShowActionOnce(
            modelId, m,
            OwnerCallBack([model,
                           modelId](View3DPetArrayModelView& self) { self.playModelIdleActionLoop(modelId, *model); },
                          this));
    } else {
        playModelIdleActionLoop(modelId, m);
    }
    mNeedPlayJumpAction = false;
}

void View3DPetArrayModelView::playModelIdleActionLoop(int64_t modelId, ModelComponent& model) {
    std::string idle = ViewModelConst::getModelIdleAction(ViewModelConst::ModelType::Pet,
                                                          ViewModelConst::QualityLevel::Middle, modelId);
    auto vo = ModelManager::getBodyModelVo(modelId);
    // The body record can map the general idle name to the model's own clip; without a record the
    // general name is played as it is.
    std::string name = vo ? std::string(vo->getMappingAction(idle)) : idle;
    model.playAnimation({.animation = name,
                         .priority = kView3DPetArrayModelViewBase,
                         .loop = true,
                         .sync = true,
                         .callBack = {},
                         .needMix = true,
                         .fadeTime = kIdleFade});
    // One name and one loop flag serve the whole stage, so they describe the model started last,
    // not each slot.
    mAction = name;
    mActionLoop = true;
}

// The same hop clip serves each pet, so the model id is not used. It does not loop, and it relies
// on the callback to bring the idle loop back.
void View3DPetArrayModelView::playModelShowActionOnce(int64_t, ModelComponent& model, OwnerCallBack callBack) {
    model.playAnimation({.animation = kHopAction,
                         .priority = kView3DPetArrayModelViewBase,
                         .loop = false,
                         .sync = true,
                         .callBack = std::move(callBack),
                         .startTime = kHopStart});
    mAction = kHopAction;
    mActionLoop = false;
}

// worldToScreen gives fractions of the screen, which are scaled to pixels: (0.5, 0.25) on a 1920
// by 1080 screen becomes (960, 270).
engine::Vector2 View3DPetArrayModelView::project(const engine::Camera& camera, engine::Vector3 p) const {
    engine::Size screen = mCtx.game().getScreenSize();
    engine::Vector2 n = camera.worldToScreen(p);
    return {n.x * screen.width, n.y * screen.height};
}

engine::Vector2 View3DPetArrayModelView::getPositionByIndex(int index) const {
    engine::Node::Ptr node = slotNode(index);
    engine::Node::Ptr petNode = node ? node->getChild(kPetNode, true) : nullptr;
    if (!petNode || !mCamera) {
        return {};
    }
    // The position relative to the slot node: right while the slot nodes stand at the origin,
    // as the formation scenes are laid out.
    return project(*mCamera, petNode->getPosition());
}

// Touches on shapes do reach this point, but the base stage ignores them; being virtual, it is the
// place for a subclass to react.
void View3DPetArrayModelView::onClickModelHandler(const engine::Node::Ptr&, const engine::TouchShape&) {}

// Stores a snapshot taken at activation. Later camera or node changes do not alter it until this
// is called again.
void View3DPetArrayModelView::initNodeScreenPos() {
    for (int i = 1; i <= kSlotCount; ++i) {
        mNodeScreenPos[i - 1] = getPositionByIndex(i);
    }
}

// Unlike getPositionByIndex, this uses the slot's "Effect" anchor, its world position and the
// scene's main camera, and it is worked out anew at each call. A missing anchor gives (0, 0).
engine::Vector2 View3DPetArrayModelView::getNodeScreenPosByIndex(int index) const {
    engine::Node::Ptr node = slotNode(index);
    engine::Node::Ptr anchor = node ? node->getChild("Effect" + std::to_string(index), true) : nullptr;
    if (!anchor || !mScene) {
        return {};
    }
    return project(*mScene->getMainCamera(), anchor->getWorldPosition());
}
