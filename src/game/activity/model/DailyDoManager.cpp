/*
 * Joins the must-do tables, read once at construction, with the progress the server reports, and
 * derives the award lists, the reachable-award flag and the red points from both. A full message
 * replaces the reported progress, while an update changes one entry and the scores. Both then
 * recompute the flag, announce the change and end in `checkHasRed`, which runs the entries' rules
 * and hands the combined result to `DailyManager`. The derived award data follows `mZs`, which
 * only the full message sets, so until one arrives it describes tier 0.
 */
#include "game/activity/model/DailyDoManager.h"

#include <algorithm>

#include "ActivityProtocol.pb.h"
#include "core/common/ScriptError.h"
#include "core/global/ConfigManager.h"
#include "core/global/ConfigValue.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "game/activity/DailyDoHooks.h"
#include "game/activity/model/DailyManager.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampMineManager.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/treasureMap/model/TreasureMapManager.h"

namespace {
bool bySortId(const DailyDoBaseVo* a, const DailyDoBaseVo* b) { return a->getSortId() < b->getSortId(); }
} // namespace

DailyDoManager::DailyDoManager(AppContext& ctx) : Model(ctx) {
    ConfigManager::forEachRow(kBaseTable, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const auto id = key.asNumber();
        if (!id) {
            return;
        }
        auto vo = std::make_unique<DailyDoBaseVo>(*id, row);
        // The lists hold plain pointers to objects that `mBaseDic` owns. Moving the `unique_ptr`
        // into the map below leaves the object where it is, so they stay valid.
        mBaseList.push_back(vo.get());
        if (vo->getType() == static_cast<int64_t>(ActivityConst::DailyDoType::Daily)) {
            mDailyDoList.push_back(vo.get());
        }
        mBaseDic[*id] = std::move(vo);
    });
    ConfigManager::forEachRow(kAwardTable, [&](const ConfigManager::RowKey&, const cfg::View& row) {
        std::vector<DailyDoAwardBaseVo> list;
        const cfg::View reward = row.getTable("reward");
        // Tier 0's ids 1 to 5 read as a list, the other tiers' as a map.
        std::vector<int64_t> ids;
        if (reward && reward.isList()) {
            for (size_t i = 1; i <= reward.size(); ++i) {
                ids.push_back(static_cast<int64_t>(i));
            }
        } else if (reward) {
            for (const cfg::IntEntry& e : reward.table()->intEntries()) {
                ids.push_back(e.key);
            }
        }
        for (int64_t id : ids) {
            const cfg::View award = reward.getTable(id);
            list.emplace_back(id, award.getInt("points"), award.getInt("awardID"), award.getInt("award_num"));
        }
        // Ascending ids are relied on later: `checkIsHasScoreAward` stops at the first unclaimed
        // award, `sortAwardList` copies this order, and positions count along it.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.getIndex() < b.getIndex(); });
        mAwardsByTier[row.getInt("zhuansheng")] = std::move(list);
    });
    std::sort(mDailyDoList.begin(), mDailyDoList.end(), bySortId);
}

void DailyDoManager::parseDailyTargetInfoMsg(const ActivityProtocol::SC_DAILY_TARGET_INFO& msg) {
    // Cleared first so that an entry the message leaves out falls back to its defaults, a count of
    // 0 and a free count of 1, and does not keep old numbers.
    mClaimedIds.clear();
    mCounts.clear();
    mFreeCounts.clear();
    for (const auto& target : msg.target_list()) {
        mCounts[target.id()] = target.times();
        if (target.has_free_times()) {
            mFreeCounts[target.id()] = target.free_times();
        } else {
            mFreeCounts.erase(target.id());
        }
    }
    mClaimedIds.insert(msg.target_award_list().begin(), msg.target_award_list().end());
    mDailyScore = msg.daily_score();
    mLimitScore = msg.limit_score();
    mMaxScore = msg.max_socre();
    mNextLv = msg.next_lv();
    mLvScore = msg.lv_score();
    mNextVip = msg.next_vip();
    mVipScore = msg.vip_score();
    mLeftScore = msg.left_score();
    mZs = msg.zs();
    // Has to come after the claims, scores and tier are stored: the lists are split by `mZs` and
    // `mClaimedIds`, and the flag below also reads both scores.
    sortAwardList();
    checkIsHasScoreAward();
    dispatchEvent(LocalEvent::UDPAETE_DAILY_DO_INFO);
    checkHasRed();
}

void DailyDoManager::parseDailyTargetUpdate(const ActivityProtocol::SC_DAILY_TARGET_UPDATE& msg) {
    mDailyScore = msg.daily_score();
    mLimitScore = msg.limit_score();
    mLeftScore = msg.left_score();
    const auto& target = msg.target();
    mCounts[target.id()] = target.times();
    if (target.has_free_times()) {
        mFreeCounts[target.id()] = target.free_times();
    } else {
        // Without the erase, an earlier free count would live on; once it is gone, the getter
        // answers 1 again.
        mFreeCounts.erase(target.id());
    }
    // The scores may have moved, so the flag is recomputed. The award lists need no new split, as
    // neither the claims nor the tier change here.
    checkIsHasScoreAward();
    dispatchEvent(LocalEvent::UPDATE_SCORE);
    checkHasRed();
}

