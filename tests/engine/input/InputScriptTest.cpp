/*
 * Runs short text scripts against a small login screen built by hand, and checks both what the
 * widgets received and what the script wrote to its output. A test steps the script as a frame
 * would: one step runs line after line until a command has to wait, the script quits or the text
 * ends. Taps and keys go through the engine's input, so clicks, focus and field texts are those of
 * real widgets, while refusals appear as "error:" lines. The scripts of one desk share its
 * widgets, clock, clicks and output, so later checks in a test include what earlier scripts left
 * behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A "login" view with a button, a hidden button, a field, a label and three role rows of the
// same names, a busy cover that can be opened over it, and a script over them.
struct ScriptDesk {
    // Declared first and so destroyed last: the UI system and the clock outlive the widgets,
    // connections and output below.
    EngineFixture f;
    Widget::Ptr root = Widget::create("loginRoot");
    std::shared_ptr<Button> start = Button::create("btnStart");
    std::shared_ptr<Button> hidden = Button::create("btnHidden");
    std::shared_ptr<EditBox> field = EditBox::create("editBoxAccount");
    std::shared_ptr<Label> title = Label::create("labTitle");
    // A full-screen layer that takes every touch, as the busy indicator does.
    Widget::Ptr cover = Widget::create("reconnect");
    // Only decides whether the script is told that the view is open. The root stays in the widget
    // tree and visible either way.
    bool loginOpen = true;
    bool coverOpen = false;
    std::vector<std::string> clicks;
    // Kept as long as the desk. The handlers capture the desk's address, so a desk must stay where
    // it was built and not be copied or moved.
    std::vector<Connection> keep;
    std::ostringstream out;

    // Start and the rows are laid out side by side without overlap, so a tap can land on only one
    // of them. The hidden button has a click handler as well, which lets a test see that a refused
    // tap did not reach it.
    ScriptDesk() {
        root->setSize({800, 600});
        start->setSize({100, 40});
        start->setPosition(300, 400);
        start->setTitleText("开始");
        hidden->setSize({100, 40});
        hidden->setPosition(0, 0);
        hidden->setVisible(false);
        field->setSize({200, 40});
        field->setPosition(300, 200);
        title->setText("登录");
        for (const auto& w : std::vector<Widget::Ptr>{start, hidden, field, title}) {
            root->addChild(w);
        }
        // Rows of one template: each "roleItem" holds a touchable "haveArea" and a "labName".
        for (int i = 1; i <= 3; ++i) {
            Widget::Ptr item = Widget::create("roleItem");
            item->setSize({200, 50});
            // The rows start at 60, 120 and 180 and are 50 high, which leaves a gap of 10 between
            // them.
            item->setPosition(500, 60.0 * i);
            auto area = Button::create("haveArea");
            area->setSize({200, 50});
            auto name = Label::create("labName");
            name->setSize({200, 50});
            name->setText("role " + std::to_string(i));
            item->addChild(area);
            // Added after the area and of the same size, so the label lies over it; a tap on the
            // label has to pass through to the area to count.
            item->addChild(name);
            root->addChild(item);
            // The row number is captured by value, since the loop variable is gone by the time a
            // click comes.
            keep.push_back(area->connect(WidgetEvents::Clicked, [this, i](const WidgetEvent&) {
                clicks.push_back("role " + std::to_string(i));
            }));
        }
        f.uiSystem().getRoot()->addChild(root);
        cover->setSize({800, 600});
        cover->setTouchEnabled(true);
        cover->setVisible(false);
        // Added after the root, so it lies above the login view once it is visible.
        f.uiSystem().getRoot()->addChild(cover);
        keep.push_back(start->connect(WidgetEvents::Clicked, [this](const WidgetEvent&) { clicks.push_back("start"); }));
        keep.push_back(
            hidden->connect(WidgetEvents::Clicked, [this](const WidgetEvent&) { clicks.push_back("hidden"); }));
    }

    // Changes the list of open views and the widget together; a cover that was visible but not
    // listed, or the reverse, would be a state the tests do not mean.
    void setCover(bool open) {
        coverOpen = open;
        cover->setVisible(open);
    }

    // The list of views is built anew at each call from the two flags, so a test can open or close
    // a view between steps of a running script. The script refers to the desk and its output and
    // must not outlive it.
    InputScript script(std::string text) {
        return InputScript(f.engine().input(), f.uiSystem(), f.clock(), LineSource::fromText(std::move(text)),
                           [this] {
                               // Listed before the view it covers, as a busy indicator that the
                               // view opens while it opens is: what covers is what takes the touch.
                               std::vector<InputScript::OpenView> v;
                               if (coverOpen) {
                                   v.push_back({"ReconnectView", cover});
                               }
                               if (loginOpen) {
                                   v.push_back({"LoginView", root});
                               }
                               return v;
                           },
                           out);
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) {
            // A search backwards from position 0 can match only at the start of the line, so an
            // "error:" further inside a line does not count. The whole output is read each time,
            // errors of earlier scripts included.
            if (l.rfind("error:", 0) == 0) {
                lines.push_back(l);
            }
        }
        return lines;
    }
};

} // namespace

TEST(InputScript, TapsGoThroughThePlatformPathAndWhatCannotBeDoneIsNamed) {
    ScriptDesk d;
    InputScript s = d.script(
        "tap LoginView btnStart\n"
        "tap LoginView btnHidden\n"
        "tap LoginView btnNone\n"
        "tap OtherView btnStart\n"
        "jump high\n");
    // One step runs all five lines, as none of them has to wait. A line that fails is reported and
    // the next one still runs.
    s.step();
    EXPECT_EQ(d.clicks, std::vector<std::string>{"start"});
    EXPECT_EQ(d.errors(), (std::vector<std::string>{
                              "error: tap: the widget btnHidden of the view LoginView is not visible",
                              "error: tap: the widget btnNone of the view LoginView does not exist",
                              "error: tap: the view OtherView is not open (widget btnStart); open: LoginView",
                              "error: not a command: jump high",
                          }));
    EXPECT_TRUE(s.finished());
}

TEST(InputScript, TypedTextAndKeysReachTheFocusedField) {
    ScriptDesk d;
    InputScript s = d.script(
        "tap LoginView editBoxAccount\n"
        "type dev account 1\n"
        "key backspace\n"
        "key enter\n"
        "type ignored\n"
        "key rocket\n");
    s.step();
    // "type" takes the rest of its line with the spaces in it; the backspace removes the "1" and
    // leaves the space before it. "type ignored" comes after enter has taken the focus away, so it
    // changes nothing, and it adds no error either.
    EXPECT_EQ(d.field->getText(), "dev account ");
    EXPECT_EQ(d.f.uiSystem().getFocus(), nullptr) << "enter ends the input";
    EXPECT_EQ(d.errors(), std::vector<std::string>{"error: key: no key named rocket"});
}

TEST(InputScript, WaitsHoldTheCommandsAfterThemAndQuitEnds) {
    ScriptDesk d;
    d.loginOpen = false;
    InputScript s = d.script(
        "wait 2\n"
        "wait-open LoginView 1\n"
        "tap LoginView btnStart\n"
        "wait-open LoginView 0.5\n"
        "quit\n"
        "tap LoginView btnStart\n");
    // Trace of the steps: the first reads "wait 2", the second and third are the frames it holds,
    // the fourth reaches "wait-open".
    s.step();
    s.step();
    s.step(); // "wait 2" has held two frames
    s.step(); // the view is not open: the wait holds what follows
    EXPECT_TRUE(d.clicks.empty());
    EXPECT_FALSE(s.finished());
    d.loginOpen = true;
    // The view is open now, so this step ends the wait, taps, passes the second wait-open at once
    // and quits. The tap after "quit" would be a second click.
    s.step();
    EXPECT_EQ(d.clicks, std::vector<std::string>{"start"});
    EXPECT_TRUE(s.quitRequested());
    EXPECT_EQ(d.clicks.size(), 1u) << "nothing runs after quit";

    // A view that never opens: the wait ends at its time with a line, and the script goes on.
    d.loginOpen = false;
    InputScript late = d.script("wait-open LoginView 1\nquit\n");
    late.step();
    // The wait began at the step before, and the clock moves only here: at 999 ms of its one
    // second it still holds, at 1000 it gives up.
    d.f.clock().advanceMs(999);
    late.step();
    EXPECT_FALSE(late.quitRequested());
    d.f.clock().advanceMs(1);
    late.step();
    EXPECT_TRUE(late.quitRequested());
    // The only error of the whole test, so the first script's waits, which were met, wrote none.
    EXPECT_EQ(d.errors(), std::vector<std::string>{"error: wait-open: the view LoginView did not open"});
}

TEST(InputScript, AShotListsTheVisibleWidgetsWithTheirPlacesAndTexts) {
    ScriptDesk d;
    InputScript s = d.script("shot\n");
    s.step();
    const std::string shot = d.out.str();
    EXPECT_NE(shot.find("view LoginView\n"), std::string::npos) << shot;
    EXPECT_NE(shot.find("Button btnStart at 300,400 size 100x40 \"开始\""), std::string::npos) << shot;
    // The title was given neither a place nor a size, so only its name and its text are looked
    // for.
    EXPECT_NE(shot.find("Label labTitle"), std::string::npos) << shot;
    EXPECT_NE(shot.find("\"登录\""), std::string::npos) << shot;
    EXPECT_EQ(shot.find("btnHidden"), std::string::npos) << "hidden widgets are not shown";
    EXPECT_NE(shot.find("end of shot"), std::string::npos);
}

TEST(InputScript, LinesOfADescriptorCountOnlyWhenComplete) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The test holds both ends of the pipe, so it decides which bytes are there at each call.
    auto lines = LineSource::fromDescriptor(fds[0]);
    std::string line;
    ASSERT_EQ(::write(fds[1], "tap A", 5), 5);
    // Returns false instead of blocking; the part already read is kept and joined with what comes
    // later.
    EXPECT_FALSE(lines->next(line)) << "half a line waits";
    // These bytes end the first line and begin a second one, so one write gives one complete line
    // and half of the next.
    ASSERT_EQ(::write(fds[1], " b\nwait", 7), 7);
    ASSERT_TRUE(lines->next(line));
    EXPECT_EQ(line, "tap A b");
    EXPECT_FALSE(lines->next(line));
    ::close(fds[1]);
    ASSERT_TRUE(lines->next(line)) << "the last line counts once the writer has gone";
    EXPECT_EQ(line, "wait");
    EXPECT_TRUE(lines->ended());
    ::close(fds[0]);
    // A file that cannot be opened gives null and not an empty source, so a caller can tell a
    // missing script from one without lines.
    EXPECT_EQ(LineSource::fromFile("/no/such/script.txt"), nullptr);
}

TEST(InputScript, ClearEmptiesTheFocusedFieldSoTypingReplacesWhatItHeld) {
    ScriptDesk d;
    // The text is put in before the script runs: the first "clear" has no focused field, so it
    // reports an error and leaves this text alone until the field is tapped.
    d.field->setText("dev-account-1");
    InputScript s = d.script(
        "clear\n"
        "tap LoginView editBoxAccount\n"
        "clear\n"
        "type dev-account-2\n");
    s.step();
    EXPECT_EQ(d.field->getText(), "dev-account-2") << "the account the script typed, and nothing before it";
    EXPECT_EQ(d.errors(), std::vector<std::string>{"error: clear: no field has the focus"});

    // Characters, not bytes: a Chinese name goes with one backspace each.
    d.field->setText("开发者甲x");
    // This script needs no tap: the focus belongs to the UI system and is still on the field from
    // the script before. The text is five characters but 13 bytes in UTF-8, so deleting byte by
    // byte would go wrong here.
    InputScript again = d.script("clear\ntype 乙\n");
    again.step();
    EXPECT_EQ(d.field->getText(), "乙");
}

TEST(InputScript, TheNthOfRepeatedWidgetsIsNamedWithItsNumber) {
    ScriptDesk d;
    // A name alone means the first widget of that name, and "#n" the nth, counted from 1. The row
    // itself has no handler, so its clicks come from the area inside it. "#1" is also accepted for
    // a name that occurs once.
    InputScript s = d.script(
        "tap LoginView roleItem#2\n"
        "tap LoginView roleItem\n"
        "tap LoginView roleItem#3\n"
        "tap LoginView labName#2\n"
        "tap LoginView roleItem#4\n"
        "tap LoginView roleItem#0\n"
        "tap LoginView btnStart#1\n"
        "shot\n");
    s.step();
    // A label takes no touch: the row's area under it does.
    EXPECT_EQ(d.clicks, (std::vector<std::string>{"role 2", "role 1", "role 3", "role 2", "start"}));
    // Zero and a number past the last are refused alike, with the count of widgets that do have
    // the name, so the script's author sees the valid range.
    EXPECT_EQ(d.errors(), (std::vector<std::string>{
                              "error: tap: the widget roleItem#4 of the view LoginView does not exist (the view has "
                              "3 named roleItem, counted from 1)",
                              "error: tap: the widget roleItem#0 of the view LoginView does not exist (the view has "
                              "3 named roleItem, counted from 1)",
                          }));
    // The shot names them as a tap takes them; a name held once stays plain.
    const std::string shot = d.out.str();
    // The place is that on the screen: the second row starts at 60 × 2 = 120.
    EXPECT_NE(shot.find("Widget roleItem#2 at 500,120 size 200x50"), std::string::npos) << shot;
    // The label has no position of its own, so it stands at the corner of its row, 60 × 3 = 180
    // down.
    EXPECT_NE(shot.find("Label labName#3 at 500,180"), std::string::npos) << shot;
    EXPECT_NE(shot.find("Button btnStart at 300,400"), std::string::npos) << shot;
    EXPECT_EQ(shot.find("btnStart#"), std::string::npos) << shot;
}

TEST(InputScript, ATapOnACoveredWidgetWaitsForTheCoverToGo) {
    ScriptDesk d;
    d.setCover(true);
    InputScript s = d.script(
        "tap LoginView btnStart\n"
        "tap LoginView roleItem#2\n");
    s.step();
    // Well within the ten seconds a covered tap waits, as the second half of this test shows, so
    // the script is still holding its first line.
    d.f.clock().advanceMs(3000);
    s.step();
    EXPECT_TRUE(d.clicks.empty()) << "the cover takes no tap meant for the view under it";
    EXPECT_FALSE(s.finished());
    d.setCover(false);
    // The first tap is tried again in this step and the second follows it, so the order of the
    // script is kept although both were held up.
    s.step();
    EXPECT_EQ(d.clicks, (std::vector<std::string>{"start", "role 2"})) << "the tap, then what follows it";
    EXPECT_TRUE(d.errors().empty());

    // A cover that stays: the tap gives up at the wait's end with a line, and the script goes on.
    d.setCover(true);
    InputScript stuck = d.script("tap LoginView btnStart\nquit\n");
    stuck.step();
    // 9,999 ms after the tap was first tried it still waits; one more makes 10,000 and it gives
    // up, writes its line and lets "quit" run.
    d.f.clock().advanceMs(9999);
    stuck.step();
    EXPECT_FALSE(stuck.quitRequested());
    d.f.clock().advanceMs(1);
    stuck.step();
    EXPECT_TRUE(stuck.quitRequested());
    // Still the two clicks from before: the tap that gave up was not sent to the cover or to the
    // button.
    EXPECT_EQ(d.clicks.size(), 2u);
    EXPECT_EQ(d.errors(), std::vector<std::string>{"error: tap: ReconnectView covers LoginView (widget btnStart)"});

    // A layer that lets touches through covers nothing; a view that closes while its tap
    // waits is named as any closed view is.
    d.cover->setSwallowTouches(false);
    InputScript through = d.script("tap LoginView btnStart\n");
    through.step();
    EXPECT_EQ(d.clicks.size(), 3u);
    d.cover->setSwallowTouches(true);
    InputScript closing = d.script("tap LoginView btnStart\n");
    closing.step();
    d.loginOpen = false;
    // The clock has not moved, so it is the closing of the view that ends the wait. The view is
    // looked up again at each step, and the cover is the only one left to name.
    closing.step();
    EXPECT_TRUE(closing.finished());
    EXPECT_EQ(d.errors().back(), "error: tap: the view LoginView is not open (widget btnStart); open: ReconnectView");
}

// A number that does not read is an error naming the command and the value, as an unknown
// command is, and waits nothing; a view not open is named with the views that are.
TEST(InputScript, ANumberThatDoesNotReadAndAViewNotOpenAreNamed) {
    ScriptDesk d;
    d.setCover(true);
    // The cover is open so that the error about an unknown view has two names to list, and lets
    // touches through so that the last tap is not held up.
    d.cover->setSwallowTouches(false);
    // "wait" counts whole frames and "wait-open" takes seconds with fractions, so each has its own
    // range. "nan" is refused as no number at all, while 1e300 does read and fails on the range.
    InputScript s = d.script(
        "wait abc\n"
        "wait 1.5\n"
        "wait -2\n"
        "wait-open LoginView soon\n"
        "wait-open LoginView -1\n"
        "wait-open LoginView nan\n"
        "wait-open LoginView 1e300\n"
        "tap LoginIntranetview btnStart\n"
        "tap LoginView btnStart\n");
    // A single step has to reach the last line, so each refused wait is dropped and does not fall
    // back to some default time.
    s.step();
    EXPECT_EQ(d.errors(), (std::vector<std::string>{
                              "error: wait: not a number: abc",
                              "error: wait: not a whole number: 1.5",
                              "error: wait: out of range 0-1000000000: -2",
                              "error: wait-open: not a number: soon",
                              "error: wait-open: out of range 0-1000000: -1",
                              "error: wait-open: not a number: nan",
                              "error: wait-open: out of range 0-1000000: 1e300",
                              "error: tap: the view LoginIntranetview is not open (widget btnStart); open: "
                              "ReconnectView LoginView",
                          }));
    EXPECT_EQ(d.clicks, std::vector<std::string>{"start"}) << "none of them held the tap after them";
    EXPECT_TRUE(s.finished());

    // With both views closed there are no names to list, and the message says so in words instead
    // of ending in an empty list.
    d.setCover(false);
    d.loginOpen = false;
    InputScript none = d.script("tap LoginView btnStart\n");
    none.step();
    EXPECT_EQ(d.errors().back(), "error: tap: the view LoginView is not open (widget btnStart); no view is open");

    // Numbers that read still wait: ".5" seconds and "+2" frames.
    d.loginOpen = true;
    InputScript good = d.script("wait +2\nwait-open NoView .5\nquit\n");
    for (int frame = 0; frame < 4; ++frame) {
        good.step(); // the wait's line and its two frames, then the wait-open's line
    }
    // The half second starts at the fourth step above, when the wait-open was read, and the clock
    // has stood still since: 499 ms are too few, 500 are enough.
    d.f.clock().advanceMs(499);
    good.step();
    EXPECT_FALSE(good.quitRequested()) << "the view is waited for half a second";
    d.f.clock().advanceMs(1);
    good.step();
    EXPECT_TRUE(good.quitRequested());
    EXPECT_EQ(d.errors().back(), "error: wait-open: the view NoView did not open");
}
