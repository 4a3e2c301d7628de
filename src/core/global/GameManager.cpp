#include "core/global/GameManager.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"

namespace {
// Ceiling of a / b for b > 0, exact on whole numbers.
int64_t ceilDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}
} // namespace

int64_t GameManager::nowMs() const { return mCtx.hasGame() ? mCtx.game().getTimer() : 0; }

void GameManager::setDisconnectReason(DisconnectReason r) {
    if (mDisconnectReason == DisconnectReason::Kick && r != DisconnectReason::None) {
        return;
    }
    mDisconnectReason = r;
}

void GameManager::setServerTime(int64_t epochSec) {
    mServerTime = epochSec;
    mClockReference = nowMs();
}

int64_t GameManager::getClientTime() const {
    // (now - ref) / 1000 + T, rounded up: T + ceil((now - ref) / 1000) since T is whole.
    return mServerTime + ceilDiv(nowMs() - mClockReference, 1000);
}

int64_t GameManager::getOpenServerDays() const {
    if (!mOpenServerTime) {
        return 0;
    }
    return ceilDiv(mServerTime - *mOpenServerTime, 86400);
}
