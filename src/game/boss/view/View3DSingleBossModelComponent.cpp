/*
 * Shows the bosses of a prison floor in a 3D scene, one per numbered place, each with a pooled
 * model, its effects and a name plate. loadBorn() chooses the living or dead model and starts
 * loading it; the load event then leads to onLoadBornCompleteHandler(), which hangs the model in
 * the scene and plays the pending action or the idle loop. Animation callbacks pass through
 * whileCurrent(), which ties them to the activation that started them. Models are taken in init()
 * and returned in destroy(), while scene nodes, effects and boss records last for one activation.
 * Open effects that have played are remembered per role in user storage.
 */
#include "game/boss/view/View3DSingleBossModelComponent.h"

#include <algorithm>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/ExtendTable.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/boss/model/vo/SingleBossBaseVo.h"
#include "game/common/view3D/PooledModels.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/EffectManager.h"
#include "game/model/ViewModelConst.h"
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
// These root names are also the prefixes of the numbered nodes: place 3 has "Node3" for its model
// and "EffectNode3" for its chain.
constexpr const char* kModelRoot = "Node";
constexpr const char* kEffectRoot = "EffectNode";
constexpr const char* kUnlockRoot = "UnlockNode";
constexpr const char* kPlateRoot = "UIlockNode";
// addBossItem() names a plate with this and its index, and getBossItemScreenPosition() finds it by
// the same name, so both must build it alike.
constexpr const char* kPlateName = "bossItem";
constexpr const char* kArrowNode = "arrowNode";
// Height over width of the design screen, 0.5625; initScene() compares the real screen with it to
// set the camera zoom.
constexpr double kDesignRatio = 720.0 / 1280.0;
const engine::Vector3 kSelectOffset{0, 250, 1};
const engine::Vector3 kModelEffectOffset{0, 135, 1};
const engine::Vector3 kFontOffset{0, 190, 0};
constexpr double kFontScale = 1.2;

// A boss with an unlock condition counts as super: it keeps its living model while locked, wears
// the chain and has its own open effect.
bool isSuper(const SingleBossBaseVo& boss) { return boss.getUnlockType() != BossConst::BossUnlockType::None; }
} // namespace

// Row 0 belongs to plate index 1; addBossItem() subtracts one before reading the table.
const std::array<View3DSingleBossModelComponent::ItemOffset, 5>& View3DSingleBossModelComponent::ItemOff() {
    static const std::array<ItemOffset, 5> kOff{{
        {{51, -20}, {60, 292}},
        {{74, 2}, {75, 270}},
        {{80, 17}, {80, 273}},
        {{69, 26}, {73, 295}},
        {{75, 48}, {75, 359}},
    }};
    return kOff;
}

View3DSingleBossModelComponent::View3DSingleBossModelComponent(AppContext& ctx, StageParams params)
    : View3DBaseComponent(ctx, [&params] {
          params.node = kModelRoot;
          params.showRP = false;
          return std::move(params);
      }()) {}

View3DSingleBossModelComponent::~View3DSingleBossModelComponent() = default;

// The places borrow their models for the life of the component; deactive() keeps the pointers, and
// destroy() hands the models back.
void View3DSingleBossModelComponent::init() {
    std::array<ModelComponent*, ModelNum> models{};
    PooledModels::take(mCtx, models);
    for (int i = 0; i < ModelNum; ++i) {
        mPlaces[size_t(i)].model = models[size_t(i)];
    }
}

// Can be called again without effect, thanks to mReleased. deactive() has to come first, because
// it still works on the models that are given back below.
void View3DSingleBossModelComponent::destroy() {
    if (mReleased) {
        return;
    }
    mReleased = true;
    deactive();
    for (const engine::FaceCameraCanvas::Ptr& canvas : mCanvasList) {
        canvas->getWidgetRoot()->removeAllChildren();
    }
    mCanvasList.clear();
    std::array<ModelComponent*, ModelNum> models{};
    for (int i = 0; i < ModelNum; ++i) {
        // Emptying the place's pointer while collecting leaves no place holding a model that the
        // pool may hand to someone else.
        models[size_t(i)] = std::exchange(mPlaces[size_t(i)].model, nullptr);
    }
    PooledModels::give(mCtx, models);
    View3DBaseComponent::destroy();
}

