/*
 * Gives the inherited toast queue its own window, opened when show finds none held.
 */
#include "game/message/DemonsMessage.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/message/view/DemonsMessageView.h"

void DemonsMessage::initMessageView() { keepView(ctx().game().ui().open<DemonsMessageView>()); }
