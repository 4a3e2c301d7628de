/*
 * Keeps the latest event record and derives from it one red-point flag per tab, plus the red point
 * on the main menu entry. A full record replaces the held one, while the update methods change
 * parts of it; both then rerun checks that read the record and end in setThingTipState. That
 * method stores a flag, tells listeners when it changed and recomputes the menu red point from the
 * whole map. Data must therefore be stored before its check runs, and the checks do nothing while
 * no record is held.
 */
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "SevenDayActivityProtocol.pb.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/common/HudEvents.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/PropsManager.h"

namespace {
namespace SevenDayActivityTab = SevenDayActivityConst::TabType;
namespace Get = SevenDayActivityConst::GiftGetState;
// Event days are 24-hour periods counted from the start time, not calendar days.
constexpr int64_t kDaySeconds = 86400;
// A task of another day than 1 to 7 has no day button to show it: it counts for no red point.
bool onEventDay(const SevenDayTaskRecord& t) { return t.day >= 1 && t.day <= 7; }
} // namespace

// Parsing fills a local record that is then moved in, so the held one stays intact until parsing
// is done.
void SevenDayActivityManager::setSevenDayActivityInfo(const SevenDayActivityProtocol::SC_SEVEN_DAY_ACTIVITY& msg) {
    SevenDayActivityVo record;
    record.parseMsgData(msg, ctx().modules().find<PropsManager>());
    mSevenDayActivityInfo = std::move(record);
    // A tab the server took away leaves nothing to claim: its red point goes with it.
    const std::set<int64_t>& shown = mSevenDayActivityInfo->getShowTabList();
    // The types are gathered first, since setThingTipState writes to the map and raises an event
    // whose listeners could change it during the walk.
    std::vector<int64_t> gone;
    for (const auto& [type, flag] : mThingTipDicByType) {
        if (!shown.count(type)) {
            gone.push_back(type);
        }
    }
    for (int64_t type : gone) {
        setThingTipState(type, false);
    }
    // This also reruns the four tab checks through checkThingTip, so it has to follow the storing
    // of the record.
    checkMainMenuShow();
    // The new record's id counts too: unchanged flags under an event that now runs light it.
    updateMainMenuRedPoint();
    // Raised last, so listeners that query the tabs see flags already computed from the new
    // record.
    dispatchEvent(LocalEvent::ACTIVITY_UPDATE);
}

// Reruns the checks of every kind, not just the gift one, before the global event goes out.
void SevenDayActivityManager::updateSevenDayActivityInfo(int gift30State, int giftFreeState, int64_t refreshTime,
                                                         std::vector<SevenDayGiftRecord> chargeGiftInfo) {
    if (mSevenDayActivityInfo) {
        mSevenDayActivityInfo->setChargeGiftInfo(gift30State, giftFreeState, refreshTime, std::move(chargeGiftInfo));
    }
    checkThingTip();
    dispatchGlobalEvent(Event::SEVEN_DAY_ACTIVITY_UPDATE);
}

// An absent task record changes no task, yet the red point is still recomputed and the event still
// raised.
void SevenDayActivityManager::updateSevenDayTaskGiftInfo(const std::optional<SevenDayTaskRecord>& taskRecord) {
    if (mSevenDayActivityInfo && taskRecord) {
        mSevenDayActivityInfo->setTaskInfo(*taskRecord);
    }
    checkTaskThingTip();
    dispatchGlobalEvent(Event::SEVEN_DAY_ACTIVITY_UPDATE);
}

void SevenDayActivityManager::updateSevenDayProgressGiftInfo(const std::vector<SevenDayProgressGiftRecord>& list) {
    if (mSevenDayActivityInfo) {
        mSevenDayActivityInfo->setProgressGift(list);
    }
    // Progress gifts share the red point of the task tab, so the task check covers them.
    checkTaskThingTip();
    dispatchGlobalEvent(Event::SEVEN_DAY_ACTIVITY_UPDATE);
}

// This state counts towards a red point only in gift mode 1; see checkGiftThingTip.
void SevenDayActivityManager::setSevenDayTaskFreeGiftInfo(int state) {
    if (mSevenDayActivityInfo) {
        mSevenDayActivityInfo->setCompGiftState(state);
    }
    checkGiftThingTip();
    dispatchGlobalEvent(Event::SEVEN_DAY_ACTIVITY_UPDATE);
}

