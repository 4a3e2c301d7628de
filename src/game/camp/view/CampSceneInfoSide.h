#pragma once
#include "game/team/TeamConsts.h"

class ModulesDefine;
class TaskHudView;

// The side a faction activity's scene panel shows once it is activated: a new member who has
// not taken the activity task sees the activity; anyone else the side the panel showed before.
void showCampSceneInfoSide(TaskHudView& panel, TeamConsts::AutoState before, ModulesDefine& modules);
