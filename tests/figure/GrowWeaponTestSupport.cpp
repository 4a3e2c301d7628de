/*
 * Builds what the weapon tests run on: short makers for protobuf messages, a generated item table,
 * and a fixture with a connected server and a prepared role. weaponOptions puts the generated
 * table into the options, and the constructor starts the client from them. After that, bag and
 * bagAdd hand records straight to BagManager, with no packet over the wire. Both number their
 * records from the same running id, so items of separate calls never share one.
 */
#include "figure/GrowWeaponTestSupport.h"

#include <fstream>
#include <sstream>

#include "PropsProtocol.pb.h"
#include "game/bag/model/BagManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"

namespace weapontest {

pt::pt_grow_weapon skin(int64_t tid, int star, int level, int exp) {
    pt::pt_grow_weapon w;
    w.set_tid(tid);
    w.set_star(star);
    w.set_level(level);
    w.set_exp(exp);
    return w;
}

pt::pt_grow_soul soul(int id, int num, int max) {
    pt::pt_grow_soul s;
    s.set_soul_id(id);
    s.set_soul_num(num);
    s.set_max(max);
    return s;
}

pt::pt_kv kv(int key, int64_t value) {
    pt::pt_kv k;
    k.set_key(key);
    k.set_value(value);
    return k;
}

namespace {
// Builds one Lua row keyed by tid. Only the id and the three type columns vary. The trailing comma
// is needed because the rows are simply joined between the braces.
std::string itemRow(int64_t tid, int64_t type, int64_t subType, int64_t subSub) {
    const std::string id = std::to_string(tid);
    return "    [" + id + "] = { name = \"物品" + id + "\", type = " + std::to_string(type) +
           ", subtype = " + std::to_string(subType) + ", sub_subtype = " + std::to_string(subSub) +
           ", sort = 2000000000, job = 0, min_level = 1, max_num = 999, is_batch = 1, default_color = 5, "
           "destroyable = 1, icon = {" +
           id +
           "}, uicode = 0, itemkind = \"\", itemdes = \"\", getdes = \"\", market_ftype = 0, drop_effect = 0, "
           "usecon = \"1级\", sex = 0, bag_tabtype = 0, bag_fastuse = 0, corner_icon = 0, light = 0, chip_sign = "
           "0, access = {} },\n";
}
} // namespace

FixtureOptions weaponOptions(std::vector<std::pair<std::string, std::string>> extra) {
    using namespace PropsConst;
    std::string items = "local item_data = {\n";
    items += itemRow(kPotion, PropsType::Normal, 1, 0);
    for (int64_t tid : {kRightMaterial, kLeftMaterial}) {
        items += itemRow(tid, PropsType::Normal, NormalSubType::FigureMaterial, 0);
    }
    // Each weapon gets one activation item per career and hand, and sub_subtype carries the
    // weapon's number. For career 1 and weapon 101 the right item is 1020000 + 100 + 101 - 100 =
    // 1020101 (kActive101); the left one is 1030101 (kActive201), for weapon 201.
    for (int64_t weapon = 101; weapon <= 108; ++weapon) {
        for (int64_t career = 1; career <= 3; ++career) {
            items += itemRow(1020000 + career * 100 + weapon - 100, PropsType::Figure,
                             FigureSubType::RightWeaponActive, weapon);
            items += itemRow(1030000 + career * 100 + weapon - 100, PropsType::Figure,
                             FigureSubType::LeftWeaponActive, weapon + 100);
        }
    }
    for (int64_t tid = 1011036; tid <= 1011038; ++tid) {
        items += itemRow(tid, PropsType::Figure, 1, 0);
    }
    for (int64_t tid = 1061001; tid <= 1061012; ++tid) {
        items += itemRow(tid, PropsType::Normal, NormalSubType::WeaponSpirit, 0);
    }
    // The wing line's: its materials, the special skins' items and the souls.
    for (int64_t tid : {kWingMaterial, kWingSkillCost}) {
        items += itemRow(tid, PropsType::Normal, NormalSubType::FigureMaterial, 0);
    }
    for (int64_t tid : {kWingItem201, kWingItem202, kWingItem203, kWingSoul1, kWingSoul2, kWingSoul3}) {
        items += itemRow(tid, PropsType::Figure, 1, 0);
    }
    items += "}\nreturn item_data\n";
    FixtureOptions o;
    o.files = {{"config/item_data.tbl", items}};
    o.files.insert(o.files.end(), extra.begin(), extra.end());
    return o;
}

std::string patchedTable(const std::string& table, const std::string& from, const std::string& to) {
    std::ifstream in(std::string(CLIENT_RES_DIR) + "/config/" + table + ".tbl");
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    // Only the first match is replaced. When the text is absent the test is marked failed, but the
    // table still comes back unchanged.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << table << " holds " << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The wire is built on the client, so t must exist first; as t is also declared first, the wire is
// destroyed before it. A failed connect is only recorded, since ASSERT_TRUE can't be used in a
// constructor.
WeaponFixture::WeaponFixture(FixtureOptions options) : t(std::move(options), Start::NoWindows) {
    wire = std::make_unique<ServerWire>(t);
    EXPECT_TRUE(wire->connect());
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    role.setCareer(1);
    role.setZhuanShengLevel(6);
    t.advance(0.1);
}

WeaponFixture::~WeaponFixture() = default;

BagBaseManager::Records WeaponFixture::records(const std::vector<std::pair<int64_t, int64_t>>& items) {
    BagBaseManager::Records out;
    for (const auto& [tid, count] : items) {
        PropsProtocol::pt_bag_props r;
        // Id and position both take the running number, which is not reset between calls: two
        // items in a first call get 1 and 2, and the next call goes on with 3.
        r.set_id(mNextId);
        r.set_tid(tid);
        r.set_count(count);
        r.set_pos(static_cast<int32_t>(mNextId));
        ++mNextId;
        out.push_back(r);
    }
    return out;
}

// Since no update event follows, a test that needs red points or an open panel to match the new
// contents refreshes them by hand.
void WeaponFixture::bag(const std::vector<std::pair<int64_t, int64_t>>& items) {
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 200, records(items));
}

void WeaponFixture::bagAdd(const std::vector<std::pair<int64_t, int64_t>>& items) {
    t.module<BagManager>().parseDataUpdateMsg(records(items), {}, PropsConst::BagType::BAG_TYPE_BAG);
}

void WeaponFixture::unlockSoul(bool open) {
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::RightWeaponSoul, open);
}

} // namespace weapontest
