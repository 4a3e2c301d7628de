#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/RecordList.h"
#include "game/props/model/RewardList.h"

namespace InvestmentActivityProtocol {
class pt_investment_entry;
class pt_direct_gift;
} // namespace InvestmentActivityProtocol
namespace MoonCardProtocol {
class pt_month_card;
class pt_offer;
class pt_offer_update;
} // namespace MoonCardProtocol

// An entry of an investment plan as the server reports it.
struct InvestMentEntryRecord {
    int64_t id = 0;
    int stage = 0;     // InvestmentActivityConst::rewardGiftState
    int takeState = 0; // InvestmentActivityConst::rewardState
};

// The direct-purchase gift that sells a plan's token.
struct DirectGiftRecord {
    int64_t goodsId = 0;
    std::vector<RewardItem> awardList;
};

// A month card of the player; without an end time it is not held.
struct MonthCardRecord {
    int type = 0;
    std::optional<int64_t> expireTime;
    int giftState = 0; // 0 today's gift not taken, 1 taken
};

// An offer of the weekly, monthly or flash list. `isNew` is the model's: the offer's id was
// in its list's new-gift ids.
struct OfferRecord {
    int64_t id = 0;
    int sort = 0;
    int limits = 0;
    int times = 0;
    int64_t rmb = 0; // hundredths
    std::string nameId;
    std::vector<RewardItem> awardList;
    int64_t goodsId = 0;
    bool isNew = false;

    int remaining() const { return limits - times; }
};

// The purchases of an offer now.
struct OfferUpdateRecord {
    int64_t id = 0;
    int times = 0;
};

namespace InvestmentRecords {
InvestMentEntryRecord read(const InvestmentActivityProtocol::pt_investment_entry& m);
DirectGiftRecord read(const InvestmentActivityProtocol::pt_direct_gift& m);
MonthCardRecord read(const MoonCardProtocol::pt_month_card& m);
OfferRecord read(const MoonCardProtocol::pt_offer& m);
OfferUpdateRecord read(const MoonCardProtocol::pt_offer_update& m);

// Every entry of a repeated field of records.
template <class Repeated>
auto readAll(const Repeated& list) {
    return readEach(list, [](const auto& m) { return read(m); });
}
} // namespace InvestmentRecords