SingleBossManager& View3DSingleBossModelComponent::prison() const { return mCtx.modules().get<SingleBossManager>(); }

// Places are counted from 1 as in the scene's node names; an index outside the range gives null,
// which callers use as their check.
View3DSingleBossModelComponent::Place* View3DSingleBossModelComponent::place(int index) {
    return index >= 1 && index <= ModelNum ? &mPlaces[size_t(index - 1)] : nullptr;
}

const SingleBossBaseVo* View3DSingleBossModelComponent::getBoss(int index) const {
    return index >= 1 && index <= ModelNum ? mPlaces[size_t(index - 1)].boss : nullptr;
}

// The root's name selects where the search starts, and any name but the three special ones starts
// at the scene root. Returns null if that root was not found or has been released, or if it has no
// node with this number.
engine::Node::Ptr View3DSingleBossModelComponent::anchor(const std::string& root, int index) const {
    const engine::Node::Ptr* at = root == kEffectRoot   ? &mEffectRoot
                                  : root == kUnlockRoot ? &mUnlockRoot
                                  : root == kPlateRoot  ? &mPlateRoot
                                                        : &mSceneRoot;
    return *at ? (*at)->getChild(root + std::to_string(index), true) : nullptr;
}

// Wraps a callback so that it belongs to the present activation. The number is copied now and
// tested when the callback fires, so one left over from an earlier activation does not touch
// places that have been reset or refilled since.
OwnerCallBack View3DSingleBossModelComponent::whileCurrent(std::function<void()> fn) {
    const uint64_t activation = mActivation;
    return OwnerCallBack(
        [this, activation, fn = std::move(fn)] {
            if (isCurrent(activation)) {
                fn();
            }
        },
        this);
}

// --- scene and life ---

bool View3DSingleBossModelComponent::initScene() {
    engine::Camera::Ptr camera;
    if (!loadStageScene(true, camera)) {
        return false;
    }
    // The roots are looked up once here and serve anchor() until deactive() drops them.
    mEffectRoot = mScene->findNode(kEffectRoot);
    mUnlockRoot = mScene->findNode(kUnlockRoot);
    mPlateRoot = mScene->findNode(kPlateRoot);
    // The view renders through the scene's main camera, which takes over the field of view of the
    // stage's camera.
    const engine::Camera::Ptr& main = mScene->getMainCamera();
    main->setFov(camera->getFov());
    mView3D->setScene(mScene->getScene(), main);
    // Borrowed here and returned by giveBack() in deactive(); the two calls must stay paired.
    mUICamera.take(mCtx, main);
    const engine::Size screen = mCtx.game().getScreenSize();
    // The test avoids a division by zero. A 1280 by 720 screen has the ratio 0.5625 and gets zoom
    // 1; 1600 by 720 has 0.45 and gets 1.25; 1024 by 768 has 0.75 and gets 0.75.
    if (screen.width > 0 && screen.height > 0) {
        main->setZoom(kDesignRatio / (screen.height / screen.width));
    }
    // The connection is held in a member, so the handler, which captures this, is cut off when
    // deactive() replaces it.
    mShapeTouched = mScene->getScene()->onShapeTouched(
        [this](const engine::Node::Ptr& node, const engine::TouchShape& shape) { onTouchModel(node, shape); });
    return true;
}

void View3DSingleBossModelComponent::active() {
    if (mIsActived) {
        return;
    }
    mCanvasList.clear();
    View3DBaseComponent::active();
    // If the base class could not come up, the flag is still false and the models are left alone.
    if (!mIsActived) {
        return;
    }
    for (Place& p : mPlaces) {
        bringIn(*p.model);
    }
}

// Makes a borrowed model ready for this stage. The listener added here is removed when a place is
// emptied and in deactive(), so it is not registered twice when loadBorn() calls this again.
void View3DSingleBossModelComponent::bringIn(ModelComponent& model) {
    model.active();
    model.setViewMask(kUIActor);
    model.addEventListener<&View3DSingleBossModelComponent::onLoadBornCompleteHandler>(Event::ANIMATION_LOAD_COMPLETE,
                                                                                     this);
    model.setCastShadows(true);
}