void SevenDayActivityManager::parseSevenDayTodayRechargeUpdateMsg(
    int64_t totalCharge, const std::optional<std::vector<SevenDayRechargeRecord>>& giftInfo) {
    // Null both without a record and with a record that has no recharge panel.
    SevenDayActivityRechargeInfoVo* recharge =
        mSevenDayActivityInfo ? mSevenDayActivityInfo->getActivityRechargeInfo() : nullptr;
    if (recharge) {
        recharge->setTotalRecharge(totalCharge);
        // A list that is present but empty is still handed on; only an absent one skips this step.
        if (giftInfo) {
            recharge->setRechargeVoByData(*giftInfo, ctx().modules().find<PropsManager>());
        }
    }
    // Here the event precedes the check, so a listener calling getThingTipState still reads the
    // earlier flag; a change follows as THING_TIP_CHANGE.
    dispatchGlobalEvent(Event::SEVEN_DAY_TODAY_CHANGE_UPDATE);
    checkRechargeThingTip();
}

void SevenDayActivityManager::setSevenDayTaskProgressInfo(int64_t progress) {
    if (mSevenDayActivityInfo) {
        mSevenDayActivityInfo->setProgress(progress);
    }
    checkTaskThingTip();
    dispatchGlobalEvent(Event::SEVEN_DAY_ACTIVITY_PROGRESS_UPDATE);
}

void SevenDayActivityManager::updateSevenDayActivityOrderInfo(int orderState, int specialWeaponTakeState,
                                                              std::vector<SevenDayOrderBuyRecord> orderGift,
                                                              std::vector<SevenDayOrderStageRecord> giftInfo) {
    // Read before the setter below overwrites it. A pass going from unbought to bought is
    // announced as (0, 1); without a record or pass panel the first value is empty.
    std::optional<int> previous;
    if (mSevenDayActivityInfo) {
        if (const SevenDayActivityOrderVo* order = mSevenDayActivityInfo->getActivityOrderInfo()) {
            previous = order->getOrderGetState();
        }
        // The setter's result decides whether the notice is shown. Both vectors are moved from
        // here and must not be read afterwards.
        if (mSevenDayActivityInfo->setSevenDayActivityOrderInfo(orderState, specialWeaponTakeState,
                                                                std::move(orderGift), std::move(giftInfo))) {
            ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kOrderOpenedText));
        }
    }
    checkOrderThingTip();
    ctx().globalEvents().dispatchEvent(Event::SEVEN_DAY_ACTIVITY_ORDER_UPDATE, previous, orderState);
}

// Rounds a positive difference up to whole days: 1 second after the start gives 1, 86400 gives 1
// and 86401 gives 2. Before the start, 90000 seconds early gives -1.
int64_t SevenDayActivityManager::getNowDay() const {
    if (!mSevenDayActivityInfo) {
        return 0;
    }
    // The start comes from the server: a difference out of range saturates.
    int64_t d = 0;
    // Overflow with a negative start means the true difference is too large, so it becomes the
    // maximum; otherwise it is too small and becomes the minimum.
    if (__builtin_sub_overflow(ctx().gameManager().getClientTime(), mSevenDayActivityInfo->getStartTime(), &d)) {
        d = mSevenDayActivityInfo->getStartTime() < 0 ? std::numeric_limits<int64_t>::max()
                                                      : std::numeric_limits<int64_t>::min();
    }
    // Division truncates toward zero, which is the ceiling for a negative difference.
    return d > 0 ? d / kDaySeconds + (d % kDaySeconds != 0 ? 1 : 0) : d / kDaySeconds;
}

// Sends an add or remove event on every call, not just on a change. Without a record it returns
// early and leaves the icon as it was.
void SevenDayActivityManager::checkMainMenuShow() {
    if (!mSevenDayActivityInfo) {
        return;
    }
    const int64_t fn = ModuleOpenConst::FunctionId::SevenActivity;
    // Both conditions are needed: a non-zero event id, and the function being open for the player.
    if (mSevenDayActivityInfo->getID() != 0 && ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(fn)) {
        ctx().globalEvents().dispatchEvent(Event::ADD_MAIN_UI_ICON, fn);
    } else {
        ctx().globalEvents().dispatchEvent(Event::REMOVE_MAIN_UI_ICON, fn);
    }
    // Runs even when the icon is removed; with an id of 0, updateMainMenuRedPoint keeps the menu
    // red point off.
    checkThingTip();
}

