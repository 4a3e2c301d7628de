/*
 * Runs a small 3D stage with two monster models, from scene build to teardown. A monster list
 * starts the model loads, and each finished load puts its model on its stand, gives it a touch
 * shape and starts the idle loop. A tap then swaps idle for a one-shot show action, whose end
 * callback returns to idle. Stand numbers run from 1 to 2 and index the per-stand arrays as number
 * minus one. Deactivation drops the scene, the listeners and the monsters, so the list has to be
 * supplied again afterwards.
 */
#include "game/singleBoss/view/View3DTreasureBossModelComponent.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/TouchShape.h"
#include "game/common/view3D/PooledModels.h"
#include "game/effect/EffectManager.h"
#include "game/model/ViewModelConst.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/scene/vo/MonsterBaseVo.h"

namespace {
constexpr uint32_t kUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr int kBase = ActionConst::AnimationProprity::BASE;
// The touch shape parameter from which the tap handler reads the stand number.
constexpr const char* kIndexParam = "Index";
} // namespace

View3DTreasureBossModelComponent::View3DTreasureBossModelComponent(AppContext& ctx, StageParams params)
    : View3DSimpleModelComponent(ctx, [&params] {
          // The base constructor takes the parameters, so the root node and light map flag have to
          // be set inside its argument, before the move.
          params.node = kRootNode;
          params.showLightMap = true;
          return std::move(params);
      }()) {}

View3DTreasureBossModelComponent::~View3DTreasureBossModelComponent() = default;

void View3DTreasureBossModelComponent::destroy() { destroyPooled(mModels); }

void View3DTreasureBossModelComponent::initModel() {
    PooledModels::take(mCtx, mModels);
    mMonsters.fill(nullptr);
}

bool View3DTreasureBossModelComponent::initScene() {
    // A scene already built is kept, so the touch handler below is connected once per scene.
    if (mScene) {
        return true;
    }
    View3DStage::SceneOptions options{.lightmaps = true, .reflection = false};
    if (!buildStageScene(options)) {
        return false;
    }
    mShapeTouched = mScene->getScene()->onShapeTouched(
        [this](const engine::Node::Ptr&, const engine::TouchShape& shape) { onClickModelHandler(shape); });
    return true;
}

void View3DTreasureBossModelComponent::active() {
    // A refused activation stops here, before any listener is added or the quality raise is sent.
    if (!beginActivation()) {
        return;
    }
    for (ModelComponent* m : mModels) {
        m->active();
        m->setViewMask(kUIActor);
        m->addEventListener<&View3DTreasureBossModelComponent::onLoadComplete>(Event::ANIMATION_LOAD_COMPLETE, this);
        m->setCastShadows(true);
    }
    View3DStage::sendQualityRaise(mCtx);
}

void View3DTreasureBossModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mIsActived = false;
    stopIdleEffects();
    mShowPlaying.fill(false);
    // The tap connection goes before the scene it listens to is released.
    mShapeTouched = engine::ScopedConnection();
    mSceneRoot.reset();
    View3DStage::releaseScene(mScene);
    mSceneEffect = nullptr;
    mCamera.reset();
    for (ModelComponent* m : mModels) {
        m->removeEventListener<&View3DTreasureBossModelComponent::onLoadComplete>(Event::ANIMATION_LOAD_COMPLETE, this);
        m->deactive();
        PooledModels::dropTouchShape(*m);
    }
    // With no monsters left, a tap is ignored and the model id reads as 0 until a new list
    // arrives.
    mMonsters.fill(nullptr);
    mView3D->setScene(nullptr, nullptr);
    View3DStage::sendQualityRestore(mCtx);
}

void View3DTreasureBossModelComponent::stopIdleEffects() {
    for (NormalEffectHandle& e : mIdleEffects) {
        e.stop();
        e.reset();
    }
}

// Entries with a position outside 1 to 2 are skipped, and a stand the list doesn't name keeps its
// monster. An entry without a monster, or whose model has no body data, loads an empty path.
void View3DTreasureBossModelComponent::updateMonsetList(const std::vector<MonsterEntry>& list) {
    stopIdleEffects();
    mShowPlaying.fill(false);
    for (const MonsterEntry& entry : list) {
        if (entry.pos < 1 || entry.pos > Count) {
            continue;
        }
        // Stored before the load starts, because the load's completion looks up the idle action
        // through this monster.
        mMonsters[size_t(entry.pos - 1)] = entry.monsterVo;
        auto vo = entry.monsterVo ? ModelManager::getBodyModelVo(entry.monsterVo->getModelId()) : std::nullopt;
        const std::string path = vo ? URLManager::getViewModelURL(std::string(vo->getRes())) : std::string();
        ModelComponent& m = getModel(entry.pos);
        m.stopAnimation(kBase);
        m.load(path);
    }
}

