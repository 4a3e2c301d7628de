#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"

// The faction assist as the boss modes and auto-battle see it: whether the player assists and
// whose target he follows, as the assist feature sets it from its packets.
class CampAssistManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampAssistManager";
    // Private events, numbered.
    struct LocalEvent {
        // (old state, old target tid, reason).
        static constexpr int64_t ASSIST_TARGET_CHANGE = 11;
    };
    enum class AssistState { None = 0, Assist = 1 };

    explicit CampAssistManager(AppContext& ctx) : Model(ctx) {}

    bool getIsAssist() const { return mState == AssistState::Assist; }
    AssistState getAssistState() const { return mState; }
    int64_t getAssistTargetTid() const { return mTargetTid; }
    // A different state or target raises ASSIST_TARGET_CHANGE with the old ones.
    void setAssistTarget(AssistState state, int64_t targetTid, int reason);

private:
    AssistState mState = AssistState::None;
    int64_t mTargetTid = 0;
};
