#include "game/skill/model/SkillManager.h"

#include "core/global/ConfigManager.h"

const SkillBaseVo* SkillManager::getSkillBaseVoByTid(int64_t tid) {
    if (auto it = mBaseVos.find(tid); it != mBaseVos.end()) {
        return &it->second;
    }
    cfg::View row = ConfigManager::getConfig("skill_data", tid);
    if (!row) {
        return nullptr;
    }
    return &mBaseVos.emplace(tid, SkillBaseVo(tid, std::move(row))).first->second;
}
