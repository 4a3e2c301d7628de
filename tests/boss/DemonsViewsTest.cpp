/*
 * Drives the heart demon windows as a player and the server would, and checks what they show, what
 * they send and what they leave behind. The static decision functions are checked first, with no
 * window open; the other tests run on the simulated client of DemonsDesk. State goes into the
 * demons manager first, then a window is opened by an event or by its name, and widgets are tapped
 * by name. Results are read from widgets, toasts and a BusRecorder, which notes just the events
 * sent after it is created, so its place in a test matters. Counters, arrows and animations move
 * on with t.advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemonsDesk.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/boss/view/BossView.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/singleBoss/demons/view/DemonsCompleteView.h"
#include "game/singleBoss/demons/view/DemonsLevUpView.h"
#include "game/singleBoss/demons/view/DemonsStateView.h"
#include "game/singleBoss/demons/view/DemonsStepUpView.h"
#include "game/singleBoss/demons/view/DemonsView.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "support/BusRecorder.h"

namespace {

using namespace demonstest;
using DemonsE = DemonsManager::LocalEvent;
using Fight = DemonsView::Fight;
using MoonCardConst::CardType;
namespace F = ModuleOpenConst::FunctionId;

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
template <class... A>
std::string lang(int64_t id, const A&... args) {
    return LanguageUtil::getLanguage(id, args...);
}

// The grid's cell of the index once its centre stands in the grid's visible part, the grid
// dragged by half its height (or width) at a time towards it as a player scrolls; null when it
// never comes.
engine::Widget::Ptr cellInView(ClientFixture& t, engine::GridView& grid, size_t index) {
    // Everything below works on the one axis the grid scrolls along. A grid whose direction is
    // None counts as vertical here.
    const bool across = grid.getDirection() == engine::ScrollView::Direction::Horizontal;
    // Each try moves half the visible length, so 40 tries cover about twenty lengths of the grid.
    // The limit ends the search for an index that the grid cannot bring into view.
    for (int tries = 0; tries < 40; ++tries) {
        // Both corners are taken in screen space because drags and cell centres are given there.
        // The min and max further down make the result independent of which way the screen axis
        // points.
        const engine::Vector2 a = grid.convertToScreen({0, 0});
        const engine::Vector2 b = grid.convertToScreen({grid.getSize().width, grid.getSize().height});
        const auto cell = grid.getCell(index);
        bool later = false;
        if (cell) {
            const engine::Vector2 c = t.centreOf(*cell);
            const double at = across ? c.x : c.y;
            const double from = across ? std::min(a.x, b.x) : std::min(a.y, b.y);
            const double to = across ? std::max(a.x, b.x) : std::max(a.y, b.y);
            if (at >= from && at <= to) {
                return cell;
            }
            // A cell that exists outside the visible part tells by its own position which way to
            // go: past the far edge means later.
            later = at > to;
        } else {
            // Without a cell for the index, the last visible index gives the direction. With
            // nothing shown at all, the search goes forward.
            const std::vector<size_t> shown = grid.getVisibleIndices();
            later = shown.empty() || index > shown.back();
        }
        // Half a length per drag is short enough that the wanted cell cannot jump across the
        // visible part between two looks, as a whole length or more might let it.
        const double step = (across ? std::abs(b.x - a.x) : std::abs(b.y - a.y)) / 2;
        // The content follows the finger, so a later cell is brought in by dragging towards
        // smaller coordinates.
        const engine::Vector2 by = across ? engine::Vector2{later ? -step : step, 0}
                                          : engine::Vector2{0, later ? -step : step};
        t.drag({(a.x + b.x) / 2, (a.y + b.y) / 2}, by);
        // The list gets half a second to settle, so that the next try measures cells at rest.
        t.advance(0.5);
    }
    return nullptr;
}

// The heart demon's desk with the experience item and the five heart-demon guides.
FixtureOptions viewsOptions() {
    FixtureOptions o = demonsOptions();
    for (auto& [path, text] : o.files) {
        if (path == "config/item_data.tbl") {
            // The row goes in just before the table's closing brace, which keeps the file valid.
            // If that ending is not found, insert gets npos and throws, so a changed item table
            // stops the tests at once and does not leave the item out unnoticed.
            text.insert(text.find("}\nreturn item_data"), itemRow(1033122, 1, 0, C::GREEN));
        }
    }
    // Five equal steps per guide, as the tests move guides on to step 5 when the button of step
    // Four is tapped.
    const std::string step = "{ taskword = 1, open_module = 0, item_id = {} }";
    std::string guides = "return {\n";
    for (int64_t id : {GuideConst::GuideType::Demons, GuideConst::GuideType::Demons1, GuideConst::GuideType::Demons2,
                       GuideConst::GuideType::Demons3, GuideConst::GuideType::Demons4}) {
        guides += "[" + std::to_string(id) + "] = { id = 0, open_mode = 2, guide_step = { " + step + ", " + step +
                  ", " + step + ", " + step + ", " + step + " } },\n";
    }
    o.files.emplace_back("config/guide.tbl", guides + "}");
    return o;
}

// Common base of the window tests: setters for the state a window reads, and helpers that find
// widgets by name. The second constructor lets a derived fixture bring other config files.
struct DemonsViews : DemonsDesk {
    DemonsViews() : DemonsDesk(viewsOptions()) {}
    explicit DemonsViews(FixtureOptions o) : DemonsDesk(std::move(o)) {}
    void SetUp() override {
        // The base set-up comes first because the lines after it already use the client's
        // managers. The server time must be set before cards() is called, which counts card expiry
        // from now().
        DemonsDesk::SetUp();
        // The server clock the ping answers keep.
        t.ctx().gameManager().setServerTime(t.clock().epochSeconds());
        t.module<ModuleOpenManager>().setModuleOpen(F::Boss, true);
    }
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    // The state the server reports: level, step, experience, challenges left.
    void info(int level, int step, int64_t exp, int times) { demons().parseHeartBossInfoMsg(level, step, exp, times, 100, 0); }
    // A card counts as held while its expiry lies in the future, so each one is set 100000 ahead
    // of now or as far behind it. Both are written on every call, so no card is left over from an
    // earlier one.
    void cards(bool white, bool black) {
        MoonCardManager& m = t.module<MoonCardManager>();
        m.setCardRecord(CardType::While, now() + (white ? 100000 : -100000), false);
        m.setCardRecord(CardType::Black, now() + (black ? 100000 : -100000), false);
    }
    // The update event is sent as well, so that a window already open takes up the change. The
    // breakthrough test opens the function with the page on screen and relies on this.
    void openFunction(int64_t id) {
        ModuleOpenManager& open = t.module<ModuleOpenManager>();
        open.setModuleOpen(id, true);
        open.dispatchEvent(ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE);
    }
    // Puts the client at one step of one guide. The short advance gives the open window time to
    // place its arrow, so call this with the window already open.
    void guideAt(int64_t guide, int64_t step) {
        GuideManager& g = t.module<GuideManager>();
        g.setCurrentGuideTid(guide);
        g.setCurrentGuideStepId(step, true);
        t.advance(0.1);
    }
    // Opens by name and returns the view after a short advance. The result is null when the window
    // did not open or has closed itself again, so tests assert on it before use.
    template <class V>
    V* open(std::string_view name) {
        t.ui().open(name);
        t.advance(0.1);
        return t.ui().getView<V>(name);
    }
    // Searches the whole window for the name and type. Callers mostly use the result without a
    // check, so the name must exist in the layout.
    template <class W = engine::Widget>
    static std::shared_ptr<W> w(View& v, std::string_view name) {
        return v.getUI()->seek<W>(name);
    }
    static std::string text(View& v, std::string_view name) {
        if (auto l = w<engine::Label>(v, name)) {
            return l->getText();
        }
        auto r = w<engine::RichLabel>(v, name);
        return r ? r->getText() : std::string("<none>");
    }
    // Tells the widget's own visible flag; a parent that is hidden does not change the answer.
    static bool shows(View& v, std::string_view name) { return w(v, name)->isVisible(); }
    std::vector<std::string> toasts() { return t.toasts(); }
};

// The page inside the boss hub.
struct DemonsViewsPage : DemonsViews {
    using DemonsViews::DemonsViews;
    DemonsView* page = nullptr;
    // Goes through the hub's open event, so the tab choice is tested too. Null comes back when the
    // hub is not open or another tab is showing. The tap helpers use the stored page, so this must
    // have succeeded before them.
    DemonsView* openPage() {
        t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::HeartBoss, DynValue{});
        t.advance(0.1);
        auto* hub = t.ui().getView<BossView>(BossView::kModuleName);
        page = hub ? dynamic_cast<DemonsView*>(hub->getNowTabShowView()) : nullptr;
        return page;
    }
    void tapButton(std::string_view name) { t.tap(*w(*page, name)); }
    // A failed ASSERT here leaves this helper alone and marks the test as failed; the test's next
    // lines still run.
    void tapAlert(const char* button) {
        View* box = t.ui().getOpenedUI("AlertView");
        ASSERT_NE(box, nullptr);
        t.tap(*box->getWidget(button));
    }
    // A tap on the step's row of the floor list.
    void tapStep(int step) {
        // Steps count from 1 and cells from 0, so step 3 is cell 2. The row may have to be
        // scrolled into view first, since a tap needs it on screen.
        auto cell = cellInView(t, *w<engine::GridView>(*page, "gridFloor"), size_t(step - 1));
        ASSERT_NE(cell, nullptr) << "step " << step;
        t.tap(*cell);
    }
};

// The cases pin the order of the checks: challenges left, then the scene, then the step. With -1
// left, inside the scene and with a lower step chosen, the answer is still Panel; with 2 left in
// the same place it is InScene, and outside it Ask.
TEST(DemonsViewsDecisions, TheChallengeButtonByTimesCardsSceneAndSteps) {
    struct Case {
        int times;
        bool bothCards;
        bool inScene;
        int current;
        int selected;
        Fight expected;
    };
    const std::vector<Case> cases{
        {0, true, false, 1, 1, Fight::NoCardLeft},  {0, false, false, 1, 1, Fight::Panel},
        {-1, false, true, 2, 1, Fight::Panel},      {0, true, true, 2, 1, Fight::NoCardLeft},
        {1, true, true, 1, 1, Fight::InScene},      {2, false, true, 3, 2, Fight::InScene},
        {1, false, false, 3, 2, Fight::Ask},        {1, false, false, 2, 2, Fight::Enter},
        {5, true, false, 1, 1, Fight::Enter},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(DemonsView::decideFight(c.times, c.bothCards, c.inScene, c.current, c.selected), c.expected)
            << "case " << i;
    }
}

// With challenges left the function decides between two buttons and one; with none left the cards
// decide. That is why 0 with the function open and -1 with it closed give the same result as long
// as a card is missing.
TEST(DemonsViewsDecisions, TheResultButtonsByTimesFunctionAndCards) {
    using B = DemonsCompleteView::Buttons;
    using V = DemonsCompleteView;
    EXPECT_EQ(V::buttonsFor(2, true, false), (B{true, V::kContinueText, true, V::kLeaveTwoText, false, true}));
    EXPECT_EQ(V::buttonsFor(1, false, true), (B{false, 0, false, V::kLeaveText, false, false}));
    EXPECT_EQ(V::buttonsFor(0, true, false), (B{true, V::kMoreTimesText, true, V::kLeaveText, true, false}));
    EXPECT_EQ(V::buttonsFor(0, true, true), (B{false, 0, false, V::kLeaveText, false, false}));
    EXPECT_EQ(V::buttonsFor(-1, false, false), (B{true, V::kMoreTimesText, true, V::kLeaveText, true, false}));
}

TEST(DemonsViewsDecisions, TheDropGridWidthAndTheNextStep) {
    using D = DemonsStepUpView::DropWidth;
    // Cells are 58 wide with gaps of 8, plus 5: four give 4 * 58 + 3 * 8 + 5 = 261. Five would
    // give 327 and are held at 325, with the flag set.
    EXPECT_EQ(DemonsStepUpView::dropGridWidth(4), (D{261, false}));
    EXPECT_EQ(DemonsStepUpView::dropGridWidth(5), (D{325, true})) << "327 is cut";
    EXPECT_EQ(DemonsStepUpView::dropGridWidth(1), (D{63, false}));
    // Nothing to show must give 0; the sum used for the other counts would come out at -3.
    EXPECT_EQ(DemonsStepUpView::dropGridWidth(0), (D{0, false}));
    EXPECT_EQ(DemonsStepUpView::nextStepOf(1, 100), 2);
    EXPECT_EQ(DemonsStepUpView::nextStepOf(99, 100), 100);
    // The last step is its own next step, so no record beyond the table is asked for.
    EXPECT_EQ(DemonsStepUpView::nextStepOf(100, 100), 100);
    // Six cells of 84 in a list of 800: centred by moving them right.
    EXPECT_DOUBLE_EQ(DemonsCompleteView::centredOffset(6, 84, 800), (6 * 104 - 15 - 800) / 2.0);
}

TEST_F(DemonsViewsPage, StepTapsSelectedLockedAndReached) {
    info(12, 2, 0, 2);
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(w<engine::GridView>(*page, "gridFloor")->getItemCount(), demons().getStetList().size());
    // Created after the page is open, so the events of opening do not count. The first two taps
    // must leave it empty.
    BusRecorder rec(demons(), DemonsE::SEL_STEP_CHANGE, DemonsE::AWARD_CHANGE);

    tapStep(2);
    EXPECT_TRUE(rec.lines.empty()) << "the selected step";
    tapStep(3);
    // The toast names the level that opens step 3, one above the last level of step 2: 19 + 1 =
    // 20.
    EXPECT_EQ(toasts(), std::vector<std::string>{lang(DemonsView::kLockedText, 20)}) << "step 2 ends at 19";
    EXPECT_EQ(demons().getSelectStep(), 2);
    EXPECT_TRUE(rec.lines.empty());

    tapStep(1);
    EXPECT_EQ(demons().getSelectStep(), 1);
    EXPECT_EQ(text(*page, "labStepLb"), "1");
    // The order matters here: the award list is already the new one when listeners hear of the new
    // selection.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"AWARD_CHANGE", "SEL_STEP_CHANGE"}));
    EXPECT_EQ(w<engine::GridView>(*page, "gvAward")->getItemCount(), demons().getAwardList().size());
    // The cells show the new selection: the old one's mark is off.
    auto cell = w<engine::GridView>(*page, "gridFloor")->getCell(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->seekByName("imgSelect")->isVisible());
    EXPECT_TRUE(w<engine::GridView>(*page, "gridFloor")->getCell(0)->seekByName("imgSelect")->isVisible());
    auto locked = w<engine::GridView>(*page, "gridFloor")->getCell(2);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->seekByName("lockArea")->isVisible());
}

// Choosing a step below the current one makes the challenge button ask. Yes moves the selection up
// to the current step and starts no fight; no goes on with the lower step as chosen.
TEST_F(DemonsViewsPage, ALowerSelectedStepAsksFirst) {
    info(12, 2, 0, 2);
    ASSERT_NE(openPage(), nullptr);
    tapStep(1);
    // Read while step 1 is selected, to be compared after the alert has moved the selection to
    // step 2.
    const std::string power1 = text(*page, "txtTip");
    BusRecorder rec(demons(), DemonsE::REQUEST_ENTER);
    Alert& alert = t.module<Alert>();

    tapButton("btnFight");
    ASSERT_TRUE(alert.isShown());
    EXPECT_EQ(alert.shown()->content, lang(DemonsView::kAskText, demons().getStepName(2)));
    tapAlert("btnYes");
    t.advance(0.1);
    EXPECT_EQ(demons().getSelectStep(), 2);
    EXPECT_EQ(text(*page, "labStepLb"), "2");
    EXPECT_NE(text(*page, "txtTip"), power1) << "the recommended power follows";
    EXPECT_EQ(DemonsDesk::tids(demons().getAwardList()), (std::vector<int64_t>{3000002, 3000001, 3000004}));
    EXPECT_TRUE(rec.lines.empty()) << "yes starts nothing";

    // Yes left step 2 selected, so step 1 has to be chosen again to bring the question back.
    tapStep(1);
    tapButton("btnFight");
    ASSERT_TRUE(alert.isShown());
    tapAlert("btnNo");
    // The recorder is still the one from before the first question, so this single line also shows
    // that answering yes sent no request.
    EXPECT_EQ(rec.lines, std::vector<std::string>{"REQUEST_ENTER 1"});
}

// With both cards there is nothing more to gain, so both buttons give the same toast. With a card
// missing, the panel opens and marks the one already held.
TEST_F(DemonsViewsPage, NoChallengesLeftWithAndWithoutTheCards) {
    info(1, 1, 0, 0);
    cards(true, true);
    ASSERT_NE(openPage(), nullptr);
    tapButton("btnFight");
    EXPECT_EQ(toasts(), std::vector<std::string>{lang(DemonsView::kNoTimesText)});
    t.advance(10);
    tapButton("btnAddTime");
    // toasts() keeps the earlier messages, so two presses give two equal entries.
    EXPECT_EQ(toasts(), (std::vector<std::string>{lang(DemonsView::kNoTimesText), lang(DemonsView::kNoTimesText)}));
    EXPECT_FALSE(shows(*page, "addTimePanel"));

    // The cards change while the page is open; the next tap has to go by the new state.
    cards(true, false);
    tapButton("btnFight");
    EXPECT_TRUE(shows(*page, "addTimePanel"));
    EXPECT_TRUE(shows(*page, "btnhidenAddTime"));
    EXPECT_TRUE(w(*page, "btnWeek")->seekByName("hasBuy")->isVisible());
    EXPECT_FALSE(w(*page, "btnMouth")->seekByName("hasBuy")->isVisible());
    // The catcher behind the panel takes the next tap, there at the challenge button too.
    t.tapCovered(*w(*page, "btnFight"));
    EXPECT_FALSE(shows(*page, "addTimePanel"));
    EXPECT_EQ(toasts().size(), 2u);
}

TEST_F(DemonsViewsPage, InsideTheHeartDemonSceneTheChallengeSendsNothing) {
    // Two challenges are left and the current step is selected, so being in the scene is the one
    // thing that stops the request.
    info(1, 1, 0, 2);
    enter(SceneType::HeartBoss);
    ASSERT_NE(openPage(), nullptr);
    BusRecorder rec(demons(), DemonsE::REQUEST_ENTER);
    tapButton("btnFight");
    EXPECT_EQ(toasts().back(), lang(DemonsView::kInSceneText));
    EXPECT_TRUE(rec.lines.empty());
}

// The maximum is 2, plus 1 for the white card and 2 for the black one, so both give 5. The count
// is red at 0 and green when some are left.
TEST_F(DemonsViewsPage, TheCountColoursAndMaxima) {
    info(1, 1, 0, 0);
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(text(*page, "txtTime"), DemonsView::timesText(0, 2));
    EXPECT_NE(text(*page, "txtTime").find("#ff3334"), std::string::npos);
    struct Case {
        bool white, black;
        int max;
    };
    for (const Case& c : {Case{true, false, 3}, Case{false, true, 4}, Case{true, true, 5}, Case{false, false, 2}}) {
        cards(c.white, c.black);
        // From the second round on the count already stands at 2. Going through 1 gives a real
        // change each time, so the text is made anew with the cards just set.
        demons().setTime(1);
        demons().setTime(2);
        EXPECT_EQ(text(*page, "txtTime"), DemonsView::timesText(2, c.max));
        EXPECT_NE(text(*page, "txtTime").find("#74fd54"), std::string::npos);
        EXPECT_NE(text(*page, "txtTime").find("/" + std::to_string(c.max)), std::string::npos);
    }
}

// At level 1000 the bar's panel gives way to the top-level one. Going back to level 10 with step 1
// still held makes a breakthrough possible, but its button and effect also wait for their function
// to open.
TEST_F(DemonsViewsPage, TheTopLevelPanelAndTheBreakthroughSwap) {
    info(1000, 100, 0, 2);
    ASSERT_NE(openPage(), nullptr);
    EXPECT_TRUE(shows(*page, "levMaxPanel"));
    EXPECT_FALSE(shows(*page, "levPanel"));
    EXPECT_EQ(text(*page, "txtMaxLev"), "1000" + lang(DemonsView::kLevelUnit));

    info(10, 1, 0, 2);
    EXPECT_TRUE(demons().isCanBreakUp());
    EXPECT_TRUE(shows(*page, "levPanel"));
    EXPECT_TRUE(shows(*page, "btnDevour"));
    EXPECT_FALSE(shows(*page, "btnLevUp"));
    EXPECT_FALSE(page->hasBreakEffect());
    openFunction(F::HeartBoss_Step);
    EXPECT_FALSE(shows(*page, "btnDevour"));
    EXPECT_TRUE(shows(*page, "btnLevUp"));
    EXPECT_TRUE(page->hasBreakEffect());
    EXPECT_TRUE(page->hasExpEffect());
    EXPECT_NE(page->expGrid(), nullptr);
}

TEST_F(DemonsViewsPage, TheBarEmptiesOnALevelRiseAndStaysOnTheSameRoundedPercentage) {
    info(20, 3, 99, 2);
    ASSERT_NE(openPage(), nullptr);
    auto bar = w<engine::ProgressBar>(*page, "proBarLev");
    // Level 20 needs 251 points: 99 of them are 39.44% and 100 are 39.84%. Both round to 40, so
    // the second value must leave the bar where the first one put it.
    const double first = 99.0 / 251 * 100;
    // While the bar is moving its target counts; once it has arrived there may be no target, and
    // the value itself is compared.
    EXPECT_NEAR(bar->getTargetValue().value_or(bar->getValue()), first, 1e-9);
    t.advance(2);
    demons().setCurExp(100);
    EXPECT_NEAR(bar->getTargetValue().value_or(bar->getValue()), first, 1e-9) << "40% rounded up both times";

    demons().parseLevUpMsg(21, 10, 100, 0);
    ASSERT_TRUE(bar->getTargetValue().has_value());
    EXPECT_NEAR(*bar->getTargetValue(), 10.0 / 282 * 100, 1e-9);
    // The new target is 10 of 282, about 3.5%, far below the 39.4% the bar had reached. Its value
    // can be lower than that only if the bar was emptied first.
    EXPECT_LT(bar->getValue(), *bar->getTargetValue()) << "filled again from empty";
}

TEST_F(DemonsViewsPage, TheGuideArrowsOfTheTwoGuides) {
    info(1, 1, 0, 2);
    ASSERT_NE(openPage(), nullptr);
    guideAt(GuideConst::GuideType::Demons1, GuideConst::GuideStep::Two);
    ASSERT_NE(page->guide().shown(), nullptr);
    EXPECT_EQ(page->guide().shown()->target(), w(*page, "btnDevour"));
    BusRecorder rec(t.bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, Event::HEART_BOSS_LEVUP_VIEW);
    tapButton("btnDevour");
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 3 true nil nil", "HEART_BOSS_LEVUP_VIEW"}));
    // The window opened by the tap is closed again, so that the page is on top for the second
    // guide.
    t.ui().close(DemonsLevUpView::kModuleName);
    t.advance(0.1);

    guideAt(GuideConst::GuideType::Demons2, GuideConst::GuideStep::Two);
    ASSERT_NE(page->guide().shown(), nullptr);
    EXPECT_EQ(page->guide().shown()->target(), w(*page, "btnFight"));
    rec.clear();
    tapButton("btnFight");
    // The recorder listens for the window event as well, so the lines are narrowed to the guide's.
    EXPECT_EQ(rec.only("GUIDE"), std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 3 false nil nil"});
}

TEST_F(DemonsViewsPage, LeavingThePageTakesTheModelAndTheEffectsDown) {
    info(10, 1, 0, 2);
    openFunction(F::HeartBoss_Step);
    ASSERT_NE(openPage(), nullptr);
    BusRecorder rec(t.module<BossManager>(), BossManager::LocalEvent::DEMON_DEL_MODEL);
    // Counted while the page still holds its experience cell, so that closing has to bring the
    // number down.
    const size_t inUse = PropsGrid::getList(t.ctx()).inUse.size();
    t.ui().close(BossView::kModuleName);
    t.advance(0.1);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"DEMON_DEL_MODEL"});
    EXPECT_LT(PropsGrid::getList(t.ctx()).inUse.size(), inUse) << "the experience cell went back";
}

// A level table with a gap: step 2 has no levels.
FixtureOptions gapOptions() {
    FixtureOptions o = viewsOptions();
    o.files.push_back({"config/heart_boss_rank_config.tbl", R"(return {
    [1] = { level = 1, exp = 40, is_rank = 1 },
    [2] = { level = 2, exp = 40, is_rank = 1 },
    [3] = { level = 3, exp = 40, is_rank = 3 },
})"});
    return o;
}
struct DemonsViewsGap : DemonsViewsPage {
    DemonsViewsGap() : DemonsViewsPage(gapOptions()) {}
};

TEST_F(DemonsViewsGap, ALockedStepAfterAStepWithoutLevelsShowsNoNumber) {
    info(1, 1, 0, 2);
    ASSERT_NE(openPage(), nullptr);
    // Makes sure the table really has the gap: without a last level for step 2 the message has no
    // number to show and gets an empty text.
    ASSERT_EQ(demons().getMaxLevForStop(2), std::nullopt);
    tapStep(3);
    EXPECT_EQ(toasts(), std::vector<std::string>{lang(DemonsView::kLockedText, "")});
    EXPECT_EQ(demons().getSelectStep(), 1);
}

// The devour window, opened as the page's devour button opens it.
struct DemonsViewsDevour : DemonsViews {
    DemonsLevUpView* view = nullptr;
    // With clear set, any selection the window came up with is dropped, so a test starts from
    // none. The view is null if the window did not open.
    DemonsLevUpView* openDevour(bool clear = true) {
        t.bus().dispatchEvent(Event::HEART_BOSS_LEVUP_VIEW);
        t.advance(0.1);
        view = t.ui().getView<DemonsLevUpView>(DemonsLevUpView::kModuleName);
        if (view && clear) {
            demons().clearLevUpEquips();
        }
        return view;
    }
    size_t indexOf(int64_t tid) {
        const auto& list = demons().getWaitDevourEquipList();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->getTid() == tid) {
                return i;
            }
        }
        // The test is marked as failed but runs on with index 0, so later failures may belong to
        // the wrong piece. Look at this message first.
        ADD_FAILURE() << "no " << tid;
        return 0;
    }
    std::shared_ptr<engine::Widget> firstRow() { return view->attrRows().at(0); }
    void tapButton(std::string_view name) { t.tap(*w(*view, name)); }
    // A tap on the list's cell at the index.
    void tapCell(size_t index) {
        auto cell = cellInView(t, *w<engine::GridView>(*view, "gvList"), index);
        ASSERT_NE(cell, nullptr) << "cell " << index;
        t.tap(*cell);
    }
};

// Eighteen cells are the least the grid shows; the next test has more pieces than that and gets
// one cell for each. A tap on a cell without a piece must select nothing.
TEST_F(DemonsViewsDevour, AnEmptyListShowsEighteenCellsAndOneClickAddHasNothing) {
    info(1, 1, 0, 2);
    ASSERT_NE(openDevour(), nullptr);
    EXPECT_EQ(w<engine::GridView>(*view, "gvList")->getItemCount(), 18u);
    EXPECT_FALSE(shows(*view, "preBarLev"));
    EXPECT_TRUE(shows(*view, "proBarLev"));
    tapButton("btnAuto");
    EXPECT_EQ(toasts(), std::vector<std::string>{lang(DemonsLevUpView::kNothingToAddText)});
    tapCell(3);
    EXPECT_TRUE(demons().getLevUpEquips().empty()) << "an empty cell";
}

TEST_F(DemonsViewsDevour, MoreThanEighteenPiecesGiveAsManyCells) {
    std::vector<PropsProtocol::pt_bag_props> records;
    for (int64_t id = 1; id <= 20; ++id) {
        records.push_back(record(id, 2000001, C::GREEN));
    }
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, records);
    info(1, 1, 0, 2);
    ASSERT_NE(openDevour(), nullptr);
    EXPECT_EQ(w<engine::GridView>(*view, "gvList")->getItemCount(), 20u);
}

TEST_F(DemonsViewsDevour, TheSelectionPreviewsLevelsAttributesAndBars) {
    fillBag();
    // Level 1 needs 40 points and 30 are there. The piece 2000001 brings 10 and 2000005 brings 5,
    // so the first reaches level 2 with nothing over and the second stops at 35.
    info(1, 1, 30, 2);
    ASSERT_NE(openDevour(), nullptr);
    ASSERT_FALSE(view->attrRows().empty());
    const std::string present = text(*view, "txtExp");

    // 10 more fills level 1 exactly.
    tapCell(indexOf(2000001));
    EXPECT_EQ(text(*view, "txtLev"), "2" + lang(DemonsLevUpView::kLevelUnit));
    EXPECT_TRUE(view->isFlashing());
    EXPECT_FALSE(shows(*view, "proBarLev"));
    EXPECT_TRUE(shows(*view, "preBarLev"));
    // 30 + 10 - 40 leaves 0 points towards the next level, so the preview bar stands empty.
    EXPECT_DOUBLE_EQ(w<engine::ProgressBar>(*view, "preBarLev")->getPercent(), 0);
    EXPECT_TRUE(firstRow()->seekByName("txtUpValue")->isVisible());
    EXPECT_FALSE(view->riseMarks().empty());

    // A selection already worth a level: one-click add adds nothing and says nothing.
    tapButton("btnAuto");
    EXPECT_EQ(demons().getLevUpEquips().size(), 1u);
    EXPECT_TRUE(toasts().empty());

    // Deselecting everything restores the present state.
    tapCell(indexOf(2000001));
    EXPECT_EQ(text(*view, "txtLev"), "1" + lang(DemonsLevUpView::kLevelUnit));
    EXPECT_EQ(text(*view, "txtExp"), present);
    EXPECT_FALSE(view->isFlashing());
    EXPECT_DOUBLE_EQ(w(*view, "txtLev")->getOpacity(), 1) << "stopped at full opacity";
    EXPECT_TRUE(shows(*view, "proBarLev"));
    EXPECT_FALSE(shows(*view, "preBarLev"));
    EXPECT_FALSE(firstRow()->seekByName("txtUpValue")->isVisible());
    EXPECT_TRUE(view->riseMarks().empty());

    // 5 is less than the rest: the level stays and the bar shows.
    tapCell(indexOf(2000005));
    EXPECT_FALSE(view->isFlashing());
    EXPECT_TRUE(shows(*view, "proBarLev"));
    // 35 of 40 is 87.5%. No level is gained, so the present bar stays visible.
    EXPECT_DOUBLE_EQ(w<engine::ProgressBar>(*view, "preBarLev")->getPercent(), 35.0 / 40 * 100);
}

// A tap on a piece's icon selects it; a long press there opens its tips and selects nothing.
// Back in the pool, the icon takes its touches for itself again.
TEST_F(DemonsViewsDevour, ALongPressOnAPieceShowsItsTipsWithoutSelectingIt) {
    fillBag();
    info(1, 1, 30, 2);
    ASSERT_NE(openDevour(), nullptr);
    auto cell = cellInView(t, *w<engine::GridView>(*view, "gvList"), indexOf(2000001));
    ASSERT_NE(cell, nullptr);
    PropsGrid* icon = PropsGrid::findItem(*cell);
    ASSERT_NE(icon, nullptr);
    // The icon's area is held by its own handle, because it is looked at once more after the
    // window has closed.
    const engine::Widget::Ptr area = icon->getIconArea();
    t.press(*area);
    // Slightly longer than the limit, so that the press counts as long before the finger is
    // lifted.
    t.advance(PropsGrid::kLongTouchSeconds + 0.1);
    t.release(*area);
    EXPECT_TRUE(t.ui().isOpened(TipsConst::TipsType::NormalEquips));
    EXPECT_TRUE(demons().getLevUpEquips().empty());
    t.ui().close(TipsConst::TipsType::NormalEquips);
    t.advance(0.5);
    t.tap(*area);
    EXPECT_EQ(demons().getLevUpEquips().size(), 1u);
    EXPECT_FALSE(t.ui().isOpened(TipsConst::TipsType::NormalEquips)) << "a tap shows no tips";

    t.ui().close(DemonsLevUpView::kModuleName);
    t.advance(0.5);
    EXPECT_TRUE(area->isSwallowTouches());
}

// At level 1000 a selected piece cannot raise the preview any further: it stays at 1000 and the
// tip tells that the top is reached.
TEST_F(DemonsViewsDevour, ReachingTheTopLevelPreviewsTheTop) {
    fillBag();
    info(1000, 100, 0, 2);
    ASSERT_NE(openDevour(), nullptr);
    tapCell(indexOf(2000003));
    EXPECT_EQ(text(*view, "txtLev"), "1000" + lang(DemonsLevUpView::kLevelUnit));
    EXPECT_EQ(text(*view, "txtTip"), lang(DemonsLevUpView::kTopStepText));
}

TEST_F(DemonsViewsDevour, TheOptionsShowTheStoredFiltersOrTheDefault) {
    info(1, 1, 0, 2);
    ASSERT_NE(openDevour(), nullptr);
    tapButton("btnOpt");
    EXPECT_TRUE(shows(*view, "wtOpt"));
    EXPECT_TRUE(shows(*view, "wtTipHidden"));
    EXPECT_TRUE(w<engine::CheckBox>(*view, "cbCareer")->isSelected());
    EXPECT_FALSE(w<engine::CheckBox>(*view, "cbColor")->isSelected());
    EXPECT_FALSE(w<engine::CheckBox>(*view, "cbAuto")->isSelected());

    // Hears the automatic devouring request alone, so the tap on the colour box adds no line.
    BusRecorder rec(demons(), DemonsE::CS_AUTO_DEVOUT);
    t.tap(*w(*view, "cbColor"));
    t.tap(*w(*view, "cbAuto"));
    EXPECT_TRUE(demons().getDevourTypeState(DemonsConst::DevourType::Orange));
    EXPECT_EQ(rec.lines, std::vector<std::string>{"CS_AUTO_DEVOUT 1"});
    t.tap(*w(*view, "wtTipHidden"));
    EXPECT_FALSE(shows(*view, "wtOpt"));

    // Opening the window afresh shows which settings lasted. The colour filter is kept by the
    // manager at once, while the automatic one was merely asked for and turns on when its state is
    // set.
    t.ui().close(DemonsLevUpView::kModuleName);
    t.advance(0.1);
    ASSERT_NE(openDevour(), nullptr);
    tapButton("btnOpt");
    EXPECT_TRUE(w<engine::CheckBox>(*view, "cbColor")->isSelected()) << "the stored filter";
    EXPECT_FALSE(w<engine::CheckBox>(*view, "cbAuto")->isSelected()) << "until the server answers";
    demons().setAutoDevourState(1);
    EXPECT_TRUE(w<engine::CheckBox>(*view, "cbAuto")->isSelected());
}

// The guide moves on by the window's own buttons: the one for step Three sends step 4, the exit
// sends step 5 and also closes the window. No piece is selected, and the guide still goes on.
TEST_F(DemonsViewsDevour, TheTutorialLeavesTheWindowThroughItsExit) {
    info(1, 1, 0, 2);
    ASSERT_NE(openDevour(), nullptr);
    guideAt(GuideConst::GuideType::Demons1, GuideConst::GuideStep::Three);
    ASSERT_NE(view->guide().shown(), nullptr);
    EXPECT_EQ(view->guide().shown()->target(), w(*view, "btnEnsure"));
    BusRecorder rec(t.bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    tapButton("btnEnsure");
    EXPECT_EQ(rec.lines, std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 4 true true nil"});

    guideAt(GuideConst::GuideType::Demons1, GuideConst::GuideStep::Four);
    ASSERT_NE(view->guide().shown(), nullptr);
    EXPECT_EQ(view->guide().shown()->target(), w(*view, "btnExit"));
    rec.clear();
    t.tap(*w(*view, "btnExit"));
    t.advance(0.1);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 5 true true nil"});
    EXPECT_FALSE(t.ui().isOpened(DemonsLevUpView::kModuleName));
}

// The result windows, opened by name as the controller opens them.
struct DemonsViewsResult : DemonsViews {
    // Stores a won fight as the result window reads it: the step, the drops, the challenges left
    // and last the moment of the result. The countdown runs from that moment, so call this just
    // before opening the window.
    void won(int step, size_t drops, int times) {
        demons().setSceneTargetFloor(step);
        std::vector<std::shared_ptr<PropsVo>> list;
        for (size_t i = 0; i < drops; ++i) {
            auto item = std::make_shared<PropsVo>();
            // Each drop gets its own record id from 100 up, so equal items stay separate entries.
            item->setPropsMsgData(record(int64_t(100 + i), 3000001, C::BLUE));
            list.push_back(item);
        }
        demons().setCompleteData(list);
        demons().setTime(times);
        demons().setCompleteTime();
    }
    // Every button has its own child called txtBtn, so the search starts at the button and not at
    // the window.
    static std::string buttonText(View& v, std::string_view button) {
        return w(v, button)->seek<engine::Label>("txtBtn")->getText();
    }
};

// The countdown belongs to the result and not to the window. After 30 seconds the 10 are long
// over, so the second showing carries out the continue button at once and closes.
TEST_F(DemonsViewsResult, ShownAgainLongAfterTheResultActsAtOnce) {
    openFunction(F::HeartBoss_ContinueNext);
    won(2, 3, 1);
    auto* v = open<DemonsCompleteView>(DemonsCompleteView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(buttonText(*v, "btnContinue"), lang(DemonsCompleteView::kContinueCountText, 10));
    EXPECT_EQ(text(*v, "labExp"), "15");
    t.ui().close(DemonsCompleteView::kModuleName);
    t.advance(30);
    // Made after the first showing has ended, so the request can come only from the second.
    BusRecorder rec(demons(), DemonsE::REQUEST_ENTER, DemonsE::REQUEST_EXIT);
    // The view is not asked for here, since the window has already closed itself by the time the
    // advance ends.
    t.ui().open(DemonsCompleteView::kModuleName);
    t.advance(0.1);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"REQUEST_ENTER 2"});
    EXPECT_FALSE(t.ui().isOpened(DemonsCompleteView::kModuleName));
}

TEST_F(DemonsViewsResult, SixDropsAreCentredAndSevenScroll) {
    won(2, 6, 1);
    auto* v = open<DemonsCompleteView>(DemonsCompleteView::kModuleName);
    ASSERT_NE(v, nullptr);
    auto list = w<engine::GridView>(*v, "gvResult");
    EXPECT_EQ(list->getItemCount(), 6u);
    EXPECT_EQ(list->getDirection(), engine::ScrollView::Direction::None);
    // The expected margin is worked out from the real cell and list widths, so it follows the
    // layout. The check below makes sure that six cells do fit, without which there would be
    // nothing to centre.
    const double offset =
        DemonsCompleteView::centredOffset(6, list->getItemModel()->getSize().width, list->getSize().width);
    ASSERT_LT(offset, 0);
    EXPECT_DOUBLE_EQ(list->getMargins().left, -offset);
    t.ui().close(DemonsCompleteView::kModuleName);
    t.advance(0.1);

    // Seven drops turn scrolling on, and the margin set for six must be gone, or the row would
    // start too far right.
    won(2, 7, 1);
    v = open<DemonsCompleteView>(DemonsCompleteView::kModuleName);
    ASSERT_NE(v, nullptr);
    list = w<engine::GridView>(*v, "gvResult");
    EXPECT_EQ(list->getItemCount(), 7u);
    EXPECT_EQ(list->getDirection(), engine::ScrollView::Direction::Horizontal);
    EXPECT_DOUBLE_EQ(list->getMargins().left, 0);
    EXPECT_DOUBLE_EQ(list->getScrollOffset().x, 0);
    t.ui().close(DemonsCompleteView::kModuleName);
    t.advance(0.1);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), 0u) << "every cell went back";
}

// With none left and a card missing, the first button offers more challenges and carries no
// counter; the countdown is on the leave button. A tap notes that the card window is wanted and
// leaves the scene.
TEST_F(DemonsViewsResult, NoChallengesWithOneCardOffersMoreAndLeaves) {
    cards(true, false);
    won(2, 1, 0);
    auto* v = open<DemonsCompleteView>(DemonsCompleteView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(buttonText(*v, "btnContinue"), lang(DemonsCompleteView::kMoreTimesText));
    EXPECT_TRUE(shows(*v, "txtMoreTimes"));
    EXPECT_TRUE(shows(*v, "wtBtnMore"));
    EXPECT_EQ(buttonText(*v, "btnSure"), lang(DemonsCompleteView::kLeaveCountText, 10));
    BusRecorder rec(demons(), DemonsE::REQUEST_ENTER, DemonsE::REQUEST_EXIT);
    t.tap(*w(*v, "btnContinue"));
    t.advance(0.1);
    EXPECT_TRUE(demons().getOpenMoonCardView());
    EXPECT_EQ(rec.lines, std::vector<std::string>{"REQUEST_EXIT"});
    EXPECT_FALSE(t.ui().isOpened(DemonsCompleteView::kModuleName));
}

TEST_F(DemonsViewsResult, TheSingleLeaveButtonCountsDownAndLeaves) {
    struct Case {
        const char* what;
        bool bothCards;
        int times;
    };
    // Two ways to the single button: nothing left and both cards held, or challenges left while
    // the continue function has not been opened.
    for (const Case& c : {Case{"both cards, no challenges", true, 0}, Case{"continue locked", false, 2}}) {
        SCOPED_TRACE(c.what);
        cards(c.bothCards, c.bothCards);
        won(2, 1, c.times);
        auto* v = open<DemonsCompleteView>(DemonsCompleteView::kModuleName);
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(shows(*v, "btnContinue"));
        EXPECT_FALSE(shows(*v, "wtBtnMore"));
        EXPECT_TRUE(shows(*v, "btnSingleSure"));
        EXPECT_EQ(buttonText(*v, "btnSingleSure"), lang(DemonsCompleteView::kLeaveCountText, 10));
        t.advance(3);
        const std::string later = buttonText(*v, "btnSingleSure");
        // Opening took 0.1 seconds, so about 3.1 have passed and 6.9 remain. Either way of
        // rounding is accepted.
        EXPECT_TRUE(later == lang(DemonsCompleteView::kLeaveCountText, 7) ||
                    later == lang(DemonsCompleteView::kLeaveCountText, 6))
            << later;
        BusRecorder rec(demons(), DemonsE::REQUEST_ENTER, DemonsE::REQUEST_EXIT);
        // Together with the time before, this is about 12 seconds, well past the 10 after which
        // the window leaves by itself. The recorder was made before the end, so it catches the one
        // request.
        t.advance(9);
        EXPECT_EQ(rec.lines, std::vector<std::string>{"REQUEST_EXIT"});
        EXPECT_FALSE(t.ui().isOpened(DemonsCompleteView::kModuleName));
    }
}

// Unlike the result window, this one counts from its own opening: it stood at 6 when closed and
// starts at 10 again. At the end it asks to leave and closes.
TEST_F(DemonsViewsResult, TheFailWindowRestartsAtTen) {
    auto* v = open<DemonsFailView>(DemonsFailView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "labExit"), lang(DemonsFailView::kExitText, 10));
    EXPECT_TRUE(shows(*v, "wtFail"));
    t.advance(4);
    EXPECT_EQ(text(*v, "labExit"), lang(DemonsFailView::kExitText, 6));
    t.ui().close(DemonsFailView::kModuleName);
    t.advance(0.1);
    v = open<DemonsFailView>(DemonsFailView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "labExit"), lang(DemonsFailView::kExitText, 10));
    BusRecorder rec(demons(), DemonsE::REQUEST_EXIT);
    t.advance(10.5);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"REQUEST_EXIT"});
    EXPECT_FALSE(t.ui().isOpened(DemonsFailView::kModuleName));
}

using DemonsViewsScene = DemonsViews;

TEST_F(DemonsViewsScene, ThePanelListsTheExperienceFirstAndCopiesTheDrops) {
    info(12, 2, 0, 2);
    demons().setSceneTargetFloor(2);
    // Counted before the panel is opened, as the measure for both showings.
    const size_t drops = demons().getStepInfo(2)->getDropList().size();
    auto* v = open<DemonsStateView>(DemonsStateView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "txtName"), demons().getStepName(2));
    // One more than the drops, for the experience item put in front. Step 2 gives 15 of it.
    ASSERT_EQ(v->awardList().size(), drops + 1);
    EXPECT_EQ(v->awardList()[0]->getTid(), 1033122);
    EXPECT_EQ(v->awardList()[0]->getCount(), 15);
    EXPECT_NE(text(*v, "txtTarget").find("(0/1)"), std::string::npos);
    EXPECT_NE(text(*v, "txtTarget").find("#c6c3ba"), std::string::npos);
    // The target line turns from grey (0/1) to green (1/1) on the result event, with no need to
    // open the panel again.
    demons().dispatchEvent(DemonsE::RESULT);
    EXPECT_NE(text(*v, "txtTarget").find("(1/1)"), std::string::npos);
    EXPECT_NE(text(*v, "txtTarget").find("#74fd54"), std::string::npos);

    t.ui().close(DemonsStateView::kModuleName);
    t.advance(0.1);
    v = open<DemonsStateView>(DemonsStateView::kModuleName);
    ASSERT_NE(v, nullptr);
    // If the experience item were put into the record's own list, the second showing would have
    // drops + 2 entries.
    EXPECT_EQ(v->awardList().size(), drops + 1);
    EXPECT_EQ(demons().getStepInfo(2)->getDropList().size(), drops) << "the record's list is unchanged";
    EXPECT_NE(text(*v, "txtTarget").find("(0/1)"), std::string::npos) << "afresh at every show";
}

TEST_F(DemonsViewsScene, ThePreviewComparesTheCurrentAndTheNextStep) {
    info(12, 2, 0, 2);
    // Opened by the manager's event and not by name, so the way from the event to the window is
    // covered too.
    demons().dispatchEvent(DemonsE::OPEN_STEP_VIEW);
    t.advance(0.1);
    auto* v = t.ui().getView<DemonsStepUpView>(DemonsStepUpView::kModuleName);
    ASSERT_NE(v, nullptr);
    View& cur = *v;
    auto cus = w(cur, "cusPanel");
    auto next = w(cur, "nextPanel");
    EXPECT_EQ(cus->seek<engine::Label>("labLvl")->getText(), "2");
    EXPECT_EQ(next->seek<engine::Label>("labLvl")->getText(), "3");
    EXPECT_TRUE(next->seekByName("iconVipUp")->isVisible());
    EXPECT_EQ(next->seek<engine::Label>("txticonVipValue")->getText(), "5");
    EXPECT_EQ(cus->seek<engine::GridView>("gvAward")->getItemCount(), 3u);
    // 174 + 16 + 5 = 195, under the limit of 325, so all three drops fit and the grid takes no
    // touches.
    EXPECT_DOUBLE_EQ(cus->seekByName("gvAward")->getSize().width, 3 * 58 + 2 * 8 + 5);
    EXPECT_FALSE(cus->seekByName("gvAward")->isTouchEnabled());
    EXPECT_NE(v->current().effect, nullptr);
    EXPECT_NE(v->next().effect, nullptr);
    BusRecorder rec(demons(), DemonsE::REQUEST_BREAK_LEV);
    t.tap(*w(*v, "btnSure"));
    EXPECT_EQ(rec.lines, std::vector<std::string>{"REQUEST_BREAK_LEV"});
    t.ui().close(DemonsStepUpView::kModuleName);
    t.advance(0.1);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), 0u);
}

// At step 100 both panels show 100, and the mark and value of the rise are hidden because nothing
// rises.
TEST_F(DemonsViewsScene, ThePreviewAtTheLastStepAndWithAnEarlierSelection) {
    info(1000, 100, 0, 2);
    auto* v = open<DemonsStepUpView>(DemonsStepUpView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(w(*v, "cusPanel")->seek<engine::Label>("labLvl")->getText(), "100");
    EXPECT_EQ(w(*v, "nextPanel")->seek<engine::Label>("labLvl")->getText(), "100");
    EXPECT_FALSE(w(*v, "nextPanel")->seekByName("iconVipUp")->isVisible());
    EXPECT_FALSE(w(*v, "nextPanel")->seekByName("txticonVipValue")->isVisible());
    t.ui().close(DemonsStepUpView::kModuleName);
    t.advance(0.1);

    info(20, 3, 0, 2);
    // The step held is 3 but step 2 is selected. The label keeps to the step held while the drops
    // are those of the selection; the other panel goes by the step held and shows step 4.
    demons().setSelectStep(2);
    v = open<DemonsStepUpView>(DemonsStepUpView::kModuleName);
    ASSERT_NE(v, nullptr);
    auto cus = w(*v, "cusPanel");
    EXPECT_EQ(cus->seek<engine::Label>("labLvl")->getText(), "3");
    EXPECT_EQ(cus->seek<engine::Label>("labExp")->getText(), "20");
    EXPECT_EQ(cus->seek<engine::GridView>("gvAward")->getItemCount(), 3u) << "step 2's drops";
    EXPECT_EQ(w(*v, "nextPanel")->seek<engine::GridView>("gvAward")->getItemCount(),
              demons().getStepInfo(4)->getDropList().size());
}

} // namespace
