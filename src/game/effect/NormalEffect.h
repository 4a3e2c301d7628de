#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Forward.h"
#include "core/common/EventSet.h"
#include "engine/Forward.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Connection.h"
#include "game/effect/EffectHandle.h"

class EffectBaseVo;
class IEffectSource;
class NormalEffect;
using NormalEffectHandle = EffectHandle<NormalEffect>;

// The pooled wrapper of one scene effect of the `effect` table that users hold instead of the
// engine effect, through a handle. It is created on a parent and stopped, played, and released
// through the next-frame queue back into the object pool; a once-playing effect stops itself
// when it finishes, and so does an effect the engine takes back. Every create and every
// release moves its generation on, and each step it schedules for itself carries the
// generation it was made in, so nothing of one use reaches the next.
class NormalEffect : public EventSet {
public:
    struct LocalEvent {
        // An asynchronous load has completed; the argument is the wrapper.
        static constexpr EventName<NormalEffectHandle> AsyncLoaded{"AsyncLoaded"};
    };

    NormalEffect();
    ~NormalEffect() override;

    // Binds the wrapper to a new engine effect of the source's id under the parent; false (and
    // the error line) for an id the table lacks, the wrapper then staying uncreated.
    bool create(IEffectSource& source, int64_t id, const std::shared_ptr<engine::Node>& parent, bool async);
    // Starts the effect; with a stop time in seconds it stops when that time has passed.
    virtual void play(std::optional<double> stopTime = std::nullopt);
    // Stops now and releases on the next frame.
    void stop();

    uint64_t generation() const { return mGeneration; }
    bool hasCreate() const { return mHasCreate; }
    bool hasExpired() const { return mHadEffect && mEffect.expired(); }
    // While created and existing.
    std::shared_ptr<engine::Effect> getEffect() const;
    std::optional<int64_t> getId() const { return mId; }
    bool getIsLoaded() const;

    // Setters act while created and existing; getters answer neutral values otherwise.
    void setPosition(const engine::Vector3& p);
    engine::Vector3 getPosition() const;
    void setWorldPosition(const engine::Vector3& p);
    engine::Vector3 getWorldPosition() const;
    void setDirection(const engine::Vector3& d);
    engine::Vector3 getDirection() const;
    void setWorldDirection(const engine::Vector3& d);
    engine::Vector3 getWorldDirection() const;
    void setRotation(const engine::Quaternion& q);
    engine::Quaternion getRotation() const;
    // Only when x differs from the current x factor; y and z follow x when y is left out.
    void setScale(double x, std::optional<double> y = std::nullopt, std::optional<double> z = std::nullopt);
    void setInheritRotation(bool on);
    void setInheritScale(bool on);
    void setAdopter(const std::shared_ptr<engine::Node>& node);
    void setCharacterNode(const std::shared_ptr<engine::Node>& node);
    void setViewMask(uint32_t mask);
    void setZoneMask(uint32_t) {}
    void setSpeed(double speed);
    double getSpeed() const;
    void setDepthBiasLevelSet(bool on);
    void setDepthBiasLevel(int level);
    // True starts the engine effect, false stops it; the wrapper stays created.
    void setVisible(bool visible);
    // A node of that name anywhere below the engine effect.
    std::shared_ptr<engine::Node> getChild(std::string_view name) const;

protected:
    // The release, run by the next-frame queue while the generation is the one it was
    // queued in.
    virtual void delayStop();
    // Starts the engine effect, applies the scale and, with a stop time, the forced stop.
    void startPlay(engine::Effect& effect, std::optional<double> stopTime);
    void applyScale();
    // Out of its parent and forgotten.
    void dropEngineEffect();
    void cancelDelayStop();
    void dropSubscriptions();
    Timer& timer() const;
    NormalEffectHandle handle() { return NormalEffectHandle(*this); }

    AppContext& mCtx;
    // The factory of the current use; it hears the release.
    IEffectSource* mSource = nullptr;
    uint64_t mGeneration = 0;
    bool mHasCreate = false;
    std::weak_ptr<engine::Effect> mEffect;
    bool mHadEffect = false;
    std::optional<int64_t> mId;
    double mScaleX = 1, mScaleY = 1, mScaleZ = 1;
    engine::Vector3 mPos;
    int64_t mCreateTime = 0;
    const EffectBaseVo* mBaseVo = nullptr;
    int64_t mDelayStopTimerId = 0;
    engine::ScopedConnection mFinished;
    engine::ScopedConnection mEnterCache;
    engine::ScopedConnection mLoaded;
};
