#pragma once
#include <cstdint>
#include <optional>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "game/fight/FightEvents.h"

class Controller;
class IFightSkillLoop;

// The fight controller's requests that skip the full pass of its loop: the follow-up skill of
// the second settlement, the skills sent by id alone (god armour, god shield, summoning and
// the like), the summoned boss's skill, the switch-target button, the interaction with the
// selection and the end of a durative skill. Owned by the controller, which registers these
// handlers with its scene listeners; its own state is the controller's.
class FightDirectRequests : public Lifetime {
public:
    FightDirectRequests(AppContext& ctx, Controller& controller, IFightSkillLoop& loop);

    void onSendUseSkillHandler(int64_t skillId, const std::optional<int64_t>& targetClientId);
    void onSendSkillOnlySkillIdHandler(const Event::UseSkillOnlyIdRecord& record);
    void onSummonBossUseSkillHandler(const Event::CasterSkillRecord& record);
    void onRandomSelectNewTargetHandler();
    void onInteractiveThingHandler(const Event::InteractiveThingRecord& record);
    void onCancelSingleSkillHandler(int64_t skillId);

    // The special-skill request; also run by the loop for a pending armour or shield action.
    void onSendSkillOnlySkillId(const Event::UseSkillOnlyIdRecord& record);
    // Attacks the selection with its special skill or the first normal attack.
    void checkSelectTargetCanAttack();
    void toAttackTarget(int64_t clientId, int64_t skillId);

private:
    void toast(int64_t languageId) const;

    AppContext& mCtx;
    Controller& mController;
    IFightSkillLoop& mLoop;
};