void SevenDayActivityManager::checkThingTip() {
    if (!mSevenDayActivityInfo) {
        return;
    }
    checkTaskThingTip();
    checkGiftThingTip();
    checkRechargeThingTip();
    checkOrderThingTip();
}

void SevenDayActivityManager::checkTaskThingTip() {
    if (!mSevenDayActivityInfo) {
        return;
    }
    const int64_t today = getNowDay();
    const auto& tasks = mSevenDayActivityInfo->getTaskList();
    // Tasks of later days do not count yet. On day 3 a claimable task of day 2 lights the tab,
    // while one of day 4 waits; at the exact start, day 0, none counts. Claimable progress gifts
    // count whatever the day.
    const bool red = std::any_of(tasks.begin(), tasks.end(),
                                 [today](const SevenDayTaskRecord& t) {
                                     return t.state == Get::canGet && t.day <= today && onEventDay(t);
                                 }) ||
                     getProgressGiftRedPoint();
    // An absent task mode compares unequal to 1 and so selects the order-task tab. Just the
    // selected tab's flag is written.
    const bool daily = mSevenDayActivityInfo->getTaskMode() == std::optional<int64_t>(1);
    setThingTipState(daily ? SevenDayActivityTab::SevenDayDailyTask.type : SevenDayActivityTab::SevenDayOrderTask.type, red);
}

void SevenDayActivityManager::checkGiftThingTip() {
    if (!mSevenDayActivityInfo) {
        return;
    }
    const auto& gifts = mSevenDayActivityInfo->getChargeGiftInfo();
    // Tells whether a free gift is listed at all, even one used up; outside mode 1 this decides
    // whether the flag is written.
    const bool anyFree =
        std::any_of(gifts.begin(), gifts.end(), [](const SevenDayGiftRecord& g) { return g.rmb == 0; });
    const bool freeLeft =
        std::any_of(gifts.begin(), gifts.end(), [](const SevenDayGiftRecord& g) { return g.rmb == 0 && g.left() > 0; });
    // Any free gift with some left decides, wherever it stands in the list.
    if (mSevenDayActivityInfo->getGiftMode() == std::optional<int64_t>(1)) {
        // An empty list leaves the flag unchanged. Otherwise a claimable free-30 gift lights the
        // tab even when no free gift has any left.
        if (!gifts.empty()) {
            setThingTipState(SevenDayActivityTab::SevenDayAffordableGift.type,
                             freeLeft || mSevenDayActivityInfo->getCompGiftState() == Get::canGet);
        }
    } else if (anyFree) {
        // With its free gifts used up the tab goes dark; with no free gift listed the flag keeps
        // its last value.
        setThingTipState(SevenDayActivityTab::SevenDayOrderGift.type, freeLeft);
    }
}

void SevenDayActivityManager::checkRechargeThingTip() {
    const SevenDayActivityRechargeInfoVo* recharge =
        mSevenDayActivityInfo ? mSevenDayActivityInfo->getActivityRechargeInfo() : nullptr;
    if (!recharge) {
        return;
    }
    const auto& rewards = recharge->getRechargeVoList();
    // An empty reward list yields false, which clears the red point.
    setThingTipState(SevenDayActivityTab::SevenDayRecharge.type,
                     std::any_of(rewards.begin(), rewards.end(), [](const SevenDayActivityRechargeVo& r) {
                         return r.getState() == static_cast<int>(ActivityConst::AwardStatus::Enable);
                     }));
}

void SevenDayActivityManager::checkOrderThingTip() {
    const SevenDayActivityOrderVo* order =
        mSevenDayActivityInfo ? mSevenDayActivityInfo->getActivityOrderInfo() : nullptr;
    if (!order) {
        return;
    }
    const auto& stages = order->getGiftList();
    // A claimable stage is enough by itself, but the weapon also needs a bought pass: weapon state
    // 1 with pass state 0 does not light the tab.
    const bool red = std::any_of(stages.begin(), stages.end(),
                                 [](const SevenDayOrderStageRecord& s) { return s.takeState == Get::canGet; }) ||
                     (order->getOrderWeaponGetState() == Get::canGet &&
                      order->getOrderGetState() == SevenDayActivityConst::OrderOpenState::isGet);
    setThingTipState(SevenDayActivityTab::SevenDayOrder.type, red);
}

