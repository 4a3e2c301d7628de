#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CampQuestionProtocol.pb.h"
#include "camp/CampWire.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/campQuestion/model/CampQuestionManager.h"

namespace partytest {

using namespace camptest;
namespace Q = CampQuestionProtocol;
namespace PS = CampQuestionConst::PartyState;
using ActState = ActivityConst::LimitActivityState;
// The own base of faction 1 and the shared faction scene.
constexpr int64_t kOwnBase = 2111;
constexpr int64_t kSharedScene = 2113;

// A started client whose role belongs to faction 1, standing in a field scene.
struct PartyWire : CampWire {
    using CampWire::CampWire;
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
        // The party's function gates nothing in these tests.
        activities().setActivityFunctionId(CampQuestionConst::ACTIVITY_ID, 0);
    }
    CampQuestionManager& party() { return t.module<CampQuestionManager>(); }
    LimitActivityManager& activities() { return t.module<LimitActivityManager>(); }
    void setScene(int64_t sceneId) {
        t.module<SceneManager>().setCurSceneBaseVo({sceneId, SceneConst::SceneType::Normal, false});
    }
    // The party's state as the limited-time activities report it, with their update event.
    void activity(ActState state) {
        activities().setStateById(CampQuestionConst::ACTIVITY_ID, state);
        activities().dispatchEvent(LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, std::vector<int64_t>{},
                                   std::vector<int64_t>{});
    }
    static Q::pt_camp_exam_rank rank(int r, int camp, int correct, int totalTime) {
        Q::pt_camp_exam_rank e;
        e.set_rank(r);
        e.set_camp_id(camp);
        e.set_correct_num(correct);
        e.set_total_time(totalTime);
        return e;
    }
};

} // namespace partytest