engine::Node::Ptr View3DTreasureBossModelComponent::standNode(int pos) const {
    // Stand 2, for example, is the node "bossnode_2"; before the scene root exists the result is
    // null.
    return mSceneRoot ? mSceneRoot->getChild("bossnode_" + std::to_string(pos), true) : nullptr;
}

int View3DTreasureBossModelComponent::modelId(int pos) const {
    const MonsterBaseVo* vo = getMonster(pos);
    return vo ? int(vo->getModelId()) : 0;
}

void View3DTreasureBossModelComponent::onLoadComplete(const AnimationLoadRecord& record) {
    int pos = PooledModels::placeOf(mModels, record.target);
    // Place 0 means the loaded target is not one of this stage's models.
    if (pos == 0) {
        return;
    }
    ModelComponent& m = getModel(pos);
    if (engine::Node::Ptr stand = standNode(pos)) {
        m.addToParent(stand);
    }
    PooledModels::giveTouchShape(m, pos, kTouchWidth, kTouchHeight);
    playIdle(pos);
}

void View3DTreasureBossModelComponent::playIdle(int pos) {
    const int64_t id = modelId(pos);
    const std::string idle = ViewModelConst::getModelIdleAction(ViewModelConst::ModelType::Monster,
                                                                ViewModelConst::QualityLevel::Middle, id);
    auto vo = ModelManager::getBodyModelVo(id);
    ModelComponent& m = getModel(pos);
    // The idle name goes through the body model's action mapping when there is one, and is used as
    // it stands otherwise.
    m.playAnimation({.animation = vo ? std::string(vo->getMappingAction(idle)) : idle,
                     .priority = kBase,
                     .loop = true,
                     .sync = true,
                     .callBack = {},
                     .needMix = true,
                     .fadeTime = kIdleFade});
    // The previous effect is stopped before its handle is reused, so a repeated idle doesn't stack
    // loops on one stand. Without the attach node the handle stays empty.
    NormalEffectHandle& effect = mIdleEffects[size_t(pos - 1)];
    effect.stop();
    effect.reset();
    if (engine::Node::Ptr at = m.getAttachNode(kEffectNode)) {
        effect = mCtx.modules().get<EffectManager>().play(kIdleEffect, at, true);
    }
}

void View3DTreasureBossModelComponent::playShow(int pos) {
    const int64_t id = modelId(pos);
    const std::string show = ViewModelConst::getModelShowAction(ViewModelConst::ModelType::Monster,
                                                                ViewModelConst::QualityLevel::Middle, id);
    ModelComponent& m = getModel(pos);
    m.playAnimation({.animation = show,
                     .priority = kBase,
                     .loop = false,
                     .sync = true,
                     .callBack = OwnerCallBack(
                         [pos](View3DTreasureBossModelComponent& self) {
                             // Cleared when the action ends, which lets the stand take taps again;
                             // until then they are dropped.
                             self.mShowPlaying[size_t(pos - 1)] = false;
                             self.playIdle(pos);
                         },
                         this),
                     .startTime = 0});
    NormalEffectHandle& effect = mIdleEffects[size_t(pos - 1)];
    effect.stop();
    effect.reset();
    if (engine::Node::Ptr at = m.getAttachNode(kEffectNode)) {
        mCtx.modules().get<EffectManager>().play(kShowEffect, at, true);
    }
}

void View3DTreasureBossModelComponent::onClickModelHandler(const engine::TouchShape& shape) {
    auto it = shape.params.find(kIndexParam);
    // A shape without the parameter counts as stand 0 and fails the range check below, which also
    // guards the array accesses.
    const int pos = it == shape.params.end() ? 0 : it->second;
    if (pos < 1 || pos > Count || mShowPlaying[size_t(pos - 1)] || getMonster(pos) == nullptr) {
        return;
    }
    mShowPlaying[size_t(pos - 1)] = true;
    // Counts accepted taps only, and deactivation leaves the total as it is.
    ++mShowCount[size_t(pos - 1)];
    playShow(pos);
}

engine::Vector2 View3DTreasureBossModelComponent::getPositionByIndex(int index) const {
    engine::Node::Ptr stand = standNode(index);
    if (!stand || !mScene) {
        return {};
    }
    const engine::Size screen = mCtx.game().getScreenSize();
    const engine::Vector2 n = mScene->getMainCamera()->worldToScreen(stand->getWorldPosition());
    // The camera gives fractions of the screen, scaled here to pixels: (0.5, 0.25) on a 1920 by
    // 1080 screen becomes (960, 270).
    return {n.x * screen.width, n.y * screen.height};
}
