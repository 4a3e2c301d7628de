#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/scene/vo/ModelVo.h"

// The model records of the character parts, by model id; nothing for 0 or an id without a row.
namespace ModelManager {

std::optional<ModelVo> getHeadModelVo(int64_t id);
std::optional<ModelVo> getHairModelVo(int64_t id);
std::optional<ModelVo> getBodyModelVo(int64_t id);
std::optional<ModelVo> getLegModelVo(int64_t id);
// Table weapon_model (a provisional name).
std::optional<ModelVo> getWeaponModelVo(int64_t id);
// The mount records (`horse_model`, with their riding fields) and the ground drops'
// (`drop_model`, a scene model only).
std::optional<ModelVo> getHorseModelVo(int64_t id);
std::optional<ModelVo> getDropModelVo(int64_t id);
// The weapon model shown for a career, weapon type and weapon subtype (`equip_model`); none
// for a triple without a row.
std::optional<int64_t> getEquipModelId(int64_t career, int64_t type, int64_t subtype);
// The animation a mount plays when asked for an action: its reuse entry's right side, or the
// action under its own name.
std::string_view resolveMountAction(const ModelVo& horse, std::string_view action);

} // namespace ModelManager
