#pragma once
#include <string_view>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/Forward.h"
#include "core/common/FlightLeg.h"
#include "core/common/Lifetime.h"
#include "core/common/OwnerCallBack.h"
#include "engine/Forward.h"
#include "engine/math/Vector3.h"
#include "game/effect/FlightTuning.h"

// The flying-object mover: moves one scene node, frame by frame, from a start point to an end
// point or after a target node, along a straight line, a thrown parabola, a spiral or a
// horizontal arc. The node is turned along its motion and its scale blended to a target scale.
// A straight or arc flight at a target node re-aims straight at it when it has moved more than
// 100 units (checked ten times a second). On arrival the node is placed on the end point, the
// callback runs, and the mover goes back to the object pool, at once or after a delayed stop.
//
// Movers come from the pool (`getObject<NodeMoveHelper>()` of `ObjectPool`). The node hangs
// directly under the scene: its position is set to world points. The mover never creates,
// hides or destroys the node. Every launch has its own id, and the timers of a launch and the
// handle it returns carry it: an owner's stale handle never touches a later owner's flight.
class NodeMoveHelper : public Lifetime {
public:
    using NodePtr = std::shared_ptr<engine::Node>;
    using MoveType = FlightKind;

    static constexpr double MaxFlyTime = FlightLeg::kMaxFlyTime;
    using Speed = FlightTuning::Speed;
    static constexpr double kFollowDistance = FlightTuning::kFollowDistance;
    static constexpr double kFollowCheckPeriod = FlightTuning::kFollowCheckPeriod;
    static constexpr double kInstantLeg = FlightTuning::kInstantLeg;

    // What a launch calls on arrival: callback(context), or callback() without one. A context
    // that derives from Lifetime and is gone by then is not called.
    using CallBack = OwnerCallBack;

    // One launch as its owner holds it.
    class Handle {
    public:
        Handle() = default;
        // The launch still flies, or rests on its end point before its delayed stop.
        bool active() const;
        // Stops that launch without its callback; nothing once the mover has moved on.
        void stop() const;
        uint64_t launchId() const { return mLaunchId; }

    private:
        friend class NodeMoveHelper;
        Handle(NodeMoveHelper* mover, uint64_t launchId);
        NodeMoveHelper* mMover = nullptr;
        LifetimeToken mToken;
        uint64_t mLaunchId = 0;
    };

    enum class State { Released, Flying, Resting };

    NodeMoveHelper();
    ~NodeMoveHelper();
    NodeMoveHelper(const NodeMoveHelper&) = delete;
    NodeMoveHelper& operator=(const NodeMoveHelper&) = delete;

    // Launches. Times given are milliseconds; absent speed and scale take the defaults
    // (the speed named per launch, scale 1).
    Handle play(const NodePtr& cusNode, const engine::Vector3& fromPos, const NodePtr& targetNode,
                std::optional<double> speed = std::nullopt, std::optional<double> scale = std::nullopt,
                std::optional<double> totalTime = std::nullopt, std::optional<double> cusDelayTime = std::nullopt,
                CallBack callBack = {}, std::optional<double> delayStopTime = std::nullopt);
    Handle play2(const NodePtr& cusNode, const engine::Vector3& fromPos, const engine::Vector3& targetPos,
                 std::optional<double> speed = std::nullopt, std::optional<double> scale = std::nullopt,
                 CallBack callBack = {}, std::optional<double> delayStopTime = std::nullopt);
    Handle cast(const NodePtr& cusNode, const engine::Vector3& fromPos, const NodePtr& targetNode,
                std::optional<double> speed, std::optional<double> scale, double maxHeight, double maxDis,
                CallBack callBack = {});
    Handle cast2(const NodePtr& cusNode, const engine::Vector3& fromPos, const engine::Vector3& targetPos,
                 std::optional<double> speed, std::optional<double> scale, double maxHeight, double maxDis,
                 CallBack callBack = {});
    Handle screw(const NodePtr& cusNode, const engine::Vector3& fromPos, const NodePtr& targetNode,
                 std::optional<double> speed, std::optional<double> scale, double maxRadius, double minRadius,
                 double stepAngle, CallBack callBack = {});
    Handle arc(const NodePtr& cusNode, const engine::Vector3& fromPos, const NodePtr& targetNode,
               std::optional<double> speed, std::optional<double> scale, double radius, bool isRight,
               CallBack callBack = {}, std::optional<double> delayStopTime = std::nullopt);
    Handle arc2(const NodePtr& cusNode, const engine::Vector3& fromPos, const engine::Vector3& targetPos,
                std::optional<double> speed, std::optional<double> scale, double radius, bool isRight,
                CallBack callBack = {}, std::optional<double> delayStopTime = std::nullopt);

    // Ends the flight at once without the callback, or ends the rest before a delayed stop,
    // and goes back to the pool. A mover already released stays as it is.
    void stop();
    void startCheckFollow();
    void stopCheckFollow();
    void checkFollow();
    void stopDelayStopTimer();
    void killFrameTimer();
    // Starts the frames of the current leg, or completes at once when it is too short.
    void move();
    // The per-frame update with the frame time in seconds.
    void step(double dt);
    // Arrival.
    void moveComplete();

    State state() const { return mState; }
    uint64_t launchId() const { return mLaunchId; }
    MoveType moveType() const { return mMoveType; }
    const FlightLeg& leg() const { return mLeg; }
    double speed() const { return mSpeed; }
    const engine::Vector3& endPos() const { return mEndPos; }
    // The node's scale for the time flown in the current leg.
    double calcScale() const;

private:
    struct Launch {
        MoveType type;
        NodePtr node;
        engine::Vector3 from;
        NodePtr target; // none: the point is the end
        engine::Vector3 point;
        double speed;
        std::optional<double> scale;
        std::optional<double> delayStopTime; // ms
        bool follow;
        std::optional<double> totalTime{}; // ms
        std::optional<double> delay{};     // ms
    };
    Handle launchLeg(const Launch& launch, CallBack callBack);
    // Computes the current leg from where the node is; false when the node is gone.
    bool updateMoveParams(bool update);
    // The launch's first leg, by its path.
    bool updateFirstLeg();
    Timer& timer() const;
    double nowSeconds() const;

    AppContext& mCtx;
    std::weak_ptr<engine::Node> mNode;
    std::weak_ptr<engine::Node> mTargetNode;
    engine::Vector3 mEndPos;
    MoveType mMoveType = MoveType::Move;
    double mSpeed = 0;
    double mStartScale = 1;
    double mTargetScale = 1;
    FlightLeg mLeg;
    bool mDynamicCalcSpeed = false;
    double mStartMoveTime = 0;
    double mEndMoveTime = 0;
    CallBack mCallBack;
    int64_t mUpdateTimerId = 0;
    int64_t mFollowCheckTimerIndex = 0;
    int64_t mDelayStopTimerIndex = 0;
    // Path parameters of the launch.
    double mDelayStopTime = 0; // seconds
    FlightLeg::CastShape mCastShape;
    FlightLeg::ScrewShape mScrewShape;
    FlightLeg::ArcShape mArcShape;
    State mState = State::Released;
    uint64_t mLaunchId = 0;
};