// Undoes an activation. The early return makes a second call harmless, which destroy() relies on.
void View3DSingleBossModelComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    mCanvasList.clear();
    mShapeTouched = engine::ScopedConnection();
    mSelectEffect.stop();
    mSelectEffect.reset();
    mSelect.reset();
    for (Place& p : mPlaces) {
        p.model->deactive();
        // The touch shape was given when the model finished loading; the pooled model must not
        // carry it to its next user.
        PooledModels::dropTouchShape(*p.model);
        p.model->removeEventListener<&View3DSingleBossModelComponent::onLoadBornCompleteHandler>(
            Event::ANIMATION_LOAD_COMPLETE, this);
        p.effect.stop();
        p.chain.stop();
        p.unlock.removeEventListener<&View3DSingleBossModelComponent::onUnlockEffectComplete>(
            Event::EFFECT_PLAY_COMPLETE, this);
        // Assigning a fresh Place clears the boss, path, pending action and effects in one go. The
        // model pointer is saved around it because the loan lasts until destroy().
        ModelComponent* model = p.model;
        p = Place{};
        p.model = model;
    }
    mEffectRoot.reset();
    mUnlockRoot.reset();
    mPlateRoot.reset();
    View3DBaseComponent::deactive();
    mUICamera.giveBack(mCtx);
    mFontEffect.stop();
    mFontEffect.reset();
}

// --- models ---

void View3DSingleBossModelComponent::updateSigleModel(int index, const BossBaseVo* bossVo,
                                                      const std::string& actionName) {
    // Changes one place. A null record empties it: the path is cleared so that the next boss is
    // loaded even if it uses the same model, and loadBorn() brings the model back in when needed.
    Place* p = place(index);
    if (!isActived() || p == nullptr) {
        return;
    }
    if (bossVo == nullptr) {
        p->path.clear();
        p->model->deactive();
        p->model->removeEventListener<&View3DSingleBossModelComponent::onLoadBornCompleteHandler>(
            Event::ANIMATION_LOAD_COMPLETE, this);
        return;
    }
    // The hub hands the prison's own records through its shared event.
    const auto* boss = dynamic_cast<const SingleBossBaseVo*>(bossVo);
    // The event carries the base type; a record of another boss kind is ignored.
    if (boss == nullptr) {
        return;
    }
    p->boss = boss;
    // An empty action name means no action, so the idle loop follows the load.
    loadBorn(index, boss, actionName.empty() ? std::nullopt : std::optional<std::string>(actionName));
}

// Fills the places from a list, using the model index of each record. Null records and indices
// outside the range are skipped, and no action is passed.
void View3DSingleBossModelComponent::updateAllModel(const std::vector<const SingleBossBaseVo*>& list) {
    for (const SingleBossBaseVo* boss : list) {
        if (Place* p = boss ? place(int(boss->getModelIndex())) : nullptr) {
            p->boss = boss;
            loadBorn(int(boss->getModelIndex()), boss);
        }
    }
}

