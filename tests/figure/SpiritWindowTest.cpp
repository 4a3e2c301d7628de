/*
 * Drives the weapon spirit window, where stones are set into six holes for each hand. Open
 * functions, rebirth level, worn stones and bag contents are put in place first, then the window
 * is opened by its event, tapped and read back. Set and remove requests are taken from the
 * recorded wire. Nothing replies to them, so a hole keeps its stone until stones() delivers a new
 * list. The rest covers what must survive a redraw: the shown hand, the selection and the look of
 * reused entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "figure/FigureWindowSupport.h"
#include "figure/GrowWeaponTestSupport.h"
#include "figure/WingTestSupport.h"
#include "game/bag/model/BagManager.h"
#include "game/event/Event.h"
#include "game/figure/view/WeaponSpiritView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace weapontest;
using namespace figurewindows;
using Hand = FigureConst::Weapon;
namespace F = ModuleOpenConst::FunctionId;

// Stones of the left hand for holes 1 and 2. Having the first one in the bag is enough to make the
// window prefer the left hand when both are open.
constexpr int64_t kLeftStone1 = 1061001;
constexpr int64_t kLeftStone2 = 1061002;

// One inset request in comparable form. An oper of 1 sets the stone tid into hole pos; 2 takes the
// stone out and goes with a tid of 0.
struct Sent {
    int pos;
    int64_t tid;
    int oper;
    bool operator==(const Sent&) const = default;
};
// Lets a failed comparison print requests as pos/tid/oper, for example 1/0/2 for a removal from
// hole 1.
std::ostream& operator<<(std::ostream& o, const Sent& s) { return o << s.pos << "/" << s.tid << "/" << s.oper; }

struct SpiritWindow : ::testing::Test, WeaponFixture {
    // Sets both functions each time, so a case can't inherit an open hand from the one before.
    void openHands(bool rightOpen, bool leftOpen) {
        t.module<ModuleOpenManager>().setModuleOpen(F::RightWeapon, rightOpen);
        t.module<ModuleOpenManager>().setModuleOpen(F::LeftWeapon, leftOpen);
    }
    // Changes the level in the role's record directly. Hole n needs rebirth level n: at level 3,
    // holes 1 to 3 are open and 4 to 6 are locked.
    void rebirth(int64_t level) { t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(level); }
    // Delivers the full list of a hand's stones as the server would. It replaces the old one: a
    // hole that isn't named becomes empty. Holes are given as pairs of position and stone tid.
    void stones(Hand hand, const std::vector<std::pair<int, int64_t>>& holes) {
        std::vector<pt::pt_kv> list;
        for (const auto& [pos, tid] : holes) {
            list.push_back(kv(pos, tid));
        }
        if (hand == Hand::Right) {
            P::SC_GROW_RIGHT_UPDATE_SPIRIT msg;
            for (const auto& e : list) {
                *msg.add_spirit() = e;
            }
            // The two hands get different fight values, 77 here and 66 for the left, so a test can
            // tell whose data the window shows.
            msg.set_spirit_fight(77);
            receive(msg);
        } else {
            P::SC_GROW_LEFT_UPDATE_SPIRIT msg;
            for (const auto& e : list) {
                *msg.add_spirit() = e;
            }
            msg.set_spirit_fight(66);
            receive(msg);
        }
    }
    WeaponSpiritView* open() {
        t.bus().dispatchEvent(Event::OPEN_WEAPON_SPIRIT_VIEW);
        return t.ui().getView<WeaponSpiritView>(WeaponSpiritView::kModuleName);
    }
    // Holes are numbered from 1, while the entries of the attribute list are indexed from 0: hole
    // n belongs to entry n - 1.
    std::shared_ptr<engine::Widget> hole(WeaponSpiritView* v, int n) {
        return v->getWidget("conPos_" + std::to_string(n));
    }
    // Collects the right hand's requests since the start of the test, in order. Left hand requests
    // aren't included.
    std::vector<Sent> rightSent() {
        std::vector<Sent> out;
        for (const auto& m : wire->sentOf<P::CS_GROW_RIGHT_WEAPON_INSET_SPIRIT>()) {
            out.push_back({m.pos(), m.tid(), m.oper()});
        }
        return out;
    }
    // The access id of the open access tip, or nullopt if there is none. An old tip counts too, so
    // it has to be hidden before the next tap is checked.
    std::optional<int64_t> lastAccess() {
        const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::Access);
        if (!tip) {
            return std::nullopt;
        }
        return std::get<TipsConst::AccessData>(tip->data).accessId;
    }
    std::vector<std::string> entryBackgrounds(WeaponSpiritView* v) {
        std::vector<std::string> out;
        for (const auto& e : v->getEntries()) {
            out.push_back(e->seek<engine::Picture>("imgBg")->getTexture());
        }
        return out;
    }
};

// Level 3 leaves hole 5 locked. A tap there may only show the toast with the needed level; the
// selection stays at hole 1 and no access tip opens.
TEST_F(SpiritWindow, ALockedHoleToastsItsRebirthLevelAndSelectsNothing) {
    openHands(true, false);
    rebirth(3);
    WeaponSpiritView* v = open();
    ASSERT_NE(v, nullptr);
    auto cover = hole(v, 5)->seekByName("conNotOpen");
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(text(*cover, "labOpen"), LanguageUtil::getLanguage(25013, 5));
    EXPECT_FALSE(hole(v, 3)->seekByName("conNotOpen")->isVisible());

    t.tap(*hole(v, 5));
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(25013, 5));
    EXPECT_EQ(v->getSelectPos(), 1);
    EXPECT_FALSE(hole(v, 5)->seekByName("imgSelect")->isVisible());
    EXPECT_EQ(lastAccess(), std::nullopt);

    // The rebirth level is read at the tap: the hole now opens, empty and without a stone.
    rebirth(5);
    t.tap(*hole(v, 5));
    EXPECT_EQ(v->getSelectPos(), 5);
    EXPECT_TRUE(hole(v, 5)->seekByName("imgSelect")->isVisible());
    // The id depends on the hole: 1925 for hole 5, and 1922 for hole 2 in the next test.
    EXPECT_EQ(lastAccess(), std::optional<int64_t>(1925));
}

TEST_F(SpiritWindow, AnEmptyHoleWithoutAStoneShowsWhereToGetTheSameIdForBothHands) {
    openHands(true, true);
    WeaponSpiritView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("conTab")->isVisible());
    EXPECT_EQ(v->getHand(), Hand::Right);
    t.tap(*hole(v, 2));
    EXPECT_EQ(lastAccess(), std::optional<int64_t>(1922));
    // Without this, the check for the left hand could pass on the tip opened by the right.
    TipsHelper::hideTips(TipsConst::TipsType::Access);
    t.tap(*v->getWidget("btnTabLeft"));
    EXPECT_EQ(v->getHand(), Hand::Left);
    t.tap(*hole(v, 2));
    EXPECT_EQ(lastAccess(), std::optional<int64_t>(1922));
    EXPECT_FALSE(v->getBagPanel()->isVisible());
    EXPECT_TRUE(rightSent().empty());
}

// A tap on an occupied hole opens a menu to replace or remove, not the bag panel directly.
// Replacing goes on to the bag panel and sends a plain set request into the same hole, with no
// removal first.
TEST_F(SpiritWindow, ReplacingSetsIntoTheOccupiedHoleAndRemovingSendsTidZero) {
    openHands(true, false);
    stones(Hand::Right, {{1, kRightStone1}});
    bagAdd({{kRightStone1, 2}});
    WeaponSpiritView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_NE(v->getHoleEffect(1), nullptr) << "a hole with a stone plays the stone's effect";
    EXPECT_EQ(v->getHoleEffect(2), nullptr);

    t.tap(*hole(v, 1));
    ASSERT_TRUE(v->getOperMenu()->isVisible());
    t.tap(*v->getOperMenu()->seekByName("btnReplace"));
    EXPECT_FALSE(v->getOperMenu()->isVisible());
    ASSERT_TRUE(v->getBagPanel()->isVisible());
    // The two stones form one stack, and the list has one entry for each stack.
    EXPECT_EQ(v->getBagList().size(), 1u);
    EXPECT_EQ(text(*v->getBagPanel()->seekByName("btnSubmit"), "labText"), "镶 嵌");
    t.tap(*v->getBagPanel()->seekByName("btnSubmit"));
    EXPECT_FALSE(v->getBagPanel()->isVisible());
    EXPECT_TRUE(played(t, "ui_sb_xiangqian"));

    // No reply has come for the set request, so hole 1 still holds its first stone and the menu
    // opens again.
    t.tap(*hole(v, 1));
    t.tap(*v->getOperMenu()->seekByName("btnDel"));
    EXPECT_FALSE(v->getOperMenu()->isVisible());
    EXPECT_EQ(rightSent(), (std::vector<Sent>{{1, kRightStone1, 1}, {1, 0, 2}}));
}

// With one function open, that hand is shown without tabs. With both open the right hand comes
// first, unless the bag has a stone for the left.
TEST_F(SpiritWindow, TheHandShownFirstFollowsTheOpenFunctionsAndTheLeftStones) {
    struct Case {
        const char* name;
        bool rightOpen, leftOpen;
        std::vector<std::pair<int64_t, int64_t>> bagAdds;
        Hand hand;
        bool tabs;
    };
    // The bag only grows, so each case's stone sets hold those of the cases before.
    const Case cases[] = {
        {"right only", true, false, {}, Hand::Right, false},
        {"left only", false, true, {}, Hand::Left, false},
        {"both, right stones only", true, true, {{kRightStone1, 1}}, Hand::Right, true},
        {"both, left stones too", true, true, {{kLeftStone1, 1}}, Hand::Left, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openHands(c.rightOpen, c.leftOpen);
        if (!c.bagAdds.empty()) {
            bagAdd(c.bagAdds);
        }
        WeaponSpiritView* v = open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getHand(), c.hand);
        EXPECT_EQ(v->getWidget("conTab")->isVisible(), c.tabs);
        // The window is closed after each case so that the next open() chooses the hand anew.
        t.ui().close(WeaponSpiritView::kModuleName);
    }
    // With stones for both, both tabs and the first hole of the hand shown carry badges.
    WeaponSpiritView* v = open();
    EXPECT_EQ(badgeText(*v->getWidget("btnTabRight")), std::optional<std::string>(""));
    EXPECT_EQ(badgeText(*v->getWidget("btnTabLeft")), std::optional<std::string>(""));
    EXPECT_EQ(badgeText(*hole(v, 1)), std::optional<std::string>(""));
    // The bag holds stones for hole 1 only, so hole 2 gets no badge.
    EXPECT_EQ(badgeText(*hole(v, 2)), std::nullopt);
    // The last case left stones for both hands, so the left one is shown and its tab has the
    // selected picture.
    EXPECT_EQ(v->getWidget<engine::Button>("btnTabLeft")->getTextureNormal(), "component2.Btn_66.png");
    EXPECT_EQ(v->getWidget<engine::Button>("btnTabRight")->getTextureNormal(), "component2.Btn_67.png");
}

TEST_F(SpiritWindow, ASpiritUpdateOfTheOtherHandRedrawsTheHandShown) {
    openHands(true, false);
    stones(Hand::Right, {{1, kRightStone1}});
    WeaponSpiritView* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->getEntries().size(), 6u);
    const std::string name = "物品" + std::to_string(kRightStone1);
    EXPECT_EQ(text(*v->getEntries()[0], "labName"), name);
    // The left hand gets a stone in hole 2, which is empty on the right. If the redraw took the
    // data of the hand just updated, entry 1 would show a stone name and the fight would read 66.
    stones(Hand::Left, {{1, kLeftStone1}, {2, kLeftStone2}});
    EXPECT_EQ(v->getHand(), Hand::Right);
    EXPECT_EQ(text(*v->getEntries()[0], "labName"), name);
    EXPECT_EQ(text(*v->getEntries()[1], "labName"), LanguageUtil::getLanguage(202022));
    EXPECT_EQ(text(*v->getUI(), "labFight"), "77");
    stones(Hand::Right, {{1, kRightStone1}, {2, kRightStone2}});
    EXPECT_EQ(text(*v->getEntries()[1], "labName"), "物品" + std::to_string(kRightStone2));
}

// Entries are reused between redraws, so each one has to set its background whatever it showed
// before. The test goes from locked and empty to filled, and back to empty.
TEST_F(SpiritWindow, EveryEntrySetsItsOwnBackgroundAcrossRedraws) {
    openHands(true, false);
    rebirth(3);
    stones(Hand::Right, {{1, kRightStone1}});
    WeaponSpiritView* v = open();
    ASSERT_NE(v, nullptr);
    const std::string tmpl = "figure.weapon.entryBg.png";
    const std::string empty = WeaponSpiritView::kEmptyBg;
    const std::string lock = WeaponSpiritView::kLockBg;
    EXPECT_EQ(entryBackgrounds(v), (std::vector<std::string>{tmpl, empty, empty, lock, lock, lock}));
    const size_t rows1 = right().getSpiritBaseVoByTid(kRightStone1)->getAllAttList().size();
    ASSERT_GT(rows1, 0u);
    EXPECT_EQ(v->getEntries()[0]->isVisible(), true);
    auto sv = v->getWidget<engine::ScrollView>("svAtt");
    // A filled entry is 35 high plus 24 for each attribute, an empty or locked one 30. With two
    // attributes on the stone this would be 35 + 48 + 150 = 233.
    EXPECT_DOUBLE_EQ(sv->getInnerContainerSize().height, 35 + 24 * double(rows1) + 5 * 30);

    // All six holes filled: the pooled entries that were locked or empty take the template's look.
    rebirth(6);
    std::vector<std::pair<int, int64_t>> all;
    double height = 0;
    for (int n = 1; n <= 6; ++n) {
        // The right hand's stone tids run on from kRightStone1, one for each hole, so hole n takes
        // kRightStone1 + n - 1.
        all.emplace_back(n, kRightStone1 + n - 1);
        height += 35 + 24 * double(right().getSpiritBaseVoByTid(kRightStone1 + n - 1)->getAllAttList().size());
    }
    stones(Hand::Right, all);
    EXPECT_EQ(entryBackgrounds(v), std::vector<std::string>(6, tmpl));
    EXPECT_DOUBLE_EQ(sv->getInnerContainerSize().height, height);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(v->getEntries()[size_t(n - 1)]->seekByName("imgIcon")->isVisible()) << n;
        EXPECT_NE(v->getHoleEffect(n), nullptr) << n;
    }
    // And back: a stone taken out leaves its entry as an empty hole.
    stones(Hand::Right, {{2, kRightStone2}});
    EXPECT_EQ(entryBackgrounds(v), (std::vector<std::string>{empty, tmpl, empty, empty, empty, empty}));
    EXPECT_EQ(v->getHoleEffect(1), nullptr);
}

// Follows the selected stack while the bag shrinks under an open panel, down to the empty list,
// where the submit button changes from setting a stone to opening the shop.
TEST_F(SpiritWindow, TheSelectionStaysInTheBagListAndAnEmptyListLeadsToTheShop) {
    openHands(true, false);
    t.module<ModuleOpenManager>().setModuleOpen(F::Shop, true);
    bagAdd({{kRightStone2, 1}, {kRightStone2, 1}}); // instance ids 1 and 2
    WeaponSpiritView* v = open();
    ASSERT_NE(v, nullptr);
    t.tap(*hole(v, 2));
    ASSERT_TRUE(v->getBagPanel()->isVisible());
    ASSERT_EQ(v->getBagList().size(), 2u) << "one entry a stack";
    auto grid = v->getWidget<engine::GridView>("gvBag");
    ASSERT_NE(grid->getCell(1), nullptr);
    // Grid cells count from 0 but the select index from 1, so tapping cell 1 gives index 2.
    t.tap(*grid->getCell(1));
    EXPECT_EQ(v->getSelectIndex(), 2u);
    EXPECT_TRUE(grid->getCell(1)->seekByName("imgSelect")->isVisible());
    EXPECT_FALSE(grid->getCell(0)->seekByName("imgSelect")->isVisible());
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::NormalProps);
    ASSERT_NE(tip, nullptr);
    const auto& data = std::get<TipsConst::NormalPropsData>(tip->data);
    // Both stacks have the same tid; only the instance id shows that the tip belongs to the second
    // one.
    EXPECT_EQ(data.item->getId(), 2);
    EXPECT_FALSE(data.isShowAccessBtn);
    EXPECT_EQ(data.tipsSource, TipsConst::PropsTipsSource::JustLook);

    // The second stack goes: the selection comes back inside the list.
    t.module<BagManager>().parseDataUpdateMsg({}, {2}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_EQ(v->getBagList().size(), 1u);
    // Index 2 would now lie past the end of the list, so it drops to 1 and the submit below still
    // finds a stone.
    EXPECT_EQ(v->getSelectIndex(), 1u);
    t.tap(*v->getBagPanel()->seekByName("btnSubmit"));
    EXPECT_EQ(rightSent(), (std::vector<Sent>{{2, kRightStone2, 1}}));

    // No stone left: the shop.
    t.tap(*hole(v, 2));
    EXPECT_EQ(lastAccess(), std::nullopt);
    ASSERT_TRUE(v->getBagPanel()->isVisible());
    // Removes the last stack while the panel is open, so the panel has to redraw itself. The index
    // stays at 1 even for an empty list, so it can't be used without checking the size.
    t.module<BagManager>().parseDataUpdateMsg({}, {1}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_TRUE(v->getBagList().empty());
    EXPECT_EQ(v->getSelectIndex(), 1u);
    EXPECT_EQ(text(*v->getBagPanel()->seekByName("btnSubmit"), "labText"), LanguageUtil::getLanguage(2088));
    EXPECT_TRUE(v->getBagPanel()->seekByName("conNoMaterial")->isVisible());
    wingtest::EventCounter shop(t.bus(), Event::OPEN_SHOP_VIEW);
    t.tap(*v->getBagPanel()->seekByName("btnSubmit"));
    EXPECT_EQ(shop.countOf(Event::OPEN_SHOP_VIEW), 1u);
    EXPECT_FALSE(v->getBagPanel()->isVisible());
    // Still the one request from before: the button must not send a set request on its way to the
    // shop.
    EXPECT_EQ(rightSent().size(), 1u);
}

// Only the left hand is open and shown, yet the closing event is sent by the right hand's manager.
// Code that waits for the closing has to listen there for both hands.
TEST_F(SpiritWindow, ClosingTellsTheRightHandWhicheverHandWasShown) {
    openHands(false, true);
    size_t closed = 0;
    struct Ear : Lifetime {
        size_t* n = nullptr;
        void on() { ++*n; }
    } ear;
    ear.n = &closed;
    right().addEventListener<&Ear::on>(GrowRightWeaponManager::LocalEvent::CLOSE_SPIRIT_VIEW, &ear);
    WeaponSpiritView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getHand(), Hand::Left);
    t.tap(*v->getWidget("btnClose"));
    EXPECT_FALSE(t.ui().isOpened(WeaponSpiritView::kModuleName));
    EXPECT_EQ(closed, 1u);
    right().removeEventListener<&Ear::on>(GrowRightWeaponManager::LocalEvent::CLOSE_SPIRIT_VIEW, &ear);
}

} // namespace
