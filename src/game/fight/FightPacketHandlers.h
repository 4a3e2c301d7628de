#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "game/effect/EffectHandle.h"
#include "game/fight/model/vo/FightHurtVo.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/hitPlayers/HitPlayer_Hurt.h"
#include "game/scene/vo/ExMoveVo.h"

namespace FightProtocol {
class SC_FIGHT_USE_SKILL;
class SC_FIGHT_SEE_SKILL;
class SC_FIGHT_SKILL_RESULT;
class SC_FIGHT_HURT;
class SC_FIGHT_SKILL_PASSIVE;
class SC_FIGHT_SING;
class SC_FIGHT_WARN_STR;
class SC_FIGHT_WARN_AUDIO;
class SC_FIGHT_USE_ARMOR_SKILL;
class SC_FIGHT_USE_SHIELD_SKILL;
class SC_FIGHT_USE_SUMMON_SKILL;
class SC_FIGHT_LIGHTNING_TARGET;
class SC_FIGHT_FLYWORLD_UI;
} // namespace FightProtocol
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace pt {
class pt_fight_hurt;
}
namespace engine {
class Node;
}
class Controller;
class FightEffect;
struct FightResultVo;

// The handlers of the server's fight packets, owned by the fight controller, which registers
// them with its scene listeners. Each record is filled by one function beside its handler.
class FightPacketHandlers : public Lifetime {
public:
    // The chain effect and the name of its end part.
    static constexpr int64_t kLightningEffectId = 20001;
    static constexpr std::string_view kLightningEndPart = "hit_body";

    FightPacketHandlers(AppContext& ctx, Controller& controller);
    ~FightPacketHandlers();
    FightPacketHandlers(const FightPacketHandlers&) = delete;
    FightPacketHandlers& operator=(const FightPacketHandlers&) = delete;

    // In the order they are registered.
    void registerAll();

    void onUseSkillBackHandler(const FightProtocol::SC_FIGHT_USE_SKILL& msg);
    void onSeeSkillHandler(const FightProtocol::SC_FIGHT_SEE_SKILL& msg);
    void onSeeOutScreenHurtHandler(const FightProtocol::SC_FIGHT_SKILL_RESULT& msg);
    void onSkillHurtHandler(const FightProtocol::SC_FIGHT_HURT& msg);
    void onPassiveSkillHurtHandler(const FightProtocol::SC_FIGHT_SKILL_PASSIVE& msg);
    void onFightSingHandler(const FightProtocol::SC_FIGHT_SING& msg);
    void onFightWarnStrHandler(const FightProtocol::SC_FIGHT_WARN_STR& msg);
    void onFightWarnAudioHandler(const FightProtocol::SC_FIGHT_WARN_AUDIO& msg);
    void onRespUseArmorSkillHandler(const FightProtocol::SC_FIGHT_USE_ARMOR_SKILL& msg);
    void onRespUseShieldSkillHandler(const FightProtocol::SC_FIGHT_USE_SHIELD_SKILL& msg);
    void onRespUseSummonSKillHandler(const FightProtocol::SC_FIGHT_USE_SUMMON_SKILL& msg);
    void onRespLightingTargetHandler(const FightProtocol::SC_FIGHT_LIGHTNING_TARGET& msg);
    void onRespUILayerFlyWorldHandler(const FightProtocol::SC_FIGHT_FLYWORLD_UI& msg);

    // A refused cast is logged: "ErrorCode:" and the code's text.
    void useSkillBack(int result, int64_t skillId);
    static std::string_view errorText(int result);

    // The fills.
    // The seen cast, the caster's shown weapons taken when it is on the client.
    std::shared_ptr<FightResultVo> fillSeeSkill(const FightProtocol::SC_FIGHT_SEE_SKILL& msg) const;
    // The struck actors of a seen cast (the pet's too), in packet order.
    static std::vector<FightHurtVo> hurtListOf(const google::protobuf::RepeatedPtrField<pt::pt_fight_hurt>& list);
    // The fields a seen cast and a seen pet cast share, in wire order.
    template <class Msg>
    static std::shared_ptr<FightResultVo> castRecordOf(const Msg& msg) {
        auto record = std::make_shared<FightResultVo>();
        record->attackID = msg.attack_id();
        record->attackType = static_cast<LivethingConst::LivethingType>(msg.attack_type());
        record->attackX = msg.attack_x();
        record->attackZ = msg.attack_z();
        record->targetX = msg.target_x();
        record->targetZ = msg.target_z();
        record->attackToX = msg.move_x();
        record->attackToZ = msg.move_z();
        record->skillID = msg.skill_id();
        return record;
    }
    static ExMoveVo fillSkillResult(const FightProtocol::SC_FIGHT_SKILL_RESULT& msg);
    static std::vector<HitPlayer_Hurt::Amount> fillHurt(const FightProtocol::SC_FIGHT_HURT& msg);
    // The chain's client ids: the main target and each link the scene knows, in order.
    std::vector<int64_t> fillLightningChain(const FightProtocol::SC_FIGHT_LIGHTNING_TARGET& msg) const;

    // The chain effects whose end part hangs under another actor's chest now.
    size_t adoptedPartCount() const { return mAdopted.size(); }

private:
    // An end part moved under another actor: it stays its effect's. When the effect is taken
    // back the part is dropped with it; when the node it hangs on leaves the scene it goes
    // back under its effect.
    struct Adopted {
        EffectHandle<FightEffect> effect;
        std::weak_ptr<engine::Node> part;
        std::weak_ptr<engine::Node> home;
        std::weak_ptr<engine::Node> hangOn;
    };
    void adopt(const EffectHandle<FightEffect>& effect, const std::shared_ptr<engine::Node>& part,
               const std::shared_ptr<engine::Node>& hangOn);
    void checkAdopted(double frameTime);
    static bool knownHurtType(int type);

    AppContext& mCtx;
    Controller& mController;
    std::vector<Adopted> mAdopted;
    TimerHandle mAdoptTimer;
};
