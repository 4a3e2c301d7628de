#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CampAssistProtocol.pb.h"
#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/base/vo/PlayerShowBaseVo.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/vo/CampAssistAwardVo.h"
#include "game/camp/model/vo/CampAssistTypeAwardVo.h"
#include "game/camp/model/vo/CampAssistVo.h"


// The faction assist's client state: the open requests, the week's count awards, the host's
// thank data, the helper's letters and result, and whether the player assists and whose
// target he follows. The assist controller fills it from the packets.
class CampAssistManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampAssistManager";
    template <class T>
    using Repeated = google::protobuf::RepeatedPtrField<T>;

    // Private events, numbered; 13 and 15 are not used.
    struct LocalEvent {
        static constexpr EventName<> CS_ASSIST_INFO{"CS_ASSIST_INFO"};                        // 1
        static constexpr EventName<CampAssistVo> CS_ASSIST_AGREE{"CS_ASSIST_AGREE"};          // 2
        static constexpr EventName<std::vector<int64_t>> CS_ASSIST_THANK{"CS_ASSIST_THANK"};  // 3
        static constexpr EventName<> CS_ASSIST_LETTER_AWARD{"CS_ASSIST_LETTER_AWARD"};        // 4
        static constexpr EventName<> ASSIST_SELECT{"ASSIST_SELECT"};                          // 5
        static constexpr EventName<> ASSIST_INFO_UPDATE{"ASSIST_INFO_UPDATE"};                // 6
        static constexpr EventName<> ASSIST_GIFT_STATE_CHANGE{"ASSIST_GIFT_STATE_CHANGE"};    // 7
        static constexpr EventName<> ASSIST_REPPOINT_CHANGE{"ASSIST_REPPOINT_CHANGE"};        // 8
        static constexpr EventName<> ASSIST_PLAYER_CHANGE{"ASSIST_PLAYER_CHANGE"};            // 9
        static constexpr EventName<> ASSIST_REALTIME_PLAYER_CHANGE{"ASSIST_REALTIME_PLAYER_CHANGE"}; // 10
        // (old state, old target tid, reason).
        static constexpr int64_t ASSIST_TARGET_CHANGE = 11;
        static constexpr EventName<> ASSIST_THANKS_LIST_CHANGE{"ASSIST_THANKS_LIST_CHANGE"};  // 12
        static constexpr EventName<> ASSIST_GIVEUP{"ASSIST_GIVEUP"};                          // 14
        static constexpr EventName<int> CS_ASSIST_COUNT_AWARD{"CS_ASSIST_COUNT_AWARD"};       // 16
    };
    // What the assist window's badges stand for.
    enum class RedPointType : int { HasData = 1, Award = 2 };
    // The number of weekly steps shown.
    static constexpr int AwardMaxIndex = 5;
    // A thank letter from a host the player helped.
    struct Letter {
        PlayerShowBaseVo player;
        std::string talkStr;
        int64_t tid = 0;
        int state = CampConst::LetterBoxState::NotCan;
    };
    enum class AssistState { None = 0, Assist = 1 };
    // The state and target of the last assist-state packet.
    struct StateInfo {
        AssistState state = AssistState::None;
        int64_t targetTid = 0;
    };

    explicit CampAssistManager(AppContext& ctx);

    // --- filled from the packets ---
    void parseAssistInfoMsg(const Repeated<CampAssistProtocol::pt_camp_help>& helpList, int64_t lastTime,
                            int64_t progress, int64_t maxProgress,
                            const google::protobuf::RepeatedField<int32_t>& claimedSteps, int64_t curReputation,
                            int64_t maxReputation);
    void parseAssistResultMsg(int result, int64_t award);
    void parseAssistHelperlistMsg(const Repeated<pt::pt_player_show>& players, int64_t tid, int type,
                                  int64_t otherData);
    void parseThankLetterMsg(const pt::pt_player_show& player, std::string thankTalk, int64_t tid, int state);
    void parseRealTimePlayerMsg(const Repeated<pt::pt_player_show>& players);
    // Raises ASSIST_TARGET_CHANGE with the old state and target on every packet.
    void parseAssistStateMsg(int status, int64_t targetId, int reason);
    // As a packet, but raises only when the state or the target changes.
    void setAssistTarget(AssistState state, int64_t targetTid, int reason);
    void setGiftState(int awardId);
    void setRedPoint(RedPointType type, bool flag);
    void setRedPointState(RedPointType type, bool flag) { setRedPoint(type, flag); }

    // --- read by the windows and the boss modes ---
    bool getIsAssist() const { return isAssistState(); }
    bool isAssistState() const { return mStateInfo && mStateInfo->state == AssistState::Assist; }
    std::optional<StateInfo> getStateInfo() const { return mStateInfo; }

    // The `getTimer` ms of the last request of the kind; 0 when none was made.
    int64_t getAssistTime(CampConst::AssistPlayType type) const;
    void setAssistTime(CampConst::AssistPlayType type, int64_t ms) { mAssistTime[type] = ms; }
    // Whether a request of the kind may go now: with none made, or once more than the kind's
    // cool-down has passed since the last.
    bool isAssist(CampConst::AssistPlayType type) const;

    const std::vector<PlayerShowBaseVo>& getRealTimePlayerList() const { return mRealTimePlayers; }
    void setLeaderId(std::optional<int64_t> id) { mLeaderId = id; }
    std::optional<int64_t> getLeaderId() const { return mLeaderId; }

    const std::map<int, std::vector<CampAssistVo>>& getAssistList() const { return mAssistList; }
    void deleteHelpInfo(int64_t helpId);

    const CampAssistAwardVo* getAwardBaseVoByIndex(int index) const;
    const CampAssistTypeAwardVo* getAwardByType(int type) const;
    bool getAwardStatusByIndex(int index) const;
    int64_t getProgress() const { return mProgress; }
    void setProgress(int64_t progress);
    int64_t getMaxProgress() const { return mMaxProgress; }
    std::optional<int64_t> getCurReputation() const { return mCurReputation; }
    std::optional<int64_t> getMaxReputation() const { return mMaxReputation; }
    int64_t getLastTime() const { return mLastTime; }

    int getAssistResultState() const { return mResultState; }
    int64_t getAssistResultAward() const { return mResultAward; }

    const std::vector<PlayerShowBaseVo>& getHelperList() const { return mHelpers; }
    int64_t getAwardTid() const { return mAwardTid; }
    int getCusHelpType() const { return mCusHelpType; }
    int64_t getOtherData() const { return mOtherData; }

    // The oldest waiting letter, or none.
    const Letter* getLetterInfo() const { return mLetters.empty() ? nullptr : &mLetters.front(); }
    void removeFirstLetter();

    void setCusAssistVo(std::optional<CampAssistVo> vo);
    const std::optional<CampAssistVo>& getCusAssistVo() const { return mCusAssistVo; }

    // An unset flag reads as false.
    bool getRedPointState(RedPointType type = RedPointType::HasData) const;
    bool checkHasAwardCanGet();
    // The target line of the thank window.
    std::string getDescByAssistHelp(int type) const;

    void readAssistMsg(int64_t helpId) { mReadIds.insert(helpId); }
    bool isReadAssistMsg(int64_t helpId) const { return mReadIds.count(helpId) != 0; }

    void reset() override;
    // At every scene entry: the real-time helpers go, and in a normal scene the assist state.
    void resetOnExitScene();

private:
    std::map<int, std::vector<CampAssistVo>> mAssistList;
    std::map<int, CampAssistAwardVo> mWeekAwards;
    std::map<int, CampAssistTypeAwardVo> mTypeAwards;
    std::set<int> mClaimed;
    int64_t mProgress = 0;
    int64_t mMaxProgress = 0;
    int64_t mLastTime = 0;
    std::optional<int64_t> mCurReputation;
    std::optional<int64_t> mMaxReputation;
    int mResultState = CampConst::AssistResultState::FAIL;
    int64_t mResultAward = 0;
    std::vector<PlayerShowBaseVo> mHelpers;
    int64_t mAwardTid = 0;
    int mCusHelpType = int(CampConst::AssistPlayType::SingleBoss);
    int64_t mOtherData = 0;
    std::deque<Letter> mLetters;
    std::vector<PlayerShowBaseVo> mRealTimePlayers;
    std::optional<StateInfo> mStateInfo;
    std::optional<int64_t> mLeaderId;
    std::map<CampConst::AssistPlayType, int64_t> mAssistTime;
    std::map<RedPointType, bool> mRedPoints;
    std::set<int64_t> mReadIds;
    std::optional<CampAssistVo> mCusAssistVo;
};
