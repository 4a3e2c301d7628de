/*
 * Writes the item and equipment tables as Lua text, pushes worn sets, forge records and bag
 * contents straight into the managers' parse methods, and turns the frames the client sent back
 * into readable text. A test builds its ClientFixture from the table options first and then a
 * Forge on top, whose constructor sets the role id and career that later records and career-bound
 * rows rely on. Table rows and messages take their tids from the same header formulas, so a
 * changed formula moves both sides together. The network helpers run frames themselves and need no
 * Forge.
 */
#include "ForgeTestSupport.h"

#include <memory>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "PropsProtocol.pb.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"

namespace forgetest {

namespace {

// The tid serves as key, name and sort value, so rows sort by tid. Job stays 0 unless a row is
// meant for one career. The trailing comma is fine before the closing brace, as Lua allows it.
std::string itemRow(int64_t tid, int64_t type, int64_t subType, int64_t subSubType, int64_t colour, int64_t job = 0) {
    const std::string t = std::to_string(tid);
    return "    [" + t + "] = { name = \"i" + t + "\", type = " + std::to_string(type) +
           ", subtype = " + std::to_string(subType) + ", sub_subtype = " + std::to_string(subSubType) +
           ", sort = " + t + ", job = " + std::to_string(job) + ", max_num = 999, default_color = " + std::to_string(colour) +
           ", icon = {1} },\n";
}

// Only tier and star vary; the remaining columns are constant, so pieces do not differ by their
// attributes.
std::string equipRow(int64_t tid, int zs, int star) {
    return "    [" + std::to_string(tid) + "] = { star = " + std::to_string(star) +
           ", list = {}, equip_att = 100, zhuansheng = " + std::to_string(zs) + ", suit = 0, type = 0 },\n";
}

} // namespace

// Tries the top-level messages of the file until one has the frame's packet id, then builds that
// message by reflection. A message with no fields set gives its bare name. A frame of another
// protocol file, or a file name the pool does not know, gives "id " and the number.
std::string decodeFrame(const FakeGameServer::Frame& f, const char* protoFile) {
    namespace gp = google::protobuf;
    const gp::FileDescriptor* file = gp::DescriptorPool::generated_pool()->FindFileByName(protoFile);
    for (int i = 0; file && i < file->message_type_count(); ++i) {
        const gp::Descriptor* d = file->message_type(i);
        if (packetIdOf(d) == f.id) {
            // New() hands ownership to the caller, so the pointer is wrapped at once.
            std::unique_ptr<gp::Message> m(gp::MessageFactory::generated_factory()->GetPrototype(d)->New());
            m->ParseFromString(f.body);
            const std::string fields = m->ShortDebugString();
            return d->name() + (fields.empty() ? "" : " " + fields);
        }
    }
    return "id " + std::to_string(f.id);
}

bool pumpUntil(ClientFixture& app, const std::function<bool()>& done) {
    // The condition is tested before each frame, so one that already holds costs no frames. It is
    // asked once more after the loop, which may have ended on the limit; it should therefore be
    // harmless to call repeatedly.
    for (int i = 0; i < 600 && !done(); ++i) {
        app.frames(1);
    }
    return done();
}

bool connectToServer(ClientFixture& app) {
    app.game().network().connect("127.0.0.1", app.server().port());
    // The count must be exactly 1, so this suits a server that has accepted no client before.
    if (!pumpUntil(app, [&] { return app.server().accepted() == 1; })) {
        return false;
    }
    app.advance(1.0);
    return true;
}

std::vector<std::string> sentSince(ClientFixture& app, size_t from, const char* protoFile) {
    // The frames run before the list is read, giving packets of the last action time to arrive. A
    // caller notes the size of received() before acting and passes it as the start; a start at or
    // past the end gives an empty list.
    app.frames(20);
    std::vector<std::string> out;
    const auto& all = app.server().received();
    for (size_t i = from; i < all.size(); ++i) {
        out.push_back(decodeFrame(all[i], protoFile));
    }
    return out;
}

FixtureOptions options(std::vector<std::pair<std::string, std::string>> extra) {
    using namespace PropsConst;
    std::string items = "local item_data = {\n", equips = "local equip_attr_cfg = {\n";
    // Each position gets an orange worn template and purple spares of tiers 0 to 2. Position 5,
    // for example, gets 900005, then 800005, 800105 and 800205. Every item row has an equipment
    // row with the same tid beside it.
    for (int pos = EquipSubType::Weapon; pos <= EquipSubType::Grail; ++pos) {
        items += itemRow(wornTid(pos), PropsType::RoleEquip, pos, 0, ColorType::ORANGE);
        equips += equipRow(wornTid(pos), 0, 0);
        for (int zs = 0; zs <= 2; ++zs) {
            items += itemRow(spareTid(zs, pos), PropsType::RoleEquip, pos, 0, ColorType::PURPLE);
            equips += equipRow(spareTid(zs, pos), zs, 0);
        }
    }
    // Tier-3 spares of the own career, and one of another.
    for (int pos = EquipSubType::Weapon; pos <= EquipSubType::Grail; ++pos) {
        // These rows are kept out of the loop above because they carry a job, while the lower
        // tiers leave it at 0.
        items += itemRow(spareTid(3, pos), PropsType::RoleEquip, pos, 0, ColorType::PURPLE, kCareer);
        equips += equipRow(spareTid(3, pos), 3, 0);
    }
    // The tids 800098 and 800099 lie in the tier-0 spare range, so they stay unique only while
    // positions remain below 98.
    items += itemRow(kOtherCareerSpare, PropsType::RoleEquip, EquipSubType::Clothes, 0, ColorType::PURPLE, kCareer + 1);
    equips += equipRow(kOtherCareerSpare, 3, 0);
    items += itemRow(kStarredSpare, PropsType::RoleEquip, EquipSubType::Clothes, 0, ColorType::PURPLE);
    equips += equipRow(kStarredSpare, 0, 1);
    for (int64_t tid : {kStrengthenStone, kMasterStone, kEvolutionStone, kEvolutionStone2, kBreakStone, kBlessStone,
                        kRebirthStone, kRebirthJewel, kEnchantStone, kLockStone, kEnchantBreakStone, kPurplePointItem,
                        kOrangePointItem, kQuenchStone, kResonanceStone}) {
        items += itemRow(tid, PropsType::Normal, 1, 0, ColorType::GREEN);
    }
    for (int64_t tid : {kAtkMould, kHpMould}) {
        items += itemRow(tid, PropsType::Normal, NormalSubType::EquipWashMould, 0, ColorType::ORANGE);
    }
    for (int level = 1; level <= 10; ++level) {
        // The gem level goes into the sub_subtype column and also into the tid: level 10 of type
        // 11 is 4010011. Types must stay below 1000 or they would run into the next level.
        for (int type : {1, 2, 3, 11}) {
            items += itemRow(gemTid(level, type), PropsType::Normal, NormalSubType::Gem, level, ColorType::BLUE);
        }
    }
    FixtureOptions o;
    o.files = {{"config/item_data.tbl", items + "}\nreturn item_data\n"},
               {"config/equip_attr_cfg.tbl", equips + "}\nreturn equip_attr_cfg\n"}};
    for (auto& file : extra) {
        o.files.push_back(std::move(file));
    }
    return o;
}

std::function<void(EquipDataProtocol::SC_EQUIP_DETAIL&)> wash(WashLines saved, WashLines unsaved, std::vector<int> locks) {
    // The lists are captured by copy because the function outlives this call. It appends to the
    // message, so applying it twice to one message would double the lines.
    return [=](EquipDataProtocol::SC_EQUIP_DETAIL& m) {
        for (const auto& [type, ratio] : saved) {
            EquipDataProtocol::pt_equip_wash_line* l = m.add_wash_attr();
            l->set_type(type);
            l->set_ratio(ratio);
        }
        for (const auto& [type, ratio] : unsaved) {
            EquipDataProtocol::pt_equip_wash_line* l = m.add_wash_unsaved_attr();
            l->set_type(type);
            l->set_ratio(ratio);
        }
        for (int i : locks) {
            m.add_wash_lock(i);
        }
    };
}

// The id set here is the one that record() sends as the player, and the career matches the job of
// the tier-3 spares. Only a reference to the app is kept, so the app must outlive this object.
Forge::Forge(ClientFixture& app) : mApp(app) {
    RoleBaseVo& role = app.module<RoleManager>().getRoleBaseVo();
    role.setID(kRole);
    role.setCareer(kCareer);
}

void Forge::wear(int zs, const std::vector<int>& positions) {
    BagBaseManager::Records records;
    for (int pos : positions) {
        PropsProtocol::pt_bag_props& r = records.emplace_back();
        // The template depends on the position alone; the tier shows in the piece id and in the
        // bag type below. Position 3 of tier 2 has id 203 and tid 900003, and in tier 0 it has id
        // 3 and the same tid.
        r.set_id(pieceId(zs, pos));
        r.set_tid(wornTid(pos));
        r.set_count(1);
        r.set_pos(pos);
    }
    mApp.module<RoleEquipManager>().parseDataMsg(PropsConst::getEquipBagTypeByZsLv(zs), 12, records);
}

void Forge::record(int zs, int pos, const std::function<void(EquipDataProtocol::SC_EQUIP_DETAIL&)>& edit) {
    EquipDataProtocol::SC_EQUIP_DETAIL msg;
    msg.set_player_id(kRole);
    msg.set_id(pieceId(zs, pos));
    msg.set_source(PropsConst::SourceType::Figure);
    msg.set_tid(wornTid(pos));
    msg.set_zs_lv(zs);
    msg.set_sub_type(pos);
    // The edit comes last, so it can override any of the values above. An empty function has to be
    // skipped, since calling one throws.
    if (edit) {
        edit(msg);
    }
    mApp.module<EquipDataManager>().parseEquipDetail(msg);
}

void Forge::bag(const std::vector<std::pair<int64_t, int64_t>>& contents) {
    BagBaseManager::Records records;
    // Ids start at 5001 on each call and also serve as bag positions, which keeps both unique
    // within a bag and well away from worn ids such as 203.
    int64_t id = 5000;
    for (const auto& [tid, count] : contents) {
        // The range covers the spare and worn tids, while the stones start above it. A pair of
        // 800102 and 3 becomes three records of count 1; 1030001 and 3 becomes one record of count
        // 3. A count of 0 gives no equipment record, but still one record for a material.
        const bool equipment = tid >= 800000 && tid < 1000000;
        for (int64_t i = 0; i < (equipment ? count : 1); ++i) {
            PropsProtocol::pt_bag_props& r = records.emplace_back();
            r.set_id(++id);
            r.set_tid(tid);
            r.set_count(equipment ? 1 : count);
            r.set_pos(int(id));
        }
    }
    mApp.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 500, records);
}

void Forge::open(int64_t function, bool on) { mApp.module<ModuleOpenManager>().setModuleOpen(function, on); }

void Forge::mark(int64_t function, bool on) { mApp.module<NewOpenTipManager>().setFlagValue(int(function), on); }

void Forge::setRoleZsLv(int64_t level) { mApp.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(level); }

} // namespace forgetest
