#pragma once
#include <memory>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/fight/FightEvents.h"

namespace FightProtocol {
class SC_FIGHT_SEE_PET_SKILL;
} // namespace FightProtocol
struct FightResultVo;

// The pets' casts: a pet's cast request becomes the server's target list and the cast's
// points in `CS_FIGHT_USE_PET_SKILL`; the server's report of a pet's cast, the own pet's as
// any other, is played through the presentation (its attack only with the pet and its target
// in the scene, its hits always). Sending plays nothing. The listeners stay for the whole run.
class PetFightController : public Controller {
public:
    static constexpr std::string_view kModuleName = "PetFightController";
    explicit PetFightController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;
    void registerMsgHandler() override;

    void onPetSendUseSkillHandler(const Event::CasterSkillRecord& request);
    void onSeePetFightHandler(const FightProtocol::SC_FIGHT_SEE_PET_SKILL& msg);

    // The record of a seen pet cast, in wire order; a pet cast carries no weapons.
    static std::shared_ptr<FightResultVo> fillSeePetSkill(const FightProtocol::SC_FIGHT_SEE_PET_SKILL& msg);
};
