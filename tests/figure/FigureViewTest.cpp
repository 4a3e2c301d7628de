/*
 * Opens the figure window through the client's event bus and checks the tab it lands on, its help
 * text, the badges on its tab buttons, its background and the place of the combat-power pop-up.
 * Each test marks the wing and right-hand models as having their server data, opens the functions
 * it needs and then dispatches the open event. The window is found again by name, so a test can
 * change a model while the window is up and read the effect on the same widgets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/base/view/ITabPage.h"
#include "core/utils/LanguageUtil.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/event/Event.h"
#include "game/fightUp/FightUpConst.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/model/WingManager.h"
#include "game/figure/view/FigureView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "FigureWindowSupport.h"
#include "GrowWeaponTestSupport.h"

namespace {

using namespace figurewindows;
namespace F = ModuleOpenConst::FunctionId;
namespace FigureTab = FigureConst::TabType;

struct FigureViewWindow : ::testing::Test, weapontest::WeaponFixture {
    // Null when nothing is open under that name, and also when the open view is of another class;
    // tests assert the result before using it.
    FigureView* view() { return dynamic_cast<FigureView*>(t.ui().getOpenedUI("FigureView")); }
    // Without a type the event carries an empty optional, which is not the same as a request whose
    // tabType is unset.
    void open(std::optional<int64_t> type) {
        std::optional<TabRequest> r;
        if (type) {
            r = TabRequest{};
            r->tabType = type;
        }
        t.bus().dispatchEvent(Event::OPEN_FIGURE_VIEW, r);
    }
    // Sets the flags directly in place of the two full-state packets. Without the right-hand flag
    // the weapon tab would not open at all.
    void ready() {
        t.module<WingManager>().setIsRecInitData(true);
        right().setIsRecInitData(true);
    }
    std::shared_ptr<engine::Button> tabButton(int64_t type) {
        // Buttons are matched by their "type" parameter, not by their place in the list, so a
        // change of order does not matter.
        for (const auto& b : view()->getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return b;
            }
        }
        return nullptr;
    }
};

TEST_F(FigureViewWindow, ALockedTabFallsBackToTheFirstOpenOneWithTheAskedHelp) {
    ready();
    t.module<ModuleOpenManager>().setModuleOpen(F::Wing, true);
    // F::RightWeapon is still closed here, so asking for 3 lands on the wing tab while the help
    // stays that of 3.
    open(3);
    FigureView* w = view();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getNowTabType(), FigureTab::Wing.type);
    EXPECT_EQ(w->getHelpText(), FigureView::kWeaponHelpText) << "the help of the type asked for";
    EXPECT_EQ(w->getQsList(), (std::vector<std::string>{LanguageUtil::getLanguage(FigureView::kWeaponHelpText)}));
    EXPECT_EQ(w->getFightUpType(), std::optional<int>(int(FightUpConst::Type::Figure)));
    EXPECT_EQ(w->getCurrencyTypeList(),
              (std::vector<ShopConst::CurrencyType>{ShopConst::CurrencyType::Gold, ShopConst::CurrencyType::TavrinCoin}));
    EXPECT_FALSE(tabButton(3)->isVisible());
    // A function opening while the window is open adds its button at once.
    t.module<ModuleOpenManager>().setModuleOpen(F::RightWeapon, true);
    EXPECT_TRUE(tabButton(3)->isVisible());
}

TEST_F(FigureViewWindow, ARedPointOffHidesTheBadgeUntilTheNextFlagChange) {
    ready();
    t.module<ModuleOpenManager>().setModuleOpen(F::Wing, true);
    t.module<ModuleOpenManager>().setModuleOpen(F::RightWeapon, true);
    NewOpenTipManager& flags = t.module<NewOpenTipManager>();
    flags.setFlagValue(int(F::RightWeapon), true);
    t.module<FigureMainManager>().setRedPointState(3, true);
    open(1);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(badgeText(*tabButton(3)), flags.getNewStr(int(F::RightWeapon))) << "the new marker as its text";
    // No value means no badge at all; a plain red dot would read as an empty string.
    EXPECT_EQ(badgeText(*tabButton(1)), std::nullopt);
    t.module<FigureMainManager>().setRedPointState(3, false);
    EXPECT_EQ(badgeText(*tabButton(3)), std::nullopt) << "hidden although the function is still new";
    // The handler reads the new-function flags again. The flag of F::RightWeapon was left set, so
    // the badge returns although the red point is still off.
    view()->onNewOpenTipChangeHandler();
    EXPECT_NE(badgeText(*tabButton(3)), std::nullopt);
}

TEST_F(FigureViewWindow, TheBackgroundLivesInTheModelArea) {
    ready();
    t.module<ModuleOpenManager>().setModuleOpen(F::Wing, true);
    open(std::nullopt);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getNowTabType(), FigureTab::Wing.type) << "no argument: the wings";
    EXPECT_EQ(view()->getHelpText(), FigureView::kWingHelpText);
    EXPECT_NE(view()->getModelArea()->getChildByName("imgFsBg"), nullptr);
    EXPECT_TRUE(view()->getIsCloseBtnState());
}

TEST_F(FigureViewWindow, TheCombatPowerPopUpStandsLeftOfTheBottomCentre) {
    ready();
    t.module<ModuleOpenManager>().setModuleOpen(F::Wing, true);
    open(std::nullopt);
    ASSERT_NE(view(), nullptr);
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    FightChangeRecord change;
    change.changeValue = 120;
    t.module<RoleManager>().getRoleBaseVo().dispatchEvent(LivethingVoEvent::FIGHT_CHANGE, change);
    View* popUp = t.ui().getOpenedUI("FightUpView");
    ASSERT_NE(popUp, nullptr) << "the combat-power pop-up";
    auto area = popUp->getWidget("showArea");
    EXPECT_EQ(area->getHorizontalAlignment(), engine::Widget::HAlign::Center);
    EXPECT_EQ(area->getVerticalAlignment(), engine::Widget::VAlign::Bottom);
    EXPECT_EQ(area->getPosition(), (engine::Vector2{-182, -250}));
    const engine::Size screen = t.engine().uiSystem().getScreenSize();
    // The offset counts from the bottom centre with y growing downwards. On a 1280 by 720 screen
    // the area stands at (640 - 182, 720 - 250), which is (458, 470).
    EXPECT_EQ(area->getScreenPosition(), (engine::Vector2{screen.width / 2 - 182, screen.height - 250}));
    // Closing the window gives the pop-up back its ordinary place, 209 below the centre.
    t.ui().close("FigureView");
    // The pop-up outlives the window and the same area is measured again: on 1280 by 720 it moves
    // to (640, 569).
    EXPECT_EQ(area->getScreenPosition(), (engine::Vector2{screen.width / 2, screen.height / 2 + 209}));
}

} // namespace
