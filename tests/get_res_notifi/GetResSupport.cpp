/*
 * Builds the world the pop-up tests run in: configuration tables written as Lua text, plus helpers
 * that feed protocol records to the client's managers. options() supplies the tables when
 * GetResWorld creates its client, and the constructor then sets the role that the rows' job and
 * min_level values are chosen against. A test loads the bag, worn equipment and unlocks with
 * ready(), enters the scene, and afterwards changes the bag with gain(). The reading helpers copy
 * template ids or log text into plain vectors, so a test compares values and holds no pointers
 * into the managers.
 */
#include "GetResSupport.h"

#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/getResNotifi/view/PropsGetView.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"

namespace getres {
namespace {

// The rows in options() fill this by position, so a field added anywhere but at the end shifts
// their values. For example {kHighLevel, "高级药", N, 1, 0, 100, 0, 50} sets subSub 0, sort 100, job
// 0 and minLv 50, and leaves batch 0 and fastUse 1.
struct Row {
    int64_t tid;
    const char* name;
    int64_t type;
    int64_t subtype;
    int64_t subSub = 0;
    int64_t sort = 1000;
    int64_t job = 0;
    int64_t minLv = 1;
    int batch = 0;
    int fastUse = 1;
    int64_t uicode = 0;
};

// The name goes between quotes unescaped, so it must not contain a quote or a backslash. The
// template id doubles as the icon.
std::string itemRow(const Row& r) {
    return "    [" + std::to_string(r.tid) + "] = { name = \"" + r.name + "\", type = " + std::to_string(r.type) +
           ", subtype = " + std::to_string(r.subtype) + ", sub_subtype = " + std::to_string(r.subSub) +
           ", sort = " + std::to_string(r.sort) + ", job = " + std::to_string(r.job) +
           ", min_level = " + std::to_string(r.minLv) + ", max_num = 999, is_batch = " + std::to_string(r.batch) +
           ", default_color = 3, icon = {" + std::to_string(r.tid) + "}, uicode = " + std::to_string(r.uicode) +
           ", bag_fastuse = " + std::to_string(r.fastUse) + ", access = {} },\n";
}

// Gives only the score and the rebirth tier. The slot comes from the subtype of the item row, so a
// complete piece of equipment needs a row in both tables.
std::string equipRow(int64_t tid, int zs, int64_t score) {
    return "    [" + std::to_string(tid) + "] = { star = 0, list = {}, equip_att = " + std::to_string(score) +
           ", zhuansheng = " + std::to_string(zs) + ", demons_devour = 0, suit = 0, type = 0 },\n";
}

} // namespace

// Runs as the initializer of GetResWorld::app, before the constructor body. Each call builds its
// text afresh, so worlds share no configuration.
FixtureOptions options() {
    using namespace PropsConst;
    const int64_t N = PropsType::Normal, E = PropsType::RoleEquip;
    const int64_t weapon = EquipSubType::Weapon, clothes = EquipSubType::Clothes, ring = EquipSubType::Ring;
    std::string items = "local item_data = {\n";
    items += itemRow({kPotion, "药水", N, 1, 0, 100, 0, 1, 1});
    // Sort 200 against the potion's 100 is what puts the scroll ahead in the queue, and
    // ShowDecisionTest relies on that order.
    items += itemRow({kScroll, "卷轴", N, 1, 0, 200});
    // The final 0 is fastUse; the values before it only repeat defaults or the usual sort, because
    // the list is positional.
    items += itemRow({kNoRemind, "杂物", N, 1, 0, 100, 0, 1, 0, 0});
    items += itemRow({kHighLevel, "高级药", N, 1, 0, 100, 0, 50});
    items += itemRow({kOtherJob, "法师书", N, 1, 0, 100, 2});
    // The sub_subtype carries the pet's id, which ties the egg to kPetPetEgg.
    items += itemRow({kPetEgg, "宠物蛋", N, NormalSubType::PetActive, kPetPetEgg});
    items += itemRow({kArmorUp, "神甲石", N, NormalSubType::ArmorPartsLvUp});
    items += itemRow({kShieldUp, "护盾石", N, NormalSubType::ShieldLvUp});
    items += itemRow({kLockedUse, "宝藏钥匙", N, 1, 0, 100, 0, 1, 0, 1, 1042});
    items += itemRow({kVipCard, "VIP卡", N, NormalSubType::VipExpCard});
    items += itemRow({kSkillBook, "技能书", N, NormalSubType::RoleSkillUpgrade});
    // Both levels lie just above the role's 40 and one apart, so a rise to 41 reaches the second
    // item but not the first.
    items += itemRow({kLevel42, "42级药", N, 1, 0, 100, 0, 42});
    items += itemRow({kLevel41, "41级药", N, 1, 0, 100, 0, 41});
    items += itemRow({PropsTid::TreasureMapNormal, "藏宝图", N, NormalSubType::TreasureMap});
    // The gem and the building tokens are marked batch-usable like the potion, yet PopUpCount
    // expects no count row for them. The is_batch value therefore cannot be what tells them apart.
    items += itemRow({PropsTid::TavrinCoinGem, "塔林宝石", N, 1, 0, 100, 0, 1, 1});
    items += itemRow({PropsTid::CampBuildingExp1, "建设令一", N, 1, 0, 100, 0, 1, 1});
    items += itemRow({PropsTid::CampBuildingExp2, "建设令二", N, 1, 0, 100, 0, 1, 1});
    items += itemRow({PropsTid::CampBuildingExp3, "建设令三", N, 1, 0, 100, 0, 1, 1});
    // Equipment sorts from 5000 upwards with a different value for each piece, above the 1000 that
    // other rows default to, so a sword and a scroll in one queue have a definite order.
    items += itemRow({kSword100, "铁剑", E, weapon, 0, 5000});
    items += itemRow({kSword200, "钢剑", E, weapon, 0, 5001});
    items += itemRow({kSword200b, "银剑", E, weapon, 0, 5002});
    items += itemRow({kClothes, "布衣", E, clothes, 0, 5003});
    items += itemRow({kTier1Sword, "转生剑", E, weapon, 0, 5004});
    // The trailing 2 is the job. It differs from the role's career 1, so the role cannot wear this
    // piece itself.
    items += itemRow({kAuctionSword, "法杖", E, weapon, 0, 5005, 2});
    items += itemRow({kAuctionRing, "法戒", E, ring, 0, 5006, 2});
    items += itemRow({kNoEntrySword, "无名剑", E, weapon, 0, 5007});
    items += itemRow({kHighScoreClothes, "皮甲", E, clothes, 0, 5008});
    items += itemRow({kTier1Worn, "旧转生剑", E, weapon, 0, 5009});
    items += "}\nreturn item_data\n";
    std::string equips = "local equip_attr_cfg = {\n";
    // kNoEntrySword has an item row but gets none here.
    // BatchUseEquipmentWithoutCatalogueEntryIsUsed depends on that gap.
    equips += equipRow(kSword100, 0, 100);
    equips += equipRow(kSword200, 0, 200);
    // The same score as kSword200, which gives a tie between two different templates.
    equips += equipRow(kSword200b, 0, 200);
    equips += equipRow(kClothes, 0, 50);
    equips += equipRow(kTier1Sword, 1, 300);
    equips += equipRow(kAuctionSword, 0, 300);
    equips += equipRow(kAuctionRing, 0, 300);
    equips += equipRow(kHighScoreClothes, 0, 80);
    // Scores 100 against the 300 of kTier1Sword in the same tier and slot, so the latter counts as
    // an improvement when this one is worn.
    equips += equipRow(kTier1Worn, 1, 100);
    equips += "}\nreturn equip_attr_cfg\n";
    const std::string auction = "local auction_item_cfg = {\n    [" + std::to_string(kAuctionSword) +
                                "] = { id = 1 },\n    [" + std::to_string(kAuctionRing) +
                                "] = { id = 2 },\n}\nreturn auction_item_cfg\n";
    // The tests compare labels and toasts with these texts literally, so a changed word must
    // change there too. The entries hold bare words: the "(5s)" expected after 穿戴 is in none of
    // them.
    const std::string language = R"(
local language = {
    [2405] = { show = 1, string = "升级" },
    [60125] = { show = 1, string = "拍卖" },
    [60126] = { show = 1, string = "穿戴" },
    [60127] = { show = 1, string = "替换" },
    [60128] = { show = 1, string = "挖宝" },
    [60129] = { show = 1, string = "使用" },
    [60130] = { show = 1, string = "太少" },
    [60131] = { show = 1, string = "太多" },
}
return language
)";
    FixtureOptions o;
    o.files = {{"config/item_data.tbl", items},
               {"config/equip_attr_cfg.tbl", equips},
               {"config/auction_item_cfg.tbl", auction},
               {"config/language.tbl", language}};
    return o;
}

