/*
 * Describes the configuration tables as data and reports where a parsed table departs from its
 * description. `makeAll` ties a table name to a record shape, to an id field or a key rule, and
 * where the number is fixed to a row count. `check` walks the rows and hands each to a `Checker`,
 * whose `record`, `value` and `element` call one another to follow nested records. Faults are
 * gathered as messages with a path to the cell, so one run shows them together. References are
 * looked up in the `Loaded` tables the caller passes in. Shapes point to one another by address,
 * so they must live as long as the program.
 */
#include "config_tables/TableShapes.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/utils/NumberText.h"
#include "game/placeBoss/PlaceBossId.h"
#include "game/props/EquipIdCode.h"

namespace shapes {

namespace {

using K = Kind;

// A field is given by name, kind, whether it is required, the shape of its nested records, the
// table its value refers to, and the field that must repeat a map's key. The helpers fill in the
// leading members and leave the rest at their defaults.
Field req(std::string_view name, Kind kind) { return {name, kind}; }
Field opt(std::string_view name, Kind kind) { return {name, kind, false}; }
// An item id must be a key of `item_data`. `Checker::reference` lets 0 through, so a required item
// field can still say "no item" with 0.
Field item(std::string_view name, bool required = true) { return {name, K::Int, required, nullptr, "item_data"}; }
// The field keeps the address of `of`, so pass a shape with static lifetime. A temporary would
// bind to the reference here and be gone by the time `check` follows the pointer.
Field records(std::string_view name, const RecordShape& of, bool required = true) {
    return {name, K::Records, required, &of};
}

// These words complete messages such as "expected integer, found ..." and "missing integer". The
// switch has no default, so a compiler can point out a new kind that has no words yet; "?" covers
// a value outside the enumerators.
const char* kindText(Kind k) {
    switch (k) {
    case K::Int: return "integer";
    case K::Real: return "real";
    case K::Number: return "number";
    case K::Text: return "string";
    case K::IntList: return "list of integers";
    case K::RealList: return "list of reals";
    case K::TextList: return "list of strings";
    case K::Records: return "list of records";
    case K::RecordMap: return "map of records";
    case K::Link: return "table link";
    case K::Pair: return "two-element list";
    case K::Pairs: return "list of two-element lists";
    case K::Lines: return "list of lines";
    case K::NodeLinks: return "list of {text, integer} pairs";
    }
    return "?";
}

// Keys within a range.
auto within(int64_t lo, int64_t hi) {
    // Both ends are inclusive. The limits are captured by value because the rule is stored in the
    // table list and runs long after this call has returned.
    return [lo, hi](int64_t key, const cfg::Table&) { return key >= lo && key <= hi; };
}
auto positive() {
    return [](int64_t key, const cfg::Table&) { return key > 0; };
}
// A missing field or one of another kind gives INT64_MIN. The key rules compare the result with
// small keys, so such a row breaks its rule without the rule having to test for presence itself.
int64_t intField(const cfg::Table& row, std::string_view field) {
    const cfg::Value* v = row.find(field);
    return v && v->isInt() ? v->intValue() : INT64_MIN;
}
// The key equals a field of the row.
auto keyEquals(std::string_view field) {
    // The lambda copies the view, not the characters, so the name must outlive the rule. String
    // literals do.
    return [field](int64_t key, const cfg::Table& row) { return key == intField(row, field); };
}

// The head, hair and leg tables share this shape. Both paths are required but may be empty
// strings, since only the kind of a text is checked.
const RecordShape kModelPair{"model pair", {req("res", K::Text), req("view_res", K::Text)}};

// The 27 fields of an item template, in the table's order.
const RecordShape kItem{"item template",
                        {req("name", K::Text),        req("type", K::Int),          req("subtype", K::Int),
                         req("sub_subtype", K::Int),  req("sort", K::Int),          req("job", K::Int),
                         req("min_level", K::Int),    req("max_num", K::Int),       req("is_batch", K::Int),
                         req("default_color", K::Int), req("destroyable", K::Int),  req("icon", K::IntList),
                         req("uicode", K::Int),       req("itemkind", K::Text),     req("itemdes", K::Text),
                         req("getdes", K::Text),      req("market_ftype", K::Int),  req("drop_effect", K::Int),
                         req("usecon", K::Text),      req("sex", K::Int),           req("bag_tabtype", K::Int),
                         req("bag_fastuse", K::Int),  req("corner_icon", K::Int),   req("light", K::Int),
                         req("chip_sign", K::Int),    req("access", K::IntList)}};

// `awardRow()` builds its shape on the first call, so it can be used here although this constant
// is initialised at program start and the function is defined further down.
const RecordShape kAwardPackage{"award package", {records("list", awardRow())}};
const RecordShape kAwardShow{"award preview", {records("list", displayRow()), records("list1", displayRow())}};

// `rand_award` must be there but may have no elements: `records` checks the rows it finds and sets
// no lower limit. A draw that gives nothing is written that way.
const RecordShape kRandEntry{"gift draw",
                             {req("rate", K::Int), req("is_repeat", K::Int), req("level", K::Int),
                              records("rand_award", awardRow())}};
const RecordShape kGift{"gift pack",
                        {req("rand_num", K::Int), records("fix_award", awardRow()), records("rand_list", kRandEntry),
                         records("select_list2", awardRow()), req("open_term", K::Int), req("is_expend", K::Int)}};

// Field names have to match the table letter for letter, `platfrom` included. A different spelling
// here would be reported twice for each row: once as a missing field and once as a field the shape
// lacks.
const RecordShape kDeposit{"recharge tier",
                           {req("rmb", K::Int), req("gold", K::Int), req("gift_gold", K::Int), req("platfrom", K::Int)}};
// Besides being an integer, `award` must be a key of `award_config` and `model` a key of
// `weapon_model`. Each test runs only when the table it refers to is among the loaded ones.
const RecordShape kCareerAward{"career award",
                               {req("career", K::Int), {"award", K::Int, true, nullptr, "award_config"},
                                {"model", K::Int, true, nullptr, "weapon_model"}}};
const RecordShape kFirstCharge{"first-recharge day",
                               {{"normal_award", K::Int, true, nullptr, "award_config"},
                                records("career_award", kCareerAward)}};
const RecordShape kLvUpAward{"level-up award",
                             {req("lv", K::Int), req("visible_lv", K::Int), records("lv_award", awardRow()),
                              records("white_award", awardRow()), records("black_award", awardRow())}};
const RecordShape kOrderLevel{"war order level",
                              {req("lv", K::Int), records("award1", awardRow()), records("award2", awardRow()),
                               req("exp", K::Int), req("is_spe", K::Int)}};
const RecordShape kHonorOrder{"war order",
                              {req("tid", K::Int), req("money", K::Int), records("activate_award", awardRow()),
                               records("honor_order_award", kOrderLevel), req("time", K::Int), req("title", K::Int)}};
const RecordShape kDrawReward{"alchemy reward",
                              {item("item"), req("number", K::Int), req("rate", K::Int), req("reward_lv", K::Int),
                               req("exclusive", K::Int), req("push", K::Int), req("sort_id", K::Int)}};
// `reward` is a map whose keys repeat the `sort_id` of their records: the record under key 3 must
// hold `sort_id` 3. The empty braces skip the reference member to reach the key field.
const RecordShape kLuckyDraw{"alchemy pool",
                             {req("zhuansheng", K::Int), req("time", K::Int), req("money_refresh", K::Int),
                              req("guaranteed", K::Int),
                              {"reward", K::RecordMap, true, &kDrawReward, {}, "sort_id"},
                              item("consumption"), req("price", K::Int)}};
const RecordShape kNotice{"function notice",
                          {req("sort", K::Int), req("desc", K::Text), req("show_main", K::Int), req("language", K::Int)}};

const RecordShape kHorse{"mount model",
                         {req("res", K::Text), req("view_res", K::Text), req("offsetY", K::Int),
                          req("reuse_actions", K::TextList), req("land_sit_h", K::Int), req("swim_sit_h", K::Int),
                          req("god_armor_radius", K::Int), req("dialog_Height", K::Int)}};
const RecordShape kDrop{"drop model", {req("res", K::Text)}};
const RecordShape kEquipModel{"weapon model choice",
                              {req("career", K::Int), req("type", K::Int), req("subtype", K::Int),
                               req("model", K::Int)}};
const RecordShape kDisplayModel{"look",
                                {req("type", K::Int), req("model", K::Int), req("effect", K::Int), req("icon", K::Int),
                                 req("weapon_type", K::Int)}};
const RecordShape kHeadBase{"portrait",
                            {req("sex", K::Int), req("weight", K::Int), req("icon", K::Int), req("get", K::Text)}};
const RecordShape kScene{"scene",
                         {req("name", K::Text), req("type", K::Int), req("sub_type", K::Int), req("resid", K::Text)}};

// Number takes integers and reals alike, so a preset may write -5 in one place and a fraction in
// another. Int would refuse the fraction and Real the whole number.
const RecordShape kCamera{"camera preset",
                          {req("fov", K::Number), req("pitch", K::Number), req("height", K::Number),
                           req("height2", K::Number)}};
// A divine weapon: its looks by career, each a weapon model the stages show.
const RecordShape kDivineWeapon{"divine weapon",
                                {req("name", K::TextList), req("level_max", K::Int), req("star_max", K::Int),
                                 req("active_item", K::IntList),
                                 {"model", K::IntList, true, nullptr, "weapon_model"},
                                 req("material", K::Int), req("value", K::Int), req("color", K::Int)}};
// For a list with a reference each element is looked up by itself, so a message names the one
// looks entry that has no model. An element of 0 is skipped, as for single values.
const RecordShape kCreateRole{"create-role looks",
                              {req("career", K::Int), req("sex", K::Int),
                               {"head", K::IntList, true, nullptr, "head_model"},
                               {"hair", K::IntList, true, nullptr, "hair_model"},
                               {"body", K::IntList, true, nullptr, "body_model"},
                               {"leg", K::IntList, true, nullptr, "bottom_model"},
                               {"leftWeapon", K::Int, true, nullptr, "weapon_model"},
                               {"rightWeapon", K::Int, true, nullptr, "weapon_model"}}};

// Builds the 35 fields in three groups by kind: 18 integers, 5 reals and 12 more integers. The
// order has no effect on the check, which finds fields by name.
RecordShape attrBase() {
    RecordShape s{"base attributes", {}};
    for (std::string_view f : {"type", "exp", "hp", "phyAtk", "phyDef", "crit", "antiCrit", "hit", "dodge", "phyAtkPen",
                               "wind", "earth", "water", "fire", "windResistance", "earthResistance",
                               "waterResistance", "fireResistance"}) {
        s.fields.push_back(req(f, K::Int));
    }
    // These five must be written as reals: a plain 1 or 0 is an integer to the parser and is
    // reported. The rates in the next group are integers, so a name ending in Rate doesn't tell
    // the kind.
    for (std::string_view f : {"defRate", "critRate", "antiCritRate", "hitRate", "dodgeRate"}) {
        s.fields.push_back(req(f, K::Real));
    }
    for (std::string_view f : {"extraCritDmgRate", "antiCritDmgRate", "antiPsyDmgRate", "extraPsyDmgRate",
                               "antiWindDmgRate", "extraWindDmg", "antiEarthDmgRate", "extraEarthDmg",
                               "antiWaterDmgRate", "extraWaterDmg", "antiFireDmgRate", "extraFireDmg"}) {
        s.fields.push_back(req(f, K::Int));
    }
    return s;
}
const RecordShape kAttrBase = attrBase();
const RecordShape kAttrRatio{"ratio", {req("cd", K::Int)}};
const RecordShape kApti{"aptitude level", {req("maxVal", K::Int)}};
// `cost` is an item id, with 0 for a level that needs none. `dec` is a list of lines, each a list
// of its own with a single string, as in { { "a" }, { "b" } }.
const RecordShape kCommonSkill{"common skill level",
                               {req("skill_id", K::Int), req("level", K::Int), req("need_zhuan_level", K::Int),
                                item("cost"), req("dec", K::Lines)}};
const RecordShape kSkillLanguage{"rune text", {req("string", K::Text), req("change", K::Text), req("is_rune", K::Int)}};

// Synthesis. The equipment tables write their items used up as {consume, num}, the others as
// {tid, number}. The material items come with the design's item table.
const RecordShape kTidNumber{"item count", {req("tid", K::Int), req("number", K::Int)}};
// The key here is a plain integer and isn't looked up in `item_data`. The shape of the same name
// that `itemCount` gives for "key" does look it up, so the two can't be swapped freely.
const RecordShape kKeyValue{"item count", {req("key", K::Int), req("value", K::Int)}};
const RecordShape kEquipConsume{"equipment consume entry", {req("consume", K::Int), req("num", K::Int)}};
const RecordShape kAddEntry{"add entry",
                            {req("pos", K::IntList), req("default_color", K::Int), req("zhuansheng", K::Int),
                             req("star", K::Int), req("num", K::Int)}};
const RecordShape kItemRecipe{"item recipe",
                              {req("type", K::Int), req("subtype", K::Int), req("name", K::Text), req("icon", K::Int),
                               records("consume", kTidNumber), req("sort", K::Int),
                               req("open_level", K::Int), req("open_zhuansheng", K::Int), req("stone_show", K::Int)}};
const RecordShape kGuardRecipe{"guard recipe",
                               {req("equip", K::Int), req("num", K::Int), records("consume", kTidNumber),
                                req("open_lv", K::Int), req("type", K::Int), req("name", K::Text)}};
const RecordShape kJewelryRecipe{"jewelry recipe",
                                 {records("consume", kTidNumber), req("zhuansheng", K::Int)}};
const RecordShape kEquipRecipe{"equipment recipe", {records("consume", kEquipConsume), records("add", kAddEntry)}};
const RecordShape kUpQualityIndex{"up-quality catalogue entry", {req("limit_star", K::Int)}};
// The rows are identified by their own `id` and their position means nothing, so the list below
// gives this table an id field instead of a key rule.
const RecordShape kDropMapping{"drop mapping", {req("id", K::Int), req("item", K::Int)}};

// The growth lines.
const RecordShape kArmour{"armour piece",
                          {req("name", K::Text), req("parts", K::Int), req("star_max", K::Int), req("color", K::Int),
                           req("lv_max", K::Int), req("star_item", K::Int), req("active_item", K::Int),
                           req("skill_id", K::Int), req("dec", K::Text), req("res", K::TextList),
                           req("view_res", K::TextList)}};
const RecordShape kArmourLevel{"transformation level", {req("lv", K::Int), records("attr", attributeRow())}};
// `curVal` and `nextVal` may have different lengths as far as this shape goes: the elements are
// checked for kind and the lists aren't compared.
const RecordShape kMainSkill{"main-skill level",
                             {req("lv", K::Int), req("need_armor_lv", K::Int), req("dec", K::Text),
                              req("next_dec", K::Text), req("curVal", K::IntList), req("nextVal", K::IntList)}};
const RecordShape kSkillLevelText{"skill level text", {req("lv", K::Int), req("dec", K::Text)}};
const RecordShape kArmourSkillText{"armour skill texts", {records("upgrade", kSkillLevelText)}};
const RecordShape kArmourSkin{"armour piece level",
                              {req("lv", K::Int), records("attr", attributeRow()), records("spe_attr", attributeRow()),
                               req("material", K::Int), req("count", K::Int)}};
const RecordShape kArmourStar{"armour piece star",
                              {req("star", K::Int), records("attr", attributeRow()), records("rare_attr", attributeRow()),
                               req("star_cost", K::Int), req("skill", K::Int), req("res", K::TextList),
                               req("view_res", K::TextList), req("effect", K::Int), req("point", K::Text),
                               req("can_max_limit", K::Int)}};
// `unlock_factor` is a list of two-integer lists, such as { { 1, 5 }, { 2, 5 } }. An empty list
// passes and a bare { 1, 5 } doesn't, because its elements are not lists.
const RecordShape kTalent{"talent level",
                          {req("site", K::Int), req("talent_level", K::Int), req("cost", K::Int),
                           req("talent_name", K::Text), req("talent_icon", K::Int), req("unlock_factor", K::Pairs),
                           req("skill_desc", K::Text)}};
const RecordShape kShield{"shield",
                          {req("name", K::Text), req("type", K::Int), req("level_max", K::Int), req("star_max", K::Int),
                           req("star_item", K::Int), req("skill_id", K::Int), req("model", K::Int), req("dec", K::Text),
                           req("res", K::Text), req("view_res", K::Text), req("index", K::Int), req("color", K::Int),
                           req("gain_scale", K::Int), req("inactivated_res", K::Text),
                           req("inactivated_view_res", K::Text)}};
const RecordShape kShieldLevel{"shield level",
                               {req("lv", K::Int), records("attr", attributeRow()), records("spe_attr", attributeRow()),
                                records("material", kKeyValue), req("need_count", K::Int)}};
const RecordShape kShieldStar{"shield star",
                              {req("star", K::Int), records("attr", attributeRow()), req("star_cost", K::Int),
                               records("spe_attr", attributeRow()), req("can_max_limit", K::Int)}};
const RecordShape kShieldSkillText{"shield skill texts",
                                   {records("upgrade", kSkillLevelText), req("open_dec", K::Text)}};

// An id passes if it decodes at all. The rules that also care about a position or a colour read
// those digits from the key themselves, after this test.
bool isBandCoded(int64_t id) { return EquipIdCode::decodeBand(id).has_value(); }
bool isStarCoded(int64_t id) { return EquipIdCode::decodeStar(id).has_value(); }
// A growth line's composite key: owner x scale + the field, the owner among the given ids.
auto composite(int64_t scale, std::string_view field, std::vector<int64_t> owners, int64_t lo, int64_t hi) {
    // Everything is captured by copy, the owner list included, so the rule doesn't depend on the
    // arguments staying alive.
    return [=](int64_t key, const cfg::Table& row) {
        // With scale 1000 and field `lv`, key 103045 splits into owner 103 and rest 45, and the
        // row must hold `lv` 45. Key 103000 fails because its rest, 0, is below the lower limit of
        // 1.
        const int64_t owner = key / scale, rest = key % scale;
        return std::find(owners.begin(), owners.end(), owner) != owners.end() && rest >= lo && rest <= hi &&
               rest == intField(row, field);
    };
}
// The owner lists and the row counts in `makeAll` belong together: 8 pieces x 100 levels = 800
// rows and 8 x 5 stars = 40. As keys are distinct, a full count under the key rule also means that
// no combination is absent. Adding an owner means raising the counts.
const std::vector<int64_t> kArmourIds{101, 102, 103, 104, 105, 106, 107, 108};
const std::vector<int64_t> kShieldIds{101, 102, 103, 104, 201, 202, 203, 204};

// The place boss.
const RecordShape kItemYield{"item yield", {req("id", K::Int), req("item_id", K::Int), req("quantity", K::Int)}};
const RecordShape kCurrencyYield{"currency yield", {req("id", K::Int), req("currency", K::Int), req("quantity", K::Int)}};
const RecordShape kStarCondition{"star condition", {req("lang", K::Int), req("args", K::IntList), req("star_id", K::Int)}};
// The three maps have no key field, so their keys may be chosen freely. `fight` is a Number
// because large powers may be written as reals; its range is left to `checkPointKeeps`.
const RecordShape kCheckPoint{"checkpoint",
                              {req("next_checkpoint_id", K::Int), req("bossTid", K::Int), req("level", K::Int),
                               req("fight", K::Number), {"award_item", K::RecordMap, true, &kItemYield},
                               {"stars_award", K::RecordMap, true, &kCurrencyYield},
                               {"stars", K::RecordMap, true, &kStarCondition}, req("name", K::Text),
                               req("fort_id", K::Int), req("layer", K::Int), req("difficult", K::Int)}};
// `lineEffect` holds { text, integer } pairs, a kind of its own because Pairs demands integers in
// both places.
const RecordShape kFort{"fort",
                        {req("fort", K::Int), req("is_fly", K::Int), req("pet_lv", K::Int), req("pet_item_id", K::Int),
                         req("fortKey", K::Text), req("icon", K::Int), req("fort_name", K::Text), req("map_id", K::Int),
                         req("lineEffect", K::NodeLinks), req("ui_scale", K::Int), req("far_effect", K::Int),
                         req("near_effect", K::Int), req("boss_icon", K::Int)}};
// Forts sit two levels down: a layer's row has `chapter_message`, and that map holds the fort
// records. A fault there is reported with both keys in its path.
const RecordShape kChapter{"layer map", {{"chapter_message", K::RecordMap, true, &kFort}}};
const RecordShape kBuy{"purchase", {req("ues_diamond", K::Int)}};
const RecordShape kVipBonus{"VIP bonus", {req("vip_addition", K::Int)}};
const RecordShape kBuffValue{"bonus step", {req("value", K::Int)}};
const RecordShape kBuff{"expedition bonus",
                        {req("buff_type", K::Int), {"buff_value", K::RecordMap, true, &kBuffValue},
                         req("open_checkpoint_id", K::Int)}};

// The checkpoint's id, boss, chain and combat power keep their rules; combat power beyond the
// 64-bit range, or not finite, is a failure of the table.
bool checkPointKeeps(int64_t key, const cfg::Table& row) {
    // A key that doesn't decode ends the test at once, since the parts of `c` are read in the
    // conditions that follow. The decoded layer, fort and checkpoint must then repeat the row's
    // own fields, and the boss id must be the one derived from them.
    const auto c = PlaceBossId::decode(key);
    if (!c || c->layer != intField(row, "layer") || c->fort != intField(row, "fort_id") ||
        c->checkpoint != intField(row, "difficult") || intField(row, "bossTid") != PlaceBossId::bossTid(*c)) {
        return false;
    }
    // A checkpoint may end the chain with 0 or lead to the next key. The last one of a fort may
    // also lead to checkpoint 1 of the next fort or of fort 1 in the next layer: from layer 2,
    // fort 3 that is 200401 or 300101.
    const int64_t next = intField(row, "next_checkpoint_id");
    const bool chained = next == 0 || next == key + 1 ||
                         (c->checkpoint == PlaceBossId::kCheckPointsPerFort &&
                          (next == PlaceBossId::encode(c->layer, c->fort + 1, 1) ||
                           next == PlaceBossId::encode(c->layer + 1, 1, 1)));
    // An integer is widened to double so that one range test serves both forms. A `fight` that is
    // missing or no number counts as 0 and passes here, because `Checker::record` has already
    // reported it.
    const cfg::Value* fight = row.find("fight");
    const double power = fight && fight->isNumber() ? (fight->isInt() ? double(fight->intValue()) : fight->realValue()) : 0;
    // 9.2e18 lies just under 2^63, about 9.223e18, so an accepted power fits a signed 64-bit
    // integer. `isfinite` turns away infinities and NaN.
    return chained && std::isfinite(power) && power >= 0 && power < 9.2e18;
}

// The treasure map.
const RecordShape kBossEntry{"boss entry", {req("award_show", K::Link), req("enter_level", K::Int)}};
const RecordShape kDupBand{"dungeon band", {req("start_level", K::Int), req("award_id", K::Link)}};
// Gives the key of a { table, key } link, so { "dig_boss_show", 20003 } gives 20003. The table's
// name isn't compared. A cell of another form gives INT64_MIN, which equals no expected key, as
// with `intField`.
int64_t linkKey(const cfg::Table& row, std::string_view field) {
    const cfg::Value* v = row.find(field);
    return v && v->isTable() && v->tableValue().size() == 2 && v->tableValue().list()[1].isInt()
               ? v->tableValue().list()[1].intValue()
               : INT64_MIN;
}

// The contests.
const RecordShape kContestAward{"contest award row",
                                {req("tid", K::Int), req("num", K::Int), req("bind", K::Int), req("deadline", K::Int),
                                 req("color", K::Int), req("equip_level", K::Int), req("attr_list", K::Int),
                                 req("sex", K::Int), opt("job", K::Int), opt("sort", K::Int), opt("zhuansheng", K::Int),
                                 opt("min_level", K::Int), opt("max_level", K::Int)}};
// One level of nesting for awards: rebirth level to award rows. The tiered tables put it under a
// placing, so their award rows are reached through two maps.
const RecordShape kTier{"rebirth-level awards", {{"award", K::RecordMap, true, &kContestAward}}};
const RecordShape kBazhuTiered{"overlord placing",
                               {req("need_rank", K::Int), {"award", K::RecordMap, true, &kTier}}};
// Same record name as the tiered shape but with the award rows directly under `award`. Giving a
// table the wrong one of the two shows up as missing fields in the nested records.
const RecordShape kBazhuPlain{"overlord placing",
                              {req("need_rank", K::Int), {"award", K::RecordMap, true, &kContestAward}}};
const RecordShape kAwardList{"award list", {{"award", K::RecordMap, true, &kContestAward}}};
const RecordShape kDianfeng{"placing range",
                            {req("min_rank", K::Int), req("max_rank", K::Int), {"award", K::RecordMap, true, &kTier}}};
const RecordShape kHpStep{"HP step", {req("hp", K::Int), req("award", K::Int)}};
const RecordShape kHpLevel{"HP step of a level", {req("hp_level", K::Int), req("hp", K::Int), req("level", K::Int)}};
const RecordShape kLevelOnly{"level", {req("level", K::Int)}};
// `support` is a Pair: a list of exactly two integers. A third element is reported through the
// count and a text through its kind.
const RecordShape kBazhuGuess{"betting stage",
                              {req("name", K::Text), req("name_2", K::Text), req("win_rate", K::Int),
                               req("lose_rate", K::Int), req("maxlimit", K::Int), req("pre_bet", K::Int),
                               req("broken_protect", K::Int), req("support", K::Pair), req("revive_times", K::Int)}};
const RecordShape kDianfengGuess{"betting stage",
                                 {req("name", K::Text), req("red_rate", K::Int), req("blue_rate", K::Int),
                                  req("maxlimit", K::Int), req("broken_protect", K::Int), req("support", K::Pair)}};
const RecordShape kWatch{"watch position",
                         {req("posx", K::Int), req("posy", K::Int), req("type", K::Int), req("pre_bet", K::Int)}};
// Every rebirth level 0..6 has its entry.
bool hasEveryTier(const cfg::Table& row) {
    // The missing or malformed `award` is tested first because `tableValue()` needs a table.
    // Levels beyond 6 are not refused; the rule only asks that 0 to 6 are present.
    const cfg::Value* v = row.find("award");
    if (!v || !v->isTable()) {
        return false;
    }
    // The loop starts at 0, the level before the first rebirth. A list counts from 1, so a plain
    // list of seven entries would hold keys 1 to 7 and fail here.
    for (int64_t t = 0; t <= 6; ++t) {
        if (!v->tableValue().find(t)) {
            return false;
        }
    }
    return true;
}

const RecordShape kSoulBoss{"soul-card boss level",
                            {req("level", K::Int), req("level_star", K::Int), records("boss_attr", attributeRow()),
                             req("skill_show", K::Text), req("boss_score", K::Int)}};

// The two ranges allow 16 ids, while the table's row count is 14. The rule therefore says where an
// id may lie, not that each one exists.
bool isHeadKey(int64_t key) { return (key >= 1301 && key <= 1308) || (key >= 2301 && key <= 2308); }
// The ranges hold 10 + 25 + 6 = 41 ids, the same as the table's row count, so all of them must be
// present. 156 is the gap between the second and the third range.
bool isSkillLanguageKey(int64_t key) {
    return (key >= 101 && key <= 110) || (key >= 131 && key <= 155) || (key >= 157 && key <= 162);
}

// Each entry gives the table's name, its row shape, then either an id field for a plain list or
// the text and function of a key rule, and last the row count. A count left out is 0 and isn't
// checked. The text goes into the message when the function returns false, so change the two
// together.
std::vector<TableShape> makeAll() {
    // Career 2 and sex 1 must stand under key 2001. A row without one of the fields can't match,
    // since INT64_MIN stands in for it.
    const auto career1000Sex = [](int64_t key, const cfg::Table& row) {
        return key == intField(row, "career") * 1000 + intField(row, "sex");
    };
    return {
        {"item_data", &kItem, {}, "key > 0", positive()},
        {"award_config", &kAwardPackage, {}, "key > 0", positive()},
        {"award_show", &kAwardShow, {}, "key > 0", positive()},
        {"gift_data", &kGift, {}, "key > 0", positive()},
        {"deposit_cfg", &kDeposit, {}, "key = tier 1..7", within(1, 7), 7},
        {"first_charge", &kFirstCharge, {}, "key = day 1..3", within(1, 3), 3},
        {"lv_up_award_config", &kLvUpAward, "lv", {}, {}, 24},
        {"honor_order_cfg", &kHonorOrder, "tid", {}, {}, 4},
        {"lucky_draw", &kLuckyDraw, {}, "key = zhuansheng + 1, 1..7",
         [](int64_t key, const cfg::Table& row) { return key >= 1 && key <= 7 && key == intField(row, "zhuansheng") + 1; },
         7},
        {"function_notice", &kNotice, {}, "key = function id > 0", positive(), 17},
        {"head_model", &kModelPair, {}, "key = 1301..1308 or 2301..2308",
         [](int64_t key, const cfg::Table&) { return isHeadKey(key); }, 14},
        {"hair_model", &kModelPair, {}, "key > 0", positive(), 26},
        {"bottom_model", &kModelPair, {}, "key > 0", positive(), 41},
        {"horse_model", &kHorse, {}, "key > 0", positive()},
        {"drop_model", &kDrop, {}, "key > 0", positive(), 29},
        {"equip_model", &kEquipModel, {}, "key = running number 1..18", within(1, 18), 18},
        {"display_model_cfg", &kDisplayModel, {}, "key = running number 1..120", within(1, 120), 120},
        {"head_base", &kHeadBase, {}, "key = sex x 1000 + number 1..21",
         [](int64_t key, const cfg::Table& row) {
             // Key 2012 splits into sex 2 and number 12. With 21 numbers for each of two sexes the
             // table has 42 rows.
             return key / 1000 == intField(row, "sex") && key % 1000 >= 1 && key % 1000 <= 21;
         },
         42},
        {"camera_args", &kCamera, {}, "key = preset 1..3", within(1, 3), 3},
        {"map_config", &kScene, {}, "key = scene id", positive(), 40},
        {"attr_base", &kAttrBase, {}, "key = type, 1..60",
         [](int64_t key, const cfg::Table& row) { return key >= 1 && key <= 60 && keyEquals("type")(key, row); }, 60},
        {"attr_base_ratio", &kAttrRatio, {}, "key = 1..3", within(1, 3), 3},
        {"apti_lv_cfg", &kApti, {}, "key = level 1..8", within(1, 8), 8},
        {"common_skill_upgrade_cost", &kCommonSkill, {}, "key = running number 1..13", within(1, 13), 13},
        {"skill_language", &kSkillLanguage, {}, "key = 101..110, 131..155 or 157..162",
         [](int64_t key, const cfg::Table&) { return isSkillLanguageKey(key); }, 41},
        {"create_role_model", &kCreateRole, {}, "key = career x 1000 + sex", career1000Sex, 6},
        {"grow_right_hand", &kDivineWeapon, {}, "key = weapon 101..108", within(101, 108), 8},
        {"grow_left_hand", &kDivineWeapon, {}, "key = weapon 201..208", within(201, 208), 8},
        {"compose_item_cfg", &kItemRecipe, {}, "key = product item id", positive()},
        {"compose_guard_cfg", &kGuardRecipe, {}, "key = band-coded guard of position 01",
         [](int64_t key, const cfg::Table&) { return isBandCoded(key) && key / 1000000 % 100 == 1; }, 14},
        {"compose_jewelry_cfg", &kJewelryRecipe, {}, "key = band-coded jewelry of positions 09 to 11",
         [](int64_t key, const cfg::Table&) {
             // Dividing by 1000000 drops the last six digits and % 100 keeps the two before them:
             // 110000000 gives 110, then 10. The guard rule reads the same digits and wants 1.
             return isBandCoded(key) && key / 1000000 % 100 >= 9 && key / 1000000 % 100 <= 11;
         },
         42},
        {"compose_equip_cfg", &kEquipRecipe, {}, "key = equipment id",
         [](int64_t key, const cfg::Table&) { return isBandCoded(key) || isStarCoded(key); }},
        {"compose_equip_up_quality_cfg", &kEquipRecipe, {}, "key = star-coded colour-6 id",
         [](int64_t key, const cfg::Table&) { return isStarCoded(key) && key / 10000000 % 10 == 6; }},
        {"compose_equip_up_quality_index_cfg", &kUpQualityIndex, {}, "key = star-coded colour-6 id of tier 1..6",
         [](int64_t key, const cfg::Table&) { return isStarCoded(key) && key / 10000000 % 10 == 6; }, 126},
        {"drop_mapping", &kDropMapping, "id"},
        {"grow_armor", &kArmour, {}, "key = piece 101..108", within(101, 108), 8},
        {"grow_armor_lv_up", &kArmourLevel, {}, "key = lv, 1..100",
         [](int64_t key, const cfg::Table& row) { return key >= 1 && key <= 100 && keyEquals("lv")(key, row); }, 100},
        {"grow_armor_main_skill", &kMainSkill, {}, "key = lv, 1..11",
         [](int64_t key, const cfg::Table& row) { return key >= 1 && key <= 11 && keyEquals("lv")(key, row); }, 11},
        {"grow_armor_skill_dec", &kArmourSkillText, {}, "key = skill id", positive(), 9},
        {"grow_armor_skin_lv", &kArmourSkin, {}, "key = piece x 1000 + lv",
         composite(1000, "lv", kArmourIds, 1, 100), 800},
        {"grow_armor_star_up", &kArmourStar, {}, "key = piece x 100 + star",
         composite(100, "star", kArmourIds, 1, 5), 40},
        {"grow_armor_talent", &kTalent, {}, "key = site x 1000 + talent_level",
         [](int64_t key, const cfg::Table& row) {
             // Key 12003 is site 12 at level 3. The site is held to 1..20, but the level only has
             // to repeat the row's field, and no row count is given, so sites may have different
             // numbers of levels.
             return key / 1000 >= 1 && key / 1000 <= 20 && key / 1000 == intField(row, "site") &&
                    key % 1000 == intField(row, "talent_level");
         }},
        {"grow_shield", &kShield, {}, "key = shield 101..104 or 201..204",
         [](int64_t key, const cfg::Table&) {
             // The id list has static lifetime, so the lambda can use it without a capture. Eight
             // ids and a count of 8 mean each shield has its row.
             return std::find(kShieldIds.begin(), kShieldIds.end(), key) != kShieldIds.end();
         },
         8},
        {"grow_shield_lv_up", &kShieldLevel, {}, "key = shield x 1000 + lv",
         composite(1000, "lv", kShieldIds, 1, 50), 400},
        {"grow_shield_star_up", &kShieldStar, {}, "key = shield x 100 + star",
         composite(100, "star", kShieldIds, 1, 5), 40},
        {"grow_shield_skill_dec", &kShieldSkillText, {}, "key = skill 12101..12108", within(12101, 12108), 8},
        {"lay_boss_config", &kCheckPoint, {}, "key = layer x 100000 + fort x 100 + checkpoint, with its boss, chain and power",
         checkPointKeeps},
        {"lay_boss_chapters", &kChapter, {}, "key = layer 1..10", within(1, 10)},
        {"lay_boss_buy_cfg", &kBuy, {}, "key = purchase 1..20", within(1, 20), 20},
        {"lay_boss_vip_cfg", &kVipBonus, {}, "key = VIP level 0..16", within(0, 16), 17},
        {"layboss_buff", &kBuff, {}, "key = bonus 1..10, opened at fort 20 of the layer before",
         [](int64_t key, const cfg::Table& row) {
             // Bonus 3 opens at layer 2, fort 20, checkpoint 1, which is 202001. Bonus 1 has no
             // layer before it and must hold 0, so the case is split off before `encode` is called
             // with layer 0.
             return key >= 1 && key <= 10 &&
                    intField(row, "open_checkpoint_id") == (key == 1 ? 0 : PlaceBossId::encode(key - 1, 20, 1));
         },
         10},
        {"dig_boss_refresh_data", &kBossEntry, {}, "key = entry 1..17, linking preview 20000 + key",
         [](int64_t key, const cfg::Table& row) {
             // Entry 5 must link to preview 20005. The previews run on to 20020, so the last three
             // are not reached from these 17 entries.
             return key >= 1 && key <= 17 && linkKey(row, "award_show") == 20000 + key;
         },
         17},
        {"dig_dup_award_show", &kDupBand, {}, "key = band 1..7", within(1, 7), 7},
        {"dig_boss_show", &kAwardShow, {}, "key = preview 20001..20020", within(20001, 20020), 20},
        {"dig_dup_show", &kAwardShow, {}, "key > 0", positive()},
        {"bazhu_1vn_award", &kBazhuTiered, {}, "key = need_rank 1..6, with rebirth levels 0..6",
         [](int64_t key, const cfg::Table& row) {
             // The range and the field come first, then the search for levels 0 to 6. The message
             // is the same whichever part fails, so the rule's text names both.
             return key >= 1 && key <= 6 && keyEquals("need_rank")(key, row) && hasEveryTier(row);
         },
         6},
        {"bazhu_award", &kBazhuPlain, {}, "key = need_rank 1..6",
         [](int64_t key, const cfg::Table& row) { return key >= 1 && key <= 6 && keyEquals("need_rank")(key, row); }, 6},
        {"challenger_1vn_award", &kAwardList, {}, "key = list 1..6", within(1, 6), 6},
        {"challenger_award", &kAwardList, {}, "key = list 1..4", within(1, 4), 4},
        {"dianfeng_award", &kDianfeng, {}, "key = row 1..11, with rebirth levels 0..6",
         [](int64_t key, const cfg::Table& row) { return key >= 1 && key <= 11 && hasEveryTier(row); }, 11},
        {"hp_award", &kHpStep, {}, "key = step 1..3", within(1, 3), 3},
        {"hp_1vn_award", &kHpLevel, {}, "key = hp_level x 10000 + level",
         [](int64_t key, const cfg::Table& row) {
             // HP step 2 at level 35 stands under 20035. Three steps x 400 levels give the 1200
             // rows. Both fields are held to their ranges, so a missing one can't take part in the
             // sum.
             const int64_t step = intField(row, "hp_level"), lv = intField(row, "level");
             return step >= 1 && step <= 3 && lv >= 1 && lv <= 400 && key == step * 10000 + lv;
         },
         1200},
        {"kill_candidate_1vn_award", &kLevelOnly, {}, "key = level 1..400",
         [](int64_t key, const cfg::Table& row) { return key >= 1 && key <= 400 && keyEquals("level")(key, row); }, 400},
        {"kill_candidate_owner_1vn_award", &kLevelOnly, {}, "key = level 1..400",
         [](int64_t key, const cfg::Table& row) { return key >= 1 && key <= 400 && keyEquals("level")(key, row); }, 400},
        {"bazhu_guess", &kBazhuGuess, {}, "key = stage 1..4", within(1, 4), 4},
        {"dianfeng_guess", &kDianfengGuess, {}, "key = stage 1..5", within(1, 5), 5},
        {"battle_watch", &kWatch, {}, "key = type 1..2",
         [](int64_t key, const cfg::Table& row) { return key >= 1 && key <= 2 && keyEquals("type")(key, row); }, 2},
        {"soulcard_boss_attr", &kSoulBoss, {}, "key = group 1..7 x 1000 + level 1..30",
         [](int64_t key, const cfg::Table& row) {
             // Key 3012 is group 3, level 12. `keyEquals` is given the level part, 12, instead of
             // the whole key, because the row holds only its level.
             return key / 1000 >= 1 && key / 1000 <= 7 && key % 1000 >= 1 && key % 1000 <= 30 &&
                    keyEquals("level")(key % 1000, row);
         }},
    };
}

// Compares one table's records with their shapes and appends a message for each fault, then goes
// on. It keeps references to the loaded tables and the message list, so it must not outlive them;
// `check` makes one for the length of a call.
class Checker {
public:
    Checker(std::string_view table, const Loaded& loaded, std::vector<std::string>& out)
        : mTable(table), mLoaded(loaded), mOut(out) {}

