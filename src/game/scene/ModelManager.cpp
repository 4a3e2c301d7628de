#include "game/scene/ModelManager.h"

#include "core/global/ConfigManager.h"

namespace ModelManager {

namespace {
std::optional<ModelVo> record(const char* table, int64_t id) {
    if (id == 0) {
        return std::nullopt;
    }
    cfg::View row = ConfigManager::getConfig(table, id);
    if (!row) {
        return std::nullopt;
    }
    return ModelVo(id, std::move(row));
}
} // namespace

std::optional<ModelVo> getHeadModelVo(int64_t id) { return record("head_model", id); }
std::optional<ModelVo> getHairModelVo(int64_t id) { return record("hair_model", id); }
std::optional<ModelVo> getBodyModelVo(int64_t id) { return record("body_model", id); }
std::optional<ModelVo> getLegModelVo(int64_t id) { return record("bottom_model", id); }
std::optional<ModelVo> getWeaponModelVo(int64_t id) { return record("weapon_model", id); }

} // namespace ModelManager
