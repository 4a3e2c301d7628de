#pragma once
#include "boss/BossClock.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "core/global/GameManager.h"
#include "game/bag/model/BagManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "game/singleBoss/demons/model/DemonsManager.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace demonstest {

using SceneConst::SceneType;
using bossclock::kNow;
using bossclock::kRoleId;
constexpr int kWarrior = 1;
constexpr int kMage = 2;

// Equipment of the test bag: own career is the warrior's.
struct Piece {
    int64_t tid;
    int job;
    int64_t colour;
    int64_t devour;
    int star;
    int zs;
};
namespace C = PropsConst::ColorType;
inline const std::vector<Piece>& pieces() {
    static const std::vector<Piece> list{
        {2000001, kWarrior, C::GREEN, 10, 0, 0},  // a default pick
        {2000002, kWarrior, C::BLUE, 20, 0, 0},   // own career above green
        {2000003, kMage, C::PURPLE, 30, 0, 0},    // another career's
        {2000004, kWarrior, C::ORANGE, 50, 0, 0}, // own orange
        {2000005, kMage, C::GREEN, 5, 1, 0},      // starred: not a default pick
        {2000006, kWarrior, C::WHITE, 0, 0, 0},   // not devourable
        {2000007, kMage, C::ORANGE, 40, 0, 1},    // another career's orange of a rebirth tier
        {2000008, 0, C::WHITE, 8, 0, 0},          // any career, white: a default pick
    };
    return list;
}

inline std::string itemRow(int64_t tid, int64_t type, int job, int64_t colour) {
    return "    [" + std::to_string(tid) + "] = { name = \"物品" + std::to_string(tid) +
           "\", type = " + std::to_string(type) + ", subtype = " + std::to_string(PropsConst::EquipSubType::Weapon) +
           ", sub_subtype = 0, sort = " + std::to_string(5000000000 + tid) + ", job = " + std::to_string(job) +
           ", min_level = 1, max_num = 1, is_batch = 0, default_color = " + std::to_string(colour) + ", icon = {" +
           std::to_string(tid) + "}, uicode = 0, bag_fastuse = 0, access = {} },\n";
}

// The shipped tables, with the test's items, catalogue and award packages.
inline FixtureOptions demonsOptions() {
    std::string items = "local item_data = {\n";
    std::string equips = "local equip_attr_cfg = {\n";
    for (const Piece& p : pieces()) {
        items += itemRow(p.tid, PropsConst::PropsType::RoleEquip, p.job, p.colour);
        equips += "    [" + std::to_string(p.tid) + "] = { star = " + std::to_string(p.star) +
                  ", list = {}, equip_att = 1, zhuansheng = " + std::to_string(p.zs) +
                  ", demons_devour = " + std::to_string(p.devour) + ", suit = 0, type = 0 },\n";
    }
    // Drops: 3000001 warrior blue, 3000002 any-career orange, 3000003 mage red, 3000004 warrior
    // green; the challenge item 1033116.
    items += itemRow(3000001, 1, kWarrior, C::BLUE) + itemRow(3000002, 1, 0, C::ORANGE) +
             itemRow(3000003, 1, kMage, C::RED) + itemRow(3000004, 1, kWarrior, C::GREEN) +
             itemRow(1033116, 1, 0, C::GREEN);
    items += "}\nreturn item_data\n";
    equips += "}\nreturn equip_attr_cfg\n";
    const std::string packages = R"(
local award_config = {
    [1040012] = { list = { { tid = 3000003, num = 1 } } },
    [1040022] = { list = { { tid = 3000001, num = 1 }, { tid = 3000003, num = 1 }, { tid = 3000004, num = 2 }, { tid = 3000002, num = 1 } } },
    [1040032] = { list = { { tid = 3000002, num = 3 } } },
}
return award_config
)";
    FixtureOptions o;
    o.files = {{"config/item_data.tbl", items},
               {"config/equip_attr_cfg.tbl", equips},
               {"config/award_config.tbl", packages}};
    return o;
}

// A started client on the fake game server, its warrior role known, the heart demon open.
struct DemonsDesk : ::testing::Test {
    explicit DemonsDesk(FixtureOptions options = demonsOptions()) : t(std::move(options), Start::NoWindows) {}
    ClientFixture t;
    std::unique_ptr<ServerWire> wire;
    int64_t nextId = 1;

    void SetUp() override {
        wire = std::make_unique<ServerWire>(t);
        ASSERT_TRUE(wire->connect());
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(kRoleId);
        role.setCareer(kWarrior);
        role.setSex(1);
        t.ctx().gameManager().setServerTime(kNow);
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::HeartBoss, true);
        t.advance(1.0);
    }
    DemonsManager& demons() { return t.module<DemonsManager>(); }

    static PropsProtocol::pt_bag_props record(int64_t id, int64_t tid, int64_t colour, int64_t count = 1) {
        PropsProtocol::pt_bag_props r;
        r.set_id(id);
        r.set_tid(tid);
        r.set_count(count);
        r.set_color(int32_t(colour));
        r.set_pos(int32_t(id));
        return r;
    }
    // The bag holds one of each test piece, instance id = position in the list + 1.
    void fillBag() {
        std::vector<PropsProtocol::pt_bag_props> records;
        int64_t id = 1;
        for (const Piece& p : pieces()) {
            records.push_back(record(id++, p.tid, p.colour));
        }
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
    }
    // The template ids of a list of items, in order.
    static std::vector<int64_t> tids(const std::vector<std::shared_ptr<const PropsVo>>& list) {
        std::vector<int64_t> out;
        for (const auto& item : list) {
            out.push_back(item->getTid());
        }
        return out;
    }
    std::vector<int64_t> chosenTids() {
        std::vector<int64_t> out;
        for (const auto& [id, item] : demons().getLevUpEquips()) {
            out.push_back(item->getTid());
        }
        return out;
    }
    // The scene service enters a scene of that type.
    void enter(SceneType type, int64_t tid = 1001) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
};

} // namespace demonstest
