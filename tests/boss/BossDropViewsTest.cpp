/*
 * Runs the boss drop and gift windows on a client fed with three small tables, and checks what
 * each window lists, shows and does when tapped. Most tests follow one path: a fixture helper
 * sends the event the game would send, advances time by 0.1 so the window can open, then fetches
 * the view and reads its widgets. The list choice and the group layout are also tested as plain
 * static calls, with tables of cases. Expected item ids follow from the three tables below
 * together with the role's career, so a changed row changes the expectations of several tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/boss/BossEvents.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/boss/model/vo/BossBaseVo.h"
#include "game/boss/view/BossAllDropView.h"
#include "game/boss/view/BossDropShowView.h"
#include "game/boss/view/BossDropTab.h"
#include "game/boss/view/BossGiftView.h"
#include "game/event/Event.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "support/client/ClientFixture.h"

namespace {

using BossConst::BossDropTabType;
using BossConst::BossType;

// Boss 101 drops rare 1-4 (no career, career 2, career 1, career 2) and normal 5 (career 2) and
// 6 (career 1); boss 102 drops nothing.
const char* kBossDropViewsTestTable = R"(return {
    [1] = { map_id = 3001, boss_list = {
        [101] = { tid = 101, veiw_item1 = 900001, veiw_itemp = 900002 },
        [102] = { tid = 102 },
    } },
})";
// Boss 101's fields point to the first two packages: veiw_item1 to the rare drops and veiw_itemp
// to the normal ones. Package 900003 belongs to no boss and feeds the gift window tests. Its rows
// differ on purpose: only the first has a bind value, and the last names item 99, which the item
// table lacks.
const char* kBossDropViewsTestPackages = R"(return {
    [900001] = { list = { { tid = 1, num = 1 }, { tid = 2, num = 1 }, { tid = 3, num = 1 }, { tid = 4, num = 1 } } },
    [900002] = { list = { { tid = 5, num = 1 }, { tid = 6, num = 1 } } },
    [900003] = { list = { { tid = 1, num = 5, bind = 1 }, { tid = 4, num = 2 }, { tid = 99, num = 3 } } },
})";
// The job column is what the own-career filter compares with the role, and 0 fits every career.
// Item 1 is the only one of type 1, so its tap opens another tip than item 2's. Among the rare
// items only item 4 reaches default_color 5, the one that glows in the drop grid.
const char* kBossDropViewsTestItems = R"(return {
    [1] = { name = "a", type = 1, subtype = 1, sort = 1, job = 0, max_num = 9, default_color = 2, icon = {1} },
    [2] = { name = "b", type = 2, subtype = 1, sort = 2, job = 2, max_num = 1, default_color = 4, icon = {2} },
    [3] = { name = "c", type = 2, subtype = 1, sort = 3, job = 1, max_num = 1, default_color = 4, icon = {3} },
    [4] = { name = "d", type = 2, subtype = 2, sort = 4, job = 2, max_num = 1, default_color = 5, icon = {4} },
    [5] = { name = "e", type = 2, subtype = 3, sort = 5, job = 2, max_num = 1, default_color = 3, icon = {5} },
    [6] = { name = "f", type = 2, subtype = 3, sort = 6, job = 1, max_num = 1, default_color = 3, icon = {6} },
})";

// Reduces a drop list to its ids in order, so that one comparison covers content, order and
// length, and a failure prints readable numbers. Every entry is dereferenced, so the list must
// hold no null.
std::vector<int64_t> bossDropViewsTestTids(const BossBaseVo::PropsList& list) {
    std::vector<int64_t> out;
    for (const auto& item : list) {
        out.push_back(item->getTid());
    }
    return out;
}

// The fixture of the drop windows, and the base of the gift window's. The tables are passed as
// files when the client is constructed, so they are in place before SetUp parses the bosses from
// them.
struct BossDropWindows : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/test_boss_config.tbl", kBossDropViewsTestTable},
                                             {"config/award_config.tbl", kBossDropViewsTestPackages},
                                             {"config/item_data.tbl", kBossDropViewsTestItems}}},
                    Start::NoWindows};
    BossBaseVo rich;
    BossBaseVo bare;

    void SetUp() override {
        // With career 2 the own-career filter keeps items of job 0 or 2: of the rare 1, 2, 3, 4 it
        // leaves 1, 2, 4, and of the normal 5, 6 it leaves 5.
        t.module<RoleManager>().getRoleBaseVo().setCareer(2);
        rich = make(101);
        bare = make(102);
    }
    // Builds a boss record from the config: floor 1 gives the floor row, and the boss row is
    // looked up by tid in its boss_list. Only tids 101 and 102 are in that table.
    BossBaseVo make(int64_t tid) {
        const cfg::View floorRow = ConfigManager::getConfig("test_boss_config", 1);
        BossBaseVo vo;
        vo.parseConfigData(1, floorRow, floorRow.getTable("boss_list").getTable(tid));
        return vo;
    }
    // Opens the drop window by the event and returns it, or null if it is not open, so callers
    // assert on the result first. The record carries pointers to the fixture's bosses, not copies.
    // Leaving out the tab tests the window's own choice, which is Best.
    BossAllDropView* openDrops(const DropSource& record, std::optional<BossType> kind,
                               std::optional<BossDropTabType> tab = std::nullopt) {
        t.module<BossManager>().dispatchEvent(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW,
                                              OpenAllDropArgs{record, kind, tab});
        t.advance(0.1);
        return t.ui().getView<BossAllDropView>(BossAllDropView::kModuleName);
    }
    // The page now shown, or null when there is none or it is of another class. Ask again after a
    // tab switch instead of keeping the old pointer.
    BossDropTab* page(BossAllDropView& v) { return dynamic_cast<BossDropTab*>(v.getNowTabShowView()); }
};

// Calls the list choice directly, with no window open. For the treasure kind the tab picks a boss
// of the pair, not a rarity: Best reads the right boss's normal drops and Normal the left boss's.
// With the pair of bare and rich, Best gives 5 and 6, and the career filter then drops 6, whose
// job is 1.
TEST_F(BossDropWindows, TheFourListChoicesByKindTabAndBox) {
    const DropSource world = &rich;
    // The empty boss stands on the left, so a mix-up of the two sides would show at once: Normal
    // would list items where none are expected.
    const DropSource pair = TreasurePair{&bare, &rich};
    struct Case {
        DropSource record;
        std::optional<BossType> kind;
        BossDropTabType tab;
        bool own;
        std::vector<int64_t> expected;
    };
    const std::vector<Case> cases{
        {world, std::nullopt, BossDropTabType::Best, false, {1, 2, 3, 4}},
        {world, std::nullopt, BossDropTabType::Best, true, {1, 2, 4}},
        {world, BossType::SINGLEBOSS, BossDropTabType::Normal, false, {5, 6}},
        {world, BossType::SINGLEBOSS, BossDropTabType::Normal, true, {5}},
        {pair, BossType::TREASUREBOSS, BossDropTabType::Best, false, {5, 6}},
        {pair, BossType::TREASUREBOSS, BossDropTabType::Best, true, {5}},
        {pair, BossType::TREASUREBOSS, BossDropTabType::Normal, false, {}},
        // A record of the wrong shape lists nothing rather than reading the other one.
        {world, BossType::TREASUREBOSS, BossDropTabType::Best, false, {}},
        {pair, std::nullopt, BossDropTabType::Best, false, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(bossDropViewsTestTids(BossDropTab::chooseList(c.record, c.kind, c.tab, c.own)), c.expected) << "case " << i;
    }
}

// The drop page stands beside the tab column: with its grid full, a tap on each tab switches to
// its list, at both screen widths.
TEST_F(BossDropWindows, BothTabsSwitchByATapOverTheFullGrid) {
    for (engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        SCOPED_TRACE(screen.width);
        // The size is set before the window opens, so each pass lays the window out for its own
        // width.
        t.engine().app().setScreenSize(screen);
        BossAllDropView* v = openDrops(&rich, std::nullopt);
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->getTabButtons().size(), 2u);
        ASSERT_NE(page(*v), nullptr);
        EXPECT_GT(page(*v)->getWidget<engine::GridView>("gv")->getItemCount(), 0u) << "the list is full";
        std::vector<int64_t> reached;
        // The second button is tapped first and then the first one, so at least one tap has to
        // leave the tab the window opened on. The ids reached are compared with each button's own
        // "type" parameter, which keeps the test free of the tab order.
        for (const auto& button : {v->getTabButtons()[1], v->getTabButtons()[0]}) {
            t.tap(*button);
            reached.push_back(v->getNowTabType().value_or(0));
        }
        EXPECT_EQ(reached, (std::vector<int64_t>{v->getTabButtons()[1]->getParamInt("type"),
                                                 v->getTabButtons()[0]->getParamInt("type")}));
        // Closed before the next pass, so that the next width gets a new opening and not the
        // window laid out for the old one.
        t.ui().close(BossAllDropView::kModuleName);
        t.advance(0.1);
    }
}

TEST_F(BossDropWindows, TheWorldBossShowsTheFilterAndTheBoxSwitchesToTheOwnCareer) {
    BossAllDropView* v = openDrops(&rich, std::nullopt);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getNowTabType(), int64_t(BossDropTabType::Best));
    EXPECT_EQ(v->getTabLabel(BossDropTabType::Best), LanguageUtil::getLanguage(10925));
    EXPECT_EQ(v->getTabLabel(BossDropTabType::Normal), LanguageUtil::getLanguage(10924));
    BossDropTab* p = page(*v);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isFilterShown());
    EXPECT_FALSE(p->isOwnCareer());
    EXPECT_EQ(bossDropViewsTestTids(p->getShownList()), (std::vector<int64_t>{1, 2, 3, 4}));
    auto gv = p->getWidget<engine::GridView>("gv");
    EXPECT_EQ(gv->getItemCount(), 4u);
    ASSERT_NE(gv->getCell(0), nullptr);
    ASSERT_NE(PropsGrid::findItem(*gv->getCell(0)), nullptr) << "a cell in view holds an item cell";
    // Orange and above glow; a tap opens the drop's tip, which the tips know.
    for (size_t i = 0; i < 4; ++i) {
        const PropsGrid* cell = PropsGrid::findItem(*gv->getCell(i));
        ASSERT_NE(cell, nullptr);
        // Items 1 to 4 have the default colours 2, 4, 4 and 5, so only the cell at index 3 glows.
        EXPECT_EQ(cell->getImgEffect()->isVisible(), i == 3) << i;
    }
    // Item 1 has type 1 and opens the props tip, while item 2 in the next cell has type 2 and
    // opens the equipment tip. The second tap is made with the first tip still open, which tests
    // the replacement.
    t.tap(*PropsGrid::findItem(*gv->getCell(0))->getIconArea());
    EXPECT_TRUE(t.ui().isOpened(TipsConst::TipsType::NormalProps));
    // A tap on the next cell beside the open tip opens the equipment's in its place.
    t.tap(*PropsGrid::findItem(*gv->getCell(1))->getIconArea());
    EXPECT_TRUE(t.ui().isOpened(TipsConst::TipsType::NormalEquips)) << "equipment";
    EXPECT_FALSE(t.ui().isOpened(TipsConst::TipsType::NormalProps)) << "one tip at a time";
    t.ui().close(TipsConst::TipsType::NormalEquips);
    // The longer wait lets work put off by the close run before the log is searched for a
    // complaint about a missing tip window.
    t.advance(0.5);
    EXPECT_FALSE(t.log().contains("ui is not exists : Normal"));

    // Here the tap goes to the area and not to the box. Item 3, of job 1, leaves the list, and the
    // grid has to follow from four cells to three.
    t.tap(*p->getWidget("cbArea"));
    EXPECT_TRUE(p->isOwnCareer());
    EXPECT_EQ(bossDropViewsTestTids(p->getShownList()), (std::vector<int64_t>{1, 2, 4}));
    EXPECT_EQ(gv->getItemCount(), 3u);

    // The box stays with the page across tabs.
    const auto& tabs = v->getTabButtons();
    // The tab is found by its type and not by its position, so the test does not depend on the
    // order of the column.
    const auto normal = std::find_if(tabs.begin(), tabs.end(), [](const auto& b) {
        return b->getParamInt("type") == int64_t(BossDropTabType::Normal);
    });
    ASSERT_NE(normal, tabs.end());
    t.tap(**normal);
    ASSERT_EQ(v->getNowTabType(), int64_t(BossDropTabType::Normal));
    p = page(*v);
    ASSERT_NE(p, nullptr);
    // Unfiltered, this tab would list 5 and 6. Only 5 shows, which proves that the box's state was
    // carried over and applied to the new list.
    EXPECT_EQ(bossDropViewsTestTids(p->getShownList()), (std::vector<int64_t>{5}));
}

// The own-career box lies inside `cbArea`, at its left, and the area switches the
// list. A tap on the box itself, as on the area beside it, toggles the filter once, and the list
// shown is the one the box shows.
TEST_F(BossDropWindows, ATapOnTheBoxOrBesideItTogglesTheOwnCareerFilterOnce) {
    BossAllDropView* v = openDrops(&rich, std::nullopt);
    ASSERT_NE(v, nullptr);
    BossDropTab* p = page(*v);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isFilterShown());
    const std::vector<int64_t> all{1, 2, 3, 4};
    const std::vector<int64_t> own{1, 2, 4};
    ASSERT_EQ(bossDropViewsTestTids(p->getShownList()), all);
    auto area = p->getWidget("cbArea");
    auto box = p->getWidget<engine::CheckBox>("cb");
    // The box being inside the area is the premise of the test: a tap on the box could be handled
    // by both. Two toggles from one tap would cancel out and leave the list as it was, which the
    // checks below would catch.
    ASSERT_TRUE(area && box && area->isAncestorOf(box.get()));
    ASSERT_FALSE(box->isSelected());
    const std::optional<engine::Vector2> beside = t.pointBeside(*area, *box);
    ASSERT_TRUE(beside) << "the area itself takes a touch beside the box";

    // Each row starts from the state the row before left, so the order matters. The filter goes on
    // by the box, off by the area, on by the area and off by the box, which covers both places in
    // both directions.
    const struct {
        bool onBox;
        bool ownOnly;
    } cases[] = {{true, true}, {false, false}, {false, true}, {true, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        if (cases[i].onBox) {
            t.tap(*box);
        } else {
            t.tap(beside->x, beside->y);
        }
        EXPECT_EQ(box->isSelected(), cases[i].ownOnly) << "the box shows the filter";
        EXPECT_EQ(bossDropViewsTestTids(p->getShownList()), cases[i].ownOnly ? own : all) << "the list follows the tap";
        // The grid is compared with the page's list as well, since the list could change while the
        // cells still show the old number of items.
        EXPECT_EQ(p->getWidget<engine::GridView>("gv")->getItemCount(), p->getShownList().size());
    }
}

TEST_F(BossDropWindows, ThePrisonAndTheTreasureGroundHideTheFilterAndTheTreasureReadsItsPair) {
    BossAllDropView* v = openDrops(&rich, BossType::SINGLEBOSS);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(page(*v), nullptr);
    EXPECT_FALSE(page(*v)->isFilterShown());
    // The window is closed between the openings, so each one starts anew with its own kind, record
    // and tab.
    t.ui().close(BossAllDropView::kModuleName);
    t.advance(0.1);

    v = openDrops(TreasurePair{&bare, &rich}, BossType::TREASUREBOSS, BossDropTabType::Best);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getTabLabel(BossDropTabType::Best), LanguageUtil::getLanguage(25014));
    EXPECT_EQ(v->getTabLabel(BossDropTabType::Normal), LanguageUtil::getLanguage(25015));
    ASSERT_NE(page(*v), nullptr);
    EXPECT_FALSE(page(*v)->isFilterShown());
    // The pair's right boss is the rich one, and its normal drops are listed even on the Best tab.
    // Item 6 belongs to career 1 and still appears, so no career filter is at work while the box
    // is hidden.
    EXPECT_EQ(bossDropViewsTestTids(page(*v)->getShownList()), (std::vector<int64_t>{5, 6})) << "Best: the right boss";
    t.ui().close(BossAllDropView::kModuleName);
    t.advance(0.1);
    v = openDrops(TreasurePair{&bare, &rich}, BossType::TREASUREBOSS, BossDropTabType::Normal);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getNowTabType(), int64_t(BossDropTabType::Normal)) << "every opening starts on the asked tab";
    ASSERT_NE(page(*v), nullptr);
    EXPECT_TRUE(page(*v)->getShownList().empty()) << "Normal: the left boss";
}

// Checks the layout arithmetic without a client. One row is 135 high and each further row adds 78:
// 7 items need 2 rows and 213, 13 items need 3 rows and 291. A folded group keeps the height of
// one row whatever it holds, and the toggle appears only from the seventh item.
TEST(BossDropShowLayout, GroupsOfSixPerRow) {
    struct Case {
        size_t items;
        bool toggle;
        double expanded;
        int rows;
    };
    const std::vector<Case> cases{
        {1, false, 135, 1}, {6, false, 135, 1}, {7, true, 213, 2}, {12, true, 213, 2}, {13, true, 291, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(BossDropShowView::showsToggle(c.items), c.toggle) << c.items;
        EXPECT_DOUBLE_EQ(BossDropShowView::groupHeight(c.items, true), c.expanded) << c.items;
        EXPECT_DOUBLE_EQ(BossDropShowView::groupHeight(c.items, false), 135) << c.items;
        EXPECT_EQ(BossDropShowView::rowCount(c.items), c.rows) << c.items;
        EXPECT_EQ(BossDropShowView::shownCount(c.items, false), std::min<size_t>(c.items, 6)) << c.items;
    }
    struct Pos {
        int position;
        double x, y;
    };
    // Positions count from 1 and both steps are 78. Position 6 is the last of its row, at x = 39 +
    // 5 * 78 = 429. Position 7 returns to x = 39 one row on, at y = 68 + 78 = 146, and position 13
    // lies at y = 224.
    for (const Pos& p : std::vector<Pos>{{1, 39, 68}, {6, 429, 68}, {7, 39, 146}, {13, 39, 224}}) {
        EXPECT_DOUBLE_EQ(BossDropShowView::itemPosition(p.position).x, p.x) << p.position;
        EXPECT_DOUBLE_EQ(BossDropShowView::itemPosition(p.position).y, p.y) << p.position;
    }
}

TEST_F(BossDropWindows, TheDropShowGroupsFoldAndGiveTheirCellsBack) {
    SingleBossManager& prison = t.module<SingleBossManager>();
    // Makes a list of n drops by going round the four rare drops of boss 101, so the same records
    // appear several times: 13 entries hold item 1 four times. The cast is needed because the boss
    // hands out const records and the drop list takes mutable ones.
    auto items = [&](int n) {
        std::vector<std::shared_ptr<PropsVo>> list;
        for (int i = 0; i < n; ++i) {
            list.push_back(std::const_pointer_cast<PropsVo>(rich.getAllBestDropList()[size_t(i % 4)]));
        }
        return list;
    };
    // Thirteen gifts need three rows and so a toggle, while six normal drops just fill one row.
    // The VIP list is left unset to show that a group without drops is not made.
    prison.setDropList(int(BossConst::SelfBossDropType::BOSS_GIFT), items(13));
    prison.setDropList(int(BossConst::SelfBossDropType::BOSS_NORMAL), items(6));
    prison.setBelogName("狱主");
    t.module<BossUtil>().setCurManager(&prison);

    t.module<BossManager>().dispatchEvent(BossManager::LocalEvent::OPEN_DROP_SHOW_VIEW);
    t.advance(0.1);
    auto* v = t.ui().getView<BossDropShowView>(BossDropShowView::kModuleName);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::Label>("txtTitle")->getText(), LanguageUtil::getLanguage(11111, "狱主"));
    // Group numbers match the widgets drop1 to drop3: 1 is VIP, 2 the gifts, 3 the normal drops.
    // The two pointers are kept across the toggles below, so a toggle must change a group in place
    // and not replace it.
    const auto* gift = v->getGroup(2);
    const auto* normal = v->getGroup(3);
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(v->getGroup(1), nullptr) << "no VIP drops: no group";
    EXPECT_FALSE(v->getWidget("drop1")->isVisible());
    EXPECT_TRUE(gift->toggle->isVisible());
    EXPECT_FALSE(normal->toggle->isVisible()) << "exactly six: no toggle";
    EXPECT_EQ(gift->cells.size(), 6u);
    // Two folded groups of 135, each with 14 added, and 10 for the panel make 308. Unfolding the
    // gifts adds 291 - 135 = 156, which gives 464.
    EXPECT_DOUBLE_EQ(v->getPanelHeight(), 10 + 2 * (135 + 14));

    // The results are read right after the call with no time advanced, so the cells and the
    // heights must change within the toggle itself.
    v->toggleGroup(2);
    EXPECT_EQ(gift->cells.size(), 13u);
    EXPECT_DOUBLE_EQ(gift->widget->getSize().height, 291);
    EXPECT_DOUBLE_EQ(v->getPanelHeight(), 10 + 2 * (135 + 14) + 156);
    v->toggleGroup(2);
    EXPECT_EQ(gift->cells.size(), 6u);
    EXPECT_EQ(v->freeCellCount(), 7u) << "the folded positions' cells go back to the free pool";
    // Leaving the prison while open: the group keeps the drops it opened with.
    t.module<BossUtil>().setCurManager(nullptr);
    // With no current manager left, the list can come only from the group. Thirteen cells again
    // show that unfolding does not go back to the prison for its drops.
    v->toggleGroup(2);
    EXPECT_EQ(gift->cells.size(), 13u);

    t.ui().close(BossDropShowView::kModuleName);
    t.advance(0.1);
    EXPECT_EQ(v->freeCellCount(), 13u + 6u) << "every placed cell is given back";
    t.module<BossUtil>().setCurManager(nullptr);
}

// One tap anywhere on the window closes it: on its title, on a group's background, beside the
// panel.
TEST_F(BossDropWindows, OneTapAnywhereOnTheDropShowClosesIt) {
    SingleBossManager& prison = t.module<SingleBossManager>();
    // A single normal drop is enough to bring up group 3, whose background is one of the places
    // tapped below.
    prison.setDropList(int(BossConst::SelfBossDropType::BOSS_NORMAL),
                       {std::const_pointer_cast<PropsVo>(rich.getAllBestDropList()[0])});
    t.module<BossUtil>().setCurManager(&prison);
    // A plain name is a widget of the window, a name with a slash is a child inside such a widget,
    // and the empty entry stands for a bare point of the screen. Each tap closes the window, so
    // every pass opens it again.
    for (const char* place : {"txtTitle", "drop3/bg", ""}) {
        SCOPED_TRACE(place);
        t.module<BossManager>().dispatchEvent(BossManager::LocalEvent::OPEN_DROP_SHOW_VIEW);
        t.advance(0.1);
        auto* v = t.ui().getView<BossDropShowView>(BossDropShowView::kModuleName);
        ASSERT_NE(v, nullptr);
        if (*place) {
            const std::string path = place;
            const size_t slash = path.find('/');
            // For "drop3/bg" the slash is at 5, which gives the widget "drop3" and then its child
            // "bg". "txtTitle" has no slash, so substr takes the whole name and the child step is
            // skipped.
            engine::Widget::Ptr w = v->getWidget(path.substr(0, slash));
            if (slash != std::string::npos) {
                w = w->seekByName(path.substr(slash + 1));
            }
            ASSERT_TRUE(w && w->isShownOnScreen());
            t.tap(*w);
        } else {
            // The screen's left edge, beside the panel and the title.
            t.tap(20, 360);
        }
        t.advance(0.1);
        EXPECT_FALSE(t.ui().isOpened(BossDropShowView::kModuleName));
    }
    t.module<BossUtil>().setCurManager(nullptr);
}

struct BossGiftWindow : BossDropWindows {
    // The award rows of package 900003, as a gift table hands them out.
    std::vector<RewardBaseVo> awards;
    // The test framework calls only this override, so the base setup has to be called by hand. The
    // list is read from index 1 up to its size, as config tables count from 1.
    void SetUp() override {
        BossDropWindows::SetUp();
        const cfg::View list = ConfigManager::getConfig("award_config", 900003).getTable("list");
        for (size_t i = 1; i <= list.size(); ++i) {
            awards.emplace_back(list.getTable(int64_t(i)));
        }
    }
    // Hands out pointers into the awards and no copies, so that vector must not change while a
    // window may still use them. Asking for more rows than there are gives just the three that
    // exist.
    std::vector<const RewardBaseVo*> rows(size_t n) {
        std::vector<const RewardBaseVo*> out;
        for (size_t i = 0; i < n && i < awards.size(); ++i) {
            out.push_back(&awards[i]);
        }
        return out;
    }
    // Sends the request and returns the gift window, or null if it is not open. Several tests call
    // it again without closing the window, which then takes the new parameters.
    BossGiftView* open(const GiftParams& params) {
        t.bus().dispatchEvent(Event::REQUEST_BOSS_GIFTVIEW, params);
        t.advance(0.1);
        return t.ui().getView<BossGiftView>(BossGiftView::kModuleName);
    }
    // The window of a floor offering the first n award rows.
    BossGiftView* openWithRows(int floor, size_t n) {
        GiftParams params;
        params.floor = floor;
        params.list = rows(n);
        return open(params);
    }
};

TEST_F(BossGiftWindow, TheFloorDecidesTheBackgroundAndLabels) {
    struct Case {
        int floor;
        bool floorLabel, stepLabel, equip;
        std::string step;
    };
    // The step is the floor less one and does not go below 0: floor 3 shows 2, floors 1 and 0 both
    // give 0. The step label is hidden for those two, yet its text is still set and checked.
    const std::vector<Case> cases{{0, false, false, false, "0"},
                                  {1, true, false, true, "0"},
                                  {3, true, true, true, "2"}};
    for (const Case& c : cases) {
        GiftParams params;
        params.floor = c.floor;
        BossGiftView* v = open(params);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getWidget("labFloor")->isVisible(), c.floorLabel) << c.floor;
        EXPECT_EQ(v->getWidget("labStep")->isVisible(), c.stepLabel) << c.floor;
        EXPECT_EQ(v->getWidget("imageEquip")->isVisible(), c.equip) << c.floor;
        EXPECT_EQ(v->getWidget<engine::Label>("labStep")->getText(), c.step + LanguageUtil::getLanguage(70171));
        EXPECT_EQ(v->getWidget<engine::Picture>("giftBg")->getTexture(),
                  c.floor > 0 ? BossGiftView::kFloorBg : BossGiftView::kFirstBg);
    }
}

// Two award rows fill both slots. The first is item 1 of colour 2, which has no glow in the drop
// grid, so the glow of a gift cell does not wait for a high quality.
TEST_F(BossGiftWindow, TheGiftCellsShowTheirShadowAndGlow) {
    BossGiftView* v = openWithRows(1, 2);
    ASSERT_NE(v, nullptr);
    for (const char* slot : {"itembg1", "itembg2"}) {
        const engine::Widget::Ptr bg = v->getWidget(slot);
        ASSERT_NE(bg->seekByName("imgShadow"), nullptr) << slot;
        EXPECT_TRUE(bg->seekByName("imgShadow")->isVisible()) << slot;
        EXPECT_TRUE(bg->seekByName("imgEffect")->isVisible()) << slot;
    }
}

// Each cell shows a new item record made from its award row: the template of the row's item,
// the row's count and bound value; an item the catalogue lacks still shows its count.
TEST_F(BossGiftWindow, EachAwardIsANewRecordOfItsRow) {
    BossGiftView* v = openWithRows(2, 3);
    ASSERT_NE(v, nullptr);
    struct Case {
        int64_t tid, count;
        bool bound;
        int64_t colour;
        bool hasTemplate;
    };
    // The values join the award row with the item table. Row 1 gives count 5 and bound, and item 1
    // gives colour 2. Row 2 has no bind value and so reads as unbound. Item 99 has no template,
    // which leaves colour 0 and a null base record.
    const std::vector<Case> cases{{1, 5, true, 2, true}, {4, 2, false, 5, true}, {99, 3, false, 0, false}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.tid);
        PropsGrid* grid = v->getCell(i);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->getPropsVo(), nullptr);
        const PropsVo& item = *grid->getPropsVo();
        EXPECT_EQ(item.getTid(), c.tid);
        EXPECT_EQ(item.getId(), 0) << "an award, no bag item";
        EXPECT_EQ(item.getCount(), c.count);
        EXPECT_EQ(item.getIsBind(), c.bound);
        EXPECT_EQ(item.getColor(), c.colour) << "the template's quality";
        EXPECT_EQ(item.getBaseVo(), c.hasTemplate ? t.module<PropsManager>().getPropsBaseVoByTid(c.tid) : nullptr);
        EXPECT_EQ(grid->getVo(), item.getBaseVo());
    }
    // Told again, the cells show fresh records of the new rows, not the old ones.
    const PropsVo* first = v->getCell(0)->getPropsVo().get();
    GiftParams again;
    again.floor = 2;
    again.list = {&awards[1]};
    // One row for a window that showed three: the first cell moves from item 1 to item 4, while
    // the second was already showing item 4 and is left as it is.
    v->updateView(again);
    ASSERT_NE(v->getCell(0)->getPropsVo(), nullptr);
    EXPECT_NE(v->getCell(0)->getPropsVo().get(), first);
    EXPECT_EQ(v->getCell(0)->getPropsVo()->getTid(), 4);
    EXPECT_EQ(v->getCell(1)->getPropsVo()->getTid(), 4) << "a cell without a row keeps what it showed";
}

TEST_F(BossGiftWindow, TheRebateBoxWidensWithItsValue) {
    // The values sit on both sides of the points where the number gains a digit: two digits give
    // 175, three give 199 and four give 205. The second number of the pair is the one shown and
    // the one that sets the width.
    for (auto [value, width] :
         std::vector<std::pair<int64_t, double>>{{99, 175}, {100, 199}, {999, 199}, {1000, 205}}) {
        GiftParams params;
        params.floor = 2;
        params.feedBack = std::make_pair(int64_t(80), value);
        BossGiftView* v = open(params);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->getWidget("wtFeedback")->isVisible());
        EXPECT_DOUBLE_EQ(v->getWidget("imgFeedBackBg")->getSize().width, width) << value;
        EXPECT_EQ(v->getWidget<engine::Label>("labFeedBackValue")->getText(), std::to_string(value));
    }
    // Default parameters carry no rebate, so the box has to disappear although the same window
    // showed it just before.
    GiftParams none;
    BossGiftView* v = open(none);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getWidget("wtFeedback")->isVisible());
}

TEST_F(BossGiftWindow, BuyRunsTheCallbackAndAConfirmedPurchaseToastsAndCloses) {
    int bought = 0;
    GiftParams params;
    params.floor = 2;
    params.callBack = [&bought] { ++bought; };
    params.list = rows(1);
    BossGiftView* v = open(params);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->getCell(0), nullptr);
    EXPECT_EQ(v->getCell(1), nullptr) << "no second award: the cell is left empty";
    // The tap only runs the callback. The window stays open until the purchase is confirmed by the
    // event below, which is what brings the toast and the close.
    t.tap(*v->getWidget("btnBuy"));
    EXPECT_EQ(bought, 1);

    t.module<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_GIFT_BUY_SUCCESS, int64_t(101));
    t.advance(0.1);
    EXPECT_FALSE(t.ui().isOpened(BossGiftView::kModuleName));
    const std::vector<std::string> toasts = t.toasts();
    ASSERT_FALSE(toasts.empty());
    // Only the last toast is compared, so earlier ones do not disturb the check.
    EXPECT_EQ(toasts.back(), LanguageUtil::getLanguage(70170));

    // Reopened without a callback: Buy does nothing, and the old one never runs.
    GiftParams bare;
    // The local bare is a set of empty gift parameters and hides the fixture's boss of that name.
    // The count staying at 1 after the next tap shows that the first opening's callback was
    // dropped.
    v = open(bare);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->hasCallBack());
    t.tap(*v->getWidget("btnBuy"));
    EXPECT_EQ(bought, 1);
}

} // namespace