// Leaves the position unset; worn() adds it for pieces that sit in a slot.
PropsProtocol::pt_bag_props rec(int64_t id, int64_t tid, int64_t count, int bind) {
    PropsProtocol::pt_bag_props r;
    r.set_id(id);
    r.set_tid(tid);
    r.set_count(count);
    r.set_bind(bind);
    return r;
}

PropsProtocol::pt_bag_props worn(int64_t id, int64_t tid, int slot) {
    PropsProtocol::pt_bag_props r = rec(id, tid, 1);
    r.set_pos(slot);
    return r;
}

// Filled from a record with the bag's type, so it reads like a bag item although no manager holds
// it.
std::shared_ptr<PropsVo> item(int64_t id, int64_t tid, int64_t count, int bind) {
    auto p = std::make_shared<PropsVo>();
    p->setPropsBagMsgData(rec(id, tid, count, bind), PropsConst::BagType::BAG_TYPE_BAG);
    return p;
}

// Level 40 lies above the default minimum of 1 and below the 41, 42 and 50 of the high-level
// items. A test that needs another level or tier overwrites it before calling ready().
GetResWorld::GetResWorld() {
    RoleBaseVo& role = app.module<RoleManager>().getRoleBaseVo();
    role.setCareer(1);
    role.setLevel(40);
}

