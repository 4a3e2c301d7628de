/*
 * Opens the whole hall window through its function link and taps buildings and buttons where they
 * are drawn, then checks the events, windows, sounds and log lines that follow. A building's press
 * is acted on in a later frame, so its tap helper runs two frames, while the buttons react within
 * the tap. Presses that should open something come after 1.1 seconds, once the opening flight is
 * over. The parameterized suites at the end repeat the tap and overlap checks on two screen
 * widths, with the size set before the hall opens.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "camp_hall/CampHallStageRes.h"
#include "camp_hall/CampHallWire.h"
#include "game/event/Event.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/view/CampHallView.h"
#include "game/common/ThingTipIcon.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "support/BusRecorder.h"

namespace {

using namespace halltest;
namespace S = CampHallConst::BuildingState;
namespace G = GuideConst::GuideType;

std::string campHallWindowTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The hall opened by its function link, the faction at level 3 of faction 1.
// The stage's assets and the three guides of the hall, four steps each.
FixtureOptions windowRes() {
    FixtureOptions o = hallStageRes();
    // One step serves for all four, as the tests tell steps apart by their number and not by their
    // content. The rank guide starts at step two and moves to three, so a guide needs steps after
    // the second.
    const std::string step = "{ taskword = 1, open_module = 0, item_id = {} }";
    std::string rows;
    for (int64_t g : {G::CampPost, G::CampLand, G::CampLandMap}) {
        rows += "[" + std::to_string(g) + "] = { id = 0, open_mode = 2, guide_step = { " + step + ", " + step + ", " +
                step + ", " + step + " } }, ";
    }
    o.files.emplace_back("config/guide.tbl", "return { " + rows + "}");
    return o;
}

// The guide table and the stage's models are passed to the base's constructor, so they are in
// place before a test opens the hall.
struct CampHallWindow : HallWire {
    CampHallWindow() : HallWire(windowRes()) {}
    void SetUp() override {
        HallWire::SetUp();
        // A closed function locks its building: the shop turns to Forbid once CampScoreShop is
        // closed. Opening them all here lets each test close just the one it is about.
        for (int64_t f : {F::Forces, F::ForcesTask, F::ForcesActivity, F::ForcesStation, F::ForeceStudyRole,
                          F::ForceLand, F::CampScoreShop, F::GrowArmor}) {
            t.module<ModuleOpenManager>().setModuleOpen(f, true);
        }
        // Level 3 of faction 1 is enough for training, which is locked at level 0. Tests that need
        // another level send info again.
        info(1, 3);
    }
    // As the game opens it: by its function link, whose controller then starts the flight.
    CampHallView& open() {
        // One frame creates the window but leaves the flight running. A test that wants its
        // presses to act has to advance 1.1 seconds after this returns.
        t.module<OpenLinkUtil>().open(F::Forces);
        t.frames(1);
        auto* v = t.ui().getView<CampHallView>("CampHallView");
        EXPECT_NE(v, nullptr);
        return *v;
    }
    // Where the stage draws the building, a little above its foot.
    engine::Vector2 buildingPoint(CampHallView& v, const std::string& key) {
        // Subtracting 10 moves up the screen: a foot at (500, 420) gives (500, 410). A building
        // that has no position fails the test by its key and yields a point off the screen.
        auto at = v.getStage()->getBuildingScreenPosition(key);
        EXPECT_TRUE(at) << key;
        return at ? engine::Vector2{at->first.x, at->first.y - 10} : engine::Vector2{-1, -1};
    }
    // What a touch at the building's point meets first: the background, which hands it to
    // the pick, or the building's own label; else what covers the building.
    void expectBuildingTakesTouch(CampHallView& v, const std::string& key) {
        // A label counts as well as the background because a tap on it presses the same building.
        // A building may have no label, and then the background alone will do.
        const engine::Widget::Ptr bg = v.getWidget("imgFsBg");
        const engine::Widget::Ptr label = v.getStage()->getLabel(key);
        const engine::Widget* taker = t.touchTakerAt(*bg, buildingPoint(v, key));
        EXPECT_TRUE(taker == bg.get() || (label && taker == label.get()))
            << key << " is taken by " << (taker ? ClientFixture::widgetPath(*taker) : std::string("nothing"));
    }
    // A tap on the building where it is drawn, and the frame its reaction waits for.
    void tapBuilding(CampHallView& v, const std::string& key) {
        // Checked before the tap, so a covered building fails with the path of the widget on top
        // and not merely with a missing event later.
        expectBuildingTakesTouch(v, key);
        const engine::Vector2 p = buildingPoint(v, key);
        t.tap(p.x, p.y);
        // The press is handled in a frame after the touch, so events may only be checked once
        // these have run.
        t.frames(2);
    }
    // Runs no frames, unlike the tap on a building, because the buttons send their events within
    // the tap itself.
    void tapWidget(CampHallView& v, const char* name) { t.tap(*v.getWidget(name)); }
    // The badge is a child that is added and removed with its flag, so finding it by name is the
    // whole check.
    bool badge(CampHallView& v, const char* name) {
        return v.getWidget(name)->seekByName(ThingTipIcon::kAreaName) != nullptr;
    }
    // Call this before open(), so that the window finds the guide and its step when it starts.
    void guide(int64_t tid, int64_t step) {
        t.module<GuideManager>().setCurrentGuideTid(tid);
        t.module<GuideManager>().setCurrentGuideStepId(step);
    }
};

TEST_F(CampHallWindow, DuringTheFlightBuildingPressesWaitButTheTaskButtonWorks) {
    BusRecorder rec(t.bus(), Event::CAMP_OPTN_TASK_VIEW, Event::CAMP_OPEN_ACTIVITY_VIEW, Event::CAMP_STUDY_VIEW);
    // The lobby announces itself on the hall manager and not on the common bus, so it needs a
    // recorder of its own.
    BusRecorder own(hall(), CampHallManager::LocalEvent::OPEN_SELF_CAMP_VIEW);
    CampHallView& v = open();
    // Counted after the hall is open, which keeps the sounds of opening out of the comparison.
    const size_t sounds = t.soundsPlayed().size();
    tapBuilding(v, "training");
    EXPECT_EQ(t.soundsPlayed().size(), sounds + 1) << "the click sound plays, once";
    tapWidget(v, "btnActivity");
    tapWidget(v, "wtHead");
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_TRUE(own.lines.empty());
    tapWidget(v, "btnTask");
    ASSERT_EQ(rec.lines.size(), 1u);
    // rfind with position 0 matches only at the start of the line, so arguments that follow the
    // event's name don't matter.
    EXPECT_EQ(rec.lines[0].rfind("CAMP_OPTN_TASK_VIEW", 0), 0u);
}

TEST_F(CampHallWindow, TheHeaderRunsTheLobbyPressAtOnceWithoutTheClickSound) {
    BusRecorder own(hall(), CampHallManager::LocalEvent::OPEN_SELF_CAMP_VIEW);
    CampHallView& v = open();
    t.advance(1.1);
    const size_t sounds = t.soundsPlayed().size();
    // No frame runs between the tap and the check, which is what proves that the press acts at
    // once.
    tapWidget(v, "wtHead");
    EXPECT_EQ(own.lines, (std::vector<std::string>{"OPEN_SELF_CAMP_VIEW"}));
    EXPECT_EQ(t.soundsPlayed().size(), sounds);
    EXPECT_TRUE(t.ui().isOpened("CampSelfInfoView"));
}

TEST_F(CampHallWindow, ABuildingsLabelTakesItsTapAndPressesOnce) {
    BusRecorder rec(t.bus(), Event::CAMP_OPEN_STEP_VIEW);
    CampHallView& v = open();
    t.advance(1.1);
    engine::Widget::Ptr label = v.getStage()->getLabel("challenge");
    ASSERT_NE(label, nullptr);
    const size_t sounds = t.soundsPlayed().size();
    // The label takes the touch and the background below must not add a press of its own. Either a
    // second event or a second sound would show it.
    t.tap(*label);
    t.frames(2);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CAMP_OPEN_STEP_VIEW"})) << "one tap, one press";
    EXPECT_EQ(t.soundsPlayed().size(), sounds + 1);
}

TEST_F(CampHallWindow, FlagsReachTheirBuildingsAndButtons) {
    CampHallView& v = open();
    // The flag changes while the window is open, so the badges have to follow at once. This one
    // flag marks both buttons.
    camp().setFlagValue(Flag::TaskComplete, true);
    EXPECT_TRUE(badge(v, "btnActivity"));
    EXPECT_TRUE(badge(v, "btnTask"));
    camp().setFlagValue(Flag::TaskComplete, false);
    EXPECT_FALSE(badge(v, "btnTask"));

    camp().setFlagValue(Flag::CampStep, true);
    EXPECT_EQ(v.buildingState("challenge"), S::Red);
    EXPECT_EQ(v.getStage()->getLook("challenge")->outlineWidth, 2);
    // The shop is never red, the lobby never locked.
    for (int k = 1; k <= 19; ++k) {
        // With flags 1 to 19 all set, a building that any of them can turn red would be red. The
        // shop staying normal shows that none of them reaches it.
        camp().setFlagValue(Flag(k), true);
    }
    EXPECT_EQ(v.buildingState("shop"), S::Normal);
    EXPECT_EQ(v.buildingState("lobby"), S::Red);
    // The flags are still set, so the lock of a closed function must win over them.
    t.module<ModuleOpenManager>().setModuleOpen(F::CampScoreShop, false);
    EXPECT_EQ(v.buildingState("shop"), S::Forbid);
}

TEST_F(CampHallWindow, AFactionBelowTheStudyLevelLocksTraining) {
    // Sent before opening to replace the level 3 from SetUp, so the hall starts with training
    // locked.
    info(1, 0);
    CampHallView& v = open();
    EXPECT_EQ(v.buildingState("training"), S::Forbid);
    EXPECT_TRUE(v.getStage()->getLook("training")->grey);
    // The limit lies between 0 and 1, and the open window has to lift the lock when the new level
    // arrives. The state and the model's look are both checked, as the window keeps one and the
    // stage draws the other.
    info(1, 1);
    EXPECT_EQ(v.buildingState("training"), S::Normal);
    EXPECT_FALSE(v.getStage()->getLook("training")->grey);
}

TEST_F(CampHallWindow, TheRunningBossNoticeOpensTheBossEntry) {
    // A time of 0 gives the text for a running activity, while the non-zero time further down
    // gives another one. An id of 0 hides the notice.
    hall().parseActivityStateMsg(1002, 0);
    CampHallView& v = open();
    EXPECT_TRUE(v.getWidget("wtNotice")->isVisible());
    EXPECT_EQ(v.getWidget<engine::Label>("labState")->getText(), campHallWindowTestLang(CampHallView::kRunningText));
    EXPECT_EQ(v.getWidget<engine::Picture>("imgPlayIcon")->getTexture(), "campHall.icon.boss.png");
    hall().parseActivityStateMsg(1006, 1767229200);
    EXPECT_EQ(v.getWidget<engine::Picture>("imgPlayIcon")->getTexture(), "campHall.icon.war.png");
    EXPECT_NE(v.getWidget<engine::Label>("labState")->getText(), campHallWindowTestLang(CampHallView::kRunningText));
    hall().parseActivityStateMsg(0, 0);
    EXPECT_FALSE(v.getWidget("wtNotice")->isVisible());
    // The notice was just hidden, so the boss has to be announced again before its button can be
    // tapped.
    hall().parseActivityStateMsg(1002, 0);
    t.advance(1.1);
    BusRecorder rec(t.bus(), Event::CAMP_OPEN_ACTIVITY_VIEW);
    // The tab to show is announced on the camp manager and the window's opening on the bus, so the
    // two are recorded apart.
    BusRecorder tab(camp(), CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY);
    tapWidget(v, "btnNotice");
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(tab.lines, (std::vector<std::string>{"UPDATE_DEFAULT_ACTIVITY 4"}));
}

TEST_F(CampHallWindow, TheRankGuideRefusesOtherBuildingsAndMovesOnTheChallenge) {
    guide(G::CampPost, GuideConst::GuideStep::Two);
    // The study event is recorded although it must not come: the count of one below shows that the
    // refused press sent the mask click and nothing else.
    BusRecorder rec(t.bus(), Event::FORCE_GUIDE_MASK_CLICK, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE,
                    Event::CAMP_STUDY_VIEW, Event::CAMP_OPTN_TASK_VIEW);
    CampHallView& v = open();
    t.advance(1.1);
    EXPECT_TRUE(v.mGuide);
    EXPECT_NE(v.getMarker(), nullptr);
    tapBuilding(v, "training");
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(rec.lines[0], "FORCE_GUIDE_MASK_CLICK");
    // Cleared so that the line about CampStepView found below can only stem from the challenge's
    // press.
    t.log().clear();
    tapBuilding(v, "challenge");
    ASSERT_EQ(rec.lines.size(), 2u);
    // The guide was at step two, so the press on the right building moves it to 3 and takes the
    // marker away.
    EXPECT_EQ(rec.lines[1].rfind("GUIDE_EVENT_GUIDE_STEP_CHANGE 3", 0), 0u) << rec.lines[1];
    EXPECT_EQ(v.getMarker(), nullptr);
    EXPECT_TRUE(t.log().contains("open UI : CampStepView"));
}

TEST_F(CampHallWindow, EnteringTheBaseFromInsideItEndsTheForcedGuideWithAToast) {
    setOwnCamp(1);
    // The scene is the first of the camp home scenes, so the player already stands in the base.
    // Entering it again is answered with a toast and no request is sent.
    t.module<SceneManager>().setCurSceneBaseVo({SceneConst::CampHomeSceneTidList[0], SceneConst::SceneType::Normal, false});
    guide(G::CampLand, GuideConst::GuideStep::Two);
    BusRecorder rec(t.bus(), Event::CAMP_REQ_ENTER_SCENE);
    CampHallView& v = open();
    t.advance(1.1);
    ASSERT_TRUE(v.mGuide);
    tapWidget(v, "btnEnterCamp");
    EXPECT_EQ(t.toasts().back(), campHallWindowTestLang(CampHallView::kInBaseText));
    EXPECT_TRUE(rec.lines.empty());
}

TEST_F(CampHallWindow, TheShopPressClosesThePreSaleFirst) {
    BusRecorder rec(t.bus(), Event::OPEN_SHOP_VIEW);
    CampHallView& v = open();
    t.advance(1.1);
    // Once open, the modal pre-sale window covers the hall. Its badge and the shop, tapped
    // within one frame, press one after the other in the next: the pre-sale opens, then the
    // shop's press closes it.
    t.tap(*v.getStage()->getLabel("shop")->seekByName("btnArmorSale"));
    // No frame has run since the badge was tapped, so the pre-sale isn't open yet and the shop can
    // still be reached. The two frames in here then handle both presses in order.
    tapBuilding(v, "shop");
    // The log line proves that the pre-sale did open. Without it, the closed state below would
    // also hold for a window that never appeared.
    EXPECT_TRUE(t.log().contains("open UI : CampArmorPreSaleView"));
    EXPECT_FALSE(t.ui().isOpened("CampArmorPreSaleView"));
    EXPECT_EQ(rec.lines.size(), 1u);
}

TEST_F(CampHallWindow, ClosingWithTheGuideFlagTellsTheGuideAndTakesTheStripAlong) {
    CampHallView& v = open();
    EXPECT_TRUE(t.ui().isOpened("CampHallChatView"));
    // Set by hand, so the closing can be tested without running a guide.
    v.mGuide = true;
    BusRecorder rec(t.bus(), Event::CLOSE_GUIDE_VIEW);
    t.ui().close("CampHallView");
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_FALSE(t.ui().isOpened("CampHallChatView"));
    EXPECT_EQ(v.getStage()->getScene(), nullptr) << "a closed hall holds no scene";
}

// What a building's press opens, as the building table has it: the event that carries it.
struct BuildingCase {
    // Names the building for the stage and also ends the name of the test case.
    const char* key;
    // The first word of the recorded line, with any arguments left off.
    const char* opens;
};
constexpr BuildingCase kBuildings[] = {
    {"lobby", "OPEN_SELF_CAMP_VIEW"}, {"training", "CAMP_STUDY_VIEW"},   {"manor", "CAMP_OPEN_LAND_VIEW"},
    {"shop", "OPEN_SHOP_VIEW"},       {"challenge", "CAMP_OPEN_STEP_VIEW"}, {"shenmo", "OPEN_GROW_ARMOR_VIEW"},
};
// GoogleTest finds this by argument-dependent lookup and prints the key for a failing case.
// Otherwise it would print the raw bytes of the two pointers.
void PrintTo(const BuildingCase& c, std::ostream* out) { *out << c.key; }

// The hall on a screen of the parameter's width, 720 high.
template <class Param>
struct OnScreen : CampHallWindow, ::testing::WithParamInterface<Param> {
    void SetUp() override {
        // The size is set before the base's SetUp and so before the hall opens, because the window
        // and the stage's camera are laid out for the screen they open on.
        t.engine().app().setScreenSize({width(this->GetParam()), 720});
        CampHallWindow::SetUp();
    }
    // The two overloads let one template serve both suites: a plain 1560 is the width itself, and
    // the pair of 1560 and manor yields its first part.
    static double width(double w) { return w; }
    static double width(const std::tuple<double, BuildingCase>& p) { return std::get<0>(p); }
};
using CampHallBuilding = OnScreen<std::tuple<double, BuildingCase>>;
using CampHallScreen = OnScreen<double>;

// The recorders aren't cleared between the two taps. A press held over from the flight and carried
// out afterwards would therefore make a second line and fail the count.
TEST_P(CampHallBuilding, ATapOnItOpensItsFunctionOnceAfterTheFlight) {
    const BuildingCase c = std::get<1>(GetParam());
    BusRecorder rec(t.bus(), Event::CAMP_STUDY_VIEW, Event::CAMP_OPEN_LAND_VIEW, Event::OPEN_SHOP_VIEW,
                    Event::CAMP_OPEN_STEP_VIEW, Event::OPEN_GROW_ARMOR_VIEW);
    BusRecorder own(hall(), CampHallManager::LocalEvent::OPEN_SELF_CAMP_VIEW);
    CampHallView& v = open();
    tapBuilding(v, c.key);
    EXPECT_TRUE(rec.lines.empty() && own.lines.empty()) << "nothing opens during the flight";
    t.advance(1.1);
    tapBuilding(v, c.key);
    std::vector<std::string> lines = own.lines;
    // Joined into one list, so the count of one covers both sources and a building can't open a
    // second function unnoticed.
    lines.insert(lines.end(), rec.lines.begin(), rec.lines.end());
    ASSERT_EQ(lines.size(), 1u) << "one tap, one press";
    // Cuts the line at the first space to drop the arguments. Without a space, find gives npos and
    // substr keeps the whole line.
    EXPECT_EQ(lines[0].substr(0, lines[0].find(' ')), c.opens);
    if (std::string_view(c.key) == "lobby") {
        EXPECT_TRUE(t.ui().isOpened("CampSelfInfoView"));
    }
}

// With the activity notice up and the chat strip open, no button of the hall lies over a
// building's point or the middle of a label or of the pre-sale badge, and the buttons still
// take their own touches before the background.
TEST_P(CampHallScreen, NoButtonCoversABuildingAndTheButtonsKeepTheirTouches) {
    // Set before the hall opens so that the notice and its button are on screen, which is the
    // fullest layout the buttons can have here.
    hall().parseActivityStateMsg(1002, 0);
    CampHallView& v = open();
    t.advance(1.1);
    ASSERT_TRUE(t.ui().isOpened("CampHallChatView"));
    const engine::Widget::Ptr bg = v.getWidget("imgFsBg");
    for (const BuildingCase& b : kBuildings) {
        expectBuildingTakesTouch(v, b.key);
        engine::Widget::Ptr label = v.getStage()->getLabel(b.key);
        ASSERT_NE(label, nullptr) << b.key;
        t.expectReachable(*label);
    }
    // The badge sits on the shop's label and takes touches itself, so reaching the label doesn't
    // prove that the badge can be reached.
    t.expectReachable(*v.getStage()->getLabel("shop")->seekByName("btnArmorSale"));
    for (const char* name : {"wtHead", "btnNotice", "btnActivity", "btnTask", "btnEnterCamp", "btnEvent"}) {
        engine::Widget::Ptr w = v.getWidget(name);
        t.expectReachable(*w);
        // The background spans the hall and would take the touch wherever a button failed to,
        // turning a button press into a pick.
        EXPECT_EQ(t.touchTakerAt(*bg, t.centreOf(*w)), w.get()) << name << " takes the touch before the background";
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so the width loses its
// decimal point: 1280.0 with the shop becomes 1280_shop.
std::string buildingCase(const ::testing::TestParamInfo<CampHallBuilding::ParamType>& info) {
    return std::to_string(int(std::get<0>(info.param))) + "_" + std::get<1>(info.param).key;
}
std::string screenCase(const ::testing::TestParamInfo<double>& info) { return std::to_string(int(info.param)); }

// Two widths combined with six buildings make twelve cases, and a building added to the table is
// tested on both without a change here.
INSTANTIATE_TEST_SUITE_P(Screens, CampHallBuilding,
                         ::testing::Combine(::testing::Values(1280.0, 1560.0), ::testing::ValuesIn(kBuildings)),
                         buildingCase);
INSTANTIATE_TEST_SUITE_P(Screens, CampHallScreen, ::testing::Values(1280.0, 1560.0), screenCase);

} // namespace
