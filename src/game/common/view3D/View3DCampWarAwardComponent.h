#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/common/EventName.h"
#include "engine/math/Vector2.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/HitShapeIndex.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/UICameraTakeOver.h"
#include "game/common/view3D/View3DBaseComponent.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/NormalEffect.h"

class ModelComponent;
struct AnimationLoadRecord;

// The war's reward chests: one chest per award kind on a small stage, dropped in one after
// another with a shower of gold the first time the awards show, resting in the animation and
// effect of its claim state, opened when a claimable one is touched. The window that owns it
// reads the claim states for it (the reader given at construction) and hears its two events.
//
// Kinds are 1..4 (participation, MVP, rank, score) and states the reward service's numbers
// (CampWarAwardStageRules). Scene nodes, found by name anywhere in the scene besides "Node"
// and "Camera": "box_node" + kind (the chest's and the lock's parent; a hit model's parent
// names its kind), "boxeffect_node" + kind, "boxui_node" + kind (the sign's canvas) and
// "boxtips_node" + kind (where a touched chest's pop-up belongs).
class View3DCampWarAwardComponent : public View3DBaseComponent {
public:
    struct ChestTouch {
        int type = 0;
        // Screen pixels.
        engine::Vector2 pos{};
    };
    struct LocalEvent {
        // A chest came to rest, after its drop or without one; the kind.
        static constexpr EventName<int> PLAY_DOWN_COMPLETE{"PLAY_DOWN_COMPLETE"};
        // The chest a touch hit, or none.
        static constexpr EventName<std::optional<ChestTouch>> TOUCH_END{"TOUCH_END"};
    };
    // A kind's claim state now; none when the server has sent none.
    using StateReader = std::function<std::optional<int>(int kind)>;
    struct Param {
        bool canPlayDown = false;
    };

    static constexpr uint32_t kPickFlag = 512;
    static constexpr double kPickDistance = 10000;
    static constexpr int64_t kStillGold = 5157;
    static constexpr int64_t kShakeGold = 5158;
    static constexpr int kShowDelayMs = 100;
    static constexpr int kOpeningMs = 900;
    static constexpr int kSignOrder = 99999;
    static constexpr double kSignScale = 0.6;

    View3DCampWarAwardComponent(AppContext& ctx, StageParams params, StateReader states);
    ~View3DCampWarAwardComponent() override;

    // Deactivates and gives the models back to the pool.
    void destroy() override;
    void active() override;
    // Its own steps, then the base's: the scene goes and the render quality is restored.
    void deactive() override;

    // Shows the chests 100 ms later, dropping them when asked.
    void update(const Param& param);
    // The chest at rest in the state, at once.
    void updateModelState(int kind, std::optional<int> state);
    // The pick: a point in the parent's local units times the UI scale. Answers TOUCH_END.
    void rayCastSingleAlliance(double x, double y);
    // Hangs the sign above the chest, hidden.
    void addBoxSignItem(const engine::Widget::Ptr& widget, int kind);
    void removeAllBosSign() { mSignCanvases.clear(); }

    // What the stage holds, for the window and tests.
    ModelComponent* getChest(int kind) const;
    // None for the participation and rank chests.
    ModelComponent* getLock(int kind) const;
    const NormalEffectHandle& getLoopEffect(int kind) const { return slot(kind).loop; }
    const NormalEffectHandle& getStillGold() const { return mStillGold; }
    const std::vector<engine::FaceCameraCanvas::Ptr>& getSignCanvases() const { return mSignCanvases; }
    bool isOpening(int kind) const { return slot(kind).opening; }
    // The kind's node of that prefix ("box_node", ...); none while inactive.
    engine::Node::Ptr node(const char* prefix, int kind) const;

protected:
    void init() override;
    std::string sceneName() const override { return "View3DCampWarAwardComponent"; }

private:
    struct Pending {
        std::optional<int> state;
        bool drop = false;
        bool opening = false;
    };
    struct Chest {
        ModelComponent* model = nullptr;
        ModelComponent* lock = nullptr;
        engine::Node::Ptr box;
        engine::Node::Ptr effect;
        engine::Node::Ptr ui;
        engine::Node::Ptr tips;
        NormalEffectHandle loop;
        std::optional<engine::HitShapeIndex::Handle> hit;
        std::optional<Pending> pending;
        bool opening = false;
    };
    struct Shake {
        NormalEffectHandle effect;
        uint64_t activation = 0;
    };

    Chest& slot(int kind) { return mChests.at(static_cast<size_t>(kind - 1)); }
    const Chest& slot(int kind) const { return mChests.at(static_cast<size_t>(kind - 1)); }
    static bool validKind(int kind) { return kind >= 1 && kind <= static_cast<int>(kKinds); }

    void setTimeOut(int ms, std::function<void()> fn);
    void reset();
    void delayShow();
    void playSingleModel(int kind, std::optional<int> state, bool drop, bool opening);
    void onModelLoaded(const AnimationLoadRecord& record);
    void modelPlayAction(int kind, std::optional<int> state, bool drop, bool opening, bool touched = false);
    void playEffect(int kind, std::optional<int> state, bool drop, bool opening);
    static std::optional<int> getEffectId(int kind, std::optional<int> state, bool drop, bool opening);
    void markPickable(int kind);
    void playStillGoldEffect();
    void onStillGoldLoaded(const NormalEffectHandle& effect);
    void playShakeGoldEffect();
    void onShakeGoldComplete(const EffectPlayCompleteRecord& record);
    void stopStillGoldEffect();
    void stopShakes();
    std::optional<int> stateOf(int kind) const;
    std::optional<int> kindOfHit(const engine::Drawable* drawable) const;
    engine::Vector2 tipsScreenPoint(int kind) const;

    static constexpr size_t kKinds = 4;
    StateReader mStates;
    std::array<Chest, kKinds> mChests{};
    NormalEffectHandle mStillGold;
    std::vector<Shake> mShakes;
    std::vector<int64_t> mTimeOuts;
    bool mCanPlayDown = false;
    std::vector<engine::FaceCameraCanvas::Ptr> mSignCanvases;
    UICameraTakeOver mUICamera;
    bool mReleased = false;
};