GetResNotifiManager& GetResWorld::model() { return app.module<GetResNotifiManager>(); }

void GetResWorld::loadBag(const BagBaseManager::Records& records) {
    app.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
}

// The tier picks the equipment bag the records go to, so a tier-1 piece has to be loaded with zsLv
// 1.
void GetResWorld::loadWorn(const BagBaseManager::Records& records, int zsLv) {
    app.module<RoleEquipManager>().parseDataMsg(PropsConst::getEquipBagTypeByZsLv(zsLv), 12, records);
}

void GetResWorld::loadUnlocks(const std::vector<int64_t>& ids) {
    app.module<ModuleOpenManager>().setModuleOpenList(ids);
}

// The bag comes last, so unlocks and worn equipment are already in place when its items arrive.
// The unlock list passed is empty; a test that needs features open calls loadUnlocks() after this.
void GetResWorld::ready(const BagBaseManager::Records& bag) {
    loadUnlocks({});
    loadWorn();
    loadBag(bag);
}

// The state is set first because listeners of the event read it: with the state still below
// scene-entered, the event leaves the pop-up closed.
void GetResWorld::enterScene() {
    app.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    app.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
}

// The removed list holds item ids, not template ids: gain({}, {1}) takes away the item with id 1
// and adds nothing.
void GetResWorld::gain(const BagBaseManager::Records& records, const std::vector<int64_t>& removed) {
    app.module<BagManager>().parseDataUpdateMsg(records, removed, PropsConst::BagType::BAG_TYPE_BAG);
}

std::vector<int64_t> GetResWorld::queueTids() {
    std::vector<int64_t> out;
    for (const auto& e : model().getList()) {
        out.push_back(e->getTid());
    }
    return out;
}

std::vector<int64_t> GetResWorld::shownTids() {
    std::vector<int64_t> out;
    for (const auto& e : model().getShowList()) {
        out.push_back(e->getTid());
    }
    return out;
}

// Null while the pop-up is closed, which is how the tests check that it is not on show.
PropsGetView* GetResWorld::view() { return dynamic_cast<PropsGetView*>(app.ui().getOpenedUI("PropsGetView")); }

// Lines pile up over the life of the client, so a test looking for a new one compares the count or
// reads the last entry.
std::vector<std::string> GetResWorld::propsGetLines() {
    std::vector<std::string> out;
    for (const auto& e : app.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::PropsGet)) {
        out.push_back(e.content);
    }
    return out;
}

// The temporary pointer lets go of the item after the call, so only the result is left to check.
GetResNotifiManager::AddResult GetResWorld::offer(int64_t id, int64_t tid, int64_t count, int bind) {
    return model().checkAddProps(*item(id, tid, count, bind));
}

} // namespace getres
