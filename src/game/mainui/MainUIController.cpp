#include "game/mainui/MainUIController.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/ui/UI.h"

View* MainUIController::getView() const { return ctx().game().ui().getOpenedUI(kMainView); }
