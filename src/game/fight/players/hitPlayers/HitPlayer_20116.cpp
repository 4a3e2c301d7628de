#include "game/fight/players/hitPlayers/HitPlayer_20116.h"

HitPlayer_20116::~HitPlayer_20116() = default;

void HitPlayer_20116::execute() {
    // An invalidated player waits for its reset, which shows what is held.
    setTimeOut(
        [this] {
            if (isPlaying()) {
                showHit();
            }
        },
        static_cast<double>(kWait));
}
