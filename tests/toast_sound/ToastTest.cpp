/*
 * Checks how Message turns show calls into toasts: with nothing pending a toast goes up at once,
 * and later ones wait to be released one per 0.4 s tick while the window is open. MessageTest
 * builds its own Message on a client fixture and moves the fixture's clock by hand, so order and
 * timing are exact. Its results come from the fixture's growing record of toast markup, read from
 * the last renewal on. ToastServiceTest drives the client's registered Message instead, through
 * bus events and a network message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SysProtocol.pb.h"
#include "core/common/Network.h"
#include "core/common/Timer.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/ui/RichLabel.h"
#include "game/message/Message.h"
#include "game/message/view/MessageView.h"
#include "support/client/ClientFixture.h"

namespace {

// The toast markup of a text in a colour.
std::string toast(const std::string& text, const std::string& colour = "#FFFFFF") {
    // The tests compare whole strings, so this has to match the shown markup character for
    // character, down to the spaces around the equals sign in the align attribute.
    std::string markup = "<font color='";
    markup += colour;
    markup += "'><text align = center>";
    markup += text;
    markup += "</text></font>";
    return markup;
}

// The fixture is declared before the Message built on its context, so the Message is destroyed
// first. The toast record is not cleared between cases; `from` marks where the current case
// begins.
struct MessageTest : ::testing::Test {
    ClientFixture app;
    std::unique_ptr<Message> msg;
    size_t from = 0;

    void SetUp() override { renew(); }
    // Closing the window drops what an earlier case left on it, and the offset is taken last so
    // that nothing from before counts. Tests with several cases call this again for each one,
    // which also forgets the recent texts.
    void renew() {
        msg = std::make_unique<Message>(app.ctx());
        app.ui().close("MessageView");
        from = app.toastMarkup().size();
    }
    // What the toast window showed since the renewal, in order.
    std::vector<std::string> shown() {
        // One copy is taken so that both iterators belong to the same vector.
        std::vector<std::string> all = app.toastMarkup();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
    // A call may add no toast, when the text is a repeat, empty or queued, but never two. A failed
    // ASSERT here only leaves this helper; the calling test runs on.
    void show(const std::string& text, std::optional<std::string> colour = std::nullopt, bool check = true) {
        size_t before = app.toastMarkup().size();
        msg->show(text, std::move(colour), check);
        ASSERT_LE(app.toastMarkup().size(), before + 1);
    }
    // One release tick: 0.4 s on, then a frame; each shows at most one toast.
    void tick() {
        size_t before = app.toastMarkup().size();
        app.clock().advanceMs(400);
        app.frames(1);
        ASSERT_LE(app.toastMarkup().size(), before + 1);
    }
};

using Texts = std::vector<std::string>;

// A gap of exactly 500 ms is no longer a repeat. The third case shows that an unchecked show still
// records its text, so a checked one 100 ms later is dropped; in the fourth the second show skips
// the check and passes.
TEST_F(MessageTest, RepeatsWithinHalfASecondAreDropped) {
    struct Case {
        bool firstCheck;
        int64_t gapMs;
        bool secondCheck;
        size_t shown;
    };
    for (Case c :
         {Case{true, 200, true, 1}, Case{true, 500, true, 2}, Case{false, 100, true, 1}, Case{false, 100, false, 2}}) {
        renew();
        show("A", std::nullopt, c.firstCheck);
        app.clock().advanceMs(c.gapMs);
        show("A", std::nullopt, c.secondCheck);
        // Three ticks give a queued second toast time to appear, so a count of 1 means it was
        // dropped and is not just waiting.
        for (int i = 0; i < 3; ++i) {
            tick();
        }
        EXPECT_EQ(shown().size(), c.shown) << c.firstCheck << " " << c.gapMs << " " << c.secondCheck;
    }
}

// t1 goes up at once and t2 to t25 make 24 waiting. With room for 20 the oldest four, t2 to t5,
// are lost and the ticks release t6 to t25 in order.
TEST_F(MessageTest, ABurstShowsTheFirstAtOnceAndKeepsTheLatestTwenty) {
    for (int i = 1; i <= 25; ++i) {
        show("t" + std::to_string(i));
    }
    EXPECT_EQ(shown(), (Texts{toast("t1")}));
    EXPECT_EQ(msg->waitingCount(), 20u);
    Texts expected{toast("t1")};
    for (int i = 6; i <= 25; ++i) {
        tick();
        expected.push_back(toast("t" + std::to_string(i)));
        ASSERT_EQ(shown(), expected);
    }
    // The tick that releases the last toast does not stop the timer; that takes one more tick with
    // an empty queue.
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
    tick();
    EXPECT_EQ(shown(), (Texts{toast("a")}));
    EXPECT_FALSE(msg->releasing());
    // With the queue emptied and the timer stopped, this goes up at once and opens the window
    // again.
    show("c");
    EXPECT_TRUE(msg->hasView());
    EXPECT_EQ(shown(), (Texts{toast("a"), toast("c")}));

    // A show before the tick reopens the window and the waiting toasts go on as usual.
    show("d", std::string("#FF0000"));
    // Here d is still queued when the window closes, and e reopens it before a tick can find it
    // missing. Both survive, with d keeping its colour, and need one tick each.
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

namespace {

TEST_F(MessageTest, ThreeToastsSlideUpToMakeRoom) {
    const double areaY = 400; // the y of showArea in the layout
    // Each after the release tick that finds nothing waiting.
    show("first");
    // 0.45 s is just past the 0.4 s tick, so the timer has stopped and the next show goes up at
    // once. At the first check the toasts are 0.9, 0.45 and 0 s old, all within their 1.6 s life.
    app.advance(0.45);
    show("second");
    app.advance(0.45);
    show("third");
    MessageView* view = msg->view();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->liveToasts().size(), 3u);
    app.advance(0.1);
    app.frames(1);
    const auto& live = view->liveToasts();
    ASSERT_EQ(live.size(), 3u);
    // Upwards is a smaller y. The older toasts rest at 224 and 272, 48 apart, and the newest is
    // heading for 320.
    EXPECT_DOUBLE_EQ(live[0]->getPositionY(), areaY - 176);
    EXPECT_DOUBLE_EQ(live[1]->getPositionY(), areaY - 128);
    EXPECT_GT(live[2]->getPositionY(), areaY - 80) << "the new toast is still rising";
    EXPECT_GT(live[2]->getOrder(), live[1]->getOrder()) << "newer toasts are drawn over older ones";
    // Each lives 1.6 s, then its widget waits in the pool for the next toast.
    app.advance(1.6);
    EXPECT_TRUE(view->liveToasts().empty());
    EXPECT_EQ(view->pooledToasts(), 3u);
}

// The whole string has to match, not just its start: the last case begins with a valid colour and
// is still replaced, since the colour is placed inside a quoted attribute. No colour at all is the
// silent default, while an empty string warns. Letter case is kept as given.
TEST_F(MessageTest, AColourThatIsNotAHashAndSixHexDigitsGivesTheDefault) {
    struct Case {
        std::optional<std::string> colour;
        std::string shown;
        bool warned;
    };
    const Case cases[] = {
        {std::nullopt, "#FFFFFF", false},
        {"#00ff7F", "#00ff7F", false},
        {"#FF00", "#FFFFFF", true},
        {"FF0000", "#FFFFFF", true},
        {"#FF00000", "#FFFFFF", true},
        {"#GG0000", "#FFFFFF", true},
        {"", "#FFFFFF", true},
        {"#FF0000'><font touch='true' value='gm:all", "#FFFFFF", true},
    };
    int text = 0;
    for (const Case& c : cases) {
        renew();
        // Without this a warning from an earlier case would still be found.
        app.log().clear();
        std::string t = "t" + std::to_string(++text);
        show(t, c.colour);
        EXPECT_EQ(shown(), (Texts{toast(t, c.shown)})) << c.colour.value_or("(none)");
        EXPECT_EQ(app.log().contains("toast colour is not # and six hexadecimal digits"), c.warned)
            << c.colour.value_or("(none)");
    }
}

TEST_F(MessageTest, TheRecentTextRecordKeepsOnlyTheLastHalfSecondWhateverTheFlag) {
    // Shows are 100 ms apart, so at each one only the texts aged 0 to 400 ms remain, which makes
    // five. Every third show skips the repeat check and is recorded all the same.
    for (int i = 0; i < 30; ++i) {
        show("t" + std::to_string(i), std::nullopt, i % 3 != 0);
        EXPECT_LE(msg->recentCount(), 5u) << i;
        app.clock().advanceMs(100);
    }
    EXPECT_EQ(msg->recentCount(), 5u);
}

// The client's own toast service, made by the controller registry, over a language table of
// the test's own.
struct ToastServiceTest : ::testing::Test {
    ClientFixture app{FixtureOptions{.files = {{"config/language.tbl", R"(
local language = {
    [7001] = { show = 1, string = "服务器维护中，{0}将在{1}分钟后关闭" },
}
return language
)"}}},
                      Start::Loaded};
    Message& msg() { return app.module<Message>(); }
};

TEST_F(ToastServiceTest, ARestartOrAReconnectionForgetsTheWindow) {
    for (const EventName<>* event : {&Event::GAME_RESTARTED, &Event::RECONNECTED}) {
        // Two seconds take the second pass beyond the half second in which "a" would be dropped as
        // a repeat.
        app.advance(2);
        msg().show("a");
        msg().show("b");
        ASSERT_TRUE(msg().hasView());
        // Kept from before the event, because afterwards the Message no longer has the window to
        // hand out.
        MessageView* window = msg().view();
        app.bus().dispatchEvent(*event);
        EXPECT_FALSE(msg().hasView()) << event->name();
        EXPECT_EQ(window->listenerCount(Event::UI_CLOSE), 0u) << "it stops listening to the window";
        // The next tick finds no window: "b" is discarded and the timer stops.
        app.advance(0.45);
        EXPECT_FALSE(msg().releasing()) << event->name();
        EXPECT_EQ(msg().waitingCount(), 0u);
        // The recent texts stay; the next show takes the window again and shows at once.
        msg().show("a");
        EXPECT_FALSE(msg().hasView()) << "a repeat is still dropped";
        msg().show("c");
        EXPECT_EQ(msg().view(), window) << "the resident window, opened again through the UI manager";
        std::vector<std::string> toasts = app.toasts();
        ASSERT_GE(toasts.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(toasts.end() - 2, toasts.end()), (std::vector<std::string>{"a", "c"}))
            << event->name();
    }
}

TEST_F(ToastServiceTest, AServerErrorParameterShowsAsSentInsideTheMarkupText) {
    SysProtocol::SC_SYS_ERROR e;
    e.set_lang_id(7001);
    // The markup in this parameter has to come out as literal characters, while the centring
    // around the whole text still applies to every run.
    e.add_params("<font color='#ff0000'>[GM]</font> & co");
    e.add_params("30");
    Network& net = app.game().network();
    net.dispatchEvent(net.idOf<SysProtocol::SC_SYS_ERROR>(), e);
    ASSERT_EQ(app.toasts().size(), 1u);
    const auto& live = msg().view()->liveToasts();
    ASSERT_EQ(live.size(), 1u);
    auto label = live[0]->seek<engine::RichLabel>("labContent");
    EXPECT_EQ(label->getPlainText(), "服务器维护中，<font color='#ff0000'>[GM]</font> & co将在30分钟后关闭");
    for (const engine::RichRun& run : label->getRuns()) {
        EXPECT_EQ(run.align, engine::TextAlign::Center) << run.text;
        EXPECT_FALSE(run.touch);
    }
}

} // namespace
