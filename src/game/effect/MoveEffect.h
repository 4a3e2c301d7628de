#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/Forward.h"
#include "core/common/FlightLeg.h"
#include "core/common/Lifetime.h"
#include "core/common/OwnerCallBack.h"
#include "engine/Forward.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Connection.h"
#include "game/effect/EffectHandle.h"
#include "game/effect/FlightTuning.h"
#include "game/effect/RegisteredEffect.h"
#include "game/scene/LivethingConst.h"

class EffectBaseVo;
class IFightEffectRegistry;
class Livething;
class MoveEffect;
class SkillEffectRequestVo;
using MoveEffectHandle = EffectHandle<MoveEffect>;

// A projectile: a pooled effect of the `effect` table that flies from a point to a target
// along one of five path kinds (the flight core's legs), follows a moving target where its
// kind does, calls its caller back once when the flight completes (arrival, a lost target, a
// refused launch, the engine taking the effect back) and then releases itself, at once or
// after a delayed stop. Made only by `createMoveEffect` of FightEffectManager; the effect
// hangs under the scene root, so its position is a world point.
class MoveEffect : public Lifetime, public RegisteredEffect {
public:
    using MoveType = FlightKind;
    static constexpr double MaxFlyTime = FlightLeg::kMaxFlyTime;
    using Speed = FlightTuning::Speed;
    static constexpr double kFollowDistance = FlightTuning::kFollowDistance;
    static constexpr double kFollowCheckPeriod = FlightTuning::kFollowCheckPeriod;
    static constexpr double kInstantLeg = FlightTuning::kInstantLeg;

    MoveEffect();
    ~MoveEffect() override;

    // `counted`: the creation added one to the request's count.
    void create(IFightEffectRegistry& registry, const std::shared_ptr<SkillEffectRequestVo>& request, int64_t effectId,
                const std::shared_ptr<engine::Node>& parent, bool async, bool counted);

    // Launchers; times in milliseconds, absent speeds the kind's default.
    void play(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed,
              std::optional<double> totalTime, std::optional<double> delayTime, OwnerCallBack callBack,
              std::optional<double> delayStopTime = std::nullopt);
    void play2(const engine::Vector3& fromPos, const engine::Vector3& targetPos, std::optional<double> speed,
               OwnerCallBack callBack, std::optional<double> delayStopTime = std::nullopt);
    void cast(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double maxHeight,
              double maxDis, OwnerCallBack callBack);
    void cast2(const engine::Vector3& fromPos, const engine::Vector3& targetPos, std::optional<double> speed,
               double maxHeight, double maxDis, OwnerCallBack callBack);
    void cast3(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double maxHeight,
               double maxDis, OwnerCallBack callBack);
    void screw(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double maxRadius,
               double minRadius, double stepAngle, OwnerCallBack callBack);
    void arc(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double radius,
             bool isRight, OwnerCallBack callBack, std::optional<double> delayStopTime = std::nullopt);
    void arc2(const engine::Vector3& fromPos, const engine::Vector3& targetPos, std::optional<double> speed,
              double radius, bool isRight, OwnerCallBack callBack, std::optional<double> delayStopTime = std::nullopt);

    // Releases through the next-frame queue; nothing flies or calls back after it.
    void stop();

    uint64_t generation() const { return mGeneration; }
    bool hasCreate() const { return mHasCreate; }
    bool hasExpired() const { return mHadEffect && mEffect.expired(); }
    std::shared_ptr<engine::Effect> getEffect() const;
    void setScale(double scale);
    void setAttackerIsUpHorse(bool mounted) { mAttackerIsUpHorse = mounted; }
    bool getAttackerIsUpHorse() const { return mAttackerIsUpHorse; }

    // The flight, for tests.
    MoveType getMoveType() const { return mMoveType; }
    double getSpeed() const { return mSpeed; }
    const FlightLeg& leg() const { return mLeg; }
    const engine::Vector3& getEndPos() const { return mEndPos; }
    bool isFollowing() const { return mFollowCheckTimerIndex != 0; }
    bool isFlying() const { return mUpdateTimerId != 0; }

protected:
    void stopRegistered() override { stop(); }
    uint64_t registeredGeneration() const override { return mGeneration; }

private:
    struct Target {
        int64_t id = 0;
        LivethingConst::LivethingType type = LivethingConst::Player;
    };
    // The common launch: the callback, the refusal, the kind, speed and target, the effect on
    // its start point, the first leg, the frames and, for followed kinds, the check.
    void launch(MoveType type, const engine::Vector3& fromPos, Livething* target, const engine::Vector3& point,
                double speed, OwnerCallBack callBack, bool follow, const std::function<void()>& perKind);
    std::optional<engine::Vector3> targetPoint(const Livething& target) const;
    std::optional<engine::Vector3> targetPoint() const;
    // The leg of the current kind from where the effect is; false when it is gone.
    bool firstLeg();
    bool reaimLeg();
    void move();
    void step(double dt);
    void moveComplete();
    void startCheckFollow();
    void stopCheckFollow();
    void checkFollow();
    void killFrameTimer();
    void stopDelayStopTimer();
    void delayStop();
    void applyScale();
    double nowSeconds() const;
    Timer& timer() const;

    AppContext& mCtx;
    // The factory of the current use.
    IFightEffectRegistry* mRegistry = nullptr;
    uint64_t mGeneration = 0;
    bool mHasCreate = false;
    bool mStopQueued = false;
    std::weak_ptr<engine::Effect> mEffect;
    bool mHadEffect = false;
    std::optional<int64_t> mId;
    const EffectBaseVo* mBaseVo = nullptr;
    std::shared_ptr<SkillEffectRequestVo> mCusSkillEffectRequestVo;
    bool mCounted = false;
    int64_t mCreateTime = 0;
    double mScale = 1;
    bool mAttackerIsUpHorse = false;
    MoveType mMoveType = MoveType::Move;
    double mSpeed = 0;
    std::optional<Target> mTarget;
    engine::Vector3 mEndPos;
    FlightLeg mLeg;
    bool mDynamicCalcSpeed = false;
    double mStartMoveTime = 0;
    double mEndMoveTime = 0;
    OwnerCallBack mCallBack;
    double mDelayStopTime = 0; // seconds
    FlightLeg::CastShape mCastShape;
    FlightLeg::ScrewShape mScrewShape;
    FlightLeg::ArcShape mArcShape;
    int64_t mUpdateTimerId = 0;
    int64_t mFollowCheckTimerIndex = 0;
    int64_t mDelayStopTimerIndex = 0;
    engine::ScopedConnection mEnterCache;
};
