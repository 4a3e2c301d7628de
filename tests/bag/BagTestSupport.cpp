/*
 * Builds the data and the event recorder that the bag tests share. The config tables are written
 * as Lua text and handed to the fixture as files, so item, equipment, suit and language data must
 * agree with one another on template and suit ids. The recorder subscribes to one store and to the
 * bus and puts both kinds of event into one list, so their relative order can be compared. It
 * unsubscribes in its destructor through references it does not own, so it has to be destroyed
 * before the store and the fixture.
 */
#include "BagTestSupport.h"

#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/props/PropsConst.h"
#include "game/tip/Alert.h"

namespace bagtest {
namespace {

// Writes one entry of the item table, keyed by the template id, which also serves as the icon.
// Fields without a parameter are the same for every item. The name goes between quotes as it is,
// so it must hold no quote or backslash.
std::string itemRow(int64_t tid, const std::string& name, int64_t type, int64_t subtype, int64_t sort,
                    int64_t color = 2) {
    return "    [" + std::to_string(tid) + "] = { name = \"" + name + "\", type = " + std::to_string(type) +
           ", subtype = " + std::to_string(subtype) + ", sub_subtype = 0, sort = " + std::to_string(sort) +
           ", job = 0, min_level = 1, max_num = 999, is_batch = 0, default_color = " + std::to_string(color) +
           ", icon = {" + std::to_string(tid) + "}, uicode = 0, bag_fastuse = 0, access = {} },\n";
}

} // namespace

FixtureOptions options() {
    using namespace PropsConst;
    const int64_t normal = PropsType::Normal, equip = PropsType::RoleEquip, task = PropsType::Task;
    // Each table is a complete chunk: a local table, its rows and a return. Rows end in a comma,
    // which Lua allows after the last one too.
    std::string items = "local item_data = {\n";
    // Sort values join a leading digit for the kind with the template id, as in 3000000008 for
    // scroll 8, so no two rows tie. The gem is the exception: its type is normal, but its
    // 6000000000 is the largest value of all.
    items += itemRow(kPotion, "药水", normal, 1, 3000000007);
    items += itemRow(kScroll, "卷轴", normal, 2, 3000000008, 4);
    items += itemRow(kQuestItem, "信件", task, 1, 1000000009);
    items += itemRow(kCloak, "披风", PropsType::Figure, 1, 2000000010);
    items += itemRow(kPlainSword, "铁剑", equip, EquipSubType::Weapon, 5000000020);
    items += itemRow(kSuitSword, "套装剑", equip, EquipSubType::Weapon, 5000000021);
    items += itemRow(kSuitClothes, "套装衣", equip, EquipSubType::Clothes, 5000000022);
    items += itemRow(kSuitGlove, "套装手套", equip, EquipSubType::Glove, 5000000023);
    items += itemRow(kSuitArms, "套装护臂", equip, EquipSubType::Arms, 5000000024);
    items += itemRow(kSuitGuard, "护符", equip, EquipSubType::Defend, 5000000025);
    items += itemRow(kOtherSuitSword, "另一套装剑", equip, EquipSubType::Weapon, 5000000026);
    items += itemRow(kPetCollar, "项圈", PropsType::PetEquip, 1, 4000000030);
    items += itemRow(PropsTid::TavrinCoinGem, "宝石", normal, 3, 6000000000, 5);
    items += "}\nreturn item_data\n";
    // The arguments are not in the order of the fields they fill: score becomes equip_att, zs
    // becomes zhuansheng. A suit of 0 is used for the sword outside the suits.
    auto equipRow = [](int64_t tid, int zs, int64_t suit, int64_t score) {
        return "    [" + std::to_string(tid) + "] = { star = 0, list = {}, equip_att = " + std::to_string(score) +
               ", zhuansheng = " + std::to_string(zs) + ", demons_devour = 0, suit = " + std::to_string(suit) +
               ", type = 0 },\n";
    };
    std::string equips = "local equip_attr_cfg = {\n";
    equips += equipRow(kPlainSword, 0, 0, 100);
    equips += equipRow(kSuitSword, 0, 5, 500);
    equips += equipRow(kSuitClothes, 0, 5, 400);
    equips += equipRow(kSuitGlove, 0, 5, 300);
    // The only piece with a zhuansheng above 0, and also the one with the highest score, so
    // picking by score alone and picking by level give different results.
    equips += equipRow(kSuitArms, 2, 5, 900);
    // Belongs to suit 5, but its slot, Defend, is not in that suit's pos_list below. It separates
    // membership by suit id from membership by slot.
    equips += equipRow(kSuitGuard, 0, 5, 50);
    equips += equipRow(kOtherSuitSword, 0, 6, 600);
    equips += "}\nreturn equip_attr_cfg\n";
    // The slot numbers are turned into text once, so the suit table follows the constants and
    // needs no literal slot numbers.
    const std::string w = std::to_string(EquipSubType::Weapon), c = std::to_string(EquipSubType::Clothes),
                      g = std::to_string(EquipSubType::Glove), a = std::to_string(EquipSubType::Arms);
    // Suit 5 lists four slots but has effects at 2, 4 and 6 pieces, so its highest step is larger
    // than its slot list. Suit 6 has one slot and an effect at a single piece.
    std::string suits =
        "local equip_suit_cfg = {\n"
        "    [5] = { name = \"测试套装\", pos_list = {" +
        w + ", " + c + ", " + g + ", " + a +
        "}, effect = { [2] = { attr = {}, skill = {} }, [4] = { attr = {}, skill = {} }, [6] = { attr "
        "= {}, skill = {} } } },\n"
        "    [6] = { name = \"另一套装\", pos_list = {" +
        w + "}, effect = { [1] = { attr = {}, skill = {} } } },\n}\nreturn equip_suit_cfg\n";
    // A raw string, so the quotes need no escapes. The text under 202195 is compared word for word
    // in the controller's prompt test, so the two have to change together.
    const std::string language = R"(
local language = {
    [202193] = { show = 1, string = "整理背包" },
    [202194] = { show = 1, string = "背包已满" },
    [202195] = { show = 1, string = "背包快满了" },
    [202196] = { show = 1, string = "全部" },
    [202197] = { show = 1, string = "道具" },
    [202198] = { show = 1, string = "装备" },
    [202199] = { show = 1, string = "宠物装备" },
    [202200] = { show = 1, string = "任务" },
}
return language
)";
    FixtureOptions o;
    // Keyed by config path, with the whole chunk as the content.
    o.files = {{"config/item_data.tbl", items},
               {"config/equip_attr_cfg.tbl", equips},
               {"config/equip_suit_cfg.tbl", suits},
               {"config/language.tbl", language}};
    return o;
}

