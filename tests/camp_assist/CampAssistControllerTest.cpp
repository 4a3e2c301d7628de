/*
 * Checks how the faction assist turns bus events, manager events and server packets into sent
 * packets, windows, toasts and alerts. The fixture stands in for the assist windows, so a test
 * sees only whether one is open. Much depends on where the role is: results and thanks may have to
 * wait for a scene, and accepting may need a confirmation. Tests therefore set the scene and game
 * state first, then raise the event, then let a little time pass before they look at what was
 * sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_assist/CampAssistWire.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "game/camp/CampAssistController.h"
#include "game/camp/CampEvents.h"
#include "game/camp/CampMineController.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/SceneEvents.h"
#include "game/tip/Alert.h"

namespace {

using namespace assisttest;
using E = CampAssistManager::LocalEvent;
using Scene = SceneConst::SceneType;
using C = CampAssistController;

struct AssistController : AssistWire {
    void SetUp() override {
        AssistWire::SetUp();
        for (std::string_view name : {C::kAssistView, C::kThankView, C::kThankLetterView, C::kFinishView}) {
            t.standInView(std::string(name));
        }
        // This state counts as being inside a scene, so a success packet opens its window at once
        // unless a test first switches to LEAVE_SCENE.
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    }
    CampAssistController& controller() { return t.module<CampAssistController>(); }
    void request(Type type, int64_t target) {
        t.bus().dispatchEvent(Event::CAMP_ASSIST_REQUEST, type, target);
        t.advance(0.05);
    }
    // The scene and the state must be in place before the event goes out, because its listeners
    // judge by the current scene type, for instance to open the thank window in a normal scene
    // only.
    void enter(Scene type, int64_t tid = kFieldScene) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.05);
    }
    void end(int result) {
        A::SC_CAMP_HELP_END m;
        m.set_camp_help_result(result);
        m.set_award(30);
        wire.receive(m);
    }
    void thankPanel() {
        A::SC_CAMP_HELP_THANK_PANEL m;
        *m.add_player_info() = player(20);
        m.set_type(int(Type::WorldBoss));
        m.set_tid(10013);
        wire.receive(m);
    }
    CampAssistVo vo(int64_t helpId, Type type) {
        CampAssistVo v;
        // The qualified name is needed: inside this struct a plain request finds the member above,
        // which sends an event instead of building a record.
        v.parseServierMsg(t.ctx(), assisttest::request(helpId, type, 10));
        return v;
    }
    bool isOpen(std::string_view name) { return t.ui().isOpened(std::string(name)); }
    std::vector<int64_t> accepted() {
        std::vector<int64_t> ids;
        for (const auto& m : wire.sentOf<A::CS_CAMP_HELP_ACCEPT>()) {
            ids.push_back(m.help_id());
        }
        return ids;
    }
};

// The cool-down is 10 s and runs from the last request that was sent. The second request comes
// after 5.05 s and is refused with a toast; the last comes after 10.70 s and passes. Had the
// refusal restarted the wait, only 5.65 s would have gone by. The two relive cuts neither wait for
// each other nor hold up the world boss.
TEST_F(AssistController, RequestsHonourTheCoolDownExceptReliveCut) {
    request(Type::WorldBoss, 60101);
    t.advance(5.0);
    request(Type::WorldBoss, 60101);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(16019)}));
    request(Type::SingleBoss_CD, 3);
    request(Type::SingleBoss_CD, 3);
    t.advance(5.5);
    request(Type::WorldBoss, 60102);
    const auto sent = wire.sentOf<A::CS_CAMP_HELP_REQUEST>();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].target(), 60101);
    EXPECT_EQ(sent[1].type(), int(Type::SingleBoss_CD));
    EXPECT_EQ(sent[2].type(), int(Type::SingleBoss_CD));
    EXPECT_EQ(sent[3].target(), 60102);
    EXPECT_EQ(t.toasts().size(), 1u);
}

TEST_F(AssistController, ManagerRequestsSendTheirPackets) {
    CampAssistManager& m = assist();
    m.dispatchEvent(E::CS_ASSIST_INFO);
    m.dispatchEvent(E::CS_ASSIST_THANK, std::vector<int64_t>{20, 21});
    m.dispatchEvent(E::CS_ASSIST_LETTER_AWARD);
    m.dispatchEvent(E::ASSIST_GIVEUP);
    t.bus().dispatchEvent(Event::CAMP_ASSIST_TARGET_CHANGE, CampConst::AssistFightState::Assist, int64_t(60102));
    t.advance(0.05);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_PANEL>(), 1u);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_GET_THANK_LETTER>(), 1u);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_CANCEL>(), 1u);
    // All thanked players travel in one packet, in the order given.
    const auto thanks = wire.sentOf<A::CS_CAMP_HELP_THANK_LETTER>();
    ASSERT_EQ(thanks.size(), 1u);
    EXPECT_EQ(std::vector<int64_t>(thanks[0].player_ids().begin(), thanks[0].player_ids().end()),
              (std::vector<int64_t>{20, 21}));
    const auto helping = wire.sentOf<A::CS_CAMP_HELP_IS_HELPING>();
    ASSERT_EQ(helping.size(), 1u);
    EXPECT_EQ(helping[0].state(), 1);
    EXPECT_EQ(helping[0].target(), 60102);
}

TEST_F(AssistController, WeeklyClaimsSkipClaimedStepsAndFailedRepliesChangeNothing) {
    panel({}, 300, {1});
    assist().dispatchEvent(E::CS_ASSIST_COUNT_AWARD, 1);
    assist().dispatchEvent(E::CS_ASSIST_COUNT_AWARD, 2);
    t.advance(0.05);
    const auto claims = wire.sentOf<A::CS_CAMP_HELP_GET_GIFT>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].index(), 2);

    // A positive award id marks the step as claimed; zero and negative ones are failures. The
    // failures must come first, as a mark once set stays and would hide them.
    for (int awardId : {0, -2, 2}) {
        A::SC_CAMP_HELP_GET_GIFT_STATE reply;
        reply.set_awardid(awardId);
        wire.receive(reply);
        EXPECT_EQ(assist().getAwardStatusByIndex(2), awardId > 0) << awardId;
    }
}

// A success that arrives in LEAVE_SCENE is kept as pending, and the next scene opens the window
// and clears the mark. A failure opens no window and shows a toast instead.
TEST_F(AssistController, FinishWindowWaitsForTheSceneWhenTheResultComesDuringLoading) {
    t.ctx().gameManager().setGameState(GameState::LEAVE_SCENE);
    end(CampConst::AssistResultState::SUCCESS);
    EXPECT_FALSE(isOpen(C::kFinishView));
    EXPECT_TRUE(controller().isFinishPending());
    enter(Scene::Normal);
    EXPECT_TRUE(isOpen(C::kFinishView));
    EXPECT_FALSE(controller().isFinishPending());
    t.ui().close(std::string(C::kFinishView));

    end(CampConst::AssistResultState::SUCCESS);
    EXPECT_TRUE(isOpen(C::kFinishView)) << "inside a scene at once";
    t.ui().close(std::string(C::kFinishView));

    end(CampConst::AssistResultState::FAIL);
    EXPECT_FALSE(isOpen(C::kFinishView));
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(10943)}));
}

// The thanks stay pending through both boss scenes, since entering one does not use them up. The
// first normal scene does, which is why entering it again opens nothing.
TEST_F(AssistController, ThankWindowOpensAtTheFirstNormalSceneOnce) {
    enter(Scene::WorldBoss, 2001);
    thankPanel();
    EXPECT_FALSE(isOpen(C::kThankView));
    enter(Scene::BossSelf, 2002);
    EXPECT_FALSE(isOpen(C::kThankView));
    enter(Scene::Normal);
    EXPECT_TRUE(isOpen(C::kThankView));
    t.ui().close(std::string(C::kThankView));
    enter(Scene::Normal);
    EXPECT_FALSE(isOpen(C::kThankView)) << "only once";

    thankPanel();
    EXPECT_TRUE(isOpen(C::kThankView)) << "in a normal scene at once";
}

TEST_F(AssistController, AcceptingOutsideANormalSceneAsksFirstExceptReliveCutAndTaskDup) {
    enter(Scene::GrowTitanDup, 3001);
    assist().setCusAssistVo(vo(1, Type::WorldBoss));
    t.advance(0.05);
    EXPECT_TRUE(accepted().empty());
    ASSERT_TRUE(t.module<Alert>().isShown());
    EXPECT_EQ(t.module<Alert>().shown()->content, lang(70232));
    // The confirm takes the request selected at the press.
    assist().setCusAssistVo(vo(2, Type::SingleBoss_CD));
    t.advance(0.05);
    EXPECT_EQ(accepted(), (std::vector<int64_t>{2})) << "a relive cut goes at once";
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(16014)}));
    // The alert was raised for request 1, but 3 is selected by the time yes is pressed. So 3 is
    // accepted and 1 is never sent.
    assist().setCusAssistVo(vo(3, Type::WorldBoss));
    t.module<Alert>().pressYes();
    t.advance(0.05);
    EXPECT_EQ(accepted(), (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_PANEL>(), 2u) << "a panel after every accept";

    assist().setCusAssistVo(vo(4, Type::TaskDup));
    t.advance(0.05);
    EXPECT_EQ(accepted(), (std::vector<int64_t>{2, 3, 4}));

    enter(Scene::Normal);
    assist().setCusAssistVo(vo(5, Type::WorldBoss));
    t.advance(0.05);
    EXPECT_EQ(accepted(), (std::vector<int64_t>{2, 3, 4, 5}));
    EXPECT_EQ(t.toasts().size(), 1u);
}

TEST_F(AssistController, AMineAcceptMarksTheMineFightAsAnAssistFirst) {
    CampMineController& mine = t.module<CampMineController>();
    mine.setLastIsAssist(false);
    assist().dispatchEvent(E::CS_ASSIST_AGREE, vo(6, Type::Mine));
    t.advance(0.05);
    EXPECT_TRUE(mine.getLastIsAssist());
    EXPECT_EQ(accepted(), (std::vector<int64_t>{6}));
    EXPECT_TRUE(controller().isAccepted());
}

TEST_F(AssistController, TheSceneAfterAnAcceptClosesTheAssistWindow) {
    t.bus().dispatchEvent(Event::CAMP_ASSIST_VIEW);
    t.advance(0.05);
    ASSERT_TRUE(isOpen(C::kAssistView));
    enter(Scene::Normal);
    EXPECT_TRUE(isOpen(C::kAssistView)) << "no accept, the window stays";
    // The accept makes the difference: the scene that follows it closes the window and clears the
    // accepted mark.
    assist().dispatchEvent(E::CS_ASSIST_AGREE, vo(7, Type::TaskDup));
    enter(Scene::Normal);
    EXPECT_FALSE(isOpen(C::kAssistView));
    EXPECT_FALSE(controller().isAccepted());
}

TEST_F(AssistController, UnlockingTheAssistFetchesThePanel) {
    namespace Fn = ModuleOpenConst::FunctionId;
    auto& open = t.module<ModuleOpenManager>();
    open.setModuleOpenList({Fn::Forces});
    t.advance(0.05);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_PANEL>(), 0u) << "a list without the assist";
    open.setModuleOpen(Fn::ForcesAssist, true);
    t.advance(0.05);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_PANEL>(), 1u);
    // The assist is open already, yet a list that contains it fetches the panel again. The list is
    // not compared with the earlier state.
    open.setModuleOpenList({Fn::Forces, Fn::ForcesAssist});
    t.advance(0.05);
    EXPECT_EQ(wire.sent<A::CS_CAMP_HELP_PANEL>(), 2u);
}

TEST_F(AssistController, PacketsFeedTheManagerAndTheHostLeftAlert) {
    A::SC_CAMP_HELP_RED_POINT red;
    red.set_haspoint(1);
    wire.receive(red);
    EXPECT_TRUE(assist().getRedPointState(CampAssistManager::RedPointType::HasData));
    // The point goes off for 2, so the value is not a plain zero or non-zero flag.
    red.set_haspoint(2);
    wire.receive(red);
    EXPECT_FALSE(assist().getRedPointState(CampAssistManager::RedPointType::HasData));

    wire.receive(A::SC_CAMP_HELP_HOST_LEAVE());
    EXPECT_EQ(t.alerts(), (std::vector<std::string>{lang(16011)}));
    EXPECT_EQ(t.module<Alert>().shown()->type, 1);

    // The window shows a letter; without one it closes at once.
    letter(40, "谢谢");
    t.bus().dispatchEvent(Event::OPEN_CAMP_ASSIST_TANKS);
    t.advance(0.05);
    EXPECT_TRUE(isOpen(C::kThankLetterView));
}

// Each window is made to wait in its own way: the thanks arrive in a boss scene, the result after
// LEAVE_SCENE. Sent in a normal scene with the game ready, both would open at once and nothing
// would be pending.
TEST_F(AssistController, AReconnectionEmptiesLettersPendingWindowsAndTheAssistState) {
    isHelping(CampConst::AssistFightState::Assist, 60101);
    letter(40, "一");
    enter(Scene::WorldBoss, 2001);
    thankPanel();
    t.ctx().gameManager().setGameState(GameState::LEAVE_SCENE);
    end(CampConst::AssistResultState::SUCCESS);
    ASSERT_TRUE(controller().isThankPending());
    ASSERT_TRUE(controller().isFinishPending());

    t.bus().dispatchEvent(Event::RECONNECTED);
    t.advance(0.05);
    EXPECT_EQ(assist().getLetterInfo(), nullptr);
    // Read before the normal scene is entered, since that alone would empty the assist state and
    // hide a reconnection that did not.
    EXPECT_FALSE(assist().isAssistState());
    EXPECT_FALSE(controller().isThankPending());
    EXPECT_FALSE(controller().isFinishPending());
    enter(Scene::Normal);
    EXPECT_FALSE(isOpen(C::kThankView));
    EXPECT_FALSE(isOpen(C::kFinishView));
}

} // namespace