// Decides what a place shows and starts loading it. The living or dead model is chosen first, then
// the chain is brought in line with the lock, and the load is skipped when the path has not
// changed.
void View3DSingleBossModelComponent::loadBorn(int index, const SingleBossBaseVo* boss,
                                              const std::optional<std::string>& action) {
    Place* p = place(index);
    if (p == nullptr || boss == nullptr) {
        return;
    }
    SingleBossManager& mgr = prison();
    const int64_t tid = boss->getBossTid();
    const bool locked = mgr.getBossIsLock(tid, true);
    const bool animated = action == RELIEVE || action == DEAD;
    // A boss is shown dead while its cooldown runs, or while it is locked and not super. With no
    // cooldown, a locked normal boss thus gets the dead model, and a locked super boss the living
    // one with a chain.
    const bool dead = mgr.getBossStateCd(tid, true) != 0 || (locked && !isSuper(*boss));
    // Reviving and dying are animations of the living model, so they override the cooldown for
    // this load.
    const bool live = animated || !dead;
    const ModelVo* vo = live ? boss->getModelNorVo() : boss->getModelDeadVo();
    const std::string path = vo ? URLManager::getViewModelURL(vo->getRes()) : std::string();
    // Stored before the load starts, because playCusAction() reads it when the load is complete.
    p->pending = action;
    if (locked) {
        addLimitEffect(index);
    } else {
        removeLimitEffect(index);
    }
    // The place already has this model, so nothing is loaded. No load event will follow, and a
    // death is therefore played directly. An empty path does not count as a match.
    if (!p->path.empty() && p->path == path) {
        if (action == DEAD) {
            p->pending.reset();
            playDeadAction(index);
        }
        return;
    }
    p->effect.stop();
    p->effect.reset();
    // A dead boss has no body effect, and neither has one whose effect id is 0 or less.
    if (live && boss->getEffectNorId() > 0) {
        if (engine::Node::Ptr at = anchor(kModelRoot, index)) {
            p->effect = mCtx.modules().get<EffectManager>().play(boss->getEffectNorId(), at);
            p->effect.setPosition(kModelEffectOffset);
        }
    }
    p->path = path;
    if (!p->model->isActive()) {
        // A place emptied in this activation shows a boss again.
        bringIn(*p->model);
    }
    p->model->stopAnimation(kBase);
    p->model->load(path);
}

// The event names the model, not the place, so the place is found by comparing pointers. The model
// is hung under its node and gets a touch shape with the place's number before its action starts.
void View3DSingleBossModelComponent::onLoadBornCompleteHandler(const AnimationLoadRecord& record) {
    for (int i = 1; i <= ModelNum; ++i) {
        if (mPlaces[size_t(i - 1)].model == record.target) {
            ModelComponent& model = *mPlaces[size_t(i - 1)].model;
            if (engine::Node::Ptr at = anchor(kModelRoot, i)) {
                model.addToParent(at);
            }
            PooledModels::giveTouchShape(model, i, kTouchWidth, kTouchHeight);
            playCusAction(i);
            return;
        }
    }
}

void View3DSingleBossModelComponent::playCusAction(int index) {
    Place& p = *place(index);
    // Taking the action out of the place makes it play once; a later load without a new one falls
    // back to the idle loop.
    const std::optional<std::string> action = std::exchange(p.pending, std::nullopt);
    if (!action) {
        playModelIdleActionLoop(index);
    } else if (*action == RELIEVE) {
        playReliveAction(index);
    }
}

void View3DSingleBossModelComponent::playModelIdleActionLoop(int index) {
    Place* p = place(index);
    // A boss on cooldown shows its dead model, which has no idle loop to play.
    if (p == nullptr || p->boss == nullptr || prison().getBossStateCd(p->boss->getBossTid(), true) != 0) {
        return;
    }
    // The animation is named after the place: place 3 plays "idle03".
    p->model->playAnimation({.animation = "idle0" + std::to_string(index), .priority = kBase, .loop = true, .sync = true, .callBack = {}});
}

// Plays a one-shot action with an optional effect and runs the callback at its end. The effect of
// a revival sits on the plate's node, that of any other action on the model's node.
void View3DSingleBossModelComponent::playStateAction(const std::string& action, int index, OwnerCallBack callback,
                                                     int64_t effectId) {
    Place* p = place(index);
    if (p == nullptr || p->boss == nullptr) {
        return;
    }
    if (effectId > 0) {
        if (engine::Node::Ptr at = anchor(action == RELIEVE ? kPlateRoot : kModelRoot, index)) {
            mCtx.modules().get<EffectManager>().play(effectId, at);
        }
    }
    const std::optional<ModelVo> vo = ModelManager::getBodyModelVo(p->boss->getNorModelId());
    if (!vo) {
        // Data decides whether a model exists: the animation is skipped, what follows it runs.
        log_error("无法找到模型配置：" + std::to_string(p->boss->getNorModelId()));
        callback();
        return;
    }
    // The action name is translated through the model's own mapping, as models may name the same
    // action differently.
    p->model->playAnimation({.animation = std::string(vo->getMappingAction(action)),
                             .priority = kBase,
                             .loop = false,
                             .sync = true,
                             .callBack = std::move(callback)});
}

