/*
 * Drives the client's input layer from the platform side and checks what comes out as global
 * events, stored state and clicks. Calls on the engine's input system play the part of the
 * operating system, a recorder on the event bus turns the resulting events into text lines in
 * order, and the tests compare those lines. The on/off switch is checked both as a filter on
 * events and as a mask window that takes touches from the windows below. The last tests cover the
 * fixture's own tap helpers, the clipboard and keyboard, and the key codes.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "Probes.h"
#include "core/global/Input.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/UISystem.h"
#include "game/event/Event.h"

using Names = std::vector<std::string>;

namespace {

struct InputTest : ::testing::Test {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    // Must stay declared after the client: members are built in declaration order, and the
    // recorder is built on the client's bus. It is also destroyed first, while that bus still
    // exists.
    BusRecorder rec{t.bus(),
                    Event::KEY_DOWN,
                    Event::KEY_UP,
                    Event::TOUCH_BEGIN,
                    Event::TOUCH_END,
                    Event::TOUCH_MOVE,
                    Event::MOUSE_WHEEL,
                    Event::APP_ENTER_BACKGROUND,
                    Event::APP_LEAVE_BACKGROUND};
    engine::InputSystem& platform() { return t.engine().input(); }
    Input& input() { return t.game().input(); }
    // Twelve calls that give eleven events: the first mouse move comes with no button held, so it
    // only stores the position (300, 200) that the following press reports. Finger 2 and the mouse
    // use different touch ids, which keeps their lines apart.
    void everyNotice() {
        platform().keyDown(Input::KEY::F1);
        platform().keyUp(Input::KEY::SPACE);
        platform().touchBegan(2, 10, 20);
        platform().touchMoved(2, 12, 24, 2, 4);
        platform().touchEnded(2, 12, 24);
        platform().mouseMove(0, 300, 200, 3, 1);
        platform().mouseButtonDown(Input::MOUSEB::LEFT);
        platform().mouseMove(Input::MOUSEB::LEFT, 305, 210, 5, 10);
        platform().mouseButtonUp(Input::MOUSEB::LEFT);
        platform().mouseWheel(0, -3);
        platform().enterBackground();
        platform().leaveBackground();
    }
};

} // namespace

TEST_F(InputTest, TheListeningNodeHangsUnderTheAlwaysLiveNode) {
    const auto& node = input().listenerNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getName(), "InputNode");
    EXPECT_EQ(node->getParent(), t.game().getAlwaysLiveNode().get());
}

TEST_F(InputTest, EveryNoticeBecomesItsGlobalEvent) {
    everyNotice();
    // The key number for F1 is 2^30 + 58 = 1073741882, and 32 is the space character. The mouse
    // release carries no position of its own, so its line repeats the last move, 305 210.
    EXPECT_EQ(rec.lines,
              (Names{"KEY_DOWN 1073741882", "KEY_UP 32", "TOUCH_BEGIN 2 10 20", "TOUCH_MOVE 2 12 24 2 4",
                     "TOUCH_END 2 12 24", "TOUCH_BEGIN 0 300 200", "TOUCH_MOVE 0 305 210 5 10", "TOUCH_END 0 305 210",
                     "MOUSE_WHEEL -3", "APP_ENTER_BACKGROUND", "APP_LEAVE_BACKGROUND"}));
    EXPECT_TRUE(t.log().contains("application entered the background"));
    EXPECT_TRUE(t.log().contains("application left the background"));
}

TEST_F(InputTest, WithTheSwitchOffOnlyTheBackgroundEventsPass) {
    input().setEnable(false);
    everyNotice();
    // Entering and leaving the background must get through even when input is off; the other
    // notices leave no line at all.
    EXPECT_EQ(rec.lines, (Names{"APP_ENTER_BACKGROUND", "APP_LEAVE_BACKGROUND"}));
    EXPECT_EQ(input().mouseX(), 0) << "a dropped notice stores nothing";
    EXPECT_FALSE(input().leftButtonDown());
}

TEST_F(InputTest, TheMouseStandsForTouchZeroWithAnyButton) {
    platform().mouseButtonDown(Input::MOUSEB::RIGHT);
    // The press takes its position from the stored mouse coordinates, which are still zero here.
    EXPECT_EQ(rec.lines, (Names{"TOUCH_BEGIN 0 0 0"})) << "pressed before any movement";
    platform().mouseButtonUp(Input::MOUSEB::RIGHT);
    // Drops the lines of the right button's press and release, so that the emptiness check below
    // concerns the movement alone.
    rec.lines.clear();
    platform().mouseMove(0, 40, 50, 1, 1);
    EXPECT_TRUE(rec.lines.empty()) << "movement without a button sends nothing";
    EXPECT_EQ(input().mouseX(), 40);
    EXPECT_EQ(input().mouseY(), 50);
    platform().mouseButtonDown(Input::MOUSEB::MIDDLE);
    EXPECT_EQ(rec.lines, (Names{"TOUCH_BEGIN 0 40 50"}));
}

TEST_F(InputTest, TheSwitchOpensAndClosesTheMask) {
    EXPECT_TRUE(input().isEnabled());
    input().setEnable(false);
    EXPECT_FALSE(input().isEnabled());
    View* mask = t.ui().getOpenedUI("MaskView");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getStyle(), UIDefine::TOP_MASK_ALL);
    EXPECT_EQ(mask->getOrder(), UIDefine::UI_ORDER_MAX);
    // Switching off twice must not stack a second mask, or one switch back on would leave a mask
    // over the windows.
    input().setEnable(false);
    EXPECT_EQ(t.ui().getOpenedUI("MaskView"), mask) << "the open mask is answered again";
    // The mask outlives the closing of every window while the switch is off.
    t.ui().destroyAllTopUI();
    EXPECT_TRUE(t.ui().isOpened("MaskView"));
    input().setEnable(true);
    EXPECT_TRUE(input().isEnabled());
    EXPECT_FALSE(t.ui().isOpened("MaskView"));
}

TEST_F(InputTest, TheMaskKeepsTouchesFromTheWindowsBelow) {
    // The window's order lies below UI_ORDER_MAX, the mask's order, so the mask is above it when
    // the switch goes off.
    addProbe(t.uiList(), "A", UIDefine::NONE, UIDefine::UI_ORDER_TIP);
    View* a = t.ui().open("A");
    int clicks = 0;
    auto btn = a->getWidget("btnOk");
    btn->connect(engine::WidgetEvents::Clicked, [&](const engine::WidgetEvent&) { ++clicks; });
    t.tap(*btn);
    EXPECT_EQ(clicks, 1);
    input().setEnable(false);
    // Used in place of tap because the mask takes this touch: tap would report a failure for a
    // covered widget, while tapCovered reports one when nothing covers it. The count stays at 1.
    t.tapCovered(*btn);
    EXPECT_EQ(clicks, 1);
    input().setEnable(true);
    t.tap(*btn);
    EXPECT_EQ(clicks, 2);
}

// The fixture's tap shows that a player could press the widget: one that something covers
// fails the test, naming the widget and what took the touch.
TEST_F(InputTest, ATapOnACoveredWidgetFailsNamingWhatTookTheTouch) {
    addProbe(t.uiList(), "A", UIDefine::NONE, UIDefine::UI_ORDER_TIP);
    View* a = t.ui().open("A");
    auto btn = a->getWidget("btnOk");
    // The expected failure is caught here, so the test itself passes only if the helper complains
    // with this text.
    EXPECT_NONFATAL_FAILURE(t.tapCovered(*btn), "nothing covers");
    auto cover = engine::Widget::create("cover");
    // As large as the window's root, so the button lies under it wherever the layout puts it; the
    // child order 5 draws it over the button.
    cover->setSize(a->getUI()->getSize());
    cover->setTouchEnabled(true);
    a->getUI()->addChild(cover, 5);
    EXPECT_NONFATAL_FAILURE(t.tap(*btn), "is taken by ui/test/plain.ui/cover");
    // A button that takes no touch is covered all the same.
    btn->setTouchEnabled(false);
    EXPECT_NONFATAL_FAILURE(t.tap(*btn), "is taken by ui/test/plain.ui/cover");
    EXPECT_TRUE(btn->isTouchEnabled() == false) << "the check leaves the widget as it was";
    // A hidden widget takes no touch although its touch flag is still on, so the button can be
    // reached again once its own flag is restored.
    cover->setVisible(false);
    btn->setTouchEnabled(true);
    int clicks = 0;
    btn->connect(engine::WidgetEvents::Clicked, [&](const engine::WidgetEvent&) { ++clicks; });
    t.tap(*btn);
    EXPECT_EQ(clicks, 1);
}

// A finger that slides off a pressed widget leaves it and lifts without a click; with no
// finger down there is nothing to slide.
TEST_F(InputTest, ASlideOffAPressedWidgetLeavesItWithoutAClick) {
    addProbe(t.uiList(), "A", UIDefine::NONE, UIDefine::UI_ORDER_TIP);
    View* a = t.ui().open("A");
    auto btn = a->getWidget("btnOk");
    Names seen;
    for (const char* name : {engine::WidgetEvents::TouchBegan, engine::WidgetEvents::TouchLeaved,
                             engine::WidgetEvents::TouchEnded, engine::WidgetEvents::Clicked}) {
        // The name is captured by value because the loop variable is gone by the time the handler
        // runs. Clicked is connected too, so its absence from the list below proves that no click
        // was sent.
        btn->connect(name, [&seen, name](const engine::WidgetEvent&) { seen.push_back(name); });
    }
    // The failed slide must send nothing to the widget, which the empty list confirms before the
    // real press.
    EXPECT_NONFATAL_FAILURE(t.slideOff(*btn), "no finger is down to slide off");
    EXPECT_TRUE(seen.empty());
    t.press(*btn);
    t.slideOff(*btn);
    EXPECT_EQ(seen, (Names{"TouchBegan", "TouchLeaved", "TouchEnded"}));
    EXPECT_FALSE(t.uiSystem().isTouchCaptured(1)) << "the finger is lifted";
}

TEST_F(InputTest, TheClipboardAndKeyboardComeFromThePlatform) {
    EXPECT_FALSE(input().hasClipboardText());
    input().setClipboardText("abc");
    EXPECT_TRUE(input().hasClipboardText());
    // The text is read back both from the platform and through the game's input, which shows that
    // the two share one clipboard.
    EXPECT_EQ(platform().getClipboardText(), "abc");
    EXPECT_EQ(input().getClipboardText(), "abc");
    platform().setScreenKeyboardVisible(true);
    EXPECT_TRUE(input().isScreenKeyboardVisible());
}

// The keypad and function keys are 2^30 plus their scan codes.
TEST_F(InputTest, KeyCodesAreThePlatformsOwn) {
    EXPECT_EQ(Input::KEY::Z - Input::KEY::A, 25);
    EXPECT_EQ(Input::KEY::NUM9, '9');
    // NUM_9 is the keypad key, 2^30 + 97, and not NUM9, which is the character '9' (57). The
    // keypad runs from 1 to 9 as 89 to 97 and puts 0 after them at 98, so NUM_0 can't be reckoned
    // as NUM_1 - 1.
    EXPECT_EQ(Input::KEY::NUM_1, (1 << 30) + 89);
    EXPECT_EQ(Input::KEY::NUM_9, (1 << 30) + 97);
    EXPECT_EQ(Input::KEY::NUM_0, (1 << 30) + 98);
    EXPECT_EQ(Input::KEY::F1, (1 << 30) + 58);
    EXPECT_EQ(Input::KEY::F12, (1 << 30) + 69);
}
