/*
 * Checks the queue behind the toast window: the first text shows at once, later ones wait and
 * leave one per 0.4 s tick, close repeats are dropped and a closed window discards what waits.
 * Tests act through show() and tick(), each of which also asserts that at most one toast appeared.
 * The app's list of toasts keeps growing, so renew() notes its length and shown() returns only
 * what came later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/common/Timer.h"
#include "core/ui/UI.h"
#include "game/message/Message.h"
#include "support/client/ClientFixture.h"

namespace {

// The toast markup of a text in a colour.
std::string toast(const std::string& text, const std::string& colour = "#FFFFFF") {
    std::string markup = "<font color='";
    markup += colour;
    markup += "'><text align = center>";
    markup += text;
    markup += "</text></font>";
    return markup;
}

struct MessageTest : ::testing::Test {
    ClientFixture app;
    std::unique_ptr<Message> msg;
    size_t from = 0;

    void SetUp() override { renew(); }
    void renew() {
        msg = std::make_unique<Message>(app.ctx());
        // The window is closed and the length taken after the new Message exists, so a case starts
        // without an open window and counts none of the earlier toasts.
        app.ui().close("MessageView");
        from = app.toastMarkup().size();
    }
    // What the toast window showed since the renewal, in order.
    std::vector<std::string> shown() {
        std::vector<std::string> all = app.toastMarkup();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
    void show(const std::string& text, std::optional<std::string> colour = std::nullopt, bool check = true) {
        size_t before = app.toastMarkup().size();
        msg->show(text, std::move(colour), check);
        ASSERT_LE(app.toastMarkup().size(), before + 1);
    }
    // One release tick: 0.4 s on, then a frame; each shows at most one toast.
    void tick() {
        size_t before = app.toastMarkup().size();
        // The clock moves first, since it is the following frame that lets the timer notice the
        // time passed.
        app.clock().advanceMs(400);
        app.frames(1);
        ASSERT_LE(app.toastMarkup().size(), before + 1);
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
    // A gap of exactly 500 ms is long enough. An unchecked first show is still remembered, so a
    // checked repeat 100 ms later is dropped; only the repeat's own flag lets it through.
    for (Case c :
         {Case{true, 200, true, 1}, Case{true, 500, true, 2}, Case{false, 100, true, 1}, Case{false, 100, false, 2}}) {
        renew();
        show("A", std::nullopt, c.firstCheck);
        app.clock().advanceMs(c.gapMs);
        show("A", std::nullopt, c.secondCheck);
        // An accepted repeat may still be waiting, so ticks flush the queue before the count.
        for (int i = 0; i < 3; ++i) {
            tick();
        }
        EXPECT_EQ(shown().size(), c.shown) << c.firstCheck << " " << c.gapMs << " " << c.secondCheck;
    }
}

TEST_F(MessageTest, ABurstShowsTheFirstAtOnceAndKeepsTheLatestTwenty) {
    for (int i = 1; i <= 25; ++i) {
        show("t" + std::to_string(i));
    }
    EXPECT_EQ(shown(), (Texts{toast("t1")}));
    // t1 shows at once and 24 texts would wait. The limit of 20 drops the oldest, t2 to t5, which
    // is why the loop below starts at 6.
    EXPECT_EQ(msg->waitingCount(), 20u);
    Texts expected{toast("t1")};
    for (int i = 6; i <= 25; ++i) {
        tick();
        expected.push_back(toast("t" + std::to_string(i)));
        ASSERT_EQ(shown(), expected);
    }
    // Releasing ends on the tick that finds the queue empty, not on the one that shows the last
    // toast.
    EXPECT_TRUE(msg->releasing());
    tick(); // finds nothing waiting
    EXPECT_FALSE(msg->releasing());
}

TEST_F(MessageTest, AClosedWindowDiscardsWhatWaits) {
    UI& ui = app.game().ui();
    show("a");
    show("b", std::string("#FF0000"));
    ui.close("MessageView");
    EXPECT_FALSE(msg->hasView());
    // "b" was waiting when the window closed, so this tick drops it and stops the release. That is
    // why "c" can show at once.
    tick();
    EXPECT_EQ(shown(), (Texts{toast("a")}));
    EXPECT_FALSE(msg->releasing());
    show("c");
    EXPECT_TRUE(msg->hasView());
    EXPECT_EQ(shown(), (Texts{toast("a"), toast("c")}));

    // A show before the tick reopens the window and the waiting toasts go on as usual.
    show("d", std::string("#FF0000"));
    ui.close("MessageView");
    show("e");
    tick();
    tick();
    EXPECT_EQ(shown(), (Texts{toast("a"), toast("c"), toast("d", "#FF0000"), toast("e")}));
}

TEST_F(MessageTest, AnEmptyTextIsRefused) {
    show("");
    EXPECT_TRUE(app.log().contains("===>请不要show空Message<==="));
    EXPECT_FALSE(msg->releasing());
    // One sum covers both ways in which the empty text could have got through.
    EXPECT_EQ(msg->waitingCount() + shown().size(), 0u);
}

TEST_F(MessageTest, ItsTimerGoesWithIt) {
    size_t before = app.game().timer().intervalTimerCount();
    msg->show("a");
    msg->show("b");
    // Two shows share a single interval timer.
    EXPECT_EQ(app.game().timer().intervalTimerCount(), before + 1);
    msg.reset();
    app.frames(1);
    EXPECT_EQ(app.game().timer().intervalTimerCount(), before);
}

} // namespace