    // Goes over the record twice: from the shape to find missing or wrong fields, then from the
    // row to find fields the shape doesn't know. A misspelled required field therefore gives two
    // messages, one under each name.
    void record(const RecordShape& shape, const cfg::Table& row, const std::string& at) {
        std::set<std::string_view> known;
        for (const Field& f : shape.fields) {
            known.insert(f.name);
            const cfg::Value* v = row.find(f.name);
            if (!v) {
                // An absent optional field is silent, but once present it is checked like a
                // required one.
                if (f.required) {
                    fail(at + "." + std::string(f.name), "missing " + std::string(kindText(f.kind)));
                }
                continue;
            }
            value(f, *v, at + "." + std::string(f.name));
        }
        for (size_t i = 0; i < row.fieldCount(); ++i) {
            if (!known.count(row.fieldName(i))) {
                fail(at + "." + std::string(row.fieldName(i)), "a field the " + std::string(shape.name) + " lacks");
            }
        }
        // A record has named fields only. Entries under integer keys get one message for the whole
        // record, not one each.
        if (!row.list().empty() || !row.intEntries().empty()) {
            fail(at, "a record with entries under integer keys");
        }
    }

private:
    // The path grows as the check goes down, so a fault reads like "award_config[2].list[1].tid:
    // missing integer".
    void fail(const std::string& at, const std::string& what) { mOut.push_back(std::string(mTable) + at + ": " + what); }

