#include "game/camp/model/CampAssistManager.h"

void CampAssistManager::setAssistTarget(AssistState state, int64_t targetTid, int reason) {
    if (state == mState && targetTid == mTargetTid) {
        return;
    }
    const int oldState = int(mState);
    const int64_t oldTid = mTargetTid;
    mState = state;
    mTargetTid = targetTid;
    dispatchEvent(LocalEvent::ASSIST_TARGET_CHANGE, oldState, oldTid, reason);
}
