/*
 * Opens the single-boss page inside its hub window and works it by taps and drags, checking what
 * the player sees against what the manager holds. A test reports the prison's state to the manager
 * first, then opens the page, since much of what is checked is settled at opening. Taps go through
 * the real touch path, so a widget must be on screen to be hit. Listeners on the hub and the
 * manager catch the model updates and gift requests the page sends out. The fixtures differ in
 * table and starting states: the general page, the best drops, and the cards on their stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "SingleBossProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/boss/view/BossView.h"
#include "game/boss/view/View3DSingleBossModelComponent.h"
#include "game/camp/model/CampConst.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/singleBoss/view/SingleBossView.h"
#include "game/tip/PropsGrid.h"
#include "game/props/model/vo/PropsVo.h"
#include "support/BusRecorder.h"
#include "support/CaptureSink.h"
#include "support/client/ClientFixture.h"

namespace {

namespace P = SingleBossProtocol;
namespace FunctionId = ModuleOpenConst::FunctionId;
using E = SingleBossManager::LocalEvent;
using HubE = BossManager::LocalEvent;
using SceneConst::SceneType;
constexpr int64_t kSingleBossPageTestNow = 1767225600;

// Eight floors: floor f holds the normal boss f1 at place 1 and the item boss f2 at place 2,
// both shown by body 1901 alive or dead; floor 2 stops dropping from rebirth 1; floor 7 has no
// bosses.
std::string table() {
    std::string out = "return {\n";
    for (int f = 1; f <= 8; ++f) {
        // Floor 2's drop_limit of 1 is met by the rebirth of 1 that SetUp gives the role, so floor
        // 2 is past its drops from the start in this fixture.
        out += "[" + std::to_string(f) + "] = { map_id = " + std::to_string(4000 + f) +
               ", zhuanshen_lev = " + std::to_string(f) + ", level = " + std::to_string(10 * f) +
               (f == 2 ? ", drop_limit = 1" : "") + ", boss_list = {";
        // Floor 7 still gets its empty boss_list, so the floor exists for the page and simply has
        // nothing to list.
        if (f != 7) {
            out += "[" + std::to_string(f * 10 + 1) + "] = { tid = " + std::to_string(f * 10 + 1) + ", boss_pox = 1, normal_model = 1901, dead_model = 1901 },";
            out += "[" + std::to_string(f * 10 + 2) + "] = { tid = " + std::to_string(f * 10 + 2) +
                   ", item_open = 990, boss_pox = 2, normal_model = 1901, dead_model = 1901 },";
        }
        out += "} },\n";
    }
    return out + "}";
}

// The fight count starts at 0 used, so fightsLeft is both the maximum and what is left. Passing 0
// gives a boss with no fights to spend.
P::pt_self_boss_state singleBossPageTestState(int64_t tid, bool locked, int64_t relive = 0, int fightsLeft = 3) {
    P::pt_self_boss_state s;
    s.set_boss_tid(int32_t(tid));
    s.set_is_lock(locked ? 1 : 0);
    s.set_relive_time(relive);
    s.set_is_first_kill(1);
    s.set_fight_max_time(fightsLeft);
    s.set_fight_time(0);
    return s;
}

// What the page hands the hub's stage.
struct StageEars : Lifetime {
    std::vector<std::string> updates;
    int gifts = 0;
    // Writes a record as its place, followed by the action when there is one: "2" for a plain
    // refresh, "1 die01" for one with an animation. Tests can then look for a space to find an
    // animation.
    void update(const PrisonModelRecord& r) {
        updates.push_back(std::to_string(r.index) + (r.actionName.empty() ? "" : " " + r.actionName));
    }
    void gift() { ++gifts; }
};

// The two prison guides of the tests, four steps each.
std::string guideTable() {
    const std::string step = "{ taskword = 1, open_mode = 0, item_id = {} }";
    const std::string steps = "guide_step = { " + step + ", " + step + ", " + step + ", " + step + " }";
    return "return { [" + std::to_string(GuideConst::GuideType::SingleBoss2) + "] = { id = 0, open_mode = 2, " + steps +
           " }, [" + std::to_string(GuideConst::GuideType::SingleBossAgain) + "] = { id = 0, open_mode = 2, " + steps +
           " } }";
}

// A client with the eight-floor table and the guide table, started without windows, so that a test
// decides when the page opens. The ears are registered in SetUp and therefore also hear what the
// page sends while it opens.
struct SingleBossPage : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/test_page_prison.tbl", table()}, {"config/guide.tbl", guideTable()}}},
                    Start::NoWindows};
    StageEars ears;

    void SetUp() override {
        t.ctx().gameManager().setServerTime(kSingleBossPageTestNow);
        t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(1);
        // These functions depend on the role's progress in the game. They are switched on by hand
        // so that the page can be opened and shows its help parts; one test turns the assist off
        // again.
        for (int64_t id : {FunctionId::Boss, FunctionId::SingleBoss, FunctionId::ForcesAssist}) {
            t.module<ModuleOpenManager>().setModuleOpen(id, true);
        }
        prison().parseBossHomeConfigData(ConfigManager::getConfig("test_page_prison"));
        t.module<BossManager>().addEventListener<&StageEars::update>(HubE::SINGLE_BOSS_MODEL_UPDATA, &ears);
        prison().addEventListener<&StageEars::gift>(E::OPEN_GIFT_VIEW, &ears);
    }
    SingleBossManager& prison() { return t.module<SingleBossManager>(); }
    // The server's full report: floors up to `open` unlocked, every boss alive and open.
    void report(int open, std::vector<P::pt_self_boss_state> extra = {}, int quick = 0) {
        google::protobuf::RepeatedPtrField<P::pt_self_boss_floor> list;
        P::pt_self_boss_floor* f = list.Add();
        for (int floor = 1; floor <= 8; ++floor) {
            for (int64_t tid : {floor * 10 + 1, floor * 10 + 2}) {
                bool replaced = false;
                for (const auto& s : extra) {
                    replaced = replaced || s.boss_tid() == tid;
                }
                if (!replaced) {
                    *f->add_list() = singleBossPageTestState(tid, false);
                }
            }
        }
        for (const auto& s : extra) {
            *f->add_list() = s;
        }
        prison().parseBossLockStateInfoListMsg(open, quick, list);
    }
    // Goes through the same request event the game uses and then lets a tenth of a second pass for
    // the window to appear. The result is null when the page did not open, so callers assert on it
    // before use.
    SingleBossView* open(DynValue params = {}) {
        t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::BossSelf, params);
        t.advance(0.1);
        return dynamic_cast<SingleBossView*>(t.ui().getOpenedUI("SingleBossView"));
    }
    // Taps the close button of the hub, which holds the page. With no hub open it only lets time
    // pass, so calling it twice does no harm, and one test relies on that.
    void close() {
        if (View* hub = t.ui().getOpenedUI("BossView")) {
            t.tap(*hub->getWidget("btnClose"));
        }
        t.advance(0.1);
    }
    bool visible(SingleBossView& v, const std::string& name) { return v.getWidget(name)->isVisible(); }
    // Floors count from 1 and grid cells from 0. The result can be null for a cell the grid has
    // not built, which tapFloor checks before using it.
    engine::Widget::Ptr cell(SingleBossView& v, int floor) {
        return v.getWidget<engine::GridView>("gridFloor")->getCell(size_t(floor - 1));
    }
    std::string text(const engine::Widget::Ptr& in, const std::string& name) {
        return in->seek<engine::Label>(name)->getText();
    }
    // A tap on the floor's entry in the floor list, dragged into the list's visible part first
    // where it lies outside it, as a player scrolls to it.
    void tapFloor(SingleBossView& v, int floor) {
        auto grid = v.getWidget<engine::GridView>("gridFloor");
        // The bound keeps a list that does not move from looping forever. One cell of travel per
        // drag makes the number of floors enough to get from one end to the other.
        for (int drags = 0; drags <= SingleBossView::FLOOR_MAX_NUM; ++drags) {
            const std::vector<size_t> shown = grid->getVisibleIndices();
            ASSERT_FALSE(shown.empty());
            auto entry = cell(v, floor);
            // Half the grid's height on screen, with its scale included, since the centres
            // compared below are screen positions.
            const double half = grid->getSize().height * grid->getScreenScale().y / 2;
            if (entry && std::abs(t.centreOf(*entry).y - t.centreOf(*grid).y) < half) {
                t.tap(*entry);
                return;
            }
            // A finger moved up brings the later floors in.
            const auto first = grid->getCell(shown.front());
            const double step = first->getSize().height * grid->getScreenScale().y;
            // Compares the wanted index with the middle one shown. With cells 0 to 4 visible, for
            // example, the middle is 2, so floor 6 (index 5) lies later and the finger moves up.
            const bool later = size_t(floor - 1) > shown[shown.size() / 2];
            t.drag(*grid, {0, later ? -step : step});
        }
        ADD_FAILURE() << "floor " << floor << " never came into the floor list's view";
    }
    // Asserts that the alert is open first, so a missing alert fails here by name and not as a
    // null access.
    void tapAlert(const char* button) {
        View* box = t.ui().getOpenedUI("AlertView");
        ASSERT_NE(box, nullptr);
        t.tap(*box->getWidget(button));
    }
    // The enter button shown: the plain one, or the sweep's second one beside the sweep.
    void tapEnter(SingleBossView& v) {
        t.tap(*v.getWidget(visible(v, "quickWt") ? "btnQuickEnter" : "btnEnter"));
    }
};

// Follows three floors through the same set of widgets. The page is opened once and the floors are
// tapped in turn, so a widget left over from the floor before would show as a failure.
TEST_F(SingleBossPage, TheSelectedFloorDecidesTheTipsTheSweepAndTheFloorFace) {
    // All eight floors are open and the quick floor is 8, so the sweep is withheld from floor 2 by
    // its drop limit and not by its height.
    report(8, {}, 8);
    SingleBossView* v = open();
    ASSERT_NE(v, nullptr);
    struct Case {
        int floor;
        bool scoreDes;
        bool noneTip;
        bool sweep;
        bool noneFace;
        bool fightMark;
    };
    // Floor 2 is the odd one: at rebirth 1 it no longer drops, so it loses the sweep and the fight
    // mark and gets the empty tip and the empty face, although both its bosses are alive. Without
    // the sweep the plain enter button has to come back.
    const std::vector<Case> cases{
        {1, true, false, true, false, true},
        {2, false, true, false, true, false},
        {8, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        tapFloor(*v, c.floor);
        EXPECT_EQ(prison().getSelectFloor(), c.floor);
        EXPECT_EQ(visible(*v, "imgScoreDes"), c.scoreDes);
        EXPECT_EQ(visible(*v, "wtNoneTip"), c.noneTip);
        EXPECT_EQ(visible(*v, "quickWt"), c.sweep);
        EXPECT_EQ(visible(*v, "btnEnter"), !c.sweep);
        auto entry = cell(*v, c.floor);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->seekByName("wtNone")->isVisible(), c.noneFace);
        EXPECT_EQ(entry->seekByName("btnLabel")->isVisible(), !c.noneFace);
        EXPECT_EQ(entry->seekByName("imgIconFight")->isVisible(), c.fightMark);
    }
}

// With floor 6 open, 7 and 8 are both locked, but floor 7 has no bosses. That tells apart two
// reasons for a click that selects nothing: one silent, one with a toast.
TEST_F(SingleBossPage, FloorClicksAboveTheOpenFloorToastOnlyWithBossesAndKeepTheSelection) {
    report(6);
    SingleBossView* v = open();
    ASSERT_NE(v, nullptr);
    tapFloor(*v, 3);
    ASSERT_EQ(prison().getSelectFloor(), 3);
    BusRecorder rec(prison(), E::SELECT_FLOOR_CHANGE);
    t.log().clear();

    tapFloor(*v, 3);
    EXPECT_TRUE(rec.lines.empty()) << "the selected floor again changes nothing";
    // Toasts add up over the test, so the count before the clicks is the baseline: unchanged after
    // floor 7, one more after floor 8.
    const size_t toasts = t.toasts().size();
    tapFloor(*v, 7);
    t.advance(0.5);
    EXPECT_EQ(t.toasts().size(), toasts) << "floor 7 has no bosses: no toast";
    tapFloor(*v, 8);
    t.advance(0.5);
    ASSERT_EQ(t.toasts().size(), toasts + 1);
    // The table gives floor 8 a rebirth of 8 and a level of 10 * 8 = 80, which go into the message
    // as text.
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(11114, "8", "80")) << "floor 8's rebirth and level";
    EXPECT_EQ(prison().getSelectFloor(), 3);
    EXPECT_TRUE(rec.lines.empty());
    auto locked = cell(*v, 7);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->seekByName("iconLock")->isVisible());
    EXPECT_EQ(text(locked, "btnLockLabel"), LanguageUtil::getLanguage(70177, "七"));
}

// Both bosses are cooling and differ in their fights left: 11 has three and gets a countdown, 12
// has none and gets the text, even though its relive time lies ahead too.
TEST_F(SingleBossPage, ACardShowsTheCountdownOrTheNoFightsTextAndTheHelpFollowsTheFunction) {
    report(1, {singleBossPageTestState(11, false, kSingleBossPageTestNow + 10, 3), singleBossPageTestState(12, false, kSingleBossPageTestNow + 20, 0)});
    SingleBossView* v = open();
    ASSERT_NE(v, nullptr);
    auto counting = v->getCard(1);
    auto spent = v->getCard(2);
    ASSERT_TRUE(counting && spent);
    EXPECT_TRUE(counting->seekByName("wtRelive")->isVisible());
    EXPECT_EQ(text(counting, "labCDTime"), TimeUtil::secondNormalTime(9)) << "one second less at once";
    EXPECT_FALSE(spent->seekByName("wtRelive")->isVisible());
    EXPECT_EQ(text(spent, "labUpdate"), LanguageUtil::getLanguage(11098));
    EXPECT_TRUE(visible(*v, "btnAllHelp")) << "no cool-down help has started";
    EXPECT_TRUE(spent->seekByName("wtAssist")->isVisible());

    // Together with the 0.1 s of open(), 9.6 s have passed: time for the display to run from 9 to
    // 0, and less than the full 10 s to the relive. The countdown must have stopped by itself.
    t.advance(9.5);
    EXPECT_EQ(text(counting, "labCDTime"), TimeUtil::secondNormalTime(0));
    EXPECT_FALSE(v->isCountdownRunning(1)) << "stopped at 0";

    // The page is closed and opened again around the switch, so this checks how the help parts are
    // set at opening, not a change while the page stands.
    close();
    t.module<ModuleOpenManager>().setModuleOpen(FunctionId::ForcesAssist, false);
    v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(visible(*v, "btnAllHelp"));
    EXPECT_FALSE(v->getCard(2)->seekByName("wtAssist")->isVisible());
}

// The grey look is a hint and not a lock. The quick floor of 1 is what brings up the sweep panel,
// and with it the second enter button that tapEnter then chooses.
TEST_F(SingleBossPage, TheSecondEnterIsGreyWhileEveryBossCoolsButStillEnters) {
    report(1, {singleBossPageTestState(11, false, kSingleBossPageTestNow + 60), singleBossPageTestState(12, false, kSingleBossPageTestNow + 60)}, 1);
    SingleBossView* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(visible(*v, "quickWt"));
    EXPECT_TRUE(v->getWidget("btnQuickEnter")->isGrey());
    BusRecorder rec(prison(), E::REQUEST_ENTER_BOSS_HOME_MAP);
    tapEnter(*v);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"REQUEST_ENTER_BOSS_HOME_MAP nil"}));
}

// Floor 2 is open but past its drops, so entering is held back by a question. The names of its
// buttons mislead: yes looks for a better floor, and no goes in.
TEST_F(SingleBossPage, AnEnterOnAFloorWithoutDropsAsksFirstAndItsNoButtonStillEnters) {
    report(2);
    SingleBossView* v = open();
    ASSERT_NE(v, nullptr);
    tapFloor(*v, 2);
    // Created after the floor is chosen and before the first tap, so that an empty record proves
    // the tap alone sent no request.
    BusRecorder rec(prison(), E::REQUEST_ENTER_BOSS_HOME_MAP);
    tapEnter(*v);
    EXPECT_TRUE(rec.lines.empty()) << "the alert comes first";
    t.advance(0.1);
    EXPECT_NE(t.ui().getOpenedUI("AlertView"), nullptr);
    tapAlert("btnNo");
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"REQUEST_ENTER_BOSS_HOME_MAP nil"})) << "its no button enters";

    // The yes button goes to the highest floor with a boss to fight: floor 2 itself here.
    rec.lines.clear();
    tapEnter(*v);
    t.advance(0.1);
    tapAlert("btnYes");
    t.advance(0.5);
    // Yes changes the floor at most; it does not enter. As the floor it finds is the one already
    // chosen, the selection stays and a toast tells the player so.
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_EQ(prison().getSelectFloor(), 2);
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(11118));
}

// The gift prompt hangs on a change of floor, and opening the page can itself change the floor.
// The test separates that change from the player's own and then checks that a second visit stays
// quiet.
TEST_F(SingleBossPage, TheFirstOpenGiftPromptComesOncePerLoginAndNeverOnTheOpeningFloorChange) {
    // Floor 1 has no boss to fight and its item boss is locked.
    report(3, {singleBossPageTestState(11, false, kSingleBossPageTestNow + 60), singleBossPageTestState(12, true), singleBossPageTestState(31, false, kSingleBossPageTestNow + 60), singleBossPageTestState(32, true)});
    // Chosen before opening so that the page has a floor to leave: going from 1 to 3 at opening is
    // a floor change that must not ask for the gift.
    prison().setSelectFloor(1);
    SingleBossView* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(prison().getSelectFloor(), 3) << "no floor drops with a living boss: the open floor";
    EXPECT_EQ(ears.gifts, 0) << "not on the activation's own floor change";
    tapFloor(*v, 1);
    EXPECT_EQ(ears.gifts, 1);
    EXPECT_TRUE(prison().getFisrtMark());
    // Leaves floor 1 and comes back. The first mark set above is what keeps the count at 1.
    tapFloor(*v, 2);
    tapFloor(*v, 1);
    EXPECT_EQ(ears.gifts, 1) << "once per login";
}

// An animation belongs to a change seen while the page stands. A flag noted earlier is dropped at
// opening, and one noted later goes out with a single update.
TEST_F(SingleBossPage, PendingAnimationsAreDroppedAtOpeningAndAFlaggedOnePlaysOnce) {
    report(1);
    // A relive and a death noted before the page opens.
    P::pt_self_boss_floor f;
    *f.add_list() = singleBossPageTestState(11, false, kSingleBossPageTestNow + 60);
    prison().parseBossLockStateInfoMsg(f);
    ASSERT_TRUE(prison().isDeadAction(11));
    SingleBossView* v = open();
    ASSERT_NE(v, nullptr);
    // An update without a space has no action. The opening may send as many refreshes as it likes
    // as long as none of them plays the old death.
    for (const std::string& u : ears.updates) {
        EXPECT_EQ(u.find(' '), std::string::npos) << u;
    }
    ears.updates.clear();
    P::pt_self_boss_floor back;
    *back.add_list() = singleBossPageTestState(11, false, 0);
    prison().parseBossLockStateInfoMsg(back);
    // The boss's own refresh, then the singleBossPageTestState change's: the relive goes out once.
    EXPECT_EQ(ears.updates, (std::vector<std::string>{"2", "1 die01", "2", "1"}));
}

// The two ways of clearing the flag run in turn on one client: a click on the open floor, and
// closing the page while that floor is selected.
TEST_F(SingleBossPage, TheNewFloorFlagClearsOnAClickOnTheOpenFloorOrOnLeavingOnIt) {
    NewOpenTipManager& tips = t.module<NewOpenTipManager>();
    for (bool byClick : {true, false}) {
        SCOPED_TRACE(byClick);
        report(2);
        // Set by hand, because the reports here keep the same active floor and would not mark the
        // function new by themselves.
        tips.setFlagValue(NewOpenTipManager::NewKey::NewSingleBoss, true);
        SingleBossView* v = open();
        ASSERT_NE(v, nullptr);
        // Moves away from the open floor first. The flag surviving this proves that a click on a
        // floor below leaves it alone.
        tapFloor(*v, 1);
        ASSERT_TRUE(tips.getFlagValue(NewOpenTipManager::NewKey::NewSingleBoss));
        if (byClick) {
            tapFloor(*v, 2);
            EXPECT_FALSE(tips.getFlagValue(NewOpenTipManager::NewKey::NewSingleBoss));
        } else {
            tapFloor(*v, 2);
            // The tap on floor 2 just above has already cleared the flag, so it is raised again to
            // see what closing alone does.
            tips.setFlagValue(NewOpenTipManager::NewKey::NewSingleBoss, true);
            close();
            EXPECT_FALSE(tips.getFlagValue(NewOpenTipManager::NewKey::NewSingleBoss));
        }
        close();
    }
}

// While a guide runs, the page lets through the tap its step asks for and answers others with a
// mask click. The guide and its step are set before opening, as the page is expected to come up
// already in the guide.
TEST_F(SingleBossPage, TheGuidesPointAtTheirCardsRefuseOthersAndMoveOn) {
    report(1);
    GuideManager& guide = t.module<GuideManager>();
    BusRecorder rec(t.bus(), Event::FORCE_GUIDE_MASK_CLICK, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);

    guide.setCurrentGuideTid(GuideConst::GuideType::SingleBoss2);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Two, true);
    SingleBossView* v = open();
    ASSERT_NE(v, nullptr);
    t.advance(0.1);
    // Drops what the opening itself raised, so the record below holds the answers to the taps
    // alone.
    rec.lines.clear();
    t.tap(*v->getCard(1));
    tapEnter(*v);
    // Step two points at the second card. The first card and the enter button are both refused,
    // one mask click for each.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK", "FORCE_GUIDE_MASK_CLICK"}));
    rec.lines.clear();
    t.tap(*v->getCard(2));
    // The right card moves the guide on to step 3, and the page then refuses to be closed by the
    // player while the guide goes on.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 3 true true nil"}));
    EXPECT_TRUE(v->getNoClose());
    close();

    // The second prison guide moves from step three to four at the enter.
    guide.setCurrentGuideTid(GuideConst::GuideType::SingleBossAgain);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    v = open();
    ASSERT_NE(v, nullptr);
    t.advance(0.1);
    rec.lines.clear();
    t.tap(*v->getCard(1));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK"})) << "no card at other steps";
    rec.lines.clear();
    tapEnter(*v);
    ASSERT_EQ(rec.lines.size(), 1u);
    // Compares just the start of the line, since the step number and the first flag are what
    // matters here; what follows them is left open.
    EXPECT_EQ(rec.lines[0].rfind("GUIDE_EVENT_GUIDE_STEP_CHANGE 4 true", 0), 0u) << rec.lines[0];
}

// A link may name a boss, a floor or both. An unknown boss is logged, but the floor beside it
// still counts.
TEST_F(SingleBossPage, ALinkToAnUnknownBossStillSelectsItsFloorAndWarns) {
    report(4);
    t.log().clear();
    auto params = DynTable::make();
    params->set("bossTid", DynValue(int64_t(999)));
    // The floor is handed over as text while the tid is a number, so the page has to accept a
    // floor in string form.
    params->set("floor", DynValue(std::string("3")));
    SingleBossView* v = open(DynValue(params));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(prison().getSelectFloor(), 3);
    EXPECT_TRUE(t.log().contains("999"));

    // A known boss brings its own floor.
    v->setParam({.bossTid = 21, .floor = std::nullopt});
    EXPECT_EQ(prison().getSelectFloor(), 2);
    EXPECT_EQ(prison().getSelectBossTid(), 21);
}

} // namespace

namespace {

// Floor 1: 11 with three best items for career 2, 12 with two.
const char* kDropFloor = R"(return {
    [1] = { map_id = 4001, boss_list = {
        [11] = { tid = 11, boss_pox = 1, veiw_item1 = 900001, veiw_itemp = 0 },
        [12] = { tid = 12, boss_pox = 2, veiw_item1 = 900003, veiw_itemp = 0 },
    } },
})";

// Brings its own prison, award and item tables, so the drops shown depend on nothing from the
// shipped data. Items 2 and 4 carry job 2 and item 1 carries job 0, and the test's role has career
// 2.
struct SingleBossPageDrops : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/test_drop_prison.tbl", kDropFloor},
                                             {"config/award_config.tbl", R"(return {
        [900001] = { list = { { tid = 1, num = 1 }, { tid = 2, num = 1 }, { tid = 4, num = 1 } } },
        [900003] = { list = { { tid = 2, num = 1 }, { tid = 4, num = 1 } } },
    })"},
                                             {"config/item_data.tbl", R"(return {
        [1] = { name = "a", type = 1, subtype = 1, sort = 1, job = 0, max_num = 9, default_color = 2, icon = {1} },
        [2] = { name = "b", type = 2, subtype = 1, sort = 2, job = 2, max_num = 1, default_color = 4, icon = {2} },
        [4] = { name = "d", type = 2, subtype = 2, sort = 4, job = 2, max_num = 1, default_color = 5, icon = {4} },
    })"}}},
                    Start::NoWindows};
};

// The slots are reused from boss to boss. Choosing the longer list first fills slot 3, so a slot
// that is not emptied afterwards would go on showing the first boss's item.
TEST_F(SingleBossPageDrops, ABossWithFewerBestDropsEmptiesTheSlotsPastItsList) {
    t.module<RoleManager>().getRoleBaseVo().setCareer(2);
    for (int64_t id : {FunctionId::Boss, FunctionId::SingleBoss}) {
        t.module<ModuleOpenManager>().setModuleOpen(id, true);
    }
    SingleBossManager& prison = t.module<SingleBossManager>();
    prison.parseBossHomeConfigData(ConfigManager::getConfig("test_drop_prison"));
    google::protobuf::RepeatedPtrField<P::pt_self_boss_floor> list;
    P::pt_self_boss_floor* f = list.Add();
    *f->add_list() = singleBossPageTestState(11, false);
    *f->add_list() = singleBossPageTestState(12, false);
    prison.parseBossLockStateInfoListMsg(1, 0, list);
    t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::BossSelf, DynValue{});
    t.advance(0.1);
    auto* page = dynamic_cast<SingleBossView*>(t.ui().getOpenedUI("SingleBossView"));
    ASSERT_NE(page, nullptr);
    // Treats a hidden slot, a slot without a grid and a grid without props alike as empty, so the
    // test does not depend on how the page empties a slot.
    auto shown = [&](int n) -> std::optional<int64_t> {
        auto slot = page->getWidget("bestDrop" + std::to_string(n));
        const PropsGrid* grid = PropsGrid::findItem(*slot);
        if (!slot->isVisible() || !grid || !grid->getPropsVo()) {
            return std::nullopt;
        }
        return grid->getPropsVo()->getTid();
    };
    t.tap(*page->getCard(1));
    ASSERT_EQ(prison.getSelectBossTid(), 11);
    EXPECT_EQ(shown(3), 4);
    t.tap(*page->getCard(2));
    // Slot 1 shows item 2, the first of group 900003, which proves that the slots were filled anew
    // and not merely cut short.
    EXPECT_EQ(shown(1), 2);
    EXPECT_EQ(shown(3), std::nullopt) << "not the first boss's third item";
}

} // namespace

namespace {

// The page opened in its hub: on every floor the item boss (place 2) locked, the normal boss
// (place 1) cooling with an assist under way.
struct SingleBossCards : SingleBossPage {
    SingleBossView* v = nullptr;
    void SetUp() override {
        // The base part loads the table and registers the ears, so it has to run before the report
        // and the opening.
        SingleBossPage::SetUp();
        std::vector<P::pt_self_boss_state> states;
        for (int floor = 1; floor <= 8; ++floor) {
            states.push_back(singleBossPageTestState(floor * 10 + 1, false, kSingleBossPageTestNow + 600));
            // Changes the state just added through back(), so it must stay between the two
            // push_back calls. It marks the assist of the cooling boss as started, for the assist
            // button tapped in the first test.
            states.back().set_is_start(CampConst::SingleBossCDType::START);
            states.push_back(singleBossPageTestState(floor * 10 + 2, true));
        }
        report(8, states);
        v = open();
        ASSERT_NE(v, nullptr);
        // Gives the stage a second to bring up its models and cards, whose drawn positions the
        // taps below rely on.
        t.advance(1.0);
    }
};

} // namespace

// A player taps the cards where the prison's stage draws them: each chooses its boss, the
// locked item boss's opens its gift window, and the assist button shows its tip.
TEST_F(SingleBossCards, ATapWhereACardIsDrawnChoosesItsBossAndALockedOneOpensItsGift) {
    BusRecorder ear(prison(), E::SELECT_BOSS_CHANGE);
    const int floor = prison().getSelectFloor();
    ASSERT_GT(floor, 0);
    // Takes the locked card first and the cooling one second. On floor 8, for example, the
    // selection has to become 82 and then 81.
    for (int index : {2, 1}) {
        SCOPED_TRACE(index);
        auto card = v->getCard(index);
        ASSERT_TRUE(card);
        ASSERT_FALSE(t.uiSystem().isInTree(*card)) << "the card stands on the stage's canvas";
        ASSERT_TRUE(t.uiSystem().isInTouchOrder(*card));
        t.tap(*card);
        EXPECT_EQ(prison().getSelectBossTid(), floor * 10 + index);
    }
    EXPECT_EQ(ear.lines.size(), 2u);
    EXPECT_EQ(ears.gifts, 1) << "only the locked item boss's card opens the gift window";

    auto acc = v->getCard(1)->seekByName("btnAcc");
    ASSERT_TRUE(acc);
    ASSERT_TRUE(acc->isShownOnScreen());
    t.tap(*acc);
    EXPECT_TRUE(v->getCard(1)->seekByName("wtAssitTip")->isShownOnScreen());
    EXPECT_TRUE(v->getWidget("wtHiddenTip")->isVisible());
}

// Each card frames its boss's model from below the feet to the shoulders; a tap where the floor
// draws the model above its card goes through the hub's background into the floor's scene:
// the model's touch is written down, and nothing else happens.
TEST_F(SingleBossCards, ATapOnAFloorModelAboveItsCardReachesItsTouch) {
    auto* hub = t.ui().getView<BossView>(BossView::kModuleName);
    ASSERT_NE(hub, nullptr);
    View3DSingleBossModelComponent* floor = hub->getPrisonStage();
    ASSERT_NE(floor, nullptr);
    const int64_t selected = prison().getSelectBossTid();
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        engine::Node::Ptr place = floor->anchor("Node", index);
        ASSERT_NE(place, nullptr);
        std::shared_ptr<engine::TouchShape> shape;
        // Keeps the first touch shape found among the children of the place; the loop runs on but
        // does not replace it.
        for (const engine::Node::Ptr& child : place->getChildren()) {
            shape = shape ? shape : child->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
        }
        ASSERT_NE(shape, nullptr) << "the model stands on its place with its touch shape";
        // Takes a point at nine tenths of the touch shape's height, above the card's upper edge,
        // and carries it from the place's own space to the world and then to the screen.
        const engine::Vector2 at =
            floor->getView3D()->projectToRect(place->localToWorld({0, shape->height * 0.9, 0}), nullptr).value();
        const engine::Widget* top = t.uiSystem().topWidgetAt(at);
        // The hub's background must be the topmost widget at that point. If a card or another
        // widget covered it, the tap would end there and the model would not be reached.
        EXPECT_EQ(top, hub->getWidget("imgFsBg").get())
            << "the model lies under " << (top ? ClientFixture::widgetPath(*top) : "nothing");
        t.tap(at.x, at.y);
        EXPECT_TRUE(t.log().contains("singboss model touched, no action bound: " + std::to_string(index)));
    }
    EXPECT_EQ(prison().getSelectBossTid(), selected) << "a model's touch chooses no boss";
    EXPECT_EQ(ears.gifts, 0);
}
