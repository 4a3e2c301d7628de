/*
 * Reads model rows from the config tables and wraps each as a ModelVo; the part getters differ
 * only in the table they name to one shared helper. The last two functions pass on to the
 * ModelRecords module of the current AppContext, which keeps what it has read between calls.
 */
#include "game/scene/ModelManager.h"

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/scene/ModelRecords.h"

namespace ModelManager {

namespace {
std::optional<ModelVo> record(const char* table, int64_t id) {
    // Id 0 is answered before the config is asked, so an unset part costs no lookup.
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
// The leg part's table is called bottom_model, unlike the function.
std::optional<ModelVo> getLegModelVo(int64_t id) { return record("bottom_model", id); }
std::optional<ModelVo> getWeaponModelVo(int64_t id) { return record("weapon_model", id); }
std::optional<ModelVo> getHorseModelVo(int64_t id) { return record("horse_model", id); }
std::optional<ModelVo> getDropModelVo(int64_t id) { return record("drop_model", id); }

std::optional<int64_t> getEquipModelId(int64_t career, int64_t type, int64_t subtype) {
    return AppContext::current().modules().get<ModelRecords>().getEquipModelId(career, type, subtype);
}

std::string_view resolveMountAction(const ModelVo& horse, std::string_view action) {
    return AppContext::current().modules().get<ModelRecords>().resolveMountAction(horse, action);
}

} // namespace ModelManager
