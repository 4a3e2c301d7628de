/*
 * Drives the guide display through a client fixture and checks what ends up on screen: the arrow
 * box, the highlight around a target, and the forced-guide mask. Most tests put the guide manager
 * at a guide and step, ask the display to point at a widget of one shared host window, and then
 * read the windows back through the fixture. Time moves forward just where a test advances it, so
 * slides and shakes are checked at exact moments. The position rules are also checked alone, as
 * pure functions fed with tables of cases. Closing is tested as closely as opening, down to the
 * count of live objects after repeated rounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/UserStorage.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "engine/ui/RichLabel.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/ForceGuideView.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideEffectView.h"
#include "game/guide/view/GuideGeometry.h"
#include "game/guide/view/GuideView.h"
#include "game/guide/view/IBossView.h"
#include "guide/GuideRes.h"

namespace {

using Lines = std::vector<std::string>;
using engine::Size;
using engine::Vector2;
using Dir = GuideConst::DirectionType;
namespace Type = GuideConst::GuideType;
namespace G = GuideGeometry;

// kSilent is set up without a firstWord, so its steps have no text and their box stays empty
// unless a language id is passed. kGuide has a text for its steps, such as "第2步" at step 2.
constexpr int64_t kGuide = 201, kSilent = 202;

FixtureOptions displayRes() {
    FixtureOptions options = guideRes({{.guideId = kGuide, .taskId = 6001, .steps = 4, .firstWord = 8300},
                                       {.guideId = kSilent, .taskId = 6002, .steps = 2},
                                       {.guideId = Type::PlaceBoss, .taskId = 6003, .steps = 7}});
    // The host window's resources have to be in the options before the fixture is built from them,
    // because SetUp opens that window straight away.
    addHostRes(options);
    return options;
}

// The boss hub of the tests: it gives a position for entry indexes it knows.
class TestBossHub : public View, public IBossView {
public:
    GAME_VIEW(TestBossHub, View);
    static constexpr const char* UI_FILENAME = "ui/test/guideHost.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    // Index 1 is the one entry with a position. Any other index gives nullopt, which is how the
    // personal-boss test reaches the branch that logs its two error lines.
    std::optional<Vector2> getSingblBossItemScreenPosition(int64_t index) const override {
        return index == 1 ? std::optional<Vector2>(Vector2{640, 360}) : std::nullopt;
    }
};

void expectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
}

struct GuideDisplayTest : ::testing::Test {
    // Members are initialised in the order they are declared, so the fixture must come before the
    // references taken from its modules. They are destroyed in reverse, so the widget pointers
    // below are released while the client still exists.
    ClientFixture t{displayRes(), Start::NoWindows};
    GuideManager& guide = t.module<GuideManager>();
    Guide& display = t.module<Guide>();
    GuideHostView* host = nullptr;
    std::shared_ptr<engine::Widget> a, b;

    void SetUp() override {
        // The host window must be registered before it can be opened by type. Its two buttons
        // serve as the targets in nearly all tests; the expected numbers further down depend on
        // btnB measuring 120 by 200.
        registerHost(t);
        host = t.ui().open<GuideHostView>();
        ASSERT_NE(host, nullptr);
        a = host->getWidget("btnA");
        b = host->getWidget("btnB");
    }
    // The guide id goes first because setting it alone leaves the guide without a step; the first
    // test relies on that to get a guide that is current at step zero.
    void at(int64_t id, int64_t step) {
        guide.setCurrentGuideTid(id);
        guide.setCurrentGuideStepId(step, true);
    }
    GuideView* arrow() { return display.getGuideView(); }
    GuideEffectView* highlight() { return display.getGuideEffectView(); }
    // Counts arrow boxes by shape: a visible direct child named showArea that holds a richDesc
    // label. Each child adds 0 or 1, so a leftover box on an earlier target shows up as a count
    // that is too high.
    static size_t boxesUnder(const engine::Widget& w) {
        size_t n = 0;
        for (const auto& c : w.getChildren()) {
            n += c->getName() == "showArea" && c->isVisible() && c->seekByName("richDesc");
        }
        return n;
    }
    // Needs a shown arrow whose box holds a richDesc label; neither pointer is checked, so call it
    // after the arrow has been shown.
    static std::string text(GuideView& v) { return v.getArrowBox()->seek<engine::RichLabel>("richDesc")->getText(); }
};

TEST_F(GuideDisplayTest, WithoutAGuideNothingShowsAndAStepZeroGuideIsDropped) {
    // An arrow and a highlight are put up first, so that the null checks after the id is set to 0
    // prove that a call without a guide takes down what was showing, and not just that it opens
    // nothing.
    at(kGuide, 1);
    display.showGuideView(a);
    ASSERT_NE(arrow(), nullptr);
    ASSERT_NE(highlight(), nullptr);
    guide.setCurrentGuideTid(0);
    display.showGuideView(a);
    EXPECT_EQ(arrow(), nullptr);
    EXPECT_EQ(highlight(), nullptr);
    EXPECT_FALSE(t.ui().isOpened("GuideLeftView"));
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    // Current without a step: dropped, not recorded.
    guide.setCurrentGuideTid(kGuide);
    display.showGuideView(a);
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    EXPECT_EQ(guide.getLastGuideTid(), kGuide);
    EXPECT_FALSE(t.ui().isOpened("GuideLeftView"));
    // A nullopt here means no value was ever stored under the guide's key, which is different from
    // a stored false. Dropping the guide moves it to the last id but must not mark it in the
    // user's storage.
    EXPECT_EQ(t.game().userStorage().getValueBool(GuideManager::storageKey(kGuide)), std::nullopt);
}

TEST_F(GuideDisplayTest, TwoCallsLeaveOneBoxAndOneHighlightOnTheSecondNode) {
    at(kGuide, 2);
    display.showGuideView(a, Dir::Right);
    display.showGuideView(b, Dir::Right);
    // The box is moved, not copied: the second call has to leave the first button with none. The
    // highlight is checked by the parent of its corner overlay, as it hangs on the target in the
    // same way.
    EXPECT_EQ(boxesUnder(*a), 0u);
    EXPECT_EQ(boxesUnder(*b), 1u);
    EXPECT_EQ(highlight()->getCornerOverlay()->getParent(), b.get());
    EXPECT_TRUE(t.ui().isOpened("GuideRightView"));
    // Another direction opens the other variant and closes the first.
    display.showGuideView(a, Dir::Left);
    EXPECT_FALSE(t.ui().isOpened("GuideRightView"));
    EXPECT_TRUE(t.ui().isOpened("GuideLeftView"));
    EXPECT_EQ(boxesUnder(*b), 0u);
    EXPECT_EQ(text(*arrow()), "第2步");
}

TEST_F(GuideDisplayTest, UiTopAndAllTopRaiseTheBoxAndTheHighlight) {
    struct Case {
        std::optional<bool> uiTop;
        bool allTop;
        bool raised;
    };
    at(kGuide, 1);
    // With uiTop given as false nothing is raised, while leaving it out raises both the box and
    // the highlight, so the default is not the same as false. allTop is a separate, stronger
    // setting that also marks both as always on top.
    for (const Case& c : {Case{false, false, false}, Case{std::nullopt, false, true}, Case{true, true, true}}) {
        display.showGuideView(a, Dir::Right, false, c.uiTop, c.allTop);
        const auto& box = arrow()->getArrowBox();
        const auto& corners = highlight()->getCornerOverlay();
        // A raised widget is recognised by a non-zero order; the exact order value is left open so
        // that it can change without breaking this test.
        EXPECT_EQ(box->getOrder() != 0, c.raised);
        EXPECT_EQ(corners->getOrder() != 0, c.raised);
        EXPECT_EQ(box->isAlwaysOnTop(), c.allTop);
        EXPECT_EQ(corners->isAlwaysOnTop(), c.allTop);
    }
}

TEST_F(GuideDisplayTest, TheHighlightsSmallArrowShowsOnlyWhenAskedAndHideEffectViewSuppressesIt) {
    at(kGuide, 1);
    // The sixth argument hides the highlight's small arrow, and it has to be an explicit false for
    // the arrow to show. Both true and an absent value keep it hidden, as the next two calls
    // check.
    display.showGuideView(a, Dir::Left, false, std::nullopt, false, false);
    EXPECT_TRUE(highlight()->getArrowOverlay()->isVisible());
    display.showGuideView(a, Dir::Left, false, std::nullopt, false, true);
    EXPECT_FALSE(highlight()->getArrowOverlay()->isVisible());
    display.showGuideView(a);
    EXPECT_FALSE(highlight()->getArrowOverlay()->isVisible());
    // The eighth argument is the one that suppresses the highlight. The highlight left by the
    // previous call must be closed by this one, while the arrow box still appears.
    display.showGuideView(a, Dir::Left, false, std::nullopt, false, std::nullopt, std::nullopt, true);
    EXPECT_EQ(highlight(), nullptr);
    EXPECT_NE(arrow(), nullptr);
}

TEST_F(GuideDisplayTest, CloseEventsTakeWhatTheyShould) {
    at(kGuide, 1);
    display.showGuideView(a);
    // The payload decides how much is closed: true takes the arrow and leaves the highlight, and
    // an absent value takes both. GUIDE_MODULE_END without a value also takes both.
    t.bus().dispatchEvent(Event::CLOSE_GUIDE_VIEW, true);
    EXPECT_EQ(arrow(), nullptr);
    EXPECT_NE(highlight(), nullptr) << "kept";
    display.showGuideView(a);
    t.bus().dispatchEvent(Event::CLOSE_GUIDE_VIEW, std::nullopt);
    EXPECT_FALSE(t.ui().isOpened("GuideLeftView"));
    EXPECT_FALSE(t.ui().isOpened("GuideEffectView"));
    display.showGuideView(a);
    t.bus().dispatchEvent(Event::GUIDE_MODULE_END, std::nullopt);
    EXPECT_FALSE(t.ui().isOpened("GuideLeftView"));
    EXPECT_FALSE(t.ui().isOpened("GuideEffectView"));
    // A highlight some window opened by itself stays on CLOSE_GUIDE_EFFECT.
    auto* own = t.ui().open<GuideEffectView>();
    // This highlight is opened directly and not through the display, so the display does not count
    // it as its own and the event must leave it alone.
    own->show({}, b, true, false, false);
    t.bus().dispatchEvent(Event::CLOSE_GUIDE_EFFECT);
    EXPECT_TRUE(t.ui().isOpened("GuideEffectView"));
    // Nothing to shake: nothing happens.
    t.bus().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
    EXPECT_FALSE(t.ui().isOpened("GuideLeftView"));
}

TEST_F(GuideDisplayTest, TheTouchAreaEndsTheArrowWithoutMovingTheStep) {
    at(kGuide, 2);
    // The last argument turns on the touch area. A tap on it closes the arrow and the highlight,
    // but the step stays at 2, so the player can be shown the same step again.
    display.showGuideView(a, Dir::Right, false, std::nullopt, false, std::nullopt, std::nullopt, false, true);
    auto touch = arrow()->getWidget("touchArea");
    ASSERT_TRUE(touch->isVisible());
    t.tap(640, 600);
    EXPECT_FALSE(t.ui().isOpened("GuideRightView"));
    EXPECT_FALSE(t.ui().isOpened("GuideEffectView"));
    EXPECT_EQ(guide.getCurrentGuideStepId(), 2);
    // Without touchClose, or on the personal-boss box, no touch area.
    display.showGuideView(a, Dir::Right);
    EXPECT_FALSE(arrow()->getWidget("touchArea")->isVisible());
}

TEST_F(GuideDisplayTest, AStepWithoutTextShowsAnEmptyBoxUnlessALanguageIdIsGiven) {
    at(kSilent, 1);
    display.showGuideView(a);
    EXPECT_EQ(text(*arrow()), "");
    // The seventh argument is a language id that takes the place of the step's own text. It works
    // for a step with no text as well as for one that has its own, as the call at kGuide step 3
    // shows.
    display.showGuideView(a, Dir::Left, false, std::nullopt, false, std::nullopt, 9001);
    EXPECT_EQ(text(*arrow()), "另一句");
    EXPECT_EQ(arrow()->getViewGuideStepId(), 1);
    at(kGuide, 3);
    display.showGuideView(a, Dir::Left, false, std::nullopt, false, std::nullopt, 9001);
    EXPECT_EQ(text(*arrow()), "另一句");
    // The label may be narrower than the text area but never wider, so a long text has to wrap
    // inside the box instead of stretching it.
    EXPECT_LE(arrow()->getArrowBox()->seekByName("richDesc")->getSize().width, G::kTextArea.width);
}

TEST_F(GuideDisplayTest, TheStepIdHoldsUntilTheWindowCloses) {
    // The window takes the step id when it is shown and keeps it, so moving the guide from 3 to 2
    // afterwards does not change what it reports. Closing clears it. The window object is still
    // there after closing, which is why the pointer can be read.
    at(kGuide, 3);
    display.showGuideView(a);
    GuideView* view = arrow();
    at(kGuide, 2);
    EXPECT_EQ(view->getViewGuideStepId(), 3);
    display.closeGuideView();
    EXPECT_EQ(view->getViewGuideStepId(), std::nullopt);
}

TEST_F(GuideDisplayTest, BoxPositionsBesideA2DTarget) {
    struct Case {
        const char* name;
        G::BoxSide side;
        Vector2 target;
        Size targetSize;
        Vector2 scale;
        Vector2 expected;
    };
    // The box touches the target's side and is centred on its height. For the first case x is 100
    // + 80 = 180 and y is 100 + (40 - 90) / 2 = 75. The target's scale applies to the box as well:
    // in the scaled case x is 900 - 340 * 0.5 = 730 and y is 300 + (40 - 90) / 2 * 2 = 250.
    const Size box{340, 90};
    for (const Case& c : {
             Case{"shorter, right of it", G::BoxSide::RightOfTarget, {100, 100}, {80, 40}, {1, 1}, {180, 75}},
             Case{"taller, right of it", G::BoxSide::RightOfTarget, {900, 300}, {120, 200}, {1, 1}, {1020, 355}},
             Case{"shorter, left of it, scaled", G::BoxSide::LeftOfTarget, {900, 300}, {80, 40}, {0.5, 2}, {730, 250}},
             Case{"taller, left of it", G::BoxSide::LeftOfTarget, {900, 300}, {120, 200}, {1, 1}, {560, 355}},
         }) {
        SCOPED_TRACE(c.name);
        expectNear(G::boxPosition2D(c.side, c.target, c.scale, c.targetSize, box), c.expected);
    }
    // The views put the box there on screen.
    at(kGuide, 1);
    for (Dir dir : {Dir::Left, Dir::Right}) {
        display.showGuideView(b, dir);
        const auto& shown = arrow()->getArrowBox();
        EXPECT_EQ(shown->getParent(), b.get());
        // No time is advanced before this check, so the box must be at its final place at once.
        // That holds during the slide-in because the slide moves an inner part and not the box
        // itself.
        expectNear(shown->getScreenPosition(), G::boxPosition2D(G::sideOf(dir), b->getScreenPosition(),
                                                                b->getScreenScale(), b->getSize(), shown->getSize()));
        expectNear(arrow()->getArrowPos(), shown->getScreenPosition());
        // The arrow images are named after the numeric value of the direction, so renumbering the
        // enum would break the link to the names in the UI file.
        EXPECT_TRUE(shown->seekByName("imgArrow" + std::to_string(static_cast<int>(dir)))->isVisible());
    }
}

TEST_F(GuideDisplayTest, TheBoxOnA3DStageSlidesToItsRestingPoint) {
    at(kGuide, 1);
    auto stage = host->getWidget("wtStage");
    GuideRightView* right = t.ui().open<GuideRightView>();
    for (bool tween : {false, true}) {
        SCOPED_TRACE(tween);
        // The window is opened and shown directly here, since the tween flag is set in the show
        // arguments. Without the tween the box must be at rest at once; with it, it starts at x 0
        // and reaches the same point within half a second.
        right->show({.node = stage, .directionType = Dir::Right, .is3dView = true, .isTween = tween});
        const auto& box = right->getArrowBox();
        EXPECT_EQ(box->getAnchorPoint(), (Vector2{0, 0}));
        expectNear(box->getPosition(), tween ? Vector2{0, 100} : G::kRest3D);
        t.advance(0.5);
        expectNear(box->getPosition(), G::kRest3D);
    }
    GuideLeftView* left = t.ui().open<GuideLeftView>();
    // isTween is left out here, yet the box is expected to start at x 1000 and arrive later, so an
    // absent flag means sliding. The left variant comes in from the right side, the mirror of the
    // right variant.
    left->show({.node = stage, .directionType = Dir::Left, .is3dView = true});
    expectNear(left->getArrowBox()->getPosition(), {1000, 100});
    t.advance(0.5);
    expectNear(left->getArrowBox()->getPosition(), G::kRest3D);
}

TEST_F(GuideDisplayTest, ShakesGoAwayFromTheTargetThreeTimesAndLeaveTheSlideRunning) {
    at(kGuide, 1);
    for (Dir dir : {Dir::Right, Dir::Left}) {
        SCOPED_TRACE(static_cast<int>(dir));
        display.showGuideView(a, dir);
        // The slide-in is allowed to end first, so that the offset measured below comes from the
        // shake alone.
        t.advance(0.5);
        const auto& box = arrow()->getArrowBox();
        const Vector2 rest = box->getScreenPosition();
        t.bus().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        // One shake cycle lasts 0.3 s, so 0.15 s is the far point of 30 units. Dir::Right has its
        // box on the target's left and therefore moves by -30, and Dir::Left by 30. A further 0.8
        // s makes 0.95 s, just past the end of the three cycles.
        t.advance(0.15);
        EXPECT_NEAR(box->getScreenPosition().x - rest.x, dir == Dir::Right ? -30 : 30, 1e-6) << "away first";
        t.advance(0.8);
        expectNear(box->getScreenPosition(), rest);
        t.advance(0.5);
        expectNear(box->getScreenPosition(), rest);
    }
    // During the slide-in the shake moves the box and the slide its sliding part.
    display.showGuideView(a, Dir::Left);
    auto moveArea = arrow()->getArrowBox()->seekByName("moveArea");
    // Stopping at 0.1 s catches the slide halfway: moveArea must still be off its end point, or
    // the rest of the test would prove nothing. After the shake starts it has to keep shrinking
    // towards 0, which shows that the shake did not cancel the slide.
    t.advance(0.1);
    const double slid = moveArea->getPositionX();
    ASSERT_GT(slid, 0);
    t.bus().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
    t.advance(0.1);
    EXPECT_LT(moveArea->getPositionX(), slid);
    t.advance(0.5);
    EXPECT_EQ(moveArea->getPositionX(), 0);
}

TEST_F(GuideDisplayTest, TheHighlightsPositions) {
    const Size size{100, 60};
    // Slots that are not set fall back to their defaults one by one. Adding {1, 2} to the first
    // corner turns {70, 60} into {71, 62}, and {-5, 5} on the fourth turns {70, 100} into {65,
    // 105}; the other three points equal the first case.
    GuideEffectData partial;
    partial.adjustSize[0] = Vector2{1, 2};
    partial.adjustSize[3] = Vector2{-5, 5};
    struct Case {
        const char* name;
        const GuideEffectData& data;
        std::array<Vector2, 5> expected;
    };
    for (const Case& c : {
             Case{"defaults", GuideEffectData{}, {{{70, 60}, {140, 60}, {140, 100}, {70, 100}, {-10, 30}}}},
             Case{"corners only", partial, {{{71, 62}, {140, 60}, {140, 100}, {65, 105}, {-10, 30}}}},
             Case{"standard", G::standardAdjustment(), {{{52, 50}, {150, 52}, {148, 110}, {50, 108}, {-50, 35}}}},
         }) {
        SCOPED_TRACE(c.name);
        const auto got = G::highlightPositions(size, c.data);
        for (size_t i = 0; i < got.size(); ++i) {
            expectNear(got[i], c.expected[i]);
        }
    }
    // A second highlight moves the one pair of overlays; the corners turn by a quarter each.
    at(kGuide, 1);
    display.showGuideView(a);
    auto* view = highlight();
    const auto corners = view->getCornerOverlay();
    display.showGuideView(b);
    EXPECT_EQ(highlight(), view);
    EXPECT_EQ(view->getCornerOverlay(), corners);
    EXPECT_EQ(corners->getParent(), b.get());
    // The corners turn by 90 degrees each, so the third stands at 180. Its place follows the
    // standard adjustment: for the 100 by 60 size above it is {148, 110}, which is the size plus
    // {48, 50}, and the same offset on btnB's 120 by 200 gives {168, 250}.
    EXPECT_EQ(corners->getChildByName("wtEffect3")->getRotation(), 180);
    expectNear(corners->getChildByName("wtEffect3")->getPosition(), {120 + 48, 200 + 50});
    // The overlays are reused, so moving them to btnB must also take them off btnA; a child left
    // behind would draw a second highlight.
    for (const auto& child : a->getChildren()) {
        EXPECT_NE(child, corners);
        EXPECT_NE(child, view->getArrowOverlay());
    }
}

TEST_F(GuideDisplayTest, ThePersonalBossBoxStandsOnTheHubsEntry) {
    // The test's hub takes the place of the shipped one.
    UIList standIn;
    standIn.add<TestBossHub>("BossView", UIRow::of("test/BossView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    if (UIRow* row = t.uiList().find("BossView")) {
        *row = *standIn.find("BossView");
    } else {
        t.uiList().set("BossView", *standIn.find("BossView"));
    }
    t.standInView("SingleBossView");
    at(kGuide, 2);
    auto entry = std::static_pointer_cast<engine::Widget>(b);
    // No hub: nothing placed, nothing logged.
    t.log().clear();
    display.showGuideView(entry, Dir::SingleBoss);
    ASSERT_NE(arrow(), nullptr);
    // The arrow window opens even without a hub, but its box hangs on no parent, so nothing
    // appears on screen. This counts as a normal state and must not write to the log.
    EXPECT_EQ(arrow()->getArrowBox()->getParent(), nullptr);
    EXPECT_TRUE(t.log().at(0).empty());
    // An index the hub has no position for: the two error lines.
    t.ui().open("BossView");
    entry->setParam("_index", int64_t{2});
    display.showGuideView(entry, Dir::SingleBoss);
    const Lines errors = t.log().at(0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], GuideSingleBossView::kNoPosition);
    // rfind with start position 0 can match at the very beginning alone, so this tests for a
    // prefix. The rest of the stack trace varies and is left unchecked.
    EXPECT_EQ(errors[1].rfind(std::string(GuideSingleBossView::kTraceHead) + "\nstack traceback:", 0), 0u);
    // The first entry: on the list window, half a box above the position, arrow 3 only.
    entry->setParam("_index", int64_t{1});
    View* list = t.ui().open("SingleBossView");
    display.showGuideView(entry, Dir::SingleBoss, false, std::nullopt, false, std::nullopt, std::nullopt, false, true);
    const auto& box = arrow()->getArrowBox();
    EXPECT_EQ(box->getParent(), list->getUI().get());
    // The hub gives {640, 360} for index 1, and the box is lifted by half of its own height from
    // there. The touch area stays hidden although the last argument asks for it, because this
    // variant does not offer it.
    expectNear(box->getScreenPosition(), {640, 360 - box->getSize().height / 2});
    EXPECT_TRUE(box->seekByName("imgArrow3")->isVisible());
    EXPECT_FALSE(box->seekByName("imgArrow1")->isVisible());
    EXPECT_FALSE(arrow()->getWidget("touchArea")->isVisible());
}

TEST_F(GuideDisplayTest, TheMaskPanels) {
    const Size screen{1280, 720};
    using P = G::Panel;
    struct Case {
        const char* name;
        G::HoleRect hole;
        double scale;
        std::optional<P> left, right, up, down;
    };
    // Left and right panels take the full screen height, and the up and down panels fill the strip
    // between them. The hole's corner is cut to whole numbers, so 100.7 gives a left panel 100
    // wide; the right one starts at 100 + 80 = 180 and is 1280 - 180 = 1100 wide. The scale
    // stretches the hole's size but not its corner: 80 * 1.5 = 120 puts the right panel at 220.
    // For a full-screen hole the left panel alone covers everything.
    for (const Case& c : {
             Case{"inside",
                  {100.7, 50.2, 80, 40},
                  1,
                  P{{0, 0}, {100, 720}},
                  P{{180, 0}, {1100, 720}},
                  P{{100, 0}, {80, 50}},
                  P{{100, 90}, {80, 630}}},
             Case{"scaled",
                  {100, 50, 80, 40},
                  1.5,
                  P{{0, 0}, {100, 720}},
                  P{{220, 0}, {1060, 720}},
                  P{{100, 0}, {120, 50}},
                  P{{100, 110}, {120, 610}}},
             Case{"at the left and top edges",
                  {0, 0, 80, 40},
                  1,
                  std::nullopt,
                  P{{80, 0}, {1200, 720}},
                  std::nullopt,
                  P{{0, 40}, {80, 680}}},
             Case{"beyond the right and bottom edges",
                  {1250, 700, 80, 40},
                  1,
                  P{{0, 0}, {1250, 720}},
                  std::nullopt,
                  P{{1250, 0}, {80, 700}},
                  std::nullopt},
             Case{"reaching the edges exactly",
                  {1200, 680, 80, 40},
                  1,
                  P{{0, 0}, {1200, 720}},
                  P{{1280, 0}, {0, 720}},
                  P{{1200, 0}, {80, 680}},
                  P{{1200, 720}, {80, 0}}},
             Case{"full screen",
                  {10, 10, 80, 40, true},
                  1,
                  P{{0, 0}, {1280, 720}},
                  std::nullopt,
                  std::nullopt,
                  std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        // A missing panel and an empty one are different results. A hole at x 0 has no left panel,
        // but one that ends exactly at 1280 still has a right panel of width 0; the right panel
        // goes missing once the hole passes the edge, as with 1250 + 80 = 1330.
        const G::MaskPanels got = G::maskPanels(c.hole, c.scale, screen);
        EXPECT_EQ(got.left, c.left);
        EXPECT_EQ(got.right, c.right);
        EXPECT_EQ(got.up, c.up);
        EXPECT_EQ(got.down, c.down);
    }
}

TEST_F(GuideDisplayTest, TheMaskArrowSideAndClamp) {
    const Size screen{1280, 720}, arrowSize{340, 90};
    struct Case {
        const char* name;
        G::HoleRect hole;
        G::ArrowDir dir;
        Vector2 pos;
        double slideFrom;
    };
    // The hole's left edge decides the side, not its centre: x 640 still counts as the left half,
    // and 641 as the right. ArrowDir names the side where the box stands, so Right gives x 100 +
    // 80 = 180 and Left gives 641 - 340 = 301. The box is centred on the hole's height and then
    // clamped: -225 becomes -45, half the box height above the top, and 775 becomes 720, the
    // screen height.
    for (const Case& c : {
             Case{"left half", {100, 300, 80, 40}, G::ArrowDir::Right, {180, 275}, 340},
             Case{"exactly the middle", {640, 300, 80, 40}, G::ArrowDir::Right, {720, 275}, 340},
             Case{"right half", {641, 300, 80, 40}, G::ArrowDir::Left, {301, 275}, -340},
             Case{"centred above the top", {100, -200, 80, 40}, G::ArrowDir::Right, {180, -45}, 340},
             Case{"centred below the bottom", {100, 800, 80, 40}, G::ArrowDir::Right, {180, 720}, 340},
         }) {
        SCOPED_TRACE(c.name);
        const G::ArrowPlacement got = G::maskArrow(c.hole, 1, screen, arrowSize);
        EXPECT_EQ(got.dir, c.dir);
        expectNear(got.pos, c.pos);
        EXPECT_EQ(got.slideFrom, c.slideFrom);
    }
}

TEST_F(GuideDisplayTest, TheMaskOpensWithItsParentAndOnlyOnce) {
    // The recorder starts before the first open and is cleared before the second call, so the two
    // lines counted later belong to the second call alone.
    BusRecorder opens{t.bus(), Event::OPEN_UI_LIST_CHANGE};
    display.showForceGuide(host, {100, 100, 80, 40}, "点这里");
    auto* mask = t.ui().getView<ForceGuideView>("ForceGuideView");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getParent(), host);
    EXPECT_TRUE(mask->getWidget("wtArrow")->isVisible());
    EXPECT_EQ(mask->getArrowDir(), G::ArrowDir::Right);
    EXPECT_TRUE(t.ui().isOpened("GuideEffectView"));
    opens.clear();
    // A second call while the mask is up closes and reopens the same window instead of stacking
    // another one, so the earlier pointer stays valid. The text is left out here, which must also
    // clear the arrow direction of the first call.
    display.showForceGuide(host, {900, 300, 120, 200});
    EXPECT_EQ(opens.only("OPEN_UI_LIST_CHANGE \"ForceGuideView\"").size(), 2u) << "closed, then opened";
    EXPECT_FALSE(mask->getWidget("wtArrow")->isVisible()) << "no text, no arrow";
    EXPECT_EQ(mask->getArrowDir(), std::nullopt);
    EXPECT_TRUE(t.ui().isOpened("GuideEffectView")) << "the highlight without an arrow";
    EXPECT_TRUE(mask->getWidget("imgLeft")->isVisible());
    // Without the highlight; closing the parent closes the mask and its highlight.
    display.showForceGuide(host, {900, 300, 120, 200}, "", false);
    EXPECT_FALSE(t.ui().isOpened("GuideEffectView"));
    display.showForceGuide(host, {900, 300, 120, 200});
    // The mask was opened with the host as its parent, so closing the host has to take the mask
    // along, and the mask in turn its highlight.
    t.ui().close(GuideHostView::kModuleName);
    EXPECT_FALSE(t.ui().isOpened("ForceGuideView"));
    EXPECT_FALSE(t.ui().isOpened("GuideEffectView"));
}

TEST_F(GuideDisplayTest, MaskTouchesShakeTheArrowsExceptAtPlaceBossStepSix) {
    BusRecorder clicks{t.bus(), Event::FORCE_GUIDE_MASK_CLICK};
    display.showForceGuide(host, {100, 300, 80, 40}, "点这里");
    auto* mask = t.ui().getView<ForceGuideView>("ForceGuideView");
    auto arrowBox = mask->getWidget("wtArrow");
    // The resting point is read before any tap and serves as the reference for every later check,
    // so an offset left by an earlier shake cannot hide in it.
    const Vector2 rest = *mask->getArrowPos();
    // No guide record: the event only.
    t.tap(*mask->getWidget("imgRight"));
    EXPECT_EQ(clicks.lines.size(), 1u);
    t.advance(0.15);
    expectNear(arrowBox->getScreenPosition(), rest);

    at(kGuide, 2);
    t.tap(*mask->getWidget("imgUp"));
    EXPECT_EQ(clicks.lines.size(), 2u);
    t.advance(0.15);
    EXPECT_NEAR(arrowBox->getScreenPosition().x, rest.x + 30, 1e-6) << "away from the hole";
    // A touch during the shake restarts it from rest.
    t.tap(*mask->getWidget("imgDown"));
    expectNear(arrowBox->getScreenPosition(), rest);
    t.advance(0.15);
    EXPECT_NEAR(arrowBox->getScreenPosition().x, rest.x + 30, 1e-6);
    t.advance(0.8);
    expectNear(arrowBox->getScreenPosition(), rest);
    // Three cycles in 0.9 s, then rest.
    t.advance(0.3);
    expectNear(arrowBox->getScreenPosition(), rest);

    at(Type::PlaceBoss, 6);
    clicks.clear();
    // At step 6 of this guide a touch on the mask moves the guide on to step 7 by itself. No click
    // event is sent and the arrow does not shake, although the same panels did both at the other
    // guide.
    t.tap(*mask->getWidget("imgLeft"));
    EXPECT_EQ(guide.getCurrentGuideStepId(), 7);
    EXPECT_TRUE(clicks.lines.empty());
    t.advance(0.15);
    expectNear(arrowBox->getScreenPosition(), rest);
}

TEST_F(GuideDisplayTest, TheMaskCloseButtonRunsItsCallbackOnly) {
    int runs = 0;
    // The highlight argument is left empty to keep its default while the callback after it is
    // given. Pressing the button runs the callback and closes nothing.
    display.showForceGuide(host, {100, 300, 80, 40}, "", std::nullopt, [&] { ++runs; });
    auto* mask = t.ui().getView<ForceGuideView>("ForceGuideView");
    t.tap(*mask->getWidget("btnClose"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(t.ui().isOpened("ForceGuideView")) << "the caller decides when it goes";
    // Showing the mask again without a callback must drop the earlier one; if the old one stayed,
    // the next tap would count a second run.
    display.showForceGuide(host, {100, 300, 80, 40});
    t.tap(*mask->getWidget("btnClose"));
    EXPECT_EQ(runs, 1);
    display.exitForceGuide();
    EXPECT_FALSE(t.ui().isOpened("ForceGuideView"));
}

TEST_F(GuideDisplayTest, NothingTheWindowsMadeOutlivesThem) {
    // Anything the fixture started on its own gets time to finish first, so that it cannot change
    // the counts between the two rounds.
    t.advance(1.0);
    at(kGuide, 1);
    // First opens fill the cache; the counts after a second round must match those after the first.
    auto round = [&] {
        display.showGuideView(a, Dir::Right);
        display.showGuideView(b, Dir::Left, false, std::nullopt, false, false);
        t.bus().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        display.showForceGuide(host, {100, 300, 80, 40}, "点这里");
        t.tap(*t.ui().getView<ForceGuideView>("ForceGuideView")->getWidget("imgUp"));
        // The mask is closed 0.3 s after the touch, while its arrow is still shaking. The full
        // second at the end of the round gives any tween or timer that survived the closing time
        // to run out before the counts are taken.
        t.advance(0.3);
        display.exitForceGuide();
        display.closeGuideView();
        t.advance(1.0);
    };
    round();
    const LiveCounts after = t.liveCounts();
    round();
    EXPECT_EQ(t.liveCounts(), after);
    EXPECT_EQ(boxesUnder(*a) + boxesUnder(*b), 0u);
    // An empty child list covers the highlight's overlays as well as the arrow box, which the
    // count above does not look at.
    EXPECT_TRUE(a->getChildren().empty());
}

} // namespace