const DailyDoBaseVo* DailyDoManager::getBaseVoByFunctionId(int64_t functionId) const {
    auto it = mBaseDic.find(functionId);
    return it == mBaseDic.end() ? nullptr : it->second.get();
}

std::vector<const DailyDoBaseVo*> DailyDoManager::getOpenedActivityList() const {
    const auto& unlock = ctx().modules().get<ModuleOpenManager>();
    std::vector<const DailyDoBaseVo*> unfinished;
    std::vector<const DailyDoBaseVo*> finished;
    for (const DailyDoBaseVo* vo : mBaseList) {
        if (vo->getType() != static_cast<int64_t>(ActivityConst::DailyDoType::Activity) ||
            !unlock.getIsModuleOpenByTid(vo->getFunctionId())) {
            continue;
        }
        // Equality on purpose: a count above `all_count` stays among the unfinished.
        const bool done =
            getCompleteCountByFunctionId(vo->getFunctionId()) == vo->getAllCount() && !vo->getIsUnlimited();
        (done ? finished : unfinished).push_back(vo);
    }
    std::sort(unfinished.begin(), unfinished.end(), bySortId);
    std::sort(finished.begin(), finished.end(), bySortId);
    // Each part is sorted before they are joined, so a finished entry with sort id 1 still comes
    // after an unfinished one with sort id 9.
    unfinished.insert(unfinished.end(), finished.begin(), finished.end());
    return unfinished;
}

const std::vector<DailyDoAwardBaseVo>* DailyDoManager::tierList(int64_t tier) const {
    auto it = mAwardsByTier.find(tier);
    return it == mAwardsByTier.end() ? nullptr : &it->second;
}

const DailyDoAwardBaseVo& DailyDoManager::getAwardBaseVoByIndex(int64_t tier, size_t position) const {
    const auto* list = tierList(tier);
    // Position is not id: in a tier whose ids were 6 to 10, position 1 would be the award with id
    // 6. Position 0 has to be refused too, since the index below subtracts 1.
    GAME_ASSERT(list && position >= 1 && position <= list->size(),
                std::string(kAwardTable) + " has no award at position " + numberToText(static_cast<int64_t>(position)) +
                    " of tier " + numberToText(tier));
    return (*list)[position - 1];
}

const DailyDoAwardBaseVo* DailyDoManager::getAwardBaseVoById(int64_t tier, int64_t awardId) const {
    const auto* list = tierList(tier);
    if (!list) {
        return nullptr;
    }
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& a) { return a.getIndex() == awardId; });
    // Points into the tier's list, which is filled only in the constructor, so the pointer holds
    // as long as the manager does.
    return it == list->end() ? nullptr : &*it;
}

bool DailyDoManager::getAwardStatusByIndex(int64_t tier, int64_t awardId) const {
    // The claimed ids form one set without a tier, so the lookup in the tier's list is what ties
    // the answer to `tier`.
    return getAwardBaseVoById(tier, awardId) != nullptr && mClaimedIds.count(awardId) != 0;
}

size_t DailyDoManager::getAwardCount() const {
    const auto* list = tierList(mZs);
    return list ? list->size() : 0;
}

void DailyDoManager::sortAwardList() {
    mUnclaimed.clear();
    mClaimed.clear();
    if (const auto* list = tierList(mZs)) {
        for (const auto& award : *list) {
            (mClaimedIds.count(award.getIndex()) ? mClaimed : mUnclaimed).push_back(award.getIndex());
        }
    }
}

void DailyDoManager::checkIsHasScoreAward() {
    mHasScoreAward = false;
    if (const auto* list = tierList(mZs)) {
        // Only the first unclaimed award counts.
        auto first = std::find_if(list->begin(), list->end(),
                                  [&](const auto& a) { return mClaimedIds.count(a.getIndex()) == 0; });
        // With awards at 20 and 40 points and the first one claimed, a score of 45 gives true and
        // 30 gives false. If all are claimed or the tier has no awards, the flag stays false.
        mHasScoreAward = first != list->end() && first->getScore() <= getScore();
    }
}

int64_t DailyDoManager::getCompleteCountByFunctionId(int64_t functionId) const {
    auto it = mCounts.find(functionId);
    return it == mCounts.end() ? 0 : it->second;
}

int64_t DailyDoManager::getActiveFreeCountByFunctionId(int64_t functionId) const {
    auto it = mFreeCounts.find(functionId);
    // The default of 1 lets an entry without a reported free count pass the `> 0` test in
    // `ruleOf`.
    return it == mFreeCounts.end() ? 1 : it->second;
}

