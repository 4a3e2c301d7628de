#include "game/camp/CampHallFactionLink.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/vo/CampInfoVo.h"

namespace {
bool isFlagKey(int key) { return key >= 1 && key <= CampConst::kFlagKeyCount; }
} // namespace

bool CampHallFactionLink::getFlagValue(int key) {
    return isFlagKey(key) && camp().getFlagValue(CampConst::FlagKey(key));
}

void CampHallFactionLink::setFlagValue(int key, bool value) {
    if (isFlagKey(key)) {
        camp().setFlagValue(CampConst::FlagKey(key), value);
    }
}

std::optional<int64_t> CampHallFactionLink::campLevel() {
    const CampInfoVo* info = camp().getCampInfoVo();
    if (info == nullptr) {
        return std::nullopt;
    }
    return info->getLevel();
}

std::optional<int64_t> CampHallFactionLink::campId() {
    const CampInfoVo* info = camp().getCampInfoVo();
    if (info == nullptr) {
        return std::nullopt;
    }
    return info->getCamp();
}

int64_t CampHallFactionLink::campMaxLevel() { return camp().getCampMaxLevel(); }

CampManager& CampHallFactionLink::camp() {
    if (mCamp == nullptr) {
        mCamp = &mCtx.modules().get<CampManager>();
    }
    return *mCamp;
}
