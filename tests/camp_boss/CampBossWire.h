#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/utils/LanguageUtil.h"
#include "game/findPath/FindVo.h"
#include "game/camp/model/CampBossConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "game/task/TaskEvents.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace campbosstest {

constexpr int64_t kNow = 1767225600;
constexpr int64_t kFieldScene = 1001;

inline std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

// A started client on the fake game server; its role of faction 1, level 40, in a field scene.
// The own role stands at its faction's activity site, so that a walk there stays short.
struct CampBossWire : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};
    Livething* role = nullptr;

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(7001);
        role.setCareer(1);
        this->role = &t.module<SceneManager>().addThing(
            std::make_shared<Livething>(t.module<RoleManager>().getRoleBaseVoPtr()));
        setCamp(1);
        setLevel(40);
        t.module<SceneManager>().setCurSceneBaseVo({kFieldScene, SceneConst::SceneType::Normal, false});
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
        t.log().clear();
    }
    void setCamp(int64_t campId) {
        t.module<RoleManager>().getRoleBaseVo().setCampId(campId);
        t.module<RoleManager>().getRoleVo().setCampId(campId);
        const auto site = CampBossConst::TrigerPosition(campId);
        role->setPosition(site ? engine::Vector3(site->x, 0, site->y) : engine::Vector3());
    }
    void setLevel(int64_t level) { t.module<RoleManager>().getRoleBaseVo().setLevel(level); }
    // Enters the scene as the scene service does: the scene record first, then the bus.
    void enter(int64_t tid) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, SceneConst::SceneType::Normal, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    void enterHome() { enter(CampBossConst::Map(t.module<RoleManager>().getRoleBaseVo().getCampId())); }
};

} // namespace campbosstest

inline std::string busText(const BusRecorder&, const FindVo& vo) {
    return "{" + std::to_string(vo.sceneTid) + " " + std::to_string(int64_t(vo.targetPos.x)) + "," +
           std::to_string(int64_t(vo.targetPos.z)) + "}";
}
namespace Event {
inline std::string busText(const BusRecorder&, const DoTaskRecord& r) { return std::to_string(r.taskId); }
} // namespace Event
