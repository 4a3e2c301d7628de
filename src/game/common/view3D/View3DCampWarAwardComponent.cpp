/*
 * Drives a stage of numbered chests, some with a lock, through dropping, resting, refusing a touch
 * and opening. Their states come from the reader given at construction, and update starts the
 * showing after a delay. playSingleModel is the hub: it waits until the models have loaded, then
 * registers the pick shape and plays animation and effect. A touch goes from screen point to ray
 * to chest kind and is answered with a TOUCH_END event. Models are held from init to destroy,
 * while nodes, hit shapes, effects and delayed calls belong to one activation.
 */
#include "game/common/view3D/View3DCampWarAwardComponent.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/math/Box3.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/CampWarAwardStageRules.h"
#include "game/common/view3D/PooledModels.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/EffectBaseVo.h"
#include "game/effect/EffectManager.h"
#include "game/scene/ActionConst.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace {
namespace R = CampWarAwardStageRules;
using E = View3DCampWarAwardComponent::LocalEvent;
// The view mask of models that show; hidden ones get mask 0.
constexpr uint32_t kView3DCampWarAwardComponentUIActor = static_cast<uint32_t>(LivethingConst::ViewMask::UIActorLivething);
constexpr int kView3DCampWarAwardComponentBase = ActionConst::AnimationProprity::BASE;
// The four node names are prefixes to which the kind is appended, so kind 3 stands at "box_node3".
// kindOfHit reads the kind back out of that name, so both must keep the same form.
constexpr const char* kBoxNode = "box_node";
constexpr const char* kEffectNode = "boxeffect_node";
constexpr const char* kUINode = "boxui_node";
constexpr const char* kTipsNode = "boxtips_node";
constexpr const char* kBan = "ban02";

// The avatar path of a body model id; none without its record.
std::optional<std::string> modelPath(int64_t id) {
    const std::optional<ModelVo> vo = ModelManager::getBodyModelVo(id);
    if (!vo) {
        log_error("无法找到模型配置：" + std::to_string(id));
        return std::nullopt;
    }
    return URLManager::getModelURL(vo->getRes());
}

// Loads the path unless the model shows it or is loading; answers whether it is there now.
bool ensureLoaded(ModelComponent& model, const std::string& path) {
    engine::Avatar* avatar = model.getAvatar();
    if (avatar == nullptr) {
        return false;
    }
    // While another path is loading, no second load is started and the answer is false. The event
    // of that load brings the caller back here, and the wanted path is then asked for.
    if (avatar->getPath() != path && !avatar->isLoading()) {
        model.load(path);
    }
    return avatar->isLoaded() && avatar->getPath() == path && !avatar->isLoading();
}
} // namespace

View3DCampWarAwardComponent::View3DCampWarAwardComponent(AppContext& ctx, StageParams params, StateReader states)
    : View3DBaseComponent(ctx, std::move(params)), mStates(std::move(states)) {}

View3DCampWarAwardComponent::~View3DCampWarAwardComponent() = default;

void View3DCampWarAwardComponent::init() {
    std::array<ModelComponent*, kKinds + 2> models{};
    PooledModels::take(mCtx, models);
    // The first kKinds models are the chests, kind 1 at index 0; the locks follow from index
    // kKinds in order of kind. The array has room for two locks, so hasLock may hold for two kinds
    // at most.
    size_t next = kKinds;
    for (int kind = 1; kind <= static_cast<int>(kKinds); ++kind) {
        Chest& c = slot(kind);
        c.model = models[static_cast<size_t>(kind - 1)];
        if (R::hasLock(kind)) {
            c.lock = models[next++];
        }
    }
}

void View3DCampWarAwardComponent::destroy() {
    // A second call must not hand the pool the null pointers the first one left behind.
    if (mReleased) {
        return;
    }
    mReleased = true;
    // Still works on the chest and lock models, so it runs before they are handed back.
    deactive();
    std::vector<ModelComponent*> models;
    for (Chest& c : mChests) {
        models.push_back(std::exchange(c.model, nullptr));
        if (c.lock) {
            models.push_back(std::exchange(c.lock, nullptr));
        }
    }
    PooledModels::give(mCtx, models);
    View3DBaseComponent::destroy();
}