    // Reports a mismatch but doesn't stop the caller. Callers that go on to read the value must
    // test its kind again.
    void expect(bool ok, const Field& f, const cfg::Value& v, const std::string& at) {
        if (!ok) {
            fail(at, std::string("expected ") + kindText(f.kind) + ", found " + cfg::kindName(v.kind()));
        }
    }

    // An id of 0 means "none" and passes. A table that isn't in `mLoaded` is skipped too, so one
    // table can be checked alone, but its references then go untested.
    void reference(const Field& f, int64_t id, const std::string& at) {
        if (f.ref.empty() || id == 0) {
            return;
        }
        auto it = mLoaded.find(f.ref);
        if (it != mLoaded.end() && !it->second->find(id)) {
            fail(at, numberToText(id) + " is no key of " + std::string(f.ref));
        }
    }

    bool isList(const cfg::Value& v) { return v.isTable() && v.tableValue().isList(); }

    // Checks one value by its kind and goes into lists, records and maps from here. References are
    // followed for Int and IntList alone; a `ref` set on another kind has no effect.
    void value(const Field& f, const cfg::Value& v, const std::string& at) {
        switch (f.kind) {
        case K::Int:
            expect(v.isInt(), f, v, at);
            // The reference waits until the value is known to be an integer, so a value of the
            // wrong kind gets one message.
            if (v.isInt()) {
                reference(f, v.intValue(), at);
            }
            return;
        case K::Real: return expect(v.isReal(), f, v, at);
        case K::Number: return expect(v.isNumber(), f, v, at);
        case K::Text: return expect(v.isString(), f, v, at);
        case K::IntList:
        case K::RealList:
        case K::TextList:
        case K::Pair:
        case K::Pairs:
        case K::Lines:
        case K::NodeLinks: {
            // These seven kinds share the test for a list and differ only in what an element may
            // be. Without a list there is nothing to walk, so the check of this value ends here.
            expect(isList(v), f, v, at);
            if (!isList(v)) {
                return;
            }
            const auto list = v.tableValue().list();
            // A wrong length is reported and the elements are still checked, so { 1, "x", 3 }
            // gives one message for the count and one for element 2.
            if (f.kind == K::Pair && list.size() != 2) {
                fail(at, "expected two elements, found " + numberToText(int64_t(list.size())));
            }
            for (size_t i = 0; i < list.size(); ++i) {
                // Positions are counted from 1 in messages, as they are in the tables.
                const std::string where = at + "[" + numberToText(int64_t(i + 1)) + "]";
                const cfg::Value& e = list[i];
                bool ok = false;
                if (f.kind == K::TextList) {
                    ok = e.isString();
                } else if (f.kind == K::RealList) {
                    ok = e.isReal();
                } else if (f.kind == K::Lines) {
                    // The size is tested before element 0 is read, so an empty line is reported
                    // instead of being indexed.
                    ok = isList(e) && e.tableValue().size() == 1 && e.tableValue().list()[0].isString();
                } else if (f.kind == K::NodeLinks) {
                    ok = isList(e) && e.tableValue().size() == 2 && e.tableValue().list()[0].isString() &&
                         e.tableValue().list()[1].isInt();
                } else if (f.kind == K::Pairs) {
                    ok = isList(e) && e.tableValue().size() == 2 && e.tableValue().list()[0].isInt() &&
                         e.tableValue().list()[1].isInt();
                } else {
                    // What remains is IntList and Pair, whose elements are plain integers.
                    ok = e.isInt();
                }
                if (!ok) {
                    fail(where, std::string("expected an element of a ") + kindText(f.kind) + ", found " +
                                    cfg::kindName(e.kind()));
                } else if (f.kind == K::IntList) {
                    // Reached only for an element that proved to be an integer. The path includes
                    // its position, so the message points to the one bad id.
                    reference(f, e.intValue(), where);
                }
            }
            return;
        }
        case K::Records: {
            expect(isList(v), f, v, at);
            if (!isList(v)) {
                return;
            }
            const auto list = v.tableValue().list();
            for (size_t i = 0; i < list.size(); ++i) {
                // `f.of` is followed without a test, so a field of kind Records or RecordMap must
                // be given a shape.
                element(*f.of, list[i], at + "[" + numberToText(int64_t(i + 1)) + "]");
            }
            return;
        }
        case K::RecordMap: {
            expect(v.isTable(), f, v, at);
            if (!v.isTable()) {
                return;
            }
            // Keys that happen to run 1..n read as a list: the same map.
            const cfg::Table& t = v.tableValue();
            // Checks one entry of the map as a record, then its key. With a key field set, an
            // entry under 3 whose field says 4 is reported as well as any faults inside it. An
            // entry that isn't a table is left to `element`.
            auto one = [&](int64_t key, const cfg::Value& e) {
                const std::string where = at + "[" + numberToText(key) + "]";
                element(*f.of, e, where);
                if (!f.keyField.empty() && e.isTable() && intField(e.tableValue(), f.keyField) != key) {
                    fail(where, "key is not its " + std::string(f.keyField));
                }
            };
            for (size_t i = 0; i < t.list().size(); ++i) {
                one(int64_t(i + 1), t.list()[i]);
            }
            for (const cfg::IntEntry& e : t.intEntries()) {
                one(e.key, e.value);
            }
            // Named fields get one message for the map and are not checked as records.
            if (t.fieldCount() != 0) {
                fail(at, "a map of records with named fields");
            }
            return;
        }
        case K::Link: {
            // Only the form is checked: a name and an integer key. Whether the table and the row
            // it names exist isn't looked up here.
            const bool ok = isList(v) && v.tableValue().size() == 2 && v.tableValue().list()[0].isString() &&
                            v.tableValue().list()[1].isInt();
            return expect(ok, f, v, at);
        }
        }
    }