void View3DSingleBossModelComponent::playReliveAction(int index) {
    Place* p = place(index);
    if (p == nullptr || p->boss == nullptr) {
        return;
    }
    // The one-shot is followed by the idle loop, which checks the place and the cooldown again at
    // that moment.
    playStateAction(RELIEVE, index, whileCurrent([this, index] { playModelIdleActionLoop(index); }),
                    p->boss->getReLiveEffectid());
}

// Plays the death on the living model and then changes to the dead one. The callback calls
// loadBorn() without an action, so a running cooldown now selects the dead model.
void View3DSingleBossModelComponent::playDeadAction(int index) {
    Place* p = place(index);
    if (p == nullptr || p->boss == nullptr) {
        return;
    }
    // Forgetting the path makes the loadBorn() at the end load again, even when both states share
    // one model.
    p->path.clear();
    p->effect.stop();
    p->effect.reset();
    const SingleBossBaseVo* boss = p->boss;
    playStateAction(DEAD, index, whileCurrent([this, index, boss] {
                        // The place may have been given another boss during the animation; the
                        // late callback must not put the old one back.
                        if (getBoss(index) == boss) {
                            loadBorn(index, boss);
                        }
                    }),
                    boss->getSleepEffectId());
}

// --- marks ---

void View3DSingleBossModelComponent::setSelect(int index) {
    // Moves the selection mark. The old effect is stopped before the new one starts, so there is
    // one mark at a time, and none if the index has no node.
    if (!isActived()) {
        return;
    }
    mSelectEffect.stop();
    mSelectEffect.reset();
    mSelect = index;
    if (engine::Node::Ptr at = anchor(kModelRoot, index)) {
        mSelectEffect = mCtx.modules().get<EffectManager>().play(kSelectEffect, at);
        mSelectEffect.setPosition(kSelectOffset);
    }
}

void View3DSingleBossModelComponent::addLimitEffect(int index) {
    Place* p = place(index);
    // Only a super boss wears a chain. An existing chain ends the call, since loadBorn() asks for
    // it on each update and would otherwise stack effects.
    if (!isActived() || p == nullptr || p->boss == nullptr || !isSuper(*p->boss) || p->chain) {
        return;
    }
    if (engine::Node::Ptr at = anchor(kEffectRoot, index)) {
        p->chain = mCtx.modules().get<EffectManager>().play(kChainEffect, at);
        p->chain.setPosition(engine::Vector3{0, 0, 0});
    }
}

void View3DSingleBossModelComponent::removeLimitEffect(int index) {
    Place* p = place(index);
    if (!isActived() || p == nullptr) {
        return;
    }
    p->chain.stop();
    p->chain.reset();
}

// --- open effects ---

void View3DSingleBossModelComponent::playOpenEffect(int index) {
    // Checks the place and its boss here, because the two methods it chooses between use both
    // without testing them.
    Place* p = place(index);
    if (!isActived() || p == nullptr || p->boss == nullptr) {
        return;
    }
    if (isSuper(*p->boss)) {
        playOpenSuperBossAction(index);
    } else {
        playOpenNormalBossAction(index);
    }
}

void View3DSingleBossModelComponent::playOpenNormalBossAction(int index) {
    const SingleBossBaseVo* boss = place(index)->boss;
    // A normal boss plays its opening once per role, as the stored marks outlive the window.
    if (isPlayOpenEffect(boss->getBossTid())) {
        return;
    }
    if (prison().getBossStateCd(boss->getBossTid(), false) <= 0) {
        playStateAction(RELIEVE, index, whileCurrent([this, index] { playModelIdleActionLoop(index); }),
                        boss->getUnlockEffectId());
    }
    // The mark is set whether or not a running cooldown held the animation back.
    markPlayedOpen(boss->getBossTid());
}

