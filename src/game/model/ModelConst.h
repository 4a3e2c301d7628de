#pragma once
#include <cstdint>

// Model kinds derived from model ids.
namespace ModelConst {

// The weapon kind passed to a thing's weapon update. Provisional: the kind is the id's
// thousands digit (a 1xxx id is kind 1), 0 for no weapon.
inline int getWeaponTypeByWeaponModelId(int64_t id) { return id > 0 ? static_cast<int>((id / 1000) % 10) : 0; }

} // namespace ModelConst
