#pragma once
#include <cstdint>

// One amount dealt to a struck actor. The packet gives the first three fields; the hit player
// that takes the amount sets the other three in place.
struct HurtResultVo {
    // `FightConsts::HpType` or `FightConsts::HurtType`.
    int type = 0;
    // As the server sends it (damage positive); negated once by the hit player for the kinds
    // that take hit points away.
    double value = 0;
    // The number of the hit within a multi-hit cast.
    int index = 0;
    // The skill of the hit player that took the amount; 0 until set.
    int64_t skillID = 0;
    // A client-unique hurt id (`FightConsts::createHurtVoId`); 0 until set.
    int64_t id = 0;
    // The actor's hit-point bar waits for the text of this amount.
    bool needDelayHurtHp = false;
    // Its text was shown: a result is shown at most once.
    bool shown = false;
    // Its value was taken by a hit player (negated where it deducts); a record is played once.
    bool taken = false;
};
