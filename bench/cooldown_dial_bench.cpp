// One pass of the skill panel's cooldown dials with the four slots and the three god buttons
// all cooling (seven records in the cooldown service), on the started client with the panel
// open in a normal scene. Against the same seven fractions and second labels computed from a
// plain vector of {cool time, end time} and written, when they change, to the same widgets.
// The clock stands still over the iterations, so both measure the steady frame: the lookups
// and fractions, with no text to format.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/cool/CoolManager.h"
#include "game/mainui/view/sub/SkillHoldView.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"

namespace {

constexpr int64_t kSlotSkills[] = {7001, 7002, 7003, 7004};
constexpr int64_t kGodSkills[] = {SkillConst::SKILL_ID_GOD_ARMOR_TAKE, SkillConst::SKILL_ID_GOD_SHIELD,
                                  SkillConst::SKILL_ID_CALL_BOSS};
// Long enough that nothing ends during a run.
constexpr int64_t kCoolTime = 3'600'000;

// The panel open in a normal scene with every dial cooling; null when it did not open.
SkillHoldView* openCoolingPanel(BenchClient& client) {
    if (!client.startAndLoad()) {
        return nullptr;
    }
    AppContext& ctx = client.ctx();
    auto& skills = ctx.modules().get<SkillManager>();
    std::vector<SkillVo> list;
    std::map<int, ShortCutVo> slots;
    int pos = 2;
    for (int64_t id : kSlotSkills) {
        list.push_back(SkillVo{id, 1, 0, kCoolTime, true});
        slots.emplace(pos, ShortCutVo{id, "s", false, SkillConst::SkillPos(pos)});
        ++pos;
    }
    for (int64_t id : kGodSkills) {
        list.push_back(SkillVo{id, 1, 0, kCoolTime, true});
    }
    skills.setSkillVoList(list);
    skills.setShortCutList(slots);
    SceneBaseVo scene;
    scene.tid = 1001;
    scene.type = SceneConst::SceneType::Normal;
    ctx.modules().get<SceneManager>().setCurSceneBaseVo(scene);
    ctx.gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    ctx.globalEvents().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    auto* panel = dynamic_cast<SkillHoldView*>(ctx.game().ui().getOpenedUI("SkillHoldView"));
    if (panel == nullptr) {
        return nullptr;
    }
    auto& cool = ctx.modules().get<CoolManager>();
    for (int64_t id : kSlotSkills) {
        cool.coolSkill(id);
    }
    for (int64_t id : kGodSkills) {
        cool.coolSkill(id);
    }
    return panel;
}

void BM_CooldownDialPass7(benchmark::State& state) {
    BenchClient client;
    SkillHoldView* panel = openCoolingPanel(client);
    if (panel == nullptr || !panel->hasSkillTimer()) {
        state.SkipWithError("the panel did not open with its dials cooling");
        return;
    }
    for (auto _ : state) {
        panel->onTimerCallBackHandler();
    }
    benchmark::DoNotOptimize(panel->hasSkillTimer());
}
BENCHMARK(BM_CooldownDialPass7)->Unit(benchmark::kNanosecond);

void BM_CooldownDialPass7_PlainBaseline(benchmark::State& state) {
    BenchClient client;
    SkillHoldView* panel = openCoolingPanel(client);
    if (panel == nullptr) {
        state.SkipWithError("the panel did not open");
        return;
    }
    struct Plain {
        int64_t coolTime;
        int64_t endTime;
        std::shared_ptr<engine::ProgressBar> dial;
        std::shared_ptr<engine::Label> label;
        int64_t shown = -1;
    };
    const int64_t now0 = client.ctx().game().getTimer();
    std::vector<Plain> dials;
    for (const char* name :
         {"btnSkill1", "btnSkill2", "btnSkill3", "btnSkill4", "btnSkill5", "btnSkill6", "btnSkill7"}) {
        auto button = panel->getWidget(name);
        dials.push_back(Plain{kCoolTime, now0 + kCoolTime,
                              std::dynamic_pointer_cast<engine::ProgressBar>(button->seekByName("imgCdIcon")),
                              std::dynamic_pointer_cast<engine::Label>(button->seekByName("labCdTime"))});
    }
    for (auto _ : state) {
        const int64_t now = client.ctx().game().getTimer();
        for (Plain& d : dials) {
            const int64_t r = d.endTime - now;
            const double value = std::clamp(1.0 - double(r) / double(d.coolTime), 0.0, 1.0) * d.dial->getMaxValue();
            if (d.dial->getValue() != value) {
                d.dial->setValue(value);
            }
            const auto seconds = int64_t(std::ceil(double(r) / 1000.0));
            if (d.shown != seconds) {
                d.label->setText(std::to_string(seconds));
                d.shown = seconds;
            }
        }
        benchmark::DoNotOptimize(dials.data());
    }
}
BENCHMARK(BM_CooldownDialPass7_PlainBaseline)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
