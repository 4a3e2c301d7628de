/*
 * Joins the investment tables with the entries the server reports and works out which tabs have
 * something to claim. The tables are read once at construction, and each reported entry is tied to
 * its row by id. Storing a plan recomputes its tab flag, and the tab flags together decide the
 * menu red point. The role's rebirth level is read afresh for each query, so visible rows and
 * flags reflect it at the time of the call.
 */
#include "game/investmentActivity/model/InvestmentActivityManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"

namespace {
using namespace InvestmentActivityConst;
namespace F = ModuleOpenConst::FunctionId;

// Every row of a table, in the table's order.
template <class Row>
std::vector<Row> readRows(std::string_view table) {
    std::vector<Row> rows;
    // The callback runs within this call, so capturing the local vector by reference is sound.
    // Each row object is built in place from the table view.
    ConfigManager::forEachRow(table,
                              [&](const ConfigManager::RowKey&, const cfg::View& row) { rows.emplace_back(row); });
    return rows;
}

// Returns a pointer into the given vector, so that vector must not grow or be replaced while the
// pointer is in use. With duplicate ids the first row wins.
template <class Row>
const Row* findRow(const std::vector<Row>& rows, int64_t id) {
    auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.getID() == id; });
    return it == rows.end() ? nullptr : &*it;
}

template <class Row>
std::vector<const Row*> visibleRows(const std::vector<Row>& rows, int64_t level) {
    std::vector<const Row*> out;
    for (const Row& r : rows) {
        // The limit is inclusive: at level 2, rows that need 0, 2 and 3 yield the first two.
        if (r.getZhuanShengLv() <= level) {
            out.push_back(&r);
        }
    }
    return out;
}

// A missing plan and an unknown id both fall through to the default state, so callers need not
// tell them apart.
template <class Plan>
InvestmentActivityManager::GiftState giftStateOf(const std::optional<Plan>& plan, int64_t id) {
    if (plan) {
        for (const auto& entry : plan->list) {
            if (entry.getID() == id) {
                return {entry.getTakeState(), entry.getStage()};
            }
        }
    }
    return {};
}
} // namespace

InvestmentActivityManager::InvestmentActivityManager(AppContext& ctx)
    : Model(ctx),
      // Built once: the entries point into these lists.
      mLayBossConfigDic(readRows<LayBossInvestMentBaseVo>(kLayBossConfig)),
      mTowerBossConfigDic(readRows<TowerInvestMentBaseVo>(kTowerBossConfig)) {}

int64_t InvestmentActivityManager::zhuanShengLevel() const {
    // Read from the role model each time and not cached, so a level change needs no update here,
    // though stored flags must be checked again.
    return ctx().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
}

std::vector<const LayBossInvestMentBaseVo*> InvestmentActivityManager::getLayBossConfigList() const {
    return visibleRows(mLayBossConfigDic, zhuanShengLevel());
}

std::vector<const TowerInvestMentBaseVo*> InvestmentActivityManager::getTowerBossConfigList() const {
    return visibleRows(mTowerBossConfigDic, zhuanShengLevel());
}

const LayBossInvestMentBaseVo* InvestmentActivityManager::getLayBossConfigById(int64_t id) const {
    // Searches the full table, so it also finds rows that the visible list hides at the present
    // level.
    return findRow(mLayBossConfigDic, id);
}

const TowerInvestMentBaseVo* InvestmentActivityManager::getTowerBossConfigById(int64_t id) const {
    return findRow(mTowerBossConfigDic, id);
}

std::vector<RewardItem> InvestmentActivityManager::getLayBossConfigRewardById(int64_t id) const {
    const LayBossInvestMentBaseVo* row = getLayBossConfigById(id);
    return row ? row->getPayAward() : std::vector<RewardItem>{};
}

// Builds a fresh plan from the packet, keeping its order. Nothing merges with the previous plan,
// so an entry absent from the new list is gone.
template <class Entry, class Row>
std::optional<InvestmentActivityManager::Plan<Entry>> InvestmentActivityManager::makePlan(
    const std::vector<InvestMentEntryRecord>& list, int hasCard, const std::vector<Row>& rows) {
    Plan<Entry> plan;
    // The packet's number is cast as it is. Later checks compare it with isGet, so only 1 counts
    // as a bought token.
    plan.hasCard = static_cast<tokenState>(hasCard);
    plan.list.reserve(list.size());
    for (const InvestMentEntryRecord& record : list) {
        Entry entry;
        entry.parseData(record);
        // Must be looked up in the member list, not a copy, since the entry keeps using the row. A
        // record whose id has no row still stays in the plan, but without a row level it cannot
        // light the red point.
        entry.setBaseData(findRow(rows, record.id));
        plan.list.push_back(entry);
    }
    return plan;
}

