#include "game/activity/model/TavrinManager.h"

#include "core/utils/LogUtil.h"

void TavrinManager::linkToActivity(const MainUIActivityVo* record) {
    if (record) {
        log_info("random encounter link: ", record->getId());
    }
}
