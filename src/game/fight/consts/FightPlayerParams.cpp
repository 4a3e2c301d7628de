/*
 * Reads hit delays from the table: each overload asks rowOf for its own form, then picks the value
 * by caster and mount.
 */
#include "game/fight/consts/FightPlayerParams.h"

#include <string>

#include "core/common/ScriptError.h"

// Null means no row, which the callers turn into 0. The pointer leads into the map, so it must not
// outlive the row.
template <class Form>
const Form* FightPlayerParams::rowOf(int64_t skillId) const {
    auto it = HitDelay.find(skillId);
    if (it == HitDelay.end()) {
        return nullptr;
    }
    const Form* form = std::get_if<Form>(&it->second);
    GAME_ASSERT(form != nullptr,
                "FightPlayerParams: the hit delay of skill " + std::to_string(skillId) + " is given in another form");
    return form;
}

int64_t FightPlayerParams::getHitDelay(int64_t skillId) const {
    const int64_t* v = rowOf<int64_t>(skillId);
    return v ? *v : 0;
}

int64_t FightPlayerParams::getHitDelay(int64_t skillId, bool ownCaster) const {
    const ByCaster* v = rowOf<ByCaster>(skillId);
    if (!v) {
        return 0;
    }
    return (ownCaster ? v->own : v->other).value_or(0);
}

int64_t FightPlayerParams::getHitDelay(int64_t skillId, bool ownCaster, bool riding) const {
    const ByCasterAndMount* v = rowOf<ByCasterAndMount>(skillId);
    if (!v) {
        return 0;
    }
    const ByMount& m = ownCaster ? v->own : v->other;
    // An unset value does not borrow its neighbour's: with onFoot 300 and riding unset, a rider
    // gets 0.
    return (riding ? m.riding : m.onFoot).value_or(0);
}
