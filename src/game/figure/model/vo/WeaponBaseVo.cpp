/*
 * Logs an error naming a career and the weapon column concerned.
 */
#include "game/figure/model/vo/WeaponBaseVo.h"

#include <string>

#include "core/utils/LogUtil.h"

void WeaponBaseVo::logNoCareer(int career, int column) {
    // Indexed by column, which must be 0, 1 or 2.
    static constexpr const char* kWhat[] = {"的武器名字", "的武器激活道具", "的武器模型"};
    log_error("找不到职业" + std::to_string(career) + kWhat[column]);
}
