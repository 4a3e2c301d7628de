/*
 * Copies protocol messages into plain records, with award lists going through readRewardItems.
 */
#include "game/investmentActivity/model/vo/InvestmentRecords.h"

#include "InvestmentActivityProtocol.pb.h"
#include "MoonCardProtocol.pb.h"
#include "pt.pb.h"

namespace InvestmentRecords {

InvestMentEntryRecord read(const InvestmentActivityProtocol::pt_investment_entry& m) {
    return {m.id(), m.stage(), m.take_state()};
}

DirectGiftRecord read(const InvestmentActivityProtocol::pt_direct_gift& m) {
    return {m.goods_id(), readRewardItems(m.award_list())};
}

MonthCardRecord read(const MoonCardProtocol::pt_month_card& m) {
    MonthCardRecord r;
    r.type = m.type();
    // The getter of an unset field would answer the default 0, so the presence check is what keeps
    // "no end time" apart from an end time of 0.
    if (m.has_expire_time()) {
        r.expireTime = m.expire_time();
    }
    r.giftState = m.gift_state();
    return r;
}

OfferRecord read(const MoonCardProtocol::pt_offer& m) {
    // Values are matched by position and must follow the field order of OfferRecord; isNew stays
    // false here.
    return {m.id(), m.sort(), m.limits(), m.times(), m.rmb(), m.name_id(), readRewardItems(m.award_list()),
            m.goods_id()};
}

OfferUpdateRecord read(const MoonCardProtocol::pt_offer_update& m) { return {m.id(), m.times()}; }

} // namespace InvestmentRecords
