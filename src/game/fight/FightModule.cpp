/*
 * Registers the combat feature with the application: its models, shared services, skill players,
 * controllers, warning view and protocol. Services that later steps need are kept as references
 * from `publish`, so the player registry and `PlayerDefine` exist before the skill families fill
 * them. Hooks then connect combat to the scene and to the mount service, which call back through
 * stored functions. Those functions look up managers when called, not while registration runs.
 */
#include <functional>

#include "core/global/FeatureRegistry.h"
#include "game/fight/CounterAttackController.h"
#include "game/fight/FightController.h"
#include "game/fight/PetFightController.h"
#include "game/fight/TargetController.h"
#include "game/fight/consts/FightPlayerParams.h"
#include "game/fight/consts/HitFlyParams.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/FlyEffectManager.h"
#include "game/fight/model/HurtIdSource.h"
#include "game/fight/model/PetFightManager.h"
#include "game/fight/model/WatchBattleManager.h"
#include "game/fight/players/BaseAttackPlayer.h"
#include "game/fight/players/FactionWarPlayers.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/fight/players/GunnerPlayers.h"
#include "game/fight/players/MagePlayers.h"
#include "game/fight/players/MonsterPlayers.h"
#include "game/fight/players/PetBaseAttackPlayer.h"
#include "game/fight/players/PetPlayers.h"
#include "game/fight/players/UIFlyTextUtil.h"
#include "game/fight/players/WarriorPlayers.h"
#include "game/fight/players/attackPlayers/AttackPlayers.h"
#include "game/fight/players/hitPlayers/HitPlayerList.h"
#include "game/fight/players/sing/SingPlayers.h"
#include "game/fight/utils/DamageCounter.h"
#include "game/fight/utils/FightHurtTypeUtil.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/fight/utils/FightPlayerClassUtil.h"
#include "game/fight/utils/FightUtil.h"
#include "game/fight/utils/SelectTargetUtil.h"
#include "game/fight/view/ActorFlyText.h"
#include "game/fight/view/FightWarnView.h"
#include "game/pet/PetRideHooks.h"
#include "game/scene/SceneHooks.h"

void registerFight(FeatureRegistry& r) {
    r.publish(std::make_unique<HurtIdSource>());
    r.model<FightManager>();
    r.model<FlyEffectManager>();
    r.model<CounterAttackManager>();
    r.model<PetFightManager>();
    r.model<WatchBattleManager>();
    // Both references are passed to the family registrations below, so these two must be published
    // before any of them.
    PlayerDefine& define = r.publish(std::make_unique<PlayerDefine>());
    FightPlayerClassRegistry& players = r.publish(std::make_unique<FightPlayerClassRegistry>());
    // The two general attack players go in ahead of the attack, hit and sing groups and of the
    // skill families.
    players.add<BaseAttackPlayer>();
    players.add<PetBaseAttackPlayer>();
    registerAttackPlayers(players);
    registerHitPlayers(players);
    registerSingPlayers(players);
    // The skill families, each after the bases it builds on.
    registerWarriorPlayers(players, define);
    registerFactionWarPlayers(players, define);
    // The gunner's and the mage's.
    registerGunnerPlayers(players, define);
    registerMagePlayers(players, define);
    // The pets' members.
    registerPetPlayers(players, define);
    // The monsters' and bosses'.
    registerMonsterPlayers(players, define);
    r.publish(std::make_unique<FightPlayerClassUtil>(r.ctx()));
    r.publish(std::make_unique<DamageCounter>(r.ctx()));
    r.publish(std::make_unique<FightHurtTypeUtil>());
    FightUtil& rules = r.publish(std::make_unique<FightUtil>(r.ctx()));
    // `FightUtil` learns about counter-attacks through this function instead of holding the
    // manager. The lookup happens on each call, so the answer is current, and the captured context
    // must outlive the function.
    rules.isCounterattacking = [&ctx = r.ctx()] {
        return ctx.modules().get<CounterAttackManager>().getIsCounterattackIng();
    };
    r.publish(std::make_unique<SelectTargetUtil>(r.ctx()));
    r.publish(std::make_unique<HitFlyParams>());
    r.publish(std::make_unique<FightPlayerParams>());
    r.publish(std::make_unique<UIFlyTextUtil>(r.ctx()));
    r.publish(std::make_unique<FightPlayerUtil>(r.ctx()));
    r.controller<FightController>();
    r.controller<TargetController>();
    r.controller<PetFightController>();
    r.controller<CounterAttackController>();
    // The opener chooses the parent: the fight controller puts it under the HUD root.
    r.view<FightWarnView>(UIRow::of("game/fight/view/FightWarnView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.protocol("FightProtocol");
    // The actors' floating combat texts are the fight's to draw.
    r.modules().get<SceneHooks>().flyText = std::bind_front(&ActorFlyText::show, std::ref(r.ctx()));
    // The mount service runs the action the fight leaves for the end of a dismount.
    PetRideHooks& ride = r.publish(std::make_unique<PetRideHooks>());
    // Taking the action also empties its slot, so one dismount completion gets it once and a
    // second take returns an empty function. The caller must therefore test the result before
    // calling it.
    ride.takeJumpDownHorseComplete = [&modules = r.modules()] {
        FightManager& fight = modules.get<FightManager>();
        // The action is copied out before the slot is cleared, and the slot is cleared before the
        // caller can run the action. An action that stores a new continuation while it runs, as a
        // repeated skill request may do, therefore keeps that new one.
        std::function<void()> complete = fight.getJumpDownHorseCompleteFun();
        fight.setJumpDownHorseCompleteFun({});
        return complete;
    };
}