// Returns copies in list order, empty without a record. Days outside 1 to 7 are not filtered here,
// unlike in the red-point tests.
std::vector<SevenDayTaskRecord> SevenDayActivityManager::getSevenDayTaskListByDay(int64_t day) const {
    std::vector<SevenDayTaskRecord> out;
    if (mSevenDayActivityInfo) {
        for (const SevenDayTaskRecord& t : mSevenDayActivityInfo->getTaskList()) {
            if (t.day == day) {
                out.push_back(t);
            }
        }
    }
    return out;
}

// A day outside 1 to 7 gives false even if it has a claimable task.
bool SevenDayActivityManager::getSevenDayTaskRedStateByDay(int64_t day) const {
    if (!mSevenDayActivityInfo) {
        return false;
    }
    const auto& tasks = mSevenDayActivityInfo->getTaskList();
    return std::any_of(tasks.begin(), tasks.end(), [day](const SevenDayTaskRecord& t) {
        return t.day == day && onEventDay(t) && t.state == static_cast<int>(ActivityConst::AwardStatus::Enable);
    });
}

bool SevenDayActivityManager::getProgressGiftRedPoint() const {
    if (!mSevenDayActivityInfo) {
        return false;
    }
    const auto& gifts = mSevenDayActivityInfo->getTaskProgressGift();
    return std::any_of(gifts.begin(), gifts.end(),
                       [](const SevenDayProgressGiftRecord& g) { return g.state == Get::canGet; });
}

void SevenDayActivityManager::setThingTipState(int64_t tabType, bool state) {
    auto it = mThingTipDicByType.find(tabType);
    // A tab not yet in the map counts as changed, so its first flag is stored and announced even
    // when it is false.
    if (it != mThingTipDicByType.end() && it->second == state) {
        return;
    }
    // Stored before the event, because listeners and updateMainMenuRedPoint read the flag back
    // from the map.
    mThingTipDicByType[tabType] = state;
    dispatchEvent(LocalEvent::THING_TIP_CHANGE, tabType);
    updateMainMenuRedPoint();
}

void SevenDayActivityManager::updateMainMenuRedPoint() {
    const bool any = std::any_of(mThingTipDicByType.begin(), mThingTipDicByType.end(),
                                 [](const auto& entry) { return entry.second; });
    // Flags alone are not enough: without a record, or with id 0, the menu red point is switched
    // off.
    const bool running = mSevenDayActivityInfo && mSevenDayActivityInfo->getID() != 0;
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::SevenActivity,
                                                                    any && running);
}

bool SevenDayActivityManager::getThingTipState(std::optional<int64_t> tabType) const {
    if (!tabType) {
        return false;
    }
    // Uses find and not the index operator, so asking about an unknown tab adds no entry and
    // setThingTipState still sees its first flag as new.
    auto it = mThingTipDicByType.find(*tabType);
    return it != mThingTipDicByType.end() && it->second;
}

bool SevenDayActivityManager::getTabShowByType(int64_t tabType) const {
    return mSevenDayActivityInfo && mSevenDayActivityInfo->getShowTabList().count(tabType) != 0;
}

// Passes the id on without checking that the reward exists or is claimable.
void SevenDayActivityManager::reqGetRechargeAwardById(int64_t id) {
    dispatchEvent(LocalEvent::REQ_GET_RECHARGE_AWARD, id);
}

bool SevenDayActivityManager::getIsOpenByFuncId(int64_t functionId) const {
    if (!mSevenDayActivityInfo) {
        return false;
    }
    // Builds comma-separated text such as "12,15" for the log alone; the decision below searches
    // the ids themselves.
    std::string list;
    for (int64_t id : mSevenDayActivityInfo->getSubFuncIdList()) {
        if (!list.empty()) {
            list += ',';
        }
        list += numberToText(id);
    }
    log_info("sub_funcId_list", list);
    // Id 0 closes every link, including the event's own function id, so this test comes before the
    // match.
    if (mSevenDayActivityInfo->getID() == 0) {
        return false;
    }
    const auto& ids = mSevenDayActivityInfo->getSubFuncIdList();
    return functionId == ModuleOpenConst::FunctionId::SevenActivity ||
           std::find(ids.begin(), ids.end(), functionId) != ids.end();
}

// Raises no event. Clearing the map also makes the next flag of each tab count as new in
// setThingTipState.
void SevenDayActivityManager::resetData() {
    mSevenDayActivityInfo.reset();
    mThingTipDicByType.clear();
}
