#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CampProtocol.pb.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/model/CampManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "pt.pb.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace camptest {

namespace P = CampProtocol;
constexpr int64_t kNow = 1767225600;
// A normal field scene, and the faction bases of factions 1 to 3.
constexpr int64_t kFieldScene = 1001;

inline std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

inline pt::pt_camp_kv kv(int key, int64_t value) {
    pt::pt_camp_kv r;
    r.set_key(key);
    r.set_value(value);
    return r;
}

// A started client on the fake game server, its role without a faction in a field scene.
struct CampWire : ::testing::Test {
    CampWire() = default;
    // With resources of the test's own.
    explicit CampWire(FixtureOptions options) : t{std::move(options), Start::NoWindows} {}
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(7001);
        role.setCareer(1);
        t.module<SceneManager>().setCurSceneBaseVo({kFieldScene, SceneConst::SceneType::Normal, false});
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
        t.log().clear();
    }
    CampManager& camp() { return t.module<CampManager>(); }
    // The own role's faction, as the role's records carry it.
    void setOwnCamp(int64_t campId) {
        t.module<RoleManager>().getRoleBaseVo().setCampId(campId);
        t.module<RoleManager>().getRoleVo().setCampId(campId);
    }
    void info(int camp, int level, const std::string& notice = "公告") {
        P::SC_CAMP_INFO m;
        m.set_camp(camp);
        m.set_level(level);
        m.set_cur_exp(100);
        m.set_notice(notice);
        m.set_yesterday_exp(50);
        m.set_member_num(12);
        wire.receive(m);
    }
};

} // namespace camptest
