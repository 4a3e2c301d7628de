#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/EventSet.h"
#include "core/common/OwnerCallBack.h"
#include "engine/Forward.h"
#include "engine/math/Shapes.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/StateConsts.h"

class LivethingVo;
class MakeUpMacheComponent;
class ModelComponent;
struct AnimationRequest;
class Sound3dComponent;
struct ExMoveVo;
enum class FlyTextType : int;

// A scene actor: an event source over its record (which it shares), where it stands and faces,
// where hits land and its speech bubble. The scene service owns every actor and gives it its
// client id when it enters; everyone else keeps the id and looks the actor up.
class Livething : public EventSet {
public:
    enum class TalkSide { Left, Right };
    // The speech bubble over the actor.
    struct Talk {
        std::string text;
        int64_t time = 0;
        // 1: an NPC's bubble, 2: the own character's.
        int kind = 0;
        TalkSide side = TalkSide::Left;
        bool sameSpeaker = false;
    };

    explicit Livething(std::shared_ptr<LivethingVo> vo);
    ~Livething() override;
    Livething(const Livething&) = delete;
    Livething& operator=(const Livething&) = delete;

    LivethingVo& getVo() const { return *mVo; }
    const std::shared_ptr<LivethingVo>& getVoPtr() const { return mVo; }
    // Unique within the running client; 0 before the actor first entered a scene.
    int64_t getClientID() const { return mClientID; }
    int64_t getID() const;
    LivethingConst::LivethingType getType() const;
    bool isRole() const;
    bool isPlayer() const { return getType() == LivethingConst::Player; }
    bool isMonster() const { return getType() == LivethingConst::Monster; }
    bool isPet() const { return getType() == LivethingConst::Pet || getType() == LivethingConst::RolePet; }
    // A pet whose owner is the own character.
    bool isOwerPet() const;
    bool isDead() const;
    bool getCanHit() const;
    // In the scene and shown.
    bool isActived() const;
    // The record's view mask; a player actor that this shows in the scene reports its
    // initialisation with `PLAYER_INIT_COMPLETE` (of `SceneObjectEvent`) on itself.
    void setViewMask(int64_t mask);
    bool isUpHorse() const { return mUpHorse; }
    void setUpHorse(bool up) { mUpHorse = up; }
    bool isFightTargetLock() const { return mFightTargetLock; }
    void setFightTargetLock(bool lock) { mFightTargetLock = lock; }
    // The body radius, in world units.
    double getVolume() const { return mVolume; }
    void setVolume(double v);

    const engine::Vector3& getPosition() const;
    void setPosition(const engine::Vector3& p);
    // A forced move: the actor stands at the move's end point on the ground at once (the slide
    // over `moveTime` is the presentation's); a move without an end point moves nothing.
    void executeExMove(const ExMoveVo& move);

    // The facing, a horizontal unit vector; and the one it is about to face (the end of a turn
    // under way, or the facing).
    const engine::Vector3& getDirection() const { return mDirection; }
    void setDirection(const engine::Vector3& d);
    // Faces the point on the ground plane; a point where it stands leaves the facing.
    void lookAt(const engine::Vector3& point) { setDirection(point - getPosition()); }
    const engine::Vector3& getNeedToTrunDir() const { return mTurn ? mTurn->dir : mDirection; }
    // The facing as an angle about the up axis, degrees clockwise from +z seen from above.
    double getRotation() const;
    // The point `distance` ahead of where the actor stands, along its facing.
    engine::Vector3 getForwardPos(double distance) const { return getPosition() + mDirection * distance; }

    // Turns to `dir` in `seconds` and then calls back, exactly once: at the end of the turn,
    // at once when the turn takes no time, or when the actor leaves the scene or goes before
    // it ends, or when a new turn replaces it. A callback whose owner is gone is not called.
    template <class F, class O>
    void doAttackTurn(const engine::Vector3& dir, double seconds, double degreesPerSecond, F&& callback, O* owner) {
        startTurn(dir, seconds, degreesPerSecond, OwnerCallBack(std::forward<F>(callback), owner));
    }
    // The same turn with nobody to tell; a speed of 0 means it takes the given time.
    void doAttackTurn(const engine::Vector3& dir, double seconds, double degreesPerSecond) {
        startTurn(dir, seconds, degreesPerSecond, OwnerCallBack());
    }
    bool isTurning() const { return mTurn.has_value(); }

