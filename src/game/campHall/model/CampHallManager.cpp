/*
 * Holds the state of the faction hall and the personal rank, and decides when their red points are
 * lit. Rank and task tables are read on first need and kept across a restart, while the state from
 * packets is cleared. Each packet method stores its data before it raises its event, so listeners
 * read the new values, and those that affect a red point check it again last. Flags go out through
 * the faction interface, which may be absent; writes are then dropped.
 */
#include "game/campHall/model/CampHallManager.h"

#include <algorithm>
#include <charconv>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/model/BagManager.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campHall/CampHallTerritory.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/vo/CampStepTaskVo.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/role/model/RoleManager.h"

namespace {
constexpr int64_t kStepSuccessSeconds = 10;
// The level-up items after the third never light the hall.
constexpr size_t kHallItemCount = 3;
} // namespace

// A number is returned as it is. Text counts when the whole of it is a decimal integer that fits:
// "7510" gives 7510, while "75x", an empty text or an overflowing number gives none.
std::optional<int64_t> CampHallManager::LevelUpProp::keyNumber() const {
    if (const int64_t* n = std::get_if<int64_t>(&key)) {
        return *n;
    }
    const std::string& text = std::get<std::string>(key);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

CampHallManager::CampHallManager(AppContext& ctx) : Model(ctx) { reStart(); }

CampHallManager::~CampHallManager() = default;

// Also sets the constructor's starting values. The parsed tables and their flags are left alone,
// and so are the red points, which clearRedPoints turns off. As the rank starts at 3, a first
// packet reporting 3 raises no STEP_CHANGE, though STEP_INFO_CHANGE still follows.
void CampHallManager::reStart() {
    mActivityState.reset();
    mCusStep = 3;
    mLastStep = 0;
    mStepInfo.reset();
    mTraceInfo.reset();
    mCompleteInfo.reset();
    mOpenTime.reset();
    mLevelPropsList.clear();
    mAutoProps.reset();
}

void CampHallManager::clearRedPoints() {
    setFlag(CampHallConst::FlagKey::CampStep, false);
    setFlag(CampHallConst::FlagKey::Hall, false);
}

// Builds its lookups in one pass over the table. The map by level owns the rows; the other lookups
// hold plain pointers into it, so its entries must stay in place once they are filled.
void CampHallManager::parseStepConfig() {
    if (mStepParsed) {
        return;
    }
    mStepParsed = true;
    mMaxLevel = 0;
    RewardPackageManager& rewards = ctx().modules().get<RewardPackageManager>();
    // Keyed by value to find where each value first applies. If levels 1 and 2 recover 10 and
    // level 3 recovers 15, the map holds 10 at 1 and 15 at 3, and the list becomes {1, 10}, {3,
    // 15}.
    std::map<int64_t, int64_t> physical; // value -> lowest level
    std::map<int64_t, int64_t> cast;
    ConfigManager::forEachRow("camp_post", [&](const ConfigManager::RowKey&, const cfg::View& row) {
        const int64_t award = row.getInt("award_id");
        auto vo = std::make_unique<CampStepVo>(
            row, award > 0 ? rewards.getPropsVoListById(award) : RewardPackageManager::PropsList{});
        const CampStepVo* p = vo.get();
        const int64_t level = p->getLevel();
        if (p->getNeedDup() > 0) {
            mCfgDupDic[p->getNeedDup()] = p;
        }
        // Rows may come in any order, so a lower level met later replaces the one stored.
        auto lowest = [level](std::map<int64_t, int64_t>& m, int64_t value) {
            auto [it, added] = m.emplace(value, level);
            if (!added && level < it->second) {
                it->second = level;
            }
        };
        lowest(physical, p->getRecoverPhysical());
        lowest(cast, p->getCastPhysical());
        // The row with the lowest level stands for its whole step and also gives the step its
        // name.
        auto step = mCfgLevelStepDic.find(p->getLevelStep());
        if (step == mCfgLevelStepDic.end() || level < step->second->getLevel()) {
            mCfgLevelStepDic[p->getLevelStep()] = p;
            mStepNameDic[p->getLevelStep()] = p->getSimpleName();
        }
        mMaxLevel = std::max(mMaxLevel, level);
        // The move hands over ownership without moving the object, so the pointers stored above
        // stay valid.
        mCfgStepDic[level] = std::move(vo);
    });
    for (const auto& [value, level] : physical) {
        mCfgPhysical.push_back({level, value});
    }
    for (const auto& [value, level] : cast) {
        mCfgPhysicalCast.push_back({level, value});
    }
    // A direct index for levels that run from 0 without a gap. With levels 0, 1, 2 and 4 it stops
    // after three entries, and getStepCfgInfo finds level 4 in the map.
    for (const auto& [level, vo] : mCfgStepDic) {
        if (level != int64_t(mStepByLevel.size())) {
            break;
        }
        mStepByLevel.push_back(vo.get());
    }
    // The maps were walked in order of value; the "next" lookups need order of level.
    std::sort(mCfgPhysical.begin(), mCfgPhysical.end(), [](auto& a, auto& b) { return a.level < b.level; });
    std::sort(mCfgPhysicalCast.begin(), mCfgPhysicalCast.end(), [](auto& a, auto& b) { return a.level < b.level; });
}

void CampHallManager::parseStepTaskConfig() {
    if (mTaskParsed) {
        return;
    }
    mTaskParsed = true;
    // Row keys are tried from 1 upwards and the first missing one ends the read, so rows after a
    // gap are not loaded. The result is keyed by task id, not by row key.
    for (int64_t n = 1;; ++n) {
        cfg::View row = ConfigManager::getConfig("noble_task", n);
        if (!row) {
            break;
        }
        auto vo = std::make_unique<CampStepTaskVo>(row);
        const int64_t id = vo->getTaskId();
        mCfgStepTaskDic[id] = std::move(vo);
    }
}

std::optional<std::string> CampHallManager::getStepLevName(int64_t step) {
    parseStepConfig();
    auto it = mStepNameDic.find(step);
    if (it == mStepNameDic.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Returns the entry after the one with this value: with {1, 10}, {3, 15}, asking for 10 gives {3,
// 15} and asking for 15 gives none. It does not parse the table itself, so an unread table gives
// none. Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size.
std::optional<CampHallManager::PhysicalInfo> CampHallManager::getNextPhysicalInfo(int64_t physical) const {
    for (size_t i = 0; i + 1 < mCfgPhysical.size(); ++i) {
        if (mCfgPhysical[i].physical == physical) {
            return mCfgPhysical[i + 1];
        }
    }
    return std::nullopt;
}

// Works on the cast list just as getNextPhysicalInfo does on its own, with the same need for a
// parsed table.
std::optional<CampHallManager::PhysicalCastInfo> CampHallManager::getNextPhysicalCastInfo(int64_t cast) const {
    for (size_t i = 0; i + 1 < mCfgPhysicalCast.size(); ++i) {
        if (mCfgPhysicalCast[i].cast == cast) {
            return mCfgPhysicalCast[i + 1];
        }
    }
    return std::nullopt;
}

const CampStepVo* CampHallManager::getStepCfgInfo(int64_t level) {
    parseStepConfig();
    // The range check keeps negative levels away from the index; those and levels beyond a gap go
    // to the map, which may have no row and gives null.
    if (level >= 0 && level < int64_t(mStepByLevel.size())) {
        return mStepByLevel[size_t(level)];
    }
    auto it = mCfgStepDic.find(level);
    return it == mCfgStepDic.end() ? nullptr : it->second.get();
}

std::string CampHallManager::getStepName(int64_t level) {
    const CampStepVo* vo = getStepCfgInfo(level);
    return vo ? vo->getName() : std::string();
}

const CampStepVo* CampHallManager::getLevelStepCfgInfo(int64_t step) {
    parseStepConfig();
    auto it = mCfgLevelStepDic.find(step);
    return it == mCfgLevelStepDic.end() ? nullptr : it->second;
}

const CampStepVo* CampHallManager::getSetpCfgInfoByDup(int64_t dupId) {
    parseStepConfig();
    auto it = mCfgDupDic.find(dupId);
    // Rows without a trial are not entered here, and where rows share a trial id the one read last
    // is returned.
    return it == mCfgDupDic.end() ? nullptr : it->second;
}

const CampStepTaskVo* CampHallManager::getStepTaskCfgInfo(int64_t taskId) {
    parseStepTaskConfig();
    auto it = mCfgStepTaskDic.find(taskId);
    return it == mCfgStepTaskDic.end() ? nullptr : it->second.get();
}

int64_t CampHallManager::getMaxLevel() {
    parseStepConfig();
    return mMaxLevel;
}

void CampHallManager::parseActivityStateMsg(int64_t id, int64_t timeStamp) {
    mActivityState = ActivityState{id, timeStamp};
    dispatchEvent(LocalEvent::ACTIVITY_STATE_CHANGE);
}

void CampHallManager::parseCampStepInfoMsg(int64_t curPost, int64_t needLvl, int64_t finBattle, int64_t needFight,
                                           const TaskInfo& taskInfo) {
    // The record is complete before STEP_CHANGE, so its listeners read the new conditions.
    mStepInfo = StepInfo{needLvl, finBattle == 1, needFight, taskInfo};
    setStep(curPost);
    dispatchEvent(LocalEvent::STEP_INFO_CHANGE);
    // Comes after setStep, since the check reads the current rank as well as the new conditions.
    checkLevUpFlagState();
}

void CampHallManager::parseCampTaskInfoMsg(const TaskInfo& taskInfo) {
    // A task packet may come before the rank packet. The task is then kept in a fresh record, and
    // the red point stays off as long as that record has no required level.
    if (!mStepInfo) {
        mStepInfo = StepInfo{};
    }
    mStepInfo->taskInfo = taskInfo;
    dispatchEvent(LocalEvent::STEP_TASK_CHANGE);
    checkLevUpFlagState();
}

void CampHallManager::parseDupTraceMsg(int64_t, std::vector<MonEntry> monList, int64_t awardId) {
    mTraceInfo = TraceInfo{std::move(monList), awardId};
    dispatchEvent(LocalEvent::STEP_TRACE_INFO_CHANGE);
}

void CampHallManager::parseCampDupCompleteMsg(int64_t type, std::vector<AwardEntry> awardList) {
    mCompleteInfo = CompleteInfo{type == 1, std::move(awardList)};
    dispatchEvent(LocalEvent::STEP_DUP_FINISH);
}

void CampHallManager::parseLevelUpPropsInfoMsg(int64_t type, std::vector<LevelUpProp> list) {
    mAutoProps = type == 1;
    mLevelPropsList = std::move(list);
    dispatchEvent(LocalEvent::AUTO_LEVEL_ITEM_CHANGE);
    checkHallRedPointState();
}

// An unchanged rank returns at once, which leaves mLastStep at the rank held before the last real
// change. The territory, if there is one, is told before the STEP_CHANGE listeners.
void CampHallManager::setStep(int64_t level) {
    if (mCusStep == level) {
        return;
    }
    mLastStep = mCusStep;
    mCusStep = int(level);
    if (CampHallTerritory* land = ctx().modules().find<CampHallTerritory>()) {
        land->onStepChanging();
    }
    dispatchEvent(LocalEvent::STEP_CHANGE);
}

bool CampHallManager::isMaxLevel(int64_t level) { return getMaxLevel() <= level; }

bool CampHallManager::isRedPointActivity() const {
    // faction() may fill its cached pointer, so it is not const; the cast lets this read-only
    // query use it.
    CampHallFaction* link = const_cast<CampHallManager*>(this)->faction();
    if (link == nullptr) {
        return false;
    }
    return std::any_of(CampHallConst::ActivityFlagKey.begin(), CampHallConst::ActivityFlagKey.end(),
                       [link](int key) { return link->getFlagValue(key); });
}

// The flag and the result differ: the result is true when every promotion condition is met, while
// the flag is also lit when the trial is the one thing left and the role is strong enough for it.
bool CampHallManager::checkLevUpFlagState() {
    constexpr int key = CampHallConst::FlagKey::CampStep;
    parseStepConfig();
    if (!moduleOpen().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ForcesNoble)) {
        setFlag(key, false);
        return false;
    }
    if (isMaxLevel(mCusStep) || !mStepInfo || !mStepInfo->needLev) {
        setFlag(key, false);
        return false;
    }
    const RoleBaseVo& role = roleManager().getRoleBaseVo();
    // Level and trial always count; a task counts when it has a target. With level met, trial open
    // and a task at 3 of 5, one of three is met and the flag stays off. At 5 of 5 two are met, and
    // the flag then depends on the role's fight value.
    int total = 2;
    int met = 0;
    if (role.getLevel() >= *mStepInfo->needLev) {
        ++met;
    }
    if (mStepInfo->isBattle) {
        ++met;
    }
    const TaskInfo& task = mStepInfo->taskInfo;
    if (task.maxCount > 0) {
        ++total;
        if (task.count >= task.maxCount) {
            ++met;
        }
    }
    const bool allMet = met >= total;
    const CampStepVo* row = getStepCfgInfo(mCusStep);
    // With the trial unfinished, total - 1 means that everything else is met. The row gives the
    // fight value to reach, and a rank without a row is not ready.
    const bool trialReady =
        !mStepInfo->isBattle && met >= total - 1 && row != nullptr && role.getFight() >= row->getDupFight();
    setFlag(key, allMet || trialReady);
    return allMet;
}

void CampHallManager::checkHallRedPointState() {
    constexpr int key = CampHallConst::FlagKey::Hall;
    CampHallFaction* link = faction();
    // Without a faction the defaults are level 1 and maximum 0, so the next test turns the flag
    // off. The same happens while the faction's level table is unread, as the maximum is then 0.
    const int64_t level = link ? link->campLevel().value_or(1) : 1;
    const int64_t maxLevel = link ? link->campMaxLevel() : 0;
    if (level >= maxLevel) {
        setFlag(key, false);
        return;
    }
    const BagManager& bag = ctx().modules().get<BagManager>();
    const size_t n = std::min(kHallItemCount, mLevelPropsList.size());
    for (size_t i = 0; i < n; ++i) {
        // An entry whose key is not a number cannot be counted in the bag and is skipped; one held
        // item among those checked is enough to light the flag.
        const std::optional<int64_t> tid = mLevelPropsList[i].keyNumber();
        if (tid && bag.getPropsNumByTid(*tid) > 0) {
            setFlag(key, true);
            return;
        }
    }
    setFlag(key, false);
}

void CampHallManager::setOpenStepSuccessTime() {
    // Stores an end time, not a duration: at client time 1000 it becomes 1010.
    mOpenTime = ctx().gameManager().getClientTime() + kStepSuccessSeconds;
}

void CampHallManager::setFlag(int key, bool value) {
    if (CampHallFaction* link = faction()) {
        link->setFlagValue(key, value);
    }
}

ModuleOpenManager& CampHallManager::moduleOpen() {
    if (mModuleOpen == nullptr) {
        mModuleOpen = &ctx().modules().get<ModuleOpenManager>();
    }
    return *mModuleOpen;
}

RoleManager& CampHallManager::roleManager() {
    if (mRoleManager == nullptr) {
        mRoleManager = &ctx().modules().get<RoleManager>();
    }
    return *mRoleManager;
}

CampHallFaction* CampHallManager::faction() {
    // A found faction is kept, but a null result is looked up again on the next call, so a faction
    // published later is still picked up. Callers must check for null.
    if (mFaction == nullptr) {
        mFaction = ctx().modules().find<CampHallFaction>();
    }
    return mFaction;
}
