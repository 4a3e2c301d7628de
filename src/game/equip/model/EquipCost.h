#pragma once
#include <span>

#include "game/att/model/vo/KeyValueVo.h"

class AppContext;
class EquipDataVo;
class SynthesisEquipAddVo;

// What the forge models share when they test a piece and a price against the live state.
namespace EquipCost {

// The forge record of the piece worn at that tier and position; null when the slot is empty
// or its record has not arrived.
const EquipDataVo* getWornEquipData(AppContext& ctx, int zsLv, int pos);

// The bag holds every material (template id, count) and, for each add-equipment requirement
// on its own, enough fitting pieces.
bool checkIsEnough(AppContext& ctx, std::span<const KeyValueVo> materials, std::span<const SynthesisEquipAddVo> adds);

} // namespace EquipCost
