#pragma once
#include <cstdint>

#include "core/Forward.h"

class LivethingVo;
namespace SkillConst {
enum class DiedEffectType : int;
}

// Model kinds derived from model ids.
namespace ModelConst {

// The weapon kind passed to a thing's weapon update. Provisional: the kind is the id's
// thousands digit (a 1xxx id is kind 1), 0 for no weapon.
inline int getWeaponTypeByWeaponModelId(int64_t id) { return id > 0 ? static_cast<int>((id / 1000) % 10) : 0; }

// How an actor killed by the skill dies. Provisional until the model table gives it: a skill
// that can fling (a fling ratio) thrown at a monster that can be flung flies it away; a skill
// that knocks back knocks the body back; every other death is the normal one.
SkillConst::DiedEffectType getDiedEffectType(AppContext& ctx, int64_t skillId, const LivethingVo& target);

} // namespace ModelConst
