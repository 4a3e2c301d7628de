#include "game/camp/model/CampAssistManager.h"

void CampAssistManager::setAssistTarget(AssistState state, int64_t targetTid, int reason) {
    mStateInfo = StateInfo{state, targetTid};
    if (state == mState && targetTid == mTargetTid) {
        return;
    }
    const int oldState = int(mState);
    const int64_t oldTid = mTargetTid;
    mState = state;
    mTargetTid = targetTid;
    dispatchEvent(LocalEvent::ASSIST_TARGET_CHANGE, oldState, oldTid, reason);
}

void CampAssistManager::setLetterList(std::vector<ThanksLetter> letters) {
    mLetters = std::move(letters);
    dispatchEvent(LocalEvent::ASSIST_THANKS_LIST_CHANGE);
}

bool CampAssistManager::getRedPointState(RedPointType type) const {
    return type == RedPointType::HasData ? mHasData : mAward;
}

void CampAssistManager::setRedPointState(RedPointType type, bool state) {
    bool& flag = type == RedPointType::HasData ? mHasData : mAward;
    if (flag == state) {
        return;
    }
    flag = state;
    dispatchEvent(LocalEvent::ASSIST_REPPOINT_CHANGE);
}

void CampAssistManager::reset() {
    mLetters.clear();
    mHasData = false;
    mAward = false;
}
