/*
 * Builds the small wing tables as text and hands them to the weapon fixture's options in place of
 * the configuration files of the same path. The rows are chosen so that sums are easy to work out
 * by hand and so that missing columns, empty lists and missing rows all occur. The message
 * builders and unlockWing then supply the server's and the function switches' side. Many
 * expectations in the tests are computed from these numbers, so a change here has to be followed
 * there.
 */
#include "figure/WingTestSupport.h"

#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace wingtest {

using namespace weapontest;

namespace {
std::string attr(int64_t type, int64_t val) {
    return "{ type = " + std::to_string(type) + ", val = " + std::to_string(val) + " }";
}
} // namespace

FixtureOptions wingOptions() {
    const std::string it201 = std::to_string(kWingItem201), it202 = std::to_string(kWingItem202),
                      it203 = std::to_string(kWingItem203);
    std::string wing = "local wing = {\n"
                       "    [101] = { name = \"一\", type = 0, level_max = 10, active_item = 0, model = 11, dec = \"\", "
                       "star_max = 5, rank = 1 },\n"
                       "    [102] = { name = \"二\", type = 0, level_max = 10, active_item = 0, model = 0, dec = \"\", "
                       "star_max = 5, rank = 1, active_lv = 3, color = 4, effect = 77, scale = 150 },\n";
    // Writes one special row. The item is passed as text, with "0" for none, and the model equals
    // the tid so that each special wing has its own.
    auto spe = [](int tid, int color, const std::string& item, int activeLv) {
        return "    [" + std::to_string(tid) + "] = { name = \"特\", type = 1, level_max = 10, active_item = " + item +
               ", model = " + std::to_string(tid) + ", dec = \"\", star_max = 3, rank = 1, active_lv = " +
               std::to_string(activeLv) + ", color = " + std::to_string(color) + " },\n";
    };
    wing += spe(201, 2, it201, 0) + spe(202, 5, it202, 0) + spe(203, 6, it203, 0) + spe(204, 3, "0", 40) +
            spe(205, 3, "0", 40) + "}\nreturn wing\n";
    // The attributes are deliberately out of key order, and the rare ones run downwards, so that a
    // test can tell sorted lists from lists in row order.
    std::string star = "local t = {\n    [10101] = { lv = 1, attr = { " + attr(104, 4) + ", " + attr(102, 2) + ", " +
                       attr(103, 3) + " }, material = 0, exp = 0, star = 1, skill_id = 0, skill_lv = 0, star_num = 1, "
                       "rare_attr = { " + attr(301, 31) + ", " + attr(300, 30) + " } },\n";
    // Star s gives 100 * s of attribute 102 and s of rare 300, so the star can be read off a sum.
    // Each of the three rows asks two items.
    for (int s = 1; s <= 3; ++s) {
        star += "    [" + std::to_string(20100 + s) + "] = { lv = 1, attr = { " + attr(102, 100 * s) +
                " }, material = 0, exp = 0, star = " + std::to_string(s) +
                ", skill_id = 0, skill_lv = 0, star_num = 2, rare_attr = { " + attr(300, s) + " } },\n";
    }
    star += "}\nreturn t\n";
    std::string adv = "local t = {\n";
    for (int lv = 1; lv <= 29; ++lv) {
        // Below level 10 this is empty text, which leaves rare_attr as an empty table.
        const std::string rare = lv >= 20 ? attr(305, 250) : lv >= 10 ? attr(305, 100) : "";
        adv += "    [" + std::to_string(lv) + "] = { attr = { " + attr(102, 10 * lv) + " }, rare_attr = { " + rare +
               " }, material = { { tid = " + std::to_string(kWingMaterial) +
               ", exp = 10 } }, need_count = 100, active_skin = 0, skill = 0 },\n";
    }
    adv += "}\nreturn t\n";
    // The three souls cover the three forms of spe_attr: left out, empty and filled.
    const std::string soul =
        "local t = {\n"
        "    [1] = { tid = " + std::to_string(kWingSoul1) + ", limited = { { max = 10, level = 1 } }, attr = { " +
        attr(102, 10) + ", " + attr(103, 1) + " } },\n"
        "    [2] = { tid = " + std::to_string(kWingSoul2) + ", limited = { { max = 10, level = 1 } }, attr = { " +
        attr(102, 100) + " }, spe_attr = {} },\n"
        "    [3] = { tid = " + std::to_string(kWingSoul3) + ", limited = { { max = 10, level = 1 } }, attr = { " +
        attr(104, 7) + " }, spe_attr = { " + attr(300, 5) + " } },\n"
        "}\nreturn t\n";
    // Level l asks growth level l + 1 and costs l items. Level 1 thus asks 2, the same as the
    // lv_limit of skill 501, and raising from 1 to 2 costs two items.
    std::string levels;
    for (int l = 1; l <= 5; ++l) {
        levels += "{ lv = " + std::to_string(l) + ", lv_limit = " + std::to_string(l + 1) +
                  ", cost_tid = " + std::to_string(kWingSkillCost) + ", cost_num = " + std::to_string(l) +
                  ", dec = \"等级" + std::to_string(l) + "\", dec_val = " + std::to_string(l * 10) +
                  ", is_percent = 1 }, ";
    }
    const std::string skills = "local t = {\n"
                               "    [501] = { pos = 1, lv_limit = 2, is_manual = 1, upgrade = { " + levels + "} },\n"
                               "    [502] = { pos = 2, is_manual = 0, upgrade = { " + levels + "} },\n"
                               "    [503] = { pos = 3, lv_limit = 1, is_manual = 0, upgrade = {} },\n"
                               "}\nreturn t\n";
    return weaponOptions({{"config/wing.tbl", wing},
                          {"config/wing_skin_upgrade.tbl", star},
                          {"config/wing_upgrade.tbl", adv},
                          {"config/wing_soul.tbl", soul},
                          {"config/wing_skill_upgrade.tbl", skills}});
}

W::pt_grow_skin skin(int64_t tid, int star, int level, int64_t fight) {
    W::pt_grow_skin s;
    s.set_tid(tid);
    // Ten times the tid, so that a test can tell the two ids apart: 201 gives 2010.
    s.set_wing_id(tid * 10);
    s.set_star(star);
    s.set_level(level);
    s.set_fight(fight);
    return s;
}

W::pt_grow_skill skill(int64_t id, int level) {
    W::pt_grow_skill s;
    s.set_skill_id(id);
    s.set_level(level);
    return s;
}

// Switches both functions together; a test that needs only one open changes the other one
// afterwards.
void WingFixture::unlockWing(bool open) {
    ModuleOpenManager& m = t.module<ModuleOpenManager>();
    m.setModuleOpen(ModuleOpenConst::FunctionId::WingSoul, open);
    m.setModuleOpen(ModuleOpenConst::FunctionId::WingSkin, open);
}

} // namespace wingtest