    // Where hits land: the ridden node for a mounted attacker when there is one; null when
    // the actor has no model yet.
    std::shared_ptr<engine::Node> getHitNode(bool attackerIsMounted) const;
    void setHitNodes(std::shared_ptr<engine::Node> hit, std::shared_ptr<engine::Node> mountedHit = nullptr);
    // The model's root and its chest; null while the actor has no model.
    const std::shared_ptr<engine::Node>& getBodyNode() const { return mBodyNode; }
    const std::shared_ptr<engine::Node>& getBosomNode() const { return mBosomNode; }
    void setBodyNodes(std::shared_ptr<engine::Node> body, std::shared_ptr<engine::Node> bosom) {
        mBodyNode = std::move(body);
        mBosomNode = std::move(bosom);
    }

    // The model's feet (its root when it names none); a node of the model by name, searched
    // below the root (none without a model or such a node); the fire node of a hand
    // ("fire_point_R", "fire_point_L").
    std::shared_ptr<engine::Node> getFootNode() const { return mFootNode ? mFootNode : mBodyNode; }
    void setFootNode(std::shared_ptr<engine::Node> node) { mFootNode = std::move(node); }
    std::shared_ptr<engine::Node> getNodeByName(std::string_view name) const;
    std::shared_ptr<engine::Node> getFireNode(bool isRight) const;
    static constexpr std::string_view kRightFireNode = "fire_point_R";
    static constexpr std::string_view kLeftFireNode = "fire_point_L";
    // A pet's one fire node (the right hand's name).
    std::shared_ptr<engine::Node> getFireNode() const { return getFireNode(true); }

    // A rush of the skill to `movePoint` at `speed` (world units per second), aimed at `point`:
    // the actor stands at the move point when the distance is covered, then `onComplete` (may be
    // empty) runs. Out of the scene it completes at once where it is.
    // The two flags pick the rush's kind for the presentation; they do not change the move.
    void doRush(int64_t skillId, const engine::Vector3& point, const engine::Vector3& movePoint,
                std::function<void()> onComplete, double speed, bool flag1 = false, std::optional<bool> flag2 = {});
    // A push of the skill: a rush to `movePoint` at `MoveConst::MOVE_SPEED_JUMP_CUT`, so that the
    // hit side, which divides by that speed, lasts as long as the push.
    void doPush(int64_t skillId, const engine::Vector3& point, const engine::Vector3& movePoint,
                std::function<void()> onComplete);
    // The last rush or push asked of the actor, as asked.
    struct MoveRequest {
        int64_t skillId = 0;
        engine::Vector3 point;
        engine::Vector3 movePoint;
        double speed = 0;
        bool flag1 = false;
        std::optional<bool> flag2;
    };
    const std::optional<MoveRequest>& getLastRush() const { return mLastRush; }
    const std::optional<MoveRequest>& getLastPush() const { return mLastPush; }

    // The jump of a jump slash: from where it stands to `movePoint` in `JUMP_CUT_TIME` ms, aimed
    // at `point`. The callback runs once with whether the jump was broken: at the landing
    // (false), or when the actor leaves the scene or goes, or a new jump replaces it (true).
    // Out of the scene it is broken at once.
    void doJumpCut(int64_t skillId, const engine::Vector3& point, const engine::Vector3& movePoint,
                   std::function<void(bool isBroken)> callback);
    bool isJumpCutting() const { return mJumpCut.has_value(); }
    // Ends the jump under way now: landed where it aimed, or broken where it is.
    void finishJumpCut(bool broken);
    static constexpr int64_t JUMP_CUT_TIME = 400;

    // What the actor does now. The own role's proxy keeps its actor's state with its own.
    // Each change sends `STATE_CHANGE` (of `LivethingVoEvent`) on the actor with the new state.
    StateConsts::States getActionState() const { return mActionState; }
    void setActionState(StateConsts::States state) { changeActionState(state); }
    bool isIdleState() const { return mActionState == StateConsts::States::Idle; }
    // Back to the idle state (only the state: the idle animation is the renderer's); without
    // force an actor already idle is left as it is.
    void doIdle(bool force) {
        if (force || !isIdleState()) {
            changeActionState(StateConsts::States::Idle);
        }
    }
    // The campfire dance from `elapsedMs` into it, so that dancers who join late stay in step
    // (only the state and the offset: the animation is the renderer's). Any other state ends it.
    void doCampfireDance(int64_t elapsedMs) {
        mCampfireDanceFromMs = elapsedMs < 0 ? 0 : elapsedMs;
        changeActionState(StateConsts::States::CampfireDance);
    }
    bool isCampfireDancing() const { return mActionState == StateConsts::States::CampfireDance; }
    int64_t getCampfireDanceFromMs() const { return mCampfireDanceFromMs; }