ModelComponent* View3DCampWarAwardComponent::getChest(int kind) const { return validKind(kind) ? slot(kind).model : nullptr; }

ModelComponent* View3DCampWarAwardComponent::getLock(int kind) const { return validKind(kind) ? slot(kind).lock : nullptr; }

engine::Node::Ptr View3DCampWarAwardComponent::node(const char* prefix, int kind) const {
    return mScene && validKind(kind) ? mScene->findNode(prefix + std::to_string(kind)) : nullptr;
}

std::optional<int> View3DCampWarAwardComponent::stateOf(int kind) const {
    return mStates ? mStates(kind) : std::nullopt;
}

// --- life ---

void View3DCampWarAwardComponent::active() {
    if (mIsActived) {
        return;
    }
    View3DBaseComponent::active();
    // The base stays inactive when it refuses the scene, and there are then no nodes to find and
    // no camera to take.
    if (!mIsActived) {
        return;
    }
    adaptView3DToSamllWindow();
    // Every activation builds its scene anew: its nodes are found again.
    for (int kind = 1; kind <= static_cast<int>(kKinds); ++kind) {
        Chest& c = slot(kind);
        c.box = node(kBoxNode, kind);
        c.effect = node(kEffectNode, kind);
        c.ui = node(kUINode, kind);
        c.tips = node(kTipsNode, kind);
    }
    for (Chest& c : mChests) {
        for (ModelComponent* m : {c.model, c.lock}) {
            if (m) {
                m->active();
                // Keeps the model hidden until modelPlayAction gives it its mask, so nothing shows
                // during the delay before delayShow.
                m->setViewMask(0);
            }
        }
        c.opening = false;
    }
    // Comes after the base's activation because the camera belongs to the scene built there.
    mUICamera.take(mCtx, mScene->getMainCamera());
}

void View3DCampWarAwardComponent::deactive() {
    if (!mIsActived) {
        return;
    }
    // Stops the delayed calls first, so none of them can play on the models and nodes cleared
    // below.
    reset();
    removeAllBosSign();
    for (Chest& c : mChests) {
        c.loop.stop();
        c.loop.reset();
    }
    for (Chest& c : mChests) {
        for (ModelComponent* m : {c.model, c.lock}) {
            if (m) {
                m->removeEventListener<&View3DCampWarAwardComponent::onModelLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
                m->deactive();
            }
        }
        c.pending.reset();
        // The id means something in this scene's index alone; the next activation has a new index.
        c.hit.reset();
        c.box.reset();
        c.effect.reset();
        c.ui.reset();
        c.tips.reset();
    }
    stopStillGoldEffect();
    stopShakes();
    // The UI system gets its own camera back before the base releases the scene that owns the
    // borrowed one.
    mUICamera.giveBack(mCtx);
    View3DBaseComponent::deactive();
}

void View3DCampWarAwardComponent::setTimeOut(int ms, std::function<void()> fn) {
    // The delay is turned from milliseconds into seconds, 250 into 0.25. The callbacks carry no
    // activation check, because deactive stops them through reset; for that the ids stay listed
    // until then, even those that have run.
    mTimeOuts.push_back(mCtx.game().timer().delayCallback(ms / 1000.0, std::move(fn), this));
}

void View3DCampWarAwardComponent::reset() {
    Timer& timer = mCtx.game().timer();
    for (int64_t id : mTimeOuts) {
        timer.stopDelayCallback(id);
    }
    mTimeOuts.clear();
}

// --- showing the chests ---

void View3DCampWarAwardComponent::update(const Param& param) {
    if (!mIsActived) {
        return;
    }
    // Kept in a member because delayShow reads it after the delay.
    mCanPlayDown = param.canPlayDown;
    setTimeOut(kShowDelayMs, [this] { delayShow(); });
}

void View3DCampWarAwardComponent::delayShow() {
    playStillGoldEffect();
    for (int kind = 1; kind <= static_cast<int>(kKinds); ++kind) {
        Chest& c = slot(kind);
        for (ModelComponent* m : {c.model, c.lock}) {
            if (m) {
                m->active();
                // Hangs the model under its box node. kindOfHit depends on this, since it finds
                // the kind through the parent's name.
                m->addToParent(c.box);
            }
        }
        // Read once here and carried by value into the delayed drop.
        const std::optional<int> state = stateOf(kind);
        if (mCanPlayDown) {
            setTimeOut(R::dropDelayMs(kind, state), [this, kind, state] { playSingleModel(kind, state, true, false); });
        } else {
            playSingleModel(kind, state, false, false);
        }
    }
}