void View3DSingleBossModelComponent::playOpenSuperBossAction(int index) {
    Place& p = *place(index);
    playedOpen();
    p.chain.setVisible(false);
    if (prison().getBossStateCd(p.boss->getBossTid(), false) <= 0 && p.boss->getUnlockEffectId() > 0) {
        if (engine::Node::Ptr at = anchor(kUnlockRoot, index)) {
            // The listener is taken off the previous unlock effect before its handle is
            // overwritten; afterwards there would be no way to reach it.
            p.unlock.removeEventListener<&View3DSingleBossModelComponent::onUnlockEffectComplete>(
                Event::EFFECT_PLAY_COMPLETE, this);
            p.unlock = mCtx.modules().get<EffectManager>().play(p.boss->getUnlockEffectId(), at);
            p.unlock.setPosition(engine::Vector3{0, 0, 0});
            p.unlock.addEventListener<&View3DSingleBossModelComponent::onUnlockEffectComplete>(
                Event::EFFECT_PLAY_COMPLETE, this);
        }
    }
    markPlayedOpen(p.boss->getBossTid());
}

void View3DSingleBossModelComponent::onUnlockEffectComplete(const EffectPlayCompleteRecord& record) {
    for (Place& p : mPlaces) {
        // The handles are compared to find the place whose effect ended. The listener is dropped
        // at once and the chain, hidden when the effect began, is made visible again.
        if (p.unlock && p.unlock == record.target) {
            p.unlock.removeEventListener<&View3DSingleBossModelComponent::onUnlockEffectComplete>(
                Event::EFFECT_PLAY_COMPLETE, this);
            p.chain.setVisible(true);
            return;
        }
    }
}

// The role's id is part of the key, so characters on the same device keep separate marks.
std::string View3DSingleBossModelComponent::storageKey() const {
    return std::string(SAVE_KEY) + std::to_string(mCtx.modules().get<RoleManager>().getRoleBaseVo().getID());
}

// Loads the marks on first use and then serves them from memory. When nothing is stored or the
// text does not parse, the map is empty and the bosses count as not yet played.
std::map<int64_t, int>& View3DSingleBossModelComponent::playedOpen() {
    if (mPlayedOpen) {
        return *mPlayedOpen;
    }
    mPlayedOpen.emplace();
    const std::optional<std::string> stored = mCtx.game().userStorage().getValueStr(storageKey());
    if (!stored || stored->empty() || *stored == SAVE_KEY) {
        return *mPlayedOpen;
    }
    // Read as data by the table parser; the text is never run.
    TablePtr table = ExtendTable::fromstring(*stored);
    if (!table) {
        log_warn("singboss played-open text does not parse: " + *stored);
        return *mPlayedOpen;
    }
    table->forEach([this](const DynKey& key, const DynValue& value) {
        // Entries whose key or value is not an integer are passed over; the rest of the table is
        // still used.
        if (key.isInt() && value.isInt()) {
            (*mPlayedOpen)[key.intValue()] = int(value.intValue());
        }
        return true;
    });
    return *mPlayedOpen;
}

bool View3DSingleBossModelComponent::isPlayOpenEffect(int64_t bossTid) {
    const std::map<int64_t, int>& map = playedOpen();
    auto it = map.find(bossTid);
    return it != map.end() && it->second == 1;
}

// The map is a reference to the cached one, so memory and storage change together. The whole table
// is written back each time, then saved at once.
void View3DSingleBossModelComponent::markPlayedOpen(int64_t bossTid) {
    std::map<int64_t, int>& map = playedOpen();
    map[bossTid] = 1;
    TablePtr table = DynTable::make();
    for (const auto& [tid, value] : map) {
        table->set(DynKey(tid), DynValue(int64_t(value)));
    }
    UserStorage& storage = mCtx.game().userStorage();
    storage.setValueStr(storageKey(), ExtendTable::tostring(*table));
    storage.saveUserDefault();
}

// --- plates ---