    // A walk along the points, in order, at `MoveConst::DEFAULT_MOVE_SPEED` on the engine
    // clock. `onComplete` runs exactly once: on arrival, and also when the walk is stopped or
    // replaced by another or the actor leaves the scene (it then stands where it is). A walk
    // of no points completes at once.
    void movePath(std::vector<engine::Vector3> path, int moveType, std::function<void()> onComplete);
    bool isMoving() const { return mWalk.has_value(); }
    int getMoveType() const { return mWalk ? mWalk->moveType : 0; }
    void stopMove();

    // Rotates to `dir` over `seconds` while it goes on with what it does, then sends
    // `TURN_COMPLETE` on itself; a new rotation takes the place of one under way (one event,
    // at the end of the new one), and one under way ends when the actor leaves the scene.
    void startProcessRotationByDirection(const engine::Vector3& dir, double seconds, double degreesPerSecond);
    bool isRotating() const { return mRotationTimer != 0 || mRotating; }

    // Enters the attack of the skill aimed at the point; false when the actor cannot attack
    // now (out of the scene, dead, or jumping, singing, gathering). The attack state unlocks
    // after `ATTACK_STATE_TIME` ms, calling back then; a new attack unlocks the old at once.
    template <class F, class O>
    bool doAttack(int64_t skillId, const engine::Vector3& point, F&& unlockCallback, O* owner) {
        return startAttack(skillId, point, OwnerCallBack(std::forward<F>(unlockCallback), owner));
    }
    static constexpr int64_t ATTACK_STATE_TIME = 500;
    const engine::Vector3& getAttackPoint() const { return mAttackPoint; }
    // The skill's area on the ground; the ground indicator answers it.
    void showCalcAreaEffect(int64_t skillId, const engine::Vector3& point);
    // The sound of the name at the actor, through its 3D sound component.
    void playAudioEffect(const std::string& name);

    // The model's renderer (null while the actor has none); `playAnimation` plays on it.
    ModelComponent* getModelComponent() const { return mModel.get(); }
    void setModelComponent(std::shared_ptr<ModelComponent> model) { mModel = std::move(model); }
    void playAnimation(const AnimationRequest& request);
    const std::optional<std::string>& getLastAnimation() const { return mLastAnimation; }

    // The mech of a transformation (null without one) and the actor's 3D sounds (null until
    // the first sound).
    MakeUpMacheComponent* getMakeUpMacheComponent() const { return mMakeUpMache.get(); }
    void setMakeUpMacheComponent(std::shared_ptr<MakeUpMacheComponent> component) {
        mMakeUpMache = std::move(component);
    }
    Sound3dComponent* getSound3dComponent() const { return mSound3d.get(); }

    // Told of what the actor is made to do (a walk, a turn, an attack, a sound, a text...):
    // the action's name and a number that goes with it. The debug tools and the tests watch
    // actors through it.
    using ActionObserver = std::function<void(const Livething&, std::string_view action, int64_t value)>;
    void setActionObserver(ActionObserver observer) { mActionObserver = std::move(observer); }
    // The hit node as a hit player chooses it: with `hitNode` the node above (`attackerIsUpHorse`
    // choosing the ridden one), without it the chest node; null when the actor has none.
    std::shared_ptr<engine::Node> getHitNode(bool hitNode, bool attackerIsUpHorse) const;
    // The hit node of a caster on foot.
    std::shared_ptr<engine::Node> getHitNode() const { return getHitNode(false); }

    // What a hit shows on the actor. The divine shield's hit effect on the body; a floating
    // combat text of a hurt kind and value from the source point to the target point (world
    // points, shown by the camera), both drawn through the scene's hooks; the model's flash of
    // a `FightConsts::HitEffectType`; a screen shake of a preset.
    void playGodShieldHitEffect();
    void flyText(LivethingConst::LivethingType attackerType, const engine::Vector3& sourcePoint,
                 const engine::Vector3& targetPoint, int hurtType, int64_t value, FlyTextType style);
    // The layer points of the last text, for the frame they were projected in; kept on the
    // actor for the presentation the scene's hooks install.
    struct TextPoints {
        uint64_t frame = 0;
        engine::Vector3 source;
        engine::Vector3 target;
        engine::Vector2 from;
        std::optional<engine::Vector2> to;
    };
    std::optional<TextPoints>& getTextPoints() { return mTextPoints; }
    void playHitEffect(int hitEffectType);
    void shakeScreen(int preset, int64_t targetId, LivethingConst::LivethingType targetType);
    // The last flash asked and how many there were.
    struct HitFlash {
        int type = 0;
        int64_t time = 0;
    };
    const std::optional<HitFlash>& getHitFlash() const { return mHitFlash; }
    int getHitFlashCount() const { return mHitFlashCount; }

