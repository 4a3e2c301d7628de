#pragma once
#include <cstdint>
#include <optional>

#include "game/scene/vo/ModelVo.h"

// The model records of the character parts, by model id; nothing for 0 or an id without a row.
namespace ModelManager {

std::optional<ModelVo> getHeadModelVo(int64_t id);
std::optional<ModelVo> getHairModelVo(int64_t id);
std::optional<ModelVo> getBodyModelVo(int64_t id);
std::optional<ModelVo> getLegModelVo(int64_t id);
// Table weapon_model (a provisional name).
std::optional<ModelVo> getWeaponModelVo(int64_t id);

} // namespace ModelManager
