/*
 * Turns one recharge record into a reward with a threshold in whole units and its award entries as
 * countable item objects.
 */
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRechargeVo.h"

#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsCatalogue.h"
#include "game/props/model/vo/PropsVo.h"

void SevenDayActivityRechargeVo::parseMsgData(const SevenDayRechargeRecord& record, PropsCatalogue* catalogue) {
    mId = record.id;
    // Divided as a double to keep the fraction: 1250 becomes 12.5.
    mNeedCharge = double(record.needCharge) / 100;
    mState = record.state;
    mAwardList.clear();
    for (const SevenDayKv& kv : record.award) {
        // With a null catalogue the award list stays empty.
        const PropsBaseVo* base = catalogue ? catalogue->getPropsBaseVoByTid(kv.key) : nullptr;
        if (!base) {
            continue;
        }
        auto item = std::make_shared<PropsVo>();
        item->setBaseData(*base);
        item->setCount(kv.value);
        mAwardList.push_back(std::move(item));
    }
}