    void showTalk(std::string text, int64_t time, int kind, TalkSide side, bool sameSpeaker);
    void hideTalk() { mTalk.reset(); }
    const std::optional<Talk>& getTalk() const { return mTalk; }

    // The scene service's side: the actor enters with its client id and leaves.
    void enterScene(AppContext& ctx, int64_t clientId);
    void leaveScene();
    // The actor's hit shape in the scene's index: an upright cylinder of its volume at its
    // position, carrying its client id; it follows the record's position and the volume.
    void joinHitShapes(const std::shared_ptr<engine::Scene>& scene);
    void leaveHitShapes();
    int64_t getHitShapeHandle() const { return mHitShape; }

protected:
    // A pooled actor takes the record of its next use.
    void setVoPtr(std::shared_ptr<LivethingVo> vo) { mVo = std::move(vo); }

private:
    struct Turn {
        engine::Vector3 dir;
        OwnerCallBack callback;
        int64_t timerId = 0;
    };
    void startTurn(const engine::Vector3& dir, double seconds, double degreesPerSecond, OwnerCallBack callback);
    // Ends a turn under way: faces its direction and calls back.
    void finishTurn();
    void refreshHitShape();
    engine::Cylinder hitCylinder() const;
    void changeActionState(StateConsts::States state);

    std::shared_ptr<LivethingVo> mVo;
    AppContext* mCtx = nullptr;
    int64_t mClientID = 0;
    bool mInScene = false;
    bool mUpHorse = false;
    bool mFightTargetLock = false;
    double mVolume = 0;
    engine::Vector3 mDirection{0, 0, 1};
    std::optional<Turn> mTurn;
    std::shared_ptr<engine::Node> mHitNode;
    std::shared_ptr<engine::Node> mMountedHitNode;
    std::optional<HitFlash> mHitFlash;
    std::optional<TextPoints> mTextPoints;
    int mHitFlashCount = 0;
    std::optional<Talk> mTalk;
    std::weak_ptr<engine::Scene> mHitScene;
    int64_t mHitShape = 0;
    std::shared_ptr<engine::Node> mBodyNode;
    std::shared_ptr<engine::Node> mBosomNode;
    std::shared_ptr<engine::Node> mFootNode;
    struct JumpCut {
        engine::Vector3 movePoint;
        std::function<void(bool)> callback;
        int64_t timerId = 0;
    };
    std::optional<JumpCut> mJumpCut;

    struct Walk {
        std::vector<engine::Vector3> path;
        size_t next = 0;
        int moveType = 0;
        std::function<void()> onComplete;
        int64_t timerId = 0;
        // Game ms of the last step: the walk covers the time since it started.
        int64_t lastMs = 0;
    };
    void onWalkFrame(double frameTime);
    // Ends the walk under way, if any, and runs its completion.
    void endWalk();
    void endRotation();
    bool startAttack(int64_t skillId, const engine::Vector3& point, OwnerCallBack unlock);
    void unlockAttack();
    StateConsts::States mActionState = StateConsts::States::Idle;
    int64_t mCampfireDanceFromMs = 0;
    std::optional<Walk> mWalk;
    engine::Vector3 mRotationDir;
    int64_t mRotationTimer = 0;
    bool mRotating = false;
    OwnerCallBack mUnlock;
    engine::Vector3 mAttackPoint;
    int64_t mUnlockTimer = 0;
    std::shared_ptr<MakeUpMacheComponent> mMakeUpMache;
    std::shared_ptr<ModelComponent> mModel;
    std::optional<MoveRequest> mLastRush;
    std::optional<MoveRequest> mLastPush;
    std::optional<std::string> mLastAnimation;
    void moveTo(const engine::Vector3& movePoint, std::function<void()> onComplete, double speed,
                std::string_view endAction);
    std::shared_ptr<Sound3dComponent> mSound3d;

protected:
    void noteAction(std::string_view action, int64_t value = 0) const {
        if (mActionObserver) {
            mActionObserver(*this, action, value);
        }
    }

private:
    ActionObserver mActionObserver;
};
