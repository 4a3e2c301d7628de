/*
 * Builds camp-task server messages and feeds them to the client through the fake wire, so a test
 * spells out just the rows or values it cares about. `task` makes one row; `board`, `one`,
 * `values` and `info` each wrap their data in a fresh message and hand it to `wire.receive`, after
 * which a test looks at `tasks()` or `flag()`. `points` goes round the wire and writes the role's
 * value directly.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "CampTaskProtocol.pb.h"
#include "camp/CampWire.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/task/TaskConst.h"

namespace tasktest {

using namespace camptest;
namespace T = CampTaskProtocol;
using State = TaskConst::TaskState;
using Flag = CampConst::FlagKey;
using E = CampTaskManager::LocalEvent;
// Board tasks of the shipped table by grade; 99999 has no row.
constexpr int64_t kGrade1 = 10000;
constexpr int64_t kGrade2 = 20000;
constexpr int64_t kGrade4 = 4105706;
constexpr int64_t kNoRow = 99999;

// The defaults give a row at 0 of 3, not locked and without awards. Each tid becomes one award of
// count 5, so {7, 8} adds two awards of 5 each.
inline T::pt_camp_task task(int64_t id, State state, int progress = 0, int max = 3, int lock = 0,
                            std::initializer_list<int64_t> awardTids = {}) {
    T::pt_camp_task r;
    r.set_task_id(id);
    r.set_state(int(state));
    r.set_progress(progress);
    r.set_max_progress(max);
    r.set_is_lock(lock);
    for (int64_t tid : awardTids) {
        auto* a = r.add_awards();
        a->set_tid(tid);
        a->set_count(5);
    }
    return r;
}

// A faction member with the faction tasks unlocked, on the fake server.
struct TaskWire : CampWire {
    using CampWire::CampWire;
    // A fixture that derives from this one and overrides SetUp has to call it, or ForcesTask is
    // not opened here.
    void SetUp() override {
        CampWire::SetUp();
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForcesTask, true);
    }
    CampTaskManager& tasks() { return t.module<CampTaskManager>(); }
    // The server clock now.
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    bool flag(Flag key) { return camp().getFlagValue(key); }
    // An empty list still sends the message, with no rows in it.
    void board(const std::vector<T::pt_camp_task>& list) {
        T::SC_CAMP_UPDATE_ALL_TASK m;
        for (const auto& r : list) {
            *m.add_task_list() = r;
        }
        wire.receive(m);
    }
    void one(const T::pt_camp_task& r) {
        T::SC_CAMP_UPDATE_ONE_TASK m;
        *m.mutable_task() = r;
        wire.receive(m);
    }
    // Entries go out in the given order and repeated keys are not merged: {{1, 5}, {1, 6}} sends
    // two entries.
    void values(std::initializer_list<std::pair<int, int64_t>> list) {
        T::SC_CAMP_TASK_UPDATE_VALUE m;
        for (const auto& [k, v] : list) {
            auto* kv = m.add_list();
            kv->set_key(k);
            kv->set_value(v);
        }
        wire.receive(m);
    }
    // The fixed counts all differ (1, 2, 3 and 4), so a client that mixes up two of these fields
    // shows a wrong number. The award time is counted from kNow, not from now().
    void info(int64_t exp, std::vector<int> taken, int64_t weekCardTime = 0,
              const std::vector<T::pt_camp_task>& list = {}) {
        T::SC_CAMP_TASK_INFO m;
        m.set_free_refresh(1);
        m.set_free_accept(2);
        m.set_free_finish(3);
        m.set_week_card_time(weekCardTime);
        m.set_task_exp(exp);
        m.set_award_time(kNow + 3600);
        m.set_card_refresh_num(4);
        for (int id : taken) {
            m.add_award_ids(id);
        }
        for (const auto& r : list) {
            *m.add_select_task() = r;
        }
        wire.receive(m);
    }
    void points(int64_t n) { t.module<RoleManager>().getRoleVo().setCampTaskFightPoint(n); }
};

} // namespace tasktest
