#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/asynOneVsOne/model/vo/AsynOneVsOnePanelVo.h"
#include "game/asynOneVsOne/model/vo/AsynOneVsOneRankVo.h"
#include "game/asynOneVsOne/model/vo/AsynOneVsOneReportVo.h"
#include "game/asynOneVsOne/model/vo/AsynOneVsOneResultVo.h"
#include "game/base/vo/AsynOneVsOneSceneMemberInfoVo.h"
#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneCampRankBaseVo.h"
#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneDayRankVo.h"
#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneFirstRankVo.h"
#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneWeekAttendVo.h"
#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneWeekRankVo.h"

// A faction's place in the faction ranking, as received.
struct AsynOneVsOneCampRankEntry {
    int64_t camp_id = 0;
    int64_t score = 0;
    int64_t rank = 0;
};

// The asynchronous arena as the client knows it: the main panel, the running fight's two
// sides, the last result, the reports, the rankings, the five reward tables, the attendance
// counts, the red-point flags and two hand-over values for leaving the arena. Its flags light
// the HUD's arena entry through SET_MAIN_MENU_REDPOINTS_STATE.
class AsynOneVsOneManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneManager";
    enum class FlagKey : int {
        Count = 1,  // free attempts are left today
        Report = 2, // the stored copy was challenged since the report button was pressed
        Rank = 3,   // a first-rank reward is reached and not claimed
        Reward = 4, // an attendance chest is reached and not claimed
    };
    struct LocalEvent {
        static constexpr EventName<> PANEL_INFO{"PANEL_INFO"};
        static constexpr EventName<> OPPONENT_LIST_UPDATE{"OPPONENT_LIST_UPDATE"};
        static constexpr EventName<> SCENE_MEMEBER_LIST{"SCENE_MEMEBER_LIST"};
        static constexpr EventName<> MEMBER_HP_UPDATE{"MEMBER_HP_UPDATE"};
        static constexpr EventName<> RESULT{"RESULT"};
        static constexpr EventName<> REPORT{"REPORT"};
        static constexpr EventName<int64_t> ATTEND_AWARD_UPDATE{"ATTEND_AWARD_UPDATE"};
        static constexpr EventName<int64_t> RANK_AWARD_UPDATE{"RANK_AWARD_UPDATE"};
        static constexpr EventName<> START_FIGHT{"START_FIGHT"};
        static constexpr EventName<> RANK_DATA_UPDATE{"RANK_DATA_UPDATE"};
        static constexpr EventName<> CAMP_RANK_DATA_UPDATE{"CAMP_RANK_DATA_UPDATE"};
        static constexpr EventName<FlagKey> FLAG_VALUE_CHANGE{"FLAG_VALUE_CHANGE"};
    };
    using SceneMemberList = std::vector<AsynOneVsOneSceneMemberInfoVo>;
    using CampRankList = std::vector<AsynOneVsOneCampRankEntry>;

    // Loads the five reward tables.
    explicit AsynOneVsOneManager(AppContext& ctx);
    // The running context's model; null once the context or its modules are gone (a window
    // closed at shutdown).
    static AsynOneVsOneManager* live();

    // Stores the panel, evaluates the Count, Rank and Reward red points, then PANEL_INFO.
    void setPanelVo(std::shared_ptr<AsynOneVsOnePanelVo> panel);
    const std::shared_ptr<AsynOneVsOnePanelVo>& getPanelVo() const { return mPanelVo; }
    void setFightStart(bool v) { mFightStart = v; }
    bool getFightStart() const { return mFightStart; }
    void setEndTime(int64_t t) { mEndTime = t; }
    int64_t getEndTime() const { return mEndTime; }
    // SCENE_MEMEBER_LIST.
    void setSceneMemberList(SceneMemberList list);
    SceneMemberList& getSceneMemberList() { return mSceneMemberList; }
    const SceneMemberList& getSceneMemberList() const { return mSceneMemberList; }
    // RESULT.
    void setResultVo(AsynOneVsOneResultVo result);
    const std::optional<AsynOneVsOneResultVo>& getResultVo() const { return mResultVo; }
    // REPORT.
    void setReportList(std::vector<AsynOneVsOneReportVo> list);
    const std::vector<AsynOneVsOneReportVo>& getReportList() const { return mReportList; }
    // RANK_DATA_UPDATE.
    void setRankVo(AsynOneVsOneRankVo rank);
    const std::optional<AsynOneVsOneRankVo>& getRankVo() const { return mRankVo; }
    // CAMP_RANK_DATA_UPDATE.
    void setCampRankList(CampRankList list);
    const std::optional<CampRankList>& getCampRankList() const { return mCampRankList; }
    void setRankType(int type) { mCurRankType = type; }
    int getRankType() const { return mCurRankType; }
    void setDayAttendNum(std::optional<int64_t> n) { mDayAttendNum = n; }
    int64_t getDayAttendNum() const { return mDayAttendNum.value_or(0); }
    void setWeekAttendNum(std::optional<int64_t> n) { mWeekAttendNum = n; }
    int64_t getWeekAttendNum() const { return mWeekAttendNum.value_or(0); }
    void setSkipNumLimit2(int64_t n) { mSkipNumLimit2 = n; }
    int64_t getSkipNumLimit2() const { return mSkipNumLimit2; }
    void setOpenFunID(std::optional<int64_t> id) { mOpenFunID = id; }
    std::optional<int64_t> getOpenFunID() const { return mOpenFunID; }
    void setIsClickContinueFight(bool v) { mIsClickContinueFight = v; }
    bool getIsClickContinueFight() const { return mIsClickContinueFight; }

    // False when never set.
    bool getFlagValue(FlagKey key) const;
    // Acts when the key has no value yet or another one: FLAG_VALUE_CHANGE, then the global
    // SET_MAIN_MENU_REDPOINTS_STATE with the arena's function id and whether any flag is set.
    void setFlagValue(FlagKey key, bool value);
    bool checkNeedShowRedPoint() const;
    void checkFightCount();
    void checkFirstRankReward();
    void checkAttendReward();
    // A ticket in the bag.
    bool checkHasFightItem() const;

    const std::vector<AsynOneVsOneFirstRankVo>& getFirstRankVoList() const { return mFirstRankConfigData; }
    const std::vector<AsynOneVsOneDayRankVo>& getDayRankVoList() const { return mDayRankConfigData; }
    const std::vector<AsynOneVsOneWeekRankVo>& getWeekRankVoList() const { return mWeekRankConfigData; }
    const std::vector<AsynOneVsOneWeekAttendVo>& getWeekAttendRankVoList() const { return mWeekAttendConfigData; }
    // The faction reward row of that place; null when none.
    const AsynOneVsOneCampRankBaseVo* getCampRankBaseData(int64_t rank) const;

    // Forgets the panel, the result, the fight, the hand-over values and the flags; fires
    // nothing. Reports, rankings, counts and tables stay.
    void clear();
    void reset() override { clear(); }

private:
    std::shared_ptr<AsynOneVsOnePanelVo> mPanelVo;
    std::optional<AsynOneVsOneResultVo> mResultVo;
    SceneMemberList mSceneMemberList;
    std::vector<AsynOneVsOneReportVo> mReportList;
    std::optional<AsynOneVsOneRankVo> mRankVo;
    std::optional<CampRankList> mCampRankList;
    int mCurRankType = 1;
    int64_t mEndTime = 0;
    bool mFightStart = false;
    int64_t mSkipNumLimit2 = 0;
    std::optional<int64_t> mWeekAttendNum;
    std::optional<int64_t> mDayAttendNum;
    std::optional<int64_t> mOpenFunID;
    bool mIsClickContinueFight = false;
    std::map<FlagKey, bool> mThingTipDic;
    std::vector<AsynOneVsOneFirstRankVo> mFirstRankConfigData;
    std::vector<AsynOneVsOneDayRankVo> mDayRankConfigData;
    std::vector<AsynOneVsOneWeekRankVo> mWeekRankConfigData;
    std::vector<AsynOneVsOneWeekAttendVo> mWeekAttendConfigData;
    std::vector<AsynOneVsOneCampRankBaseVo> mCampRankConfigData;
};
