#pragma once
#include <optional>
#include <memory>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/Forward.h"
#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"

class Livething;
struct FightResultVo;

// The one door through which the fight controllers hand a seen skill to the players: it
// takes a player of the right kind from the fight manager's pools, fills it from the live
// actors or the server's record and starts it. Each call answers whether a player started.
class FightPlayerUtil {
public:
    static constexpr std::string_view kModuleName = "FightPlayerUtil";

    explicit FightPlayerUtil(AppContext& ctx) : mCtx(ctx) {}

    // The own role's cast; the callback runs when the role's turn ends (never for a player
    // made invalid before that). On false the caller runs it itself.
    bool playRoleAttack(Livething& attacker, Livething* target, int64_t skillId, const engine::Vector3& skillPoint,
                        const engine::Vector3& movePoint, bool isMoveToIdle, std::function<void()> turnEndCallBack);
    // Another caster's seen cast; nothing is taken from the pool without the caster's actor.
    bool playAttack(Livething* attacker, Livething* target, const FightResultVo& record);
    // Every seen cast's hit, the own role's included: true when a hit player started, false
    // when the pool gave none; none for the take-off and landing skills, which take none.
    std::optional<bool> playHit(Livething* attacker, const std::shared_ptr<FightResultVo>& record);
    bool playSing(int64_t skillId, int64_t attackerId, LivethingConst::LivethingType attackerType, int64_t targetId,
                  LivethingConst::LivethingType targetType);

private:
    AppContext& mCtx;
};
