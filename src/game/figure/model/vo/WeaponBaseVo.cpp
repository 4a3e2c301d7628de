#include "game/figure/model/vo/WeaponBaseVo.h"

#include <string>

#include "core/utils/LogUtil.h"

namespace {
template <class T>
std::optional<T> orLog(std::optional<T> value, int career, const char* what) {
    if (!value) {
        log_error("找不到职业" + std::to_string(career) + what);
    }
    return value;
}
} // namespace

std::optional<std::string_view> WeaponBaseVo::getNameByCareer(int career) const {
    return orLog(getName(career), career, "的武器名字");
}

std::optional<int64_t> WeaponBaseVo::getActiveItemByCareer(int career) const {
    return orLog(getActiveItem(career), career, "的武器激活道具");
}

std::optional<int64_t> WeaponBaseVo::getModelIdByCareer(int career) const {
    return orLog(getModel(career), career, "的武器模型");
}