// Sets these five fields and leaves the rest of the message at its protobuf defaults. With pos and
// bind left out, both are 0.
PropsProtocol::pt_bag_props rec(int64_t id, int64_t tid, int64_t count, int pos, int bind) {
    PropsProtocol::pt_bag_props r;
    r.set_id(id);
    r.set_tid(tid);
    r.set_count(count);
    r.set_pos(pos);
    r.set_bind(bind);
    return r;
}

std::vector<int64_t> ids(const BagBaseManager::ItemList& list) {
    std::vector<int64_t> out;
    // Follows the order of the list and reads through each pointer, so entries must not be null.
    // Duplicates are kept, which lets a test compare both order and length.
    for (const auto& item : list) {
        out.push_back(item->getId());
    }
    return out;
}

std::vector<int64_t> counts(const BagBaseManager::ItemList& list) {
    std::vector<int64_t> out;
    for (const auto& item : list) {
        out.push_back(item->getCount());
    }
    return out;
}

// Listeners are registered by method and object. Each one added here needs its matching removal in
// the destructor, or the store could call a recorder that is gone.
StoreRecorder::StoreRecorder(ClientFixture& app, BagBaseManager& store) : mApp(app), mStore(&store) {
    store.addEventListener<&StoreRecorder::onInit>(BagBaseManager::EventName::INIT_COMPLETE, this);
    store.addEventListener<&StoreRecorder::onUpdate>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
    store.addEventListener<&StoreRecorder::onSize>(BagBaseManager::EventName::BAG_SIZE_CHANGE, this);
    store.addEventListener<&StoreRecorder::onThingTip>(BagBaseManager::EventName::THING_TIP_CHANGE, this);
    listenBus();
}

