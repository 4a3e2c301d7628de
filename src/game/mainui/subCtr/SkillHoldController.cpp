/*
 * Opens the skill panel under the caller's parent and closes it by the same name.
 */
#include "game/mainui/subCtr/SkillHoldController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"

void SkillHoldController::open(View* parent) { ctx().game().ui().open(kView, parent); }
void SkillHoldController::close() { ctx().game().ui().close(kView); }
