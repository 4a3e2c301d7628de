/*
 * Plays one faction member through the campfire party and checks what the party does to chat, HUD,
 * scene and requests. Two conditions decide nearly everything: the state of the activity, and
 * where the character stands relative to the party's area and the smaller campfire circle inside
 * it. The fixture sets both, with living() as the usual start, while quiz() delivers the question
 * state and its next time. Moving the character raises the area's events directly, whereas windows
 * and timed checks need t.advance() before they can be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CampPartyWire.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/campHall/CampHallEvents.h"
#include "game/campQuestion/CampQuestionController.h"
#include "game/campQuestion/CampQuestionEvents.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/view/ChatView.h"
#include "game/common/HudEvents.h"
#include "game/effect/EffectEvents.h"
#include "game/message/BlessMessage.h"
#include "game/role/RoleProxy.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/WeatherController.h"
#include "game/scene/vo/ObstructLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "support/BusRecorder.h"

// The campfire's request as the recorder writes it: key and effect.
inline std::string busText(const BusRecorder&, const SceneEffectRequest& r) {
    // Gives the key, a space and the effect number, so the campfire test can search a recorded
    // line for either.
    return r.id + " " + std::to_string(r.effectId);
}

namespace partytest {
namespace {

namespace C = CampQuestionConst;
constexpr int kCamp = 4;
// Faction 1's campfire site: the party's areas lie around it, so the walk to the site that the
// arrival starts keeps a player inside the party's area.
inline engine::Vector3 at(double dx, double dz) { return {83972 + dx, 0, 89725 + dz}; }
constexpr int kWorld = 1;

// The own base of faction 1 with its party door, the campfire circle and the party's area
// around the site.
const char* kBase = R"(return {
    sceneId = 2111,
    trigger = {
        [1] = { name = "", shape = 0, worldPos = { 83972, 0, 89725 }, width = 400, height = 400, enterEvent = 20, enterEventParams = {}, leaveEvent = 20, leaveEventParams = {}, isBegin = 0 },
        [2] = { name = "", shape = 0, worldPos = { 83972, 0, 89725 }, width = 2000, height = 2000, enterEvent = 21, enterEventParams = {}, leaveEvent = 21, leaveEventParams = {}, isBegin = 0 },
    },
    npcBornAttrs = {},
    obstructs = {
        [22] = { name = "", shape = 0, worldPos = { 5000, 0, 5000 }, width = 2000, height = 1000, depth = 100, effectID = 0, effectScale = 1.000000, rotationY = 0.000000 },
    },
})";

// Replaces the layout of scene 2111 with the small one above, so the positions used in the tests
// depend on those two triggers and the one door, not on the full map.
struct Party : PartyWire {
    Party() : PartyWire(FixtureOptions{.files = {{"config/maps/2111.tbl", kBase}}}) {}
    Livething* role = nullptr;

    void SetUp() override {
        PartyWire::SetUp();
        info(1, 5);
        // The answer test compares the name in the server's message with this one to tell the own
        // character from others.
        t.module<RoleManager>().getRoleBaseVo().setName("篝火");
        t.module<RoleManager>().getRoleBaseVo().setLevel(60);
        for (const char* view : {"CampQuestionView", "CampQuestionStateTipView", "CampQuestionCompleteView"}) {
            t.standInView(view);
        }
    }
    CampQuestionController& controller() { return t.module<CampQuestionController>(); }
    WeatherController& weather() { return t.module<WeatherController>(); }
    // Arrival in a scene, the own character standing at the point.
    void enter(int64_t sceneId, const engine::Vector3& at = {9000, 0, 9000}) {
        if (role == nullptr) {
            auto vo = std::make_unique<PlayerLivethingVo>();
            vo->setID(7001);
            vo->setIsRole(true);
            role = &t.module<SceneManager>().addSceneObjectData(std::move(vo), LivethingConst::Player);
        }
        role->setPosition(at);
        setScene(sceneId);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    void moveTo(const engine::Vector3& at) { role->setPosition(at); }
    // The time is an absolute one in seconds, the moment at which the given state ends, so tests
    // add to the current time.
    void quiz(int state, int64_t next) {
        Q::SC_CAMP_EXAM_STATE m;
        m.set_time(next);
        m.set_state(state);
        wire.receive(m);
    }
    void say(int channel, const std::string& text) {
        t.bus().dispatchEvent(Event::CHAT_SEND_MESSAGE, ChatSendArgs{channel, 0, text, nullptr});
    }
    // Holds the texts of the replies sent since the test began, so a test compares the growing
    // count or looks at the last one.
    std::vector<std::string> replies() {
        std::vector<std::string> out;
        for (const auto& m : wire.sentOf<Q::CS_CAMP_EXAM_REPLY>()) {
            out.push_back(m.text());
        }
        return out;
    }
    // The party running with the player inside its area (not in the circle).
    void living() {
        activities().setStateById(C::ACTIVITY_ID, ActState::Star);
        enter(kOwnBase, at(0, 900));
        ASSERT_TRUE(party().isPartyLiving());
    }
    bool tipOpen() { return t.ui().isOpened("CampQuestionStateTipView"); }
};

// The table changes one condition at a time. Channel, scene and activity state each stop the
// reply, while the state of the quiz and the place within the base do not.
TEST_F(Party, FactionChannelMessagesInTheBaseWhileThePartyRunsAreTheQuizReply) {
    struct Case {
        const char* what;
        int64_t scene;
        ActState state;
        int channel;
        int quizState;
        engine::Vector3 at;
        bool reply;
    };
    const Case cases[] = {
        {"ready", kOwnBase, ActState::Star, kCamp, PS::Ready, at(0, 900), true},
        {"over", kOwnBase, ActState::Star, kCamp, PS::Over, at(0, 900), true},
        {"outside the area", kOwnBase, ActState::Star, kCamp, PS::Living, {9000, 0, 9000}, true},
        {"world channel", kOwnBase, ActState::Star, kWorld, PS::Living, at(0, 900), false},
        {"shared scene", kSharedScene, ActState::Star, kCamp, PS::Living, at(0, 900), false},
        {"not started", kOwnBase, ActState::NotStar, kCamp, PS::Living, at(0, 900), false},
    };
    // Replies add up over the whole test, so the expected count is a running total: it reaches 3
    // after the first three cases and stays there for the rest.
    size_t expected = 0;
    for (const Case& c : cases) {
        activities().setStateById(C::ACTIVITY_ID, c.state);
        enter(c.scene, c.at);
        quiz(c.quizState, kNow + 100);
        // The name of the case is part of the text, so the last reply can be matched to the case
        // that sent it.
        say(c.channel, std::string("答") + c.what);
        expected += c.reply;
        const std::vector<std::string> got = replies();
        ASSERT_EQ(got.size(), expected) << c.what;
        if (c.reply) {
            EXPECT_EQ(got.back(), std::string("答") + c.what);
        }
    }
    // A voice message sends its recognised text.
    activities().setStateById(C::ACTIVITY_ID, ActState::Star);
    // The character arrives at the default point outside the party's area, which makes no
    // difference to a voice message either.
    enter(kOwnBase);
    t.bus().dispatchEvent(Event::CHAT_SEND_VOICE, ChatVoiceArgs{kCamp, 1, "语音答案", nullptr, std::nullopt});
    EXPECT_EQ(replies().back(), "语音答案");
}

TEST_F(Party, TheStateTipOpensInTheLastTenSecondsWhileThePartyLivesForThePlayer) {
    living();
    // Twelve seconds ahead: after one second 11 are left and the tip stays shut, after the second
    // 10 are left and it opens. The two checks together fix the limit at ten.
    quiz(PS::Living, t.ctx().gameManager().getClientTime() + 12);
    t.advance(1.0);
    EXPECT_FALSE(tipOpen());
    t.advance(1.0);
    EXPECT_TRUE(tipOpen());
    t.ui().close("CampQuestionStateTipView");
    t.advance(2.0);

    // The waiting state before the questions opens the tip too, here at once because only five
    // seconds remain.
    quiz(PS::Ready, t.ctx().gameManager().getClientTime() + 5);
    t.advance(1.0);
    EXPECT_TRUE(tipOpen());
    t.ui().close("CampQuestionStateTipView");
    t.advance(2.0);

    // A time already past never opens it.
    quiz(PS::Living, t.ctx().gameManager().getClientTime() - 3);
    t.advance(4.0);
    EXPECT_FALSE(tipOpen());

    // Outside the area no tip; an open one closes at the next run.
    quiz(PS::Living, t.ctx().gameManager().getClientTime() + 5);
    t.advance(1.0);
    ASSERT_TRUE(tipOpen());
    // The tip is left open on purpose when the character walks out, and a new time within the last
    // ten seconds follows. Only the place can be the reason that the tip closes.
    moveTo({9000, 0, 9000});
    EXPECT_FALSE(party().isPartyLiving());
    quiz(PS::Living, t.ctx().gameManager().getClientTime() + 5);
    t.advance(2.0);
    EXPECT_FALSE(tipOpen());
}

TEST_F(Party, TheCampfireIsPlacedOnceWhileThePartyRunsAndRemovedAfterAlsoAfterAReturnToLogin) {
    BusRecorder rec(t.bus(), Event::REQUEST_ADD_CSCENE_EFFECT, Event::REQUEST_REMOVE_CSCENE_EFFECT);
    std::vector<std::string> keys;
    int adds = 0, removes = 0;
    // Counts afresh over all recorded lines on each call, so the numbers are totals since the
    // start of the test. Comparing rfind at position 0 tests whether a line begins with the text.
    auto count = [&] {
        adds = removes = 0;
        for (const std::string& line : rec.lines) {
            adds += line.rfind("REQUEST_ADD", 0) == 0;
            removes += line.rfind("REQUEST_REMOVE", 0) == 0;
        }
    };
    activities().setStateById(C::ACTIVITY_ID, ActState::Star);
    enter(kOwnBase);
    // The arrival has already placed the fire, and these repeated notices must not place a second
    // one.
    activity(ActState::Star);
    activity(ActState::Star);
    count();
    EXPECT_EQ(adds, 1);
    ASSERT_FALSE(rec.lines.empty());
    // The key joins the scene id 2111 and the effect 16100, which gives 211116100. The removal has
    // to use the same key, or the fire would stay in the scene.
    EXPECT_NE(rec.lines.front().find("211116100"), std::string::npos) << rec.lines.front();
    EXPECT_NE(rec.lines.front().find("16100"), std::string::npos);
    activity(ActState::Over);
    activity(ActState::Over);
    count();
    EXPECT_EQ(removes, 1);
    EXPECT_NE(rec.lines.back().find("211116100"), std::string::npos);

    // Placed again, then a return to login in the base: the next arrival places it again.
    activity(ActState::Star);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    // The login brings the faction and the activities' states again.
    info(1, 5);
    activities().setStateById(C::ACTIVITY_ID, ActState::Star);
    enter(kOwnBase);
    count();
    EXPECT_EQ(adds, 3);
}

TEST_F(Party, ARightAnswerOfTheOwnCharacterPlaysTheEffectAndTheSoundOnce) {
    BusRecorder rec(t.bus(), Event::MAIN_PLAY_CAMP_QUESTION);
    auto answer = [&](const std::string& name) {
        Q::SC_CAMP_EXAM_ANSWER m;
        m.set_answer("2");
        m.set_player_name(name);
        m.set_end_time(kNow + 10);
        wire.receive(m);
    };
    // The sounds are counted from here, so anything played during the setup does not matter.
    const size_t before = t.soundsPlayed().size();
    // Neither another player's name nor an empty one may trigger the effect. They come before the
    // own name, so the counts after it belong to that one answer.
    answer("别人");
    answer("");
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(t.soundsPlayed().size(), before);
    answer("篝火");
    EXPECT_EQ(rec.lines.size(), 1u);
    ASSERT_EQ(t.soundsPlayed().size(), before + 1);
    EXPECT_NE(t.soundsPlayed().back().find("ui_dance_correct"), std::string::npos);
    ASSERT_TRUE(party().getCusResultInfo());
    EXPECT_EQ(party().getCusResultInfo()->playerName, "篝火");
}

TEST_F(Party, LeavingTheAreaWhileLivingToastsOnceAndEveryCrossingTellsTheHud) {
    BusRecorder rec(t.bus(), Event::CAMP_PARTY_STATE_CHANGE);
    living();
    // Drops the events of the arrival, so the counts below start with the first step out of the
    // area.
    rec.lines.clear();
    moveTo({9000, 0, 9000});
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(24018)}));
    EXPECT_EQ(rec.lines.size(), 1u);
    // With the party over, the next way out must not toast again, though both crossings are still
    // reported: one line so far, then the state, the entry and the exit make four.
    activity(ActState::Over);
    moveTo(at(0, 900));
    moveTo({9000, 0, 9000});
    EXPECT_EQ(t.toasts().size(), 1u);
    EXPECT_EQ(rec.lines.size(), 4u); // the change of state and both crossings
}

TEST_F(Party, AnotherActivitysUpdateAsksForThePartyAgainButChangesNothing) {
    living();
    BusRecorder rec(t.bus(), Event::CAMP_PARTY_STATE_CHANGE, Event::CAMP_FIRE_DANCE_START);
    // Taken after the arrival, which may have asked already, so only the one additional request is
    // measured.
    const size_t asked = wire.sent<Q::CS_CAMP_EXAM_STATE>();
    // The changed id 1001 stands for some other activity. The party's state is asked for again and
    // the dance starts, but no state change is reported and the flag stays set until the party
    // itself is over.
    activities().dispatchEvent(LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, std::vector<int64_t>{1001},
                               std::vector<int64_t>{});
    EXPECT_EQ(wire.sent<Q::CS_CAMP_EXAM_STATE>(), asked + 1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CAMP_FIRE_DANCE_START"}));
    EXPECT_TRUE(camp().getFlagValue(CampConst::FlagKey::CampQuestion));
    activity(ActState::Over);
    EXPECT_FALSE(camp().getFlagValue(CampConst::FlagKey::CampQuestion));
}

TEST_F(Party, ThePartyDoorBlocksUntilAHandlingFindsThePartyLivingForThePlayer) {
    enter(kOwnBase);
    // The door is obstruct 22 of the layout above. It is looked up after the arrival, when the
    // scene's objects exist.
    auto* door = dynamic_cast<ObstructLivethingVo*>(t.module<SceneManager>().getLivethingVoByID(22, LivethingConst::Obstruct));
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->getObstructAble());
    // The party starts while the character stands outside the area, so it does not live for the
    // player yet and the door stays shut. The same notice opens it later, once the character is
    // inside.
    activity(ActState::Star);
    EXPECT_TRUE(door->getObstructAble());
    moveTo(at(0, 900));
    EXPECT_TRUE(door->getObstructAble()) << "entering the area alone changes nothing";
    activity(ActState::Star);
    EXPECT_FALSE(door->getObstructAble());
    activity(ActState::Over);
    EXPECT_TRUE(door->getObstructAble());
}

TEST_F(Party, FireworksGoToThePointInFrontOfTheCharacterOnTheGround) {
    enter(kOwnBase, {1000, 50, 2000});
    party().dispatchEvent(CampQuestionManager::LocalEvent::CS_REQUEST_FIRE);
    const auto sent = wire.sentOf<Q::CS_CAMP_EXAM_FIREWORKS>();
    ASSERT_EQ(sent.size(), 1u);
    const engine::Vector3 forward = t.module<RoleProxy>().getDirection();
    // The point lies 150 units ahead along the character's direction, and the cast cuts off the
    // fraction. Facing straight along z from 1000, 2000 this would be 1000, 2150.
    EXPECT_EQ(sent[0].x(), static_cast<int32_t>(1000 + forward.x * 150));
    EXPECT_EQ(sent[0].z(), static_cast<int32_t>(2000 + forward.z * 150));
}

TEST_F(Party, TheChatOpenedWhileLivingTurnsToTheFactionChannelAndHoldsTheQuizOnlyInTheCircle) {
    // The chat window slides in, so its opening ends after the chat's open notice.
    t.uiList().find("ChatView")->openAnim = UIDefine::ANIM_LEFT_TO_RIGHT;
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Forces, true);
    living();
    // The arrival's walk to the campfire ends first.
    t.advance(30.0);
    quiz(PS::Living, kNow + 300);
    // Makes the next opening a fresh one. The turn to the faction channel belongs to the opening,
    // and a request to a chat that is already open keeps the channel asked for, as the test
    // without a slide-in shows.
    t.ui().close("ChatView");
    t.advance(1.0);
    // By hand, on the world channel, outside the circle.
    OpenChatArgs world;
    world.channel = kWorld;
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, world);
    t.advance(1.0);
    auto* chat = t.ui().getView<ChatView>("ChatView");
    ASSERT_NE(chat, nullptr);
    // The world channel was asked for, yet the party turns the chat to the faction channel.
    // Outside the circle the quiz window must not come with it.
    EXPECT_EQ(chat->getNowChannel(), kCamp);
    EXPECT_FALSE(t.ui().isOpened("CampQuestionView"));
    t.ui().close("ChatView");
    t.advance(1.0);

    moveTo(at(0, 0));
    // The mark is set by the move into the circle itself, without an advance, and is what the quiz
    // window in the chat depends on.
    ASSERT_TRUE(controller().getTriggerMark());
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, world);
    t.advance(1.0);
    EXPECT_TRUE(t.ui().isOpened("CampQuestionView"));
    // Closing the chat takes the quiz window with it; the next opening works afresh.
    t.ui().close("ChatView");
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened("CampQuestionView"));
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, world);
    t.advance(1.0);
    EXPECT_TRUE(t.ui().isOpened("CampQuestionView"));
}

TEST_F(Party, TheHudShowsThePartyPanelInPlaceOfTheTaskPanelWhileThePartyLivesForThePlayer) {
    // The character already stands in the area, but the activity has not started, so the place
    // alone must not bring up the panel.
    enter(kOwnBase, at(0, 900));
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened("CampPartySceneInfoView"));
    living();
    t.advance(1.0);
    EXPECT_TRUE(t.ui().isOpened("CampPartySceneInfoView"));
    EXPECT_FALSE(t.ui().isOpened("TaskHudView"));
    activity(ActState::Over);
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened("CampPartySceneInfoView"));
}

// The chat window as it opens in a real run: without a slide-in, its opening ends inside the
// opening call, before the chat's open notice.
TEST_F(Party, TheChatWithoutASlideInHoldsTheQuizAboveItsMessages) {
    // The test is about a chat that opens without an animation, so it stops here if the window
    // list ever gives this view one.
    ASSERT_FALSE(t.uiList().find("ChatView")->openAnim);
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Forces, true);
    living();
    t.advance(30.0);
    moveTo(at(0, 0));
    ASSERT_TRUE(controller().getTriggerMark());
    // The questions start: the chat opens on the faction channel with the quiz at its top.
    quiz(PS::Living, kNow + 300);
    t.advance(1.0);
    auto* chat = t.ui().getView<ChatView>("ChatView");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getNowChannel(), kCamp);
    View* question = t.ui().getOpenedUI("CampQuestionView");
    ASSERT_NE(question, nullptr);
    // The quiz window has to be a child of the chat, and its widget wt1 has to be set as the
    // chat's top area, so that the messages lie below it.
    EXPECT_EQ(question->getParent(), chat);
    EXPECT_EQ(chat->getTopExtraArea(), question->getUI()->seek<engine::Widget>("wt1"));

    // Asked for again while open, on another channel: the pair of its opening stays, the
    // channel is the player's.
    OpenChatArgs world;
    world.channel = kWorld;
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, world);
    t.advance(1.0);
    // Leaving the faction channel also takes the quiz away and clears the top area, which would
    // otherwise still point to a widget of the closed window.
    EXPECT_EQ(chat->getNowChannel(), kWorld);
    EXPECT_FALSE(t.ui().isOpened("CampQuestionView"));
    EXPECT_EQ(chat->getTopExtraArea(), nullptr);

    t.ui().close("ChatView");
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened("CampQuestionView"));
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, world);
    t.advance(1.0);
    EXPECT_TRUE(t.ui().isOpened("CampQuestionView")) << "every opening works afresh";
}

TEST_F(Party, TheCampfireCircleAndThePartyAreaOfTheLayoutRaiseThePartysEvents) {
    BusRecorder rec(t.bus(), Event::ENTER_CAMP_PARTY_TRIGGER, Event::LEAVE_CAMP_PARTY_TRIGGER,
                    Event::ENTER_CAMP_PARTY_ACTIVE_TRIGGER, Event::LEAVE_CAMP_PARTY_ACTIVE_TRIGGER);
    // Starts outside both triggers, so each later move crosses exactly one border. Going in, the
    // area comes before the circle; going out, the circle is left first.
    enter(kOwnBase);
    moveTo(at(0, 900));
    moveTo(at(0, 0));
    moveTo(at(0, 900));
    moveTo({9000, 0, 9000});
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"ENTER_CAMP_PARTY_ACTIVE_TRIGGER", "ENTER_CAMP_PARTY_TRIGGER",
                                                   "LEAVE_CAMP_PARTY_TRIGGER", "LEAVE_CAMP_PARTY_ACTIVE_TRIGGER"}));
    EXPECT_FALSE(controller().getTriggerMark());
}

TEST_F(Party, ABlessingFliesOnlyInTheOwnBase) {
    auto bless = [&] {
        Q::SC_CAMP_EXAM_FIREWORKS m;
        m.set_name("放烟花的人");
        m.set_head_icon(1);
        m.set_lan_id(70151);
        wire.receive(m);
    };
    BlessMessage& blessings = t.module<BlessMessage>();
    enter(kFieldScene);
    bless();
    // A blessing received elsewhere is dropped rather than kept: it is neither on show nor waiting
    // for the return to the base.
    EXPECT_FALSE(blessings.hasView());
    EXPECT_EQ(blessings.waitingCount(), 0u);
    enter(kOwnBase);
    bless();
    // Either result counts, because a blessing may be shown at once or still wait for its turn.
    EXPECT_TRUE(blessings.hasView() || blessings.waitingCount() > 0);
}

TEST_F(Party, AReconnectionDropsTheQuizAndAsksForThePartyWhateverItsState) {
    // A scene outside the base and an activity that was never started are chosen on purpose, since
    // the request after a reconnection must depend on neither.
    enter(kFieldScene);
    quiz(PS::Living, kNow + 100);
    party().setCusQuestioninfo(1, 5, 0, kNow + 20);
    const size_t asked = wire.sent<Q::CS_CAMP_EXAM_STATE>();
    t.bus().dispatchEvent(Event::RECONNECTED);
    // Both the open question and the quiz state must be gone, because the server may have moved on
    // during the break. The one new request fetches the state again.
    EXPECT_FALSE(party().getCusQuestion());
    EXPECT_FALSE(party().getCusQuestionStateInfo().state);
    EXPECT_EQ(wire.sent<Q::CS_CAMP_EXAM_STATE>(), asked + 1);
}

} // namespace
} // namespace partytest