ActivityConst::DailyDoStateType DailyDoManager::getActiveState(const DailyDoBaseVo& base) const {
    // Reaching or passing the total both count here: 6 of 5 is `Finish`, although
    // `getOpenedActivityList` still lists such an entry among the unfinished.
    if (getCompleteCountByFunctionId(base.getFunctionId()) >= base.getAllCount() && !base.getIsUnlimited()) {
        return ActivityConst::DailyDoStateType::Finish;
    }
    return ActivityConst::DailyDoStateType::Ongoing;
}

void DailyDoManager::resetData() {
    mCounts.clear();
    mFreeCounts.clear();
    mClaimedIds.clear();
    mUnclaimed.clear();
    mClaimed.clear();
    // With the stored states gone, the next result for each unlocked entry counts as new and is
    // announced again, even a false.
    mRedPoints.clear();
    mDailyScore = mLimitScore = mMaxScore = mNextLv = mLvScore = mNextVip = mVipScore = 0;
}

bool DailyDoManager::ruleOf(int64_t functionId) const {
    namespace Id = ActivityConst::DailyActivityId;
    auto& m = ctx().modules();
    if (const auto* hooks = m.find<DailyDoHooks>()) {
        // A rule registered in the hooks takes precedence over the switch below; an empty one is
        // passed over and the switch decides.
        if (auto it = hooks->redPointRules.find(functionId); it != hooks->redPointRules.end() && it->second) {
            return it->second();
        }
    }
    switch (functionId) {
    case Id::PlaceBossQuick: {
        const auto& place = m.get<PlaceBossManager>();
        return place.getFlagValue(PlaceBossConst::RedPointKey::Quick) ||
               place.getFlagValue(PlaceBossConst::RedPointKey::CanFight);
    }
    case Id::WorldBoss:
        return m.get<MainMenuManager>().getMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss);
    case Id::SingleBoss: return m.get<SingleBossManager>().getRedPoint();
    case Id::GrowDup: return m.get<TowerMainManager>().getThingTipStateByType(TowerConst::TabType::GrowDup.type);
    // The comparison includes the limit: 60 points left show the red point, 59 do not.
    case Id::TimeDreamlandDup: return getLeftScore() >= ActivityConst::RemindTimeDupScore;
    case Id::Tower: return m.get<TowersManager>().towerFloorRedState();
    case Id::ForcesTask: return m.get<CampManager>().getFlagValue(CampConst::FlagKey::TaskAccept);
    case Id::TreasureBoss: return m.get<TreasureBossManager>().getCanFight();
    case Id::ForcesMine: return m.get<CampMineManager>().getDigThingTip();
    case Id::Treasure: return m.get<TreasureMapManager>().getCanDigThingTip(true);
    case Id::ForcesMineLoot:
    case Id::BlessingTab: {
        const DailyDoBaseVo* base = getBaseVoByFunctionId(functionId);
        // Both conditions must hold: 1 of 3 done with no free count reported gives true, while a
        // reported free count of 0 gives false.
        return base && getCompleteCountByFunctionId(functionId) < base->getAllCount() &&
               getActiveFreeCountByFunctionId(functionId) > 0;
    }
    // An id without a rule answers with its stored state, so recomputing keeps whatever
    // `setRedPointState` was last given. If nothing was stored, the result is false.
    default: return getRedPointState(functionId);
    }
}

bool DailyDoManager::getIsHasRedByFunctionId(int64_t functionId) {
    if (!ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(functionId)) {
        return false;
    }
    const bool state = ruleOf(functionId);
    // Goes through the setter so that an unchanged result announces nothing.
    setRedPointState(functionId, state);
    return state;
}

void DailyDoManager::setRedPointState(int64_t functionId, bool state) {
    auto it = mRedPoints.find(functionId);
    // An absent entry must not be treated as false here, or the first false would be neither
    // stored nor announced.
    if (it != mRedPoints.end() && it->second == state) {
        return;
    }
    if (!ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(functionId)) {
        return;
    }
    // Stored before the event goes out, so a listener that asks `getRedPointState` gets the new
    // value. The tab's own red point is not touched here; `checkHasRed` sets it.
    mRedPoints[functionId] = state;
    dispatchEvent(LocalEvent::UPDATE_RED_POINT, functionId, state);
}

bool DailyDoManager::getRedPointState(int64_t functionId) const {
    auto it = mRedPoints.find(functionId);
    return it != mRedPoints.end() && it->second;
}

void DailyDoManager::checkHasRed() {
    for (const DailyDoBaseVo* vo : mBaseList) {
        // The return value is not needed: the call stores each result, and the fold below reads
        // the stored states.
        getIsHasRedByFunctionId(vo->getFunctionId());
    }
    // Folds over the whole map and not over `mBaseList`, so a state set from outside for an id
    // without a table row also lights the tab. An empty map gives false.
    const bool any = std::any_of(mRedPoints.begin(), mRedPoints.end(), [](const auto& e) { return e.second; });
    ctx().modules().get<DailyManager>().setRedPointByKey(ActivityConst::TabType::DailyDo.type, any);
}
