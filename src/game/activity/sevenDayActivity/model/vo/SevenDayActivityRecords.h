#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/RecordList.h"
#include "game/props/model/RewardList.h"

namespace pt {
class pt_kv;
}
namespace SevenDayActivityProtocol {
class pt_seven_task;
class pt_seven_progress_gift;
class pt_seven_gift;
class pt_seven_order_stage;
class pt_seven_order_buy;
class pt_seven_total_charge;
} // namespace SevenDayActivityProtocol

// The seven-day event's server records as the tabs read them, copied out of the packets.
// Amounts of money stay in hundredths.

// An item template id (`key`) with its count (`value`).
struct SevenDayKv {
    int64_t key = 0;
    int64_t value = 0;
    bool operator==(const SevenDayKv&) const = default;
};

// A task of a day (`type` 3), or the login (1) or recharge (2) reward of the day.
struct SevenDayTaskRecord {
    int64_t taskId = 0;
    int64_t day = 0;
    int type = 0;
    int state = 0; // GiftGetState
    std::string name;
    int64_t count = 0;
    int64_t maxCount = 0;
    std::vector<SevenDayKv> awards;
    int64_t goToLabel = 0;
};

// A reward unlocked at an event progress.
struct SevenDayProgressGiftRecord {
    int64_t id = 0;
    int state = 0; // GiftGetState
    int64_t tid = 0;
    int64_t num = 0;
    int64_t progressNeed = 0;
};

// A gift pack: `interId` 1 the privilege, 2 the free-30 gift; `rmb` 0 a free gift.
struct SevenDayGiftRecord {
    int64_t id = 0;
    int interId = 0;
    std::string name;
    int64_t rmb = 0;
    int64_t limits = 0;
    int64_t times = 0;
    int64_t doubleTid = 0;
    std::vector<RewardItem> awardList;
    int64_t goodsId = 0;
    // Purchases or takes left.
    int64_t left() const { return limits - times; }
};

// A stage of the battle pass.
struct SevenDayOrderStageRecord {
    int64_t id = 0;
    int64_t progressNeed = 0;
    int takeState = 0; // GiftGetState
    int stage = 0;     // RewardGiftState
    std::vector<SevenDayKv> baseGift;
    std::vector<SevenDayKv> specialGift;
};

// The purchase of the battle pass.
struct SevenDayOrderBuyRecord {
    std::vector<RewardItem> awardList;
    int64_t goodsId = 0;
};

// A cumulative-recharge reward as it came.
struct SevenDayRechargeRecord {
    int64_t id = 0;
    int64_t needCharge = 0;
    int state = 0; // ActivityConst::AwardStatus
    std::vector<SevenDayKv> award;
};

namespace SevenDayRecords {
SevenDayKv read(const pt::pt_kv& m);
SevenDayTaskRecord read(const SevenDayActivityProtocol::pt_seven_task& m);
SevenDayProgressGiftRecord read(const SevenDayActivityProtocol::pt_seven_progress_gift& m);
SevenDayGiftRecord read(const SevenDayActivityProtocol::pt_seven_gift& m);
SevenDayOrderStageRecord read(const SevenDayActivityProtocol::pt_seven_order_stage& m);
SevenDayOrderBuyRecord read(const SevenDayActivityProtocol::pt_seven_order_buy& m);
SevenDayRechargeRecord read(const SevenDayActivityProtocol::pt_seven_total_charge& m);

// Every entry of a repeated field of records.
template <class Repeated>
auto readAll(const Repeated& list) {
    return readEach(list, [](const auto& m) { return read(m); });
}
} // namespace SevenDayRecords