void InvestmentActivityManager::setLayBossInvestMentInfo(const std::vector<InvestMentEntryRecord>& list, int hasCard) {
    mLayBossInvestMentInfo = makePlan<LayBossInvestMentVo>(list, hasCard, mLayBossConfigDic);
    // Runs after the plan is stored, because the check reads the member and not the packet.
    checkLayThingTip();
}

void InvestmentActivityManager::setTowerBossInvestMentInfo(const std::vector<InvestMentEntryRecord>& list,
                                                           int hasCard) {
    mTowerBossInvestMentInfo = makePlan<TowerInvestMentVo>(list, hasCard, mTowerBossConfigDic);
    checkTowerThingTip();
}

InvestmentActivityManager::GiftState InvestmentActivityManager::getLayBossGiftIsGetStateById(int64_t id) const {
    return giftStateOf(mLayBossInvestMentInfo, id);
}

InvestmentActivityManager::GiftState InvestmentActivityManager::getTowerBossGiftIsGetStateById(int64_t id) const {
    return giftStateOf(mTowerBossInvestMentInfo, id);
}

tokenState InvestmentActivityManager::getLayBossTokenIsActive() const {
    if (!mLayBossInvestMentInfo) {
        return tokenState::notGet;
    }
    return mLayBossInvestMentInfo->hasCard;
}

tokenState InvestmentActivityManager::getTowerBossTokenIsActive() const {
    if (!mTowerBossInvestMentInfo) {
        return tokenState::notGet;
    }
    return mTowerBossInvestMentInfo->hasCard;
}

void InvestmentActivityManager::setThingTipState(int64_t tabType, bool state) {
    // The count test matters for a first false: an unset flag also reads as false, yet it still
    // has to be stored and the menu checked once.
    if (getThingTipStateByType(tabType) == state && mThingTipDicByType.count(tabType) != 0) {
        return;
    }
    mThingTipDicByType[tabType] = state;
    checkThingTip();
}

// Shared by both plans. An entry lights the tab if its free reward is claimable, or if the token
// is bought and the paid reward is still waiting.
template <class Entry>
void InvestmentActivityManager::checkPlanThingTip(const std::optional<Plan<Entry>>& plan, int64_t functionId,
                                                  int64_t tabType) {
    if (!plan) {
        return;
    }
    const int64_t level = zhuanShengLevel();
    const bool token = plan->hasCard == tokenState::isGet;
    bool flag = std::any_of(plan->list.begin(), plan->list.end(), [&](const Entry& e) {
        const std::optional<int64_t> rowLevel = e.getZhuanShengLv();
        // With a role level of 2, an entry whose row needs 3 is skipped even when the server says
        // it is claimable. This keeps the flag in step with the visible rows.
        if (!rowLevel || *rowLevel > level) {
            return false; // no row, or not shown at this rebirth level
        }
        // For example, take state get at stage oneGiftGet counts only with the token, while get at
        // twoGiftGet has nothing left and does not count.
        return e.getTakeState() == rewardState::canGet ||
               (e.getTakeState() == rewardState::get && token && e.getStage() == rewardGiftState::oneGiftGet);
    });
    // A closed function forces the flag off whatever the entries say, so the check has to run
    // again once the function opens.
    if (!ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(functionId)) {
        flag = false;
    }
    // Written directly instead of through setThingTipState, so the menu point is refreshed even if
    // this flag did not change. The menu also depends on whether the window's function is open.
    mThingTipDicByType[tabType] = flag;
    checkThingTip();
}

void InvestmentActivityManager::checkLayThingTip() {
    checkPlanThingTip(mLayBossInvestMentInfo, F::LayBossInvestMent, TabType::LayBossInvestMent.type);
}

void InvestmentActivityManager::checkTowerThingTip() {
    checkPlanThingTip(mTowerBossInvestMentInfo, F::TowerInvestMent, TabType::TowerInvestMent.type);
}

void InvestmentActivityManager::checkThingTip() {
    // The map also holds flags set from outside for other tabs, so one true flag is enough to
    // light the menu. An empty map gives false.
    const bool any = std::any_of(mThingTipDicByType.begin(), mThingTipDicByType.end(),
                                 [](const auto& kv) { return kv.second; });
    const bool open = ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(F::InvestmentActivity);
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(F::InvestmentActivity, any && open);
}

bool InvestmentActivityManager::getThingTipStateByType(int64_t tabType) const {
    auto it = mThingTipDicByType.find(tabType);
    // Uses find rather than the index operator, which would insert a flag for a tab that was never
    // set.
    return it != mThingTipDicByType.end() && it->second;
}

// Resetting the optionals brings back "not reported yet", which differs from a plan with an empty
// list. The table rows are kept because they are read only in the constructor. The menu point is
// not pushed here; it follows at the next check.
void InvestmentActivityManager::resetData() {
    mLayBossInvestMentInfo.reset();
    mTowerBossInvestMentInfo.reset();
    mLayBossDirectGift.reset();
    mTowerBossDirectGift.reset();
    mThingTipDicByType.clear();
}
