/*
 * Converts protobuf messages into plain structs, with one read overload per message type. Nested
 * key-value lists go through readAll, which picks the overload by element type, while lists of
 * pt_item go through the local items helper.
 */
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"

#include "SevenDayActivityProtocol.pb.h"
#include "pt.pb.h"

namespace SevenDayRecords {

namespace {
// Keeps the order of the entries; an empty field gives an empty vector.
template <class Repeated>
std::vector<RewardItem> items(const Repeated& list) {
    std::vector<RewardItem> out;
    for (const pt::pt_item& m : list) {
        out.push_back({m.tid(), m.count()});
    }
    return out;
}
} // namespace

SevenDayKv read(const pt::pt_kv& m) { return {m.key(), m.value()}; }

// The values are matched to the struct by position, here and in the other overloads. Reordering
// fields in the header means reordering them here too: two swapped integers of one type would
// still compile.
SevenDayTaskRecord read(const SevenDayActivityProtocol::pt_seven_task& m) {
    return {m.task_id(),         m.day(),        m.type(), m.state(), m.name(), m.count(), m.max_count(),
            readAll(m.awards()), m.go_to_label()};
}

SevenDayProgressGiftRecord read(const SevenDayActivityProtocol::pt_seven_progress_gift& m) {
    return {m.id(), m.state(), m.tid(), m.num(), m.progress_need()};
}

SevenDayGiftRecord read(const SevenDayActivityProtocol::pt_seven_gift& m) {
    return {m.id(),         m.inter_id(),          m.name(),    m.rmb(), m.limits(), m.times(),
            m.double_tid(), items(m.award_list()), m.goods_id()};
}

SevenDayOrderStageRecord read(const SevenDayActivityProtocol::pt_seven_order_stage& m) {
    return {m.id(), m.progress_need(), m.take_state(), m.stage(), readAll(m.base_gift()), readAll(m.special_gift())};
}

SevenDayOrderBuyRecord read(const SevenDayActivityProtocol::pt_seven_order_buy& m) {
    return {items(m.award_list()), m.goods_id()};
}

SevenDayRechargeRecord read(const SevenDayActivityProtocol::pt_seven_total_charge& m) {
    return {m.id(), m.need_charge(), m.state(), readAll(m.award())};
}

} // namespace SevenDayRecords
