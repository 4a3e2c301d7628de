#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/singleBoss/demons/model/DemonsConst.h"
#include "game/singleBoss/demons/model/vo/DemonsLevelVo.h"
#include "game/singleBoss/demons/model/vo/DemonsStepVo.h"

class PropsVo;

// The heart demon's one data holder: what the server reports of it, its level and step
// tables, the equipment chosen for devouring with the two devour filters, the drops shown for
// a step and the last challenge's result, with the mode's client-side rules.
class DemonsManager : public Model {
public:
    static constexpr std::string_view kModuleName = "DemonsManager";
    using Item = std::shared_ptr<const PropsVo>;
    using ItemList = std::vector<Item>;
    using DevourType = DemonsConst::DevourType;

    // The private events; the windows raise the requests, the controller hears them.
    struct LocalEvent {
        static constexpr EventName<> ATTRS_CHANGE{"ATTRS_CHANGE"};
        static constexpr EventName<> LEV_CHANGE{"LEV_CHANGE"};
        static constexpr EventName<> EXP_CHANGE{"EXP_CHANGE"};
        static constexpr EventName<> AWARD_CHANGE{"AWARD_CHANGE"};
        static constexpr EventName<> TIME_CHANGE{"TIME_CHANGE"};
        static constexpr EventName<> FIGHTNUM_CHANGE{"FIGHTNUM_CHANGE"};
        static constexpr EventName<> REQUEST_BREAK_LEV{"REQUEST_BREAK_LEV"};
        static constexpr EventName<> REQUEST_LEVUP{"REQUEST_LEVUP"};
        static constexpr EventName<> REQUEST_BOSS_INFO{"REQUEST_BOSS_INFO"};
        // The step to challenge; none for the current one.
        static constexpr EventName<std::optional<int>> REQUEST_ENTER{"REQUEST_ENTER"};
        static constexpr EventName<> CLEAR_EQUIP{"CLEAR_EQUIP"};
        // Raised by nothing.
        static constexpr EventName<> COLOR_CHANGE{"COLOR_CHANGE"};
        static constexpr EventName<> STEP_CHANGE{"STEP_CHANGE"};
        static constexpr EventName<> DEVOUR_CHANGE{"DEVOUR_CHANGE"};
        static constexpr EventName<> EXP_VIEW_OPEN{"EXP_VIEW_OPEN"};
        static constexpr EventName<> EXP_VIEW_CLOSE{"EXP_VIEW_CLOSE"};
        static constexpr EventName<> PRESTEP_CHANGE{"PRESTEP_CHANGE"};
        // Raised by nothing.
        static constexpr EventName<> MODEL_CHANGE{"MODEL_CHANGE"};
        // Raised by nothing.
        static constexpr EventName<> DEL_MODEL{"DEL_MODEL"};
        static constexpr EventName<> RESULT{"RESULT"};
        static constexpr EventName<> REQUEST_EXIT{"REQUEST_EXIT"};
        static constexpr EventName<> OPEN_STEP_VIEW{"OPEN_STEP_VIEW"};
        static constexpr EventName<> SEL_STEP_CHANGE{"SEL_STEP_CHANGE"};
        static constexpr EventName<> DEVOUT_TYPE_CHANGE{"DEVOUT_TYPE_CHANGE"};
        static constexpr EventName<> DEVOUT_BAG_CHANGE{"DEVOUT_BAG_CHANGE"};
        static constexpr EventName<> AUTO_DEVOUT_CHANGE{"AUTO_DEVOUT_CHANGE"};
        // 1 on, 0 off.
        static constexpr EventName<int> CS_AUTO_DEVOUT{"CS_AUTO_DEVOUT"};
        static constexpr EventName<> TARGET_SCENE_CHANGE{"TARGET_SCENE_CHANGE"};
        static constexpr EventName<> STEP_UP_SUCCESS{"STEP_UP_SUCCESS"};
    };

    static constexpr std::string_view kStorageKey = "DEMON_DEVOUR";

    // Reads both tables.
    explicit DemonsManager(AppContext& ctx);

    // The tables.
    const DemonsLevelVo* getLevInfo(int level) const;
    const DemonsStepVo* getStepInfo(int step) const;
    // In key order (spelled so).
    const std::vector<const DemonsStepVo*>& getStetList() const { return mStepCfgArr; }
    int getMaxLevel() const { return mMaxLevel; }
    int getMaxStep() const { return mMaxStep; }
    // The current level or step when none is given.
    bool isMaxLevel(std::optional<int> level = std::nullopt) const;
    bool isMaxStep(std::optional<int> step = std::nullopt) const;
    // The highest level of the step; none for a step without levels (spelled so).
    std::optional<int> getMaxLevForStop(int step) const;
    // The requirement of the current level; 0 without its row.
    int64_t getMaxExp() const;
    std::optional<int> getFloorByBossTid(int64_t tid) const;
    std::string getStepName(int step) const;
    // The step's attributes in its order, each with the level's value of the type added (a type
    // the level lacks adds 0). Level and step are lowered to the last rows.
    std::vector<KeyValueVo> getAttrsByLevAndStep(int level, int step) const;