void View3DCampWarAwardComponent::updateModelState(int kind, std::optional<int> state) {
    if (!mIsActived || !validKind(kind)) {
        return;
    }
    playSingleModel(kind, state, false, false);
}

void View3DCampWarAwardComponent::playSingleModel(int kind, std::optional<int> state, bool drop, bool opening) {
    Chest& c = slot(kind);
    if (!c.model) {
        return;
    }
    const std::optional<std::string> chestPath = modelPath(R::chestModel(kind));
    // The lock model is asked for in the one state that shows it, so the other states do not wait
    // for its load.
    const bool needLock = c.lock && state == R::AwardState::No;
    const std::optional<std::string> lockPath = needLock ? modelPath(R::kLockModel) : std::nullopt;
    if (!chestPath || (needLock && !lockPath)) {
        return;
    }
    // Both models are asked before either answer is tested, so the two loads run side by side.
    const bool chestReady = ensureLoaded(*c.model, *chestPath);
    const bool lockReady = !needLock || ensureLoaded(*c.lock, *lockPath);
    if (!chestReady || !lockReady) {
        // Asked again with these arguments once the models have loaded.
        c.pending = Pending{state, drop, opening};
        c.model->addEventListener<&View3DCampWarAwardComponent::onModelLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
        if (needLock) {
            c.lock->addEventListener<&View3DCampWarAwardComponent::onModelLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
        }
        return;
    }
    // A request that can play at once also cancels an older one still waiting; its load event then
    // finds nothing pending.
    c.pending.reset();
    markPickable(kind);
    modelPlayAction(kind, state, drop, opening);
    playEffect(kind, state, drop, opening);
}

void View3DCampWarAwardComponent::onModelLoaded(const AnimationLoadRecord& record) {
    for (int kind = 1; kind <= static_cast<int>(kKinds); ++kind) {
        Chest& c = slot(kind);
        if (record.target != c.model && (c.lock == nullptr || record.target != c.lock)) {
            continue;
        }
        if (!c.pending) {
            return;
        }
        // Copied and cleared before the call below, which may store a new request and listen again
        // when the other model is still loading. With chest and lock both on the way, the first
        // event leads to another wait and the second to the playing.
        const Pending p = *c.pending;
        c.model->removeEventListener<&View3DCampWarAwardComponent::onModelLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
        if (c.lock) {
            c.lock->removeEventListener<&View3DCampWarAwardComponent::onModelLoaded>(Event::ANIMATION_LOAD_COMPLETE, this);
        }
        c.pending.reset();
        playSingleModel(kind, p.state, p.drop, p.opening);
        return;
    }
}

// The chest's box as the shape rays are cast against.
void View3DCampWarAwardComponent::markPickable(int kind) {
    Chest& c = slot(kind);
    engine::Avatar* avatar = c.model->getAvatar();
    if (!mScene || avatar == nullptr) {
        return;
    }
    engine::HitShapeIndex& index = mScene->getScene()->getHitShapes();
    // This runs again at each change of state; without the removal the chest would gather a shape
    // each time, and kindOfHit knows just the last.
    if (c.hit) {
        index.remove(*c.hit);
    }
    engine::Drawable d;
    d.flags = kPickFlag;
    const engine::Box3 box = avatar->getWorldBoundingBox();
    if (!box.empty) {
        // The shape stands on the middle of the box's floor, with half the wider side as radius. A
        // box from (0, 0, 0) to (4, 3, 2) gives foot (2, 0, 1), radius 2 and height 3.
        const engine::Vector3 foot{(box.min.x + box.max.x) / 2, box.min.y, (box.min.z + box.max.z) / 2};
        d.shape = {foot, std::max(box.max.x - box.min.x, box.max.z - box.min.z) / 2, box.max.y - box.min.y};
    }
    c.hit = index.add(std::move(d));
}

