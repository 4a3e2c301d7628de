/*
 * Sets up a client for costume tests and feeds it server state. The fixture connects the wire
 * first, then fixes the clock at kNow, fills in the own role and unlocks the feature, so a test
 * body starts from that state. Costume lists travel through the wire as server messages, while bag
 * contents are parsed straight into the bag manager.
 */
#include "fashion/FashionTestSupport.h"

#include "PropsProtocol.pb.h"
#include "core/global/GameManager.h"
#include "game/bag/model/BagManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"

namespace fashiontest {

FashionProtocol::pt_fashion rec(int64_t id, int star, int64_t expire, bool wearing, int isNew, int64_t fight,
                                int64_t nextFight) {
    FashionProtocol::pt_fashion r;
    // The record keeps 32 bits of the id, so a larger id would not survive.
    r.set_id(static_cast<int32_t>(id));
    r.set_star(star);
    r.set_expire_time(expire);
    r.set_is_wearing(wearing ? 1 : 0);
    r.set_is_new(isNew);
    r.set_fight(fight);
    r.set_fight_next_star(nextFight);
    return r;
}

void RoleInfoEar::on(const std::optional<TabRequest>& request) {
    std::optional<int64_t> tid;
    if (request && request->tabParam.isTable()) {
        const DynValue& v = request->tabParam.tableValue()->get("tid");
        // A tid that is not an integer is recorded as none.
        if (v.isInt()) {
            tid = v.intValue();
        }
    }
    opens.emplace_back(request ? request->tabType : std::nullopt, tid);
    // Taken while the request is being dispatched, so a test can tell whether the reminder was
    // cleared before the window was asked for. The client pointer must be set by then.
    reminderAtOpen.push_back(t->module<FashionManager>().getExpireRemindTid());
}

FashionFixture::FashionFixture() {
    wire = std::make_unique<ServerWire>(t);
    EXPECT_TRUE(wire->connect());
    t.ctx().gameManager().setServerTime(kNow);
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    role.setID(kRole);
    role.setSex(1);
    unlock(true);
    t.advance(0.1);
}

FashionFixture::~FashionFixture() = default;

void FashionFixture::info(const std::vector<FashionProtocol::pt_fashion>& list, int64_t total) {
    FashionProtocol::SC_FASHION_INFO msg;
    for (const auto& r : list) {
        *msg.add_fashion_list() = r;
    }
    msg.set_total_fight(total);
    wire->receive(msg);
}

void FashionFixture::bag(const std::vector<std::pair<int64_t, int64_t>>& items) {
    std::vector<PropsProtocol::pt_bag_props> records;
    // Ids and positions count up from 1 in list order, so a tid listed twice becomes two records.
    int64_t id = 1;
    for (const auto& [tid, count] : items) {
        PropsProtocol::pt_bag_props r;
        r.set_id(id);
        r.set_tid(tid);
        r.set_count(count);
        r.set_pos(static_cast<int32_t>(id));
        ++id;
        records.push_back(r);
    }
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
}

void FashionFixture::unlock(bool open) {
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Fashion, open);
}

} // namespace fashiontest
