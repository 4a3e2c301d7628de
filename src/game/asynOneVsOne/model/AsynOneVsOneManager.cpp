/*
 * Keeps the arena's client state and turns it into events and red points. Setters store a value
 * first and then dispatch, so a listener reading back sees the new data. A new panel also
 * re-evaluates the reward tables against it, marking rows as reachable or claimed, and the outcome
 * goes through `setFlagValue`, which reports changes to local listeners and to the main menu.
 */
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"
#include "game/bag/model/BagManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"

namespace {

// Rows whose key is not a number are skipped. The rest are sorted by index, so lists do not depend
// on the order in which the table is walked.
template <class Vo>
std::vector<Vo> loadRows(std::string_view table) {
    std::vector<Vo> list;
    ConfigManager::forEachRow(table, [&list](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto index = key.asNumber()) {
            list.emplace_back(*index, row);
        }
    });
    std::sort(list.begin(), list.end(), [](const Vo& a, const Vo& b) { return a.getIndex() < b.getIndex(); });
    return list;
}

bool contains(const std::vector<int64_t>& keys, int64_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

AsynOneVsOneManager::AsynOneVsOneManager(AppContext& ctx)
    : Model(ctx), mFirstRankConfigData(loadRows<AsynOneVsOneFirstRankVo>("lx_1v1_first_rank_award")),
      mDayRankConfigData(loadRows<AsynOneVsOneDayRankVo>("lx_1v1_day_rank_award")),
      mWeekRankConfigData(loadRows<AsynOneVsOneWeekRankVo>("lx_1v1_week_rank_award")),
      mWeekAttendConfigData(loadRows<AsynOneVsOneWeekAttendVo>("lx_1v1_week_attend_award")),
      mCampRankConfigData(loadRows<AsynOneVsOneCampRankBaseVo>("lx_1v1_camp_week_rank_award")) {}

// The flags are settled before PANEL_INFO, so its listeners read current red points. The
// attendance check uses the day count held here, not in the panel, so that count has to be stored
// before this call. With a null panel the checks leave the flags as they were, yet the event still
// fires.
void AsynOneVsOneManager::setPanelVo(std::shared_ptr<AsynOneVsOnePanelVo> panel) {
    mPanelVo = std::move(panel);
    checkFightCount();
    checkFirstRankReward();
    checkAttendReward();
    dispatchEvent(LocalEvent::PANEL_INFO);
}

AsynOneVsOneManager* AsynOneVsOneManager::live() {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* mods = ctx ? ctx->modulesOrNull() : nullptr;
    return mods ? mods->find<AsynOneVsOneManager>() : nullptr;
}

void AsynOneVsOneManager::setSceneMemberList(SceneMemberList list) {
    mSceneMemberList = std::move(list);
    dispatchEvent(LocalEvent::SCENE_MEMEBER_LIST);
}

void AsynOneVsOneManager::setResultVo(AsynOneVsOneResultVo result) {
    mResultVo = std::move(result);
    dispatchEvent(LocalEvent::RESULT);
}

void AsynOneVsOneManager::setReportList(std::vector<AsynOneVsOneReportVo> list) {
    mReportList = std::move(list);
    dispatchEvent(LocalEvent::REPORT);
}

void AsynOneVsOneManager::setRankVo(AsynOneVsOneRankVo rank) {
    mRankVo = std::move(rank);
    dispatchEvent(LocalEvent::RANK_DATA_UPDATE);
}

void AsynOneVsOneManager::setCampRankList(CampRankList list) {
    mCampRankList = std::move(list);
    dispatchEvent(LocalEvent::CAMP_RANK_DATA_UPDATE);
}

bool AsynOneVsOneManager::getFlagValue(FlagKey key) const {
    auto it = mThingTipDic.find(key);
    return it != mThingTipDic.end() && it->second;
}

void AsynOneVsOneManager::setFlagValue(FlagKey key, bool value) {
    auto it = mThingTipDic.find(key);
    // A missing key is not treated as false: the first false after `clear` still dispatches, which
    // brings the main menu back in step.
    if (it != mThingTipDic.end() && it->second == value) {
        return;
    }
    mThingTipDic[key] = value;
    dispatchEvent(LocalEvent::FLAG_VALUE_CHANGE, key);
    ctx().globalEvents().dispatchEvent(Event::SET_MAIN_MENU_REDPOINTS_STATE, ModuleOpenConst::FunctionId::AsynOneVsOne,
                                       checkNeedShowRedPoint());
}

bool AsynOneVsOneManager::checkNeedShowRedPoint() const {
    return std::any_of(mThingTipDic.begin(), mThingTipDic.end(), [](const auto& e) { return e.second; });
}

void AsynOneVsOneManager::checkFightCount() {
    if (mPanelVo) {
        // An absent number of attempts counts as 0 and turns the flag off.
        setFlagValue(FlagKey::Count, mPanelVo->getRemainAttendNum().value_or(0) > 0);
    }
}

void AsynOneVsOneManager::checkFirstRankReward() {
    if (!mPanelVo) {
        return;
    }
    const std::optional<int64_t> rank = mPanelVo->getRank();
    bool any = false;
    for (AsynOneVsOneFirstRankVo& row : mFirstRankConfigData) {
        // A smaller rank is better: at rank 50 a row for rank 100 is reachable and a row for rank
        // 10 is not. Without a rank no row is reachable.
        row.setCanGet(rank && *rank <= row.getRank());
        row.setHasGet(contains(mPanelVo->getFirstAwards(), row.getIndex()));
        // There is no early exit, because every row needs its marks refreshed even once the flag
        // is known to be true.
        any = any || (row.getCanGet() && !row.getHasGet());
    }
    setFlagValue(FlagKey::Rank, any);
}

void AsynOneVsOneManager::checkAttendReward() {
    if (!mPanelVo) {
        return;
    }
    const int64_t today = getDayAttendNum();
    bool any = false;
    for (AsynOneVsOneWeekAttendVo& row : mWeekAttendConfigData) {
        // With a count of 5, rows asking for 3 and 5 are reachable and one asking for 10 is not.
        row.setCanGet(today >= row.getAttendNum());
        row.setHasGet(contains(mPanelVo->getWeekAttendAwards(), row.getIndex()));
        any = any || (row.getCanGet() && !row.getHasGet());
    }
    setFlagValue(FlagKey::Reward, any);
}

bool AsynOneVsOneManager::checkHasFightItem() const {
    return ctx().modules().get<BagManager>().getPropsNumByTid(AsynOneVeOneConst::ITEM_TID) > 0;
}

// The pointer refers into the model's own table, which is filled once at construction, so it must
// not outlive the model.
const AsynOneVsOneCampRankBaseVo* AsynOneVsOneManager::getCampRankBaseData(int64_t rank) const {
    for (const AsynOneVsOneCampRankBaseVo& row : mCampRankConfigData) {
        if (row.getIndex() == rank) {
            return &row;
        }
    }
    return nullptr;
}

void AsynOneVsOneManager::clear() {
    mPanelVo.reset();
    mResultVo.reset();
    mSceneMemberList.clear();
    mFightStart = false;
    mOpenFunID.reset();
    mIsClickContinueFight = false;
    mThingTipDic.clear();
}
