/*
 * Gives the camp hall tests a started client plus helpers that put it into a chosen state. The
 * message helpers fill a protocol record and hand it to wire.receive, so a rank, a task or an item
 * list reaches the client as a server message would; the bag helper instead passes its records
 * straight to the BagManager. The rank function is unlocked in SetUp, before a test body runs, so
 * tests need only add the ranks, items or further modules they are about.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CampHallProtocol.pb.h"
#include "PropsProtocol.pb.h"
#include "camp/CampWire.h"
#include "game/bag/model/BagManager.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/camp/model/CampConst.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "support/BusRecorder.h"

// A tab request as a recorded line: the tab asked for.
inline std::string busText(const BusRecorder&, const TabRequest& r) {
    return "{tabType=" + (r.tabType ? std::to_string(*r.tabType) : std::string("nil")) + "}";
}

namespace halltest {

using namespace camptest;
namespace H = CampHallProtocol;
namespace F = ModuleOpenConst::FunctionId;
using Flag = CampConst::FlagKey;

// A started client whose rank function is unlocked.
struct HallWire : CampWire {
    using CampWire::CampWire;
    void SetUp() override {
        CampWire::SetUp();
        t.module<ModuleOpenManager>().setModuleOpen(F::ForcesNoble, true);
    }
    CampHallManager& hall() { return t.module<CampHallManager>(); }
    RoleBaseVo& role() { return t.module<RoleManager>().getRoleBaseVo(); }
    bool flag(Flag key) { return camp().getFlagValue(key); }

    static H::pt_camp_post_task task(int count, int maxCount, int taskId = 4320) {
        H::pt_camp_post_task r;
        r.set_task_id(taskId);
        // The state follows from the counts: task(2, 5) sends 0 and task(5, 5) sends 1. task(0, 0)
        // sends 1 as well, so a postInfo call without a task reports a finished one with target 0.
        r.set_state(count >= maxCount ? 1 : 0);
        r.set_count(count);
        r.set_max_count(maxCount);
        return r;
    }
    void postInfo(int rank, int needLvl, bool finished, H::pt_camp_post_task taskInfo = task(0, 0)) {
        H::SC_CAMP_POST_INFO m;
        m.set_cur_post(rank);
        m.set_need_lvl(needLvl);
        m.set_fin_battle(finished ? 1 : 0);
        m.set_need_fight(1234);
        *m.mutable_task_info() = std::move(taskInfo);
        wire.receive(m);
    }
    void postUp(int rank) {
        H::SC_CAMP_POST_UP m;
        m.set_cur_post(rank);
        wire.receive(m);
    }
    void itemInfo(int type, const std::vector<int32_t>& tids) {
        H::SC_CAMP_ITEM_INFO m;
        m.set_type(type);
        for (int32_t tid : tids) {
            pt::pt_kv* kv = m.add_campitemlist();
            kv->set_key(tid);
            kv->set_value(100);
        }
        wire.receive(m);
    }
    // The bag's whole contents: one of each template.
    void bag(const std::vector<int64_t>& tids) {
        BagBaseManager::Records records;
        // Ids restart at 1 on each call and count up per entry, so a template listed twice becomes
        // two records with a count of 1 each.
        int64_t id = 1;
        for (int64_t tid : tids) {
            PropsProtocol::pt_bag_props r;
            r.set_id(id++);
            r.set_tid(tid);
            r.set_count(1);
            records.push_back(r);
        }
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
    }
};

} // namespace halltest
