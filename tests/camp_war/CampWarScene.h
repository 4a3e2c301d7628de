#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CampWarProtocol.pb.h"
#include "engine/math/Vector3.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

inline std::string busText(const BusRecorder& rec, const std::vector<int>& list) {
    std::string s = "[";
    for (int v : list) {
        s += (s.size() > 1 ? "," : "") + busText(rec, v);
    }
    return s + "]";
}

namespace campwartest {

namespace P = CampWarProtocol;

// The award tab's chest stage: a stage layout of the tests' own with the named nodes, the chest
// and lock models and the chest and gold effects.
inline FixtureOptions awardStageRes() {
    FixtureOptions o;
    o.folders = {{"", CLIENT_TESTS_DIR "/camp_war/res"}};
    return o;
}
namespace S = CampWarConst::State;
using L = CampWarManager::LocalEvent;

inline P::pt_camp_war_score score(int camp, int64_t points, int rank = 0) {
    P::pt_camp_war_score r;
    r.set_camp_id(camp);
    r.set_score(points);
    r.set_rank(rank);
    r.set_extra_state(1);
    r.set_time(30);
    r.set_camp_state(1);
    return r;
}
inline P::pt_camp_war_door door(int64_t id, int isOpen) {
    P::pt_camp_war_door r;
    r.set_door_id(id);
    r.set_is_open(isOpen);
    return r;
}
inline P::pt_camp_war_award_state awardState(int index, int state) {
    P::pt_camp_war_award_state r;
    r.set_index(index);
    r.set_state(state);
    return r;
}
template <class R>
google::protobuf::RepeatedPtrField<R> listOf(std::initializer_list<R> records) {
    google::protobuf::RepeatedPtrField<R> out;
    for (const R& r : records) {
        *out.Add() = r;
    }
    return out;
}

// A client whose own role (id 1) stands in the scene at the origin, with the shipped
// battlefield table.
struct WarScene {
    static constexpr int64_t kRoleId = 1;

    explicit WarScene(ClientFixture& t) : app(t) {
        role().setID(kRoleId);
        scene().addThing(std::make_shared<Livething>(app.module<RoleManager>().getRoleBaseVoPtr()));
    }
    SceneManager& scene() { return app.module<SceneManager>(); }
    RoleBaseVo& role() { return app.module<RoleManager>().getRoleBaseVo(); }
    CampWarManager& war() { return app.module<CampWarManager>(); }
    // A monster of the template and monster type at the point.
    Livething& monster(int64_t id, int64_t tid, LivethingConst::MonsterType type, engine::Vector3 at) {
        auto vo = std::make_unique<LivethingVo>(id, LivethingConst::Monster);
        vo->setTid(tid);
        vo->setMonsterType(type);
        vo->setPosition(at);
        return scene().addSceneObjectData(std::move(vo), LivethingConst::Monster);
    }

    ClientFixture& app;
};

} // namespace campwartest
