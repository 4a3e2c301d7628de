/*
 * Drives the fight-value pop-up through a simulated client: a test sends FIGHT_CHANGE on the role
 * record, runs engine frames, and reads the number, sign, opacity, place and timing back from the
 * open view. The fixture registers test windows that answer a kind by their name, and puts the
 * game in ENTER_SCENE_SUCCESS, because changes sent in earlier states open nothing. The view must
 * be open before its labels or area are read, since those helpers go through shown(). Times are
 * compared on the engine clock with a frame or two of slack, because steps run when a frame runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/base/view/BaseViewT105.h"
#include "game/fightUp/FightUpConst.h"
#include "game/fightUp/FightUpController.h"
#include "game/fightUp/view/FightUpView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "support/client/ClientFixture.h"

namespace {

using FightUpConst::Type;
using H = engine::Widget::HAlign;
using V = engine::Widget::VAlign;

// The kinds the test windows answer, by name; a name not listed answers none.
const std::map<std::string, int, std::less<>> kKinds{
    {"NormalWin", int(Type::Normal)},
    {"PetWin", int(Type::Pet)},
    {"StrengthenWin", int(Type::Strengthen)},
    {"ShieldWin", int(Type::GrowShield)},
    {"ArmorWin", int(Type::GrowArmor)},
    {"FigureWin", int(Type::Figure)},
    {"OddWin", 99},
};

// A window that tells the pop-up the kind its name stands for.
class KindWindow : public View {
public:
    GAME_VIEW(KindWindow, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    std::optional<int> getFightUpType() override {
        // One class serves all the kinds, because the name a window was registered under is looked
        // up here. BareWin is not in the map and so answers nothing, unlike OddWin, which answers
        // 99.
        auto it = kKinds.find(getName());
        // The explicit optional gives the conditional a type that nullopt converts to; a plain int
        // in this place would not compile.
        return it == kKinds.end() ? std::nullopt : std::optional<int>(it->second);
    }
};

// A window for the POP_UP layer that overrides no kind, used to check that the window beneath it
// decides the place.
class PopUpWindow : public BaseViewT105 {
public:
    GAME_VIEW(PopUpWindow, BaseViewT105);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT105.ui";
    using BaseViewT105::BaseViewT105;
    void active(const ViewArgs& args) override { BaseViewT105::active(args); }
    bool deactive() override { return BaseViewT105::deactive(); }
};

// One step of a show as seen on the screen: the number and when it appeared (ms).
struct Seen {
    std::string text;
    // Start of the frame that showed the number, so two entries can be subtracted to get the time
    // between steps.
    double ms;
};

// gtest builds a new fixture for each test, so a cached window or a listener from one test cannot
// reach the next. Within one test the client is shared, which is why the table tests close what
// they opened after each row.
struct FightUp : ::testing::Test {
    ClientFixture t{Start::NoWindows};

    void SetUp() override {
        // The map key is both the registered name and what KindWindow looks up later, so a new
        // kind needs just a new entry in kKinds.
        for (const auto& [name, kind] : kKinds) {
            t.uiList().add<KindWindow>(name, UIRow::of("", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
        }
        t.uiList().add<KindWindow>("BareWin", UIRow::of("", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
        t.uiList().add<PopUpWindow>("PopUp", UIRow::of("", UIDefine::POP_UP, UIDefine::UI_ORDER_FRAME));
        // Past start-up's delayed work, so that only the show's timers run.
        t.advance(1.0);
        // Must be set before a change is expected to show;
        // NothingShowsBeforeTheSceneHasBeenEntered steps back from this state to prove it.
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    }

    // Dispatches the record on the role's own value object, where the controller listens. The
    // reaction is synchronous: tests read the view straight after this call, without running a
    // frame.
    void change(int64_t value, bool fake = false, bool noPiaoZi = false) {
        FightChangeRecord record;
        record.changeValue = value;
        record.isFake = fake;
        record.isNoPiaoZi = noPiaoZi;
        t.module<RoleManager>().getRoleBaseVo().dispatchEvent(LivethingVoEvent::FIGHT_CHANGE, record);
    }
    // Looks the view up by name at each call, so it answers nullptr as soon as the window has
    // closed.
    FightUpView* view() { return dynamic_cast<FightUpView*>(t.ui().getOpenedUI("FightUpView")); }
    FightUpView& shown() {
        FightUpView* v = view();
        EXPECT_NE(v, nullptr) << "the pop-up is not open";
        if (!v) {
            // ASSERT macros return without a value and cannot be used in a function that returns a
            // reference. The throw ends the test here instead of letting a null view be
            // dereferenced.
            throw std::runtime_error("the pop-up is not open");
        }
        return *v;
    }
    // The magnitude without its sign, which stands in a label of its own: a change of -30 ends as
    // "30" here and "-" in sign().
    std::string number() { return shown().getWidget<engine::Label>("labFight")->getText(); }
    std::string sign() { return shown().getWidget<engine::Label>("labSymbol")->getText(); }
    engine::Widget& area() { return *shown().getWidget("showArea"); }
    // The engine clock in milliseconds; between frames it stands at the next frame's start.
    double now() { return double(t.clock().uptimeMicros()) / 1000.0; }
    // The frame pace of the game's frame cap.
    double pace() { return 1000.0 / t.engine().app().getMaxFPS(); }
    // Runs one frame; answers when it started.
    double frame() {
        // Read before the frame runs, since afterwards the clock already stands at the start of
        // the next one.
        const double start = now();
        t.frames(1);
        return start;
    }

    // Every number shown from now until the roll stops, with the start of the frame that
    // showed it, frame by frame.
    std::vector<Seen> rollOn() {
        // The first step appears at once with the change, so it is taken as the first entry before
        // a frame has run. Call this right after change(), or the first time will be later than
        // the moment the number appeared.
        std::vector<Seen> seen{{number(), now()}};
        // The limit of 1000 frames keeps a roll that does not stop from hanging the test.
        for (int i = 0; i < 1000 && shown().isRolling(); ++i) {
            const double start = frame();
            // Frames in which the number stands still add nothing, so the list holds one entry per
            // visible step.
            if (number() != seen.back().text) {
                seen.push_back({number(), start});
            }
        }
        return seen;
    }
    // Runs frames up to the next roll step.
    void nextStep() {
        const std::string before = number();
        // Gives up quietly after 100 frames, so a caller that depends on the new number should
        // check it.
        for (int i = 0; i < 100 && number() == before; ++i) {
            frame();
        }
    }
    static std::vector<std::string> texts(const std::vector<Seen>& seen) {
        std::vector<std::string> out;
        for (const Seen& s : seen) {
            out.push_back(s.text);
        }
        return out;
    }
    // Builds the texts of a roll: from, from + step and so on up to and including to, then last
    // for a final step shorter than the others. For example numbers(2, 2, 24, 25) gives 2, 4, ...
    // 24, 25. The step must be positive, or the loop does not end.
    static std::vector<std::string> numbers(int64_t from, int64_t step, int64_t to, std::optional<int64_t> last = {}) {
        std::vector<std::string> out;
        for (int64_t n = from; n <= to; n += step) {
            out.push_back(std::to_string(n));
        }
        if (last) {
            out.push_back(std::to_string(*last));
        }
        return out;
    }
};

TEST_F(FightUp, OnlyARealChangeOrAFakeRiseWithAFloatingNumberIsShown) {
    struct Case {
        int64_t value;
        bool fake;
        bool noPiaoZi;
        bool shows;
    };
    // Zero shows nothing, and noPiaoZi hides a change of either direction. With noPiaoZi off, a
    // real change shows both ways, but a fake one just when it rises.
    const Case cases[] = {
        {0, false, false, false}, {0, true, false, false},   {-40, true, false, false},
        {40, false, true, false}, {-40, false, true, false}, {40, true, true, false},
        {40, true, false, true},  {40, false, false, true},  {-40, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " fake " << c.fake << " noPiaoZi " << c.noPiaoZi);
        change(c.value, c.fake, c.noPiaoZi);
        ASSERT_EQ(view() != nullptr, c.shows);
        if (c.shows) {
            EXPECT_EQ(shown().getTargetValue(), c.value);
            EXPECT_EQ(sign(), c.value > 0 ? "+" : "-");
            // Closed so that the next case starts with nothing open; a left-over view would make a
            // hidden change look shown.
            t.ui().close("FightUpView");
        }
        // Holds for both outcomes: nothing was opened, or the controller dropped its pointer
        // during the close.
        EXPECT_EQ(t.module<FightUpController>().getView(), nullptr);
    }
}

TEST_F(FightUp, NothingShowsBeforeTheSceneHasBeenEntered) {
    for (GameState state : {GameState::NO_CONNECT, GameState::ROLE_DATA_SUCC, GameState::ENTER_WORLD}) {
        t.ctx().gameManager().setGameState(state);
        change(500);
        EXPECT_EQ(view(), nullptr) << int(state);
    }
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    // The three changes sent earlier were dropped, not saved up; had they been added, the target
    // would be 2000.
    change(500);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(shown().getTargetValue(), 500) << "nothing of the hidden changes was kept";
}

TEST_F(FightUp, TheNumberRollsInTenthsOrSingleUnitsEveryTwentiethOfASecond) {
    struct Row {
        int64_t change;
        std::optional<int64_t> before; // a rise on show, rolled two steps in
        int64_t step;
        std::vector<std::string> shown;
        double ms; // from the first step to the last
    };
    // The step is a tenth of the change rounded down: 25 gives 2, -25 gives -3 and -11 gives -2,
    // while 7 would give 0 and uses 1 instead. The last step is cut to land on the target, so 24
    // goes to 25. The first number shows at once, so 7 steps take 6 waits of 50 ms, which is 300.
    // In the last row the roll jumps to the old target of 100 and goes on from there, so it starts
    // at 105.
    const Row rows[] = {
        {7, {}, 1, numbers(1, 1, 7), 300},
        {25, {}, 2, numbers(2, 2, 24, 25), 600},
        {1000, {}, 100, numbers(100, 100, 1000), 450},
        {-25, {}, -3, numbers(3, 3, 24, 25), 400},
        {-11, {}, -2, numbers(2, 2, 10, 11), 250},
        {50, 100, 5, numbers(105, 5, 150), 450},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.change << " on " << row.before.value_or(0));
        if (row.before) {
            change(*row.before);
            nextStep();
            // A rise of 100 has a step of 10: the first shows at once and nextStep() brings the
            // second. This proves that the rise was still rolling when the next change came.
            ASSERT_EQ(number(), "20");
        }
        change(row.change);
        EXPECT_EQ(shown().getStep(), row.step);
        EXPECT_EQ(sign(), row.change > 0 ? "+" : "-");
        std::vector<Seen> seen = rollOn();
        EXPECT_EQ(texts(seen), row.shown);
        // Each step is due a twentieth of a second after the one before it was due, and runs
        // in the first frame from then.
        const double elapsed = seen.back().ms - seen.front().ms;
        // The tiny allowance covers rounding in the conversion from microseconds to milliseconds
        // as doubles.
        EXPECT_GE(elapsed, row.ms - 1e-6);
        EXPECT_LT(elapsed, row.ms + pace());
        for (size_t i = 1; i < seen.size(); ++i) {
            // Counted from the first step and not from the frame that showed the previous one, so
            // the lateness of frames may not add up: step 3 is due 150 ms after the first, however
            // late step 2 ran.
            const double due = seen.front().ms + 50.0 * double(i);
            EXPECT_GE(seen[i].ms, due - 1e-6) << "step " << i;
            EXPECT_LT(seen[i].ms, due + pace()) << "step " << i;
        }
        // Both values carry the sign, so after a fall of 25 they are -25 while the label reads 25.
        EXPECT_EQ(shown().getShowValue(), shown().getTargetValue());
        EXPECT_TRUE(shown().isHolding());
        t.ui().close("FightUpView");
    }
}

TEST_F(FightUp, TheAreaIsSizedForTheFinalNumberAndKeepsItsSizeWhileRolling) {
    change(1000);
    auto symbol = shown().getWidget<engine::Label>("labSymbol");
    auto fight = shown().getWidget<engine::Label>("labFight");
    ASSERT_EQ(fight->getText(), "100");
    // Taken while the label still reads "100", one digit shorter than the final "1000". An area
    // sized for the current text would therefore grow during the roll.
    const double width = shown().getWidget("fightArea")->getSize().width;
    rollOn();
    ASSERT_EQ(fight->getText(), "1000");
    EXPECT_DOUBLE_EQ(shown().getWidget("fightArea")->getSize().width, width) << "unchanged by the roll";
    // The label now holds the final text, so its content width gives what the area must have
    // reserved at the first step.
    EXPECT_DOUBLE_EQ(width, symbol->getPositionX() + symbol->getSize().width + fight->getContentSize().width - 2);
}

TEST_F(FightUp, TheWordPopsOnTheFirstRiseOfEachOpeningOnly) {
    change(7);
    auto word = shown().getWidget<engine::Picture>("imgFight");
    EXPECT_DOUBLE_EQ(word->getOpacity(), 0);
    // The three checkpoints lie 0.15, 0.22 and 0.26 seconds after the change: the word has grown
    // to 1.8, shrunk to 0.8, then settled at 1.
    t.advance(0.15);
    EXPECT_DOUBLE_EQ(word->getOpacity(), 1);
    EXPECT_DOUBLE_EQ(word->getScale().x, 1.8);
    EXPECT_DOUBLE_EQ(word->getScale().y, 1.8);
    t.advance(0.07);
    EXPECT_DOUBLE_EQ(word->getScale().x, 0.8);
    t.advance(0.04);
    EXPECT_DOUBLE_EQ(word->getScale().x, 1);
    EXPECT_DOUBLE_EQ(word->getScale().z, 1) << "the depth scale is left alone";
    t.frames(2);
    EXPECT_EQ(word->getNumberOfRunningActions(), 0u);

    change(30);
    EXPECT_EQ(word->getNumberOfRunningActions(), 0u) << "the second rise of the opening";
    EXPECT_DOUBLE_EQ(word->getOpacity(), 1);

    // A rise in the middle of the pop lets it run to its end.
    t.ui().close("FightUpView");
    // The word fetched during the first opening is still used here, because the window is cached
    // between openings; the ASSERT further down confirms that it is the same object.
    change(5);
    t.advance(0.15);
    // Sent at the 1.8 peak. Cutting the pop off here would leave the word too large, so the
    // actions must still be running afterwards.
    change(5);
    EXPECT_GT(word->getNumberOfRunningActions(), 0u);
    t.advance(0.3);
    EXPECT_DOUBLE_EQ(word->getScale().x, 1);
    EXPECT_EQ(word->getNumberOfRunningActions(), 0u);

    // A fall in the middle of a pop sets the word straight.
    t.ui().close("FightUpView");
    change(5);
    ASSERT_EQ(shown().getWidget<engine::Picture>("imgFight"), word) << "the cached window again";
    EXPECT_DOUBLE_EQ(word->getOpacity(), 0) << "a new opening pops again";
    // One step is about 50 ms, well before the 150 ms peak, so the fall below meets a pop that is
    // still running.
    nextStep();
    change(-5);
    EXPECT_EQ(word->getNumberOfRunningActions(), 0u);
    EXPECT_DOUBLE_EQ(word->getOpacity(), 1);
    EXPECT_DOUBLE_EQ(word->getScale().x, 1);
    // The fall reset the number but not the opening, so this rise must not pop again.
    change(5);
    EXPECT_EQ(word->getNumberOfRunningActions(), 0u) << "the opening's first rise has been";
}

TEST_F(FightUp, AFallDuringARiseRestartsFromNothingWithoutTheCircle) {
    change(100);
    EXPECT_NE(shown().getCircleEffect(), nullptr);
    // Kept for comparison: the fall must bring a different light, and this one must have lost its
    // parent a frame later.
    auto light = shown().getLightEffect();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getParent(), &area());
    EXPECT_EQ(light->getPosition(), (engine::Vector2{area().getSize().width / 2, area().getSize().height / 2}));
    nextStep();
    EXPECT_EQ(number(), "20");

    change(-30);
    EXPECT_EQ(sign(), "-");
    // A fall of 30 has a step of 3, and its first step is counted from 0. Rolling on from the
    // shown 20 would give another number.
    EXPECT_EQ(number(), "3") << "from 0, not from the rise";
    EXPECT_EQ(shown().getTargetValue(), -30);
    EXPECT_EQ(shown().getCircleEffect(), nullptr);
    ASSERT_NE(shown().getLightEffect(), nullptr);
    EXPECT_NE(shown().getLightEffect(), light) << "a fresh light";
    t.frames(1);
    EXPECT_EQ(light->getParent(), nullptr) << "the old light is gone";
    rollOn();
    EXPECT_EQ(number(), "30");

    // Sent while the fall is held on screen. Unlike a rise after a rise, it does not add to the
    // old total: a tenth of 20 from 0 gives "2".
    change(20);
    EXPECT_EQ(sign(), "+");
    EXPECT_EQ(number(), "2") << "a rise after a fall starts from 0";
    EXPECT_NE(shown().getCircleEffect(), nullptr);
}

TEST_F(FightUp, ARiseDuringTheHoldOrTheFadeRollsOnFromTheOldTotal) {
    change(7);
    rollOn();
    // Less than the 0.7 seconds of the hold, so the second rise arrives before the fade.
    t.advance(0.5);
    ASSERT_TRUE(shown().isHolding());
    change(10);
    EXPECT_FALSE(shown().isHolding());
    EXPECT_EQ(number(), "8");
    // The old total of 7 plus 10 gives a target of 17, with a step of 1.
    EXPECT_EQ(texts(rollOn()), numbers(8, 1, 17));

    t.advance(0.7);
    // The first advance ends the hold, and this one puts the clock halfway through the 0.2 second
    // fade.
    t.advance(0.1);
    ASSERT_LT(area().getOpacity(), 1) << "fading";
    ASSERT_GT(area().getOpacity(), 0);
    change(40);
    EXPECT_DOUBLE_EQ(area().getOpacity(), 1);
    // The fade has to be cancelled as well as the opacity restored; left running, it would dim the
    // new roll.
    EXPECT_EQ(area().getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shown().getStep(), 4);
    // The total is now 17 + 40 = 57 and the step is 4, so the first number is 21 and ten steps end
    // on 57.
    EXPECT_EQ(texts(rollOn()), numbers(21, 4, 57));
    t.advance(0.7 + 0.2);
    t.frames(2);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(FightUp, TheViewClosesItself0Point7SecondsAfterTheLastStepAndAFadeOf0Point2) {
    change(7);
    const double last = rollOn().back().ms;
    double fadeStart = last;
    while (shown().isHolding() && now() - last < 2000) {
        EXPECT_DOUBLE_EQ(area().getOpacity(), 1) << "holding";
        // When the loop ends this holds the start of the frame that ended the hold, which is where
        // the fade began.
        fadeStart = frame();
    }
    EXPECT_GE(fadeStart - last, 700 - 1e-6);
    EXPECT_LT(fadeStart - last, 700 + pace());
    EXPECT_EQ(area().getNumberOfRunningActions(), 1u) << "the fade";
    double closed = fadeStart;
    bool midway = false;
    while (view() && now() - fadeStart < 2000) {
        // Sampled before each frame, since the view may be gone after it and area() would then
        // throw.
        midway = midway || (area().getOpacity() > 0 && area().getOpacity() < 1);
        closed = frame();
    }
    EXPECT_TRUE(midway) << "faded over frames";
    EXPECT_GE(closed - fadeStart, 200 - 0.01) << "frame steps are whole microseconds";
    // One frame more slack than the hold gets, because both the start of the fade and the close
    // fall on frames.
    EXPECT_LT(closed - fadeStart, 200 + 2 * pace());
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(t.module<FightUpController>().getView(), nullptr);

    change(5);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(number(), "1") << "the next rise starts from 0";
    EXPECT_DOUBLE_EQ(area().getOpacity(), 1);
    EXPECT_EQ(t.module<FightUpController>().getView(), view());

    // Closed by the manager, it is dropped the same way.
    t.ui().close("FightUpView");
    EXPECT_EQ(t.module<FightUpController>().getView(), nullptr);
    // Longer than the 0.2 second roll, the hold and the fade of the closed show together, so a
    // timer it left behind would have fired by now.
    t.advance(1.5);
    EXPECT_EQ(view(), nullptr);
    change(3);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(shown().getTargetValue(), 3);
}

TEST_F(FightUp, EachKindPlacesTheShowFromItsAnchor) {
    struct Row {
        std::string window; // empty: none open
        FightUpConst::Pos pos;
        engine::Vector2 screen;
    };
    // The screen points fit a 1280 by 720 stage: centre alignment adds 640 and 360, bottom
    // alignment adds 720 to y. PetWin gives 640 - 252 = 388 and 720 - 230 = 490. Without a window,
    // without a kind, or with the unknown kind 99, the Normal place is used.
    const Row rows[] = {
        {"", {0, 209, H::Center, V::Center}, {640, 569}},
        {"BareWin", {0, 209, H::Center, V::Center}, {640, 569}},
        {"NormalWin", {0, 209, H::Center, V::Center}, {640, 569}},
        {"OddWin", {0, 209, H::Center, V::Center}, {640, 569}},
        {"PetWin", {-252, -230, H::Center, V::Bottom}, {388, 490}},
        {"StrengthenWin", {104, 178, H::Center, V::Center}, {744, 538}},
        {"ShieldWin", {-104, -191, H::Center, V::Bottom}, {536, 529}},
        {"ArmorWin", {-207, -191, H::Center, V::Bottom}, {433, 529}},
        {"FigureWin", {-182, -250, H::Center, V::Bottom}, {458, 470}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        if (!row.window.empty()) {
            // Opened before the change, so this covers the place chosen when the show opens; the
            // next test moves it while it runs.
            ASSERT_NE(t.ui().open(row.window), nullptr);
        }
        change(10);
        // The rows without a kind, the empty name and BareWin, are not in the map and skip the
        // table lookup.
        if (auto it = kKinds.find(row.window); it != kKinds.end()) {
            EXPECT_EQ(FightUpConst::getPosByType(it->second), row.pos);
        }
        EXPECT_EQ(area().getHorizontalAlignment(), row.pos.horizontal);
        EXPECT_EQ(area().getVerticalAlignment(), row.pos.vertical);
        EXPECT_EQ(area().getPosition(), (engine::Vector2{row.pos.x, row.pos.y}));
        EXPECT_EQ(area().getScreenPosition(), row.screen);
        t.ui().close("FightUpView");
        if (!row.window.empty()) {
            t.ui().close(row.window);
        }
    }
}

TEST_F(FightUp, TheShowFollowsTheWindowsOpenedAndClosedWhileItRuns) {
    change(1000);
    EXPECT_EQ(area().getScreenPosition(), (engine::Vector2{640, 569}));
    t.ui().open("StrengthenWin");
    EXPECT_EQ(area().getScreenPosition(), (engine::Vector2{744, 538})) << "at once";
    EXPECT_TRUE(shown().isRolling());
    t.ui().close("StrengthenWin");
    EXPECT_EQ(area().getScreenPosition(), (engine::Vector2{640, 569}));
    EXPECT_TRUE(shown().isRolling()) << "the show goes on";

    // The latest opened of a layer is on top: the pet window over the one of the forge.
    t.ui().open("StrengthenWin");
    t.ui().open("PetWin");
    EXPECT_EQ(area().getScreenPosition(), (engine::Vector2{388, 490}));
    // The forge window is still open beneath, so the place goes back to its point and not to the
    // Normal one.
    t.ui().close("PetWin");
    EXPECT_EQ(area().getScreenPosition(), (engine::Vector2{744, 538}));
}

TEST_F(FightUp, APopUpOnTopHasNoSayTheNextWindowDownDecides) {
    t.ui().open("StrengthenWin");
    ASSERT_NE(t.ui().open("PopUp"), nullptr);
    // The front of the list is the topmost window. Without this check the test would pass even if
    // the pop-up lay beneath and was not asked first.
    ASSERT_EQ(t.ui().getOpenedUIByOrderList().front()->getName(), "PopUp");
    change(100);
    EXPECT_EQ(area().getScreenPosition(), (engine::Vector2{744, 538}));
    t.ui().close("StrengthenWin");
    ASSERT_TRUE(t.ui().isOpened("PopUp"));
    EXPECT_EQ(area().getScreenPosition(), (engine::Vector2{640, 569})) << "nobody answers: Normal";
}

TEST_F(FightUp, ARestartListensToTheRoleRecordOnceAndLeavesNothingRunning) {
    auto& controller = t.module<FightUpController>();
    // The handler runs twice more by hand, and each run must replace the listener and not add one.
    // A second listener would take the same record as a further rise and make the target 14.
    controller.onGameRestartedHandler();
    controller.onGameRestartedHandler();
    change(7);
    EXPECT_EQ(shown().getTargetValue(), 7) << "one listener, one show";
    rollOn();
    t.advance(0.7 + 0.2);
    t.frames(2);
    EXPECT_EQ(view(), nullptr);
    // The baseline is taken after one whole show, so that whatever the first opening creates and
    // caches is not counted as a leak.
    const LiveCounts before = t.liveCounts();
    change(7);
    // Covers the 300 ms roll of a change of 7; the next advance covers the hold and the fade.
    t.advance(0.35);
    t.advance(0.7 + 0.2);
    t.frames(2);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(t.liveCounts(), before) << "a whole show leaves no timer or listener behind";
}

} // namespace
