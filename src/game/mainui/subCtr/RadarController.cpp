/*
 * Each pair of methods opens or closes one view by its registry name. Nothing is remembered here,
 * so the three views are independent and the caller picks the parent at each opening.
 */
#include "game/mainui/subCtr/RadarController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"

void RadarController::open(View* parent) { ctx().game().ui().open(kView, parent); }
void RadarController::close() { ctx().game().ui().close(kView); }
void RadarController::openMainChatView(View* parent) { ctx().game().ui().open(kChatView, parent); }
void RadarController::closeMainChatView() { ctx().game().ui().close(kChatView); }
void RadarController::openMainLeftTopIcon(View* parent) { ctx().game().ui().open(kLeftTopIcon, parent); }
void RadarController::closeMainLeftTopIcon() { ctx().game().ui().close(kLeftTopIcon); }
