/*
 * Registers the mage's attack and hit players and then binds skill ids to them. Classes with steps
 * of their own are added by type, while the others are lines that name a base and the fields they
 * change. A base has to be registered before a line names it, and the rows at the end use the
 * suffixes of those registered names, attack first and hit second.
 */
#include "game/fight/players/MagePlayers.h"

#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/AttackSettings.h"
#include "game/fight/players/HitSettings.h"
#include "game/fight/players/attackPlayers/AttackPlayer_3021.h"
#include "game/fight/players/attackPlayers/AttackPlayer_3032.h"
#include "game/fight/players/attackPlayers/AttackPlayer_3041.h"
#include "game/fight/players/attackPlayers/AttackPlayer_3042.h"
#include "game/fight/players/attackPlayers/AttackPlayer_3052.h"
#include "game/fight/players/attackPlayers/AttackPlayer_3054.h"
#include "game/fight/players/attackPlayers/AttackPlayer_3100.h"
#include "game/fight/players/attackPlayers/AttackPlayer_3101.h"
#include "game/fight/players/attackPlayers/AttackPlayer_3104.h"
#include "game/fight/players/hitPlayers/HitPlayer_3021.h"
#include "game/fight/players/hitPlayers/HitPlayer_3032.h"
#include "game/fight/players/hitPlayers/HitPlayer_3033.h"
#include "game/fight/players/hitPlayers/HitPlayer_3034.h"
#include "game/fight/players/hitPlayers/HitPlayer_3041.h"
#include "game/fight/players/hitPlayers/HitPlayer_3042.h"
#include "game/fight/players/hitPlayers/HitPlayer_3100.h"
#include "game/fight/players/hitPlayers/HitPlayer_3101.h"
#include "game/fight/players/hitPlayers/HitPlayer_3104.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

void registerMagePlayers(FightPlayerClassRegistry& players, PlayerDefine& define) {
    players.add<AttackPlayer_3021>();
    // Differs from AttackPlayer_3021 only in its effect id, 1210, and so must stay below the line
    // that adds it.
    players.add("AttackPlayer_3022", "AttackPlayer_3021", AttackSettings{.effectId = 1210});
    players.add<AttackPlayer_3032>();
    // Built on 3032, not on a 3033: skill 3033 has no attack class, as its row below shows.
    players.add("AttackPlayer_3034", "AttackPlayer_3032", AttackSettings{.effectId = 1228});
    players.add<AttackPlayer_3041>();
    players.add<AttackPlayer_3042>();
    players.add<AttackPlayer_3052>();
    players.add<AttackPlayer_3054>();
    players.add<AttackPlayer_3100>();
    players.add<AttackPlayer_3101>();
    players.add<AttackPlayer_3104>();

    players.add<HitPlayer_3021>();
    players.add("HitPlayer_3022", "BaseHitPlayer",
                HitSettings{.isNeedPlayHitEffect = true, .hitEffectId = 1211, .isHitBosom = false});
    players.add<HitPlayer_3032>();
    players.add<HitPlayer_3033>();
    players.add<HitPlayer_3034>();
    players.add("HitPlayer_3035", "BaseHitPlayer",
                HitSettings{.isNeedPlayHitEffect = true, .hitEffectId = 0, .isHitBosom = true});
    players.add<HitPlayer_3041>();
    players.add<HitPlayer_3042>();
    // Also the base of HitPlayer_3055, so a change to these settings reaches that member too.
    players.add("HitPlayer_3053", "BaseHitPlayer",
                HitSettings{.isNeedPlayHitEffect = true, .hitEffectId = 1216, .isHitBosom = true});
    // Second step of a chain: it takes the enabled hit effect and the chest placement from 3053
    // and replaces only effect 1216 with 1218. Moved above 3053, it would name a base not yet
    // added.
    players.add("HitPlayer_3055", "HitPlayer_3053", HitSettings{.hitEffectId = 1218});
    players.add<HitPlayer_3100>();
    players.add<HitPlayer_3101>();
    players.add<HitPlayer_3104>();

    // Each skill names its own classes; the second stages cast nothing.
    auto& rows = define.Players;
    rows[3021] = {"3021", "3021"};
    rows[3022] = {"3022", "3022"};
    rows[3032] = {"3032", "3032"};
    // Hit only: the attack side "0" matches no class added above, and "3033" leads to
    // HitPlayer_3033.
    rows[3033] = {"0", "3033"};
    rows[3034] = {"3034", "3034"};
    rows[3035] = {"0", "3035"};
    rows[3041] = {"3041", "3041"};
    rows[3042] = {"3042", "3042"};
    // Cast only, with an empty hit side. The hit class of this number range is 3053, which has its
    // own row and no cast.
    rows[3052] = {"3052", ""};
    rows[3053] = {"0", "3053"};
    rows[3054] = {"3054", ""};
    rows[3055] = {"0", "3055"};
    rows[3100] = {"3100", "3100"};
    rows[3101] = {"3101", "3101"};
    rows[3104] = {"3104", "3104"};
}
