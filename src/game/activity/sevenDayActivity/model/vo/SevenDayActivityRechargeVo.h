#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"

class PropsCatalogue;
class PropsVo;

// One cumulative-recharge reward, its items as item objects. `getNeedCharge` is in whole units
// of the paid currency (the packets count hundredths).
class SevenDayActivityRechargeVo {
public:
    // An item the catalogue lacks is left out of the award list.
    void parseMsgData(const SevenDayRechargeRecord& record, PropsCatalogue* catalogue);

    int64_t getId() const { return mId; }
    double getNeedCharge() const { return mNeedCharge; }
    int getState() const { return mState; }
    const std::vector<std::shared_ptr<const PropsVo>>& getAwardList() const { return mAwardList; }

private:
    int64_t mId = 0;
    double mNeedCharge = 0;
    int mState = 0;
    std::vector<std::shared_ptr<const PropsVo>> mAwardList;
};
