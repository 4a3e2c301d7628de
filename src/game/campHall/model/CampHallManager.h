#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

class CampHallFaction;
class CampStepVo;
class CampStepTaskVo;
class ModuleOpenManager;
class RoleManager;

// What the client knows of the player's personal faction rank and of the faction hall: the
// rank and rank-task tables (read on first use), the current and previous rank, the promotion
// conditions, the trial dungeon's objective and result, the hall's activity notice, the
// faction level-up items with their auto-use switch, and the rank and hall red points.
class CampHallManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampHallManager";

    struct LocalEvent {
        // Declared; nothing sends them.
        static constexpr EventName<> EVENT_CHANGE{"EVENT_CHANGE"};
        static constexpr EventName<> ACTIVITY_STATE_CHANGE{"ACTIVITY_STATE_CHANGE"};
        static constexpr EventName<> OPEN_SELF_CAMP_VIEW{"OPEN_SELF_CAMP_VIEW"};
        static constexpr EventName<> FLAG_VALUE_CHANGE{"FLAG_VALUE_CHANGE"};
        static constexpr EventName<> STEP_INFO_CHANGE{"STEP_INFO_CHANGE"};
        static constexpr EventName<> STEP_TASK_CHANGE{"STEP_TASK_CHANGE"};
        static constexpr EventName<> STEP_CHANGE{"STEP_CHANGE"};
        static constexpr EventName<> STEP_EXIT_SCENE{"STEP_EXIT_SCENE"};
        static constexpr EventName<> CS_STEP_UP{"CS_STEP_UP"};
        static constexpr EventName<> STEP_DUP_FINISH{"STEP_DUP_FINISH"};
        static constexpr EventName<> STEP_TRACE_INFO_CHANGE{"STEP_TRACE_INFO_CHANGE"};
        static constexpr EventName<> AUTO_LEVEL_ITEM_CHANGE{"AUTO_LEVEL_ITEM_CHANGE"};
        static constexpr EventName<> OPEN_LEVELUP_PROPS_VIEW{"OPEN_LEVELUP_PROPS_VIEW"};
        // 1 on, 0 off.
        static constexpr EventName<int> CS_SET_AUTO_USE_PROPS{"CS_SET_AUTO_USE_PROPS"};
    };

    struct ActivityState {
        int64_t activityId = 0;
        int64_t timeStamp = 0;
    };
    struct TaskInfo {
        int64_t taskId = 0;
        int64_t state = 0;
        int64_t count = 0;
        int64_t maxCount = 0;
    };
    // Only `taskInfo` is set while a task update came before the first rank report.
    struct StepInfo {
        std::optional<int64_t> needLev;
        bool isBattle = false;
        int64_t needFight = 0;
        TaskInfo taskInfo;
    };
    struct MonEntry {
        int64_t tid = 0;
        int64_t langId = 0;
        int64_t count = 0;
        int64_t total = 0;
    };
    struct TraceInfo {
        std::vector<MonEntry> monList;
        int64_t awardId = 0;
    };
    struct AwardEntry {
        int64_t tid = 0;
        int64_t count = 0;
    };
    struct CompleteInfo {
        bool isWin = false;
        std::vector<AwardEntry> awardList;
    };
    // A level-up item: its template id as the server wrote it, the faction experience it gives.
    struct LevelUpProp {
        std::variant<int64_t, std::string> key;
        int64_t value = 0;
        // The template id; none for a text that is not a whole number.
        std::optional<int64_t> keyNumber() const;
    };
    struct PhysicalInfo {
        int64_t level = 0;
        int64_t physical = 0;
    };
    struct PhysicalCastInfo {
        int64_t level = 0;
        int64_t cast = 0;
    };

    explicit CampHallManager(AppContext& ctx);
    ~CampHallManager() override;

    // Back to the construction values, for a return to login: the tables stay loaded.
    void reStart();
    // Puts the rank and hall red points out, for a return to login.
    void clearRedPoints();

    // The tables.
    void parseStepConfig();
    void parseStepTaskConfig();
    std::optional<std::string> getStepLevName(int64_t step);
    // Do not load the table: none before it is loaded.
    std::optional<PhysicalInfo> getNextPhysicalInfo(int64_t physical) const;
    std::optional<PhysicalCastInfo> getNextPhysicalCastInfo(int64_t cast) const;
    const CampStepVo* getStepCfgInfo(int64_t level);
    // Empty for a rank without a row: ids also come from other players' messages.
    std::string getStepName(int64_t level);
    const CampStepVo* getLevelStepCfgInfo(int64_t step);
    const CampStepVo* getSetpCfgInfoByDup(int64_t dupId);
    const CampStepTaskVo* getStepTaskCfgInfo(int64_t taskId);
    int64_t getMaxLevel();

    // The server's reports.
    void parseActivityStateMsg(int64_t id, int64_t timeStamp);
    void parseCampStepInfoMsg(int64_t curPost, int64_t needLvl, int64_t finBattle, int64_t needFight,
                              const TaskInfo& taskInfo);
    void parseCampTaskInfoMsg(const TaskInfo& taskInfo);
    void parseDupTraceMsg(int64_t dupTime, std::vector<MonEntry> monList, int64_t awardId);
    void parseCampDupCompleteMsg(int64_t type, std::vector<AwardEntry> awardList);
    void parseLevelUpPropsInfoMsg(int64_t type, std::vector<LevelUpProp> list);

    const std::optional<TraceInfo>& getTraceInfo() const { return mTraceInfo; }
    const std::optional<CompleteInfo>& getCampDupCompleteInfo() const { return mCompleteInfo; }
    const std::optional<StepInfo>& getStepInfo() const { return mStepInfo; }
    const std::optional<ActivityState>& getActivityState() const { return mActivityState; }
    void setSelectTagType(int64_t type) { mSelectTag = type; }
    std::optional<int64_t> getSelectTagType() const { return mSelectTag; }

    int64_t getStep() const { return mCusStep; }
    int64_t getLastStep() const { return mLastStep; }
    void setStep(int64_t level);
    // Loads the table first, so that no rank counts as the highest before it is read.
    bool isMaxLevel(int64_t level);

    bool isRedPointActivity() const;
    bool checkLevUpFlagState();
    void checkHallRedPointState();

    void setOpenStepSuccessTime();
    int64_t getStepSuccessTime() const { return mOpenTime.value_or(0); }

    const std::vector<LevelUpProp>& getLevelUpPropsList() const { return mLevelPropsList; }
    void setAutoUseLevelUpProps(bool on) { mAutoProps = on; }
    bool isAutoUseLevelUpProps() const { return mAutoProps.value_or(false); }

