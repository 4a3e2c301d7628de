/*
 * Stores only marks other than None: setting None erases the entry, and an absent entry reads as
 * None.
 */
#include "game/task/model/AutoExecuteTaskManager.h"

void AutoExecuteTaskManager::setAutoExecute(int64_t taskId, State state) {
    if (state == State::None) {
        mStates.erase(taskId);
    } else {
        mStates[taskId] = state;
    }
}

AutoExecuteTaskManager::State AutoExecuteTaskManager::getAutoExecute(int64_t taskId) const {
    const auto it = mStates.find(taskId);
    return it == mStates.end() ? State::None : it->second;
}
