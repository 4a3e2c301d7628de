/*
 * Shared fixture for the dungeon tests: a loaded client connected to a fake game server and
 * standing in the world scene. Tests feed server packets in with receive, and read what the client
 * sent back through sent, last and sentNames. The scene helpers change the client's scene state
 * directly or replay a whole move with its events. A fixture that overrides SetUp has to call this
 * one first, since the connection and the starting scene are made there.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DupProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/DupMainController.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

// Writes entries of type 1 count 3 and type 2 count 1 as "[1:3 2:1]", and an empty list as "[]".
// Once out is longer than its opening bracket an entry has been written, so a space goes in front
// of the next.
inline std::string busText(const BusRecorder&, const std::vector<DupStarEntry>& list) {
    std::string out = "[";
    for (const DupStarEntry& e : list) {
        out += (out.size() > 1 ? " " : "") + std::to_string(e.type) + ":" + std::to_string(e.count);
    }
    return out + "]";
}

namespace duptest {

namespace P = DupProtocol;

// Scenes of the shipped dungeon table, and scenes of no dungeon.
constexpr int64_t kWorldScene = 2111;
constexpr int64_t kOtherWorldScene = 2112;
// In these pairs the scene id is the dungeon id plus 10000, as in 1001 and 11001.
constexpr int64_t kEquipDup = 1001, kEquipScene = 11001;
constexpr int64_t kTowerDup = 3101, kTowerScene = 13101;
constexpr int64_t kTaskDup = 5001, kTaskScene = 15001;
constexpr int64_t kColosseumDup = 6011, kColosseumScene = 16011;
constexpr int64_t kCastleDup = 4307, kCastleScene = 14307;

// A loaded client connected to the fake game server, standing in the world scene.
struct DupWire : ::testing::Test {
    explicit DupWire(FixtureOptions options = {}) : t(std::move(options), Start::NoWindows) {}
    ClientFixture t;
    // Built from t, so it has to be declared after it.
    ServerWire wire{t};

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        t.advance(1.0);
        setScene(kWorldScene, SceneConst::SceneType::Normal);
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        // Comes last, so a test that searches the log finds only lines from its own steps.
        t.log().clear();
    }
    void settle() { wire.settle(); }
    template <class Msg>
    void receive(const Msg& msg) {
        wire.receive(msg);
    }
    template <class Msg>
    size_t sent() {
        return wire.sent<Msg>();
    }
    // Settles first, so a packet still on its way is counted. If none was sent, the test is marked
    // failed and an empty message is returned, which lets the caller's remaining checks run.
    template <class Msg>
    Msg last() {
        settle();
        auto m = t.server().lastOf<Msg>();
        EXPECT_TRUE(m.has_value()) << Msg::descriptor()->name() << " was not sent";
        return m ? *m : Msg();
    }
    // The names of the dungeon packets the client sent, in order.
    std::vector<std::string> sentNames() {
        settle();
        std::vector<std::string> names;
        // CS_DUP_CHECK serves only as a way to the descriptor of its proto file, which lists every
        // dungeon message. Received frames whose id matches none of them are left out.
        const auto* file = P::CS_DUP_CHECK::descriptor()->file();
        for (const FakeGameServer::Frame& f : t.server().received()) {
            for (int i = 0; i < file->message_type_count(); ++i) {
                if (packetIdOf(file->message_type(i)) == f.id) {
                    names.push_back(file->message_type(i)->name());
                }
            }
        }
        return names;
    }

    GlobalEventSet& bus() { return t.bus(); }
    DupMainManager& model() { return t.module<DupMainManager>(); }
    DupMainController& controller() { return t.module<DupMainController>(); }
    SceneManager& scene() { return t.module<SceneManager>(); }

    // Replaces the current scene's data and nothing more: it dispatches no event itself and leaves
    // the game state alone. Use moveTo when listeners must see a scene change.
    void setScene(int64_t tid, SceneConst::SceneType type) { scene().setCurSceneBaseVo(SceneBaseVo{tid, type, false}); }
    // The scene service's move: the current scene is left, the next one entered.
    void moveTo(int64_t tid, SceneConst::SceneType type) {
        // The order matters to listeners: the leave event goes out while the old scene is still
        // current, and the enter event only once the new scene and the entered state are in place.
        bus().dispatchEvent(Event::LEAVE_SCENE);
        t.ctx().gameManager().setGameState(GameState::LEAVE_SCENE);
        setScene(tid, type);
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    void dupInfo(int64_t dupId, int type, int subType = 0) {
        P::SC_DUP_INFO m;
        m.set_dupid(dupId);
        m.set_duptype(type);
        m.set_dupsubtype(subType);
        receive(m);
    }
};

} // namespace duptest
