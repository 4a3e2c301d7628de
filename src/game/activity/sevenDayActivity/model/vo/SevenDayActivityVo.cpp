/*
 * Turns the server's event message into panel objects and the tabs that show them. parseMsgData
 * rebuilds everything; the setters further down apply smaller updates to panels that already exist
 * and never create one. The getters reach through to the panels and cover the case that a panel is
 * absent.
 */
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityVo.h"

#include <utility>

#include "SevenDayActivityProtocol.pb.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"

namespace {
namespace Tab = SevenDayActivityConst::TabType;
} // namespace

void SevenDayActivityVo::parseMsgData(const SevenDayActivityProtocol::SC_SEVEN_DAY_ACTIVITY& msg,
                                      PropsCatalogue* catalogue) {
    // addTab only adds, so both containers are emptied first; otherwise a tab would outlive a
    // panel the new message no longer has.
    mTabList.clear();
    mTabResIdList.clear();
    mID = msg.id();
    mStartTime = msg.start_time();
    mEndTime = msg.end_time();
    mProgress = msg.progress();
    mMainIconRes = msg.main_icon();
    mTitleResId = msg.title();
    mMoneyIconResId = msg.money_icon();
    mMoneyName = msg.money_name();
    mTomorrowRefreshTime = msg.tomorrow_refresh_time();
    mSubFuncIdList.assign(msg.sub_funcid_list().begin(), msg.sub_funcid_list().end());

    // Reset before the test, here and for each panel below, so that a panel absent from this
    // message is gone rather than stale. Pointers and references into the old panel end here as
    // well.
    mActivityTaskInfo.reset();
    if (!msg.task_panel().empty()) {
        mActivityTaskInfo.emplace().parseMsgData(msg.task_panel(0));
        // The mode picks the tab type: mode 1 gives the daily task tab, while 2 or any other value
        // gives the order task tab.
        addTab(mActivityTaskInfo->getModeId() == 1 ? Tab::SevenDayDailyTask.type : Tab::SevenDayOrderTask.type,
               mActivityTaskInfo->getTabResId());
    }
    mActivityGiftInfo.reset();
    if (!msg.charge_panel().empty()) {
        mActivityGiftInfo.emplace().parseMsgData(msg.charge_panel(0));
        // Same rule as for the tasks: only mode 1 gives the affordable gift tab.
        addTab(mActivityGiftInfo->getModeId() == 1 ? Tab::SevenDayAffordableGift.type : Tab::SevenDayOrderGift.type,
               mActivityGiftInfo->getTabResId());
    }
    mActivityOrderInfo.reset();
    if (!msg.order_panel().empty()) {
        mActivityOrderInfo.emplace().parseMsgData(msg.order_panel(0));
        addTab(Tab::SevenDayOrder.type, mActivityOrderInfo->getTabResId());
    }
    mActivityRechargeInfo.reset();
    if (!msg.total_charge_panel().empty()) {
        mActivityRechargeInfo.emplace().parseMsgData(msg.total_charge_panel(0), catalogue);
        addTab(Tab::SevenDayRecharge.type, mActivityRechargeInfo->getTabName());
    }
    mActivityShowModelInfo.reset();
    if (!msg.weapon_panel().empty()) {
        mActivityShowModelInfo.emplace().parseMsgData(msg.weapon_panel(0));
        addTab(Tab::SevenDayShowModel.type, mActivityShowModelInfo->getTabResId());
    }
}

// Writes both containers together, so the types in the set and the keys of the map stay the same.
// Adding a type twice keeps one tab with the later name.
void SevenDayActivityVo::addTab(int64_t type, const std::string& tabName) {
    mTabList.insert(type);
    mTabResIdList[type] = tabName;
}

const std::vector<SevenDayTaskRecord>& SevenDayActivityVo::getTaskList() const {
    // A static empty list gives the returned reference something to refer to when there is no task
    // panel; the two getters below do the same.
    static const std::vector<SevenDayTaskRecord> kNone;
    return mActivityTaskInfo ? mActivityTaskInfo->getTaskList() : kNone;
}

const std::vector<SevenDayProgressGiftRecord>& SevenDayActivityVo::getTaskProgressGift() const {
    static const std::vector<SevenDayProgressGiftRecord> kNone;
    return mActivityTaskInfo ? mActivityTaskInfo->getProgressGift() : kNone;
}

const std::vector<SevenDayGiftRecord>& SevenDayActivityVo::getChargeGiftInfo() const {
    static const std::vector<SevenDayGiftRecord> kNone;
    return mActivityGiftInfo ? mActivityGiftInfo->getChargeGiftInfo() : kNone;
}

// Without a gift panel the answer is notGet, so callers need no test of their own.
int SevenDayActivityVo::getCompGiftState() const {
    return mActivityGiftInfo ? mActivityGiftInfo->getCompGiftState() : SevenDayActivityConst::GiftGetState::notGet;
}

void SevenDayActivityVo::setCompGiftState(int state) {
    if (mActivityGiftInfo) {
        mActivityGiftInfo->setCompGiftState(state);
    }
}

// An empty optional tells a missing panel apart from a panel whose mode is 0.
std::optional<int64_t> SevenDayActivityVo::getTaskMode() const {
    return mActivityTaskInfo ? std::optional<int64_t>(mActivityTaskInfo->getModeId()) : std::nullopt;
}

std::optional<int64_t> SevenDayActivityVo::getGiftMode() const {
    return mActivityGiftInfo ? std::optional<int64_t>(mActivityGiftInfo->getModeId()) : std::nullopt;
}

void SevenDayActivityVo::setTaskInfo(const SevenDayTaskRecord& taskRecord) {
    if (mActivityTaskInfo) {
        mActivityTaskInfo->setTaskInfo(taskRecord);
    }
}

void SevenDayActivityVo::setProgressGift(const std::vector<SevenDayProgressGiftRecord>& list) {
    if (mActivityTaskInfo) {
        mActivityTaskInfo->setProgressGift(list);
    }
}

// Without a gift panel the list passed in is simply dropped.
void SevenDayActivityVo::setChargeGiftInfo(int gift30State, int giftFreeState, int64_t refreshTime,
                                           std::vector<SevenDayGiftRecord> chargeGiftInfo) {
    if (mActivityGiftInfo) {
        mActivityGiftInfo->setChargeGiftInfo(gift30State, giftFreeState, refreshTime, std::move(chargeGiftInfo));
    }
}

// False means either that there is no pass panel or that this update did not open the pass;
// callers that need the difference must test getActivityOrderInfo.
bool SevenDayActivityVo::setSevenDayActivityOrderInfo(int orderState, int specialWeaponTakeState,
                                                      std::vector<SevenDayOrderBuyRecord> orderGift,
                                                      std::vector<SevenDayOrderStageRecord> giftInfo) {
    if (!mActivityOrderInfo) {
        return false;
    }
    namespace Open = SevenDayActivityConst::OrderOpenState;
    // Has to be worked out before setOrderGetState overwrites the old state. Going from notGet to
    // another state gives true once; the same update repeated finds the new state stored and gives
    // false.
    const bool opened = mActivityOrderInfo->getOrderGetState() == Open::notGet && orderState != Open::notGet;
    mActivityOrderInfo->setOrderGetState(orderState);
    mActivityOrderInfo->setOrderWeaponGetState(specialWeaponTakeState);
    mActivityOrderInfo->setGiftList(std::move(giftInfo));
    mActivityOrderInfo->setOrderGift(std::move(orderGift));
    return opened;
}
