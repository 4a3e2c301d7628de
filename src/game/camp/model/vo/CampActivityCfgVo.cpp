/*
 * Picks one award id from a config row by rebirth level.
 */
#include "game/camp/model/vo/CampActivityCfgVo.h"

#include <algorithm>

int64_t CampActivityCfgVo::getAwardId(int64_t rebirthLevel) const {
    const cfg::View awards = row().getTable("awards");
    if (!awards || awards.size() == 0) {
        return 0;
    }
    const int64_t count = static_cast<int64_t>(awards.size());
    // std::clamp needs a count of at least 1, ensured above; with 3 ids, level 5 gives position 3.
    const int64_t position = std::clamp<int64_t>(rebirthLevel + 1, 1, count);
    return awards.getInt(position);
}
