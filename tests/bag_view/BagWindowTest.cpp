/*
 * Tests the bag window from outside, in a client started for each test. A test sets up manager
 * data, opens the window by its event, then taps, drags or feeds further updates, and checks
 * widgets, recorded events and the log. Time moves only when a test advances it, so effects can be
 * checked both before and after their end. Most tests share one fixture, while the rim light test
 * builds its own client because it needs avatar resources.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BagViewSupport.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ListView.h"
#include "game/bag/BagConst.h"
#include "game/bag/BagEvents.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/view/BagView.h"
#include "game/bag/view/tab/BagMainTab.h"
#include "core/utils/Color.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "core/utils/ItemQuality.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsHelper.h"
#include "stage/StageRes.h"
#include "support/BusRecorder.h"
#include "support/client/StageDrag.h"

namespace {

using namespace bagview;
namespace Slot = PropsConst::EquipSubType;
namespace FunctionId = ModuleOpenConst::FunctionId;

// Looks at direct children only and requires visibility, so a badge that stays attached but hidden
// counts as none.
bool hasBadge(const engine::Widget& w) {
    for (const auto& c : w.getChildren()) {
        if (c->hasParam(ThingTipIcon::kIdParam) && c->isVisible()) {
            return true;
        }
    }
    return false;
}

// Counts direct children whether visible or not, so an effect left behind after its end is still
// noticed.
size_t childrenNamed(const engine::Widget& w, std::string_view name) {
    size_t n = 0;
    for (const auto& c : w.getChildren()) {
        n += c->getName() == name ? 1 : 0;
    }
    return n;
}

// The order of the members matters: the recorder is built on the client's bus, so the client must
// be constructed first and destroyed last.
struct BagWindowTest : ::testing::Test {
    ClientFixture app{options(), Start::Loaded};
    BusRecorder bus{app.bus()};
    BagWindowTest() {
        unlock(FunctionId::Bag);
        // Listening starts before any window opens, so power requests sent during the opening are
        // counted as well.
        bus.listen(Event::GET_ZS_SUIT_FIGHT);
        app.advance(1.0);
    }
    void unlock(int64_t id) { app.module<ModuleOpenManager>().setModuleOpen(id, true); }
    void rebirth(int level) { app.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(level); }
    // The payload is sent as an optional even when there is no request, so that listeners meet the
    // same type either way. Returns null when the window did not open.
    BagView* open(std::optional<TabRequest> request = std::nullopt) {
        app.bus().dispatchEvent(Event::OPEN_BAG_VIEW, request);
        return window();
    }
    // Looked up afresh at each call, so the result stays right after the window is closed and
    // opened again. Null while it is not open.
    BagView* window() { return dynamic_cast<BagView*>(app.ui().getOpenedUI("BagView")); }
    BagMainTab* tab() { return dynamic_cast<BagMainTab*>(app.ui().getOpenedUI("BagMainTab")); }
    // Each rebirth level has its own equipment bag, picked here by level. The pos of a record
    // decides the slot it fills.
    void wear(int level, const BagBaseManager::Records& records) {
        app.module<RoleEquipManager>().parseDataMsg(PropsConst::getEquipBagTypeByZsLv(level), 12, records);
    }
    engine::Widget::Ptr slot(int s) { return tab()->getWidget("equipItem" + std::to_string(s)); }
    std::shared_ptr<engine::GridView> grid() { return tab()->getWidget<engine::GridView>("gvBag"); }
    // Cells in view holding an item cell.
    size_t boundCells() {
        // Goes by what is attached to the visible cells, while cellsInUse goes by the shared list
        // of item cells. Comparing the two shows cells that were taken and not given back.
        size_t n = 0;
        for (size_t i : grid()->getVisibleIndices()) {
            n += PropsGrid::findItem(*grid()->getCell(i)) ? 1 : 0;
        }
        return n;
    }
    size_t cellsInUse() { return PropsGrid::getList(app.ctx()).inUse.size(); }
    // A bag of that many places holding the potions, enough for the grid to scroll.
    void loadPotions(int64_t count, int64_t places) {
        BagBaseManager::Records records;
        for (int64_t id = 1; id <= count; ++id) {
            // The ids run from 1 upwards because an id stands for one record: an update with a
            // known id changes that item instead of adding another.
            records.push_back(rec(id, kPotion, 1));
        }
        loadBag(app, records, places);
    }
};

// Levels are listed from 0, so level 2 gives three items and level 6 gives seven. Level 7 adds no
// eighth item, yet it can still be the selected level.
TEST_F(BagWindowTest, TheLevelListFollowsTheRolesRebirthLevelUpToSix) {
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(tab(), nullptr);
    EXPECT_FALSE(tab()->getWidget("zsArea")->isVisible()) << "level 0 alone is not listed visibly";
    EXPECT_EQ(tab()->getZsItemList().size(), 1u);
    EXPECT_EQ(tab()->getNowSelectZsLv(), std::optional<int>(0));
    rebirth(2);
    EXPECT_EQ(tab()->getZsItemList().size(), 3u);
    EXPECT_TRUE(tab()->getWidget("zsArea")->isVisible());
    rebirth(7);
    EXPECT_EQ(tab()->getZsItemList().size(), 7u) << "the list stops at level 6";
    // The items outlive the opening and still answer taps at the next one.
    app.ui().close("BagView");
    open();
    EXPECT_EQ(tab()->getZsItemList().size(), 7u);
    EXPECT_EQ(tab()->getNowSelectZsLv(), std::optional<int>(7)) << "the role's own level, listed or not";
    // The list starts at level 0, so the index equals the level.
    app.tap(*tab()->getZsItemList()[3]);
    EXPECT_EQ(tab()->getNowSelectZsLv(), std::optional<int>(3));
}

// The parameter is a DynValue so that wrong types can be passed too; shown is the level expected
// to be selected.
struct ParamCase {
    const char* what;
    DynValue param;
    int shown;
};

TEST_F(BagWindowTest, ALevelParameterAboveTheRolesOrNoWholeNumberIsIgnored) {
    // At level 2 a refused parameter leaves 2 selected, which differs from the 1 that the valid
    // case, the text "1" and a truncated 1.5 would give.
    rebirth(2);
    const std::vector<ParamCase> cases{
        {"above", DynValue(int64_t(3)), 2},     {"within", DynValue(int64_t(1)), 1},
        {"negative", DynValue(int64_t(-1)), 2}, {"a text", DynValue(std::string("1")), 2},
        {"a real", DynValue(1.5), 2},
    };
    for (const ParamCase& c : cases) {
        SCOPED_TRACE(c.what);
        TabRequest request;
        request.tabType = BagConst::RightTabType::Main.type;
        request.tabParam = c.param;
        open(request);
        EXPECT_EQ(tab()->getNowSelectZsLv(), std::optional<int>(c.shown));
        // Closing makes the next case go through a full opening instead of reaching a window that
        // is already up.
        app.ui().close("BagView");
    }
}

TEST_F(BagWindowTest, TheFigureTabShowsWhileUnlockedAndHasNoPageYet) {
    BagView* bag = open();
    ASSERT_EQ(bag->getTabButtons().size(), 3u);
    // The buttons stand in a fixed order: main, warehouse, figure. The figure button exists from
    // the start and is only hidden.
    EXPECT_FALSE(bag->getTabButtons()[2]->isVisible());
    EXPECT_TRUE(bag->getTabButtons()[1]->isVisible()) << "the warehouse always shows";
    unlock(FunctionId::RoleInfoFigure);
    EXPECT_TRUE(bag->getTabButtons()[2]->isVisible());
    // Selecting the tab by code reaches a page that is not registered, which is reported in the
    // log and does not stop the client.
    bag->setTab(BagConst::RightTabType::Figure.type, DynValue{});
    EXPECT_TRUE(app.log().contains("ui is not exists : RoleInfoFigureTab"));
}

TEST_F(BagWindowTest, ANewLevelsSetStaysLockedUntilTheUnlockHasPlayed) {
    rebirth(1);
    wear(1, {rec(1, kSword, 1, Slot::Weapon)});
    // Must be set before the window opens, as the opening decides whether the set is drawn locked.
    app.module<BagManager>().setNewZsLv(1, true);
    bus.listen(Event::ZS_SUIT_FIGHT_BACK);
    bus.listen(Event::TOUCH_EQUIP_LOCK);
    open();
    EXPECT_EQ(tab()->getNowSelectZsLv(), std::optional<int>(1));
    // The sword is worn already, so a hidden icon here comes from the lock and not from an empty
    // slot.
    EXPECT_FALSE(slot(Slot::Weapon)->seek<engine::Widget>("imgIcon")->isVisible());
    EXPECT_EQ(tab()->getWidget<engine::Label>("labFight")->getText(), "0");
    EXPECT_NE(tab()->getLockEffect(), nullptr);
    EXPECT_TRUE(tab()->getWidget("btnUnlock")->isVisible());
    EXPECT_TRUE(bus.only("GET_ZS_SUIT_FIGHT").empty()) << "a new set's power is 0 without asking";

    // A tap on a locked slot asks for the where-to-get tip. Its id is built from level and slot:
    // level 1 gives 1100 plus the slot number.
    app.tap(*slot(Slot::Weapon));
    const auto& requests = app.module<TipsHelper::TipsRequestLog>().requests;
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(std::get<TipsConst::AccessData>(requests.back().data).accessId, 1000 + 100 * 1 + Slot::Weapon);
    // Closes the tip that the tap opened before the test goes on to the unlock button.
    app.ui().close("Access");

    // The tap clears the new flag, sends the event and drops the lock effect at once. The icons
    // wait for the unlock effect to finish.
    app.tap(*tab()->getWidget("btnUnlock"));
    EXPECT_EQ(bus.only("TOUCH_EQUIP_LOCK").size(), 1u);
    EXPECT_FALSE(app.module<BagManager>().getIsNewByZsLv(1));
    EXPECT_EQ(tab()->getLockEffect(), nullptr);
    EXPECT_FALSE(slot(Slot::Weapon)->seek<engine::Widget>("imgIcon")->isVisible()) << "not before the effect ends";
    // The unlock effect lasts 0.5 seconds, so one second takes it past its end; by then the set's
    // power has been asked for once.
    app.advance(1.0);
    EXPECT_TRUE(slot(Slot::Weapon)->seek<engine::Widget>("imgIcon")->isVisible());
    EXPECT_EQ(bus.only("GET_ZS_SUIT_FIGHT").size(), 1u);
}

TEST_F(BagWindowTest, TheSetsPowerShowsOnlyForItsOwnAnswer) {
    open();
    ASSERT_EQ(bus.only("GET_ZS_SUIT_FIGHT").size(), 1u);
    EXPECT_FALSE(tab()->getWidget("fightArea")->isVisible()) << "hidden until an answer comes";
    // An answer for level 3 while level 0 is selected must leave the area hidden, so a late answer
    // cannot show another set's power.
    app.bus().dispatchEvent(Event::ZS_SUIT_FIGHT_BACK, PropsConst::getEquipBagTypeByZsLv(3), int64_t(5));
    EXPECT_FALSE(tab()->getWidget("fightArea")->isVisible());
    app.bus().dispatchEvent(Event::ZS_SUIT_FIGHT_BACK, PropsConst::getEquipBagTypeByZsLv(0), int64_t(123456));
    EXPECT_TRUE(tab()->getWidget("fightArea")->isVisible());
    // The number is cut and not rounded: 123456 / 10000 is 12.3456, shown as 12.34 where rounding
    // would give 12.35.
    EXPECT_EQ(tab()->getWidget<engine::Label>("labFight")->getText(), "12.34万");
    // A second tap on the selected level only scrolls.
    app.tap(*tab()->getZsItemList()[0]);
    EXPECT_EQ(bus.only("GET_ZS_SUIT_FIGHT").size(), 1u);
}

TEST_F(BagWindowTest, SlotsShowStarsAndTheirQualityGlow) {
    // Worn before the window opens, so this covers the first drawing of the slots; the update path
    // has its own test below. The star counts 3, 4 and 1 come from the equipment table.
    wear(0, {rec(1, kSword, 1, Slot::Weapon), rec(2, kClothes, 1, Slot::Clothes), rec(3, kRing, 1, Slot::Ring)});
    open();
    const auto& slots = tab()->getEquipItemList();
    EXPECT_EQ(slots.at(Slot::Weapon).starList.size(), 3u) << "three star pictures";
    EXPECT_FALSE(slot(Slot::Weapon)->seek<engine::Widget>("moreStarArea")->isVisible());
    // At four stars the single pictures are left out altogether, so the number in the box is the
    // only sign.
    EXPECT_TRUE(slots.at(Slot::Clothes).starList.empty());
    auto more = slot(Slot::Clothes)->seek<engine::Widget>("moreStarArea");
    EXPECT_TRUE(more->isVisible()) << "4 stars: the more-stars box";
    EXPECT_EQ(more->seek<engine::Label>("labNum")->getText(), "4");
    EXPECT_NE(slots.at(Slot::Weapon).effect, nullptr) << "orange glows";
    EXPECT_EQ(slots.at(Slot::Ring).effect, nullptr);
}

// weaponWearEffects is the number of put-on effects expected on the weapon slot right after the
// update.
struct WearCase {
    const char* what;
    BagBaseManager::Records records;
    size_t weaponWearEffects;
};

TEST_F(BagWindowTest, AnUpdateRedrawsTheTouchedSlotsWithThePutOnEffect) {
    open();
    const std::vector<WearCase> cases{
        {"one orange weapon", {rec(1, kSword, 1, Slot::Weapon)}, 1},
        {"two slots", {rec(2, kSword, 1, Slot::Weapon), rec(3, kRing, 1, Slot::Ring)}, 1},
    };
    for (const WearCase& c : cases) {
        SCOPED_TRACE(c.what);
        app.module<RoleEquipManager>().parseDataUpdateMsg(c.records, {}, PropsConst::getEquipBagTypeByZsLv(0));
        EXPECT_EQ(childrenNamed(*slot(Slot::Weapon), "bag/ui_wear_weapon"), c.weaponWearEffects);
        // The glow must not pile up: after the second sword there is still a single one.
        EXPECT_EQ(childrenNamed(*slot(Slot::Weapon), "bag/ui_equip_orange"), 1u) << "one glow, kept";
        // Lets the 0.5 second effect run out. Otherwise the first case's effect would still be
        // there when the second case counts.
        app.advance(1.0);
    }
    EXPECT_EQ(childrenNamed(*slot(Slot::Ring), "bag/ui_wear_jewel"), 0u) << "played once and gone";
}

// The bag's stage with the fixture avatars, so that the role's model loads and its rim light
// can be seen.
FixtureOptions withAvatars() {
    FixtureOptions o = options();
    // The folders are added to a fresh copy of the options, so the other tests keep running
    // without avatars.
    for (auto& folder : stageRes().folders) {
        o.folders.push_back(folder);
    }
    return o;
}

TEST(BagWindowStage, OneWornSlotLightsTheRimInItsColourAndAnUpdateOfTwoKeepsTheLight) {
    // The fixture's constructor does not run here, so the unlocking and the first second are
    // repeated by hand.
    ClientFixture app{withAvatars(), Start::Loaded};
    app.module<ModuleOpenManager>().setModuleOpen(FunctionId::Bag, true);
    app.advance(1.0);
    app.bus().dispatchEvent(Event::OPEN_BAG_VIEW, std::optional<TabRequest>{});
    auto* tab = dynamic_cast<BagMainTab*>(app.ui().getOpenedUI("BagMainTab"));
    ASSERT_NE(tab, nullptr);
    // The model is not there as soon as the window opens; a few frames let it load before the
    // avatar is read.
    app.frames(3);
    ASSERT_NE(tab->getModel(), nullptr);
    const auto& avatar = tab->getModel()->getBorn().getAvatar();
    ASSERT_NE(avatar, nullptr) << "the role's model is loaded";
    EXPECT_EQ(avatar->getRimColor(), std::nullopt);
    RoleEquipManager& worn = app.module<RoleEquipManager>();
    const int bag = PropsConst::getEquipBagTypeByZsLv(0);
    // An update touching exactly one slot lights the rim in the quality colour of the item put on.
    worn.parseDataUpdateMsg({rec(1, kSword, 1, Slot::Weapon)}, {}, bag);
    EXPECT_EQ(avatar->getRimColor(), std::optional(Color::getPropsColor(ItemQuality::ORANGE)));
    // Two slots at once: the white ring does not take the light over.
    worn.parseDataUpdateMsg({rec(2, kRing, 1, Slot::Ring), rec(3, kClothes, 1, Slot::Clothes)}, {}, bag);
    EXPECT_EQ(avatar->getRimColor(), std::optional(Color::getPropsColor(ItemQuality::ORANGE)));
    // Just over the light's one second, so that it has surely gone out.
    app.advance(1.1);
    EXPECT_EQ(avatar->getRimColor(), std::nullopt) << "the light lasts a second";
    // With the light out, an update of two slots must not start one, even though it includes an
    // orange sword. Together with the check above, this shows that such an update leaves the light
    // as it was.
    worn.parseDataUpdateMsg({rec(4, kSword, 1, Slot::Weapon), rec(5, kRing, 1, Slot::Ring)}, {}, bag);
    EXPECT_EQ(avatar->getRimColor(), std::nullopt);
}

// The finger moves over the window's model area, but what must turn is the scene root of the tab's
// model. The checks before the drag keep a failed opening from ending in a null dereference.
TEST_F(BagWindowTest, ADragAcrossTheModelAreaTurnsTheRole) {
    BagView* bag = open();
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(tab(), nullptr);
    View3DModelComponent* stage = tab()->getModel();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->getSceneRoot(), nullptr);
    expectTurnsUnderDrag(app, *bag->getModelArea(), *stage->getSceneRoot());
}

TEST_F(BagWindowTest, FiltersAndTheCounter) {
    app.module<PetEquipManager>().setBagList({});
    // One potion, one sword and one scroll: the unfiltered list must show all three, equipment
    // included.
    BagBaseManager::Records records{rec(1, kPotion, 1), rec(2, kSword, 1), rec(3, kScroll, 1)};
    loadBag(app, records, 40);
    auto collar = std::make_shared<PropsVo>();
    collar->setPropsBagMsgData(rec(9, kPetCollar, 1), 0);
    // Pet equipment is kept by its own manager, so the collar must not raise the bag's count of 3.
    app.module<PetEquipManager>().setBagList({collar});
    open();
    EXPECT_EQ(tab()->getNowShowBagDataList().size(), 3u);
    EXPECT_EQ(grid()->getItemCount(), 40u) << "as many cells as the capacity";
    EXPECT_EQ(tab()->getWidget<engine::Label>("labBagSize")->getText(), "容量：3/40");
    // Index 3 is the pet equipment filter, as the next check confirms. The grid keeps its 40 cells
    // and the counter its numbers, since both follow the bag and not the filter.
    app.tap(*tab()->getBagTypeItemList()[3]);
    EXPECT_EQ(tab()->getNowSelectBagType(), std::optional<int>(BagConst::ViewTabType::PetEquip));
    ASSERT_EQ(tab()->getNowShowBagDataList().size(), 1u);
    EXPECT_EQ(tab()->getNowShowBagDataList()[0], collar);
    EXPECT_EQ(grid()->getItemCount(), 40u);
    EXPECT_EQ(tab()->getWidget<engine::Label>("labBagSize")->getText(), "容量：3/40") << "still the bag's";
    auto first = grid()->getCell(0);
    ASSERT_NE(PropsGrid::findItem(*first), nullptr);
    // Compares pointers: the cell must show the very object held by the manager, not a copy with
    // equal values.
    EXPECT_EQ(PropsGrid::findItem(*first)->getPropsVo(), collar);
}

TEST_F(BagWindowTest, ABagUpdateKeepsTheScrollAndAFilterChangeJumpsToTheTop) {
    // 80 items in 100 places make the grid taller than its view, without which the jump below
    // would not move it.
    loadPotions(80, 100);
    open();
    grid()->jumpToBottom();
    const double bottom = grid()->getScrollOffset().y;
    ASSERT_GT(bottom, 0);
    // Id 200 is not among the loaded ids 1 to 80, so this adds an item and forces a redraw while
    // the grid is scrolled down.
    app.module<BagManager>().parseDataUpdateMsg({rec(200, kScroll, 1)}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_EQ(grid()->getScrollOffset().y, bottom);
    app.tap(*tab()->getBagTypeItemList()[2]);
    EXPECT_EQ(grid()->getScrollOffset().y, 0);
}

TEST_F(BagWindowTest, OnlyTheCellsInViewHoldAnItemCell) {
    BagBaseManager::Records records;
    for (int64_t id = 1; id <= 200; ++id) {
        records.push_back(rec(id, kPotion, 1));
    }
    // As many items as places, so no visible cell is empty and the number of item cells must equal
    // the number of cells in view.
    loadBag(app, records, 200);
    open();
    const size_t inView = grid()->getVisibleIndices().size();
    ASSERT_GT(inView, 0u);
    ASSERT_LT(inView, 200u);
    EXPECT_EQ(boundCells(), inView);
    EXPECT_EQ(cellsInUse(), inView);
    grid()->jumpToBottom();
    // Cells that left the view must have given their item cells back, or the list would have grown
    // with the jump.
    EXPECT_EQ(cellsInUse(), grid()->getVisibleIndices().size());
    app.ui().close("BagView");
    EXPECT_EQ(cellsInUse(), 0u);
}

TEST_F(BagWindowTest, ACellGivenBackComesPlainToItsNextUser) {
    unlock(FunctionId::ExchangeTavrinCoin);
    loadBag(app, {rec(1, kPotion, 3)});
    // The exchange window shows its gem in a small cell without its count.
    app.bus().dispatchEvent(Event::OPEN_EXCHANGE_TAVRIN_COIN_VIEW);
    ASSERT_TRUE(app.ui().isOpened("ExchangeTavrinCoinView"));
    // Closing gives the small cell back, so the bag opened next may receive that same cell. This
    // order is what the test depends on.
    app.ui().close("ExchangeTavrinCoinView");
    open();
    PropsGrid* cell = PropsGrid::findItem(*grid()->getCell(0));
    ASSERT_NE(cell, nullptr);
    // Scale, count and equipment display must all be back at their defaults, whatever the previous
    // user had set.
    EXPECT_EQ(cell->getUI()->getScale().x, 1);
    EXPECT_TRUE(cell->getLblNum()->isVisible());
    EXPECT_EQ(cell->getLblNum()->getText(), "3");
    EXPECT_TRUE(cell->getIsShowEquipCom());
}

TEST_F(BagWindowTest, TheExchangeButtonsRedPointNeedsTheFeatureAndAGem) {
    open();
    // The same button is checked throughout, so the red point must follow each change without the
    // window being reopened.
    auto button = tab()->getWidget("btnExchangeCoin");
    EXPECT_FALSE(hasBadge(*button));
    loadBag(app, {rec(1, PropsConst::PropsTid::TavrinCoinGem, 2)});
    EXPECT_FALSE(hasBadge(*button)) << "locked";
    unlock(FunctionId::ExchangeTavrinCoin);
    EXPECT_TRUE(hasBadge(*button));
    // Taking the gem away while the feature stays unlocked shows that the feature alone is not
    // enough.
    loadBag(app, {});
    EXPECT_FALSE(hasBadge(*button));
}

TEST_F(BagWindowTest, ACoinChangeDuringTheFlightWaitsForItsEnd) {
    RoleVo& role = app.module<RoleManager>().getRoleVo();
    role.setTavrinCoin(10);
    BagView* bag = open();
    // Captures the window pointer by reference, so after bag is assigned at the reopening the
    // lambda reads the new window's label.
    auto amount = [&] {
        return bag->getCurrencyItems()
            .at(ShopConst::CurrencyType::TavrinCoin)
            ->seek<engine::Label>("txtMoney")
            ->getText();
    };
    EXPECT_EQ(amount(), "10");
    app.bus().dispatchEvent(Event::EXCHANGE_TAVRIN_COIN_EFFECT_START);
    // The role already has 45, but the label must hold 10 until the flight ends.
    role.setTavrinCoin(45);
    EXPECT_EQ(amount(), "10");
    // A change of another currency during the flight must not make the window lose the coin amount
    // still waiting.
    role.setGold(7);
    app.bus().dispatchEvent(Event::EXCHANGE_TAVRIN_COIN_EFFECT_END);
    EXPECT_EQ(amount(), "45");
    // A window closed during a flight starts the next opening with the current amount.
    app.bus().dispatchEvent(Event::EXCHANGE_TAVRIN_COIN_EFFECT_START);
    app.ui().close("BagView");
    role.setTavrinCoin(50);
    bag = open();
    EXPECT_FALSE(bag->getIsStartExchange());
    // A further change shows at once only if the hold was really cleared; a leftover one would
    // keep the label at 50.
    role.setTavrinCoin(55);
    EXPECT_EQ(amount(), "55");
}

// The tab points at its button when the guide reaches step 2 while the window is open; the tap
// opens the exchange window, which points at its own button at step 3.
TEST_F(BagWindowTest, TheTutorialsArrowMovesFromTheBagTabToTheExchangeWindow) {
    unlock(FunctionId::ExchangeTavrinCoin);
    GuideManager& guide = app.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::TavrinCoin);
    guide.setCurrentGuideStepId(1, true);
    open();
    auto button = tab()->getWidget("btnExchangeCoin");
    // At step 1 the tab has no guide yet, so the arrow seen below comes from the step change and
    // not from the opening.
    EXPECT_FALSE(tab()->mGuide);
    guide.setCurrentGuideStepId(2, true);
    EXPECT_TRUE(tab()->mGuide);
    GuideView* arrow = app.module<Guide>().getGuideView();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getName(), "GuideRightView");
    EXPECT_EQ(arrow->getArrowBox()->getParent(), button.get());
    EXPECT_NE(button->getChildByName("guide/ui_guide_ring"), nullptr);

    app.tap(*button);
    // The tap itself moves the guide on to step 3, and the tab takes its ring and arrow away.
    EXPECT_EQ(guide.getCurrentGuideStepId(), 3);
    EXPECT_FALSE(tab()->mGuide);
    EXPECT_EQ(button->getChildByName("guide/ui_guide_ring"), nullptr);
    auto* exchange = dynamic_cast<View*>(app.ui().getOpenedUI("ExchangeTavrinCoinView"));
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(exchange->mGuide);
    // Fetched again, because the guide now shows at another window and the earlier pointer may be
    // out of date.
    arrow = app.module<Guide>().getGuideView();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getArrowBox()->getParent(), exchange->getWidget("btnExchange").get());
}

TEST_F(BagWindowTest, TheTutorialsStepOnTheExchangeButtonMovesOnAtTheTap) {
    bus.listen(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    unlock(FunctionId::ExchangeTavrinCoin);
    // Set before the window opens, unlike in the test above, so the tab must pick up a step that
    // is already running.
    guideAt(app, GuideConst::GuideType::TavrinCoin2, GuideConst::GuideStep::Two);
    open();
    auto button = tab()->getWidget("btnExchangeCoin");
    EXPECT_NE(button->getChildByName("guide/ui_guide_ring"), nullptr);
    app.tap(*button);
    // The whole list is compared, so a second step change from the same tap would fail here. The
    // recorded text holds the new step 3, then true, then two empty arguments.
    EXPECT_EQ(bus.only("GUIDE_EVENT_GUIDE_STEP_CHANGE"),
              (std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 3 true nil nil"}));
    EXPECT_TRUE(app.ui().isOpened("ExchangeTavrinCoinView"));
    EXPECT_TRUE(tab()->isFollowingExchangeView());
    // While the exchange window is open the bag's currency list is lifted above it; closing that
    // window must undo this along with the following.
    EXPECT_TRUE(window()->getListCurrency()->isAlwaysOnTop());
    app.ui().close("ExchangeTavrinCoinView");
    EXPECT_FALSE(tab()->isFollowingExchangeView());
    EXPECT_FALSE(window()->getListCurrency()->isAlwaysOnTop());
}

TEST_F(BagWindowTest, TheMainTabsRedPointFollowsTheBagsFlagAndClosingAnnouncesIt) {
    bus.listen(Event::OPEN_WAIT_MODULE_OPEN_LIST);
    BagView* bag = open();
    auto mainTab = bag->getTabButtons().front();
    EXPECT_FALSE(hasBadge(*mainTab));
    // Only the manager's flag is changed, with the window open, so the tab button must react to
    // the change itself.
    app.module<BagManager>().setIsNeedShowThingTip(true);
    EXPECT_TRUE(hasBadge(*mainTab));
    app.module<BagManager>().setIsNeedShowThingTip(false);
    EXPECT_FALSE(hasBadge(*mainTab));
    // Closes by tapping the window's own button, not through the UI manager as other tests do, and
    // expects the announcement exactly once.
    app.tap(*bag->getWidget("btnClose"));
    EXPECT_FALSE(app.ui().isOpened("BagView"));
    EXPECT_EQ(bus.only("OPEN_WAIT_MODULE_OPEN_LIST").size(), 1u);
}

TEST_F(BagWindowTest, TheDevourButtonOpensTheDevourWindowOnceUnlocked) {
    bus.listen(Event::HEART_BOSS_LEVUP_VIEW);
    open();
    EXPECT_FALSE(tab()->getWidget("btnDevour")->isVisible());
    // Unlocked with the window open, so the button has to appear without a reopening.
    unlock(FunctionId::HeartBoss);
    EXPECT_TRUE(tab()->getWidget("btnDevour")->isVisible());
    app.tap(*tab()->getWidget("btnDevour"));
    EXPECT_EQ(bus.only("HEART_BOSS_LEVUP_VIEW").size(), 1u);
}

TEST_F(BagWindowTest, CellsShowTheirItemAgainAfterAChangeOrAnOutsideWrite) {
    loadBag(app, {rec(1, kPotion, 5)}, 40);
    open();
    PropsGrid* cell = PropsGrid::findItem(*grid()->getCell(0));
    ASSERT_NE(cell, nullptr);
    auto icon = cell->getUI()->seek<engine::Picture>("imgIcon");
    const std::string path = icon->getTexture();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(cell->getLblNum()->getText(), "5");
    // Writes past the cell, straight into its widgets. A cell that skipped drawing because its
    // item had not changed would keep these wrong values.
    icon->loadTexture("elsewhere.png");
    cell->getLblNum()->setText("77");
    app.module<BagManager>().dispatchEvent(BagBaseManager::EventName::BAG_SIZE_CHANGE);
    EXPECT_EQ(icon->getTexture(), path);
    EXPECT_EQ(cell->getLblNum()->getText(), "5");
    // The same id with a new count changes the item in place, so the cell fetched at the start
    // stays valid for the rest of the test.
    app.module<BagManager>().parseDataUpdateMsg({rec(1, kPotion, 9)}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_EQ(cell->getLblNum()->getText(), "9");
    app.module<BagManager>().parseDataUpdateMsg({rec(1, kScroll, 1)}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_NE(icon->getTexture(), path) << "another template, another icon";
    // A count of 1 is not written out; the label is hidden instead.
    EXPECT_FALSE(cell->getLblNum()->isVisible());
}

} // namespace

// A finger on a phone: a drag begun on an item scrolls the grid, up and back down, and a tap on
// an item still opens its tip.
TEST_F(BagWindowTest, ADragBegunOnAnItemScrollsTheGridAndATapOnOneStillOpensItsTip) {
    loadPotions(80, 100);
    open();
    app.advance(0.5);
    ASSERT_EQ(grid()->getScrollOffset().y, 0);
    // Up by most of the grid's height, from its lowest row, so that the finger stays on it.
    const double up = grid()->getSize().height * grid()->getScreenScale().y * 0.7;
    PropsGrid* low = lowestCellInView(app, *grid());
    ASSERT_NE(low, nullptr);
    app.drag(*low->getIconArea(), {0, -up});
    const double scrolled = grid()->getScrollOffset().y;
    EXPECT_NEAR(scrolled, up / grid()->getScreenScale().y, 1e-6) << "the grid followed the finger";
    EXPECT_FALSE(app.ui().isOpened(TipsConst::TipsType::NormalProps)) << "a drag opens no tip";
    // Takes a cell from the middle of those in view, which leaves the finger room to move down.
    PropsGrid* top = PropsGrid::findItem(*grid()->getCell(grid()->getVisibleIndices()[grid()->getVisibleIndices().size() / 2]));
    ASSERT_NE(top, nullptr);
    app.drag(*top->getIconArea(), {0, 40});
    // At a scale of 0.5, 40 on screen takes 80 off the offset.
    EXPECT_NEAR(grid()->getScrollOffset().y, scrolled - 40 / grid()->getScreenScale().y, 1e-6) << "and back down";
    // The lowest cell is looked up again, because the two drags changed which cells are in view.
    app.tap(*lowestCellInView(app, *grid())->getIconArea());
    EXPECT_TRUE(app.ui().isOpened(TipsConst::TipsType::NormalProps));
}
