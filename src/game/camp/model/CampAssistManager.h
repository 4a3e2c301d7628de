#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/camp/model/CampConst.h"

// The faction assist as the boss modes and auto-battle see it: whether the player assists and
// whose target he follows, as the assist feature sets it from its packets.
class CampAssistManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampAssistManager";
    // Private events, numbered.
    struct LocalEvent {
        // (old state, old target tid, reason).
        static constexpr int64_t ASSIST_TARGET_CHANGE = 11;
        // The queue of thank-you letters changed.
        static constexpr EventName<> ASSIST_THANKS_LIST_CHANGE{"ASSIST_THANKS_LIST_CHANGE"};
        // The waiting requests or the count award changed.
        static constexpr EventName<> ASSIST_REPPOINT_CHANGE{"ASSIST_REPPOINT_CHANGE"};
    };
    // What the assist window's badges stand for.
    enum class RedPointType : int { HasData = 1, Award = 2 };
    // A thank-you letter from a player the role assisted.
    struct ThanksLetter {
        int64_t roleId = 0;
        std::string roleName;
    };
    enum class AssistState { None = 0, Assist = 1 };

    explicit CampAssistManager(AppContext& ctx) : Model(ctx) {}

    bool getIsAssist() const { return mState == AssistState::Assist; }
    bool isAssistState() const { return getIsAssist(); }
    // The state and target of the last assist-state packet.
    struct StateInfo {
        AssistState state = AssistState::None;
        int64_t targetTid = 0;
    };
    std::optional<StateInfo> getStateInfo() const { return mStateInfo; }
    AssistState getAssistState() const { return mState; }
    int64_t getAssistTargetTid() const { return mTargetTid; }
    // A different state or target raises ASSIST_TARGET_CHANGE with the old ones.
    void setAssistTarget(AssistState state, int64_t targetTid, int reason);

    // The first waiting letter, or none.
    const ThanksLetter* getLetterInfo() const { return mLetters.empty() ? nullptr : &mLetters.front(); }
    // Sends ASSIST_THANKS_LIST_CHANGE.
    void setLetterList(std::vector<ThanksLetter> letters);

    // The `getTimer` ms of the last request of the kind; 0 when none was made.
    int64_t getAssistTime(CampConst::AssistPlayType type) const;
    void setAssistTime(CampConst::AssistPlayType type, int64_t ms) { mAssistTime[type] = ms; }
    // Whether a request of the kind may go now: with none made, or once more than the kind's
    // cool-down has passed since the last.
    bool isAssist(CampConst::AssistPlayType type) const;

    bool getRedPointState(RedPointType type) const;
    // Sends ASSIST_REPPOINT_CHANGE when the flag changes.
    void setRedPointState(RedPointType type, bool state);

    void reset() override;

private:
    AssistState mState = AssistState::None;
    int64_t mTargetTid = 0;
    std::optional<StateInfo> mStateInfo;
    std::vector<ThanksLetter> mLetters;
    std::map<CampConst::AssistPlayType, int64_t> mAssistTime;
    bool mHasData = false;
    bool mAward = false;
};
