#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"

// Which quests run by themselves: a window marks a quest for automatic execution, and the
// quest service reads the mark when it performs the quest.
class AutoExecuteTaskManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AutoExecuteTaskManager";
    enum class State : int { None = 0, Auto = 1 };

    using Model::Model;
    void setAutoExecute(int64_t taskId, State state);
    // `None` for a quest never marked.
    State getAutoExecute(int64_t taskId) const;
    void reset() override { mStates.clear(); }

private:
    std::map<int64_t, State> mStates;
};