void View3DCampWarAwardComponent::modelPlayAction(int kind, std::optional<int> state, bool drop, bool opening,
                                                  bool touched) {
    Chest& c = slot(kind);
    if (!c.model || !c.model->isActive()) {
        return;
    }
    const R::ChestAction action = R::chestAction(state, drop, opening);
    // A chest in state Had does not fall even when a drop is asked: it gets no shake and no end
    // callback, and reports PLAY_DOWN_COMPLETE at once.
    const bool dropping = drop && state != R::AwardState::Had;
    OwnerCallBack onEnd;
    if (dropping) {
        const uint64_t activation = mActivation;
        onEnd = OwnerCallBack(
            [this, kind, state, activation] {
                // The animation may end after the stage was closed or opened again, and must not
                // play on a later scene.
                if (!isCurrent(activation)) {
                    return;
                }
                // `touched` is true here to keep the nested call from sending PLAY_DOWN_COMPLETE,
                // which is sent once below, after the resting animation and effect have started.
                modelPlayAction(kind, state, false, false, true);
                playEffect(kind, state, false, false);
                dispatchEvent(E::PLAY_DOWN_COMPLETE, kind);
            },
            this);
        playShakeGoldEffect();
    } else if (!touched) {
        dispatchEvent(E::PLAY_DOWN_COMPLETE, kind);
    }
    c.model->playAnimation(
        {.animation = std::string(action.chest), .priority = kView3DCampWarAwardComponentBase, .loop = action.loop, .sync = true, .callBack = std::move(onEnd)});
    c.model->setCastShadows(true);
    if (c.lock) {
        if (state == R::AwardState::No && !action.lock.empty()) {
            c.lock->playAnimation({.animation = std::string(action.lock), .priority = kView3DCampWarAwardComponentBase, .loop = action.lockLoop, .sync = true, .callBack = {}});
            c.lock->setViewMask(kView3DCampWarAwardComponentUIActor);
        } else {
            // The lock shows only on a chest that cannot be claimed.
            c.lock->stopAnimation(kView3DCampWarAwardComponentBase);
            c.lock->setViewMask(0);
        }
    }
    // Set after the animation has been started, so the chest is not shown before it has one to
    // play.
    c.model->setViewMask(kView3DCampWarAwardComponentUIActor);
}

std::optional<int> View3DCampWarAwardComponent::getEffectId(int kind, std::optional<int> state, bool drop,
                                                            bool opening) {
    return R::chestEffect(kind, state, drop, opening);
}

void View3DCampWarAwardComponent::playEffect(int kind, std::optional<int> state, bool drop, bool opening) {
    Chest& c = slot(kind);
    // The old loop ends even when the new state has no effect or the effect node is absent.
    c.loop.stop();
    c.loop.reset();
    const std::optional<int> id = getEffectId(kind, state, drop, opening);
    if (!id || !c.effect) {
        return;
    }
    EffectManager& effects = mCtx.modules().get<EffectManager>();
    NormalEffectHandle effect = effects.play(*id, c.effect, false);
    const EffectBaseVo* vo = effects.getEffectBaseVo(*id);
    // A looping effect does not end by itself, so its handle is kept for the next change of state
    // or deactive. One that plays once is let go.
    if (vo && vo->getIsLoop()) {
        c.loop = effect;
    }
}

// --- gold ---

void View3DCampWarAwardComponent::playStillGoldEffect() {
    // Ends the previous one first, so the handle never loses an effect that is still playing.
    stopStillGoldEffect();
    if (!mSceneRoot) {
        return;
    }
    mStillGold = mCtx.modules().get<EffectManager>().createNormalEffect(kStillGold, mSceneRoot, false);
    // An effect still loading is played by onStillGoldLoaded instead.
    if (mStillGold.getIsLoaded()) {
        mStillGold.play();
    } else {
        mStillGold.addEventListener<&View3DCampWarAwardComponent::onStillGoldLoaded>(NormalEffect::LocalEvent::AsyncLoaded,
                                                                                  this);
    }
}

void View3DCampWarAwardComponent::onStillGoldLoaded(const NormalEffectHandle& effect) {
    // An event of an effect that has since been replaced does not match the handle and is ignored.
    if (effect == mStillGold) {
        mStillGold.removeEventListener<&View3DCampWarAwardComponent::onStillGoldLoaded>(
            NormalEffect::LocalEvent::AsyncLoaded, this);
        mStillGold.play();
    }
}

