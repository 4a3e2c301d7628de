#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "TowerProtocol.pb.h"
#include "core/ui/UI.h"
#include "duplicate/DupWire.h"
#include "game/dup/DupEvents.h"
#include "game/dup/tower/TowersController.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/tip/PropsGrid.h"

namespace towertest {

using namespace duptest;
namespace TP = TowerProtocol;
using LE = TowersManager::LocalEvent;

// Floor 1's star awards: 1 star two items, 2 stars two more of which one adds to the first,
// 3 stars one more. Colours: 100001 2, 100002 4, 1011010 3, 1060001 5, 4010011 6.
inline constexpr const char* kPackages = R"(local award_config = {
    [400011] = { list = { { tid = 100001, num = 2 }, { tid = 100002, num = 1 } } },
    [400012] = { list = { { tid = 100001, num = 3 }, { tid = 1011010, num = 1 }, { tid = 1060001, num = 1 } } },
    [400013] = { list = { { tid = 4010011, num = 1 } } },
}
return award_config
)";
inline constexpr int64_t kNow = 1700000000;

inline constexpr const char* kFightColours = R"(local recommed_fight_color = {
    [1] = { green_coef = 0.9, red_coef = 1.1 },
}
return recommed_fight_color
)";

inline FixtureOptions towerRes() {
    const std::string second = R"({"duration": 1.0})";
    return FixtureOptions{.files = {{"config/award_config.tbl", kPackages},
                                    {"config/recommed_fight_color.tbl", kFightColours},
                                    {"ui/interface/tower/ui_tower_floor.effect", second},
                                    {"ui/interface/tower/ui_tower_star_lit.effect", second},
                                    {"ui/interface/tower/ui_tower_star_lost.effect", second}}};
}

// A loaded client on the fake server with the tower's own packages, at a fixed server time.
struct TowerWire : DupWire {
    TowerWire() : DupWire(towerRes()) {}
    void SetUp() override {
        DupWire::SetUp();
        t.ctx().gameManager().setServerTime(kNow);
    }
    TowersManager& towers() { return t.module<TowersManager>(); }
    UI& ui() { return t.ctx().game().ui(); }
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    void towerList(int64_t maxFloor, int64_t curStar = 0, std::vector<TP::pt_tower_attr> attrs = {},
                   int64_t fight = 0) {
        TP::SC_DUP_TOWER m;
        m.set_max_floor(maxFloor);
        m.set_cur_star(curStar);
        m.set_fight(fight);
        for (auto& a : attrs) {
            *m.add_attr_list() = a;
        }
        receive(m);
    }
    void enterTower() {
        moveTo(kTowerScene, SceneConst::SceneType::Tower);
        dupInfo(kTowerDup, 2);
    }
    void trace(int64_t floor, int64_t stars, int64_t starTime) {
        TP::SC_DUP_TOWER_TRACE m;
        m.set_floor(floor);
        m.set_star_count(stars);
        m.set_star_time(starTime);
        m.set_end_time(now() + 600);
        receive(m);
    }
    struct Tier {
        int64_t state = 0;
        std::vector<int64_t> tids;
    };
    // A settlement: `lit` lists the star types met; one award entry per tier.
    void report(int64_t res, std::vector<int64_t> lit = {}, std::vector<Tier> tiers = {}) {
        TP::SC_DUP_TOWER_REPORT m;
        m.set_res(res);
        for (int64_t type : {1, 2, 3}) {
            auto* s = m.add_list();
            s->set_type(type);
            s->set_state(std::find(lit.begin(), lit.end(), type) != lit.end() ? 1 : 0);
        }
        for (const Tier& tier : tiers) {
            auto* entry = m.add_awards();
            entry->set_state(tier.state);
            for (int64_t tid : tier.tids) {
                auto* item = entry->add_awards();
                item->set_tid(tid);
                item->set_count(1);
            }
        }
        receive(m);
    }
    // What lasts after a window's first opening (its cached instance and what hangs on it) is
    // taken in by opening and closing it once; later openings must come back to this.
    LiveCounts baselineAfter(std::string_view name) {
        ui().open(name);
        ui().close(name);
        t.advance(0.5);
        return t.liveCounts();
    }
    template <class T>
    T* view(std::string_view name) {
        return dynamic_cast<T*>(ui().getOpenedUI(name));
    }
    // Effects of that id under the widget's subtree.
    size_t effects(const engine::Widget::Ptr& root, int64_t id) {
        if (!root) {
            return 0;
        }
        const std::string res(t.module<UIEffectManager>().getEffectBaseVo(id).getRes());
        size_t n = root->hasParam(UIEffectManager::kEffectTypeParam) && root->getName() == res ? 1 : 0;
        for (const auto& c : root->getChildren()) {
            n += effects(c, id);
        }
        return n;
    }
    size_t pooledInUse() { return PropsGrid::getList(t.ctx()).inUse.size(); }
};

} // namespace towertest
