// A bag update with one figure material over both divine-weapon hands, all eight weapons of
// each owned: the line controllers' scan of the change, then both hands' red-point passes
// (star, soul, level and stone sets), against a plain loop doing the same bag counts over the
// same rows copied once into a std::vector.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "PropsProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/model/BagManager.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/sub/GrowWeaponController.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/BagUpdateRecord.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "pt.pb.h"

namespace {

// Set on the role in Setup and used again in plainOf to choose each weapon's activation item, so
// both benchmarks count items for the same career.
constexpr int kCareer = 1;
constexpr int64_t kRightMaterial = 1000103;
constexpr int64_t kLeftMaterial = 1000104;

// Builds one entry of a Lua table. The tid serves as both key and sort value, so itemRow(700003,
// ...) starts with "[700003] = {" and carries "sort = 700003". The trailing comma is legal before
// the closing brace in Lua, so the last row needs no special case.
std::string itemRow(int64_t tid, int64_t type, int64_t subType, int64_t subSubType) {
    const std::string t = std::to_string(tid);
    return "[" + t + "] = { name = \"i\", type = " + std::to_string(type) + ", subtype = " + std::to_string(subType) +
           ", sub_subtype = " + std::to_string(subSubType) + ", sort = " + t +
           ", job = 0, max_num = 999, default_color = 5, icon = {1} },\n";
}

// The shipped resources with item rows for the figure items and 100 unrelated items.
struct BenchRes {
    // The name is fixed, and the constructor begins by deleting the directory, so only one
    // BenchRes may be alive at a time.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "figure-red-points-res";
    BenchRes() {
        // Clears what an interrupted run left behind. The copy below has no overwrite option and
        // would throw on files that already exist.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(CLIENT_RES_DIR, dir, std::filesystem::copy_options::recursive);
        using namespace PropsConst;
        std::string items = "local item_data = {\n";
        for (int i = 0; i < 100; ++i) {
            items += itemRow(700000 + i, PropsType::Normal, 1, 0);
        }
        items += itemRow(kRightMaterial, PropsType::Normal, NormalSubType::FigureMaterial, 0);
        items += itemRow(kLeftMaterial, PropsType::Normal, NormalSubType::FigureMaterial, 0);
        // Weapon w of a career gets one activation item per hand: career 2, w 3 gives 1020203 and
        // 1030203. The last argument, 103 or 203 here, is the weapon tid that Setup builds as 100
        // + w or 200 + w.
        for (int64_t w = 1; w <= 8; ++w) {
            for (int64_t career = 1; career <= 3; ++career) {
                items += itemRow(1020000 + career * 100 + w, PropsType::Figure, FigureSubType::RightWeaponActive, 100 + w);
                items += itemRow(1030000 + career * 100 + w, PropsType::Figure, FigureSubType::LeftWeaponActive, 200 + w);
            }
        }
        // The same three tids are handed to plainOf as the right hand's soul items.
        for (int64_t tid = 1011036; tid <= 1011038; ++tid) {
            items += itemRow(tid, PropsType::Figure, 1, 0);
        }
        for (int64_t tid = 1061001; tid <= 1061012; ++tid) {
            items += itemRow(tid, PropsType::Normal, NormalSubType::WeaponSpirit, 0);
        }
        // Replaces any item table that came with the copy. The temporary stream closes at the end
        // of this statement, so the file is complete before the client starts.
        std::ofstream(dir / "config/item_data.tbl") << items << "}\nreturn item_data\n";
    }
    ~BenchRes() {
        // The error_code overload keeps a failed delete from throwing, which would terminate the
        // program from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

pt::pt_grow_weapon weapon(int64_t tid, int star, int level) {
    pt::pt_grow_weapon w;
    w.set_tid(tid);
    w.set_star(star);
    w.set_level(level);
    return w;
}

// Both hands own all eight weapons at star 2, level 15 (below the cap of 20), three holes of
// six hold a stone, and the bag holds 100 unrelated stacks, one of each material (too little for
// a level) and no activation item, stone or soul: nothing is red, so every set runs to its end.
struct Setup {
    // Must stay declared before client, whose initializer reads res.dir. Destruction runs in
    // reverse, so the client is gone before its resource directory is deleted.
    BenchRes res;
    BenchClient client{res.dir.string()};
    // Stays false if the client fails to start, and ends false too if the prepared change is not
    // recognised as a figure change. Either way the benchmarks skip instead of timing an empty
    // loop.
    bool ok = false;
    BagUpdateRecord change;
    Setup() {
        if (!client.startAndLoad()) {
            return;
        }
        ModulesDefine& m = client.ctx().modules();
        RoleBaseVo& role = m.get<RoleManager>().getRoleBaseVo();
        role.setCareer(kCareer);
        role.setZhuanShengLevel(6);
        m.get<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::RightWeaponSoul, true);
        std::vector<pt::pt_grow_weapon> right, left;
        for (int64_t w = 1; w <= 8; ++w) {
            right.push_back(weapon(100 + w, 2, 15));
            left.push_back(weapon(200 + w, 2, 15));
        }
        std::vector<pt::pt_kv> stones;
        // Puts stones 1061007 to 1061009 into holes 1 to 3. Only the right hand's parse call below
        // receives this list.
        for (int pos = 1; pos <= 3; ++pos) {
            auto& kv = stones.emplace_back();
            kv.set_key(pos);
            kv.set_value(1061006 + pos);
        }
        m.get<GrowRightWeaponManager>().parseGrowRightWeapon(right, {}, 0, 0, stones, 101, 0);
        m.get<GrowLeftWeaponManager>().parseGrowLeftWeapon(left, 0, {}, 201, 0);
        BagBaseManager::Records records;
        int64_t id = 1;
        // Uses one running number as both record id and position, then advances it. After the 102
        // calls below, id is 103, which the changed entry then takes.
        auto add = [&](int64_t tid, int64_t count) {
            auto& r = records.emplace_back();
            r.set_id(id);
            r.set_tid(tid);
            r.set_count(count);
            r.set_pos(static_cast<int32_t>(id));
            ++id;
        };
        for (int i = 0; i < 100; ++i) {
            add(700000 + i, 5);
        }
        add(kRightMaterial, 1);
        add(kLeftMaterial, 1);
        m.get<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 200, records);
        PropsProtocol::pt_bag_props changed;
        changed.set_id(id);
        changed.set_tid(kRightMaterial);
        changed.set_count(1);
        auto vo = std::make_shared<PropsVo>();
        vo->setPropsMsgData(changed);
        change.update_list.push_back(std::move(vo));
        ok = GrowWeaponController::touchesFigure(change);
    }
};

void BM_FigureBagUpdate(benchmark::State& state) {
    Setup s;
    if (!s.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = s.client.ctx().modules();
    auto& right = m.get<GrowRightWeaponManager>();
    auto& left = m.get<GrowLeftWeaponManager>();
    for (auto _ : state) {
        // Each controller scans the change, then recomputes its hand.
        if (GrowWeaponController::touchesFigure(s.change)) {
            right.calRedPoints();
        }
        if (GrowWeaponController::touchesFigure(s.change)) {
            left.calRedPoints();
        }
        // Makes the compiler treat memory as read and written here, so the stores made by the
        // recomputation can't be dropped.
        benchmark::ClobberMemory();
    }
    // Reported under the same counter name as the baseline, so the two results can be compared.
    state.counters["sets"] = double(right.getCanStarUpDic().size() + right.getIsCanLvUpDic().size() +
                                    right.getCanSpiritDic().size() + left.getCanStarUpDic().size() +
                                    left.getIsCanLvUpDic().size() + left.getCanSpiritDic().size());
}
BENCHMARK(BM_FigureBagUpdate)->Unit(benchmark::kMicrosecond);

// The same rows in plain structs, copied once.
struct PlainWeapon {
    // plainOf fills these by position and all ten have the same type, so a reordered field would
    // still compile and silently mix up values.
    int64_t tid, activeItem, starMax, star, starNum, level, lvMax, material, needCount, canMax;
};
struct PlainHole {
    int64_t openZs;
    bool occupied;
    std::vector<int64_t> stones;
};
struct PlainHand {
    std::vector<PlainWeapon> weapons;
    std::vector<PlainHole> holes;
    std::vector<int64_t> souls;
};

// Looks up everything the pass needs except bag counts and rebirth level, so the timed loop makes
// no manager lookups for weapons or holes. The pointers are used unchecked: each configured weapon
// must be owned and have rows for its current star and level, which is why Setup fills both hands
// first.
PlainHand plainOf(const GrowWeaponManager& m, const std::vector<int64_t>& soulItems) {
    PlainHand hand;
    for (const auto& [tid, base] : m.getWeaponBaseDic()) {
        const WeaponVo* w = m.getWeaponVoByTid(tid);
        const auto* star = m.getStarUpBaseVoByTidAndStar(tid, w->getStar());
        const auto* lv = m.getLvUpBaseVoByTidAndLv(tid, w->getLevel());
        hand.weapons.push_back({tid, *base.getActiveItem(kCareer), base.getStarMax(), w->getStar(), star->getStarNum(),
                                w->getLevel(), base.getLvMax(), base.getMaterialTid(), lv->getNeedCount(),
                                star->getCanMaxLimit()});
    }
    // Positions are 1-based and the last one is included, matching the keys Setup gives its
    // stones.
    for (int pos = 1; pos <= FigureConst::SPIRIT_POS_COUNT; ++pos) {
        const auto* hole = m.getSpiritPosBaseVoByPos(pos);
        hand.holes.push_back({hole->getZhuansheng(), m.getSpiritByPos(pos).has_value(),
                              std::vector<int64_t>(hole->getStoneSet().begin(), hole->getStoneSet().end())});
    }
    hand.souls = soulItems;
    return hand;
}

// Returns how many entries would be red, adding each true condition as 1. Bag counts are asked for
// afresh at each check, as only the configuration and weapon state were copied.
size_t plainPass(const PlainHand& hand, const BagManager& bag, int64_t rebirth) {
    size_t found = 0;
    for (const PlainWeapon& w : hand.weapons) {
        const int64_t count = bag.getPropsNumByTid(w.activeItem);
        found += w.star < w.starMax && count >= w.starNum;
    }
    for (const int64_t soul : hand.souls) {
        found += bag.getPropsNumByTid(soul) > 0;
    }
    for (const PlainWeapon& w : hand.weapons) {
        // The cap test comes first, so a weapon at its maximum level costs no bag lookup. At level
        // 15 of 20 the lookup runs, and a count of 1 below needCount ends the test there.
        found += w.level < w.lvMax && bag.getPropsNumByTid(w.material) >= w.needCount && w.level < w.canMax;
    }
    for (const PlainHole& h : hand.holes) {
        if (rebirth >= h.openZs && !h.occupied) {
            for (const int64_t stone : h.stones) {
                if (bag.getPropsNumByTid(stone) > 0) {
                    ++found;
                    // One owned stone is enough, so a hole counts at most once. With none in the
                    // bag, the whole stone list is walked.
                    break;
                }
            }
        }
    }
    return found;
}

// Stops at the first matching entry. The subtype is tested only together with the normal type
// because subtype numbers repeat across types: the item rows above use 1 under both Normal and
// Figure.
bool plainTouches(const BagUpdateRecord& r) {
    // Iterates over pointers, so none of the lists is copied.
    for (const auto* list : {&r.add_list, &r.update_list, &r.del_list}) {
        for (const auto& p : *list) {
            if (p->getIsFigureMaterial() || p->getIsFigureProps() ||
                (p->getIsNormalProps() && p->getSubType() == PropsConst::NormalSubType::WeaponSpirit)) {
                return true;
            }
        }
    }
    return false;
}

void BM_FigureBagUpdateBaseline(benchmark::State& state) {
    Setup s;
    if (!s.ok) {
        state.SkipWithError("the client did not start");
        return;
    }
    ModulesDefine& m = s.client.ctx().modules();
    // Snapshots taken outside the timed loop; a later change to the weapons would not show in
    // them. The left hand gets no soul items, so its soul loop does nothing.
    const PlainHand right = plainOf(m.get<GrowRightWeaponManager>(), {1011036, 1011037, 1011038});
    const PlainHand left = plainOf(m.get<GrowLeftWeaponManager>(), {});
    const BagManager& bag = m.get<BagManager>();
    const int64_t rebirth = m.get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    size_t found = 0;
    for (auto _ : state) {
        if (plainTouches(s.change)) {
            // Assigns rather than adds, so the total restarts in each iteration; the left hand
            // then adds to it. The right hand therefore has to go first.
            found = plainPass(right, bag, rebirth);
        }
        if (plainTouches(s.change)) {
            found += plainPass(left, bag, rebirth);
        }
        benchmark::DoNotOptimize(found);
        benchmark::ClobberMemory();
    }
    // Holds the total of the last iteration, not a sum over all of them.
    state.counters["sets"] = double(found);
}
BENCHMARK(BM_FigureBagUpdateBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