void View3DSingleBossModelComponent::addBossItem(const NamePlateRecord& record) {
    // Hangs a name plate on its place's node. It may be called again for the same place: the
    // canvas, its list entry and the plate's parent are each tested before anything is added.
    if (!isActived() || !record.uiItem) {
        return;
    }
    engine::Node::Ptr at = anchor(kPlateRoot, record.index);
    if (!at) {
        return;
    }
    const engine::Widget::Ptr& plate = record.uiItem;
    engine::FaceCameraCanvas::Ptr canvas;
    // A canvas from an earlier call is looked for among the node's children and reused.
    for (const engine::Node::Ptr& child : at->getChildren()) {
        if ((canvas = std::dynamic_pointer_cast<engine::FaceCameraCanvas>(child))) {
            break;
        }
    }
    if (!canvas) {
        canvas = engine::FaceCameraCanvas::create("bossItemCanvas");
        at->addChild(canvas);
        mCtx.engine().uiSystem().joinCanvas(*canvas);
    }
    canvas->faceCameraMode = 1;
    canvas->fixedScreenSize = true;
    canvas->anchor = {0.5, 0.5};
    // The canvas is larger than its plate: one of 100 by 80 gets a canvas of 150 by 160.
    canvas->setSize(plate->getSize().width * 1.5, plate->getSize().height * 2);
    // Without a depth test and with the highest render order, the plate is not hidden by the
    // models in front of it.
    canvas->depthTest = false;
    canvas->renderOrder = ViewModelConst::MAX_RENDER_ORDER;
    canvas->touchEnabled = true;
    if (std::find(mCanvasList.begin(), mCanvasList.end(), canvas) == mCanvasList.end()) {
        mCanvasList.push_back(canvas);
    }
    plate->setAnchorPoint({0.5, 0.5});
    plate->setAlignment(engine::Widget::HAlign::Center, engine::Widget::VAlign::Center);
    plate->setPosition(0, 0);
    plate->setName(kPlateName + std::to_string(record.index));
    if (plate->getParent() != canvas->getWidgetRoot().get()) {
        // The record still holds a shared pointer to the plate, so leaving its old parent does not
        // destroy it.
        plate->removeFromParent();
        canvas->getWidgetRoot()->addChild(plate);
    }
    if (record.index >= 1 && record.index <= int(ItemOff().size())) {
        const ItemOffset& off = ItemOff()[size_t(record.index - 1)];
        if (engine::Widget::Ptr head = plate->seekByName("wtHead")) {
            head->setPosition(off.head);
        }
        if (engine::Widget::Ptr down = plate->seekByName("wtDown")) {
            down->setPosition(off.down);
        }
    }
    // The extra effect belongs to place 5. The handle is tested so that updating the plate does
    // not start a second one; deactive() clears it for the next activation.
    if (record.index == 5 && !mFontEffect) {
        mFontEffect = mCtx.modules().get<EffectManager>().play(kFontEffect, at);
        mFontEffect.setPosition(kFontOffset);
        mFontEffect.setScale(kFontScale);
    }
}

// Follows the path that addBossItem() laid: node, canvas, then plate by name. Any missing link
// gives nullopt, for instance when the plate has not been added yet.
std::optional<engine::Vector2> View3DSingleBossModelComponent::getBossItemScreenPosition(int index) const {
    engine::Node::Ptr at = isActived() ? anchor(kPlateRoot, index) : nullptr;
    if (!at) {
        return std::nullopt;
    }
    engine::FaceCameraCanvas::Ptr canvas;
    for (const engine::Node::Ptr& child : at->getChildren()) {
        if ((canvas = std::dynamic_pointer_cast<engine::FaceCameraCanvas>(child))) {
            break;
        }
    }
    engine::Widget::Ptr plate = canvas ? canvas->getWidgetRoot()->getChildByName(kPlateName + std::to_string(index))
                                       : nullptr;
    if (!plate) {
        return std::nullopt;
    }
    // The arrow node marks the point to aim at; a plate without one is located by its own
    // position.
    engine::Widget::Ptr arrow = plate->seekByName(kArrowNode);
    // The canvas's root is its own space: the widget's place in it is its "screen" position.
    return mView3D->canvasToScreen(*canvas, (arrow ? arrow : plate)->getScreenPosition());
}

void View3DSingleBossModelComponent::onTouchModel(const engine::Node::Ptr&, const engine::TouchShape& shape) {
    // The shape may lack the parameter, so it is searched for and "none" is logged in its place.
    auto it = shape.params.find("Index");
    // Nothing is bound to a touched model yet.
    log_error("singboss model touched, no action bound: " +
             (it == shape.params.end() ? std::string("none") : std::to_string(it->second)));
}
