/*
 * Checks two single boss windows against a small boss table: the gift window opened after a
 * purchase and the sweep result window. SetUp puts the table into the manager and monster records
 * into the scene manager, which together supply floors, places and names. The gift window is
 * opened without arguments, so buy() has to hand the purchase to the manager first. The sweep
 * window works the other way round: sweep() opens it and then passes the list through setData. Its
 * rows appear over time, so those tests step the clock with t.advance before they look at rows or
 * the close button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "SingleBossProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/SceneManager.h"
#include "game/singleBoss/view/SingleBossGainGiftView.h"
#include "game/singleBoss/view/SingleBossSweepResultView.h"
#include "game/tip/PropsGrid.h"
#include "support/client/ClientFixture.h"

namespace {

namespace P = SingleBossProtocol;

// 101 normal at place 1 of floor 1; floor 2: 201 an item boss at place 1, 202 normal at 2;
// floor 5: 501 normal at 3, 502 a VIP boss at 5.
const char* kSingleBossPopupsTestTable = R"(return {
    [1] = { map_id = 4001, boss_list = { [101] = { tid = 101, boss_pox = 1 } } },
    [2] = { map_id = 4002, boss_list = {
            [201] = { tid = 201, item_open = 990, boss_pox = 1, color = 3 },
            [202] = { tid = 202, boss_pox = 2, color = 2 } } },
    [3] = { map_id = 4003, boss_list = {} },
    [4] = { map_id = 4004, boss_list = {} },
    [5] = { map_id = 4005, boss_list = {
            [501] = { tid = 501, boss_pox = 3 },
            [502] = { tid = 502, vip_open = 5, boss_pox = 5 } } },
})";

// The count stays at 1 because the tests tell awards apart by colour alone.
PropsProtocol::pt_bag_props award(int64_t tid, int64_t color) {
    PropsProtocol::pt_bag_props p;
    p.set_tid(tid);
    p.set_color(color);
    p.set_count(1);
    return p;
}

struct SingleBossPopups : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/test_self_boss_config.tbl", kSingleBossPopupsTestTable}}}, Start::NoWindows};

    // Each tid of the table needs a monster record as well, since the gift window's name label is
    // compared with the name set here, such as "怪201". The level is an integer division: 502 gives
    // 50.
    void SetUp() override {
        prison().parseBossHomeConfigData(ConfigManager::getConfig("test_self_boss_config"));
        for (int64_t tid : {101, 201, 202, 501, 502}) {
            MonsterBaseVo m;
            m.tid = tid;
            m.name = "怪" + std::to_string(tid);
            m.level = tid / 10;
            t.module<SceneManager>().addMonsterBaseData(m);
        }
    }
    SingleBossManager& prison() { return t.module<SingleBossManager>(); }

    // Takes the route of a server reply, so the manager itself picks the boss and the awards out
    // of the message. Call it before opening the gift window.
    void buy(int64_t boss, const std::vector<PropsProtocol::pt_bag_props>& awards) {
        google::protobuf::RepeatedPtrField<PropsProtocol::pt_bag_props> list;
        for (const auto& a : awards) {
            *list.Add() = a;
        }
        prison().parseGoodsBuySuccessMsg(boss, list);
    }
    // Opens the window and fills it with one entry per boss, each with a single award, in the
    // order given. On a failed open it records the failure and returns null, so callers assert on
    // the result before using it.
    SingleBossSweepResultView* sweep(const std::vector<int64_t>& bosses) {
        auto* view = dynamic_cast<SingleBossSweepResultView*>(t.ui().open("SingleBossSweepResultView"));
        EXPECT_NE(view, nullptr);
        if (view == nullptr) {
            return nullptr;
        }
        ISingleBossSweepResultView::Results list;
        for (int64_t tid : bosses) {
            P::pt_self_boss_sweep* e = list.Add();
            e->set_boss_tid(int32_t(tid));
            *e->add_awards() = award(100001, 2);
        }
        view->setData(list);
        return view;
    }
};

TEST_F(SingleBossPopups, TheGiftWindowNamesTheStepAndTheFloorOfTheBoss) {
    struct Row {
        int64_t boss;
        bool more;
        int step;
        int floor;
    };
    // The expected floor is one below the boss's own: 201 on floor 2 gives 1, 502 on floor 5 gives
    // 4. The step for 502 is 3, which equals the place of normal boss 501 on that floor; 201
    // stands at place 1 and gives 0. 101, at the first place of the first floor, has nothing more
    // to name and shows wtZero.
    for (const Row& r : {Row{101, false, 0, 0}, Row{201, true, 0, 1}, Row{502, true, 3, 4}}) {
        SCOPED_TRACE(r.boss);
        buy(r.boss, {award(100001, 2)});
        View* view = t.ui().open("SingleBossGainGiftView");
        ASSERT_NE(view, nullptr);
        auto more = view->getWidget("wtMore");
        auto zero = view->getWidget("wtZero");
        EXPECT_EQ(more->isVisible(), r.more);
        EXPECT_EQ(zero->isVisible(), !r.more);
        // Both containers hold a child called richTxt1, so the search has to start from the
        // visible one.
        auto shown = (r.more ? more : zero)->seek<engine::RichLabel>("richTxt1");
        EXPECT_EQ(shown->getText(), LanguageUtil::getLanguage(11120, r.step));
        if (r.more) {
            EXPECT_EQ(more->seek<engine::RichLabel>("richTxt2")->getText(), LanguageUtil::getLanguage(11121, r.floor));
        }
        EXPECT_EQ(view->getWidget<engine::Label>("labName")->getText(), "怪" + std::to_string(r.boss));
        t.ui().close("SingleBossGainGiftView");
    }
}

TEST_F(SingleBossPopups, TheGiftWindowShowsTheThreeAwardsOfHighestColourAndGivesTheCellsBack) {
    // The colours arrive unsorted as 1, 4, 2, 5, 3, so neither the first three nor the last three
    // would pass for the expected 5, 4, 3.
    buy(201, {award(100001, 1), award(100001, 4), award(100001, 2), award(100001, 5), award(100001, 3)});
    auto* view = dynamic_cast<SingleBossGainGiftView*>(t.ui().open("SingleBossGainGiftView"));
    ASSERT_NE(view, nullptr);
    std::vector<int64_t> colours;
    for (int slot = 1; slot <= 3; ++slot) {
        const PropsGrid* grid = view->getSlotItem(slot);
        ASSERT_NE(grid, nullptr) << slot;
        ASSERT_NE(grid->getPropsVo(), nullptr);
        colours.push_back(grid->getPropsVo()->getColor());
    }
    EXPECT_EQ(colours, (std::vector<int64_t>{5, 4, 3}));
    // Counted while the window is open and compared after closing, so cells in use elsewhere do
    // not disturb the result: exactly the three slots must come back.
    const size_t inUse = PropsGrid::getList(t.ctx()).inUse.size();
    t.ui().close("SingleBossGainGiftView");
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse - 3);
}

TEST_F(SingleBossPopups, TheSweepListSizeAndScrollFollowTheNumberOfBosses) {
    struct Row {
        std::vector<int64_t> bosses;
        double height;
        bool scrolls;
    };
    // One row fits in the height of 310 and does not scroll, three keep that height but scroll,
    // and four raise it to 395. The surrounding area is 265 higher in each case, 575 or 660.
    for (const Row& r : {Row{{101}, 310, false}, Row{{101, 202, 501}, 310, true}, Row{{101, 202, 501, 502}, 395, true}}) {
        SCOPED_TRACE(r.bosses.size());
        SingleBossSweepResultView* view = sweep(r.bosses);
        ASSERT_NE(view, nullptr);
        auto list = view->getWidget<engine::ScrollView>("svList");
        EXPECT_EQ(list->getSize().height, r.height);
        EXPECT_EQ(list->getDirection() != engine::ScrollView::Direction::None, r.scrolls);
        EXPECT_EQ(view->getWidget("showArea")->getSize().height, r.height + 265);
        // Rows are 0.4 s apart, so with four bosses this stops at 1.25 s, just after the last row
        // at 1.2 s. The next step reaches 2.25 s, past the 2.2 s at which closing is allowed.
        t.advance(0.4 * double(r.bosses.size() - 1) + 0.05);
        EXPECT_FALSE(view->isCloseUsable()) << "not before a second after the last row";
        t.advance(1.0);
        EXPECT_TRUE(view->isCloseUsable());
        if (r.bosses.size() == 1) {
            const double h = view->getWidget("templateItem")->getSize().height;
            // Half the list height minus half the row, with the row counted 4 less than the
            // template's height.
            EXPECT_EQ(view->getWidget("svInfoArea")->getPosition().y, 310.0 / 2 - (h - 4) / 2) << "one row is centred";
        }
        t.ui().close("SingleBossSweepResultView");
    }
}

TEST_F(SingleBossPopups, TheHighestPlaceEndsOnTopAndOnlySuperBossesGlow) {
    // The places are 1, 5 and 2, so the expected order 502, 202, 101 is neither the order given
    // nor its reverse.
    SingleBossSweepResultView* view = sweep({101, 502, 202});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getEntryOrder(), (std::vector<int64_t>{502, 202, 101}));
    ASSERT_EQ(view->getRows().size(), 3u);
    EXPECT_TRUE(view->getRows()[2]->isVisible()) << "the lowest place appears first";
    EXPECT_FALSE(view->getRows()[0]->isVisible());
    // Long enough for three rows, whose last one is due at 0.8 s, so positions are read after the
    // reveal has ended.
    t.advance(3.0);
    const auto rows = view->getRows();
    EXPECT_LT(rows[0]->getPosition().y, rows[1]->getPosition().y);
    EXPECT_LT(rows[1]->getPosition().y, rows[2]->getPosition().y);
    EXPECT_EQ(rows[0]->getPosition().y, 0);
    EXPECT_TRUE(rows[0]->seekByName("effectViewHead")->isVisible()) << "502 is a VIP boss";
    EXPECT_TRUE(rows[0]->seekByName("effectViewBg")->isVisible());
    EXPECT_FALSE(rows[2]->seekByName("effectViewHead")->isVisible()) << "101 is a normal boss";
    EXPECT_FALSE(rows[2]->seekByName("effectViewBg")->isVisible());
}

TEST_F(SingleBossPopups, TheCloseButtonWaitsForTheRevealExceptForAnEmptyResult) {
    SingleBossSweepResultView* view = sweep({101, 202});
    ASSERT_NE(view, nullptr);
    auto close = view->getWidget("btnClose");
    t.tap(*close);
    EXPECT_TRUE(t.ui().isOpened("SingleBossSweepResultView")) << "an early tap does nothing";
    // Two rows need 0.4 s plus the one second wait, so 1.5 s is just past the 1.4 s limit.
    t.advance(1.5);
    t.tap(*close);
    EXPECT_FALSE(t.ui().isOpened("SingleBossSweepResultView"));

    // The earlier pointer belongs to the window just closed, so it is replaced before the next
    // use.
    view = sweep({});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isCloseUsable()) << "nothing to reveal: closable at once";
    t.tap(*view->getWidget("btnClose"));
    EXPECT_FALSE(t.ui().isOpened("SingleBossSweepResultView"));
}

} // namespace
