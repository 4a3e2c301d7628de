#include "game/equip/view/InputLock.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/Input.h"

void InputLock::lock() {
    AppContext::current().game().input().setEnable(false);
    mHeld = true;
}

void InputLock::release() {
    if (!mHeld) {
        return;
    }
    mHeld = false;
    // At shutdown the game may already be gone; then there is nothing to turn back on.
    AppContext* ctx = AppContext::currentOrNull();
    if (ctx && ctx->hasGame()) {
        ctx->game().input().setEnable(true);
    }
}