    // Leads back to `record` for a nested table and reports anything else. The path passed on
    // already ends in the entry's key.
    void element(const RecordShape& shape, const cfg::Value& e, const std::string& at) {
        if (!e.isTable()) {
            fail(at, "expected a " + std::string(shape.name) + ", found " + cfg::kindName(e.kind()));
            return;
        }
        record(shape, e.tableValue(), at);
    }

    std::string_view mTable;
    const Loaded& mLoaded;
    std::vector<std::string>& mOut;
};

} // namespace

// Only `tid` and `num` are required. The shape is a local static, built on the first call, which
// lets the constants above and other files hold its address whatever the order of initialisation.
const RecordShape& awardRow() {
    static const RecordShape s{"award row",
                               {item("tid"), req("num", K::Int), opt("deadline", K::Int), opt("bind", K::Int),
                                opt("sex", K::Int), opt("job", K::Int), opt("sort", K::Int)}};
    return s;
}

// Unlike in an award row, `tid` is a plain integer here and isn't looked up in `item_data`. The
// three equipment lists are required but may be empty.
const RecordShape& displayRow() {
    static const RecordShape s{"display row",
                               {req("tid", K::Int), req("lv_min", K::Int), req("lv_max", K::Int),
                                req("equip_jobs", K::Pairs), req("equip_parts", K::Pairs),
                                req("equip_star", K::Pairs), opt("sort", K::Int), opt("num", K::Int),
                                opt("bind", K::Int), opt("sex", K::Int), opt("job", K::Int)}};
    return s;
}

const RecordShape& attributeRow() {
    static const RecordShape s{"attribute row", {req("type", K::Int), req("val", K::Int)}};
    return s;
}

// Chooses among four spellings of "item and count". "item" and "key" decide by the first name
// alone; otherwise the second decides, so ("tid", "number") gives the `number` form and a pair not
// listed here falls back to `tid` and `num`.
const RecordShape& itemCount(std::string_view first, std::string_view second) {
    static const RecordShape tidNum{"item count", {item("tid"), req("num", K::Int)}};
    static const RecordShape tidNumber{"item count", {item("tid"), req("number", K::Int)}};
    static const RecordShape itemNumber{"item count", {item("item"), req("number", K::Int)}};
    static const RecordShape keyValue{"item count", {item("key"), req("value", K::Int)}};
    if (first == "item") {
        return itemNumber;
    }
    if (first == "key") {
        return keyValue;
    }
    return second == "number" ? tidNumber : tidNum;
}

// The list is built once, on the first call, and the references and pointers handed out stay valid
// afterwards. That first call reads the owner lists above, so it must come after this file's
// constants have been initialised.
const std::vector<TableShape>& all() {
    static const std::vector<TableShape> shapes = makeAll();
    return shapes;
}

// Null means that the table has no shape. The names are searched in order, so if a name were
// listed twice the first entry would win.
const TableShape* find(std::string_view table) {
    for (const TableShape& s : all()) {
        if (s.table == table) {
            return &s;
        }
    }
    return nullptr;
}

// Checks the table as a whole: names at the top level, then each row, then the number of rows. An
// empty result means that no departure from the shape was found.
std::vector<std::string> check(const TableShape& shape, const cfg::Table& table, const Loaded& loaded) {
    std::vector<std::string> out;
    Checker checker(shape.table, loaded, out);
    // Messages about the table or a whole row take the same form as the checker's and go to the
    // same list, so they stay in the order in which the faults are met.
    auto fail = [&](const std::string& at, const std::string& what) {
        out.push_back(std::string(shape.table) + at + ": " + what);
    };
    // One message, naming the first such field, however many there are. The rows under integer
    // keys are still checked.
    if (table.fieldCount() != 0) {
        fail("", "rows under names: " + std::string(table.fieldName(0)));
    }
    size_t rows = 0;
    if (!shape.idField.empty()) {
        // Rows identified by a field must form a plain list. If they don't, the positions used in
        // the messages below have no meaning, so the check stops here.
        if (!table.isList()) {
            fail("", "expected a list of rows identified by " + std::string(shape.idField));
            return out;
        }
        std::set<int64_t> ids;
        for (size_t i = 0; i < table.list().size(); ++i) {
            const std::string at = "[" + numberToText(int64_t(i + 1)) + "]";
            const cfg::Value& v = table.list()[i];
            // Counted before the kind is tested: an entry that isn't a row is reported once as
            // such and doesn't also upset the row count.
            ++rows;
            if (!v.isTable()) {
                fail(at, std::string("expected a row, found ") + cfg::kindName(v.kind()));
                continue;
            }
            checker.record(*shape.row, v.tableValue(), at);
            const int64_t id = intField(v.tableValue(), shape.idField);
            // `insert` tells whether the id is new. Of two rows with id 5 the second is reported,
            // with its own position.
            if (!ids.insert(id).second) {
                fail(at + "." + std::string(shape.idField), numberToText(id) + " identifies two rows");
            }
        }
    } else {
        // Serves both storage forms of the table, so the key rule sees the same integer key
        // whichever one holds the row.
        auto one = [&](int64_t key, const cfg::Value& v) {
            const std::string at = "[" + numberToText(key) + "]";
            ++rows;
            if (!v.isTable()) {
                fail(at, std::string("expected a row, found ") + cfg::kindName(v.kind()));
                return;
            }
            checker.record(*shape.row, v.tableValue(), at);
            // Tables without a rule leave the function empty, and calling it would throw. The rule
            // runs after the fields have been checked, so a row without its key field shows both
            // messages.
            if (shape.keyRule && !shape.keyRule(key, v.tableValue())) {
                fail(at, "the key breaks the rule: " + std::string(shape.keyRuleText));
            }
        };
        // Keys that run 1..n are held as a list, so position i stands for key i + 1. The other
        // integer keys follow from `intEntries()`.
        for (size_t i = 0; i < table.list().size(); ++i) {
            one(int64_t(i + 1), table.list()[i]);
        }
        for (const cfg::IntEntry& e : table.intEntries()) {
            one(e.key, e.value);
        }
    }
    // A count of 0 in the shape leaves the size open. This comes last because `rows` is complete
    // only after both loops.
    if (shape.rows != 0 && rows != shape.rows) {
        fail("", "expected " + numberToText(int64_t(shape.rows)) + " rows, found " + numberToText(int64_t(rows)));
    }
    return out;
}

} // namespace shapes
