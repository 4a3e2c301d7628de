/*
 * Checks the world boss page by handing message data to the managers, tapping widgets and reading
 * back labels, toasts, events and sent requests. One fixture runs over the shipped tables with
 * monster levels set here; the other puts three small tables in their place, so that the items a
 * boss drops are fixed. What a test expects of the opening itself must be in the managers before
 * the page opens; later changes reach the open page through the same managers. Time moves by
 * t.advance, and toasts get a step of it before they are read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <string>
#include <vector>

#include "WorldBossDesk.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/boss/worldBoss/view/WorldBossView.h"
#include "PropsProtocol.pb.h"
#include "game/bag/model/BagManager.h"
#include "game/moduleOpen/BossLinkConst.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/PropsEvents.h"
#include "game/common/ThingTipIcon.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/NormalPropsTipsView.h"
#include "game/props/model/vo/PropsVo.h"

using namespace worldbosstest;

namespace {

std::string worldBossPageTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The page on its own over the shipped table (floor 1: 60101, 60102; floor 2: 60201, 60202;
// floor 3: 60301), with the monsters' levels of the test.
struct WorldBossPage : WorldBossDesk {
    WorldBossView* page = nullptr;

    // Puts one monster record per pair of tid and level into the scene manager. The name carries
    // the tid, so a label shows which boss it was filled from.
    void levels(std::vector<std::pair<int64_t, int64_t>> list) {
        for (auto [tid, lv] : list) {
            MonsterBaseVo m;
            m.tid = tid;
            m.level = lv;
            m.name = "首领" + std::to_string(tid);
            m.modelId = 1; // a shipped body model: the hub's showcase shows it
            t.module<SceneManager>().addMonsterBaseData(m);
        }
    }
    void SetUp() override {
        WorldBossDesk::SetUp();
        // Role level 120 splits this list: 60202 at 90 is the highest boss at or below it, 60301
        // at 150 lies above. The recommendation and the floor opened first follow from these
        // numbers, so a changed level moves both.
        levels({{60101, 50}, {60102, 60}, {60201, 75}, {60202, 90}, {60301, 150}});
        t.module<RoleManager>().getRoleBaseVo().setLevel(120);
        t.ui().close("MainUIView");
        t.advance(0.5);
    }
    // The page as a player meets it, on the hub's world boss tab; a link's boss goes to the page
    // opened alone, where no press follows.
    void open(WorldBossView::Args args = {}) {
        if (args.bossTid) {
            page = dynamic_cast<WorldBossView*>(t.ui().openWith("WorldBossView", nullptr, ViewArgs::typed(args)));
        } else {
            t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Boss, true);
            t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::WorldBoss, DynValue{});
            t.advance(0.1);
            page = dynamic_cast<WorldBossView*>(t.ui().getOpenedUI("WorldBossView"));
        }
        // gtest's fatal assertions need an enclosing function that returns void and leave only
        // that function, so the page is handed over in the field and not as a result.
        ASSERT_NE(page, nullptr);
    }
    // The hub's close button closes it with its page.
    void close() {
        if (View* hub = t.ui().getOpenedUI("BossView")) {
            t.tap(*hub->getWidget("btnClose"));
        } else {
            t.ui().close("WorldBossView");
        }
    }
    // Reads the boss column in cell order. A cell without a boss yields no tid and is left out, so
    // an empty result means that no cell carries one.
    std::vector<int64_t> column() {
        std::vector<int64_t> out;
        for (size_t i = 0; i < page->getSmallItems().size(); ++i) {
            if (auto tid = page->getCellBossTid(i)) {
                out.push_back(*tid);
            }
        }
        return out;
    }
    std::vector<int64_t> floorTids(int floor) {
        std::vector<int64_t> out;
        for (const BossBaseVo* vo : world().getBossListByFloor(floor)) {
            out.push_back(vo->getBossTid());
        }
        return out;
    }
    std::string text(const char* name) { return page->getWidget<engine::Label>(name)->getText(); }
    std::string panelText(const char* name) {
        return page->getPropsPanel()->seek<engine::Label>(name)->getText();
    }
    std::string rich(const engine::Widget::Ptr& in, const char* name) {
        return in->seek<engine::RichLabel>(name)->getText();
    }
    // Half a second passes first, so that a toast still waiting is out before the list is read.
    // The newest one is returned, or a fixed marker when there are none.
    std::string lastToast() {
        t.advance(0.5);
        const auto all = t.toasts();
        return all.empty() ? std::string("<none>") : all.back();
    }
    void tap(const char* name) { t.tap(*page->getWidget(name)); }
    // A button of the count-card panel, which stands over the mask while shown.
    void tapPanel(const char* name) {
        auto button = page->getPropsPanel()->seekByName(name);
        ASSERT_NE(button, nullptr) << name;
        t.tap(*button);
    }
    // The index counts from zero while getSelectedFloor counts from one: tapFloor(1) presses floor
    // 2.
    void tapFloor(size_t index) { t.tap(*page->getBigItems().at(index)); }
    void tapAlert(const char* button) {
        View* box = t.ui().getOpenedUI("AlertView");
        ASSERT_NE(box, nullptr);
        t.tap(*box->getWidget(button));
    }
};

// Runs the page's static arithmetic for a visible height of 570. An empty result means that the
// list stays where it is, unlike 0.0, which is a scroll to the very top.
TEST_F(WorldBossPage, ScrollRulesAndTheBendAsTables) {
    struct Big {
        double top, bottom, half, offset;
        std::optional<double> want;
    };
    // The first row ends at 690, so its target is 690 - 570 + 45 = 165, beyond offset 0 and
    // therefore taken; at offset 200 the view reaches down to 770 and nothing moves. The third row
    // starts at 100, above offset 150, and goes to 100 - 45 = 55.
    const Big big[] = {
        {600, 690, 45, 0, 690 - 570 + 45.0}, // below the visible part: brought up
        {600, 690, 45, 200, std::nullopt},   // already scrolled past it
        {100, 190, 45, 150, 100 - 45.0},     // above the offset: brought down
        {100, 190, 45, 0, std::nullopt},     // at the top already
        {300, 390, 45, 100, std::nullopt},   // in view
    };
    for (const Big& c : big) {
        EXPECT_EQ(WorldBossView::bigListScrollTarget(c.top, c.bottom, c.half, c.offset, 570), c.want) << c.top;
    }
    struct Small {
        double top, bottom, half, height, offset;
        std::optional<double> want;
    };
    // The limit is the offset plus half a cell. In the first row 684.5 - 570 = 114.5 is rounded up
    // to 115, beyond 0 + 57; offset 80 gives the limit 137 and the list stays. In the third the
    // cell's top at 114 lies above offset 200, so the target is 114 - 114 = 0.
    const Small small[] = {
        {570, 684.5, 57, 114, 0, 115.0},    // target 114.5 up to 115, limit 57
        {570, 684.5, 57, 114, 80, std::nullopt}, // limit 137 above the target
        {114, 228, 57, 114, 200, 0.0},      // above the offset: one cell above it
        {114, 228, 57, 114, 0, std::nullopt},
    };
    for (const Small& c : small) {
        EXPECT_EQ(WorldBossView::smallListScrollTarget(c.top, c.bottom, c.half, c.height, c.offset, 570, 570), c.want)
            << c.top << " " << c.offset;
    }
    // Middle of the column furthest left, both ends 45 to the right, rounded.
    const std::pair<double, double> bend[] = {{285, 0}, {0, 45}, {570, 45}, {142.5, 22.5}, {100, 29}, {400, 18}};
    // The shift grows evenly with the distance from the middle: y = 100 is 185 away from 285, and
    // 45 * 185 / 285 = 29.2 gives 29. At 142.5 the exact 22.5 becomes 23, since std::round takes
    // halves away from zero.
    for (auto [y, want] : bend) {
        EXPECT_EQ(WorldBossView::bendX(y, 285), std::round(want)) << y;
    }
}

// The test selects no boss itself, so the opening has to pick one. Floor 2, its column, its select
// mark and the name label then follow from that one selection.
TEST_F(WorldBossPage, FirstOpeningSelectsTheRecommendedBossOnItsFloor) {
    open();
    EXPECT_EQ(world().getSelectBossTid(), 60202) << "the highest living boss at or below level 120";
    EXPECT_EQ(page->getSelectedFloor(), 2);
    EXPECT_EQ(column(), floorTids(2)) << "the floor's bosses in their order";
    EXPECT_TRUE(page->getBigItems()[1]->seekByName("imgSelect")->isVisible());
    EXPECT_FALSE(page->getBigItems()[0]->seekByName("imgSelect")->isVisible());
    EXPECT_EQ(page->getWidget<engine::Label>("labBossName")->getText(), "90" + worldBossPageTestLang(2031) + " 首领60202");
    // Floor 3 wants level 200: locked.
    EXPECT_TRUE(page->getBigItems()[2]->seekByName("lockArea")->isVisible());
    tapFloor(2);
    EXPECT_EQ(page->getSelectedFloor(), 2) << "a locked floor answers with a toast";
    EXPECT_NE(lastToast(), "<none>");
    close();
    t.advance(0.5);
}

// A link can select a boss whose floor is locked. The name label is still filled from the monster
// record, level 150 included, while no floor is marked and the column stays empty.
TEST_F(WorldBossPage, ALinkToABossOnALockedFloorLeavesNoFloorSelected) {
    open({60301});
    EXPECT_EQ(world().getSelectBossTid(), 60301);
    EXPECT_EQ(page->getSelectedFloor(), std::nullopt);
    EXPECT_TRUE(column().empty());
    EXPECT_EQ(page->getWidget<engine::Label>("labBossName")->getText(), "150" + worldBossPageTestLang(2031) + " 首领60301");
}

TEST_F(WorldBossPage, FloorMarksFollowTheLevels) {
    // Floor 1's highest boss stands at level 60: 100 levels above it the floor drops nothing.
    struct Case {
        int64_t roleLv;
        bool noDrop;
    };
    // The cases stand one level apart on the limit: 160 - 60 = 100 shows the mark, 159 - 60 = 99
    // does not. At 159 the floor's lower boss, level 50, is already 109 levels below the role, so
    // the second case also shows that the highest boss decides.
    const Case cases[] = {{160, true}, {159, false}};
    for (const Case& c : cases) {
        t.module<RoleManager>().getRoleBaseVo().setLevel(c.roleLv);
        open();
        EXPECT_EQ(page->getBigItems()[0]->seekByName("noDrop")->isVisible(), c.noDrop) << c.roleLv;
        close();
        t.advance(0.5);
    }
}

// The revival time is an absolute client time, 125 s ahead, which the cell shows as 02:05. Index 1
// is the second cell of floor 2's column; the waiting list holds cell indices, not boss tids.
TEST_F(WorldBossPage, ACountdownRunsInTheCellAndEndsWithTheColumn) {
    world().parseBossStateInfoMsg({60202, t.ctx().gameManager().getClientTime() + 125, 0});
    open();
    const auto& cell = page->getSmallItems()[1];
    ASSERT_EQ(page->getCellBossTid(1), 60202);
    EXPECT_TRUE(cell->seekByName("timeArea")->isVisible());
    EXPECT_EQ(cell->seek<engine::Label>("txtCdTime")->getText(), worldBossPageTestLang(10915) + " 02:05");
    EXPECT_TRUE(page->isCdTimerRunning());
    EXPECT_EQ(page->getWaitCdItemList(), std::vector<size_t>{1});
    EXPECT_FALSE(cell->seekByName("canFight")->isVisible());
    close();
    t.advance(0.1);
    EXPECT_FALSE(page->isCdTimerRunning());
}

// The log arrives while the page is open, and the label follows without a new opening. The cut
// counts characters, not bytes: four of the six stay and dots follow, so the fifth must be absent.
TEST_F(WorldBossPage, TheLastKillerIsCutAndEscaped) {
    open();
    auto kill = page->getWidget("killArea");
    EXPECT_NE(rich(kill, "labName").find(worldBossPageTestLang(10916)), std::string::npos) << "no log yet";
    world().parseBossKillLogMsg(60202, std::vector<WorldBossKillRecord>{{kNow, "一二三四五六", 0}});
    EXPECT_NE(rich(kill, "labName").find("一二三四..."), std::string::npos);
    EXPECT_EQ(rich(kill, "labName").find("五"), std::string::npos);
    world().parseBossKillLogMsg(60202, std::vector<WorldBossKillRecord>{{kNow, "<b>", 0}});
    EXPECT_EQ(rich(kill, "labName").find("<b>"), std::string::npos) << "a name is text, not markup";
}

TEST_F(WorldBossPage, TriesAndTheRecommendationAlert) {
    // A boss selected before the opening is kept and not replaced with the recommended 60202. At
    // level 60 it lies below that boss's 90, which the alert further down depends on.
    world().setSelectBossTid(60102); // level 60
    open();
    auto& alert = t.module<Alert>();
    // No tries: red, and the enter goes at once.
    EXPECT_NE(page->getWidget<engine::RichLabel>("txtCount")->getText().find("ff3334"), std::string::npos);
    tap("btnEnter");
    t.advance(0.1);
    EXPECT_EQ(sentEnters().size(), 1u);
    EXPECT_EQ(alert.shown(), nullptr);

    // With tries left, entering a boss below the recommended one asks first. The alert names the
    // better boss with its level, and yes only changes the selection, so the number of sent enters
    // stays at 1.
    world().parseBossOddTimesMsg(2, 0);
    EXPECT_NE(page->getWidget<engine::RichLabel>("txtCount")->getText().find("74fd54"), std::string::npos);
    tap("btnEnter");
    ASSERT_NE(alert.shown(), nullptr);
    EXPECT_NE(alert.shown()->content.find("首领60202(90"), std::string::npos);
    tapAlert("btnYes");
    t.advance(0.1);
    EXPECT_EQ(world().getSelectBossTid(), 60202) << "yes selects the recommended boss";
    EXPECT_EQ(page->getSelectedFloor(), 2);
    EXPECT_EQ(sentEnters().size(), 1u) << "without entering";

    world().setSelectBossTid(60102);
    tap("btnEnter");
    ASSERT_NE(alert.shown(), nullptr);
    tapAlert("btnNo");
    t.advance(0.1);
    EXPECT_EQ(sentEnters().size(), 2u) << "no enters";

    // At or above the recommended level: at once.
    world().setSelectBossTid(60202);
    tap("btnEnter");
    t.advance(0.1);
    EXPECT_EQ(sentEnters().size(), 3u);
}

TEST_F(WorldBossPage, TheWatchBoxAddsAndRemoves) {
    open();
    auto box = page->getWidget<engine::CheckBox>("cbxWatch");
    ASSERT_FALSE(box->isSelected());
    t.tap(*box);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(world().getHasWatchBossBorn(60202));
    EXPECT_EQ(lastToast(), worldBossPageTestLang(10809));
    t.tap(*box);
    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(world().getHasWatchBossBorn(60202));
}

} // namespace

namespace {

struct UseEar : Lifetime {
    std::vector<std::pair<int64_t, int64_t>> uses;
    void onUse(const int64_t& id, const int64_t& count) { uses.emplace_back(id, count); }
};

// The three cards are one bag entry with id 77. The panel opens at the full number held, 3, so one
// more is refused with a toast; two steps down reach 1, and a third is refused too and leaves the
// count alone. Using sends the entry's id, not the card's tid.
TEST_F(WorldBossPage, TheCountCardPanelCountsBetweenOneAndTheCardsHeld) {
    PropsProtocol::pt_bag_props card;
    card.set_id(77);
    card.set_tid(BossConst::WORLDBOSS_COUNT_CARD);
    card.set_count(3);
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, {card});
    UseEar ear;
    t.bus().addEventListener<&UseEar::onUse>(Event::DIRECT_USE_PROPS_BY_ID, &ear);
    open();
    tap("btnAddCount");
    EXPECT_TRUE(page->isPropsPanelShown());
    EXPECT_EQ(page->getUseCount(), 3);
    EXPECT_EQ(panelText("labNum"), "3");
    tapPanel("btnAdd");
    EXPECT_EQ(lastToast(), worldBossPageTestLang(60131));
    tapPanel("btnSub");
    tapPanel("btnSub");
    EXPECT_EQ(panelText("labNum"), "1");
    tapPanel("btnSub");
    EXPECT_EQ(lastToast(), worldBossPageTestLang(60130));
    EXPECT_EQ(page->getUseCount(), 1);
    tapPanel("btnUse");
    EXPECT_FALSE(page->isPropsPanelShown());
    EXPECT_EQ(ear.uses, (std::vector<std::pair<int64_t, int64_t>>{{77, 1}}));
}

// The shipped item table has the count card: without one the card's own tip opens, with some
// the panel names the card.
TEST_F(WorldBossPage, TheShippedCountCardShowsInItsTipAndInThePanel) {
    const PropsBaseVo* card = t.module<PropsManager>().getPropsBaseVoByTid(BossConst::WORLDBOSS_COUNT_CARD);
    ASSERT_NE(card, nullptr) << "the shipped item table holds the count card";
    open();
    tap("btnAddCount");
    t.advance(0.1);
    const auto& log = t.module<TipsHelper::TipsRequestLog>().requests;
    ASSERT_FALSE(log.empty());
    ASSERT_TRUE(std::holds_alternative<TipsConst::NormalPropsData>(log.back().data));
    EXPECT_EQ(std::get<TipsConst::NormalPropsData>(log.back().data).tid, BossConst::WORLDBOSS_COUNT_CARD);
    EXPECT_NE(t.ui().getOpenedUI(NormalPropsTipsView::kModuleName), nullptr) << "the card's tip is open";
    t.ui().close(NormalPropsTipsView::kModuleName);

    PropsProtocol::pt_bag_props held;
    held.set_id(78);
    held.set_tid(BossConst::WORLDBOSS_COUNT_CARD);
    held.set_count(2);
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, {held});
    tap("btnAddCount");
    ASSERT_TRUE(page->isPropsPanelShown());
    EXPECT_EQ(panelText("labName"), std::string(card->getName()));
    EXPECT_FALSE(panelText("labName").empty());
}

} // namespace

namespace {

// Floor 1 holds 60101 with three rare items for career 2 and 60102 with two.
const char* kDropTable = R"(return {
    [1] = { map_id = 4001, join_lev = 1, is_mild = 0, boss_list = {
        [60101] = { tid = 60101, plain = 1, coor_x = 1, coor_y = 1, veiw_item1 = 900001, veiw_itemp = 0 },
        [60102] = { tid = 60102, plain = 2, coor_x = 1, coor_y = 1, veiw_item1 = 900003, veiw_itemp = 0 },
    } },
})";
// The two keys are the bosses' veiw_item1 values from the table above, and the tids inside are
// keys of the item table below, so an id changed in one place must change in the other.
const char* kDropPackages = R"(return {
    [900001] = { list = { { tid = 1, num = 1 }, { tid = 2, num = 1 }, { tid = 4, num = 1 } } },
    [900003] = { list = { { tid = 2, num = 1 }, { tid = 4, num = 1 } } },
})";
// Item 1 has job 0 and still shows for a career-2 role, as do items 2 and 4 with job 2. Only item
// 4, colour 5, is expected to glow. The card's access 103 is the id its where-to-get request
// carries.
const char* kDropItems = R"(return {
    [1] = { name = "a", type = 1, subtype = 1, sort = 1, job = 0, max_num = 9, default_color = 2, icon = {1} },
    [2] = { name = "b", type = 2, subtype = 1, sort = 2, job = 2, max_num = 1, default_color = 4, icon = {2} },
    [4] = { name = "d", type = 2, subtype = 2, sort = 4, job = 2, max_num = 1, default_color = 5, icon = {4} },
    [1010014] = { name = "card", type = 1, subtype = 1, sort = 9, job = 0, max_num = 99, default_color = 3, icon = {9}, access = {103} },
})";

// Builds on the desk and not on the page fixture above, so the monster levels and role level 120
// set there do not apply. The tables go in through the constructor, before a test body runs.
struct WorldBossPageDrops : WorldBossDesk {
    WorldBossPageDrops()
        : WorldBossDesk(FixtureOptions{.files = {{"config/world_boss_config.tbl", kDropTable},
                                                 {"config/award_config.tbl", kDropPackages},
                                                 {"config/item_data.tbl", kDropItems}}}) {}
    // The page opened on the boss by a career-2 role.
    WorldBossView* openOn(int64_t bossTid) {
        // Career and boss are set before the opening, so the page starts with the right rare
        // items. The cast gives null when no such view opened, which the caller has to check.
        t.module<RoleManager>().getRoleBaseVo().setCareer(2);
        t.ui().close("MainUIView");
        t.advance(0.5);
        world().setSelectBossTid(bossTid);
        return dynamic_cast<WorldBossView*>(t.ui().open("WorldBossView"));
    }
};

TEST_F(WorldBossPageDrops, AShorterListEmptiesTheSlotsPastIt) {
    auto* page = openOn(60101);
    ASSERT_NE(page, nullptr);
    // Reads slot n, counted from 1, as a player sees it: a hidden slot, one without a grid and a
    // grid without an item come out alike as empty.
    auto shown = [&](int n) -> std::optional<int64_t> {
        auto slot = page->getWidget("bestDrop" + std::to_string(n));
        const PropsGrid* grid = PropsGrid::findItem(*slot);
        if (!slot->isVisible() || !grid || !grid->getPropsVo()) {
            return std::nullopt;
        }
        return grid->getPropsVo()->getTid();
    };
    EXPECT_EQ(shown(1), 1);
    EXPECT_EQ(shown(3), 4);
    // Selecting through the manager redraws the open page. Items 2 and 4 now take slots 1 and 2,
    // and slot 3, which held item 4, has to end hidden and empty.
    world().setSelectBossTid(60102);
    EXPECT_EQ(shown(1), 2);
    EXPECT_EQ(shown(2), 4);
    EXPECT_EQ(shown(3), std::nullopt) << "not the first boss's third item";
    EXPECT_FALSE(page->getWidget("bestDrop3")->isVisible());
    t.ui().close("WorldBossView");
    t.advance(0.5);
    EXPECT_EQ(PropsGrid::findItem(*page->getWidget("bestDrop1")), nullptr) << "given back at closing";
}

// Rare slots glow from orange up (60101: colours 2, 4, 5; 60102: 4, 5); a grid moved on to
// a lesser item loses the glow.
TEST_F(WorldBossPageDrops, TheRareSlotsGlowFromOrange) {
    auto* page = openOn(60101);
    ASSERT_NE(page, nullptr);
    auto glows = [&] {
        std::vector<bool> out;
        for (int n = 1; n <= WorldBossView::kBestSlots; ++n) {
            const PropsGrid* grid = PropsGrid::findItem(*page->getWidget("bestDrop" + std::to_string(n)));
            out.push_back(grid && grid->getImgEffect() && grid->getImgEffect()->isVisible());
        }
        return out;
    };
    EXPECT_EQ(glows(), (std::vector<bool>{false, false, true}));
    world().setSelectBossTid(60102);
    EXPECT_EQ(glows(), (std::vector<bool>{false, true, false}));
}

// Without a count card the add button opens the card's item tip and its where-to-get panel
// instead of the panel.
TEST_F(WorldBossPageDrops, WithoutACardTheCardsTipOpensWithWhereToGet) {
    t.ui().close("MainUIView");
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Boss, true);
    t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::WorldBoss, DynValue{});
    t.advance(0.5);
    auto* page = dynamic_cast<WorldBossView*>(t.ui().getOpenedUI("WorldBossView"));
    ASSERT_NE(page, nullptr);
    t.tap(*page->getWidget("btnAddCount"));
    t.advance(0.1);
    EXPECT_FALSE(page->isPropsPanelShown());
    const auto& log = t.module<TipsHelper::TipsRequestLog>().requests;
    // Guards the index below: the size is unsigned, so with fewer than two entries log.size() - 2
    // would wrap around. The press logs the item tip first and the access request after it.
    ASSERT_GE(log.size(), 2u);
    const TipsHelper::TipsRequest& item = log[log.size() - 2];
    EXPECT_EQ(item.type, TipsConst::TipsType::NormalProps);
    ASSERT_TRUE(std::holds_alternative<TipsConst::NormalPropsData>(item.data));
    EXPECT_EQ(std::get<TipsConst::NormalPropsData>(item.data).tid, BossConst::WORLDBOSS_COUNT_CARD);
    EXPECT_EQ(log.back().type, TipsConst::TipsType::Access);
    ASSERT_TRUE(std::holds_alternative<TipsConst::AccessData>(log.back().data));
    EXPECT_EQ(std::get<TipsConst::AccessData>(log.back().data).accessId, 103);
}

} // namespace

namespace {

// Finding the area is not enough: one that is hidden or has no parent counts as no red point.
bool hasRedPoint(const engine::Widget::Ptr& item) {
    auto area = item->seekByName(ThingTipIcon::kAreaName);
    return area && area->isVisible() && area->getParent() != nullptr;
}

TEST_F(WorldBossPage, TheNewFloorRedPointClearsOnItsClickAndOnClosing) {
    auto& tips = t.module<NewOpenTipManager>();
    // Set before the opening, so the mark is there from the start. It stands on the highest floor
    // the role can fight on, floor 2 at level 120, and opening with that floor already selected
    // does not clear it.
    tips.setFlagValue(NewOpenTipManager::NewKey::NewWorldBoss, true);
    open();
    ASSERT_EQ(world().getMaxFloorCanFight(), 2);
    EXPECT_TRUE(hasRedPoint(page->getBigItems()[1]));
    EXPECT_FALSE(hasRedPoint(page->getBigItems()[0]));
    // A click on the floor selected already keeps it; another floor, then this one, clears it.
    tapFloor(1);
    EXPECT_TRUE(tips.getFlagValue(NewOpenTipManager::NewKey::NewWorldBoss));
    tapFloor(0);
    EXPECT_EQ(page->getSelectedFloor(), 1);
    tapFloor(1);
    EXPECT_FALSE(tips.getFlagValue(NewOpenTipManager::NewKey::NewWorldBoss));
    EXPECT_FALSE(hasRedPoint(page->getBigItems()[1]));

    // Closing while the floor is selected clears the flag too.
    tips.setFlagValue(NewOpenTipManager::NewKey::NewWorldBoss, true);
    close();
    t.advance(0.5);
    EXPECT_FALSE(tips.getFlagValue(NewOpenTipManager::NewKey::NewWorldBoss));
}

} // namespace
