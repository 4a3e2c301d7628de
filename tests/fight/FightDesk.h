#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FightProtocol.pb.h"
#include "TestProtocol.pb.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/global/CoreEvents.h"
#include "core/global/GlobalEventSet.h"
#include "game/fight/FightController.h"
#include "game/fight/FightEvents.h"
#include "game/fight/TargetController.h"
#include "game/fight/model/FightManager.h"
#include "game/role/PkModeConst.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/model/SkillManager.h"
#include "support/FakeGameServer.h"
#include "support/client/FightPlayerStage.h"

// The fight events' arguments as the trace writes them.
inline std::string busText(const BusRecorder&, LivethingConst::LivethingType type) {
    return std::to_string(static_cast<int>(type));
}
inline std::string busText(const BusRecorder&, const Event::RideRequest& r) {
    return r.showMessage ? "{showMessage}" : "{silent}";
}
inline std::string busText(const BusRecorder&, const Event::FlyStateRequest& r) {
    std::string out = "{state " + std::to_string(static_cast<int>(r.state)) + (r.checkCd ? " checkCd" : "");
    if (r.pos) {
        out += " pos " + std::to_string(static_cast<int>(r.pos->x)) + "," + std::to_string(static_cast<int>(r.pos->z));
    }
    return out + (r.callBack ? " callBack}" : "}");
}

// The fight stage connected to the fake game server and entered into an ordinary field scene:
// the own role (camp 1, open PK) at the origin facing +z; monsters and players of camp 2
// around it are hostile. Packets the client sends are read on the server's side.
struct FightDesk : FightPlayerStage {
    explicit FightDesk(StageOptions options = {}) : FightPlayerStage(std::move(options)) {
        module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{1001, SceneConst::SceneType::Normal, false});
        own().setCamp(1);
        own().setPkMode(PkModeConst::PK_MODE_ALL);
        role().setDirection({0, 0, 1});
        game().network().registerProto(TestProtocol::CS_TEST_ECHO::descriptor()->file());
        game().network().connect("127.0.0.1", server().port());
        pumpUntil([&] { return server().accepted() == 1 && server().hasClient(); }, [&] { pump(); });
        bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }

    FightController& fc() { return module<FightController>(); }
    TargetController& tc() { return module<TargetController>(); }
    FightManager& fm() { return module<FightManager>(); }
    RoleBaseVo& own() { return module<RoleManager>().getRoleBaseVo(); }
    SceneManager& scene() { return module<SceneManager>(); }

    // One round of loopback I/O, the clocks left alone.
    void pump() {
        server().poll();
        game().network().poll(0);
    }
    // Everything sent so far has reached the server: a marker sent last has arrived.
    void flush() {
        TestProtocol::CS_TEST_ECHO marker;
        marker.set_num(++mMarkers);
        game().network().sendMsg(marker);
        pumpUntil(
            [&] {
                auto last = server().lastOf<TestProtocol::CS_TEST_ECHO>();
                return last && last->num() == mMarkers;
            },
            [&] { pump(); });
    }
    // The packets of a type the server has received, in order.
    template <class Msg>
    std::vector<Msg> sent() {
        flush();
        std::vector<Msg> out;
        const uint32_t id = packetIdOf(Msg::descriptor());
        for (const FakeGameServer::Frame& f : server().received()) {
            if (f.id == id) {
                Msg m;
                m.ParseFromString(f.body);
                out.push_back(std::move(m));
            }
        }
        return out;
    }
    template <class Msg>
    size_t sentCount() {
        return sent<Msg>().size();
    }

    // A packet from the server as the socket hands it on: to the handlers registered now.
    void deliver(const google::protobuf::Message& msg) {
        game().network().dispatchEvent(game().network().idOf(msg.GetDescriptor()), msg);
    }
    void press(std::optional<int64_t> skillId) {
        bus().dispatchEvent(Event::USE_SKILL,
                            skillId ? std::optional<Event::UseSkillRecord>(Event::UseSkillRecord{*skillId, 1})
                                    : std::nullopt);
    }
    // Moves the game clock on without running frames.
    void wait(int64_t ms) { clock().advanceMicros(ms * 1000); }

    Livething& monster(int64_t id, double x, double z, int64_t camp = 2) {
        Livething& m = actor(id, LivethingConst::Monster, x, z);
        m.getVo().setCamp(camp);
        return m;
    }
    Livething& player(int64_t id, double x, double z, int64_t camp = 2) {
        Livething& p = actor(id, LivethingConst::Player, x, z);
        p.getVo().setCamp(camp);
        p.getVo().setPkMode(PkModeConst::PK_MODE_ALL);
        return p;
    }
    // A hostile skill of the skill bar reaching `radius` around the caster, at most `count`
    // targets, edited further by `edit`.
    void enemySkill(int64_t id, const SkillEdit& edit = {}, double radius = 300, int count = 5) {
        skill(id, [&](SkillBaseVo::Data& b, FightSkillVo::Data& f) {
            b.resultType = SkillConst::ResultType::Enemy;
            b.hudPosition = SkillConst::SkillPos::Skill_1;
            b.distance = radius;
            f.radius = radius;
            f.count = count;
            f.areaType = SkillConst::AreaType::Circle;
            f.resultType = SkillConst::ResultType::Enemy;
            f.needGetTargetList = true;
            if (edit) {
                edit(b, f);
            }
        });
    }

private:
    int mMarkers = 0;
};
