/*
 * Covers the panel that tells a player where to get something: the table of source lists, the
 * ordering that puts unlocked features first, and the panel that shows them. A tip request carries
 * a row id; the panel looks up the row, orders its sources by the locks of that moment and greys
 * the locked ones. Most tests read the table as shipped, while the last one replaces it with a
 * single row so that the taps do not depend on real content.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "game/access/model/AccessManager.h"
#include "game/access/view/AccessTipsView.h"
#include "game/bag/BagEvents.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

struct AccessTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    AccessManager& access() { return app.module<AccessManager>(); }
    void unlock(int64_t id) { app.module<ModuleOpenManager>().setModuleOpen(id, true); }
    // Null when the panel is closed or when the open view is of another type, so the tests use it
    // to check for both opening and closing.
    AccessTipsView* panel() { return dynamic_cast<AccessTipsView*>(app.ui().getOpenedUI("Access")); }
};

TEST_F(AccessTest, TheShippedTableHoldsItsRows) {
    // The ids are not continuous: 105 and 114 have no row, which later tests rely on.
    const std::vector<int64_t> ids{101, 102, 103, 104, 106, 107, 108, 109, 110,
                                   111, 112, 113, 115, 116, 117, 118, 119, 9000, 8001};
    for (int64_t id : ids) {
        SCOPED_TRACE(id);
        const AccessVo* vo = access().getAccessListById(id);
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->getId(), id);
        EXPECT_FALSE(vo->getList().empty());
        EXPECT_FALSE(vo->getTitle().empty());
    }
    // The loop above finds missing rows; comparing the sizes finds extra ones.
    EXPECT_EQ(ConfigManager::getConfig("access").size(), ids.size());
    const AccessVo& first = *access().getAccessListById(101);
    EXPECT_EQ(first.getList(), (std::vector<int64_t>{2120, 1021, 1023}));
    EXPECT_EQ(first.getTitle(), "添加装备");
    EXPECT_EQ(first.getDes(),
              "<font color = '#f1d593'>放入本职业</font><font color = '#f372ff'>1-3星紫装</font>"
              "<font color = '#f1d593'>增加合成度</font><br/><font color = '#c6c4bb'>"
              "（背包内没有满足合成的装备）</font>");
    EXPECT_EQ(access().getAccessListById(110)->getList(), (std::vector<int64_t>{2140, 2160}));
    EXPECT_EQ(access().getAccessListById(9000)->getList(), (std::vector<int64_t>{2112, 2115}));
    EXPECT_TRUE(access().getAccessListById(103)->getDes().empty());
}

// Two gaps inside the range and two values outside it. The lookup returns null, so a caller has to
// check before it uses the row.
TEST_F(AccessTest, IdsWithoutARowGiveNothing) {
    for (int64_t id : {105, 114, 0, -1}) {
        EXPECT_EQ(access().getAccessListById(id), nullptr) << id;
    }
}

struct SortCase {
    const char* what;
    std::vector<int64_t> list;
    // Features opened just before this case is sorted.
    std::vector<int64_t> unlocked;
    std::vector<int64_t> sorted;
};

// Unlocked features move to the front, and both groups keep the order they had. From 3010, 1031,
// 1036 with the first and third open, the result is 3010, 1036, 1031.
TEST_F(AccessTest, SortListPutsUnlockedFeaturesFirstKeepingTheOrder) {
    const std::vector<SortCase> cases{
        {"empty", {}, {}, {}},
        {"all locked", {2120, 1022, 1023}, {}, {2120, 1022, 1023}},
        {"the second unlocked", {5016, 3102, 1021}, {3102}, {3102, 5016, 1021}},
        {"first and third unlocked", {3010, 1031, 1036}, {3010, 1036}, {3010, 1036, 1031}},
    };
    // All cases run on one client and an unlock is not undone, so a new case must not list a
    // feature that an earlier one opened unless it expects it in front.
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int64_t id : c.unlocked) {
            unlock(id);
        }
        // A second copy to hand over, so that a sort done in place would show up as a difference
        // from the case's own list.
        const std::vector<int64_t> input = c.list;
        EXPECT_EQ(access().sortList(input), c.sorted);
        EXPECT_EQ(input, c.list);
    }
}

// The order is worked out at each showing, not kept from the first. With everything locked, row
// 107 keeps the table's order; after 1021 is opened, the next showing puts it first and no longer
// grey.
TEST_F(AccessTest, ThePanelShowsTheRowOrderedAtTheMomentOfShowing) {
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{107});
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getShownList(), (std::vector<int64_t>{5016, 3102, 1021}));
    EXPECT_EQ(panel()->getWidget<engine::Label>("labTitle")->getText(), "获取钻石");
    auto des = panel()->getWidget<engine::RichLabel>("rlblDes");
    EXPECT_TRUE(des->isVisible());
    // Fetched once and read again after the panel is closed and reopened, so the test depends on
    // the panel keeping its widgets between showings.
    auto sources = panel()->getWidget<engine::ListView>("lvSource");
    ASSERT_EQ(sources->getItemCount(), 3u);
    EXPECT_TRUE(sources->getItem(0)->isGrey()) << "locked sources are greyed";
    app.ui().close("Access");

    unlock(1021);
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{107});
    EXPECT_EQ(panel()->getShownList(), (std::vector<int64_t>{1021, 5016, 3102}));
    EXPECT_FALSE(sources->getItem(0)->isGrey());
    app.ui().close("Access");

    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{103});
    EXPECT_FALSE(des->isVisible()) << "an empty note shows none";
    app.ui().close("Access");

    // An id without a row still opens the panel, with no sources in it.
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{105});
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->getShownList().empty());
    EXPECT_EQ(sources->getItemCount(), 0u);
}

// Closing depends on the result of the tap, not on the tap itself: a source whose feature is
// locked opens nothing and leaves the panel up for another choice.
TEST(AccessPanel, ASourceTapOpensItsFeatureAndClosesThePanelOnlyWhenItOpened) {
    FixtureOptions o;
    o.files = {
        {"config/access.tbl", "return {\n    { id = 7, list = { 90028, 3029 }, title = \"t\", text = \"\" },\n}\n"}};
    ClientFixture app{o, Start::Loaded};
    // Opened before the panel is shown, so this source sorts to the front: item 0 is the unlocked
    // one and item 1 the locked one.
    app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ExchangeTavrinCoin, true);
    BusRecorder bus(app.bus());
    bus.listen(Event::OPEN_EXCHANGE_TAVRIN_COIN_VIEW);
    auto panel = [&] { return dynamic_cast<AccessTipsView*>(app.ui().getOpenedUI("Access")); };
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{7});
    ASSERT_NE(panel(), nullptr);
    auto sources = panel()->getWidget<engine::ListView>("lvSource");
    ASSERT_EQ(sources->getItemCount(), 2u);
    // The locked source is tapped first, because the other tap closes the panel.
    app.tap(*sources->getItem(1));
    EXPECT_NE(panel(), nullptr) << "a locked feature leaves the panel open";
    EXPECT_TRUE(bus.lines.empty());
    app.tap(*sources->getItem(0));
    EXPECT_EQ(bus.lines.size(), 1u);
    EXPECT_EQ(panel(), nullptr);
}

} // namespace
