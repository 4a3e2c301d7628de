/*
 * Opens the target heads under the caller's parent and closes them by the same name.
 */
#include "game/mainui/subCtr/TargetHeadController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"

void TargetHeadController::open(View* parent) { ctx().game().ui().open(kView, parent); }
void TargetHeadController::close() { ctx().game().ui().close(kView); }
