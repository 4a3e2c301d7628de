#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"

#include <algorithm>
#include <string>

#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "game/moduleOpen/ModuleOpenConst.h"

bool SevenDayActivityManager::getIsOpenByFuncId(int64_t functionId) const {
    if (!mRecord) {
        return false;
    }
    std::string list;
    for (int64_t id : mRecord->subFuncIdList) {
        if (!list.empty()) {
            list += ',';
        }
        list += numberToText(id);
    }
    log_info("sub_funcId_list", list);
    if (mRecord->id == 0) {
        return false;
    }
    const auto& ids = mRecord->subFuncIdList;
    return functionId == ModuleOpenConst::FunctionId::SevenActivity ||
           std::find(ids.begin(), ids.end(), functionId) != ids.end();
}
