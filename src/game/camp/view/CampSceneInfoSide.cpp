/*
 * Chooses between the task side and the automatic side of the panel from the player's level, the
 * activity task and the state handed in.
 */
#include "game/camp/view/CampSceneInfoSide.h"

#include "core/global/ModulesDefine.h"
#include "game/base/view/TaskHudView.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"

void showCampSceneInfoSide(TaskHudView& panel, TeamConsts::AutoState before, ModulesDefine& modules) {
    const int64_t level = modules.get<RoleManager>().getRoleBaseVo().getLevel();
    const bool taskChosen = modules.get<CampManager>().getActivityTask().value_or(false);
    // CAMP_NEW_LEV itself still counts as new, and an unset activity task counts as not taken.
    if (level <= CampConst::CAMP_NEW_LEV && !taskChosen) {
        panel.showAutoView();
    } else if (before == TeamConsts::AutoState::TASK) {
        panel.showTaskView();
    } else {
        panel.showAutoView();
    }
}