void View3DCampWarAwardComponent::stopStillGoldEffect() {
    mStillGold.removeEventListener<&View3DCampWarAwardComponent::onStillGoldLoaded>(NormalEffect::LocalEvent::AsyncLoaded,
                                                                                 this);
    mStillGold.stop();
    mStillGold.reset();
}

void View3DCampWarAwardComponent::playShakeGoldEffect() {
    // The still gold gives way to the shake and comes back in onShakeGoldComplete.
    stopStillGoldEffect();
    if (!mSceneRoot) {
        return;
    }
    NormalEffectHandle shake = mCtx.modules().get<EffectManager>().play(kShakeGold, mSceneRoot, false);
    if (!shake) {
        return;
    }
    shake.addEventListener<&View3DCampWarAwardComponent::onShakeGoldComplete>(Event::EFFECT_PLAY_COMPLETE, this);
    // Several chests can fall at the same time, so shakes are kept in a list, each with the
    // activation it began in.
    mShakes.push_back({shake, mActivation});
}

void View3DCampWarAwardComponent::onShakeGoldComplete(const EffectPlayCompleteRecord& record) {
    auto it = std::find_if(mShakes.begin(), mShakes.end(), [&record](const Shake& s) { return s.effect == record.target; });
    if (it == mShakes.end()) {
        return;
    }
    // Copied out because the erase below invalidates the iterator.
    const uint64_t activation = it->activation;
    it->effect.removeEventListener<&View3DCampWarAwardComponent::onShakeGoldComplete>(Event::EFFECT_PLAY_COMPLETE, this);
    mShakes.erase(it);
    // A shake of an earlier opening ends in a scene that has gone.
    if (isCurrent(activation)) {
        playStillGoldEffect();
    }
}

void View3DCampWarAwardComponent::stopShakes() {
    for (Shake& s : mShakes) {
        // Takes back the listener without stopping the effect, so the end of a shake no longer
        // reaches this stage.
        s.effect.removeEventListener<&View3DCampWarAwardComponent::onShakeGoldComplete>(Event::EFFECT_PLAY_COMPLETE, this);
    }
    mShakes.clear();
}

// --- pick ---

std::optional<int> View3DCampWarAwardComponent::kindOfHit(const engine::Drawable* drawable) const {
    const engine::HitShapeIndex& index = mScene->getScene()->getHitShapes();
    for (const Chest& c : mChests) {
        // The hit is matched by the address of its drawable in the index, so a chest without a
        // registered shape is passed over.
        if (!c.hit || index.get(*c.hit) != drawable) {
            continue;
        }
        engine::Avatar* avatar = c.model->getAvatar();
        const engine::Node* parent = avatar ? avatar->getNode()->getParent() : nullptr;
        const std::string_view prefix = kBoxNode;
        // The kind is taken from the box node the avatar hangs under, not from the chest's
        // position in the array.
        if (parent == nullptr || !parent->getName().starts_with(prefix)) {
            return std::nullopt;
        }
        const std::string_view digits = std::string_view(parent->getName()).substr(prefix.size());
        int kind = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), kind);
        // The whole rest of the name has to be a number of a valid kind: "box_node2" gives 2,
        // while "box_node" and "box_node2a" give none.
        if (ec != std::errc() || end != digits.data() + digits.size() || !validKind(kind)) {
            return std::nullopt;
        }
        return kind;
    }
    return std::nullopt;
}

engine::Vector2 View3DCampWarAwardComponent::tipsScreenPoint(int kind) const {
    const Chest& c = slot(kind);
    if (!c.tips) {
        return {};
    }
    // The camera answers in fractions of the screen: (0.5, 0.25) on a screen of 720 by 1280
    // becomes the point (360, 320).
    const engine::Vector2 n = mScene->getMainCamera()->worldToScreen(c.tips->getWorldPosition());
    const engine::Size screen = mCtx.game().getScreenSize();
    return {n.x * screen.width, n.y * screen.height};
}

