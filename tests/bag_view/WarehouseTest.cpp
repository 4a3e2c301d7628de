/*
 * Tests the bag window's warehouse page, which shows the bag and the warehouse as two grids side
 * by side. Records are fed into the stores as the server's messages would be, and the tests then
 * compare the page's lists, cells, scroll offsets and arrival effects with what the stores hold.
 * Taps, long touches and drags go the other way, and their outcome is read from the recorded
 * events and move requests. The page must be open before its grids are asked for, since the
 * helpers look it up afresh on each call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BagViewSupport.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "game/bag/BagConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/WareHouseManager.h"
#include "game/bag/view/BagView.h"
#include "game/bag/view/tab/BagWarehouseTab.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/view/PropsTipsView.h"
#include "support/BusRecorder.h"

namespace {

using namespace bagview;
namespace FunctionId = ModuleOpenConst::FunctionId;
using PropsConst::BagType::BAG_TYPE_BAG;
using PropsConst::BagType::BAG_TYPE_WAREHOUSE;

// Keeps the order and writes an empty place as 0, so a list of item 1, a hole and item 3 reads {1,
// 0, 3}. This lets a test compare positions as well as contents, and it relies on no test record
// having the id 0.
std::vector<int64_t> idsOf(const BagWarehouseTab::List& list) {
    std::vector<int64_t> out;
    for (const auto& item : list) {
        out.push_back(item ? item->getId() : 0);
    }
    return out;
}

struct WarehouseTest : ::testing::Test {
    // Comes before the recorder, which is built on this client's bus and so must be constructed
    // after it and destroyed before it.
    ClientFixture app{options(), Start::Loaded};
    BusRecorder bus{app.bus()};
    WarehouseTest() {
        app.module<ModuleOpenManager>().setModuleOpen(FunctionId::Bag, true);
        app.advance(1.0);
    }
    // Callers use the returned page at once, without advancing time, so the event has to open the
    // window before the dispatch returns. The result is null if the page did not open.
    BagWarehouseTab* open() {
        TabRequest request;
        request.tabType = BagConst::RightTabType::Warehouse.type;
        app.bus().dispatchEvent(Event::OPEN_BAG_VIEW, std::optional<TabRequest>(request));
        return tab();
    }
    // Looked up on each call and not stored, because a pointer kept from before a close and reopen
    // could be stale.
    BagWarehouseTab* tab() { return dynamic_cast<BagWarehouseTab*>(app.ui().getOpenedUI("BagWarehouseTab")); }
    BagManager& bag() { return app.module<BagManager>(); }
    WareHouseManager& warehouse() { return app.module<WareHouseManager>(); }
    void loadWarehouse(const BagBaseManager::Records& records, int64_t size = 50) {
        warehouse().parseDataMsg(BAG_TYPE_WAREHOUSE, size, records);
    }
    // Does not test the page for null: call open() first.
    std::shared_ptr<engine::GridView> grid(const char* name) { return tab()->getWidget<engine::GridView>(name); }
    bool arrives(const char* gridName, size_t index) {
        // An index without a cell counts as no arrival, so the helper can be asked about places
        // outside the view.
        auto cell = grid(gridName)->getCell(index);
        return cell && cell->seek<engine::Widget>("effectView")->isVisible();
    }
    size_t arrivals(const char* gridName) {
        size_t n = 0;
        // Counts over the cells in view, so an effect on an item scrolled out of sight is not
        // included.
        for (size_t i : grid(gridName)->getVisibleIndices()) {
            n += arrives(gridName, i) ? 1 : 0;
        }
        return n;
    }
    // Many potions, so that the grid scrolls.
    BagBaseManager::Records potions(int64_t first, int64_t count) {
        BagBaseManager::Records r;
        for (int64_t id = first; id < first + count; ++id) {
            // Odd ids become potions and even ids scrolls, so potions(1, 60) gives ids 1 to 60,
            // thirty of each. Ranges for the two stores are chosen apart, such as 1 to 90 and 101
            // to 190, to keep ids distinct.
            r.push_back(rec(id, id % 2 ? kPotion : kScroll, 1));
        }
        return r;
    }
};

TEST_F(WarehouseTest, BagDeletionsCloseUpOrRefreshWhole) {
    loadBag(app, potions(1, 60), 100);
    open();
    auto gv = grid("gvBag");
    // Starts from the far end, where a jump back to the top can be told from staying in place.
    gv->jumpToBottom();
    const double bottom = gv->getScrollOffset().y;
    // Guards the later check: if the items fitted without scrolling, the offset would be 0
    // whatever the deletion did.
    ASSERT_GT(bottom, 0);
    const auto before = idsOf(tab()->getBagList());
    const int64_t last = before.back();
    bag().parseDataUpdateMsg({}, {last}, BAG_TYPE_BAG);
    app.advance(0.5);
    EXPECT_EQ(tab()->getBagList().size(), 59u);
    EXPECT_GT(gv->getScrollOffset().y, 0) << "one deletion closes up without jumping to the top";
    // Leaves 57 of the 60 items. The offset is read without advancing time, so the refresh must
    // happen within the update itself.
    bag().parseDataUpdateMsg({}, {before[0], before[1]}, BAG_TYPE_BAG);
    EXPECT_EQ(gv->getScrollOffset().y, 0) << "two deletions: a full refresh to the top";
    EXPECT_EQ(idsOf(tab()->getBagList()), idsOf(bag().getDataByTabType(BagConst::ViewTabType::All)));
}

// An addition below the view brings its row in evenly at 200 units a 1/60 s frame, in each grid.
TEST_F(WarehouseTest, AnAdditionBelowTheViewScrollsToItAtTheGridsSpeed) {
    // Holds the store by its base class reference, so one loop body can drive both managers.
    struct Case {
        const char* grid;
        BagBaseManager& store;
        int bagType;
        int64_t added;
    };
    loadBag(app, potions(1, 90), 100);
    loadWarehouse(potions(101, 90), 100);
    open();
    // The run of 0.04 s, 2.4 frames.
    const double step = BagWarehouseTab::kAutoScrollSpeed * engine::ScrollView::kGlideFrameRate * 0.04;
    for (const Case& c :
         {Case{"gvBag", bag(), BAG_TYPE_BAG, 300}, Case{"gvWarehouse", warehouse(), BAG_TYPE_WAREHOUSE, 301}}) {
        SCOPED_TRACE(c.grid);
        auto gv = grid(c.grid);
        // Each grid must still be at the top when its turn comes; the first case must not have
        // moved the second grid.
        ASSERT_EQ(gv->getScrollOffset().y, 0);
        c.store.parseDataUpdateMsg({rec(c.added, kScroll, 1)}, {}, c.bagType);
        app.advance(0.04);
        // At 200 units a frame and 60 frames a second, 0.04 s makes 480 units.
        EXPECT_NEAR(gv->getScrollOffset().y, step, 1);
        app.advance(0.04);
        // Another 480 brings it to 960. A movement that eased in or out would miss one of the two
        // marks.
        EXPECT_NEAR(gv->getScrollOffset().y, 2 * step, 1) << "evenly";
        app.advance(1);
        const double end = gv->getScrollOffset().y;
        // Shows that the row lay beyond the 960 units, so both samples were taken while the grid
        // was still moving.
        EXPECT_GT(end, 2 * step);
        const std::vector<size_t> shown = gv->getVisibleIndices();
        // The 90 loaded items fill indices 0 to 89, so the new one is at 90.
        EXPECT_NE(std::find(shown.begin(), shown.end(), size_t(90)), shown.end()) << "the added item's cell";
        app.advance(1);
        EXPECT_EQ(gv->getScrollOffset().y, end) << "and there it stays";
    }
}

TEST_F(WarehouseTest, AWarehouseDeletionLeavesAHoleTheNextAdditionFills) {
    loadWarehouse({rec(1, kPotion, 1), rec(2, kScroll, 1), rec(3, kPotion, 1)});
    open();
    // The ids are read from the page, so the test does not depend on how the store sorts potions
    // and scrolls.
    const auto shown = idsOf(tab()->getWarehouseList());
    warehouse().parseDataUpdateMsg({}, {shown[1]}, BAG_TYPE_WAREHOUSE);
    // The warehouse keeps the place as a null entry and the item after it does not move up, unlike
    // the bag, whose list gets shorter.
    EXPECT_EQ(idsOf(tab()->getWarehouseList()), (std::vector<int64_t>{shown[0], 0, shown[2]}));
    EXPECT_EQ(PropsGrid::findItem(*grid("gvWarehouse")->getCell(1)), nullptr) << "its cell stays empty";
    warehouse().parseDataUpdateMsg({rec(9, kScroll, 1)}, {}, BAG_TYPE_WAREHOUSE);
    // The new item takes index 1, the hole, and the list stays at three entries instead of growing
    // to four.
    EXPECT_EQ(idsOf(tab()->getWarehouseList()), (std::vector<int64_t>{shown[0], 9, shown[2]}));
    EXPECT_TRUE(arrives("gvWarehouse", 1));
    EXPECT_EQ(arrivals("gvWarehouse"), 1u);
}

TEST_F(WarehouseTest, AnAdditionGoesAfterTheShownItemsUntilTheNextTypeChange) {
    loadBag(app, {rec(1, kPotion, 1), rec(2, kPotion, 1)});
    open();
    // The scroll sorts above the potions in the store's order, but lands last here.
    bag().parseDataUpdateMsg({rec(3, kScroll, 1)}, {}, BAG_TYPE_BAG);
    EXPECT_EQ(tab()->getBagList().back()->getId(), 3);
    // The two potions hold 0 and 1, so the item added last is at 2.
    EXPECT_TRUE(arrives("gvBag", 2));
    // Switching to another type and back makes the page take its list from the store again, which
    // puts the scroll in its sorted place and ends the appended order.
    app.tap(*tab()->getTypeButtons()[2]);
    app.tap(*tab()->getTypeButtons()[0]);
    EXPECT_EQ(idsOf(tab()->getBagList()), idsOf(bag().getDataByTabType(BagConst::ViewTabType::All)));
    EXPECT_NE(tab()->getBagList().back()->getId(), 3);
}

TEST_F(WarehouseTest, OneArrivalPerGridAndTheAddedItemWins) {
    loadBag(app, {rec(1, kPotion, 1), rec(2, kPotion, 1)});
    open();
    // One message both raises the count of item 1 and adds item 7. Either could show the effect,
    // but it has to appear once, on the new item's cell at index 2.
    bag().parseDataUpdateMsg({rec(1, kPotion, 5), rec(7, kScroll, 1)}, {}, BAG_TYPE_BAG);
    EXPECT_EQ(arrivals("gvBag"), 1u);
    EXPECT_TRUE(arrives("gvBag", 2));
}

TEST_F(WarehouseTest, AnUpdatedItemKeepsItsCellAfterLeavingTheType) {
    loadBag(app, {rec(1, kPotion, 1), rec(2, kSword, 1)});
    open();
    app.tap(*tab()->getTypeButtons()[2]); // Props
    // The sword is left out by this type, which leaves the potion as the single entry to be
    // changed.
    ASSERT_EQ(idsOf(tab()->getBagList()), (std::vector<int64_t>{1}));
    // The same instance now holds a sword: no longer an ordinary item, but it stays.
    bag().parseDataUpdateMsg({rec(1, kSword, 1)}, {}, BAG_TYPE_BAG);
    // An update does not filter the list again; the item would drop out at the next change of
    // type.
    ASSERT_EQ(tab()->getBagList().size(), 1u);
    EXPECT_EQ(tab()->getBagList()[0]->getTid(), kSword);
}

TEST_F(WarehouseTest, TidyClicksWithinTwoSecondsSendOneRequest) {
    bus.listen(Event::BAG_TIDY);
    open();
    // Opening the window may have played sounds already, so the taps are counted from here.
    const size_t sounds = app.soundsPlayed().size();
    for (int i = 0; i < 3; ++i) {
        app.tap(*tab()->getWidget("btnWarehouseTidy"));
    }
    // Each tap still sounds; it is the request that is held back, not the button's response.
    EXPECT_EQ(app.soundsPlayed().size(), sounds + 3);
    EXPECT_EQ(bus.only("BAG_TIDY").size(), 1u);
    // Longer than the two seconds, so the next tap counts as new. The recorder keeps the earlier
    // line, hence 2 and not 1 at the end.
    app.advance(2.5);
    app.tap(*tab()->getWidget("btnWarehouseTidy"));
    EXPECT_EQ(bus.only("BAG_TIDY").size(), 2u);
}

TEST_F(WarehouseTest, ReopeningShowsAllAndClick) {
    open();
    app.tap(*tab()->getTypeButtons()[2]);
    app.tap(*tab()->getWidget("cbModeOneClick"));
    // The check boxes are named for the gesture that moves an item, the mode for the one that
    // opens its tip. Choosing one click for moving therefore leaves the long touch for tips, and
    // the other way round.
    EXPECT_EQ(tab()->getMode(), std::optional<int>(PropsConst::GridTipsTriggerType::LongTouch));
    EXPECT_FALSE(tab()->getWidget<engine::CheckBox>("cbModeLongTouch")->isSelected());
    // Tapping the chosen box again must not clear it, or neither gesture would be selected.
    app.tap(*tab()->getWidget("cbModeOneClick"));
    EXPECT_TRUE(tab()->getWidget<engine::CheckBox>("cbModeOneClick")->isSelected()) << "a single choice";
    app.ui().close("BagView");
    open();
    // Both choices made above are back at their defaults, so neither outlives the window.
    EXPECT_EQ(tab()->getSelectType(), std::optional<int>(BagConst::ViewTabType::All));
    EXPECT_EQ(tab()->getMode(), std::optional<int>(PropsConst::GridTipsTriggerType::Click));
    EXPECT_TRUE(tab()->getWidget<engine::CheckBox>("cbModeLongTouch")->isSelected());
}

TEST_F(WarehouseTest, TheMoveGestureSendsTheCellsRecordToTheOtherStore) {
    loadBag(app, {rec(1, kPotion, 1)});
    loadWarehouse({rec(2, kScroll, 1)});
    open();
    auto bagCell = grid("gvBag")->getCell(0);
    auto whCell = grid("gvWarehouse")->getCell(0);
    ASSERT_NE(PropsGrid::findItem(*bagCell), nullptr);
    // Click mode: the long touch moves.
    const auto& held = *PropsGrid::findItem(*bagCell)->getIconArea();
    app.press(held);
    // Held 0.1 s past the threshold before the release, so the press can't be taken for a tap.
    app.advance(PropsGrid::kLongTouchSeconds + 0.1);
    app.release(held);
    // Swaps the gestures: from here a plain tap moves, where it would have opened the tip before.
    app.tap(*tab()->getWidget("cbModeOneClick"));
    app.tap(*PropsGrid::findItem(*whCell)->getIconArea());
    const auto& moves = app.module<PropsManager>().getMoveRequests();
    // One request for each gesture, in the order they were made; the indices below depend on that.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].item->getId(), 1);
    EXPECT_EQ(moves[0].toBagType, BAG_TYPE_WAREHOUSE);
    EXPECT_EQ(moves[1].item->getId(), 2);
    EXPECT_EQ(moves[1].toBagType, BAG_TYPE_BAG);
}

// A tap on a cell of either grid opens the item's tip from its side: put in from the bag
// while the warehouse shows, take out from the warehouse.
TEST_F(WarehouseTest, ATapOpensTheItemsTipWithItsSidesMove) {
    loadBag(app, {rec(1, kPotion, 1)});
    loadWarehouse({rec(2, kScroll, 1)});
    open();
    struct Case {
        const char* grid;
        std::vector<std::string> buttons;
        int64_t id;
        int to;
    };
    // The move button is last in each list, because the loop taps buttons.back() and expects a
    // move to the other store.
    for (const Case& c : {Case{"gvBag", {"btnUse", "btnPutIn"}, 1, BAG_TYPE_WAREHOUSE},
                          Case{"gvWarehouse", {"btnTakeOut"}, 2, BAG_TYPE_BAG}}) {
        SCOPED_TRACE(c.grid);
        PropsGrid* cell = PropsGrid::findItem(*grid(c.grid)->getCell(0));
        ASSERT_NE(cell, nullptr);
        app.tap(*cell->getIconArea());
        auto* tip = dynamic_cast<PropsTipsView*>(app.ui().getOpenedUI(TipsConst::TipsType::NormalProps));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getShownButtons(), c.buttons);
        app.tap(*tip->getWidget(c.buttons.back()));
        const auto& moves = app.module<PropsManager>().getMoveRequests();
        ASSERT_FALSE(moves.empty());
        // Requests pile up over both rounds, so the latest one is the one that belongs to this
        // tap.
        EXPECT_EQ(moves.back().item->getId(), c.id);
        EXPECT_EQ(moves.back().toBagType, c.to);
        // Using the button also closes the tip, so the second round can't find the first round's
        // window.
        EXPECT_FALSE(app.ui().isOpened(TipsConst::TipsType::NormalProps));
    }
    EXPECT_FALSE(app.log().contains("ui is not exists"));
}

TEST_F(WarehouseTest, SwitchingTabsWithTheExchangeOpenLowersTheCurrencyBar) {
    // Unlocked before the page opens, so that its exchange button can lead to the window.
    app.module<ModuleOpenManager>().setModuleOpen(FunctionId::ExchangeTavrinCoin, true);
    open();
    app.tap(*tab()->getWidget("btnExchangeCoin"));
    ASSERT_TRUE(app.ui().isOpened("ExchangeTavrinCoinView"));
    auto* window = dynamic_cast<BagView*>(app.ui().getOpenedUI("BagView"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(tab()->isFollowingExchangeView());
    EXPECT_TRUE(window->getListCurrency()->isAlwaysOnTop());
    // The exchange window's modal cover keeps the tab column from taps; the window's own
    // selection switches the pages, as a link of the game does.
    // The figure tab has no page of its own to follow the exchange.
    app.module<ModuleOpenManager>().setModuleOpen(FunctionId::RoleInfoFigure, true);
    // Leaving for a page that doesn't follow the exchange must lower the bar even though the
    // exchange window is still open.
    window->setTab(BagConst::RightTabType::Figure.type, DynValue{});
    EXPECT_FALSE(window->getListCurrency()->isAlwaysOnTop());
    // A page opened while the exchange window is open takes it over.
    window->setTab(BagConst::RightTabType::Main.type, DynValue{});
    EXPECT_TRUE(window->getListCurrency()->isAlwaysOnTop());
    window->setTab(BagConst::RightTabType::Warehouse.type, DynValue{});
    EXPECT_TRUE(window->getListCurrency()->isAlwaysOnTop());
    // Closing the exchange ends the following on the page shown at that time and lowers the bar
    // with it.
    app.ui().close("ExchangeTavrinCoinView");
    EXPECT_FALSE(window->getListCurrency()->isAlwaysOnTop());
    EXPECT_FALSE(tab()->isFollowingExchangeView());
}

TEST_F(WarehouseTest, OnlyTheCellsInViewHoldAnItemCell) {
    loadBag(app, potions(1, 200), 200);
    loadWarehouse(potions(1000, 500), 500);
    open();
    size_t inView = 0;
    for (const char* name : {"gvBag", "gvWarehouse"}) {
        auto gv = grid(name);
        for (size_t i : gv->getVisibleIndices()) {
            EXPECT_NE(PropsGrid::findItem(*gv->getCell(i)), nullptr);
        }
        inView += gv->getVisibleIndices().size();
    }
    // 200 and 500 items make 700. If the grids built a cell for each one, the equality below could
    // hold without proving anything, so the view must be smaller than the stores.
    EXPECT_LT(inView, 700u);
    // The shared list of item cells in use matches the cells in view exactly, so none is kept for
    // an item out of sight.
    EXPECT_EQ(PropsGrid::getList(app.ctx()).inUse.size(), inView);
}

} // namespace

// Both grids scroll under a finger dragged up from one of their items, and each stays where the
// finger left it; the drag moves nothing from one store to the other.
TEST_F(WarehouseTest, EachGridScrollsUnderADragBegunOnAnItem) {
    loadBag(app, potions(1, 90), 100);
    loadWarehouse(potions(101, 90), 100);
    open();
    app.advance(0.5);
    for (const char* name : {"gvBag", "gvWarehouse"}) {
        SCOPED_TRACE(name);
        auto gv = grid(name);
        ASSERT_EQ(gv->getScrollOffset().y, 0);
        // Starting from the lowest item leaves room above it for the upward drag.
        PropsGrid* cell = lowestCellInView(app, *gv);
        ASSERT_NE(cell, nullptr);
        // 0.7 of the grid's height, turned into screen units by the scale. With a height of 500
        // and a scale of 2 the finger travels 700 on the screen, and the grid should scroll by 350
        // of its own units.
        const double up = gv->getSize().height * gv->getScreenScale().y * 0.7;
        app.drag(*cell->getIconArea(), {0, -up});
        // The close tolerance also rules out any glide after the finger lifts: the offset is the
        // finger's distance and no more.
        EXPECT_NEAR(gv->getScrollOffset().y, up / gv->getScreenScale().y, 1e-6);
    }
    // A press that turns into a drag must count neither as the long touch that moves an item nor
    // as the tap that opens its tip.
    EXPECT_TRUE(app.module<PropsManager>().getMoveRequests().empty());
    EXPECT_FALSE(app.ui().isOpened(TipsConst::TipsType::NormalProps));
}