private:
    void setFlag(int key, bool value);
    // The services the red points ask on every combat-power change, looked up once: they live
    // as long as the registry that holds this model.
    ModuleOpenManager& moduleOpen();
    RoleManager& roleManager();
    CampHallFaction* faction();

    int mCusStep = 3;
    int mLastStep = 0;
    int64_t mMaxLevel = 0;
    std::optional<ActivityState> mActivityState;
    std::optional<StepInfo> mStepInfo;
    std::optional<TraceInfo> mTraceInfo;
    std::optional<CompleteInfo> mCompleteInfo;
    std::optional<int64_t> mSelectTag;
    std::optional<int64_t> mOpenTime;
    std::vector<LevelUpProp> mLevelPropsList;
    std::optional<bool> mAutoProps;

    bool mStepParsed = false;
    bool mTaskParsed = false;
    std::map<int64_t, std::unique_ptr<CampStepVo>> mCfgStepDic;
    // The same rows by rank for the ranks 0.. without a gap, for the per-change look-up.
    std::vector<const CampStepVo*> mStepByLevel;
    std::map<int64_t, const CampStepVo*> mCfgDupDic;
    std::map<int64_t, const CampStepVo*> mCfgLevelStepDic;
    std::map<int64_t, std::string> mStepNameDic;
    std::vector<PhysicalInfo> mCfgPhysical;
    std::vector<PhysicalCastInfo> mCfgPhysicalCast;
    std::map<int64_t, std::unique_ptr<CampStepTaskVo>> mCfgStepTaskDic;
    ModuleOpenManager* mModuleOpen = nullptr;
    RoleManager* mRoleManager = nullptr;
    CampHallFaction* mFaction = nullptr;
};
