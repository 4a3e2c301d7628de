/*
 * Takes the tab list from the shared constants and shows a tab when its type maps to an activity
 * id and the manager reports that activity open; a type without an id stays hidden.
 */
#include "game/holidayActivity/view/HolidayActivityView.h"

#include <optional>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/holidayActivity/consts/HolidayActivityConst.h"
#include "game/holidayActivity/model/HolidayActivityManager.h"

const std::vector<TabEntry>& HolidayActivityView::getTabBtnList() { return HolidayActivityConst::getTabShowList(); }

bool HolidayActivityView::checkTabBtnIsShow(int64_t type) {
    const std::optional<int64_t> activity = HolidayActivityConst::getActivityIdByType(type);
    return activity &&
           AppContext::current().modules().get<HolidayActivityManager>().getIsActivityOpenByActivityId(*activity);
}
