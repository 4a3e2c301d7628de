/*
 * Brings up the whole HUD for a high-level player in a field scene and checks that its buttons can
 * really be used: they're on the screen, don't cover one another and take their own touches.
 * FieldHud connects the client, fills in the role, unlocks the functions and enters the scene, in
 * that order, and the tests then ask it for widgets by view and name. Each test repeats its checks
 * on a 1280 and a 1560 wide screen. The debuff and button row tests also run with and without
 * unlock records, because either the records or the layout can place the left column's icons.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Widget.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/view/sub/MainRightTopView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/transform/TransformConst.h"
#include "support/client/ClientFixture.h"
#include "support/client/ScreenPlace.h"
#include "support/client/ServerWire.h"
#include "hud_heads/HeadsKit.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;

// The unlock records of the HUD's line icons: the left column's three rows (lines 1, 2 and
// 4), the right-top row (line 3) with the main-menu entrance first, each line's slots
// running 1, 2, 3 ... in the order the layout lays its buttons out.
const std::vector<std::vector<int64_t>> kHudIconLineFunctions{
    {F::Recharge, F::Welfare, F::FirstRecharge, F::DayFirstRecharge, F::PetAlchemy, F::WarOrder},
    {F::PlaceBossGuide, F::SuperPet, F::TimeDreamlandDup, F::SkyPreferential, F::TowerAcitvity},
    {F::Menu, F::Bag, F::Daily, F::Boss, F::Forces, F::Auction},
    {F::InvestmentActivity, F::SevenActivity, F::HoliDayActivity},
};

// A player far into the game in a field scene, every function unlocked as the server's list
// after login unlocks it, the scene entered as the game enters it.
// A learn-skill guide whose steps begin at the main-menu button; the skill row of the menu's
// top grid (function 2020) is the entrance of its function.
constexpr int64_t kGuidedFunction = 2020;
// Builds a table with one guide of four steps. It belongs to no task, so a test has to start it by
// its guide id.
FixtureOptions withMenuGuide() {
    std::string steps;
    for (int i = 0; i < 4; ++i) {
        // Only the first step names a module to open, the main menu. The later steps carry 0, so
        // the target of step two has to come from the guide's module_id.
        steps += "{ taskword = 0, open_module = " + std::to_string(i == 0 ? F::Menu : 0) + ", item_id = {} }, ";
    }
    FixtureOptions options;
    options.files.emplace_back("config/guide.tbl",
                               "return {\n[" + std::to_string(GuideConst::GuideType::LearnSkill) +
                                   "] = { id = 0, open_mode = 1, task_state = 2, is_restart = 1, module_id = " +
                                   std::to_string(kGuidedFunction) +
                                   ", next_guide = 0, relevance = 0, open_trigger = 0, is_endguide = 0, "
                                   "auto_openMenu = 0, guide_step = { " +
                                   steps + "} },\n}");
    return options;
}

// A client with the HUD standing in a field scene. The wire is declared after the client it's
// built on and is therefore destroyed before it. With records false the icon lines are left to the
// layout.
struct FieldHud {
    ClientFixture t;
    ServerWire wire{t};

    FieldHud(engine::Size screen, bool records, FixtureOptions options = {})
        : t(std::move(options), Start::NoWindows) {
        // The size is set before the connection and the scene, so the views are laid out for this
        // screen from the start.
        t.engine().app().setScreenSize(screen);
        // A fatal ASSERT can't be used in a constructor, so the failure is recorded and the setup
        // stops here. The test body still runs, but without a HUD.
        if (!wire.connect()) {
            ADD_FAILURE() << "the client did not connect";
            return;
        }
        RoleBaseVo& base = t.module<RoleManager>().getRoleBaseVo();
        base.setID(7001);
        base.setCareer(1);
        base.setLevel(150);
        base.setCampId(1);
        // The scene's player shares the role's data object, so what a test later sets on the role
        // is also what the player in the scene has.
        t.module<SceneManager>().addThing(std::make_shared<Livething>(t.module<RoleManager>().getRoleBaseVoPtr()));
        t.module<SceneManager>().setCurSceneBaseVo({1001, SceneConst::SceneType::Normal, false});
        auto& unlock = t.module<ModuleOpenManager>();
        if (records) {
            for (size_t line = 0; line < kHudIconLineFunctions.size(); ++line) {
                for (size_t k = 0; k < kHudIconLineFunctions[line].size(); ++k) {
                    ModuleOpenVo::Fields f;
                    f.tid = kHudIconLineFunctions[line][k];
                    ModuleOpenVo::HudFields h;
                    // The tens digit is the line and the units digit the slot, both counted from
                    // 1. Menu, first in the third row of the table, gets 31 and Auction, its
                    // sixth, gets 36. A line may hold nine slots at most before its numbers run
                    // into the next line's.
                    h.areaSort = static_cast<int64_t>((line + 1) * 10 + k + 1);
                    h.directShow = true;
                    unlock.setModuleOpenCfg(ModuleOpenVo(f, h));
                }
            }
            // The guided function gets no place in a line, only itself as entrance. This is the
            // record through which the menu's guide arrow finds its entry.
            ModuleOpenVo::Fields f;
            f.tid = kGuidedFunction;
            ModuleOpenVo::HudFields h;
            h.entrance = kGuidedFunction;
            unlock.setModuleOpenCfg(ModuleOpenVo(f, h));
        }
        // Opens every function in the table, after the records are set, so each one is unlocked
        // with its place already known.
        std::vector<int64_t> all;
        for (const auto& e : ModuleOpenConst::kFunctionIdTable) {
            all.push_back(e.id);
        }
        unlock.setModuleOpenList(all);
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        // Gives the HUD a second to open its views and finish their opening movement before any
        // position is read.
        t.advance(1.0);
    }
    // A view that isn't open is recorded as a failure and answers null, so callers have to test
    // the result before they use it.
    engine::Widget::Ptr widget(const char* view, const char* name) {
        View* v = t.ui().getOpenedUI(view);
        EXPECT_NE(v, nullptr) << view;
        return v ? v->getWidget(name) : nullptr;
    }
    // The buttons stand apart, each on the screen, each taking a touch at its centre.
    void expectApart(const char* view, const std::vector<const char*>& names, engine::Size screen) {
        // Collects the screen position of each button's origin. The insert fails if the place is
        // already taken, so two buttons stacked on the same slot are caught even when each one
        // looks right on its own.
        std::set<std::pair<double, double>> places;
        for (const char* name : names) {
            engine::Widget::Ptr b = widget(view, name);
            ASSERT_NE(b, nullptr) << name;
            ASSERT_TRUE(b->isShownOnScreen()) << view << " " << name;
            const engine::Vector2 at = b->convertToScreen({0, 0});
            EXPECT_TRUE(places.insert({at.x, at.y}).second) << view << " " << name << " shares (" << at.x << ", "
                                                            << at.y << ") at " << screen.width;
            EXPECT_TRUE(liesOnScreen(t, *b)) << view << " " << name << " at " << screen.width;
            t.expectReachable(*b);
        }
    }
};

// Listed in slot order from the menu button on, since the test compares neighbours. The expanded
// menu has the same row, with its close button in place of the menu button.
const std::vector<const char*> kRightTopStrip{"btnDetail", "btnBag", "btnDaily", "btnBoss", "btnPower", "btnAuction"};
const std::vector<const char*> kRightTopMenuButtons{"btnClose", "btnBag", "btnDaily", "btnBoss", "btnPower", "btnAuction"};

TEST(HudIconLines, TheRightTopButtonsTakeTheirOwnSlotsInTheStripAndTheExpandedMenu) {
    // Both screens have the same height, so only the width changes. A new client is built for each
    // one.
    for (const engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        SCOPED_TRACE(screen.width);
        FieldHud hud(screen, true);
        ClientFixture& t = hud.t;
        auto widget = [&](const char* view, const char* name) { return hud.widget(view, name); };
        hud.expectApart("MainRightTopMenuView", kRightTopStrip, screen);
        // Line 3 grows leftwards from the main-menu button.
        double last = widget("MainRightTopMenuView", "btnDetail")->convertToScreen({0, 0}).x;
        // Each button has to stand strictly left of the one before it, so an equal position fails
        // as well as a wrong order.
        for (size_t i = 1; i < kRightTopStrip.size(); ++i) {
            const double x = widget("MainRightTopMenuView", kRightTopStrip[i])->convertToScreen({0, 0}).x;
            EXPECT_LT(x, last) << kRightTopStrip[i];
            last = x;
        }
        // The tap goes through the real button, and the half second lets the expanded menu finish
        // opening before its buttons are measured.
        t.tap(*widget("MainRightTopMenuView", "btnDetail"));
        t.advance(0.5);
        ASSERT_NE(t.ui().getOpenedUI("MainRightTopView"), nullptr);
        hud.expectApart("MainRightTopView", kRightTopMenuButtons, screen);
    }
}

} // namespace

namespace {

// The left column's rows stand in their lines beside the player's head: the PK-mode button and
// the head's other buttons take their own touches, and a tap on the PK-mode button opens its
// list.
TEST(HudIconLines, TheHeadsButtonsTakeTheirTouchesWithTheLeftColumnInItsLines) {
    for (const engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        SCOPED_TRACE(screen.width);
        FieldHud hud(screen, true);
        ClientFixture& t = hud.t;
        engine::Widget::Ptr placeBoss = hud.widget("MainLeftTopIcon", "btnPlaceBoss");
        ASSERT_NE(placeBoss, nullptr);
        ASSERT_TRUE(placeBoss->isShownOnScreen());
        EXPECT_DOUBLE_EQ(placeBoss->getPositionX(), 72) << "the first slot of line 2";
        for (const char* name : {"headArea", "imgVip", "buffItem"}) {
            // Asks for a real touch at each widget, so an icon of the left column lying over the
            // head would fail here even though the head's widget is visible.
            t.expectReachable(*hud.widget("PlayerHeadView", name));
        }
        engine::Widget::Ptr pk = hud.widget("PlayerHeadView", "btnPk");
        ASSERT_TRUE(pk->isShownOnScreen());
        t.tap(*pk);
        EXPECT_TRUE(hud.widget("PlayerHeadView", "lvPkModeBg")->isVisible());
    }
}

} // namespace

namespace {

// At the guide's second step the expanded menu points at the guided function's entry, found
// through its unlock record; the entry stands on the screen and its tap does the step.
TEST(HudIconLines, TheExpandedMenusArrowAtAGuidesSecondStepPointsAtAnEntryThatTakesItsTap) {
    for (const engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        SCOPED_TRACE(screen.width);
        FieldHud hud(screen, true, withMenuGuide());
        ClientFixture& t = hud.t;
        auto& guides = t.module<GuideManager>();
        guides.setCurrentGuideTid(GuideConst::GuideType::LearnSkill);
        // The guide is put on step two before the menu opens, so the menu has to work out the
        // arrow's target while it's being opened. The continue flag lets the step be set directly.
        guides.setCurrentGuideStepId(GuideConst::GuideStep::Two, true);
        t.tap(*hud.widget("MainRightTopMenuView", "btnDetail"));
        t.advance(0.5);
        auto* menu = dynamic_cast<MainRightTopView*>(t.ui().getOpenedUI("MainRightTopView"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->getGuideFirst());
        engine::Widget::Ptr entry;
        // The entry is found by the function id it carries and not by its place in the grid, so
        // the test holds if the menu's order changes.
        for (const auto& e : menu->getMenuItemList()) {
            if (e->getParamInt("functionId") == kGuidedFunction) {
                entry = e;
            }
        }
        ASSERT_NE(entry, nullptr);
        GuideView* arrow = t.module<Guide>().getGuideView();
        ASSERT_TRUE(arrow && arrow->isShow() && arrow->getArrowBox());
        // The arrow box has to hang directly under the entry. A box that merely stands at the same
        // place under another parent fails.
        EXPECT_EQ(arrow->getArrowBox()->getParent(), entry.get());
        EXPECT_TRUE(liesOnScreen(t, *entry));
        t.tap(*entry);
        t.advance(0.5);
        // The tap has to do both things: move the guide on by one step and close the expanded
        // menu.
        EXPECT_EQ(guides.getCurrentGuideStepId(), GuideConst::GuideStep::Three);
        EXPECT_FALSE(t.ui().isOpened("MainRightTopView"));
    }
}

} // namespace

namespace {

// A rectangle on the screen given by two opposite corners, where a must be the smaller one on both
// axes for meets() to work.
struct ScreenBox {
    engine::Vector2 a, b;
    // Two boxes meet if they overlap on both axes. The comparisons are strict, so boxes that
    // merely touch don't count: spans 0 to 10 and 10 to 20 are apart, 0 to 10 and 9 to 20 overlap.
    bool meets(const ScreenBox& o) const { return a.x < o.b.x && o.a.x < b.x && a.y < o.b.y && o.a.y < b.y; }
};

// Both corners go through the conversion, so any scale applied to the widget or its parents is
// part of the box.
ScreenBox boxOf(const engine::Widget& w) {
    return {w.convertToScreen({0, 0}), w.convertToScreen({w.getSize().width, w.getSize().height})};
}

// Walks the tree from the top and stops at a widget that isn't shown, leaving out everything below
// it. The list holds plain pointers, so it's good only while the view keeps its widgets.
void collectShown(const engine::Widget& w, std::vector<const engine::Widget*>& out) {
    if (!w.isShownOnScreen()) {
        return;
    }
    out.push_back(&w);
    for (const engine::Widget::Ptr& c : w.getChildren()) {
        collectShown(*c, out);
    }
}

// A full row of debuffs stands clear of every icon and button of the left column, on the
// screen, each cell taking its own touch, whether the unlock records place the column's lines
// or the layout does.
TEST(HudIconLines, TheHeadsDebuffsStandClearOfTheLeftColumn) {
    for (const engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        for (const bool records : {false, true}) {
            SCOPED_TRACE(std::to_string(int(screen.width)) + (records ? " with records" : " without records"));
            FieldHud hud(screen, records);
            ClientFixture& t = hud.t;
            BuffKit buffs;
            LivethingVo::BuffShowList debuffs;
            // Six debuffs with ids 9001 to 9006, each with an end time 60 seconds after the kit's
            // present, so none runs out during the test.
            for (int i = 0; i < 6; ++i) {
                debuffs.push_back(buffs.make(9001 + i, 10000, kNow + 60));
            }
            RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
            // The list is set first and the event sent after it. The event names one record, but
            // the head has to show all six.
            role.setBuffShowList({}, debuffs);
            role.dispatchEvent(LivethingVoEvent::BUFF_ADD, LivethingBuffRecord{9001});
            t.advance(0.1);
            auto grid = std::dynamic_pointer_cast<engine::GridView>(hud.widget("PlayerHeadView", "gvDebuff"));
            ASSERT_NE(grid, nullptr);
            ASSERT_TRUE(grid->isShownOnScreen());
            EXPECT_TRUE(liesOnScreen(t, *grid));
            View* column = t.ui().getOpenedUI("MainLeftTopIcon");
            ASSERT_NE(column, nullptr);
            std::vector<const engine::Widget*> shown;
            collectShown(*column->getUI(), shown);
            size_t icons = 0;
            for (const engine::Widget* w : shown) {
                // Only widgets that take touches are compared. The column's containers don't, and
                // their boxes may well reach under the debuffs without getting in the way.
                if (!w->isTouchEnabled()) {
                    continue;
                }
                ++icons;
                EXPECT_FALSE(boxOf(*grid).meets(boxOf(*w))) << ClientFixture::widgetPath(*w);
            }
            // Guards the loop above: with no icons shown it would have compared nothing and
            // passed.
            EXPECT_GT(icons, 3u) << "the column's icons are up";
            for (size_t i = 0; i < debuffs.size(); ++i) {
                engine::Widget::Ptr cell = grid->getCell(i);
                ASSERT_NE(cell, nullptr) << i;
                t.expectReachable(*cell);
            }
        }
    }
}

} // namespace

namespace {

// A player who wears a god armour and a god shield and carries positive and negative effects
// sees the head's PK, buff, armour and shield buttons in one row that neither the left column's
// icons nor the debuff cells cover, each of them taking its own touch; each button's tap does
// what it is for, whether the unlock records place the column's lines or the layout does.
TEST(HudIconLines, TheHeadsButtonRowTakesItsTapsBesideTheLeftColumn) {
    using TransformConst::TransType;
    for (const engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        for (const bool records : {false, true}) {
            SCOPED_TRACE(std::to_string(int(screen.width)) + (records ? " with records" : " without records"));
            FieldHud hud(screen, records);
            ClientFixture& t = hud.t;
            t.module<GrowArmorManager>().setLastTime(30);
            t.module<GrowShieldManager>().setLastTime(30);
            BuffKit buffs;
            RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
            LivethingVo::BuffShowList debuffs;
            for (int i = 0; i < 6; ++i) {
                debuffs.push_back(buffs.make(9001 + i, 10000, kNow + 60));
            }
            // One positive and six negative effects, so the buff button and a full row of debuff
            // cells are up at the same time.
            role.setBuffShowList({buffs.make(8001, 60000, kNow + 60)}, debuffs);
            role.dispatchEvent(LivethingVoEvent::BUFF_ADD, LivethingBuffRecord{8001});
            // For armour and shield alike, the value is set before the event that announces it, so
            // the head reads the new state when it redraws.
            role.setCanShowGodArmor(true);
            role.dispatchEvent(LivethingVoEvent::GOD_ARMOR_CHANGE);
            role.setGodShieldIndexList({1});
            role.dispatchEvent(LivethingVoEvent::GOD_SHIELD_CHANGE);
            t.advance(0.1);

            // The four buttons of the row come first, followed by the head's other touch areas, so
            // that the row is also checked against its own neighbours.
            const std::vector<const char*> head{"btnPk",    "buffItem", "btnArmor", "btnShield",
                                                "headArea", "imgVip",   "btnPet1"};
            // Gathers everything that should own the touch at its place: the head's seven widgets,
            // six debuff cells and the column's icons. They're checked together in one loop
            // further down.
            std::vector<const engine::Widget*> takers;
            for (const char* name : head) {
                engine::Widget::Ptr b = hud.widget("PlayerHeadView", name);
                ASSERT_NE(b, nullptr) << name;
                ASSERT_TRUE(b->isShownOnScreen()) << name;
                EXPECT_TRUE(liesOnScreen(t, *b)) << name;
                takers.push_back(b.get());
            }
            auto grid = std::dynamic_pointer_cast<engine::GridView>(hud.widget("PlayerHeadView", "gvDebuff"));
            ASSERT_NE(grid, nullptr);
            for (size_t i = 0; i < debuffs.size(); ++i) {
                ASSERT_NE(grid->getCell(i), nullptr) << i;
                takers.push_back(grid->getCell(i).get());
            }
            View* column = t.ui().getOpenedUI("MainLeftTopIcon");
            ASSERT_NE(column, nullptr);
            std::vector<const engine::Widget*> shown;
            collectShown(*column->getUI(), shown);
            size_t icons = 0;
            for (const engine::Widget* w : shown) {
                if (w->isTouchEnabled()) {
                    takers.push_back(w);
                    ++icons;
                }
            }
            // A higher bound than in the debuff test, as all three rows of the column have to be
            // up for the comparison to mean anything.
            EXPECT_GT(icons, 10u) << "the column's three rows are up";
            // This runs before any of the taps below, because a tip or list opened by a tap could
            // lie over the widgets and take their touches.
            for (const engine::Widget* w : takers) {
                const engine::Widget* taker = t.touchTakerAt(*w);
                EXPECT_EQ(taker, w) << ClientFixture::widgetPath(*w) << " is taken by "
                                    << (taker ? ClientFixture::widgetPath(*taker) : std::string("nothing"));
            }

            // Each press does its own thing: the overview of its transformation, toggled; the
            // PK-mode list, toggled; the detail tip of the positive effects.
            const auto overview = TipsConst::TipsType::ArmorShiledOverView;
            // Both buttons open a tip of the same type, so the type value inside it tells them
            // apart. The second tap closes it again, and without that the armour's tip could be
            // mistaken for the shield's.
            for (const auto& [name, type] :
                 {std::pair{"btnArmor", TransType::Armor}, std::pair{"btnShield", TransType::Shield}}) {
                engine::Widget::Ptr b = hud.widget("PlayerHeadView", name);
                t.tap(*b);
                const TipsHelper::TipsRequest* open = TipsHelper::getOpenedTipsByType(overview);
                ASSERT_NE(open, nullptr) << name;
                EXPECT_EQ(open->getOverViewType(), int(type)) << name;
                // The tip has to be anchored to the very button that was tapped, which is what
                // ties it to that place on the screen.
                EXPECT_EQ(open->anchor, b) << name;
                t.tap(*b);
                EXPECT_EQ(TipsHelper::getOpenedTipsByType(overview), nullptr) << name << " closes its overview";
            }
            engine::Widget::Ptr pk = hud.widget("PlayerHeadView", "btnPk");
            // Fetched once and used for both taps, so the same list widget is seen to open and
            // then to close.
            engine::Widget::Ptr list = hud.widget("PlayerHeadView", "lvPkModeBg");
            t.tap(*pk);
            EXPECT_TRUE(list->isShownOnScreen()) << "the PK-mode list opens";
            t.tap(*pk);
            EXPECT_FALSE(list->isVisible()) << "and closes";
            t.tap(*hud.widget("PlayerHeadView", "buffItem"));
            const TipsHelper::TipsRequest* detail =
                TipsHelper::getOpenedTipsByType(TipsConst::TipsType::BuffDetailView);
            ASSERT_NE(detail, nullptr) << "the buff detail tip";
            // Throws if the tip carries another kind of data, which ends the test as failed.
            const auto& data = std::get<TipsConst::BuffDetailData>(detail->data);
            // The button stands for the positive effects, here 8001, so the tip must not be the
            // debuff one although six debuffs are active too.
            EXPECT_FALSE(data.isDebuff);
        }
    }
}

} // namespace