void View3DCampWarAwardComponent::rayCastSingleAlliance(double x, double y) {
    if (!mIsActived || !mScene || !mParams.parent) {
        return;
    }
    const engine::Size size = View3DStage::screenSizeOf(*mParams.parent);
    // Both sides divide the touch point below. In a parent 720 wide, x = 180 becomes 0.25.
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    const engine::Ray ray = mScene->getMainCamera()->getScreenRay({x / size.width, y / size.height});
    const auto hit = mScene->getScene()->getHitShapes().raycastSingle(ray, kPickDistance, kPickFlag);
    const std::optional<int> kind = hit ? kindOfHit(hit->drawable) : std::nullopt;
    if (!kind) {
        // A touch that meets no chest is reported too, with an empty value, so listeners can tell
        // it from one on a chest.
        dispatchEvent(E::TOUCH_END, std::optional<ChestTouch>());
        return;
    }
    const ChestTouch touch{*kind, tipsScreenPoint(*kind)};
    const std::optional<int> state = stateOf(*kind);
    Chest& c = slot(*kind);
    if (state == R::AwardState::Can) {
        // Further touches are swallowed while the chest opens, without an event, so one opening
        // yields one TOUCH_END.
        if (c.opening) {
            return;
        }
        c.opening = true;
        playSingleModel(*kind, state, false, true);
        const int k = *kind;
        // The event waits until the opening time is over and carries the tips point worked out at
        // the touch. If the stage closes before, reset drops this call and the next activation
        // clears `opening`.
        setTimeOut(kOpeningMs, [this, k, touch] {
            slot(k).opening = false;
            dispatchEvent(E::TOUCH_END, std::optional<ChestTouch>(touch));
        });
        return;
    }
    if (state == R::AwardState::No && c.lock && c.model->isActive()) {
        const int k = *kind;
        const uint64_t activation = mActivation;
        // Chest and lock play the refusal together, but the chest's animation alone carries the
        // callback. It puts both back to rest through modelPlayAction, with `touched` set so that
        // no PLAY_DOWN_COMPLETE goes out.
        c.lock->playAnimation({.animation = kBan, .priority = kView3DCampWarAwardComponentBase, .loop = false, .sync = true, .callBack = {}});
        c.model->playAnimation({.animation = kBan,
                                .priority = kView3DCampWarAwardComponentBase,
                                .loop = false,
                                .sync = true,
                                .callBack = OwnerCallBack(
                                    [this, k, activation] {
                                        if (isCurrent(activation)) {
                                            modelPlayAction(k, R::AwardState::No, false, false, true);
                                        }
                                    },
                                    this)});
    }
    // A locked chest answers at once, without waiting for its refusal animation to end. This also
    // serves chests in the remaining states, which play nothing.
    dispatchEvent(E::TOUCH_END, std::optional<ChestTouch>(touch));
}

// --- signs ---

void View3DCampWarAwardComponent::addBoxSignItem(const engine::Widget::Ptr& widget, int kind) {
    // The ui node is found in active and dropped in deactive, so signs can be added just while the
    // stage is active.
    if (!widget || !validKind(kind) || !slot(kind).ui) {
        return;
    }
    const engine::Size size = widget->getSize();
    engine::FaceCameraCanvas::Ptr canvas =
        View3DStage::canvasUnder(mCtx, slot(kind).ui, std::string(kUINode) + std::to_string(kind) + "Canvas", true);
    View3DStage::setSignCanvas(*canvas, size, kSignOrder);
    // Several signs may go to the same chest's canvas, which must be listed once.
    if (std::find(mSignCanvases.begin(), mSignCanvases.end(), canvas) == mSignCanvases.end()) {
        mSignCanvases.push_back(canvas);
    }
    // Half the size together with the middle anchor centres the sign on its canvas: one of 200 by
    // 80 sits at (100, 40).
    widget->setPosition({size.width / 2, size.height / 2});
    widget->setAnchorPoint({0.5, 0.5});
    widget->setOpacity(1);
    // The sign starts hidden; showing it is left to its owner.
    widget->setVisible(false);
    widget->setScale(kSignScale);
    // A sign already on this canvas keeps its place among the children; one from elsewhere leaves
    // its old parent first.
    if (widget->getParent() != canvas->getWidgetRoot().get()) {
        widget->removeFromParent();
        canvas->getWidgetRoot()->addChild(widget);
    }
}
