/*
 * Keeps the state of the whole event in one object: general fields, up to five optional panels,
 * and the tab types with their names. A full message goes through parseMsgData, which discards the
 * earlier panels and tabs; partial updates go through the setters. Panels are handed out as raw
 * pointers into this object, so callers must fetch them again after a parse.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityGiftVo.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityOrderVo.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRechargeInfoVo.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityShowModelVo.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityTaskVo.h"

namespace SevenDayActivityProtocol {
class SC_SEVEN_DAY_ACTIVITY;
}

// The whole seven-day event as the server described it; each panel present becomes a tab.
// The shortcut getters answer safe defaults without their panel, and the forwarding setters
// then do nothing.
class SevenDayActivityVo {
public:
    // Only the first record of each panel list is read.
    void parseMsgData(const SevenDayActivityProtocol::SC_SEVEN_DAY_ACTIVITY& msg, PropsCatalogue* catalogue);

    int64_t getID() const { return mID; }
    int64_t getStartTime() const { return mStartTime; }
    int64_t getEndTime() const { return mEndTime; }
    int64_t getProgress() const { return mProgress; }
    // Changes the number alone: the states of the progress gifts are not recomputed and arrive
    // through setProgressGift.
    void setProgress(int64_t progress) { mProgress = progress; }
    const std::string& getMainIconRes() const { return mMainIconRes; }
    const std::string& getTitleResId() const { return mTitleResId; }
    const std::string& getMoneyIconResId() const { return mMoneyIconResId; }
    const std::string& getMoneyName() const { return mMoneyName; }
    int64_t getTomorrowRefreshTime() const { return mTomorrowRefreshTime; }
    // A std::set, so the tabs come in ascending order of their type whatever order the parse added
    // them in.
    const std::set<int64_t>& getShowTabList() const { return mTabList; }
    const std::map<int64_t, std::string>& getTabResIdList() const { return mTabResIdList; }
    const std::vector<int64_t>& getSubFuncIdList() const { return mSubFuncIdList; }

    // Null when the event has no such panel. This object keeps ownership, and the pointer is valid
    // only until the next parse.
    const SevenDayActivityTaskVo* getActivityTaskInfo() const { return ptr(mActivityTaskInfo); }
    const SevenDayActivityGiftVo* getActivityGiftInfo() const { return ptr(mActivityGiftInfo); }
    const SevenDayActivityOrderVo* getActivityOrderInfo() const { return ptr(mActivityOrderInfo); }
    const SevenDayActivityRechargeInfoVo* getActivityRechargeInfo() const { return ptr(mActivityRechargeInfo); }
    const SevenDayActivityShowModelVo* getActivityShowModelInfo() const { return ptr(mActivityShowModelInfo); }
    // The one panel handed out for writing: this class forwards no recharge updates, so a caller
    // applies them to the panel directly, through setTotalRecharge and setRechargeVoByData.
    SevenDayActivityRechargeInfoVo* getActivityRechargeInfo() { return ptr(mActivityRechargeInfo); }

    const std::vector<SevenDayTaskRecord>& getTaskList() const;
    const std::vector<SevenDayProgressGiftRecord>& getTaskProgressGift() const;
    // The reference is to the panel's own list or, without a panel, to a shared empty one; fetch
    // it again after an update.
    const std::vector<SevenDayGiftRecord>& getChargeGiftInfo() const;
    int getCompGiftState() const;
    void setCompGiftState(int state);
    std::optional<int64_t> getTaskMode() const;
    std::optional<int64_t> getGiftMode() const;

    // Updates a task already stored, matched by its id; it cannot bring in a new one.
    void setTaskInfo(const SevenDayTaskRecord& taskRecord);
    void setProgressGift(const std::vector<SevenDayProgressGiftRecord>& list);
    void setChargeGiftInfo(int gift30State, int giftFreeState, int64_t refreshTime,
                           std::vector<SevenDayGiftRecord> chargeGiftInfo);
    // Answers whether the pass was opened by this update (from not bought to bought).
    bool setSevenDayActivityOrderInfo(int orderState, int specialWeaponTakeState,
                                      std::vector<SevenDayOrderBuyRecord> orderGift,
                                      std::vector<SevenDayOrderStageRecord> giftInfo);

private:
    // Turns an optional into a pointer that is null when the optional is empty. The overload for a
    // non-const optional serves the writable getter.
    template <class T>
    static const T* ptr(const std::optional<T>& o) {
        return o ? &*o : nullptr;
    }
    template <class T>
    static T* ptr(std::optional<T>& o) {
        return o ? &*o : nullptr;
    }
    // Tabs must be added through here to keep mTabList and mTabResIdList in step.
    void addTab(int64_t type, const std::string& tabName);

    int64_t mID = 0;
    int64_t mStartTime = 0;
    int64_t mEndTime = 0;
    int64_t mProgress = 0;
    std::string mTitleResId;
    std::string mMoneyIconResId;
    std::string mMoneyName;
    std::string mMainIconRes;
    int64_t mTomorrowRefreshTime = 0;
    // Each optional is filled only if the last message held a record for that panel.
    std::optional<SevenDayActivityTaskVo> mActivityTaskInfo;
    std::optional<SevenDayActivityGiftVo> mActivityGiftInfo;
    std::optional<SevenDayActivityOrderVo> mActivityOrderInfo;
    std::optional<SevenDayActivityRechargeInfoVo> mActivityRechargeInfo;
    std::optional<SevenDayActivityShowModelVo> mActivityShowModelInfo;
    std::set<int64_t> mTabList;
    std::map<int64_t, std::string> mTabResIdList;
    std::vector<int64_t> mSubFuncIdList;
};
