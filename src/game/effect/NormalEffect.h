#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "core/common/EventSet.h"
#include "engine/Forward.h"
#include "engine/scene/Geometry.h"
#include "engine/ui/Connection.h"

class EffectBaseVo;

// The pooled wrapper of one scene effect that users hold instead of the engine effect. It is
// created on a parent and stopped, played, and released through the next-frame queue back
// into the effect manager's pool; a once-playing effect stops itself when it finishes.
class NormalEffect : public EventSet {
public:
    NormalEffect() = default;
    ~NormalEffect() override;

    // Binds the wrapper to a new engine effect of the id under the parent; an id the table
    // lacks is logged and leaves the wrapper uncreated.
    void create(int64_t id, const std::shared_ptr<engine::Node>& parent, bool async);
    // Starts the effect; with a stop time in seconds it stops when that time has passed.
    void play(std::optional<double> stopTime = std::nullopt);
    // Stops now and releases on the next frame.
    void stop();

    bool hasCreate() const { return mHasCreate; }
    bool hasExpired() const { return mHadEffect && mWeak.expired(); }
    std::shared_ptr<engine::Effect> getEffect() const;
    std::optional<int64_t> getId() const { return mId; }

    void setPosition(double x, double y, double z);
    void setPosition(engine::Vector3 p) { setPosition(p.x, p.y, p.z); }
    engine::Vector3 getPosition() const;

    // NormalEffect objects created now (a diagnostic count).
    static int effectCount;

private:
    void delayStop();
    void applyScale();

    bool mHasCreate = false;
    std::shared_ptr<engine::Effect> mEffect;
    std::weak_ptr<engine::Effect> mWeak;
    bool mHadEffect = false;
    std::optional<int64_t> mId;
    double mScaleX = 1, mScaleY = 1, mScaleZ = 1;
    engine::Vector3 mPos;
    int64_t mCreateTime = 0;
    const EffectBaseVo* mBaseVo = nullptr;
    int64_t mDelayStopTimerId = 0;
    bool mReleaseQueued = false;
    engine::Connection mFinished;
};
