/*
 * Adds the study academy to the shared faction fixture, so that the page tests can set up bag,
 * learned rows and results in one line each. The bag is filled directly through its manager, while
 * study data arrives as server messages on the fake wire and so passes through the client's own
 * handling. Row ids follow one scheme throughout, node times 10000 plus level.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PropsProtocol.pb.h"
#include "camp/CampWire.h"
#include "game/props/PropsConst.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/model/CampStudyManager.h"

namespace studytest {

using namespace camptest;
constexpr int64_t kRoleItem = 1011011;
constexpr int64_t kPetItem = 1011010;

// A faction member's client on the fake server, with the academy's items in the bag.
struct StudyWire : CampWire {
    using CampWire::CampWire;
    CampStudyManager& study() { return t.module<CampStudyManager>(); }
    // The bag's whole contents: that many of each academy item.
    void bag(int64_t roleItems, int64_t petItems = 0) {
        BagBaseManager::Records records;
        auto add = [&](int64_t id, int64_t tid, int64_t count) {
            // An item with no count gets no record at all, so bag(0) leaves an empty bag and not a
            // stack of zero.
            if (count <= 0) {
                return;
            }
            PropsProtocol::pt_bag_props r;
            r.set_id(id);
            r.set_tid(tid);
            r.set_count(count);
            records.push_back(r);
        };
        // The record ids are fixed, 1 for the role item and 2 for the pet item, so a test can
        // later update one stack by its id.
        add(1, kRoleItem, roleItems);
        add(2, kPetItem, petItems);
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
    }
    void panel(const std::vector<int32_t>& roleIds, const std::vector<int32_t>& petIds = {}) {
        P::SC_CAMP_LAB_PANEL_INFO m;
        // Each list holds the highest row learned per node, as 10005 for node 1 at level 5; two
        // empty lists mean nothing learned.
        for (int32_t id : roleIds) {
            m.add_player_skill_id_list(id);
        }
        for (int32_t id : petIds) {
            m.add_pet_skill_id_list(id);
        }
        wire.receive(m);
    }
    // Delivers a successful result whether or not the client asked for it, so tests can also step
    // levels without tapping.
    void learned(int64_t type, int32_t id) {
        P::SC_CAMP_LAB_LEARN_SKILL_RESULT m;
        m.set_skill_type(static_cast<int32_t>(type));
        m.set_skill_id(id);
        wire.receive(m);
    }
    // Every pet node at that level.
    static std::vector<int32_t> petsAt(int level) {
        std::vector<int32_t> ids;
        for (int node = 1; node <= 5; ++node) {
            // For level 10 this gives 10010, 20010 and so on up to 50010.
            ids.push_back(node * 10000 + level);
        }
        return ids;
    }
    bool flag(CampConst::FlagKey key) { return camp().getFlagValue(key); }
};

} // namespace studytest