    // What the server reports.
    int getLev() const { return mBossLev; }
    int64_t getCurExp() const { return mCurExp; }
    int getTime() const { return mTime; }
    int64_t getFightNum() const { return mFightNum; }
    int getStep() const { return mStep; }
    int getSelectStep() const { return mSelectStep; }
    int getPreStep() const { return mPreStep; }
    const ItemList& getAwardList() const { return mAwardArr; }
    bool getAutoDevourState() const { return mAutoDevourState; }
    // A repeated level or step other than 1 is silent: the first report at 1 announces.
    void setLev(int level);
    void setCurExp(int64_t exp);
    void setTime(int count);
    void setFightNum(int64_t power);
    void setStep(int step);
    void setSelectStep(int step);
    void setPreviewStep(int step);
    void setAwardList(ItemList list);
    void setAutoDevourState(int state);
    void parseHeartBossInfoMsg(int level, int step, int64_t curExp, int remainNum, int64_t fight, int64_t nextFight);
    void parseLevUpMsg(int level, int64_t curExp, int64_t fight, int64_t nextFight);
    void parseBreakLevMsg(int level, int step, int64_t curExp, int64_t fight, int64_t nextFight);

    // The devour selection and its filters.
    bool getDevourTypeState(DevourType type);
    void updateDevourType(DevourType type, bool on);
    const ItemList& getWaitDevourEquipList();
    void updateBagEquipList();
    void addEquipLevUp(const Item& item);
    void delEquipLevUp(int64_t id);
    bool isEquipForLevUp(int64_t id) const { return mLevUpEquipDic.count(id) != 0; }
    const std::map<int64_t, Item>& getLevUpEquips() const { return mLevUpEquipDic; }
    void clearLevUpEquips();
    // Empties the selection without an event.
    void resetData() { mLevUpEquipDic.clear(); }
    int64_t getEquipDevourValue() const;
    // The levels a devour of that value would bring, and the experience left in the level
    // reached; the count may go one past the last row.
    std::pair<int, int64_t> getLevInfoByValue(int64_t value) const;
    // The one-key choice.
    bool setLevUpEquip();
    bool isCanBreakUp() const;

    // Red points.
    bool isDevourRedPoint(bool equipChanged = false);
    bool isLevUpRedPoint(bool equipChanged = false);
    bool isStepUpRedPoint() const;

    // The result and the scene.
    // A list given is stored (several sorted by colour, highest first) and announced; none
    // clears it silently.
    void setCompleteData(std::optional<std::vector<std::shared_ptr<PropsVo>>> list);
    const std::optional<std::vector<std::shared_ptr<PropsVo>>>& getCompleteData() const { return mCompleteArr; }
    void setCompleteTime();
    // The stored time, or now.
    int64_t getCompleteTime() const;
    void setSceneTargetFloor(int step);
    int getSceneTargetFloor();
    void setOpenMoonCardView(bool open) { mOpenMoonCardView = open; }
    bool getOpenMoonCardView() const { return mOpenMoonCardView; }
    int getMaxFightCount() const;

    // A restart or reconnection: the red point's candidates and the filters are read again;
    // the selection, the candidates and the reported state stay.
    void reStart();

    // The stored form of a filter map, and its reading (none for any other text).
    static std::string formatDevourTypes(const std::map<int, bool>& types);
    static std::optional<std::map<int, bool>> parseDevourTypes(std::string_view text);

private:
    void loadConfig();
    std::map<int, bool>& devourTypes();
    std::string storageKey() const;
    const ItemList& dropsOf(int step) const;
    int64_t devourValueOf(const PropsVo& item) const;
    bool isFunctionOpen() const;

    int mBossLev = 1;
    int64_t mCurExp = 1;
    int mStep = 1;
    int mTime = 0;
    int64_t mFightNum = 1;
    int mSelectStep = 1;
    int mPreStep = 0;
    ItemList mAwardArr;
    int mMaxLevel = 0;
    int mMaxStep = 0;
    std::map<int, DemonsLevelVo> mLevelCfgDic;
    std::map<int, DemonsStepVo> mStepCfgDic;
    std::vector<const DemonsStepVo*> mStepCfgArr;
    std::map<int, int> mStepForLevDic;
    std::map<int64_t, int> mBossSceneTidDic;

    // By instance id; an item that left the bag stays until the next devour reply.
    std::map<int64_t, Item> mLevUpEquipDic;
    // Absent: built at next use.
    std::optional<ItemList> mDevourEquipList;
    // The candidates as the level-up red point last took them.
    std::optional<ItemList> mEquipArr;
    // Absent: read from storage at next use.
    std::optional<std::map<int, bool>> mDevourTypeDic;
    bool mAutoDevourState = false;
    std::optional<std::vector<std::shared_ptr<PropsVo>>> mCompleteArr;
    std::optional<int64_t> mCompleteTime;
    std::optional<int> mTargetFloor;
    bool mOpenMoonCardView = false;
};
