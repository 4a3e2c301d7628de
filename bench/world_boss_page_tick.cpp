// The world boss page's countdown tick with 10 dead bosses in its column, plus one bend of the
// column, against a plain loop formatting the same 10 revival texts into 10 labels and placing
// 10 widgets. Goal: within 2x the baseline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"
#include "game/boss/worldBoss/view/WorldBossView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterBaseVo.h"

namespace {

constexpr int kBosses = 10;
constexpr int64_t kFirstBoss = 60101;
constexpr int64_t kNow = 1767225600;

// Each boss revives 37 seconds after the one before, so the ten countdowns differ. The benchmarks
// move the clock at most 999 seconds past kNow, so even boss 0 has at least 99,001 seconds left
// and no countdown runs out.
int64_t reliveOf(int i) { return kNow + 100000 + 37 * i; }

// The shipped resources with one floor of ten bosses.
struct BenchRes {
    // A fixed path that the constructor wipes, so only one BenchRes may be alive at a time.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "world-boss-page-res";
    BenchRes() {
        std::filesystem::remove_all(dir);
        // Works on a copy, so the shipped resources stay as they are.
        std::filesystem::copy(CLIENT_RES_DIR, dir, std::filesystem::copy_options::recursive);
        std::string table = "local world_boss_config = {\n    [1] = { map_id = 4001, join_lev = 1, is_mild = 0, "
                            "boss_list = {\n";
        for (int i = 0; i < kBosses; ++i) {
            const std::string tid = std::to_string(kFirstBoss + i);
            // The ids run from 60101 to 60110 and plain from 1 to 10. The same ids are used again
            // in PageDesk::start to match the bosses' data to these rows.
            table += "        [" + tid + "] = { tid = " + tid + ", plain = " + std::to_string(i + 1) +
                     ", coor_x = 1, coor_y = 1, veiw_item1 = 0, veiw_itemp = 0, shuaxin = 1800 },\n";
        }
        table += "    } },\n}\nreturn world_boss_config\n";
        // Opening the stream truncates the copied table, and the temporary closes at the end of
        // the statement, so the new text is written out before a client is made.
        std::ofstream(dir / "config/world_boss_config.tbl") << table;
    }
    ~BenchRes() {
        // The error code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The member order matters: res is built before client, which takes its directory, and is
// destroyed after it, so the files are there for the client's whole life.
struct PageDesk {
    BenchRes res;
    BenchClient client{res.dir.string()};
    WorldBossView* page = nullptr;
    // Sets the clock, the role's level and the bosses' data before opening the page. Succeeds only
    // if the page opens with all ten bosses in its waiting list.
    bool start() {
        if (!client.startAndLoad()) {
            return false;
        }
        AppContext& ctx = client.ctx();
        ctx.gameManager().setServerTime(kNow);
        ctx.modules().get<RoleManager>().getRoleBaseVo().setLevel(100);
        auto& scenes = ctx.modules().get<SceneManager>();
        auto& world = ctx.modules().get<WorldBossManager>();
        for (int i = 0; i < kBosses; ++i) {
            MonsterBaseVo m;
            m.tid = kFirstBoss + i;
            m.level = 50;
            m.name = "首领";
            scenes.addMonsterBaseData(m);
            world.parseBossStateInfoMsg({kFirstBoss + i, reliveOf(i), 0});
        }
        page = dynamic_cast<WorldBossView*>(ctx.game().ui().open(WorldBossView::kModuleName));
        return page && page->getWaitCdItemList().size() == size_t(kBosses);
    }
};

void BM_WorldBossPageTick(benchmark::State& state) {
    PageDesk desk;
    if (!desk.start()) {
        state.SkipWithError("the page did not open with ten bosses counting down");
        return;
    }
    GameManager& gm = desk.client.ctx().gameManager();
    int64_t second = 0;
    for (auto _ : state) {
        // The clock moves by a second per iteration, so the remaining times change on each tick.
        // The offset runs 1, 2, ... 999, 0 and then starts over, which keeps it far from the first
        // revival.
        gm.setServerTime(kNow + (++second % 1000));
        desk.page->onCdTimer();
        desk.page->updateBend();
    }
    // Checked again after the loop: if a cell had left the waiting list, the ticks would have
    // covered fewer than ten countdowns, so the run is reported as an error.
    if (desk.page->getWaitCdItemList().size() != size_t(kBosses)) {
        state.SkipWithError("a cell stopped counting");
    }
}
BENCHMARK(BM_WorldBossPageTick);

void BM_WorldBossPageBaseline(benchmark::State& state) {
    BenchRes res;
    BenchClient client{res.dir.string()};
    if (!client.startAndLoad()) {
        state.SkipWithError("the client did not start");
        return;
    }
    // The column is a bare widget that is not added to the client's UI.
    auto parent = engine::Widget::create("column");
    std::vector<std::shared_ptr<engine::Label>> labels;
    std::vector<std::shared_ptr<engine::Widget>> cells;
    for (int i = 0; i < kBosses; ++i) {
        auto cell = engine::Widget::create("cell");
        cell->setPosition(0, 100.0 * i);
        auto label = engine::Label::create("txtCdTime");
        cell->addChild(label);
        parent->addChild(cell);
        cells.push_back(cell);
        labels.push_back(label);
    }
    // Fetched once outside the loop, so the timed part only joins it with the formatted time.
    const std::string prefix = LanguageUtil::getLanguage(10915);
    int64_t second = 0;
    for (auto _ : state) {
        // Follows the same sequence of seconds as the page benchmark, so both format the same
        // remaining times.
        const int64_t now = kNow + (++second % 1000);
        for (int i = 0; i < kBosses; ++i) {
            labels[size_t(i)]->setText(prefix + " " + TimeUtil::secondNormalTime(reliveOf(i) - now, true));
            labels[size_t(i)]->setTextColor(Color::RED);
            const double y = cells[size_t(i)]->getPosition().y - 500;
            // The x offset grows with the square of the distance from y = 500: the cell at 0 gets
            // 45, the one at 500 gets 0 and the one at 900 gets round(45 * 0.64) = 29. y is
            // written back unchanged, so each iteration computes the same places.
            cells[size_t(i)]->setPosition(std::round(45 * (y / 500) * (y / 500)), cells[size_t(i)]->getPosition().y);
        }
        benchmark::DoNotOptimize(labels.data());
    }
}
BENCHMARK(BM_WorldBossPageBaseline);

} // namespace

BENCHMARK_MAIN();
