/*
 * Drives three HUD pieces through a ClientFixture: the notice strip fed by chat messages, the
 * distance pointer opened by task events, and the pet cards that fly one at a time. Each fixture
 * advances the client by a second, then a test saves messages or dispatches events and reads back
 * label text, visibility and queue counts. Dispatching has its effect before the call returns, so
 * many checks follow directly; scrolling and flying need further calls to advance. One test looks
 * at ChatManager alone, for its limit per channel and its filling of text parameters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/view/MainNoticeView.h"
#include "game/mainui/view/MainTaskShowDisView.h"
#include "game/mainui/view/PetStateFlyUtil.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/role/RoleProxy.h"
#include "game/scene/SceneEvents.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"
#include "support/client/ClientFixture.h"

namespace {

using Ch = ChatConsts::Channels;
using Loc = ChatConsts::ChatLocation;

// A message without a location gets location 0 instead of the id of a ChatLocation value.
std::shared_ptr<ChatVo> message(Ch channel, std::optional<Loc> location, std::string text) {
    auto vo = std::make_shared<ChatVo>();
    vo->channel = ChatConsts::id(channel);
    vo->location = location ? ChatConsts::id(*location) : 0;
    vo->content = std::move(text);
    return vo;
}

// The member order matters: chat is a reference obtained from t, so t has to be constructed first.
// The view pointer is null until SetUp opens the view, and it is still read after a close in one
// test, which expects the reopened view to be the same object.
struct MainNoticeViewTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    ChatManager& chat = t.module<ChatManager>();
    MainNoticeView* view = nullptr;
    void SetUp() override {
        t.advance(1.0);
        view = t.ui().open<MainNoticeView>();
        ASSERT_NE(view, nullptr);
    }
    bool stripShown() { return view->getWidget("noticeArea")->isVisible(); }
    std::string text() { return view->getWidget<engine::Label>("labnoticeContent")->getText(); }
};

TEST_F(MainNoticeViewTest, TheScrollOfALabel) {
    // For 300 and 500 the label starts at 150, half of the first argument, and ends at -680. That
    // is a path of 830 in about 7.56 seconds, or roughly 110 units per second.
    const auto s = MainNoticeView::scrollOf(300, 500);
    EXPECT_EQ(s.startX, 150);
    EXPECT_EQ(s.endX, -680);
    EXPECT_NEAR(s.seconds, 7.56, 0.01);
}

TEST_F(MainNoticeViewTest, OnlySystemMessagesOutsideTheChatBoxReachTheMarquee) {
    // These two messages are refused on different grounds: the first has the right channel but the
    // wrong location, the second has the wrong channel and no location at all.
    chat.saveNewMessage(message(Ch::System, Loc::ChatBox, "chat only"));
    chat.saveNewMessage(message(Ch::World, std::nullopt, "a player"));
    EXPECT_FALSE(stripShown());
    EXPECT_FALSE(view->isScrolling());
    chat.saveNewMessage(message(Ch::System, Loc::AllBox, "both"));
    EXPECT_TRUE(stripShown());
    EXPECT_TRUE(view->isScrolling());
    EXPECT_EQ(text(), "both");
    // The chat store keeps all three, after its welcome message.
    EXPECT_EQ(chat.getRecentMessageList().size(), 4u);
}

TEST_F(MainNoticeViewTest, NoticesScrollOneAfterAnotherAndTheStripHidesAfterTheLast) {
    for (const char* s : {"one", "two", "three"}) {
        chat.saveNewMessage(message(Ch::System, Loc::SystemBox, s));
    }
    // The first notice starts as soon as it is saved, so only two of the three are left waiting.
    EXPECT_EQ(text(), "one");
    EXPECT_EQ(view->waitingCount(), 2u);
    std::vector<std::string> seen{text()};
    // The limit of 200 half-second steps ends the loop after 100 seconds if the queue never
    // drains, and the comparison below then fails instead of the test hanging.
    for (int i = 0; i < 200 && (view->isScrolling() || view->waitingCount() > 0); ++i) {
        t.advance(0.5);
        // A text is recorded only when it differs from the last one seen. The three notices
        // therefore need different texts, since two equal neighbours would be recorded as one.
        if (view->isScrolling() && text() != seen.back()) {
            seen.push_back(text());
        }
        // The strip has to stay up in the gap between two notices, when nothing scrolls but
        // something still waits.
        EXPECT_EQ(stripShown(), view->isScrolling() || view->waitingCount() > 0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(stripShown());
}

TEST_F(MainNoticeViewTest, ClosingMidScrollKeepsTheQueueAndShowsNoStripLater) {
    chat.saveNewMessage(message(Ch::System, Loc::SystemBox, "one"));
    chat.saveNewMessage(message(Ch::System, Loc::SystemBox, "two"));
    t.ui().close("MainNoticeView");
    // Half a minute passes while the view is closed. The interrupted "one" is given up, and "two"
    // must not be taken from the queue until the view opens again.
    t.advance(30);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(view->waitingCount(), 1u);
    ASSERT_EQ(t.ui().open<MainNoticeView>(), view);
    EXPECT_EQ(text(), "two");
}

TEST(ChatManagerTest, TheRecentListKeepsTwentyPerChannelWithTheLoudspeakerUnderWorld) {
    ClientFixture t{Start::NoWindows};
    auto& chat = t.module<ChatManager>();
    for (int i = 0; i < 25; ++i) {
        chat.saveNewMessage(message(Ch::World, std::nullopt, "w" + std::to_string(i)));
    }
    chat.saveNewMessage(message(Ch::Near, std::nullopt, "n"));
    chat.saveNewMessage(message(Ch::Laba, std::nullopt, "laba"));
    // World received 25 messages plus the Laba one, 26 in all. With a limit of 20 the oldest six,
    // w0 to w5, drop out, so the list runs from w6 to "laba".
    const auto world = chat.getRecentMessageList(Ch::World);
    ASSERT_EQ(world.size(), 20u);
    EXPECT_EQ(world.front().message->content, "w6");
    EXPECT_EQ(world.back().message->content, "laba");
    // The limit counts per channel: 20 under World and one under Near make 21.
    EXPECT_EQ(chat.getRecentMessageList(Ch::All).size(), 21u);
    EXPECT_EQ(chat.getLabaMessage()->content, "laba");
    // Clearing World also removes the Laba message filed there, which leaves only the Near
    // message.
    chat.clearMessageByChannel(ChatConsts::id(Ch::World));
    EXPECT_EQ(chat.getRecentMessageList().size(), 1u);
    auto vo = std::make_shared<ChatVo>();
    // Placeholders count from zero, and {0} appears twice to show that a parameter is filled in at
    // each of its places.
    vo->content = "{0} 获得 {1}，{0}";
    vo->params = std::make_shared<const std::vector<ChatParam>>(
        std::vector<ChatParam>{{ChatConsts::id(ChatConsts::Param_Types::String), "甲"},
                               {ChatConsts::id(ChatConsts::Param_Types::String), "宝石"}});
    EXPECT_EQ(vo->getContent(true), "甲 获得 宝石，甲");
}

struct MainTaskShowDisViewTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    void SetUp() override { t.advance(1.0); }
    // Dispatches the request and then looks the window up by name. The result is null if the
    // window did not open, so callers assert on it before use.
    MainTaskShowDisView* show(double x, double y, int64_t index = 0, int64_t taskId = 7) {
        SubTaskVo sub(1);
        sub.setPos(x, y);
        sub.setTaskIndex(index);
        t.bus().dispatchEvent(Event::SHOW_TASK_DIS, sub, taskId);
        return dynamic_cast<MainTaskShowDisView*>(t.ui().getOpenedUI("MainTaskShowDisView"));
    }
    std::string distance(MainTaskShowDisView& v) { return v.getWidget<engine::Label>("labDis")->getText(); }
    void enter() { t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS); }
};

TEST_F(MainTaskShowDisViewTest, TheDistanceInMetres) {
    struct Case {
        double d;
        std::string text;
    };
    // The distance is divided by 100 and rounded up: 1250 gives 12.5 and so 13m, 101 already gives
    // 2m, while exactly 100 stays at 1m and 0 at 0m.
    for (const Case& c : std::vector<Case>{{1250, "13m"}, {99, "1m"}, {0, "0m"}, {100, "1m"}, {101, "2m"}}) {
        EXPECT_EQ(MainTaskShowDisView::distanceText(c.d), c.text) << c.d;
    }
    EXPECT_EQ(MainTaskShowDisView::arrowRotation(90), 270);
}

TEST_F(MainTaskShowDisViewTest, ThePointerShowsItsTargetAndClosesOnAFailedTask) {
    enter();
    MainTaskShowDisView* v = show(0, 1250);
    ASSERT_NE(v, nullptr);
    t.advance(0.15);
    EXPECT_EQ(distance(*v), "13m");
    // Another task's failure closes it too.
    t.bus().dispatchEvent(Event::TASK_UPDATE, TaskVo(99, TaskConst::TaskState::Fail));
    EXPECT_FALSE(t.ui().isOpened("MainTaskShowDisView"));
}

TEST_F(MainTaskShowDisViewTest, ThePointerClosesWhenItsSubTaskIsDone) {
    enter();
    // The task index counts from zero, so 1 selects the second sub-task, subs[1] below.
    ASSERT_NE(show(0, 500, 1), nullptr);
    std::vector<SubTaskVo> subs{SubTaskVo(1), SubTaskVo(2)};
    t.bus().dispatchEvent(Event::TASK_UPDATE, TaskVo(7, TaskConst::TaskState::Revice, subs));
    EXPECT_TRUE(t.ui().isOpened("MainTaskShowDisView"));
    subs[1].setFinish(true);
    // The sub-task is now finished, but the update belongs to task 8 and the pointer to task 7.
    // Completion closes the pointer only when the task id matches, unlike a failure.
    t.bus().dispatchEvent(Event::TASK_UPDATE, TaskVo(8, TaskConst::TaskState::Revice, subs));
    EXPECT_TRUE(t.ui().isOpened("MainTaskShowDisView"));
    t.bus().dispatchEvent(Event::TASK_UPDATE, TaskVo(7, TaskConst::TaskState::Revice, subs));
    EXPECT_FALSE(t.ui().isOpened("MainTaskShowDisView"));
}

TEST_F(MainTaskShowDisViewTest, AHudBuildWithoutADistanceMainTaskClosesThePointer) {
    enter();
    ASSERT_NE(show(0, 500), nullptr);
    SubTaskVo last(3);
    // The show-distance flag on the last sub-task is what lets the pointer survive the first HUD
    // build. Once the main task is gone, the same event closes it.
    last.setShowDis(true);
    t.module<TaskManager>().setMainTaskData(TaskVo(7, TaskConst::TaskState::Revice, {last}));
    t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>(true), false);
    EXPECT_TRUE(t.ui().isOpened("MainTaskShowDisView"));
    t.module<TaskManager>().setMainTaskData(std::nullopt);
    t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>(true), false);
    EXPECT_FALSE(t.ui().isOpened("MainTaskShowDisView"));
}

} // namespace

namespace {

// Pet 501 gets a record here because a card takes its name from it; 999 is used below as a pet
// without one.
struct PetStateFlyUtilTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    PetStateFlyUtil& cards = t.module<PetStateFlyUtil>();
    void SetUp() override {
        t.advance(1.0);
        PetBaseVo::Data pet;
        pet.tid = 501;
        pet.name = "小龙";
        pet.monsterIcon = 3001;
        t.module<PetInfoManager>().addPetBaseVo(pet);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    // Returns an empty text when no card is flying, so a missing card shows up as a failed
    // comparison.
    std::string cardText() {
        auto card = cards.flyingCard();
        return card ? card->seek<engine::Label>("TxtName")->getText() : "";
    }
};

TEST_F(PetStateFlyUtilTest, TheCardPoints) {
    // The start x of 980 is 1280 less 300. From there the card moves 330 to the left, and its y
    // falls by 50.
    const auto [start, end] = PetStateFlyUtil::cardPoints(1280, 300, 600);
    EXPECT_EQ(start, (engine::Vector2{980, 310}));
    EXPECT_EQ(end, (engine::Vector2{650, 260}));
}

TEST_F(PetStateFlyUtilTest, TwoDeathsFlyOneAfterTheOther) {
    t.bus().dispatchEvent(Event::ROLE_PET_DEAD, int64_t{501});
    // The second event arrives during the first flight, so it has to wait its turn.
    t.bus().dispatchEvent(Event::ROLE_PET_RELIVE, int64_t{501});
    EXPECT_TRUE(cards.isFlying());
    EXPECT_EQ(cards.waitingCount(), 1u);
    EXPECT_EQ(cardText(), "小龙阵亡");
    auto card = cards.flyingCard();
    EXPECT_TRUE(card->seekByName("DeadSign")->isVisible());
    EXPECT_TRUE(card->seekByName("NormalArea")->isGrey());
    // The first card is still up after 1.0 second and replaced by 1.5, so a flight lasts longer
    // than one second but no more than one and a half.
    t.advance(1.0);
    EXPECT_EQ(cardText(), "小龙阵亡");
    t.advance(0.5);
    EXPECT_EQ(cardText(), "小龙出战");
    EXPECT_FALSE(cards.flyingCard()->seekByName("DeadSign")->isVisible());
    t.advance(1.5);
    EXPECT_FALSE(cards.isFlying());
    EXPECT_EQ(FlyTextLayer::getLayer()->getChildByName("PetStateItem"), nullptr);
}

TEST_F(PetStateFlyUtilTest, APetWithoutARecordHoldsNothingBack) {
    // A pet without a record must neither take the flying slot nor stay in the queue; otherwise
    // the card for 501 would be stuck behind it.
    cards.playFlyPetState(999, PetStateFlyUtil::kFallen);
    EXPECT_FALSE(cards.isFlying());
    cards.playFlyPetState(999, PetStateFlyUtil::kFallen);
    cards.playFlyPetState(501, PetStateFlyUtil::kBack);
    EXPECT_EQ(cardText(), "小龙出战");
    EXPECT_EQ(cards.waitingCount(), 0u);
}

TEST_F(PetStateFlyUtilTest, ACardWhoseLayerWentAwayLetsTheNextOneFly) {
    cards.playFlyPetState(501, PetStateFlyUtil::kFallen);
    ASSERT_TRUE(cards.isFlying());
    // Emptying the layer removes the card in mid-flight. The next request has to notice that and
    // fly at once instead of waiting for a flight that can no longer finish.
    FlyTextLayer::getLayer()->removeAllChildren();
    t.advance(0.2);
    cards.playFlyPetState(501, PetStateFlyUtil::kBack);
    EXPECT_EQ(cardText(), "小龙出战");
}

} // namespace
