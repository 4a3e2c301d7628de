#include "game/camp/model/CampManager.h"

#include "core/global/ModulesDefine.h"
#include "game/role/model/RoleManager.h"

std::string CampManager::getCampName(std::optional<int64_t> campId) const {
    const int64_t id = campId ? *campId : ctx().modules().get<RoleManager>().getRoleBaseVo().getCampId();
    auto it = mNames.find(id);
    return it == mNames.end() ? std::string() : it->second;
}

void CampManager::setCampInfo(int64_t level) {
    mWasInitData = true;
    mCampLevel = level;
    dispatchEvent(LocalEvent::CAMP_INFO_UPDATE);
}

bool CampManager::isJoinCamp() const { return ctx().modules().get<RoleManager>().getRoleBaseVo().getCampId() > 0; }

bool CampManager::getFlagValue(CampConst::FlagKey key) const {
    auto it = mFlags.find(key);
    return it != mFlags.end() && it->second;
}

void CampManager::setFlagValue(CampConst::FlagKey key, bool value) {
    auto it = mFlags.find(key);
    if (it != mFlags.end() && it->second == value) {
        return;
    }
    mFlags[key] = value;
    dispatchEvent(LocalEvent::FLAG_VALUE_CHANGE, std::optional<CampConst::FlagKey>(key));
}
