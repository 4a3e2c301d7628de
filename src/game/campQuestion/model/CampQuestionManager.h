#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/campQuestion/CampQuestionEvents.h"
#include "game/campQuestion/model/vo/CampQuestionVo.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace CampQuestionProtocol {
class pt_camp_exam_rank;
}

// The campfire party's data: the party figures, the quiz state and its records, the factions'
// progress, the question bank and the rank awards, and the player's standing at the party.
class CampQuestionManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampQuestionManager";
    struct LocalEvent {
        // 1: party figures replaced
        static constexpr EventName<> INFO_CHANGE{"INFO_CHANGE"};
        // 2: raised by the party panel's fireworks button
        static constexpr EventName<> CS_REQUEST_FIRE{"CS_REQUEST_FIRE"};
        // 3: progress list replaced
        static constexpr EventName<> CAMP_RANK_CHANGE{"CAMP_RANK_CHANGE"};
        // 4: new current question
        static constexpr EventName<> CAMP_QUESTION_CHANGE{"CAMP_QUESTION_CHANGE"};
        // 5: answer revealed
        static constexpr EventName<> CAMP_RESULT_CHANGE{"CAMP_RESULT_CHANGE"};
        // 6: own faction finished
        static constexpr EventName<> CAMP_FINISH{"CAMP_FINISH"};
        // 7: quiz state replaced
        static constexpr EventName<> CAMP_STATE_CHANGE{"CAMP_STATE_CHANGE"};
        // 8: final result stored
        static constexpr EventName<> CAMP_ALL_FINISH{"CAMP_ALL_FINISH"};
        // 9: the faction-chat prompt shown or hidden, and at every reset
        static constexpr EventName<> CHAT_STATE_CHANGE{"CHAT_STATE_CHANGE"};
        // 10: never sent
        static constexpr EventName<> OPEN_TASK_TIP_VIEW{"OPEN_TASK_TIP_VIEW"};
    };

    struct PartyInfo {
        int64_t fireTime = 0;
        int64_t danceNum = 0;
        // Experience bonus in percent.
        double addRate = 0;
        int64_t addExp = 0;
    };
    struct RankEntry {
        int64_t rank = 0;
        int64_t campId = 0;
        int64_t correctNum = 0;
        int64_t totalTime = 0;
        // Server clock (epoch seconds) when the list arrived.
        int64_t nowTime = 0;
    };
    struct StateInfo {
        std::optional<int> state;
        std::optional<int64_t> nextStateTime;
    };
    struct Question {
        int64_t index = 0;
        int64_t id = 0;
        int64_t correctNum = 0;
        int64_t finishTime = 0;
    };
    struct Result {
        std::string result;
        std::string playerName;
        int64_t finishTime = 0;
    };
    struct Finish {
        int64_t correct = 0;
        int64_t totalTime = 0;
        int64_t rank = 0;
    };
    struct Award {
        int64_t itemId = 0;
        int64_t count = 0;
    };
    using RankList = google::protobuf::RepeatedPtrField<CampQuestionProtocol::pt_camp_exam_rank>;

    explicit CampQuestionManager(AppContext& ctx);

    // Drops the quiz data of an earlier party; the party figures, the player's standing and the
    // tables' dictionaries stay.
    void reStart();
    void reset() override { reStart(); }
    // Reads the question bank and the rank awards (once: the tables do not change).
    void parseConfig();
    const CampQuestionVo* getQuestionCfgVo(int64_t id);
    // The awards of that rank at the own role's level; null without such a rank or level.
    const std::vector<Award>* getRankAwardCfgVo(int64_t rank);

    // add_rate comes in hundredths of a percent.
    void parsePartyInfoMsg(int64_t fireworksTimes, int64_t danceNum, int64_t addRate, int64_t addExp);
    PartyInfo getPartyInfo() const { return mPartyInfo.value_or(PartyInfo{}); }
    void parseQuestionRankMsg(const RankList& rankList);
    const std::vector<RankEntry>& getQuestionCampList() const { return mQuestionRankArr; }
    // A `PreReady` state starts a new party: the earlier quiz is dropped first.
    void setCusQuestionState(int64_t time, int state);
    StateInfo getCusQuestionStateInfo() const { return mCusStateInfo.value_or(StateInfo{}); }
    int getLastState() const;
    void setCusQuestioninfo(int64_t index, int64_t id, int64_t correct, int64_t endTime);
    const std::optional<Question>& getCusQuestion() const { return mCusQuestion; }
    void setCusResultinfo(const std::string& answer, const std::string& playerName, int64_t endTime);
    const std::optional<Result>& getCusResultInfo() const { return mCusResultInfo; }
    void setCusQuestionFinishInfo(int64_t correct, int64_t totalTime, int64_t rank);
    const std::optional<Finish>& getCusFinishInfo() const { return mCusFinishInfo; }
    void setCusQuestionAllFinishInfo(int64_t correct, int64_t totalTime, int64_t rank);
    const std::optional<Finish>& getAllFinishInfo() const { return mAllFinishInfo; }

    // The player stands inside the party's activity area.
    void setActiveTriggerState(bool flag) { mEnterActive = flag; }
    bool getActiveTriggerState() const { return mEnterActive; }
    // The player is in the own faction's base while the party runs.
    bool getPartyState() const;
    // Computes the party living for the player: running here and inside the activity area.
    void setPartyState();
    // The value of the last `setPartyState`.
    bool isPartyLiving() const { return mPartyLiving; }

    // The faction-chat prompt: a forced hide holds until `resetChatShowState`.
    void checkShowChatCampBtn() { setChatShowState(mPartyLiving); }
    void setChatShowState(bool isShow, bool isForce = false);
    bool getChatShowState() const { return mIsShow; }
    bool getChatForceHidden() const { return mForceHidden; }
    void resetChatShowState();

    // The chat window's input box, kept by the chat.
    void setKeyboardUpPosition(double y);
    double getKeyboardUpPosition() const;

private:
    std::optional<PartyInfo> mPartyInfo;
    std::vector<RankEntry> mQuestionRankArr;
    std::optional<StateInfo> mCusStateInfo;
    std::optional<int> mLastState;
    std::optional<Question> mCusQuestion;
    std::optional<Result> mCusResultInfo;
    std::optional<Finish> mCusFinishInfo;
    std::optional<Finish> mAllFinishInfo;
    std::map<int64_t, CampQuestionVo> mQuestionDic;
    // rank -> role level -> awards
    std::map<int64_t, std::map<int64_t, std::vector<Award>>> mQuesctionLevelAwardDic;
    bool mParsed = false;
    bool mEnterActive = false;
    bool mPartyLiving = false;
    bool mIsShow = false;
    bool mForceHidden = false;
};
