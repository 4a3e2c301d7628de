/*
 * Checks the figure window and the data behind it: tab constants, the hub's red points, opening by
 * bus event, and the rows that the weapon managers read from the shipped tables. The fixture
 * starts a loaded client and records two red-point events, so tests can compare the exact messages
 * that a hub call sends. For the window to open, the tests first unlock the tab functions and mark
 * the tab's growth line as having its data. Test pages can replace the real tabs to log the order
 * in which they are activated and handed parameters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "core/global/ConfigManager.h"
#include "core/global/CoreEvents.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "game/base/view/ITabPage.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/figure/FigureController.h"
#include "game/figure/FigureEvents.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/model/WingManager.h"
#include "game/figure/view/FigureView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;
using Lines = std::vector<std::string>;
namespace FigureTab = FigureConst::TabType;

// ---- constants

TEST(FigureConstants, TabsFunctionIdsAndTables) {
    auto list = FigureConst::getTypeList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].type, FigureTab::WeaponTab.type);
    EXPECT_EQ(list[1].type, FigureTab::Wing.type);
    // Overwrites an entry of the returned list; a shared static list would show the change in the
    // next call.
    list[0] = FigureTab::Wing;
    EXPECT_EQ(FigureConst::getTypeList()[0].type, FigureTab::WeaponTab.type) << "a fresh list each call";

    EXPECT_EQ(FigureConst::getFunctionIdByType(1), std::optional<int64_t>(F::Wing));
    EXPECT_EQ(FigureConst::getFunctionIdByType(3), std::optional<int64_t>(F::RightWeapon));
    // Type 2 has no function id. The hub has to cope with that when it reads red points, as
    // ANewFunctionFlagReadsRed checks.
    EXPECT_EQ(FigureConst::getFunctionIdByType(2), std::nullopt);
    EXPECT_EQ(FigureConst::getCfgDataByType(1), &FigureConst::Wing_Cfg);
    EXPECT_EQ(FigureConst::getCfgDataByType(1)->AdvCfg, "wing_upgrade");
    // A tab may have a function id and still no config entry, so callers must expect a null
    // pointer here.
    EXPECT_EQ(FigureConst::getCfgDataByType(3), nullptr);
}

// A step spans ten levels, and the level within it runs from 1 to 10. Level 10 is therefore still
// step 1 level 10, and level 11 starts step 2 at level 1. Level 0 follows the same count and gives
// step 0 level 10.
TEST(FigureConstants, StepsOfALevel) {
    struct Case {
        int64_t lv, step, level;
    };
    // A level below 0 reads as 0.
    for (const Case& c :
         {Case{0, 0, 10}, Case{1, 1, 1}, Case{10, 1, 10}, Case{11, 2, 1}, Case{50, 5, 10}, Case{-3, 0, 10}}) {
        SCOPED_TRACE(c.lv);
        const FigureConst::Step s = FigureConst::getStepByLv(c.lv);
        EXPECT_EQ(s.step, c.step);
        EXPECT_EQ(s.level, c.level);
    }
}

// ---- the client

// A tab page that writes down the parameters it is handed.
std::vector<std::string>& pageLog() {
    // Shared by the pages and kept for the whole test run, so the fixture clears it before each
    // test.
    static std::vector<std::string> log;
    return log;
}

// Stands in the tab slots in place of the real pages, so a test can see whether a page was
// activated again or just handed a new parameter.
class FigurePage : public View, public ITabPage {
public:
    GAME_VIEW(FigurePage, View);
    using View::View;
    void active(const ViewArgs& args) override {
        View::active(args);
        pageLog().push_back(getName() + " active");
    }
    bool deactive() override { return View::deactive(); }
    void setParam(const ViewArgs& args) override {
        const DynValue* v = args.find<DynValue>(0);
        // A missing first argument and one that is not an integer are both logged as "none", so a
        // lost parameter shows up as a plain text difference.
        pageLog().push_back(getName() + " param " + (v && v->isInt() ? std::to_string(v->intValue()) : "none"));
    }
};

// A loaded client with a recorder on the two red-point events. Members are built in order and
// destroyed in reverse, so the recorder must stay below the client whose bus it listens to.
struct Figure : ::testing::Test {
    ClientFixture t{Start::Loaded};
    BusRecorder spy{t.bus(), Event::UPDATE_FIGURE_REDPOINTS, Event::MAIN_MENU_REDPOINTS_CHANGE};

    Figure() { pageLog().clear(); }
    FigureMainManager& hub() { return t.module<FigureMainManager>(); }
    FigureView* view() { return dynamic_cast<FigureView*>(t.ui().getOpenedUI("FigureView")); }
    // Both functions behind the two tabs are opened, so a refusal to open the window cannot come
    // from a locked function.
    void unlockTabs() {
        t.module<ModuleOpenManager>().setModuleOpen(F::Wing, true);
        t.module<ModuleOpenManager>().setModuleOpen(F::RightWeapon, true);
    }
    void addPages() {
        for (const char* name : {"WingView", "RightWeaponTab"}) {
            // Replaces the rows that a loaded client already has under these names. Call it before
            // the window is opened, so that the tabs create the test pages.
            t.uiList().replace<FigurePage>(name, UIRow::of(std::string("test/") + name, UIDefine::TAB, std::nullopt));
        }
    }
    // Asks for the window over the bus, as game code would. Without a tab an empty request is sent
    // and the parameter is ignored; the controller then takes tab type 1.
    void open(std::optional<int64_t> tab, DynValue param = {}) {
        std::optional<TabRequest> r;
        if (tab) {
            r = TabRequest{};
            r->tabType = tab;
            r->tabParam = std::move(param);
        }
        t.bus().dispatchEvent(Event::OPEN_FIGURE_VIEW, r);
    }
};

TEST_F(Figure, ATabTypeFindsItsGrowthLine) {
    // The cast turns the manager into a pointer to its growth-line base, so both sides compare the
    // address of the same subobject.
    EXPECT_EQ(&hub().getManagerByTabType(1), static_cast<IGrowthLine*>(&t.module<WingManager>()));
    EXPECT_EQ(&hub().getManagerByTabType(3), static_cast<IGrowthLine*>(&t.module<GrowRightWeaponManager>()));
    // A type without a line of its own gets the base manager. Its data flag is false, which is
    // what keeps the window shut for such a type.
    EXPECT_EQ(&hub().getManagerByTabType(2), static_cast<IGrowthLine*>(&t.module<FigureBaseManager>()));
    EXPECT_FALSE(hub().getManagerByTabType(2).getIsRecInitData());
}

TEST_F(Figure, StepLabelsJoinTheStepWordAndTheSuffix) {
    // Level 11 is step 2 level 1, and level 50 below is step 5 level 10, so the labels start with
    // "2" and "5".
    EXPECT_EQ(FigureConst::getStepLabByLv(11),
              "2" + LanguageUtil::getLanguage(2804) + "1" + LanguageUtil::getLanguage(2031));
    EXPECT_EQ(FigureConst::getImgStepByLv(50),
              "5" + LanguageUtil::getLanguage(2804) + "10" + LanguageUtil::getLanguage(202094));
}

TEST_F(Figure, TheWeaponHandsShareOneTabAndOnlyChangesArePassedOn) {
    const std::string right = std::to_string(F::RightWeapon);
    hub().setWeaponTabRedPoint(F::LeftWeapon, true);
    // The tab is red while either hand is. The left hand is still red, so this report changes
    // nothing and sends no message; the two lines below both come from the first call. The menu
    // event carries the right hand's id whichever hand reported.
    hub().setWeaponTabRedPoint(F::RightWeapon, false);
    EXPECT_EQ(spy.lines, (Lines{"MAIN_MENU_REDPOINTS_CHANGE " + right + " true", "UPDATE_FIGURE_REDPOINTS 3 true"}));
    EXPECT_TRUE(hub().getRedPointState(3));

    spy.clear();
    // The right hand was already off, so now the last red hand goes out and the shared tab turns
    // off with it.
    hub().setWeaponTabRedPoint(F::LeftWeapon, false);
    EXPECT_EQ(spy.lines, (Lines{"MAIN_MENU_REDPOINTS_CHANGE " + right + " false", "UPDATE_FIGURE_REDPOINTS 3 false"}));

    spy.clear();
    hub().setWeaponTabRedPoint(F::LeftWeapon, false);
    hub().setRedPointState(3, false);
    EXPECT_TRUE(spy.lines.empty()) << "the same value twice";
    // A tab that was switched off stays in the map as false and is not erased. That stored value
    // is what the repeated reports were compared with.
    EXPECT_EQ(hub().getAllRedPointState(), (std::map<int, bool>{{3, false}}));
}

TEST_F(Figure, ARestartForgetsTheTabFlagsSoTheFirstReportGoesThrough) {
    hub().setRedPointState(1, true);
    // Leaves false stored, the same value that is reported after the restart. Had the flag
    // survived, that report would count as unchanged and be swallowed.
    hub().setRedPointState(1, false);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(hub().getAllRedPointState().empty());
    // Drops the messages of the two calls above and of the restart, so that what remains comes
    // from the next report.
    spy.clear();
    hub().setRedPointState(1, false);
    EXPECT_EQ(spy.only("UPDATE_FIGURE_REDPOINTS"), (Lines{"UPDATE_FIGURE_REDPOINTS 1 false"}));
}

TEST_F(Figure, ANewFunctionFlagReadsRed) {
    hub().setRedPointState(1, false);
    EXPECT_FALSE(hub().getRedPointState(1));
    EXPECT_FALSE(hub().getRedPointState(3)) << "no flag and no new-function flag";
    // The stored flag for tab 1 stays false. The read turns red because it also looks at the
    // new-function flag, found through the tab's function id.
    t.module<NewOpenTipManager>().setFlagValue(int(F::Wing), true);
    EXPECT_TRUE(hub().getRedPointState(1));
    EXPECT_FALSE(hub().getRedPointState(2)) << "a type without a function id";
}

TEST_F(Figure, NoWindowOpensBeforeTheLineHasItsData) {
    // With the functions unlocked, what stops the window is the missing data.
    unlockTabs();
    // Type 3 has its own line, which has not received data yet; type 2 falls back to the base
    // manager. Both must end in the same toast, with the asked type at its end.
    for (int64_t type : {3, 2}) {
        SCOPED_TRACE(type);
        open(type);
        EXPECT_EQ(view(), nullptr);
        ASSERT_FALSE(t.toasts().empty());
        EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(FigureController::kNotReadyText) + std::to_string(type));
        t.advance(1.0);
    }
    open(std::nullopt);
    EXPECT_EQ(view(), nullptr);
    // The toast ends in 1 because a request without a tab is treated as one for the wing tab.
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(FigureController::kNotReadyText) + "1");
}

TEST_F(Figure, TheWindowOpensOnceAndFollowsTheAskedTab) {
    unlockTabs();
    addPages();
    // The flags are set by hand in place of server data; without them the controller shows a toast
    // and opens nothing.
    t.module<WingManager>().setIsRecInitData(true);
    t.module<GrowRightWeaponManager>().setIsRecInitData(true);
    // Puts a red point on the weapon tab, so the check below also shows that a request without a
    // tab still opens on wings and is not drawn to the red tab.
    hub().setRedPointState(3, true);

    open(std::nullopt);
    FigureView* w = view();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getNowTabType(), FigureTab::Wing.type);
    EXPECT_EQ(w->getQsList(), (std::vector<std::string>{LanguageUtil::getLanguage(FigureView::kWingHelpText)}));
    EXPECT_EQ(t.module<FigureController>().getView(), w);

    open(3, DynValue(int64_t(7)));
    EXPECT_EQ(view(), w) << "the window is reused";
    EXPECT_EQ(w->getNowTabType(), FigureTab::WeaponTab.type);
    EXPECT_EQ(w->getQsList(), (std::vector<std::string>{LanguageUtil::getLanguage(FigureView::kWeaponHelpText)}));
    open(3, DynValue(int64_t(8)));
    // The second request for tab 3 reaches the page as a parameter alone, without activating it
    // again. The wing page gets no parameter, because the first request carried none.
    EXPECT_EQ(pageLog(),
              (Lines{"WingView active", "RightWeaponTab active", "RightWeaponTab param 7", "RightWeaponTab param 8"}));
    EXPECT_TRUE(w->getIsCloseBtnState());

    t.ui().close("FigureView");
    t.advance(0.5);
    EXPECT_EQ(t.module<FigureController>().getView(), nullptr);
    // Counted after the first close, so what the first opening caches is part of the baseline. The
    // second opening and close must come back to the same counts.
    const LiveCounts closed = t.liveCounts();
    open(1);
    ASSERT_NE(view(), nullptr);
    t.ui().close("FigureView");
    t.advance(0.5);
    EXPECT_EQ(t.module<FigureController>().getView(), nullptr);
    EXPECT_EQ(t.liveCounts(), closed) << "the close listener is one registration";
}

TEST_F(Figure, TheTabsShowTheHubsRedPoints) {
    unlockTabs();
    t.module<WingManager>().setIsRecInitData(true);
    hub().setRedPointState(3, true);
    open(1);
    FigureView* w = view();
    ASSERT_NE(w, nullptr);
    auto badged = [&](int64_t type) {
        // A missing tab button reads the same as one without a badge. The two EXPECT_TRUE checks,
        // one for each type, show that both buttons exist.
        for (const auto& b : w->getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return b->getChildByName(ThingTipIcon::kAreaName) != nullptr;
            }
        }
        return false;
    };
    // These flags were set before the window opened, so the badge comes from the state read at
    // opening; the changes below test the updates while it is open.
    EXPECT_TRUE(badged(3));
    EXPECT_FALSE(badged(1));
    hub().setRedPointState(1, true);
    hub().setRedPointState(3, false);
    EXPECT_TRUE(badged(1));
    EXPECT_FALSE(badged(3));
}

// ---- tables

TEST_F(Figure, TheShippedTablesHaveTheirRows) {
    struct Case {
        const char* table;
        size_t rows;
    };
    // Two weapon sets of 8, with 50 levels and 5 stars for each weapon, give the 400 and 40 rows
    // of the upgrade tables.
    const Case cases[] = {
        {"grow_right_hand", 8},
        {"grow_left_hand", 8},
        {"grow_right_hand_upgrade", 400},
        {"grow_left_hand_upgrade", 400},
        {"grow_right_hand_skin_upgrade", 40},
        {"grow_left_hand_skin_upgrade", 40},
        {"grow_right_hand_skill_upgrade", 10},
        {"grow_left_hand_skill_upgrade", 8},
        {"grow_right_hand_spirit", 6},
        {"grow_left_hand_spirit", 6},
        {"grow_right_hand_spirit_pos", 6},
        {"grow_left_hand_spirit_pos", 6},
        {"grow_right_hand_soul", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        size_t rows = 0;
        // Counts what the loader hands out, so a row dropped while reading would lower the count.
        ConfigManager::forEachRow(c.table, [&](const ConfigManager::RowKey&, const cfg::View&) { ++rows; });
        EXPECT_EQ(rows, c.rows);
    }
    EXPECT_FALSE(t.log().contains("config/grow_")) << "no table error";
    for (const char* line :
         {"init controller : FigureController", "init model : FigureMainManager", "init model : GrowLeftWeaponManager",
          "init model : GrowRightWeaponManager", "init model : WingManager",
          "GrowLeftWeaponManager read 468 weapon table rows", "GrowRightWeaponManager read 473 weapon table rows"}) {
        EXPECT_TRUE(t.log().contains(line)) << line;
    }
}

TEST_F(Figure, RowsAreFoundByTheirKeys) {
    const auto& left = t.module<GrowLeftWeaponManager>();
    const auto& right = t.module<GrowRightWeaponManager>();
    ASSERT_NE(left.getLvUpBaseVoByTidAndLv(201, 1), nullptr);
    // Level rows are keyed by tid * 1000 + level, so weapon 201 at level 1 is row 201001.
    EXPECT_EQ(left.getLvUpBaseVoByTidAndLv(201, 1)->row().where("lv"), "grow_left_hand_upgrade[201001].lv");
    ASSERT_NE(left.getLvUpBaseVoByTidAndLv(208, 50), nullptr);
    EXPECT_EQ(left.getLvUpBaseVoByTidAndLv(208, 50)->getLv(), 50);
    const auto* top = right.getStarUpBaseVoByTidAndStar(108, 5);
    ASSERT_NE(top, nullptr);
    // Star rows use a factor of 100 instead: weapon 108 at 5 stars is row 10805.
    EXPECT_EQ(top->row().where("star"), "grow_right_hand_skin_upgrade[10805].star");
    EXPECT_EQ(top->getAttList(), (std::vector<KeyValueVo>{{103, 5334}, {104, 5334}, {111, 1778}}));
    // One past the last level, and below one past the last star: a lookup outside the table
    // answers null and does not fall back to the highest row.
    EXPECT_EQ(left.getLvUpBaseVoByTidAndLv(201, 51), nullptr);
    EXPECT_EQ(right.getStarUpBaseVoByTidAndStar(108, 6), nullptr);
    EXPECT_EQ(right.getWeaponBaseVoByTid(201), nullptr) << "the other hand's weapon";

    // The level special attribute opens at level 10.
    const auto spe = right.getSpeAttVoAndLvByTid(101);
    ASSERT_TRUE(spe);
    EXPECT_EQ(spe->att, KeyValueVo(307, 100));
    EXPECT_EQ(spe->lv, 10);
    // A tid without such an attribute gives an empty result, so callers must test it before
    // reading att or lv.
    EXPECT_FALSE(right.getSpeAttVoAndLvByTid(109));

    const auto* weapon = right.getWeaponBaseVoByTid(102);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->getActiveItem(2), std::optional<int64_t>(1020202));
    EXPECT_EQ(weapon->getModel(3), std::optional<int64_t>(3008));
    // An index without an entry answers nothing; it does not fall back to another one.
    EXPECT_EQ(weapon->getActiveItem(4), std::nullopt);
    EXPECT_EQ(weapon->getMaterial(), 1000103);

    // Colour 5 before colour 6 (200 - colour, higher first), then by tid.
    std::vector<int64_t> order;
    for (const WeaponBaseVo* w : left.getWeaponBaseVoList()) {
        order.push_back(w->getTid());
    }
    EXPECT_EQ(order, (std::vector<int64_t>{201, 202, 203, 204, 205, 206, 207, 208}));
}

TEST_F(Figure, AStarRowsSkillIsReadAtTheCareer) {
    const auto& right = t.module<GrowRightWeaponManager>();
    // Weapon 101 lists a skill per career, counted from 1, while weapon 102 answers the same skill
    // whichever career asks. Both forms are read through getSkillId.
    const auto* perCareer = right.getStarUpBaseVoByTidAndStar(101, 1);
    const auto* shared = right.getStarUpBaseVoByTidAndStar(102, 3);
    const auto* left = t.module<GrowLeftWeaponManager>().getStarUpBaseVoByTidAndStar(208, 5);
    ASSERT_TRUE(perCareer && shared && left);
    EXPECT_EQ(perCareer->getSkillId(2), std::optional<int64_t>(12030));
    EXPECT_EQ(perCareer->getSkillId(4), std::nullopt) << "a list shorter than the career";
    for (int career : {1, 2, 3}) {
        EXPECT_EQ(shared->getSkillId(career), std::optional<int64_t>(12032));
        EXPECT_EQ(left->getSkillId(career), std::optional<int64_t>(12057));
    }
    const auto* skill = right.getSkillBaseVoById(12032);
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(skill->getDecByLv(5));
    // The text still holds its colour code, so whoever shows it needs a label that understands
    // colour markup.
    EXPECT_NE(skill->getDecByLv(5)->find("#74fd54"), std::string_view::npos);
    // Past the last level there is no description, and the result is empty.
    EXPECT_FALSE(skill->getDecByLv(6));
}

// Covers the spirit holes, the stones that fit them, and the souls, which are read from the right
// hand's table.
TEST_F(Figure, HolesStonesAndSouls) {
    const auto& left = t.module<GrowLeftWeaponManager>();
    const auto& right = t.module<GrowRightWeaponManager>();
    for (int64_t hole = 1; hole <= FigureConst::SPIRIT_POS_COUNT; ++hole) {
        SCOPED_TRACE(hole);
        const auto* l = left.getSpiritPosBaseVoByPos(hole);
        const auto* r = right.getSpiritPosBaseVoByPos(hole);
        ASSERT_TRUE(l && r);
        EXPECT_EQ(l->getZhuansheng(), hole);
        EXPECT_EQ(r->getZhuansheng(), hole);
        // The stone ids of the two hands do not overlap: hole 1 takes 1061001 on the left and
        // 1061007 on the right. A mixed-up table would show here at once.
        EXPECT_EQ(l->getStoneSet(), (std::set<int64_t>{1061000 + hole}));
        EXPECT_EQ(r->getStoneSet(), (std::set<int64_t>{1061006 + hole}));
    }
    EXPECT_EQ(left.getSpiritPosBaseVoByPos(7), nullptr);

    const auto* stone = right.getSpiritBaseVoByTid(1061011);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->getEffect(), 8115);
    EXPECT_EQ(stone->getRareAttList(), (std::vector<KeyValueVo>{{222, 200}, {232, 2000}, {226, 200}})) << "row order";
    // The full list has six entries, three more than the rare list checked above.
    EXPECT_EQ(stone->getAllAttList().size(), 6u);
    EXPECT_EQ(stone->getRareAttDic().at(232), 2000);
    // This stone belongs to hole 5 of the right hand (1061006 + 5), so the left hand must not know
    // it.
    EXPECT_EQ(left.getSpiritBaseVoByTid(1061011), nullptr);

    ASSERT_EQ(right.getSoulBaseDic().size(), 3u);
    const auto* high = right.getSoulBaseVoById(3);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->getTid(), 1011038);
    EXPECT_EQ(high->getSpeAttDic(), (std::map<int64_t, int64_t>{{300, 500}}));
    // A soul without special attributes gives an empty list, so callers can loop over it without a
    // check. An unknown soul id, as below, gives a null pointer instead.
    EXPECT_TRUE(right.getSoulBaseVoById(1)->getSpeAttList().empty());
    EXPECT_EQ(right.getSoulBaseVoById(4), nullptr);
}

} // namespace
