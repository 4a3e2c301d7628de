/*
 * Opens the video window by type through the game's UI.
 */
#include "game/cg/CgController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/cg/view/CgView.h"

void CgController::openCgView() { ctx().game().ui().open<CgView>(); }
