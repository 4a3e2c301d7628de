/*
 * Registers the gunner's attack and hit players and then fills the skill rows that name them. A
 * member is either a class added by type or a line that puts new settings on a registered base, so
 * the base has to come first. A row holds the attack suffix and then the hit suffix, and the
 * suffixes match the registered class names.
 */
#include "game/fight/players/GunnerPlayers.h"

#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/AttackSettings.h"
#include "game/fight/players/HitSettings.h"
#include "game/fight/players/attackPlayers/AttackPlayer_2014.h"
#include "game/fight/players/attackPlayers/AttackPlayer_2021.h"
#include "game/fight/players/attackPlayers/AttackPlayer_2031.h"
#include "game/fight/players/attackPlayers/AttackPlayer_2032.h"
#include "game/fight/players/attackPlayers/AttackPlayer_2042.h"
#include "game/fight/players/attackPlayers/AttackPlayer_2044.h"
#include "game/fight/players/attackPlayers/AttackPlayer_2051.h"
#include "game/fight/players/attackPlayers/AttackPlayer_2052.h"
#include "game/fight/players/hitPlayers/HitPlayer_2013.h"
#include "game/fight/players/hitPlayers/HitPlayer_2014.h"
#include "game/fight/players/hitPlayers/HitPlayer_2021.h"
#include "game/fight/players/hitPlayers/HitPlayer_2022.h"
#include "game/fight/players/hitPlayers/HitPlayer_2023.h"
#include "game/fight/players/hitPlayers/HitPlayer_2034.h"
#include "game/fight/players/hitPlayers/HitPlayer_2035.h"
#include "game/fight/players/hitPlayers/HitPlayer_2042.h"
#include "game/fight/players/hitPlayers/HitPlayer_2044.h"
#include "game/fight/players/hitPlayers/HitPlayer_2051.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

void registerGunnerPlayers(FightPlayerClassRegistry& players, PlayerDefine& define) {
    players.add<AttackPlayer_2014>();
    players.add<AttackPlayer_2021>();
    // Runs as AttackPlayer_2021 with both effect ids replaced by 1107, so it has to follow the
    // line that adds 2021.
    players.add("AttackPlayer_2022", "AttackPlayer_2021", AttackSettings{.effectId = 1107, .effectUpId = 1107});
    players.add<AttackPlayer_2031>();
    players.add<AttackPlayer_2032>();
    players.add<AttackPlayer_2042>();
    players.add<AttackPlayer_2044>();
    players.add<AttackPlayer_2051>();
    players.add<AttackPlayer_2052>();

    players.add<HitPlayer_2013>();
    players.add<HitPlayer_2014>();
    players.add<HitPlayer_2021>();
    players.add<HitPlayer_2022>();
    players.add<HitPlayer_2023>();
    // Keeps the behaviour of HitPlayer_2023 but turns its hit effect off. Fields not named here
    // stay as the base has them.
    players.add("HitPlayer_2024", "HitPlayer_2023", HitSettings{.isNeedPlayHitEffect = false, .hitEffectId = 0});
    players.add<HitPlayer_2034>();
    players.add<HitPlayer_2035>();
    players.add<HitPlayer_2042>();
    players.add<HitPlayer_2044>();
    players.add<HitPlayer_2051>();
    players.add("HitPlayer_2052", "HitPlayer_2051",
                HitSettings{.isNeedPlayHitEffect = true, .hitEffectId = 1133, .isHitBosom = true});

    // Each skill names its own classes; the area parts and the falling missiles cast nothing.
    auto& rows = define.Players;
    // Assigns the whole row, so both sides are replaced at once. Here the attack side is empty,
    // matching the absence of an AttackPlayer_2013 above.
    rows[2013] = {"", "2013"};
    rows[2014] = {"2014", "2014"};
    rows[2021] = {"2021", "2021"};
    rows[2022] = {"2022", "2022"};
    // Hit only: no AttackPlayer_0 is registered here, while "2023" leads to HitPlayer_2023.
    rows[2023] = {"0", "2023"};
    rows[2024] = {"0", "2024"};
    // The reverse case, a cast with an empty hit side: AttackPlayer_2031 is registered above, but
    // no HitPlayer_2031 is.
    rows[2031] = {"2031", ""};
    rows[2032] = {"2032", ""};
    rows[2034] = {"0", "2034"};
    rows[2035] = {"0", "2035"};
    rows[2042] = {"2042", "2042"};
    rows[2044] = {"2044", "2044"};
    rows[2051] = {"2051", "2051"};
    rows[2052] = {"2052", "2052"};
}
