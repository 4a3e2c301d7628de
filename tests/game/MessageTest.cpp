#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game.h"
#include "core/common/Timer.h"
#include "game/message/Message.h"
#include "support/TestApp.h"

namespace {

struct MessageTest : ::testing::Test {
    TestApp app;
    std::unique_ptr<Message> msg;
    void SetUp() override {
        ASSERT_TRUE(app.start());
        msg = std::make_unique<Message>(app.ctx());
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& t : msg->released()) {
            out.push_back(t.str);
        }
        return out;
    }
    // One release tick: 0.4 s on, then a frame.
    void tick() {
        app.clock().advanceMs(400);
        app.frames(1);
    }
};

using Texts = std::vector<std::string>;

TEST_F(MessageTest, RepeatsWithinHalfASecondAreDropped) {
    struct Case {
        bool firstCheck;
        int64_t gapMs;
        bool secondCheck;
        size_t shown;
    };
    for (Case c : {Case{true, 200, true, 1}, Case{true, 500, true, 2}, Case{false, 100, true, 1},
                   Case{false, 100, false, 2}}) {
        msg = std::make_unique<Message>(app.ctx());
        msg->show("A", std::nullopt, c.firstCheck);
        app.clock().advanceMs(c.gapMs);
        msg->show("A", std::nullopt, c.secondCheck);
        for (int i = 0; i < 3; ++i) {
            tick();
        }
        EXPECT_EQ(msg->released().size(), c.shown) << c.firstCheck << " " << c.gapMs << " " << c.secondCheck;
    }
}

TEST_F(MessageTest, ABurstShowsTheFirstAtOnceAndKeepsTheLatestTwenty) {
    for (int i = 1; i <= 25; ++i) {
        msg->show("t" + std::to_string(i));
    }
    EXPECT_EQ(texts(), (Texts{"t1"}));
    EXPECT_EQ(msg->waitingCount(), 20u);
    Texts expected{"t1"};
    for (int i = 6; i <= 25; ++i) {
        tick();
        expected.push_back("t" + std::to_string(i));
        ASSERT_EQ(texts(), expected);
    }
    EXPECT_TRUE(msg->releasing());
    tick(); // finds nothing waiting
    EXPECT_FALSE(msg->releasing());
    EXPECT_EQ(msg->released()[0].color, "#FFFFFF");
}

TEST_F(MessageTest, AClosedWindowDiscardsWhatWaits) {
    msg->show("a");
    msg->show("b", std::string("#FF0000"));
    msg->onViewClosed();
    tick();
    EXPECT_EQ(texts(), (Texts{"a"}));
    EXPECT_FALSE(msg->releasing());
    msg->show("c");
    EXPECT_TRUE(msg->hasView());
    EXPECT_EQ(texts(), (Texts{"a", "c"}));

    // A show before the tick reopens the window and the waiting toasts go on as usual.
    msg->show("d", std::string("#FF0000"));
    msg->onViewClosed();
    msg->show("e");
    tick();
    tick();
    EXPECT_EQ(texts(), (Texts{"a", "c", "d", "e"}));
    EXPECT_EQ(msg->released()[2].color, "#FF0000");
}

TEST_F(MessageTest, AnEmptyTextIsRefused) {
    msg->show("");
    EXPECT_TRUE(app.log().contains("===>请不要show空Message<==="));
    EXPECT_FALSE(msg->releasing());
    EXPECT_EQ(msg->waitingCount() + msg->released().size(), 0u);
}

TEST_F(MessageTest, ItsTimerGoesWithIt) {
    size_t before = app.game().timer().intervalTimerCount();
    msg->show("a");
    msg->show("b");
    EXPECT_EQ(app.game().timer().intervalTimerCount(), before + 1);
    msg.reset();
    app.frames(1);
    EXPECT_EQ(app.game().timer().intervalTimerCount(), before);
}

} // namespace
