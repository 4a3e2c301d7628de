/*
 * Opens tips by their kind through TipsHelper::showTips(), fetches the view that appears and
 * checks its widgets, its buttons and the requests those buttons send. Showing a tip closes the
 * one before it, apart from the where-to-get panel beside an item tip, so many tests replace tips
 * instead of closing them. The tests of item cells take a PropsGrid with getItem(), tap it to open
 * the matching tip, and check that cache() gives it back with its switches reset. Tips of bag
 * items need the bag loaded first, because a tip for a record that its store no longer holds does
 * not open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BagViewSupport.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/WareHouseManager.h"
#include "game/buff/model/BuffManager.h"
#include "game/buff/model/vo/BuffVo.h"
#include "game/friend/FriendEvents.h"
#include "game/pet/model/vo/PetEquipVo.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/transform/TransformConst.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/ArmorShieldOverTipsView.h"
#include "game/tip/view/BuffDetailTipsView.h"
#include "game/tip/view/CampWarMvpTipsView.h"
#include "game/tip/view/HelpTipsView.h"
#include "game/tip/view/MoonCardTipsView.h"
#include "game/tip/view/NormalEquipsTipsView.h"
#include "game/tip/view/NormalPropsTipsView.h"
#include "game/tip/view/OneVsManyHpAwardTipsView.h"
#include "game/tip/view/PetEquipTipsView.h"
#include "game/tip/view/PropsGiftBagTipsView.h"
#include "game/tip/view/PropsTipsView.h"
#include "game/tip/view/RoleMenuTipsView.h"
#include "support/BusRecorder.h"

using namespace bagview;
namespace T = TipsConst::TipsType;
namespace S = TipsConst::PropsTipsSource;

namespace {

// An award package of two items, as a one-vs-many hit-point step names it.
constexpr int64_t kStepAward = 900010;
// Adds an award table to the common options. Its text is put together from the constants, so the
// package always names items the fixture knows; their order, scroll and then potion, is what the
// hit-point award tip is checked against.
FixtureOptions tipsOptions() {
    FixtureOptions o = options();
    o.files.emplace_back("config/award_config.tbl",
                         "return {\n    [" + std::to_string(kStepAward) + "] = { list = { { tid = " +
                             std::to_string(kScroll) + ", num = 3 }, { tid = " + std::to_string(kPotion) +
                             ", num = 1 } } },\n}\n");
    return o;
}

struct TipsTest : ::testing::Test {
    ClientFixture app{tipsOptions(), Start::NoWindows};

    // Gives null when nothing is open under the kind and also when the view there is of another
    // class, so one check for null covers both.
    template <class V>
    V* opened(std::string_view kind) {
        return dynamic_cast<V*>(app.ui().getOpenedUI(kind));
    }
    std::shared_ptr<const PropsVo> bagItem(int64_t id) { return app.module<BagManager>().getPropsVoById(id); }
    // An item that has its template data and no bag record, as a drop list would show it. The
    // lookup is dereferenced unchecked, so the tid must be in the tables.
    std::shared_ptr<const PropsVo> templateItem(int64_t tid) {
        auto vo = std::make_shared<PropsVo>();
        vo->setBaseData(*app.module<PropsManager>().getPropsBaseVoByTid(tid));
        return vo;
    }
    // A widget on the screen at the point, of the size.
    engine::Widget::Ptr anchorAt(double x, double y, double w = 40, double h = 40) {
        auto a = engine::Widget::create("anchor");
        // With the anchor point at zero, x and y name the widget's corner, so a test can put it
        // exactly against an edge of the screen.
        a->setAnchorPoint({0, 0});
        a->setPosition({x, y});
        a->setSize({w, h});
        // Stays under the root until a test removes it.
        app.engine().uiSystem().getRoot()->addChild(a);
        return a;
    }
};

// The edges count as inside: a panel that ends exactly at the border of the screen passes.
bool inside(const engine::Rect& r, engine::Size screen) {
    return r.x >= 0 && r.y >= 0 && r.getMaxX() <= screen.width && r.getMaxY() <= screen.height;
}

} // namespace

TEST_F(TipsTest, EveryKindHasAView) {
    for (std::string_view kind : T::kAll) {
        EXPECT_TRUE(app.uiList().has(std::string(kind))) << kind;
    }
}

// By the anchor, flipped where the screen ends, never outside it; a touch beside the panel
// closes it, one on the panel does not.
TEST_F(TipsTest, ATipStaysOnTheScreenAtTheCornersAndATouchBesideItClosesIt) {
    const engine::Size screen = app.engine().uiSystem().getScreenSize();
    struct Corner {
        const char* what;
        double x, y;
        bool below; // the panel stands below the anchor
    };
    // The anchor is 40 by 40, so the screen's size less 40 sets it flush with the right or bottom
    // edge, where the panel has no room beyond it.
    for (const Corner& c : {Corner{"top left", 0, 0, true}, Corner{"top right", screen.width - 40, 0, true},
                            Corner{"bottom left", 0, screen.height - 40, false},
                            Corner{"bottom right", screen.width - 40, screen.height - 40, false}}) {
        SCOPED_TRACE(c.what);
        auto anchor = anchorAt(c.x, c.y);
        TipsHelper::showTips(T::HelpTipsView, anchor, {std::string("帮助")});
        auto* help = opened<HelpTipsView>(T::HelpTipsView);
        ASSERT_NE(help, nullptr);
        const engine::Rect panel = help->getPanelScreenRect();
        EXPECT_TRUE(inside(panel, screen)) << panel.x << "," << panel.y;
        const engine::Rect at = TipsBaseView::screenRectOf(*anchor);
        // y grows downwards: under an anchor at the top, the panel has to start at or after the
        // anchor's lower edge; over one at the bottom, it has to end at or before its upper edge.
        EXPECT_TRUE(c.below ? panel.y >= at.getMaxY() : panel.getMaxY() <= at.y) << "it leaves the anchor free";
        app.tap(*help->getPanel());
        EXPECT_TRUE(app.ui().isOpened(T::HelpTipsView)) << "a touch on the panel";
        // The touch lands 2 units from the edge opposite the anchor, well away from the panel.
        app.tap(screen.width / 2, c.below ? screen.height - 2 : 2);
        app.advance(0.5);
        EXPECT_FALSE(app.ui().isOpened(T::HelpTipsView)) << "a touch beside it";
        // Each corner gets an anchor of its own, so the old one is taken off the root first.
        anchor->removeFromParent();
    }
    // Placed by its opener outside the screen, it is kept inside.
    TipsHelper::showTips(T::HelpTipsView, nullptr, {std::string("帮助")});
    // The position asked for is the far corner of the screen, where the panel would lie wholly
    // outside.
    TipsHelper::setPos(T::HelpTipsView, {screen.width, screen.height, 0, 0, 0, 0});
    EXPECT_TRUE(inside(opened<HelpTipsView>(T::HelpTipsView)->getPanelScreenRect(), screen));
}

TEST_F(TipsTest, TheHelpPanelResolvesLanguageIdsAndScrollsPastItsHeight) {
    TipsHelper::showTips(T::HelpTipsView, anchorAt(100, 100), {std::string("2959"), std::string("<b>直接</b>")});
    auto* help = opened<HelpTipsView>(T::HelpTipsView);
    ASSERT_NE(help, nullptr);
    // The first text is an id and is replaced by its language entry, with the placeholder left
    // unfilled. The second is no id and comes through as it was given, markup included.
    EXPECT_EQ(help->getShownTexts(), (std::vector<std::string>{"缺少{0}", "<b>直接</b>"}));
    EXPECT_FALSE(help->isScrollable());
    TipsHelper::showTips(T::HelpTipsView, nullptr, std::vector<std::string>(30, "很长的帮助文字"));
    // The pointer from the first opening is used again, so showing a kind that is already open has
    // to refresh the same view.
    EXPECT_TRUE(help->isScrollable());
    // No text: nothing to show.
    TipsHelper::showTips(T::HelpTipsView, nullptr, std::vector<std::string>{});
    EXPECT_FALSE(app.ui().isOpened(T::HelpTipsView));
}

// One tip at a time, but for the where-to-get panel that an item tip opens beside itself.
TEST_F(TipsTest, OpeningATipClosesTheOtherButNotTheItemTipsWhereToGet) {
    TipsHelper::showTips(T::HelpTipsView, nullptr, {std::string("帮助")});
    // No item is handed over, just the tid in the third field, and the tip still has to open.
    TipsHelper::showTips(T::NormalProps, nullptr, TipsConst::NormalPropsData{nullptr, 0, kElixir});
    EXPECT_FALSE(app.ui().isOpened(T::HelpTipsView));
    auto* tip = opened<NormalPropsTipsView>(T::NormalProps);
    ASSERT_NE(tip, nullptr);
    app.tap(*tip->getWidget("btnAccess"));
    EXPECT_TRUE(app.ui().isOpened(T::Access));
    EXPECT_TRUE(app.ui().isOpened(T::NormalProps));
    // A tip of another kind clears both panels of the pair, not only the one opened last.
    TipsHelper::showTips(T::HelpTipsView, nullptr, {std::string("帮助")});
    EXPECT_FALSE(app.ui().isOpened(T::Access));
    EXPECT_FALSE(app.ui().isOpened(T::NormalProps));
}

// The growth-line windows' item kind is the item tip under a name of its own: the same
// where-to-get button and switch, one tip at a time with the other kinds.
TEST_F(TipsTest, TheFigureItemKindIsTheItemTipUnderItsOwnName) {
    TipsConst::NormalPropsData data;
    data.item = templateItem(kElixir);
    TipsHelper::showTips(T::PropsFigure, nullptr, data);
    auto* tip = opened<NormalPropsTipsView>(T::PropsFigure);
    ASSERT_NE(tip, nullptr);
    // The view class is the same for both kinds, so the name it is open under is what tells them
    // apart.
    EXPECT_FALSE(app.ui().isOpened(T::NormalProps));
    ASSERT_NE(tip->getItem(), nullptr);
    EXPECT_EQ(tip->getItem()->getTid(), kElixir);
    EXPECT_EQ(tip->getShownButtons(), std::vector<std::string>{"btnAccess"});
    app.tap(*tip->getWidget("btnAccess"));
    EXPECT_TRUE(app.ui().isOpened(T::Access));
    EXPECT_TRUE(app.ui().isOpened(T::PropsFigure)) << "its where-to-get panel leaves it open";
    // The switch acts on a tip that is already open: the button goes without the tip being shown
    // again.
    tip->setIsShowAccessBtn(false);
    EXPECT_TRUE(tip->getShownButtons().empty());
    TipsHelper::showTips(T::NormalProps, nullptr, TipsConst::NormalPropsData{nullptr, 0, kElixir});
    EXPECT_FALSE(app.ui().isOpened(T::PropsFigure));
    EXPECT_TRUE(app.ui().isOpened(T::NormalProps));
}

// What the item tip shows, and which buttons it offers from each source.
TEST_F(TipsTest, TheItemTipShowsTheItemAndTheButtonsItsSourceAllows) {
    // The counts are chosen for the batch button: id 1 holds five elixirs and id 3 a single one.
    // The button follows the stack that is shown, not the six elixirs of the whole bag.
    loadBag(app, {rec(1, kElixir, 5), rec(2, kPotion, 3), rec(3, kElixir, 1)});
    struct Case {
        const char* what;
        std::shared_ptr<const PropsVo> item;
        int source;
        bool accessBtn;
        std::vector<std::string> buttons;
    };
    // Id 1 comes back with another source or switch, so a difference between those rows comes from
    // that alone. The potion has a count of 3 and still gets no batch use.
    const std::vector<Case> cases{
        {"a batch item of the bag", bagItem(1), S::Bag, true, {"btnUse", "btnBatchUse", "btnAccess"}},
        {"a single one: no batch use", bagItem(3), S::Bag, true, {"btnUse", "btnAccess"}},
        {"no where-to-get hint", bagItem(2), S::Bag, true, {"btnUse"}},
        {"the where-to-get switched off", bagItem(1), S::Bag, false, {"btnUse", "btnBatchUse"}},
        {"someone else's", bagItem(1), S::JustLook, true, {}},
        {"a template, from a drop list", templateItem(kElixir), 0, true, {"btnAccess"}},
        {"from the chat's picker", bagItem(2), S::Chat, true, {"btnChat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TipsConst::NormalPropsData data;
        data.item = c.item;
        data.tipsSource = c.source;
        data.isShowAccessBtn = c.accessBtn;
        View* shown = TipsHelper::showTips(T::NormalProps, nullptr, data);
        auto* tip = opened<NormalPropsTipsView>(T::NormalProps);
        ASSERT_NE(tip, nullptr);
        // showTips() has to return the very view that is found under the kind.
        EXPECT_EQ(shown, tip);
        EXPECT_EQ(tip->getShownButtons(), c.buttons);
        EXPECT_EQ(tip->getWidget<engine::Label>("labName")->getText(), std::string(c.item->getName()));
        ASSERT_NE(tip->getCell(), nullptr);
        EXPECT_EQ(tip->getCell()->getVo(), c.item->getBaseVo());
        // Closed by hand so that the next row starts from a newly opened tip and can't pass on
        // what this one left.
        app.ui().close(T::NormalProps);
    }
    // The level need in red while the role is below it, the description, the count.
    TipsHelper::showTips(T::NormalProps, nullptr, TipsConst::NormalPropsData{bagItem(1), S::Bag});
    auto* tip = opened<NormalPropsTipsView>(T::NormalProps);
    EXPECT_EQ(tip->getWidget<engine::Label>("labLv")->getText(), "需要等级：30");
    EXPECT_EQ(tip->getWidget<engine::Label>("labLv")->getTextColor(), (engine::Color4F{1, 0, 0, 1}));
    EXPECT_EQ(tip->getWidget<engine::RichLabel>("rlblDes")->getText(), "恢复生命");
    EXPECT_EQ(tip->getWidget<engine::Label>("labCount")->getText(), "数量：5");
}

TEST_F(TipsTest, TheItemTipsButtonsRunTheirRequests) {
    loadBag(app, {rec(1, kElixir, 5)});
    BusRecorder bus(app.bus(), Event::USE_PROPS_BY_ID);
    TipsHelper::showTips(T::NormalProps, nullptr, TipsConst::NormalPropsData{bagItem(1), S::Bag});
    app.tap(*opened<NormalPropsTipsView>(T::NormalProps)->getWidget("btnUse"));
    // The line ends in the item's id and the count: a plain use spends one of the five.
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"USE_PROPS_BY_ID 1 1"}));
    EXPECT_FALSE(app.ui().isOpened(T::NormalProps));

    // Batch use asks the count on the number pad.
    TipsHelper::showTips(T::NormalProps, nullptr, TipsConst::NormalPropsData{bagItem(1), S::Bag});
    app.tap(*opened<NormalPropsTipsView>(T::NormalProps)->getWidget("btnBatchUse"));
    View* pad = app.ui().getOpenedUI(T::NumberKeyborad);
    ASSERT_NE(pad, nullptr);
    // Four is within the stack of five, so the pad hands it on uncut and the request ends in 4.
    app.tap(*pad->getWidget("btnNum4"));
    app.tap(*pad->getWidget("btnConfirm"));
    EXPECT_EQ(bus.lines.back(), "USE_PROPS_BY_ID 1 4");

    // Taken out of the warehouse: the move goes to the item service.
    app.module<WareHouseManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_WAREHOUSE, 10, {rec(5, kPotion, 2)});
    TipsHelper::showTips(T::NormalProps, nullptr,
                         TipsConst::NormalPropsData{app.module<WareHouseManager>().getPropsVoById(5), S::Warehouse});
    EXPECT_EQ(opened<NormalPropsTipsView>(T::NormalProps)->getShownButtons(), std::vector<std::string>{"btnTakeOut"});
    app.tap(*opened<NormalPropsTipsView>(T::NormalProps)->getWidget("btnTakeOut"));
    // The take-out is recorded by the item service rather than sent over the recorded bus event,
    // so the check reads its list of moves.
    const auto& moves = app.module<PropsManager>().getMoveRequests();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].item->getId(), 5);
    EXPECT_EQ(moves[0].toBagType, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_FALSE(app.ui().isOpened(T::NormalProps));
}

// A tip of an item that left its store closes; one opened for an item already gone shows nothing.
TEST_F(TipsTest, ATipOfAnItemThatLeftTheBagCloses) {
    loadBag(app, {rec(1, kElixir, 5), rec(2, kPotion, 1)});
    // The shared pointer keeps the item object alive after the bag has dropped the record; the
    // second showTips() below needs it to ask for an item already gone.
    const auto item = bagItem(1);
    TipsHelper::showTips(T::NormalProps, nullptr, TipsConst::NormalPropsData{item, S::Bag});
    ASSERT_TRUE(app.ui().isOpened(T::NormalProps));
    // The second list holds the ids that were removed. Taking away id 2 first shows that the tip
    // watches its own item and not just the bag as a whole.
    app.module<BagManager>().parseDataUpdateMsg({}, {2}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_TRUE(app.ui().isOpened(T::NormalProps)) << "another item went";
    app.module<BagManager>().parseDataUpdateMsg({}, {1}, PropsConst::BagType::BAG_TYPE_BAG);
    app.advance(0.5);
    EXPECT_FALSE(app.ui().isOpened(T::NormalProps));
    // Null is the answer for a record that is no longer in its store, and no empty tip is left
    // behind.
    EXPECT_EQ(TipsHelper::showTips(T::NormalProps, nullptr, TipsConst::NormalPropsData{item, S::Bag}), nullptr);
    EXPECT_FALSE(app.ui().isOpened(T::NormalProps));

    // Another player's piece as the server sends it for a chat link is a record of that
    // player's bag: the own bag has no say over it. The same record as an own one is gone.
    auto theirs = std::make_shared<PropsVo>();
    // The record is marked as a bag item but never loaded into the own bag, so the source given to
    // the tip is the thing that decides whether the bag is asked about it.
    theirs->setPropsBagMsgData(rec(4242, kSword, 1), PropsConst::BagType::BAG_TYPE_BAG);
    TipsHelper::showTips(T::NormalEquips, nullptr,
                         TipsConst::NormalEquipsData{theirs, S::Bag, 0, PropsConst::SourceType::Bag});
    EXPECT_FALSE(app.ui().isOpened(T::NormalEquips)) << "not in the own bag";
    TipsHelper::showTips(T::NormalEquips, nullptr,
                         TipsConst::NormalEquipsData{theirs, S::JustLookHaveCom, 77, PropsConst::SourceType::Chat});
    ASSERT_TRUE(app.ui().isOpened(T::NormalEquips));
    app.module<BagManager>().parseDataUpdateMsg({}, {4242}, PropsConst::BagType::BAG_TYPE_BAG);
    app.advance(0.5);
    EXPECT_TRUE(app.ui().isOpened(T::NormalEquips)) << "an update of the own bag";
}

// The equipment tip: the catalogue's score; from a link, the own worn piece of the slot beside it.
TEST_F(TipsTest, TheEquipmentTipComparesALinkedPieceWithTheOwnWornOne) {
    // Puts on a sword with id 11, so that a compared piece can be told from the linked one, which
    // has the same template.
    app.module<RoleEquipManager>().parseDataMsg(PropsConst::getEquipBagTypeByZsLv(0), 12,
                                                {rec(11, kSword, 1, PropsConst::EquipSubType::Weapon)});
    auto linked = templateItem(kSword);
    // The two sources differ in one point: the second asks for the comparison with the worn piece.
    for (int source : {S::JustLook, S::JustLookHaveCom}) {
        SCOPED_TRACE(source);
        TipsHelper::showTips(T::NormalEquips, nullptr, TipsConst::NormalEquipsData{linked, source, 77, 0});
        auto* tip = opened<NormalEquipsTipsView>(T::NormalEquips);
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->getShownButtons().empty());
        EXPECT_EQ(tip->getPlayerId(), 77);
        // rfind() from position 0 is a test for how the text starts; the score behind the prefix
        // is left open.
        EXPECT_EQ(tip->getWidget<engine::Label>("labScore")->getText().rfind("评分：", 0), 0u);
        const bool compared = source == S::JustLookHaveCom;
        EXPECT_EQ(tip->getCompared() != nullptr, compared);
        EXPECT_EQ(tip->getWidget("imgCom")->isVisible(), compared);
        if (compared) {
            EXPECT_EQ(tip->getCompared()->getId(), 11);
            const engine::Rect com = TipsBaseView::screenRectOf(*tip->getWidget("imgCom"));
            EXPECT_TRUE(inside(com, app.engine().uiSystem().getScreenSize()));
        }
        // Without this, the piece compared in one round could still be seen in the next.
        app.ui().close(T::NormalEquips);
    }
}

// The cell's switches show their parts only while it holds an item, and go at its return.
TEST_F(TipsTest, TheItemCellsSwitchesAndItsTap) {
    auto slot = anchorAt(300, 300, 84, 84);
    PropsGrid& cell = PropsGrid::getItem(slot);
    // Both switches are set while the cell is empty. They must be remembered and take effect once
    // an item arrives.
    cell.setIsShowEffect(true);
    cell.setIsShowShadow(true);
    EXPECT_FALSE(cell.getImgEffect()->isVisible()) << "an empty cell";
    cell.setDataByPropsVo(templateItem(kSword), S::Bag);
    EXPECT_TRUE(cell.getImgEffect()->isVisible());
    EXPECT_TRUE(cell.getImgShadow()->isVisible());
    EXPECT_TRUE(cell.getLblLv()->isVisible()) << "equipment's level need";
    EXPECT_EQ(cell.getLblLv()->getText(), "Lv.1");
    cell.setIsShowLvLabel(false);
    cell.setIsShowEffect(false);
    EXPECT_FALSE(cell.getLblLv()->isVisible());
    EXPECT_FALSE(cell.getImgEffect()->isVisible());

    // A tap opens the equipment tip with the cell's source and owner.
    cell.setEquipSource(88, PropsConst::SourceType::Figure);
    app.tap(*cell.getIconArea());
    auto* equip = opened<NormalEquipsTipsView>(T::NormalEquips);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->getTipsSource(), S::Bag);
    EXPECT_EQ(equip->getPlayerId(), 88);
    EXPECT_EQ(equip->getSourceType(), PropsConst::SourceType::Figure);
    app.ui().close(T::NormalEquips);

    // An item tip without its where-to-get button; a cell that takes no touch opens nothing.
    cell.setDataByPropsVo(templateItem(kElixir), 0);
    // The switch belongs to the cell but is seen in the tip: the elixir would otherwise offer the
    // where-to-get button.
    cell.setIsShowAccessBtn(false);
    app.tap(*cell.getIconArea());
    auto* props = opened<NormalPropsTipsView>(T::NormalProps);
    ASSERT_NE(props, nullptr);
    EXPECT_TRUE(props->getShownButtons().empty());
    app.ui().close(T::NormalProps);
    // Gives the closed tip time to go, so the check after the next tap rests on the cell alone.
    app.advance(0.5);
    cell.setTouchEnabled(false);
    app.tap(*cell.getIconArea());
    EXPECT_FALSE(app.ui().isOpened(T::NormalProps));

    // Back in the pool, the next user takes a plain cell.
    cell.setIsShowShadow(true);
    cell.cache();
    EXPECT_FALSE(cell.getIsShowShadow());
    EXPECT_TRUE(cell.getIsShowLvLabel());
    EXPECT_TRUE(cell.getIsShowAccessBtn());
    EXPECT_EQ(cell.getEquipPlayerId(), 0);
    EXPECT_TRUE(cell.getIconArea()->isTouchEnabled());
}

// A gift pack's cell opens the gift-pack tip with the source the cell keeps; a box without its
// gift row, and an item of another kind whose sub-sub-type happens to name one, the item tip.
TEST_F(TipsTest, AGiftPacksCellOpensTheGiftPackTip) {
    loadBag(app, {rec(20, kTreasurePack, 3)});
    PropsGrid& cell = PropsGrid::getItem(anchorAt(300, 300, 84, 84));
    struct Case {
        const char* what;
        std::shared_ptr<const PropsVo> item;
        bool templateOnly; // the cell shows the template, holding no item
        int source;
        std::string_view kind;
        std::vector<std::string> buttons;
    };
    // The pack counts 3 and still offers a single use button. The last two rows are items that
    // must not reach the gift tip, and one cell serves all four, so what a former item left in it
    // would show.
    const std::vector<Case> cases{
        {"the pack in the bag", bagItem(20), false, S::Bag, T::PropsGiftBag, {"btnUse"}},
        {"the pack's template", templateItem(kTreasurePack), true, S::JustLook, T::PropsGiftBag, {}},
        {"a box naming no gift", templateItem(kEmptyBox), false, S::Bag, T::NormalProps, {"btnUse"}},
        {"a gem of level 50", templateItem(kLevelFiftyGem), false, S::Bag, T::NormalProps, {"btnUse"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.templateOnly) {
            // Shows a template without an item. The tip still has to hold an item object with the
            // right tid, which the checks below read.
            cell.setDataByPropsBaseVo(c.item->getBaseVo(), std::nullopt, c.source);
        } else {
            cell.setDataByPropsVo(c.item, c.source);
        }
        app.tap(*cell.getIconArea());
        // Checks the kind that must stay shut as well, so opening both tips would not pass.
        const std::string_view other = c.kind == T::PropsGiftBag ? T::NormalProps : T::PropsGiftBag;
        EXPECT_FALSE(app.ui().isOpened(other));
        // Both tips derive from PropsTipsView, which lets the rows share these checks.
        auto* tip = opened<PropsTipsView>(c.kind);
        ASSERT_NE(tip, nullptr);
        ASSERT_NE(tip->getItem(), nullptr);
        EXPECT_EQ(tip->getItem()->getTid(), c.item->getTid());
        EXPECT_EQ(tip->getTipsSource(), c.source);
        EXPECT_EQ(tip->getShownButtons(), c.buttons);
        if (auto* gift = dynamic_cast<PropsGiftBagTipsView*>(tip)) {
            EXPECT_EQ(gift->getCells().shownCount(), 2u) << "gift 50's two choices";
        }
        TipsHelper::hideTips(c.kind);
        app.advance(0.5);
    }
    cell.cache();
}

// The frame's style and the equipment step mark (the catalogue's star count) follow their
// switches and the item shown, and go back to the defaults at the cell's return.
TEST_F(TipsTest, TheItemCellsFrameStyleAndStepMark) {
    auto slot = anchorAt(300, 300, 84, 84);
    PropsGrid& cell = PropsGrid::getItem(slot);
    // Builds the texture name from colour and style: colour 3 in style 2 gives
    // "common2.PropQualityBg3_2.png".
    auto frame = [](int64_t colour, int style) {
        return "common2.PropQualityBg" + std::to_string(colour) + "_" + std::to_string(style) + ".png";
    };
    struct Case {
        int64_t tid;
        std::optional<std::string> step;
    };
    // The three pieces of equipment come first and the others after them in the same cell, so the
    // mark has to be hidden again, not just left unset.
    for (const Case& c : {Case{kSword, "3"}, Case{kClothes, "4"}, Case{kRing, "1"}, Case{kElixir, std::nullopt},
                          Case{kPetCollar, std::nullopt}}) {
        SCOPED_TRACE(c.tid);
        cell.setDataByPropsVo(templateItem(c.tid), S::Bag);
        EXPECT_EQ(cell.getImgStep()->isVisible(), c.step.has_value());
        if (c.step) {
            EXPECT_EQ(cell.getLblStep()->getText(), *c.step);
        }
        EXPECT_EQ(cell.getImgQuality()->getTexture(), frame(cell.getVo()->getColor(), 1));
    }

    cell.setDataByPropsVo(templateItem(kSword), S::Bag);
    cell.setIsShowEquipStep(false);
    EXPECT_FALSE(cell.getImgStep()->isVisible());
    cell.setDataByPropsVo(templateItem(kClothes), S::Bag);
    EXPECT_FALSE(cell.getImgStep()->isVisible()) << "the switch holds for the next item";
    cell.setIsShowEquipStep(true);
    // Switching it back on has to bring out the mark of the item now shown, the 4 of the clothes,
    // and not the 3 of the sword the switch was turned off on.
    EXPECT_TRUE(cell.getImgStep()->isVisible());
    EXPECT_EQ(cell.getLblStep()->getText(), "4");

    cell.setBgStyle(2);
    EXPECT_EQ(cell.getImgQuality()->getTexture(), frame(PropsConst::ColorType::ORANGE, 2));
    cell.setDataByPropsVo(templateItem(kRing), S::Bag);
    EXPECT_EQ(cell.getImgQuality()->getTexture(), frame(PropsConst::ColorType::WHITE, 2))
        << "the style holds for the next item";
    cell.setBgStyle(1);
    EXPECT_EQ(cell.getImgQuality()->getTexture(), frame(PropsConst::ColorType::WHITE, 1));

    // Both values are moved off their defaults again, so the checks after cache() can't pass by
    // chance.
    cell.setBgStyle(2);
    cell.setIsShowEquipStep(false);
    cell.cache();
    EXPECT_EQ(cell.getBgStyle(), 1);
    EXPECT_TRUE(cell.getIsShowEquipStep());
    // Taken again for the same slot. Whether or not the pool hands back the same object, the cell
    // has to look plain.
    PropsGrid& again = PropsGrid::getItem(slot);
    again.setDataByPropsVo(templateItem(kSword), S::Bag);
    EXPECT_EQ(again.getImgQuality()->getTexture(), frame(PropsConst::ColorType::ORANGE, 1));
    EXPECT_TRUE(again.getImgStep()->isVisible());
    again.cache();
}

// The buffs of an actor count down while shown; the tip closes when they ran out or the actor
// left.
TEST_F(TipsTest, TheBuffDetailCountsDownAndClosesWhenNothingIsLeft) {
    // Fixes the clock first, since the end of the buff is set from the client's time below.
    app.ctx().gameManager().setServerTime(1767225600);
    const BuffBaseVo* config = app.module<BuffManager>().getBuffBaseVo(431);
    ASSERT_NE(config, nullptr);
    auto buff = std::make_shared<BuffVo>();
    buff->setBuffBaseVo(*config);
    BuffMsgVo msg;
    // The buff ends 3 seconds ahead. After 1.5 seconds it is still counting; another 3.0 make 4.5,
    // which is past the end.
    msg.time = app.ctx().gameManager().getClientTime() + 3;
    buff->setBuffMsgVo(msg);
    auto actor = std::make_shared<MonsterLivethingVo>();
    // The first list holds the positive buffs and stays empty, the second holds this one. The flag
    // in the tip's data picks between them: true shows the second, false the first.
    actor->setBuffShowList({}, {buff});
    TipsHelper::showTips(T::BuffDetailView, nullptr, TipsConst::BuffDetailData{actor, true, nullptr});
    auto* tip = opened<BuffDetailTipsView>(T::BuffDetailView);
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->getRows().size(), 1u);
    // The label is kept across the ticks, so the countdown has to write into the same row instead
    // of building a new one.
    auto time = tip->getRows()[0].ui->seek<engine::Label>("labTime");
    EXPECT_EQ(tip->getRows()[0].ui->seek<engine::Label>("labName")->getText(), "眩晕");
    const std::string first = time->getText();
    app.advance(1.5);
    EXPECT_NE(time->getText(), first) << "counting down";
    app.advance(3.0);
    EXPECT_FALSE(app.ui().isOpened(T::BuffDetailView)) << "the buff ran out";

    // The positive list of an actor that has none: nothing to show.
    TipsHelper::showTips(T::BuffDetailView, nullptr, TipsConst::BuffDetailData{actor, false, nullptr});
    EXPECT_FALSE(app.ui().isOpened(T::BuffDetailView));
    // An actor that left the scene while shown.
    msg.time = app.ctx().gameManager().getClientTime() + 100;
    buff->setBuffMsgVo(msg);
    TipsHelper::showTips(T::BuffDetailView, nullptr, TipsConst::BuffDetailData{actor, true, buff});
    ASSERT_TRUE(app.ui().isOpened(T::BuffDetailView));
    // Drops the test's own reference. The tip can notice this only if it does not keep the actor
    // alive itself.
    actor.reset();
    app.advance(1.5);
    EXPECT_FALSE(app.ui().isOpened(T::BuffDetailView));
    // The colour code turns into a font tag and [-] ends it, while the angle brackets of the text
    // are escaped. The escaping must not touch the tags that the conversion adds.
    EXPECT_EQ(BuffDetailTipsView::desMarkup("受到[ff0000]<伤害>[-]"),
              "受到<font color = '#ff0000'>&lt;伤害&gt;</font>");
}

TEST_F(TipsTest, ThePlayerMenuOffersItsModulesInstalledActions) {
    BusRecorder bus(app.bus(), Event::ADD_FRIEND);
    auto player = std::make_unique<PlayerLivethingVo>();
    player->setID(4242);
    // A name that looks like markup: the menu has to show it letter by letter, which the plain
    // text below proves.
    player->setName("<font>某人");
    // The scene takes over the player here, and the local pointer is null from now on. The menu is
    // given just the id 4242 and has to get the name from the scene.
    app.module<SceneManager>().addSceneObjectData(std::move(player), LivethingConst::LivethingType::Player);
    namespace M = RoleMenuTipsConst::Module;
    namespace A = RoleMenuTipsConst::Action;
    struct Case {
        int module;
        std::vector<int> actions;
    };
    // The menu is not closed between the rows, so the last one, which offers nothing, also has to
    // close the menu that the row before left open.
    for (const Case& c : {Case{M::TargetHead, {A::AddFriend, A::Black}}, Case{M::Chat, {A::AddFriend, A::Black}},
                          Case{M::Friend, {A::AddFriend, A::Black}}, Case{M::TeamSelf, {}}}) {
        SCOPED_TRACE(c.module);
        RoleMenuTipsVo vo;
        vo.module = c.module;
        vo.playerId = 4242;
        TipsHelper::showTips(T::RoleMenu, nullptr, vo);
        auto* menu = opened<RoleMenuTipsView>(T::RoleMenu);
        EXPECT_EQ(menu != nullptr, !c.actions.empty());
        if (menu) {
            EXPECT_EQ(menu->getActions(), c.actions);
            EXPECT_EQ(menu->getWidget<engine::RichLabel>("rlblName")->getPlainText(), "<font>某人");
        }
    }
    auto* menu = opened<RoleMenuTipsView>(T::RoleMenu);
    // Holds because of that last row; the menu opened next is therefore a new one.
    ASSERT_EQ(menu, nullptr);
    RoleMenuTipsVo vo;
    vo.module = M::TargetHead;
    vo.playerId = 4242;
    TipsHelper::showTips(T::RoleMenu, nullptr, vo);
    menu = opened<RoleMenuTipsView>(T::RoleMenu);
    ASSERT_NE(menu, nullptr);
    // The buttons stand in the order of the actions, so the first of them is the add-friend one.
    app.tap(*menu->getButtons().front());
    EXPECT_EQ(bus.lines, std::vector<std::string>{"ADD_FRIEND 4242"});
    EXPECT_FALSE(app.ui().isOpened(T::RoleMenu));
}

// The kinds the later windows open, with what their openers hand them.
TEST_F(TipsTest, TheOtherKindsShowWhatTheyAreHanded) {
    TipsHelper::showTips(T::PropsGiftBag, nullptr, TipsConst::PropsGiftBagData{templateItem(kSimplePack)});
    auto* gift = opened<PropsGiftBagTipsView>(T::PropsGiftBag);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getCells().shownCount(), 2u) << "the pack's two choices";

    TipsHelper::showTips(T::CampWarMvpTips, nullptr, TipsConst::CampWarMvpData{{3, 1}});
    auto* mvp = opened<CampWarMvpTipsView>(T::CampWarMvpTips);
    ASSERT_NE(mvp, nullptr);
    ASSERT_EQ(mvp->getRows().size(), 2u);
    // The first row shows the first number handed over, 3, so the rows keep the order given and
    // are not sorted.
    EXPECT_EQ(mvp->getRows()[0]->seek<engine::Picture>("imgMvp")->getTexture(), "campWar.Mvp3.png");
    mvp->setPos(100, 200);
    EXPECT_EQ(mvp->getPanelScreenRect().x, 100);
    EXPECT_GT(mvp->getScreenWidth(), 0);
    // Opening the second kind has closed the first without a call to hide it.
    EXPECT_FALSE(app.ui().isOpened(T::PropsGiftBag));

    PetEquipVo::Base base{5, "项圈", 4, 2};
    // The 6 beside the base is the level, which comes back in the label below.
    TipsHelper::showTips(T::PetEquipView, nullptr,
                         TipsConst::PetEquipTipsData{std::make_shared<PetEquipVo>(base, 6), 0});
    auto* pet = opened<PetEquipTipsView>(T::PetEquipView);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getWidget<engine::Label>("labLv")->getText(), "等级：6");
    EXPECT_TRUE(pet->getWidget("labPos")->isVisible());

    // The step's threshold and the items of its award package, in the package's order.
    TipsHelper::showTips(T::OneVsManyHpAwardBox, anchorAt(600, 100),
                         TipsConst::OneVsManyHpAwardData{50, kStepAward});
    auto* award = opened<OneVsManyHpAwardTipsView>(T::OneVsManyHpAwardBox);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->getWidget<engine::Label>("labDes")->getText(), "霸主生命低于50%时掉落");
    ASSERT_EQ(award->getCells().shownCount(), 2u);
    const std::pair<int64_t, int64_t> awarded[] = {{kScroll, 3}, {kPotion, 1}};
    for (size_t i = 0; i < 2; ++i) {
        PropsGrid* cell = PropsGrid::findItem(*award->getCells().getSlots()[i]);
        // The cell is tested before its item is asked for, and a failure ends the test before the
        // lines below would use either.
        ASSERT_TRUE(cell && cell->getPropsVo()) << i;
        EXPECT_EQ(cell->getPropsVo()->getTid(), awarded[i].first) << i;
        EXPECT_EQ(cell->getPropsVo()->getCount(), awarded[i].second) << i;
    }

    // The overview's title names the transformation; a type of neither opens nothing.
    using TransformConst::TransType;
    // The same view kind serves both types, and the second is shown over the first, so the title
    // has to change in place.
    const std::pair<TransType, std::string> overviews[] = {{TransType::Armor, "战甲总览"},
                                                           {TransType::Shield, "护盾总览"}};
    for (const auto& [type, title] : overviews) {
        TipsHelper::showTips(T::ArmorShiledOverView, nullptr, TipsConst::ArmorShieldOverViewData{int(type), 1});
        auto* overview = opened<ArmorShieldOverTipsView>(T::ArmorShiledOverView);
        ASSERT_NE(overview, nullptr) << title;
        EXPECT_EQ(overview->getOverViewType(), int(type));
        EXPECT_EQ(overview->getWidget<engine::Label>("labTitle")->getText(), title);
    }
    // Hidden first, so that finding nothing open afterwards speaks for the type 0 and not for the
    // view of the loop.
    TipsHelper::hideTips(T::ArmorShiledOverView);
    TipsHelper::showTips(T::ArmorShiledOverView, nullptr, TipsConst::ArmorShieldOverViewData{0, 1});
    EXPECT_FALSE(app.ui().isOpened(T::ArmorShiledOverView));

    // The month card's rules, and where it was opened from.
    TipsHelper::showTips(T::ArmorShiledOverView, nullptr,
                         TipsConst::ArmorShieldOverViewData{int(TransType::Armor), 1});
    // The second round shows the card while the first is still open, so the flag has to follow the
    // new data.
    for (bool fromTab : {true, false}) {
        TipsHelper::showTips(T::MoonCardTipsView, nullptr, TipsConst::MoonCardTipsData{fromTab});
        auto* card = opened<MoonCardTipsView>(T::MoonCardTipsView);
        ASSERT_NE(card, nullptr) << fromTab;
        EXPECT_EQ(card->getFlag(), fromTab);
        EXPECT_EQ(card->getWidget<engine::RichLabel>("rlblDes")->getPlainText(),
                  "月卡购买后立即获得元宝，有效期内每日可领取元宝奖励，过期后可再次购买。");
        EXPECT_FALSE(app.ui().isOpened(T::ArmorShiledOverView)) << "one tip at a time";
    }
}
