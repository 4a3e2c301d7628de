/*
 * Answers both tab questions from the module managers and accepts a tab that has no function: such
 * a tab is not shown and gets no label.
 */
#include "game/equip/view/EquipWindowTabs.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"

namespace EquipWindowTabs {

bool isShown(std::optional<int64_t> functionId) {
    return functionId && AppContext::current().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(*functionId);
}

BadgeValue newMarkOf(std::optional<int64_t> functionId) {
    if (!functionId) {
        return {};
    }
    std::string mark = AppContext::current().modules().get<NewOpenTipManager>().getNewStr(int(*functionId));
    // An empty mark becomes an empty badge value, not a badge with blank text.
    return mark.empty() ? BadgeValue{} : BadgeValue{std::move(mark)};
}

} // namespace EquipWindowTabs
