#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Forward.h"
#include "core/common/EventSet.h"
#include "core/common/OwnerCallBack.h"
#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/StateConsts.h"

class Livething;

// The own character's actor as the rest of the game asks about it: where it stands and faces,
// its walk and its action state. An event source of `STATE_CHANGE` and
// `WHIRL_WIND_STATE_CHANGE` (of `LivethingVoEvent`).
class RoleProxy : public EventSet {
public:
    static constexpr std::string_view kModuleName = "RoleProxy";
    explicit RoleProxy(AppContext& ctx) : mCtx(ctx) {}
    ~RoleProxy() override;

    // Whether the own character is in the scene.
    bool hasRole() const;
    // Where the own character stands; the origin while it is not in the scene.
    engine::Vector3 getPosition3D() const;
    // Its facing (a horizontal unit vector, +z while it is not in the scene) and that facing as
    // an angle about the up axis in degrees.
    engine::Vector3 getDirection() const;
    double getRotation() const;

    // A straight walk of the own character to the point, at its speed on the engine clock,
    // until it is within `range` walk-grid cells of it; then it stands and the arrival action
    // runs. A new walk or `stopMove` drops the action unrun. False when the character is not
    // in the scene (nothing runs).
    bool moveTo(const engine::Vector3& point, double range, OwnerCallBack onArrive);
    bool getIsMoving() const { return mWalk.has_value(); }
    void stopMove();

    // The action state; each change sends `STATE_CHANGE` with the new one.
    StateConsts::States getActionState() const { return mActionState; }
    void setActionState(StateConsts::States state);
    // The whirlwind spins (kept on the role's record); each change sends
    // `WHIRL_WIND_STATE_CHANGE`.
    void setWhirlWindState(bool on);

    // The player's camera settings as saved before a scene of its own changed them.
    struct CameraParams {
        double offset = 0;
        double offsetHeight = 0;
        double pitch = 0;
        double yaw = 0;
    };
    void backupRoleCameraParams();
    const std::optional<CameraParams>& getBackupCameraParams() const { return mCameraBackup; }
    // A screen shake of the preset that another actor's skill causes the own character; the
    // camera shakes whether or not the character is in the scene.
    void shakeScreen(int shakeId, int64_t ownId, LivethingConst::LivethingType ownType, int64_t attackerId,
                     LivethingConst::LivethingType attackerType);

    // The walk grid's value (`GridConsts::Layers` bits) of the cell under the world point.
    int getGridValueByWorldPos(double x, double z) const;

private:
    struct Walk {
        engine::Vector3 target;
        double range = 0;
        OwnerCallBack onArrive;
        int64_t timerId = 0;
    };
    Livething* role() const;
    void onWalkFrame(double frameTime);
    void endWalk();

    AppContext& mCtx;
    std::optional<Walk> mWalk;
    StateConsts::States mActionState = StateConsts::States::Idle;
    std::optional<CameraParams> mCameraBackup;
};