// Watches only the two events of the equipment store, whose update record has its own type and
// therefore its own handler. The bag store's pointer stays null.
StoreRecorder::StoreRecorder(ClientFixture& app, RoleEquipManager& store) : mApp(app), mEquip(&store) {
    store.addEventListener<&StoreRecorder::onInit>(RoleEquipManager::EventName::INIT_COMPLETE, this);
    store.addEventListener<&StoreRecorder::onEquipUpdate>(RoleEquipManager::EventName::UPDATE_COMPLETE, this);
    listenBus();
}

StoreRecorder::~StoreRecorder() {
    // Each constructor sets one of the two store pointers, so one of these branches runs. The bus
    // listener is removed without a test because both constructors add it.
    if (mStore) {
        mStore->removeEventListener<&StoreRecorder::onInit>(BagBaseManager::EventName::INIT_COMPLETE, this);
        mStore->removeEventListener<&StoreRecorder::onUpdate>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
        mStore->removeEventListener<&StoreRecorder::onSize>(BagBaseManager::EventName::BAG_SIZE_CHANGE, this);
        mStore->removeEventListener<&StoreRecorder::onThingTip>(BagBaseManager::EventName::THING_TIP_CHANGE, this);
    }
    if (mEquip) {
        mEquip->removeEventListener<&StoreRecorder::onInit>(RoleEquipManager::EventName::INIT_COMPLETE, this);
        mEquip->removeEventListener<&StoreRecorder::onEquipUpdate>(RoleEquipManager::EventName::UPDATE_COMPLETE, this);
    }
    mApp.bus().removeEventListener<&StoreRecorder::onRedPoint>(Event::MAIN_MENU_REDPOINTS_CHANGE, this);
}

void StoreRecorder::listenBus() {
    mApp.bus().addEventListener<&StoreRecorder::onRedPoint>(Event::MAIN_MENU_REDPOINTS_CHANGE, this);
}

void StoreRecorder::add(std::string line) {
    // Every handler ends here, which is what puts store events and bus events into one sequence.
    lines.push_back(std::move(line));
    // Read while the event is being handled. If it is 0 and the shown count is 1 afterwards, the
    // alert came after the last event and not before it.
    alertsAtLastLine = mApp.module<Alert>().shownCount();
}

void StoreRecorder::onUpdate(const BagUpdateRecord& r) {
    // Copied, since only a reference comes in. Each record is stored with its line, so the nth
    // UPDATE_COMPLETE line belongs to the nth entry of updates.
    updates.push_back(r);
    add("UPDATE_COMPLETE");
}

void StoreRecorder::onEquipUpdate(const EquipUpdateRecord& r) {
    equipUpdates.push_back(r);
    // The same text as for a bag store. The two cannot be confused, because a recorder watches
    // only one store.
    add("UPDATE_COMPLETE");
}

void StoreRecorder::onRedPoint(const int64_t& functionId, const bool& state) {
    // The function id and the state are part of the line, so a test can tell a red point going on
    // from one going off by comparing text.
    add("MAIN_MENU_REDPOINTS_CHANGE " + numberToText(functionId) + (state ? " true" : " false"));
}

} // namespace bagtest
