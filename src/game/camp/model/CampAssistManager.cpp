#include "game/camp/model/CampAssistManager.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"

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

int64_t CampAssistManager::getAssistTime(CampConst::AssistPlayType type) const {
    const auto it = mAssistTime.find(type);
    return it == mAssistTime.end() ? 0 : it->second;
}

bool CampAssistManager::isAssist(CampConst::AssistPlayType type) const {
    const auto it = mAssistTime.find(type);
    if (it == mAssistTime.end()) {
        return true;
    }
    const double elapsed = double(ctx().game().getTimer() - it->second);
    return elapsed > CampConst::RequestAssistCD(type) * 1000;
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
    mAssistTime.clear();
    mHasData = false;
    mAward = false;
}
