// One full red-point sweep of the forge models (strengthen with master steps, evolution with
// breakthrough, blessing, rebirth, gems) over a bag of 300 items and ten worn pieces in each of
// the seven tiers, against a plain baseline that copies the same tables, records and bag into
// plain structs once and runs the same rules over them, scanning the bag once per requirement.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchClient.h"
#include "EquipDataProtocol.pb.h"
#include "PropsProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "engine/app/App.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equip/model/EquipGemManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRebirthManager.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/stone/StoneConst.h"
#include "game/stone/model/StoneManager.h"
#include "game/zhuansheng/model/ZhuanshengManager.h"

namespace {

// Measures the red-point checks of the forge tabs in a state where nothing should light up, so
// that the checks can't stop early on a hit. A generated resource directory, a filled bag and worn
// pieces in each tier are fed to a started client, and each check is paired with the same rules
// run on plain data. The baselines use the same fixture and copy what they need out of the
// managers before their loop. Each benchmark publishes its flags as a counter, and a pair whose
// flags differ is not comparing the same work.
constexpr int64_t kRole = 7001;
constexpr int kCareer = 1;
constexpr int kItems = 300;
// Gives 900002 to 900011, apart from the spare templates, which start at 800000. The id depends on
// the position alone, so all seven tiers wear the same ten items.
constexpr int64_t wornTid(int pos) { return 900000 + pos; }
// Spare pieces: position 2 to 8, colour 3 to 5, tier 0 or 1, star 0 or 1.
struct Spare {
    int64_t tid;
    int pos, colour, zs, star;
};
// Template 17 has position 5, colour 5, tier 0 and star 1. Over 28 templates each combination of
// the seven positions, two tiers and two stars occurs once, which is where kSpareTemplates comes
// from.
Spare spareOf(int i) { return {800000 + i, 2 + i % 7, 3 + i % 3, (i / 7) % 2, (i / 14) % 2}; }
constexpr int kSpareTemplates = 28;
// These ids get item rows. The bag holds only the first five of them, so costs in the last three
// can't be paid.
const int64_t kMaterials[] = {1030001, 1030014, 1032001, 1032002, 1032003, 1035003, 1055000, 1055002};

// Job 0 makes the item fit any career, as the baseline's spare test spells out.
std::string itemRow(int64_t tid, int64_t type, int64_t subType, int64_t subSubType, int64_t colour) {
    const std::string t = std::to_string(tid);
    return "[" + t + "] = { name = \"i\", type = " + std::to_string(type) + ", subtype = " + std::to_string(subType) +
           ", sub_subtype = " + std::to_string(subSubType) + ", sort = " + t + ", job = 0, max_num = 999, " +
           "default_color = " + std::to_string(colour) + ", icon = {1} },\n";
}

// The shipped resources with full strengthen and evolution tables, the items of the sweep and
// the shipped gems' item rows.
struct BenchRes {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "equip-red-points-res";
    BenchRes() {
        // The directory name is fixed, so leftovers have to go first: the copy fails on files that
        // already exist.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(CLIENT_RES_DIR, dir, std::filesystem::copy_options::recursive);
        using namespace PropsConst;
        std::string items = "local item_data = {\n", equips = "local equip_attr_cfg = {\n";
        for (int pos = 2; pos <= 11; ++pos) {
            items += itemRow(wornTid(pos), PropsType::RoleEquip, pos, 0, 5);
        }
        for (int i = 0; i < kSpareTemplates; ++i) {
            const Spare s = spareOf(i);
            items += itemRow(s.tid, PropsType::RoleEquip, s.pos, 0, s.colour);
            // Only the spares get an equipment row. The requirements read tier and star from it,
            // while a worn piece brings its star and tier in its detail record.
            equips += "[" + std::to_string(s.tid) + "] = { star = " + std::to_string(s.star) +
                      ", list = {}, equip_att = 1, zhuansheng = " + std::to_string(s.zs) + ", suit = 0, type = 0 },\n";
        }
        for (int64_t tid : kMaterials) {
            items += itemRow(tid, PropsType::Normal, 1, 0, 2);
        }
        const std::array<std::pair<int64_t, int>, 6> gems{
            {{4001001, 1}, {4001002, 1}, {4001006, 1}, {4001007, 1}, {4002001, 2}, {4010011, 10}}};
        for (const auto& [tid, level] : gems) {
            // The gem's level travels in the sub-subtype column.
            items += itemRow(tid, PropsType::Normal, NormalSubType::Gem, level, 3);
        }
        std::string strengthen = "local equip_strengthen = {\n", evolution = "local equip_evolution_cfg = {\n";
        for (int pos = 2; pos <= 11; ++pos) {
            for (int lv = 0; lv <= 20; ++lv) {
                // Levels 5, 10, 15 and 20 also ask for one spare piece of colour 4, tier 0 and
                // star 0. The worn pieces stand at level 4, so the next row is one of these.
                const std::string add =
                    lv % 5 == 0 && lv > 0
                        ? "{ { pos = {2, 3, 4, 5, 6, 7, 8}, default_color = 4, zhuansheng = 0, star = 0, num = 1 } }"
                        : "{}";
                // The key packs position and level: position 11 at level 20 is 11020 here and
                // 110020 in the evolution table. Level 0 is the starting row and costs nothing.
                strengthen += "[" + std::to_string(pos * 1000 + lv) + "] = { pos = " + std::to_string(pos) +
                              ", strengthen_level = " + std::to_string(lv) + ", limit_star = 0, attr = {}, consume = " +
                              (lv == 0 ? "{}" : "{ { tid = 1030001, num = 4 } }") + ", add = " + add + " },\n";
                evolution += "[" + std::to_string(pos * 10000 + lv) + "] = { level = " + std::to_string(lv) +
                             ", pos = " + std::to_string(pos) +
                             ", limit_star = 0, consume = " + (lv == 0 ? "{}" : "{ { item = 1032001, num = 4 } }") +
                             ", attr = {}, add = " + add + " },\n";
            }
        }
        // Overwrites the copied tables. It has to happen before a client starts on the directory,
        // which is why Sweep declares this struct first.
        std::ofstream(dir / "config/item_data.tbl") << items << "}\nreturn item_data\n";
        std::ofstream(dir / "config/equip_attr_cfg.tbl") << equips << "}\nreturn equip_attr_cfg\n";
        std::ofstream(dir / "config/equip_strengthen.tbl") << strengthen << "}\nreturn equip_strengthen\n";
        std::ofstream(dir / "config/equip_evolution_cfg.tbl") << evolution << "}\nreturn equip_evolution_cfg\n";
    }
    ~BenchRes() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// 280 spare pieces, none of the colour-4 star-0 kind every requirement asks for, and 20 stacks
// of the strengthen and evolution materials, no gem and none of the blessing and rebirth
// materials: nothing is red, so every check runs to its end, the strengthen and evolution ones
// through their spare-piece scans.
std::vector<PropsProtocol::pt_bag_props> bagRecords() {
    std::vector<PropsProtocol::pt_bag_props> records;
    int64_t id = 10000;
    // The size of the list ends the loop, not i, because some templates are skipped. Five of the
    // 28 are left out, so a full round adds 23 pieces.
    for (int i = 0; (int)records.size() < kItems - 20; ++i) {
        const Spare s = spareOf(i % kSpareTemplates);
        // Looks at colour and star only and so drops tier 1 pieces as well, a little more than the
        // requirement would match.
        if (s.colour == 4 && s.star == 0) {
            continue;
        }
        auto& r = records.emplace_back();
        r.set_id(++id);
        r.set_tid(s.tid);
        r.set_count(1);
    }
    const int64_t stacks[] = {1030001, 1030014, 1032001, 1032002, 1032003};
    for (int i = 0; i < 20; ++i) {
        auto& r = records.emplace_back();
        r.set_id(++id);
        // Each of the five materials gets four stacks of 50, 200 in all. The generated rows cost
        // 4, so their material test passes and the check moves on to the spare-piece scan.
        r.set_tid(stacks[i % 5]);
        r.set_count(50);
    }
    return records;
}

// Worn: strengthen and evolution level 4 at step 1 (the next rows ask for a spare piece), star
// 1, one rebirth, a level-1 gem in hole 1.
EquipDataProtocol::SC_EQUIP_DETAIL recordOf(int zs, int pos) {
    EquipDataProtocol::SC_EQUIP_DETAIL m;
    m.set_player_id(kRole);
    // The id is unique across tiers, since positions stay below 100: tier 6, position 11 is 611.
    // The worn bags and the baselines' lookups build the same number, and all of them have to
    // change together.
    m.set_id(zs * 100 + pos);
    m.set_source(PropsConst::SourceType::Figure);
    m.set_tid(wornTid(pos));
    m.set_zs_lv(zs);
    m.set_sub_type(pos);
    m.set_star(1);
    m.set_strengthen_lv(4);
    m.set_evolution_lv(4);
    m.set_evolution_step(1);
    m.set_rebirth_lv(1);
    auto* gem = m.add_gems();
    gem->set_hole(1);
    gem->set_tid(pos == 2 || pos == 3 || pos == 6 || pos >= 10 ? 4001002 : 4001001);
    if (zs == 2) {
        // Enchant level 1, two attributes; the jewellery at their maximum (a breakthrough's
        // costs are counted), the rest below it (an enchant's).
        m.set_enchant_lv(1);
        for (int row = 1; row <= 2; ++row) {
            auto* a = m.add_enchant_attr();
            a->set_pos(row);
            a->set_type(103);
            a->set_max_val(100);
            a->set_val(pos >= 9 ? 100 : 50);
        }
    }
    return m;
}

// Holds the state the benchmarks share. The members are in dependency order: the resources are
// written before the client starts on them and deleted after it has shut down. The flag ok stays
// false until the last record has been parsed, so a benchmark can't run on half a setup.
struct Sweep {
    BenchRes res;
    BenchClient client{res.dir.string()};
    bool ok = false;
    Sweep() {
        if (!client.startAndLoad()) {
            return;
        }
        ModulesDefine& m = client.ctx().modules();
        RoleBaseVo& role = m.get<RoleManager>().getRoleBaseVo();
        // The same id as the owner in the detail records, so that the pieces count as the player's
        // own.
        role.setID(kRole);
        role.setCareer(kCareer);
        // Matches the highest tier filled below.
        role.setZhuanShengLevel(6);
        namespace F = ModuleOpenConst::FunctionId;
        for (int64_t f : {F::Equip, F::EquipEvolution, F::EquipBuild, F::EquipBuildBlessing, F::EquipBuildRebirth}) {
            m.get<ModuleOpenManager>().setModuleOpen(f, true);
        }
        for (int zs = 0; zs <= 6; ++zs) {
            BagBaseManager::Records worn;
            for (int pos = 2; pos <= 11; ++pos) {
                auto& r = worn.emplace_back();
                r.set_id(zs * 100 + pos);
                r.set_tid(wornTid(pos));
                r.set_count(1);
                r.set_pos(pos);
                // The details go in ahead of the worn bag of their tier, so a piece already has
                // its record when the bag announces it.
                m.get<EquipDataManager>().parseEquipDetail(recordOf(zs, pos));
            }
            m.get<RoleEquipManager>().parseDataMsg(PropsConst::getEquipBagTypeByZsLv(zs), 12, worn);
        }
        // The bag comes last, when the worn pieces it is checked against are in place.
        m.get<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 500, bagRecords());
        ok = true;
    }
};

void BM_EquipRedPointSweep(benchmark::State& state) {
    Sweep sweep;
    if (!sweep.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = sweep.client.ctx().modules();
    auto& strengthen = m.get<EquipStrengthenManager>();
    auto& evolution = m.get<EquipEvolutionManager>();
    auto& build = m.get<EquipBuildManager>();
    auto& rebirth = m.get<EquipRebirthManager>();
    auto& gem = m.get<EquipGemManager>();
    for (auto _ : state) {
        // Runs the five checks on unchanged data, so each iteration repeats the full work of a
        // first one.
        strengthen.checkTabThingTip();
        evolution.checkTabThingTip();
        build.checkBlessingThingTip();
        rebirth.checkThingTip();
        gem.checkThingTip();
        benchmark::ClobberMemory();
    }
    // The five flags as the baseline packs them: both must agree.
    const EquipManager& hub = m.get<EquipManager>();
    // One bit per check: strengthen 1, evolution 2, blessing 4, rebirth 8, gems 16. With
    // strengthen and rebirth red the counter would show 9; in this setup it should show 0.
    state.counters["flags"] = double(int(hub.getThingTipState(1)) + 2 * int(hub.getThingTipState(2)) +
                                     4 * int(build.getThingTipState(3)) + 8 * int(build.getThingTipState(4)) +
                                     16 * int(m.get<StoneManager>().getThingTipState(StoneConst::TabType::Gem.type)));
}
BENCHMARK(BM_EquipRedPointSweep)->Unit(benchmark::kMicrosecond);

// The same rules over plain copies.
struct PlainAdd {
    std::vector<int64_t> pos;
    // A negative zs accepts any tier; num is how many matching pieces the bag must hold.
    int64_t colour, zs, star, num;
};
struct PlainRow {
    // Stays 0 for rows whose source has no star limit, and 0 lets any star through.
    int64_t limitStar = 0;
    std::vector<std::pair<int64_t, int64_t>> materials;
    std::vector<PlainAdd> adds;
};
struct PlainStep {
    // The strengthen level that all the listed positions must have reached.
    int need;
    std::vector<int64_t> pos;
    PlainRow cost;
};
struct PlainPiece {
    bool worn = false;
    int strengthenLv, evolutionLv, step, star, rebirthLv;
    // A jewel is exempt from the star limit in the strengthen and evolution rules.
    bool jewel, blessed, maxRebirth;
    // Hole number to gem id; a hole without an entry is empty.
    std::map<int, int64_t> gems;
};
struct PlainItem {
    int64_t tid, count;
    bool roleEquip;
    // Tier and star are -1 for an item without an equipment row, so a requirement for star 0
    // doesn't match it.
    int64_t job, colour, pos, zs, star;
};
struct PlainGem {
    int64_t tid, level;
    std::vector<int64_t> pos;
    bool sacred;
};

// Turns table rows of different types into one plain shape. The materials are passed separately
// because the row types name their getter differently. The star limit and the spare-piece list are
// copied only where the type offers them, which is decided at compile time; otherwise the defaults
// stay and the related test has nothing to reject.
template <class Vo>
PlainRow plainOf(const Vo& vo, const std::vector<KeyValueVo>& materials) {
    PlainRow row;
    if constexpr (requires { vo.getLimitStar(); }) {
        row.limitStar = vo.getLimitStar();
    }
    for (const KeyValueVo& kv : materials) row.materials.emplace_back(kv.getKey(), kv.getValue());
    if constexpr (requires { vo.getAddList(); }) {
        for (const auto& a : vo.getAddList())
            row.adds.push_back({a.getPosList(), a.getColor(), a.getZsLv(), a.getStar(), a.getNum()});
    }
    return row;
}

void BM_EquipRedPointSweep_PlainBaseline(benchmark::State& state) {
    Sweep sweep;
    if (!sweep.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = sweep.client.ctx().modules();
    // Copied once: the tables, the records and the bag.
    std::map<int, std::map<int, PlainRow>> strengthenRows, evolutionRows, rebirthRows[7];
    // Keyed by tier and then position, unlike the strengthen and evolution maps, which go by
    // position and then level.
    std::map<int, std::map<int, PlainRow>> blessRows;
    // Group, then step, to the evolution level needed and the cost.
    std::map<int, std::map<int, std::pair<int, PlainRow>>> breakRows;
    std::vector<PlainStep> steps;
    const auto& sm = m.get<EquipStrengthenManager>();
    const auto& em = m.get<EquipEvolutionManager>();
    const auto& bm = m.get<EquipBuildManager>();
    const auto& rm = m.get<EquipRebirthManager>();
    for (int pos = 2; pos <= 11; ++pos) {
        // Runs one past the last generated level. The managers return null for a row that doesn't
        // exist and nothing is stored, so a missing entry later means there is no next level.
        for (int lv = 0; lv <= 21; ++lv) {
            if (const auto* vo = sm.getDataByPosAndLv(pos, lv))
                strengthenRows[pos][lv] = plainOf(*vo, vo->getMaterialList());
            if (const auto* vo = em.getUpgradeVo(pos, lv)) evolutionRows[pos][lv] = plainOf(*vo, vo->getConsumeList());
        }
        for (int zs = 0; zs <= 6; ++zs) {
            if (const auto* vo = bm.getBlessingVo(zs, pos)) blessRows[zs][pos] = plainOf(*vo, vo->getMaterialList());
            for (int t = 1; t <= 4; ++t)
                if (const auto* vo = rm.getConfigDataByPosAndTimes(zs, pos, t))
                    rebirthRows[zs][pos][t] = plainOf(*vo, vo->getMaterialList());
        }
    }
    for (int g = 1; g <= 2; ++g) {
        // The master steps of both groups go into one list, because the loop below treats them
        // alike.
        for (const auto& s : sm.getSuitInfoListByType(g))
            steps.push_back({s.getNeedLv(), s.getPosList(), plainOf(s, s.getConsumeList())});
        for (int st = 1; st <= 11; ++st)
            if (const auto* vo = em.getBreakVo(g, st))
                breakRows[g][st] = {vo->getLimitLv(), plainOf(*vo, vo->getConsumeList())};
    }
    std::vector<PlainGem> gems;
    for (int64_t tid : {4001001, 4001002, 4001006, 4001007, 4002001, 4010011}) {
        // Used without a null test, so each id listed here needs the item row that BenchRes writes
        // for it.
        const auto* g = m.get<EquipGemManager>().getGemBaseByTid(tid);
        gems.push_back({tid, g->getLevel(), g->getPosList(), g->getIsSacredWeapon()});
    }
    std::array<std::pair<int64_t, int64_t>, 7> tiers;
    for (int zs = 0; zs <= 6; ++zs) {
        const auto* t = m.get<ZhuanshengManager>().getZsInfoByLv(zs);
        tiers[zs] = {t->getGemHoleNum(), t->getMaxGemLevel()};
    }
    // Twelve places let the position serve as the index; 0 and 1 stay unused.
    std::array<std::array<PlainPiece, 12>, 7> worn{};
    for (int zs = 0; zs <= 6; ++zs) {
        for (int pos = 2; pos <= 11; ++pos) {
            const auto* d =
                m.get<EquipDataManager>().getEquipData(kRole, zs * 100 + pos, PropsConst::SourceType::Figure);
            worn[zs][pos] = {true,
                             d->getStrengthenLv(),
                             d->getEvolutionLv(),
                             d->getEvolutionStep(),
                             d->getEquipStar(),
                             d->getRebirthLv(),
                             d->getIsJewelryEquip(),
                             d->getWasBlessing(),
                             d->getIsMaxRebirthLv(),
                             d->getGemList()};
        }
    }
    std::vector<PlainItem> bag;
    std::unordered_map<int64_t, int64_t> counts;
    for (const auto& [id, item] : m.get<BagManager>().getData()) {
        const auto* entry = m.get<EquipManager>().getEquipBaseVoByTid(item->getTid());
        bag.push_back({item->getTid(), item->getCount(), item->getIsRoleEquip(), item->getJob(), item->getColor(),
                       item->getSubType(), entry ? entry->getZsLv() : -1, entry ? entry->getEquipStar() : -1});
        // Adds up stacks of the same item, so four stacks of 50 count as 200.
        counts[item->getTid()] += item->getCount();
    }
    auto count = [&](int64_t tid) {
        auto it = counts.find(tid);
        return it == counts.end() ? 0 : it->second;
    };
    // Tells whether a cost can be paid. Materials are tested first because they need only a hash
    // lookup; the bag is scanned once for each spare-piece requirement. Strengthen level 5 needs 4
    // of 1030001 and finds 200, then looks for one spare of colour 4 and star 0, finds none and
    // returns false after the whole bag. A row without costs counts as payable.
    auto enough = [&](const PlainRow& row) {
        for (const auto& [tid, num] : row.materials)
            if (count(tid) < num) return false;
        for (const PlainAdd& a : row.adds) {
            int64_t found = 0;
            for (const PlainItem& item : bag) {
                if (item.roleEquip && (item.job == 0 || item.job == kCareer) && item.colour == a.colour &&
                    item.star == a.star && (a.zs < 0 || item.zs == a.zs) &&
                    std::find(a.pos.begin(), a.pos.end(), item.pos) != a.pos.end())
                    ++found;
            }
            if (found < a.num) return false;
        }
        return true;
    };
    // Returns null for an unknown position and for a level past the end. It uses find, so a lookup
    // adds nothing to the map, and the pointer stays valid because the rows don't change during
    // the run.
    auto next = [](const std::map<int, std::map<int, PlainRow>>& rows, int pos, int lv) -> const PlainRow* {
        auto p = rows.find(pos);
        if (p == rows.end()) return nullptr;
        auto r = p->second.find(lv);
        return r == p->second.end() ? nullptr : &r->second;
    };
    int red = 0;
    for (auto _ : state) {
        bool s = false;
        // Strengthening looks at the tier 0 pieces alone and stops at the first hit. A piece at
        // level 4 takes row 5, passes the star limit with star 1 against 0 and fails on the
        // missing spare.
        for (int pos = 2; pos <= 11 && !s; ++pos) {
            const PlainPiece& p = worn[0][pos];
            const PlainRow* row = next(strengthenRows, pos, p.strengthenLv + 1);
            s = row && (p.jewel || p.star >= row->limitStar) && enough(*row);
        }
        for (const PlainStep& step : steps) {
            if (s) break;
            bool all = true;
            // A step counts only when its whole set has reached the level; one piece below it is
            // enough to rule the step out before its cost is looked at.
            for (int64_t pos : step.pos) all = all && worn[0][pos].strengthenLv >= step.need;
            s = all && enough(step.cost);
        }
        bool e = false;
        // The same rule as for strengthening, but over the tier 1 pieces and the evolution rows.
        for (int pos = 2; pos <= 11 && !e; ++pos) {
            const PlainPiece& p = worn[1][pos];
            const PlainRow* row = next(evolutionRows, pos, p.evolutionLv + 1);
            e = row && (p.jewel || p.star >= row->limitStar) && enough(*row);
        }
        // A breakthrough belongs to a whole group. One position without a next step, or with too
        // low an evolution level, blocks it. The cost is taken from the last position visited,
        // which is enough here because the pieces all stand at step 1 and so share the row for
        // step 2.
        for (int g = 1; g <= 2 && !e; ++g) {
            const std::pair<int, PlainRow>* row = nullptr;
            bool blocked = false;
            for (int pos : EquipEvolutionManager::getEquipPosListByViewSubType(g)) {
                auto it = breakRows[g].find(worn[1][pos].step + 1);
                if (it == breakRows[g].end() || worn[1][pos].evolutionLv < it->second.first) {
                    blocked = true;
                    break;
                }
                row = &it->second;
            }
            e = !blocked && row && enough(row->second);
        }
        bool b = false, r = false, gm = false;
        for (int zs = 0; zs <= 6; ++zs) {
            for (int pos = 2; pos <= 11; ++pos) {
                const PlainPiece& p = worn[zs][pos];
                // The count call comes before the subscript, so a position without a blessing row
                // is passed over instead of gaining an empty one, which would look free of charge.
                b = b || (!p.blessed && blessRows[zs].count(pos) && enough(blessRows[zs][pos]));
                // A piece at its top rebirth has no next row; the others, at rebirth 1, are tested
                // against row 2.
                const PlainRow* rr = p.maxRebirth ? nullptr : next(rebirthRows[zs], pos, p.rebirthLv + 1);
                r = r || (rr && enough(*rr));
                if (!gm) {
                    const auto [holes, maxLevel] = tiers[zs];
                    // Levels of the held gems that fit this position and tier. The bag has no gem,
                    // so the list stays empty and the holes are walked without a hit.
                    std::vector<int64_t> candidates;
                    for (const PlainGem& g : gems)
                        if (!g.sacred && g.level <= maxLevel &&
                            std::find(g.pos.begin(), g.pos.end(), pos) != g.pos.end() && count(g.tid) > 0)
                            candidates.push_back(g.level);
                    // An empty hole is red as soon as any candidate exists; a filled one needs a
                    // candidate of a higher level. With a level-1 gem inlaid, another level-1 gem
                    // changes nothing and a level-2 gem would light it.
                    for (int hole = 1; hole <= holes && !gm; ++hole) {
                        auto in = p.gems.find(hole);
                        if (in == p.gems.end()) {
                            gm = !candidates.empty();
                            continue;
                        }
                        // Only two of the listed gems are above level 1, so their ids are tested
                        // directly.
                        const int64_t inlaidLevel = in->second == 4002001 ? 2 : (in->second == 4010011 ? 10 : 1);
                        gm = std::any_of(candidates.begin(), candidates.end(),
                                         [&](int64_t l) { return l > inlaidLevel; });
                    }
                }
            }
        }
        // The five flags, so that none of the work can be left out.
        red = int(s) + 2 * int(e) + 4 * int(b) + 8 * int(r) + 16 * int(gm);
        benchmark::DoNotOptimize(red);
    }
    state.counters["flags"] = double(red);
}
BENCHMARK(BM_EquipRedPointSweep_PlainBaseline)->Unit(benchmark::kMicrosecond);

// The enchant tab's red point over the ten worn tier-2 pieces with their details: nothing is
// red, so every position is tested.
void BM_EquipEnchantTabCheck(benchmark::State& state) {
    Sweep sweep;
    if (!sweep.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = sweep.client.ctx().modules();
    auto& enchant = m.get<EquipEnchantManager>();
    for (auto _ : state) {
        enchant.checkTabThingTip();
        benchmark::ClobberMemory();
    }
    state.counters["flags"] = double(m.get<EquipManager>().getThingTipState(4));
}
BENCHMARK(BM_EquipEnchantTabCheck)->Unit(benchmark::kMicrosecond);

// The same rule and bag counts over a vector of the ten detail records and plain copies of the
// level rows: what the check adds is finding the worn pieces and their records.
void BM_EquipEnchantTabCheck_PlainBaseline(benchmark::State& state) {
    Sweep sweep;
    if (!sweep.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = sweep.client.ctx().modules();
    const auto& em = m.get<EquipEnchantManager>();
    struct PlainLevel {
        int64_t limitStar = 0;
        std::vector<std::pair<int64_t, int64_t>> enchant, breakCost;
    };
    std::map<int, PlainLevel> levels;
    // Level rows start at 1; a record at another level finds no entry and is passed over in the
    // loop.
    for (int lv = 1; lv <= em.getMaxLv(); ++lv) {
        const auto* vo = em.getConfigDataByLv(lv);
        PlainLevel& row = levels[lv];
        row.limitStar = vo->getBreakLimitStar();
        for (const KeyValueVo& kv : vo->getEnchantConsumeList()) row.enchant.emplace_back(kv.getKey(), kv.getValue());
        for (const KeyValueVo& kv : vo->getBreakConsumeList()) row.breakCost.emplace_back(kv.getKey(), kv.getValue());
    }
    std::vector<const EquipDataVo*> records;
    // Tier 2 pieces have ids 202 to 211. The order matters only when something is red, since the
    // loop ends at the first hit.
    for (int pos : {3, 2, 4, 5, 6, 7, 8, 9, 10, 11}) {
        records.push_back(m.get<EquipDataManager>().getEquipData(kRole, 200 + pos, PropsConst::SourceType::Figure));
    }
    const BagManager& bag = m.get<BagManager>();
    // Asks the real bag for its counts, so that this cost is on both sides of the comparison.
    auto holds = [&](const std::vector<std::pair<int64_t, int64_t>>& costs) {
        for (const auto& [tid, num] : costs)
            if (bag.getPropsNumByTid(tid) < num) return false;
        return true;
    };
    const int maxLv = int(em.getMaxLv());
    bool red = false;
    for (auto _ : state) {
        red = false;
        for (const EquipDataVo* d : records) {
            // New attributes waiting on a piece that has none yet are red at once, whatever the
            // materials.
            if (d->getEnchantAttList().empty() && !d->getEnchantNewAttList().empty()) {
                red = true;
                break;
            }
            auto it = levels.find(d->getEnchantLv());
            if (it == levels.end()) continue;
            // Pieces with room left in their attributes are tested for another enchant, full ones
            // for a breakthrough. Here positions 2 to 8 stand at 50 of 100 and take the first
            // branch; 9 to 11 stand at 100 and take the second. The breakthrough also needs a
            // level below the maximum, and the star limit unless the piece is jewellery.
            if (!d->getEnchantIsAllMax()) {
                red = holds(it->second.enchant);
            } else {
                red = d->getEnchantLv() < maxLv && (d->getIsJewelryEquip() || d->getEquipStar() >= it->second.limitStar) &&
                      holds(it->second.breakCost);
            }
            if (red) break;
        }
        benchmark::DoNotOptimize(red);
    }
    state.counters["flags"] = double(red);
}
BENCHMARK(BM_EquipEnchantTabCheck_PlainBaseline)->Unit(benchmark::kMicrosecond);

// The quench tab's red point over the ten worn tier-3 pieces with their details, then the
// resonance test: every piece is at slot 3 with its stones held and every slot at its cap, and
// no colour points are held, so nothing is red and every position runs its rule to the end.
struct QuenchSweep : Sweep {
    // Runs after the base constructor, so the client and the worn pieces exist already. The tier 3
    // details are then sent again under the same ids, this time with their quench counts.
    QuenchSweep() {
        if (!ok) {
            return;
        }
        ModulesDefine& m = client.ctx().modules();
        for (int pos = 2; pos <= 11; ++pos) {
            EquipDataProtocol::SC_EQUIP_DETAIL msg = recordOf(3, pos);
            msg.set_exercise_pos(3);
            for (int64_t count : {150, 150, 75, 15}) {
                auto* kv = msg.add_exercise_num();
                // The size is read after the entry was added, so the four counts get the keys 1,
                // 2, 3 and 4.
                kv->set_key(msg.exercise_num_size());
                kv->set_value(count);
            }
            m.get<EquipDataManager>().parseEquipDetail(msg);
        }
        // One stack of ten stones, sent as an update so that the bag keeps its 300 items. Its id
        // lies outside the range of theirs, 10001 to 10300.
        BagBaseManager::Records stones(1);
        stones[0].set_id(90001);
        stones[0].set_tid(1033003);
        stones[0].set_count(10);
        stones[0].set_pos(400);
        m.get<BagManager>().parseDataUpdateMsg(stones, {}, PropsConst::BagType::BAG_TYPE_BAG);
    }
};

void BM_EquipExerciseTabCheck(benchmark::State& state) {
    QuenchSweep sweep;
    if (!sweep.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = sweep.client.ctx().modules();
    auto& quench = m.get<EquipExerciseManager>();
    for (auto _ : state) {
        quench.checkTabThingTip();
        benchmark::ClobberMemory();
    }
    state.counters["flags"] = double(m.get<EquipManager>().getThingTipState(5));
}
BENCHMARK(BM_EquipExerciseTabCheck)->Unit(benchmark::kMicrosecond);

// The same counts, slot prices and next-level costs in plain vectors, with the bag's counts:
// what the check adds is finding the worn pieces, their records and the rows.
void BM_EquipExerciseTabCheck_PlainBaseline(benchmark::State& state) {
    QuenchSweep sweep;
    if (!sweep.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = sweep.client.ctx().modules();
    const auto& qm = m.get<EquipExerciseManager>();
    // Hides the struct of the same name above: price is what a quench at the piece's current slot
    // costs, and each pair holds the count reached and the count allowed.
    struct PlainPiece {
        std::vector<std::pair<int64_t, int64_t>> price;
        std::vector<std::pair<int64_t, int64_t>> countsAndTimes;
    };
    std::vector<PlainPiece> pieces;
    for (int pos = 2; pos <= 11; ++pos) {
        const EquipDataVo* d = m.get<EquipDataManager>().getEquipData(kRole, 300 + pos, PropsConst::SourceType::Figure);
        PlainPiece& p = pieces.emplace_back();
        for (const KeyValueVo& kv : qm.getMaterialList(d->getExerciseAttVo().getPos())) {
            p.price.emplace_back(kv.getKey(), kv.getValue());
        }
        for (const QuenchSlot& s : *qm.getQuenching(pos)) {
            // The count is dereferenced directly, so each slot order of the quench table needs one
            // in the record; the fixture sends four.
            p.countsAndTimes.emplace_back(*d->getExerciseAttVo().getCountByOrder(s.order), s.times);
        }
    }
    // The cost of the first resonance level, fetched once because it doesn't change during the
    // run.
    std::vector<EquipExerciseManager::Cost> next = qm.getConsumeProps(1);
    const BagManager& bag = m.get<BagManager>();
    bool red = false;
    for (auto _ : state) {
        red = false;
        for (const PlainPiece& p : pieces) {
            bool paid = true;
            for (const auto& [tid, num] : p.price) paid = paid && bag.getPropsNumByTid(tid) >= num;
            // A piece whose stones are missing can't be red, so its slots are not looked at.
            if (!paid) continue;
            // Any slot short of its allowed count makes the piece red; 150 reached of 150 leaves a
            // difference of 0.
            for (const auto& [count, times] : p.countsAndTimes) red = red || times - count != 0;
            if (red) break;
        }
        // The resonance is tested only when no piece was red. It starts as true and each cost can
        // turn it off, so an empty cost list would leave it red. Colour points come from the
        // quench manager and other costs from the bag.
        if (!red) {
            red = true;
            for (const auto& c : next) red = red && (c.isColorPoint() ? qm.getColorNum(c.color) : bag.getPropsNumByTid(c.tid)) >= c.num;
        }
        benchmark::DoNotOptimize(red);
    }
    state.counters["flags"] = double(red);
}
BENCHMARK(BM_EquipExerciseTabCheck_PlainBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
