#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/camp/model/CampBossConst.h"

namespace Event {
// The faction boss came up or went.
inline constexpr EventName<> CAMP_BOSS_STATE_CHANGE{"CAMP_BOSS_STATE_CHANGE"};
} // namespace Event

// The faction boss, as far as the HUD asks about it: whether it is up while the player is in
// the own faction's scene. The faction-boss feature sets its state.
class CampBossManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampBossManager";
    using BossState = CampBossConst::BossState;
    explicit CampBossManager(AppContext& ctx) : Model(ctx) {}

    // Sends CAMP_BOSS_STATE_CHANGE when the state changes.
    void setBossState(BossState state);
    BossState getBossState() const { return mState; }
    bool isCampBossState() const;

    void reset() override { mState = BossState::FINISH; }

private:
    BossState mState = BossState::FINISH;
};
