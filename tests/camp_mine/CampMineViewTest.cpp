/*
 * Drives the mine window against a fake server and compares its list, buttons, countdown and
 * requests with the records delivered to it. A window test delivers the mine information with
 * info(), calls open() and then mostly hands in rob lists with robList(), because opening only
 * asks for the list and the rows wait for the answer. Taps and t.advance() move the window on, and
 * results are read from widgets, toasts, recorded bus events and the requests kept by the wire.
 * The fixture at the top holds these shared steps, and a derived one swaps in its own colour table
 * for the fight comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "camp_mine/CampMineWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/StatePicture.h"
#include "game/camp/CampEvents.h"
#include "game/camp/view/CampMineView.h"
#include "game/subpackage/SubPackageManager.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"

namespace {

using namespace minetest;

// The two normal textures tell whether a button looks usable. The inactive look does not switch
// the button off: the tests below tap it in that state and expect a toast or a question.
constexpr const char* kActive = "component2.Btn_10.png";
constexpr const char* kInactive = "component2.Btn_52.png";

struct MineWindow : MineWire {
    using MineWire::MineWire;
    // Looks the view up after a short advance and may return null, so callers assert on the result
    // before using it. Deliver info() first when the test depends on the state shown at opening.
    CampMineView* open() {
        t.ui().open(CampMineView::kModuleName);
        t.advance(0.1);
        return t.ui().getView<CampMineView>(CampMineView::kModuleName);
    }
    // Moves the clock on by a whole second as well, which counts in tests that measure time. The
    // tests go on reading the view and its widgets afterwards, so closing must not destroy them.
    void closeWindow() {
        t.ui().close(CampMineView::kModuleName);
        t.advance(1.0);
    }
    static engine::GridView& grid(CampMineView& v) { return *v.getWidget<engine::GridView>("gvLoot"); }
    // Reads the ids from the view's sorted data and not from the grid cells, so the empty rows
    // that pad a short list do not appear here.
    static std::vector<int64_t> shownIds(CampMineView& v) {
        std::vector<int64_t> ids;
        for (const auto& e : v.getLootList()) {
            ids.push_back(e.getId());
        }
        return ids;
    }
    // The rows whose selection mark shows.
    static std::vector<size_t> markedRows(CampMineView& v) {
        // Returns row indices, not mine ids, and looks only at the rows the grid currently shows.
        // A result with exactly one index proves both that the right row is marked and that no
        // other visible row is.
        std::vector<size_t> rows;
        for (size_t i : grid(v).getVisibleIndices()) {
            if (grid(v).getCell(i)->seekByName("imgSelect")->isVisible()) {
                rows.push_back(i);
            }
        }
        return rows;
    }
    static std::string look(CampMineView& v, const char* button) {
        return v.getWidget<engine::Button>(button)->getTextureNormal();
    }
    // Collects the rob requests sent since the test began, in sending order, so a second rob is
    // found at index 1 and the count never starts again.
    std::vector<M::CS_CAMP_MINE_ROB> robs() { return wire.sentOf<M::CS_CAMP_MINE_ROB>(); }
};

// Checks the comparator alone, without a window. Mines 1 and 2 tie at fight 500 and 2 comes first
// in both fight sorts, which fits the lower pickaxe type and not the lower level. Mines 3 and 5
// tie at pickaxe type 3 and 5 comes first in both directions, because its fight of 200 is below
// 900. Turning the main sort round therefore leaves the tie order ascending.
TEST_F(MineWindow, TheRobListOrderPutsTheOwnMineFirstAndBreaksTiesAscending) {
    const std::vector<CampMineLootVo> list{lootVo(1, 101, 30, 500, 2, 2), lootVo(2, 102, 40, 500, 2, 1),
                                           lootVo(3, 103, 30, 900, 2, 3), lootVo(4, kOwnId, 10, 100, 1, 1),
                                           lootVo(5, 105, 50, 200, 2, 3)};
    struct Case {
        int sort;
        std::vector<int64_t> ids;
    };
    for (const Case& c : {Case{Sort::LvDown, {4, 5, 2, 1, 3}}, Case{Sort::LvUp, {4, 1, 3, 2, 5}},
                          Case{Sort::FightDown, {4, 3, 2, 1, 5}}, Case{Sort::FightUp, {4, 5, 2, 1, 3}},
                          Case{Sort::PickaxDown, {4, 5, 3, 1, 2}}, Case{Sort::PickaxUp, {4, 2, 1, 5, 3}}}) {
        SCOPED_TRACE(c.sort);
        std::vector<CampMineLootVo> sorted = list;
        // The reversed input puts mine 3 before mine 1, so the expected 1 before 3 among the level
        // 30 mines has to come from the comparator and not from the order of the input.
        std::reverse(sorted.begin(), sorted.end());
        std::sort(sorted.begin(), sorted.end(), [&](const CampMineLootVo& a, const CampMineLootVo& b) {
            return CampMineView::lootBefore(c.sort, kOwnId, a, b);
        });
        std::vector<int64_t> ids;
        for (const auto& e : sorted) {
            ids.push_back(e.getId());
        }
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(MineWindow, HeadersToggleTheSortAndReopeningStartsWithThePickaxSort) {
    info(State::Noops);
    CampMineView* v = open();
    ASSERT_NE(v, nullptr);
    // The pickaxe types are 2, 1 and 3 for the mines 1, 2 and 3, which gives 3, 1, 2 in descending
    // order.
    robList({lootRecord(1, 101, 30, 500, 2, 2), lootRecord(2, 102, 40, 900, 2, 1), lootRecord(3, 103, 50, 200, 2, 3)});
    EXPECT_EQ(shownIds(*v), (std::vector<int64_t>{3, 1, 2})) << "pickaxe, descending";
    t.tap(*v->getWidget("btnTitleFight"));
    EXPECT_EQ(shownIds(*v), (std::vector<int64_t>{2, 1, 3}));
    t.tap(*v->getWidget("btnTitleFight"));
    EXPECT_EQ(shownIds(*v), (std::vector<int64_t>{3, 1, 2}));
    // Ascending fight (200, 500, 900) gives the same ids as the opening pickaxe order, so the ids
    // alone could not tell the two apart. The sort type settles which one is in force.
    EXPECT_EQ(mine().getLootSortType(), Sort::FightUp);
    // State 1 is the lit arrow and 0 the unlit one. Only the arrow of the current header and
    // direction may be lit, so the other direction and the previous header are checked too.
    auto arrow = [&](const char* header, const char* which) {
        return v->getWidget(header)->seek<engine::StatePicture>(which)->getState();
    };
    EXPECT_EQ(arrow("btnTitleFight", "imgUpArrow"), 1);
    EXPECT_EQ(arrow("btnTitleFight", "imgDownArrow"), 0);
    EXPECT_EQ(arrow("btnTitlePickaxLv", "imgDownArrow"), 0);
    t.tap(*v->getWidget("btnTitleLv"));
    EXPECT_EQ(shownIds(*v), (std::vector<int64_t>{3, 2, 1})) << "the level header starts descending";

    closeWindow();
    EXPECT_TRUE(v->getLootList().empty()) << "the list lives only while open";
    v = open();
    // The window was closed with the level sort in force, so this proves that opening resets the
    // sort held by the manager as well as the arrows.
    EXPECT_EQ(mine().getLootSortType(), Sort::PickaxDown);
    EXPECT_EQ(arrow("btnTitlePickaxLv", "imgDownArrow"), 1);
    EXPECT_EQ(arrow("btnTitleLv", "imgDownArrow"), 0);
    EXPECT_TRUE(v->getWidget("noArea")->isVisible()) << "empty until the request answers";
}

TEST_F(MineWindow, OneEntryIsSelectedEvenWhenOwnAndThreeForeignSelectTheSecondRow) {
    info(State::Digging, 1, 1, 3, t.ctx().gameManager().getClientTime() + 60);
    CampMineView* v = open();
    ASSERT_NE(v, nullptr);
    // With the own mine as the only entry there is no second row to choose, so the selection falls
    // back to row 0. The button then looks inactive, and a tap ends in a toast without a request.
    robList({lootRecord(9, kOwnId, 30, 500, 1, 1)});
    EXPECT_EQ(v->getSelectedId(), 9);
    EXPECT_EQ(markedRows(*v), std::vector<size_t>{0});
    EXPECT_EQ(look(*v, "btnLoot"), kInactive);
    t.tap(*v->getWidget("btnLoot"));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(70101)});
    EXPECT_TRUE(robs().empty());

    // Sorted by descending pickaxe type the rows are 3, 1, 2, so the default selection on the
    // second row is mine 1, and a tap on row 2 selects mine 2.
    robList({lootRecord(1, 101, 30, 500, 2, 2), lootRecord(2, 102, 40, 900, 2, 1), lootRecord(3, 103, 50, 200, 2, 3)});
    EXPECT_EQ(v->getSelectedId(), 1) << "the entry of the second row";
    EXPECT_EQ(markedRows(*v), std::vector<size_t>{1});
    EXPECT_EQ(look(*v, "btnLoot"), kActive);
    t.tap(*grid(*v).getCell(2));
    EXPECT_EQ(v->getSelectedId(), 2);
    EXPECT_EQ(markedRows(*v), std::vector<size_t>{2});

    // The own mine first: the first foreign one is selected; its row shows no item.
    robList({lootRecord(1, 101, 30, 500, 2, 2), lootRecord(9, kOwnId, 30, 500, 1, 1)});
    EXPECT_EQ(shownIds(*v), (std::vector<int64_t>{9, 1}));
    EXPECT_EQ(v->getSelectedId(), 1);
    EXPECT_EQ(PropsGrid::findItem(*grid(*v).getCell(0)->seekByName("propsItem")), nullptr);
    PropsGrid* gain = PropsGrid::findItem(*grid(*v).getCell(1)->seekByName("propsItem"));
    ASSERT_NE(gain, nullptr) << "what robbing that mine gains";
    EXPECT_EQ(gain->getLblNum()->getText(), "45") << "the first rob award of a gold pickaxe";
    EXPECT_EQ(grid(*v).getCell(0)->seek<engine::Label>("labName")->getTextColor(), Color::convertToColor("#74fd54"));

    // A rebirth level outside the table: no item, nothing missing dereferenced.
    robList({lootRecord(1, 101, 30, 500, 2, 2, 9), lootRecord(2, 102, 30, 500, 2, 7, 0)});
    // Both rows must stay without an item for different reasons: mine 1 has rebirth level 9 with a
    // known pickaxe type, mine 2 has pickaxe type 7 with rebirth level 0.
    EXPECT_EQ(PropsGrid::findItem(*grid(*v).getCell(0)->seekByName("propsItem")), nullptr);
    EXPECT_EQ(PropsGrid::findItem(*grid(*v).getCell(1)->seekByName("propsItem")), nullptr);
}

// An empty answer still fills the grid up to MIN_ITEM rows, each with its content hidden. Nothing
// is selected, so the rob button has to answer with a toast instead of using a missing entry.
TEST_F(MineWindow, AnEmptyListShowsNoAreaAndSixEmptyRows) {
    info(State::Noops);
    CampMineView* v = open();
    ASSERT_NE(v, nullptr);
    robList({});
    EXPECT_TRUE(v->getWidget("noArea")->isVisible());
    EXPECT_FALSE(v->getWidget("hasArea")->isVisible());
    EXPECT_EQ(grid(*v).getItemCount(), CampMineView::MIN_ITEM);
    // Asserted before the loop, because with no visible rows the loop would pass without having
    // checked anything.
    ASSERT_EQ(grid(*v).getVisibleIndices().size(), CampMineView::MIN_ITEM);
    for (size_t i : grid(*v).getVisibleIndices()) {
        EXPECT_FALSE(grid(*v).getCell(i)->seekByName("infoArea")->isVisible()) << i;
    }
    EXPECT_FALSE(v->getSelectedId().has_value());
    t.tap(*v->getWidget("btnLoot"));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(23107)});
}

TEST_F(MineWindow, TheListIsAskedForOnOpeningAndEveryThirtySecondsAndReselectedOnArrival) {
    info(State::Noops);
    CampMineView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_ROB_LIST>(), 1u);
    robList({lootRecord(1, 101, 30, 500, 2, 3), lootRecord(2, 102, 40, 900, 2, 2), lootRecord(3, 103, 50, 200, 2, 1)});
    t.tap(*grid(*v).getCell(2));
    EXPECT_EQ(v->getSelectedId(), 3);
    // Together with the 0.1 seconds spent in open() this stays just under the thirty seconds. The
    // next 1.5 seconds cross the mark, so exactly one more request is due.
    t.advance(29.0);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_ROB_LIST>(), 1u);
    t.advance(1.5);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_ROB_LIST>(), 2u);
    // The same records arrive again while mine 3 is selected by hand. The rows are 1, 2, 3, so the
    // default rule moves the selection back to mine 2: a tap lasts only until the next list.
    robList({lootRecord(1, 101, 30, 500, 2, 3), lootRecord(2, 102, 40, 900, 2, 2), lootRecord(3, 103, 50, 200, 2, 1)});
    EXPECT_EQ(v->getSelectedId(), 2) << "the same rule again";
    closeWindow();
    // Longer than one whole refresh period, so a timer left running by the closed window would
    // show up as a third request.
    t.advance(31.0);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_ROB_LIST>(), 2u) << "no request while closed";
}

// Sets up several obstacles at once and removes them one by one, so that each answer shows which
// check comes first. The order is missing scene resources, then robs left, then the question about
// the own faction, and last the request.
TEST_F(MineWindow, TheRobChecksComeInTheirOrder) {
    info(State::Noops, 1, 2, 0);
    CampMineView* v = open();
    ASSERT_NE(v, nullptr);
    auto& subPackage = t.module<SubPackageManager>();
    const std::string sceneRes = "maps/" + std::to_string(SceneConst::CampMineSceneTid);
    subPackage.setResMissing(sceneRes, true);
    // At this moment no list has arrived and no robs are left, yet the single toast is the one
    // about resources. That is what proves the order of the checks.
    t.tap(*v->getWidget("btnLoot"));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(191008)}) << "missing resources come before all";
    EXPECT_TRUE(t.log().contains("SubPackageView"));
    subPackage.setResMissing(sceneRes, false);
    t.advance(2.0);

    // Mine 2 has the better pickaxe and takes the first row, so mine 1 in the second row is
    // selected. It belongs to faction 1, the player's own, which the question further down needs.
    robList({lootRecord(1, 101, 30, 500, 1, 2), lootRecord(2, 102, 40, 900, 2, 3)});
    ASSERT_EQ(v->getSelectedId(), 1);
    EXPECT_EQ(look(*v, "btnLoot"), kInactive) << "no robs left";
    // No robs: the VIP level that gives more, or a toast when none does.
    t.module<RoleManager>().getRoleBaseVo().setVipLv(10);
    t.tap(*v->getWidget("btnLoot"));
    EXPECT_EQ(t.toasts().back(), lang(23105));
    // At VIP level 5 a higher level still gives more robs, and the question names it: level 6. At
    // level 10 above there was none left to offer, hence the plain toast.
    t.module<RoleManager>().getRoleBaseVo().setVipLv(5);
    t.tap(*v->getWidget("btnLoot"));
    ASSERT_NE(t.module<Alert>().shown(), nullptr);
    EXPECT_EQ(t.module<Alert>().shown()->content, LanguageUtil::getLanguage(23110, 6));
    EXPECT_EQ(t.module<Alert>().shown()->yesLabel, lang(11447));
    t.module<Alert>().pressNo();
    EXPECT_TRUE(robs().empty());

    // A mine of the own faction asks first, and robs the entry chosen at the press.
    info(State::Noops, 1, 2, 3);
    EXPECT_EQ(look(*v, "btnLoot"), kActive);
    t.tap(*v->getWidget("btnLoot"));
    ASSERT_NE(t.module<Alert>().shown(), nullptr);
    EXPECT_EQ(t.module<Alert>().shown()->content, lang(23108));
    // The new list no longer holds mine 1 and moves the selection to mine 3 while the question is
    // open. The answer must still rob mine 1, so the id has to be kept from the press and not read
    // from the selection.
    robList({lootRecord(2, 102, 40, 900, 2, 3), lootRecord(3, 103, 50, 200, 2, 1)});
    EXPECT_EQ(v->getSelectedId(), 3) << "the refresh selected another";
    t.module<Alert>().pressYes();
    ASSERT_EQ(robs().size(), 1u);
    EXPECT_EQ(robs()[0].mine_id(), 1);

    // Another faction: at once.
    t.tap(*v->getWidget("btnLoot"));
    ASSERT_EQ(robs().size(), 2u);
    EXPECT_EQ(robs()[1].mine_id(), 3);
}

TEST_F(MineWindow, TheDigButtonActsInNoopsOnly) {
    BusRecorder ear{t.bus(), Event::OPEN_CAMP_MINE_PICKAX_VIEW};
    info(State::Noops, 1, 2);
    CampMineView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(look(*v, "btnDig"), kActive);
    EXPECT_EQ(v->getWidget<engine::Button>("btnDig")->getTitleText(), lang(70103));
    EXPECT_TRUE(v->getWidget("digOperateArea")->isVisible());
    EXPECT_EQ(v->getWidget<engine::RichLabel>("labDigTimes")->getText(),
              HtmlUtil::color(lang(70104), "#b3b2bf") + HtmlUtil::color("2/3", "#74fd54"));
    t.tap(*v->getWidget("btnDig"));
    EXPECT_EQ(ear.lines, std::vector<std::string>{"OPEN_CAMP_MINE_PICKAX_VIEW"});
    // The pickaxe window has opened over the mine window and is closed here, so that the later
    // taps reach the dig button again.
    t.ui().close("CampMinePickaxView");
    t.advance(1.0);

    info(State::Noops, 1, 0);
    EXPECT_EQ(look(*v, "btnDig"), kInactive);
    t.module<RoleManager>().getRoleBaseVo().setVipLv(5);
    t.tap(*v->getWidget("btnDig"));
    ASSERT_NE(t.module<Alert>().shown(), nullptr);
    EXPECT_EQ(t.module<Alert>().shown()->content, LanguageUtil::getLanguage(23109, 6));
    t.module<Alert>().pressNo();
    t.module<RoleManager>().getRoleBaseVo().setVipLv(8);
    t.tap(*v->getWidget("btnDig"));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(23104)});

    // Two digs are left in each of these states, so only the state can hold the button back. The
    // tap must add neither an event nor a toast, which the two counts after the loop confirm.
    for (int state : {State::Digging, State::DigOut, State::BeLoot}) {
        SCOPED_TRACE(state);
        info(state, 1, 2, 3, t.ctx().gameManager().getClientTime() + 60);
        EXPECT_EQ(v->getWidget<engine::Button>("btnDig")->getTitleText(), lang(14282));
        t.tap(*v->getWidget("btnDig"));
        EXPECT_EQ(v->getWidget("getAwardArea")->isVisible(), state != State::Digging);
        EXPECT_EQ(v->getWidget("diggingArea")->isVisible(), state == State::Digging);
    }
    EXPECT_EQ(ear.lines.size(), 1u);
    EXPECT_EQ(t.toasts().size(), 1u);
}

TEST_F(MineWindow, TheCountdownTicksAndNeverShowsATimeBelowZero) {
    auto now = [&] { return t.ctx().gameManager().getClientTime(); };
    // The fake server's ping replies carry the engine's clock: start from it.
    t.ctx().gameManager().setServerTime(t.clock().epochSeconds());
    info(State::Digging, 1, 1, 3, now() + 600);
    CampMineView* v = open();
    ASSERT_NE(v, nullptr);
    auto label = v->getWidget<engine::Label>("labDiggingLastTime");
    auto bar = v->getWidget<engine::ProgressBar>("pbDigging");
    const int64_t end = mine().getDigEndTime();
    // Works out the expected text and bar from the clock at the moment of the call, so it can be
    // used after any advance. The bar shows time spent: with 600 seconds left of 3600 it stands at
    // 3000.
    auto expectShown = [&] {
        const int64_t left = end - now();
        EXPECT_EQ(label->getText(), TimeUtil::secondNormalTime(left));
        EXPECT_DOUBLE_EQ(bar->getMaxValue(), 3600) << "the iron pickaxe's time";
        EXPECT_DOUBLE_EQ(bar->getValue(), double(3600 - left));
    };
    expectShown();
    const std::string first = label->getText();
    t.advance(1.0);
    expectShown();
    EXPECT_NE(label->getText(), first) << "ticks every second";

    // The end passes before the server's next record.
    info(State::Digging, 1, 1, 3, now() + 1);
    t.advance(3.0);
    EXPECT_EQ(label->getText(), "00:00:00");
    EXPECT_DOUBLE_EQ(bar->getValue(), 3600);
    info(State::DigOut, 1, 1);
    EXPECT_FALSE(v->getWidget("diggingArea")->isVisible());
    EXPECT_TRUE(v->getWidget("getAwardArea")->isVisible());
    // A pickaxe type outside the table: no time to count against and no swing effect.
    info(State::Digging, 5, 1, 3, now() + 600);
    t.advance(1.0);
    EXPECT_EQ(label->getText(), "00:00:00");
    // A known pickaxe type starts a running countdown again. With the unknown type the label would
    // stand at 00:00:00 anyway, and the check after closing would prove nothing.
    info(State::Digging, 1, 1, 3, now() + 600);
    t.advance(1.0);
    closeWindow();
    const std::string atClose = label->getText();
    t.advance(5.0);
    EXPECT_EQ(label->getText(), atClose) << "the countdown stops with the window";
}

TEST_F(MineWindow, TheHelpLogAndCollectControlsOpenTheirWindows) {
    BusRecorder ear{t.bus(), Event::OPEN_CAMP_MINE_LOG_VIEW, Event::OPEN_CAMP_MINE_GET_AWARD_VIEW};
    // The dug out state is needed here because it shows the collect area that is tapped first.
    info(State::DigOut);
    CampMineView* v = open();
    ASSERT_NE(v, nullptr);
    t.tap(*v->getWidget("getAwardArea"));
    // The collect window opens over the mine window: closed before the next tap.
    ASSERT_NE(t.ui().getOpenedUI("CampMineGetAwardView"), nullptr);
    t.ui().close("CampMineGetAwardView");
    t.advance(1.0);
    t.tap(*v->getWidget("btnLogEnter"));
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"OPEN_CAMP_MINE_GET_AWARD_VIEW", "OPEN_CAMP_MINE_LOG_VIEW"}));
    // The log window opens over it too.
    ASSERT_NE(t.ui().getOpenedUI("CampMineLogView"), nullptr);
    t.ui().close("CampMineLogView");
    t.advance(1.0);
    t.tap(*v->getWidget("btnQs"));
    EXPECT_TRUE(t.ui().isOpened(std::string(TipsConst::TipsType::HelpTipsView)));
}

FixtureOptions fightColours() {
    return {.files = {{"config/recommed_fight_color.tbl",
                       "return { [1] = { green_coef = 0.9, red_coef = 1.1 } }"}}};
}
struct MineWindowColours : MineWindow {
    MineWindowColours() : MineWindow(fightColours()) {}
};

// The own fight of 1000 and the two factors give the limits 900 and 1100. A foreign 500 lies below
// them and is green, 1000 lies between and is orange, 2000 lies above and is red. The own row has
// 5000, which would be red by comparison, so its green shows that it is left out of the
// comparison.
TEST_F(MineWindowColours, AForeignFightTakesTheComparisonColour) {
    t.module<RoleManager>().getRoleBaseVo().setFight(1000);
    info(State::Noops);
    CampMineView* v = open();
    ASSERT_NE(v, nullptr);
    robList({lootRecord(1, 101, 30, 500), lootRecord(2, 102, 30, 1000), lootRecord(3, 103, 30, 2000),
             lootRecord(4, kOwnId, 30, 5000, 1)});
    // Grid rows and list entries share their index, and the size check skips the empty rows that
    // pad the grid. An id that is not on show falls through to a default colour.
    auto colourOf = [&](int64_t id) {
        for (size_t i : grid(*v).getVisibleIndices()) {
            if (i < v->getLootList().size() && v->getLootList()[i].getId() == id) {
                return grid(*v).getCell(i)->seek<engine::Label>("labFight")->getTextColor();
            }
        }
        return engine::Color4F{};
    };
    EXPECT_EQ(colourOf(1), Color::convertToColor("#74fd54"));
    EXPECT_EQ(colourOf(2), Color::convertToColor("#ff8604"));
    EXPECT_EQ(colourOf(3), Color::convertToColor("#ff3333"));
    EXPECT_EQ(colourOf(4), Color::convertToColor("#74fd54")) << "the own row is green";
}

} // namespace
