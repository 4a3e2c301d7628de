/*
 * Exercises the full-screen window base through the window "Fs": its tabs and sub-tabs, currency
 * bar, close button, title and red points. The fixture fills the window's setup and the role's
 * amounts, and a test may change that setup before opening or while the window is open to hide or
 * lock tabs. Switches are made by setTab or by taps, which do not act alike, and their effect on
 * the pages is read from a shared call log that is emptied on reading. The selection and the
 * window object survive closing, so several tests close and reopen to check what is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowBases.h"
#include "core/global/Game.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/common/model/MainUIManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/view/HelpTipsView.h"
#include "support/BusRecorder.h"

namespace {

using Lines = std::vector<std::string>;
using ShopConst::CurrencyType;

// The sound of a tab whose entry names none of its own.
constexpr const char* kQieHuan = "sound/ui/ui_qiehuan.ogg";

// One entry for each kind of tab: a page, a page with its own click sound, sub-tabs alone, a page
// together with sub-tabs, and a single sub-tab. The sub-tabs of entry 3 are listed as 32, 31, 33
// on purpose, while their sort values ask for 31, 32, 33.
std::vector<TabEntry> fiveTabs() {
    return {
        TabEntry{1, "PageA", {}, {}, "A"},
        TabEntry{2, "PageB", {}, "ui_tab_custom", "B"},
        TabEntry{3, std::nullopt, {{32, "PageS2", "二", 2}, {31, "PageS1", "一", 1}, {33, "PageS3", "三", 3}}, {}, "C"},
        TabEntry{4, "PageD", {{41, "PageS1", "x", 1}}, {}, "D"},
        TabEntry{5, std::nullopt, {{51, "PageS1", "一", 1}}, {}, "E"},
    };
}

// The setup pointer refers to the entry the window itself reads, so changing hiddenTabs or
// lockedSubTabs through it also affects a window that is already open.
struct FullScreen : ::testing::Test {
    ClientFixture t{windowBasesRes(), Start::NoWindows};
    WindowSetup* setup = nullptr;
    void SetUp() override {
        addWindowBaseViews(t);
        setup = &windowSetups().setup("Fs");
        setup->tabs = fiveTabs();
        setup->currencies = {CurrencyType::Gold, CurrencyType::TavrinCoin};
        t.module<RoleManager>().getRoleVo().setAmount(CurrencyType::Gold, 1200);
        t.module<RoleManager>().getRoleVo().setAmount(CurrencyType::TavrinCoin, 35);
    }
    FsWindow* open() {
        auto* w = dynamic_cast<FsWindow*>(t.ui().open("Fs"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    Lines log() { return windowSetups().take(); }
    // Looks a button up by its type rather than its index, so it also finds a hidden tab. The
    // result is null for a type that is not in the setup, and the tests dereference it directly,
    // so they must ask for types that exist.
    std::shared_ptr<engine::Button> tab(FsWindow& w, int64_t type) {
        for (const auto& b : w.getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return b;
            }
        }
        return nullptr;
    }
    std::shared_ptr<engine::Widget> child(const std::shared_ptr<engine::Widget>& w, const char* name) {
        return w->seekByName(name);
    }
    // Forgets earlier sounds, so that the next check hears just the tap that follows.
    void clearSounds() { t.engine().audio().clearHistory(); }
};

TEST_F(FullScreen, AWindowWithoutTabsHidesItsTabAreaListensToNoUnlockAndSelectsNothing) {
    setup->tabs.clear();
    auto& unlock = t.module<ModuleOpenManager>();
    // Counted before the opening, because other listeners may already be there; an unchanged count
    // shows that the window added none.
    const size_t listeners = unlock.listenerCount(EventType(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD));
    FsWindow* w = open();
    EXPECT_FALSE(w->getWidget("tabBtnArea")->isVisible());
    EXPECT_EQ(unlock.listenerCount(EventType(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD)), listeners);
    w->updateTabBtnShowState();
    EXPECT_EQ(w->getWidget<engine::ListView>("lvFsTab")->getItemCount(), 0u);
    // With an empty tab list even an explicit request selects nothing and opens no page.
    w->setTab(1);
    EXPECT_EQ(w->getNowTabType(), std::nullopt);
    EXPECT_EQ(w->getNowTabShowView(), nullptr);
    EXPECT_TRUE(log().empty());
}

TEST_F(FullScreen, SettingTheCurrentTabAgainHandsOnlyAnArgumentToTheOpenPage) {
    windowSetups().pageTitles["PageA"] = "pageTitle";
    FsWindow* w = open();
    w->setTab(1);
    // Opening a page here makes no setParam call when there is no argument, unlike the framed
    // bases, which log "setParam none".
    EXPECT_EQ(log(), (Lines{"PageA active", "PageA setShowType 1", "PageA setShowSubType nil"}));
    auto title = w->getWidget<engine::Picture>("imgViewTitle");
    EXPECT_EQ(title->getTexture(), "image/viewTitle/pageTitle.png");
    EXPECT_EQ(title->getSize(), (engine::Size{180, 50}));
    // The title starts at 0 and is 180 wide, so 0 + 180 + 20 = 200.
    EXPECT_EQ(w->getWidget("btnQs")->getPositionX(), 200) << "beside the title: its x, width and 20";

    // A different picture is put in by hand as a marker: had the next setTab touched the title,
    // the marker would be overwritten.
    title->loadTexture("image/viewTitle/other.png");
    w->setTab(1);
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(title->getTexture(), "image/viewTitle/other.png") << "nothing happens without an argument";

    w->setTab(1, ViewArgs::of(int64_t(7)));
    EXPECT_EQ(log(), (Lines{"PageA setParam 7", "PageA setShowType 1", "PageA setShowSubType nil"}))
        << "the page is not closed";
    EXPECT_EQ(title->getTexture(), "image/viewTitle/pageTitle.png") << "the title is set again";
}

TEST_F(FullScreen, AClickOnTheCurrentTabOnlyPlaysItsSoundAndAnotherTabItsOwn) {
    FsWindow* w = open();
    w->setTab(1);
    log();
    clearSounds();
    // A tap on the selected tab does less than a switch: no page call at all, just the sound.
    t.tap(*tab(*w, 1));
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(t.soundsPlayed(), (Lines{kQieHuan})) << "the common click sound is off for tabs";

    clearSounds();
    // The old page is cleared and hidden before the new one becomes active, so the two are never
    // active together.
    t.tap(*tab(*w, 2));
    EXPECT_EQ(log(),
              (Lines{"PageA clear", "PageA hide", "PageB active", "PageB setShowType 2", "PageB setShowSubType nil"}));
    // The entry holds the bare name; the folder and the extension are added around it.
    EXPECT_EQ(t.soundsPlayed(), (Lines{"sound/ui/ui_tab_custom.ogg"}));
    // The selected tab's icon file carries _1 after the type, and the tab that was left goes back
    // to the plain file.
    EXPECT_EQ(std::static_pointer_cast<engine::Picture>(child(tab(*w, 2), "imgIcon"))->getTexture(),
              "image/tabBtn/Fs/2_1.png");
    EXPECT_EQ(std::static_pointer_cast<engine::Picture>(child(tab(*w, 1), "imgIcon"))->getTexture(),
              "image/tabBtn/Fs/1.png");
    EXPECT_TRUE(child(tab(*w, 2), "imgSelect")->isVisible());
    EXPECT_FALSE(child(tab(*w, 1), "imgSelect")->isVisible());
}

TEST_F(FullScreen, AReopenedWindowComesBackOnItsTabAndSubTabWithoutSetParam) {
    FsWindow* w = open();
    w->setTab(3);
    EXPECT_EQ(w->getNowSubTabType(), 31) << "sub-tabs in ascending sort";
    // Index 1 is the second by sort value, which is 32, although 32 stands first in the entry.
    t.tap(*w->getSubTabButtons()[1]);
    EXPECT_EQ(w->getNowSubTabType(), 32);
    log();
    t.tap(*w->getWidget("btnClose"));
    EXPECT_EQ(log(), (Lines{"PageS2 clear", "PageS2 hide"}));
    ASSERT_FALSE(t.ui().isOpened("Fs"));

    ASSERT_EQ(open(), w);
    EXPECT_EQ(w->getNowTabType(), 3);
    EXPECT_EQ(w->getNowSubTabType(), 32);
    // The window restores both levels by itself, 3 and then 32, and the page is opened without a
    // setParam call; the argument 9 below then reaches the page while it is open.
    EXPECT_EQ(log(), (Lines{"PageS2 active", "PageS2 setShowType 3", "PageS2 setShowSubType 32"}));
    w->setTab(3, ViewArgs::of(int64_t(9)));
    EXPECT_EQ(log(), (Lines{"PageS2 setParam 9", "PageS2 setShowType 3", "PageS2 setShowSubType 32"}));
}

// When an entry has both, the page wins: the sub-tabs are ignored and their row stays hidden.
TEST_F(FullScreen, AnEntryWithAPageAndSubTabsIsAPlainTab) {
    FsWindow* w = open();
    w->setTab(4);
    EXPECT_EQ(log(), (Lines{"PageD active", "PageD setShowType 4", "PageD setShowSubType nil"}));
    EXPECT_FALSE(w->getIsShowSubTab());
    EXPECT_FALSE(w->getWidget("subTabBtnArea")->isVisible());
    EXPECT_TRUE(w->getSubTabBtnList().empty());
}

TEST_F(FullScreen, SubTabButtonsBeyondTheEntriesAreHiddenWithoutDataAndATapThereDoesNothing) {
    FsWindow* w = open();
    // The row is built once with enough buttons for the longest sub-tab list, the three of entry
    // 3, and then refilled on each switch.
    ASSERT_EQ(w->getSubTabButtons().size(), 3u) << "as many as the longest list";
    w->setTab(3);
    auto spare = w->getSubTabButtons()[2];
    // The place is noted while the button is visible, so that the same spot can be tapped by
    // coordinates after the button is hidden.
    const engine::Vector2 at = spare->convertToScreen({10, 10});
    // Entry 5 has one sub-tab, so button 0 is refilled and buttons 1 and 2 are hidden. Their data
    // must go too, or they would still stand for entries of tab 3.
    w->setTab(5);
    EXPECT_TRUE(w->getSubTabButtons()[0]->isVisible());
    for (size_t i : {1u, 2u}) {
        EXPECT_FALSE(w->getSubTabButtons()[i]->isVisible()) << i;
        EXPECT_FALSE(w->getSubTabButtons()[i]->hasParam("data")) << i;
    }
    log();
    t.tap(at.x, at.y);
    EXPECT_EQ(w->getNowSubTabType(), 51);
    EXPECT_TRUE(log().empty());
    // Hidden buttons keep their places in the row, 141 apart: 0, 141, 282.
    EXPECT_EQ(w->getSubTabButtons()[1]->getPositionX(), 141);
    EXPECT_EQ(w->getSubTabButtons()[2]->getPositionX(), 282);
}

TEST_F(FullScreen, AClickOnTheCurrentSubTabReopensItsPageAndMovesTheSelectedLook) {
    FsWindow* w = open();
    w->setTab(3);
    log();
    auto first = w->getSubTabButtons()[0];
    auto second = w->getSubTabButtons()[1];
    auto label = [&](const std::shared_ptr<engine::Button>& b) { return b->seek<engine::Label>("btnLab"); };
    EXPECT_EQ(label(first)->getText(), "一");
    EXPECT_EQ(label(second)->getText(), "二");
    // Unlike a main tab, a tap on the selected sub-tab runs a full switch: its page is cleared,
    // hidden and opened again.
    t.tap(*first);
    EXPECT_EQ(log(), (Lines{"PageS1 clear", "PageS1 hide", "PageS1 active", "PageS1 setShowType 3",
                            "PageS1 setShowSubType 31"}));
    EXPECT_EQ(first->getState(), 1);
    EXPECT_TRUE(child(first, "imgSelect")->isVisible());
    EXPECT_EQ(label(first)->getTextColor(), engine::Color4F(1, 1, 1, 1));

    // The selected look has three parts, the button state, the highlight picture and the label
    // colour, and all three must leave the first button.
    t.tap(*second);
    EXPECT_EQ(first->getState(), 0);
    EXPECT_FALSE(child(first, "imgSelect")->isVisible());
    EXPECT_EQ(label(first)->getTextColor(), engine::Color4F(0xd6 / 255.f, 0xd5 / 255.f, 0xdc / 255.f, 1));
    EXPECT_EQ(second->getState(), 1);
    EXPECT_EQ(w->getNowSubTabType(), 32);
}

TEST_F(FullScreen, AClickFromASubTabTabToAPlainTabClearsTheSubTabAndHidesItsRow) {
    FsWindow* w = open();
    w->setTab(3);
    EXPECT_TRUE(w->getWidget("subTabBtnArea")->isVisible());
    // A plain tab has no sub-tab, so both the remembered button and its type must be emptied;
    // otherwise they would still point into tab 3.
    t.tap(*tab(*w, 1));
    EXPECT_EQ(w->getNowSubTabBtn(), nullptr);
    EXPECT_EQ(w->getNowSubTabType(), std::nullopt);
    EXPECT_FALSE(w->getWidget("subTabBtnArea")->isVisible());
    ASSERT_NE(w->getNowTabShowView(), nullptr);
    EXPECT_EQ(w->getNowTabShowView()->getName(), "PageA");
}

TEST_F(FullScreen, AnUnlockShowsTheTabInItsPlaceWithoutReopeningThePage) {
    setup->hiddenTabs = {2};
    FsWindow* w = open();
    w->setTab(1);
    auto list = w->getWidget<engine::ListView>("lvFsTab");
    // Reads the types from the list itself, in its order. getTabButtons() also holds the hidden
    // tabs, so it could not show that tab 2 is out of the list.
    auto listed = [&] {
        std::vector<int64_t> types;
        for (const auto& item : list->getItems()) {
            types.push_back(item->getParamInt("type"));
        }
        return types;
    };
    EXPECT_EQ(listed(), (std::vector<int64_t>{1, 3, 4, 5}));
    EXPECT_FALSE(tab(*w, 2)->isVisible());
    EXPECT_EQ(tab(*w, 2)->getParent(), w->getWidget("tabBtnArea").get()) << "parked under the tab area";
    log();
    setup->hiddenTabs.clear();
    // The unlock makes the window ask again which tabs are shown. Tab 2 has to come in at the
    // second place, not at the end, and the open page must not notice.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Bag, true);
    EXPECT_EQ(listed(), (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(w->getNowTabType(), 1);
    EXPECT_TRUE(log().empty());
}

TEST_F(FullScreen, TheBarShowsAmountsKeepsThemCurrentAndSetsTheFlyTargetUntilTheWindowCloses) {
    FsWindow* w = open();
    const auto& items = w->getCurrencyItems();
    ASSERT_EQ(items.size(), 2u);
    auto money = [&](CurrencyType type) { return items.at(type)->seek<engine::Label>("txtMoney")->getText(); };
    EXPECT_EQ(money(CurrencyType::Gold), "1200");
    EXPECT_EQ(money(CurrencyType::TavrinCoin), "35");
    auto coin = items.at(CurrencyType::TavrinCoin)->seek<engine::Button>("btnCurrency");
    EXPECT_EQ(coin->getTextureNormal(), ShopConst::getCurrencyIcon(CurrencyType::TavrinCoin));
    EXPECT_EQ(coin->getParamInt("CurrencyType"), static_cast<int64_t>(CurrencyType::TavrinCoin));
    auto& hud = t.module<MainUIManager>();
    // The fly target is the screen position of the coin's button, not of the whole item.
    EXPECT_EQ(hud.getGemPos(), coin->getScreenPosition());

    t.module<RoleManager>().getRoleVo().setAmount(CurrencyType::TavrinCoin, 40);
    EXPECT_EQ(money(CurrencyType::TavrinCoin), "40");

    // The recorder starts this late so that it holds just what the add button's tap sends.
    BusRecorder bus(t.bus(), Event::OPEN_EXCHANGE_TAVRIN_COIN_VIEW);
    // The exchange is unlocked before the tap, since the tap is expected to lead into it.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ExchangeTavrinCoin, true);
    t.tap(*items.at(CurrencyType::TavrinCoin)->seekByName("btnCurrencyAdd"));
    EXPECT_EQ(bus.lines, (Lines{"OPEN_EXCHANGE_TAVRIN_COIN_VIEW"})) << "the add button leads to the source";

    w->close();
    EXPECT_EQ(hud.getGemPos(), std::nullopt);
}

// Filling the bar and publishing the fly target must not depend on input being enabled; just the
// clicks are held back.
TEST_F(FullScreen, AWindowOpenedBehindTheInputMaskStillFillsItsBarButTakesNoClicks) {
    Input& input = t.game().input();
    input.setEnable(false);
    FsWindow* w = open();
    auto coin = w->getCurrencyItems().at(CurrencyType::TavrinCoin);
    EXPECT_EQ(coin->seek<engine::Label>("txtMoney")->getText(), "35");
    EXPECT_EQ(t.module<MainUIManager>().getGemPos(), coin->seekByName("btnCurrency")->getScreenPosition());
    // The mask lies over the tab: a player's touch there does not reach it.
    const engine::Widget* taker = t.touchTakerAt(*w->getTabButtons()[0]);
    View* maskView = t.ui().getOpenedUI("MaskView");
    ASSERT_NE(maskView, nullptr);
    const engine::Widget::Ptr mask = maskView->getUI();
    // The touch may be taken by the mask's root widget or by one inside it, so both are accepted.
    EXPECT_TRUE(taker && (taker == mask.get() || mask->isAncestorOf(taker))) << "the mask takes the touch";
    t.tapCovered(*w->getTabButtons()[0]);
    EXPECT_EQ(w->getNowTabType(), std::nullopt) << "clicks stay gated";
    // The window stays open throughout: once input is back, the same button works without a
    // reopening.
    input.setEnable(true);
    t.tap(*w->getTabButtons()[0]);
    EXPECT_EQ(w->getNowTabType(), 1);
}

TEST_F(FullScreen, SeparatorLinesSkipTheLowestShownTabTheCurrentAndTheOneBefore) {
    // Four plain tabs with pages, so that each line is decided by position and selection alone.
    setup->tabs = {TabEntry{1, "PageA", {}, {}, ""}, TabEntry{2, "PageB", {}, {}, ""}, TabEntry{3, "PageC", {}, {}, ""},
                   TabEntry{4, "PageD", {}, {}, ""}};
    FsWindow* w = open();
    auto lines = [&] {
        std::vector<bool> shown;
        for (const auto& b : w->getTabButtons()) {
            shown.push_back(b->seekByName("imgBottomLine")->isVisible());
        }
        return shown;
    };
    // With 3 selected, tab 4 has no line as the lowest, tab 3 as the current one and tab 2 as the
    // one before it, which leaves tab 1. With 1 selected no tab lies before it, so just tabs 1 and
    // 4 lose theirs.
    w->setTab(3);
    EXPECT_EQ(lines(), (std::vector<bool>{true, false, false, false}));
    w->setTab(1);
    EXPECT_EQ(lines(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(FullScreen, ALockedTabFallsBackToTheFirstShownWithAnErrorLineAndNoToast) {
    setup->hiddenTabs = {1};
    FsWindow* w = open();
    w->setTab(1);
    EXPECT_EQ(w->getNowTabType(), 2);
    EXPECT_TRUE(t.log().contains("请求显示一个未开启的标签"));
    EXPECT_TRUE(t.toasts().empty());

    w->setTab(3);
    // Locked after tab 3 was selected, so the button for 32 is still there to be tapped and the
    // lock is met in the click.
    setup->lockedSubTabs = {32};
    t.log().clear();
    log();
    t.tap(*w->getSubTabButtons()[1]);
    EXPECT_TRUE(t.log().contains("请求显示一个未开启的标签"));
    EXPECT_EQ(w->getNowSubTabType(), 31) << "the first sub-tab instead, its page reopened by the click";
    EXPECT_EQ(log().back(), "PageS1 setShowSubType 31");

    // With no tab left there is nothing to fall back to: the refresh clears the selection and
    // closes the open page.
    setup->hiddenTabs = {1, 2, 3, 4, 5};
    w->updateTabBtnShowState();
    EXPECT_EQ(w->getNowTabType(), std::nullopt);
    EXPECT_EQ(w->getNowTabShowView(), nullptr);
    EXPECT_FALSE(t.ui().isOpened("PageS1"));
}

TEST_F(FullScreen, TheTabColumnScrollsTheCurrentTabIntoView) {
    setup->tabs.clear();
    // Eight tabs without pages, enough to make the column taller than its 600 high view.
    for (int64_t type = 1; type <= 8; ++type) {
        setup->tabs.push_back(TabEntry{type, std::nullopt, {}, {}, ""});
    }
    FsWindow* w = open();
    auto list = w->getWidget<engine::ListView>("lvFsTab");
    w->setTab(8);
    EXPECT_EQ(list->getScrollOffset().y, 0) << "animated";
    t.advance(0.3);
    // Tab 8 has its top at 7 * 100 - 2 * 6 = 688 and its bottom at 788, so the list scrolls by 788
    // - 600 = 188.
    EXPECT_EQ(list->getScrollOffset().y, 7 * 100 - 2 * 6 + 100 - 600) << "a tab below the view: its bottom at the end";
    // At offset 188 the view covers 188 to 788, and tab 5 lies wholly inside it, so nothing moves.
    w->setTab(5);
    t.advance(0.3);
    EXPECT_EQ(list->getScrollOffset().y, 188) << "a tab in view leaves the list";
    w->setTab(1);
    t.advance(0.3);
    EXPECT_EQ(list->getScrollOffset().y, 0) << "a tab above the view: its top at the start";
}

TEST_F(FullScreen, TheCloseButtonTurnsIntoTheReturnButtonThroughItsEffectsAndDeactivationForcesClose) {
    FsWindow* w = open();
    auto button = w->getWidget("btnClose");
    auto picture = button->seek<engine::Picture>("imgClose");
    // Gives the file of the effect running under the button, or an empty string when there is
    // none, and checks the effect's place on the way.
    auto effectUnder = [&]() -> std::string {
        for (const auto& c : button->getChildren()) {
            if (auto* e = dynamic_cast<engine::EffectView*>(c.get())) {
                EXPECT_EQ(e->getPosition(), (engine::Vector2{91, 31}));
                return e->getEffectFile();
            }
        }
        return "";
    };
    // The look changes in two steps: the effect starts at once while the picture is hidden, and
    // after it ends the picture returns with the new texture and the effect is gone. The state
    // flag already changes in the first step.
    w->setCloseBtnState(false);
    EXPECT_FALSE(w->getIsCloseBtnState());
    EXPECT_EQ(effectUnder(), "ui/interface/common/ui_close_to_return.effect");
    EXPECT_FALSE(picture->isVisible());
    t.advance(0.4);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->getTexture(), "component2.Btn_38.png");
    EXPECT_EQ(effectUnder(), "");

    // In the return state a tap is handed to the window as a return and turns the button back, so
    // it takes a second tap to close.
    t.tap(*button);
    EXPECT_EQ(setup->returns, 1);
    EXPECT_TRUE(t.ui().isOpened("Fs")) << "a return does not close";
    EXPECT_TRUE(w->getIsCloseBtnState());
    EXPECT_EQ(effectUnder(), "ui/interface/common/ui_return_to_close.effect");
    t.advance(0.4);
    EXPECT_EQ(picture->getTexture(), "component2.Btn_3.png");

    // Closed while the effect is still running: the reopened window must show the plain close
    // button, with no leftover effect and no hidden picture.
    w->setCloseBtnState(false);
    w->close();
    ASSERT_EQ(open(), w);
    EXPECT_TRUE(w->getIsCloseBtnState());
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->getTexture(), "component2.Btn_3.png");
    EXPECT_EQ(effectUnder(), "");
}

TEST_F(FullScreen, TheDefaultTitleTheHelpButtonAndTheRedPointsOfTabsAndSubTabs) {
    setup->defaultTitle = "bag";
    setup->qs = {"first help"};
    FsWindow* w = open();
    auto title = w->getWidget<engine::Picture>("imgViewTitle");
    // No tab has been selected, so the title comes from the setup and not from a page.
    EXPECT_EQ(title->getTexture(), "image/viewTitle/bag.png");
    EXPECT_EQ(title->getSize(), (engine::Size{213, 47}));
    // Placed as in the page title case: 0 + 213 + 20 = 233.
    EXPECT_EQ(w->getWidget("btnQs")->getPositionX(), 233);
    t.tap(*w->getWidget("btnQs"));
    auto* help = dynamic_cast<HelpTipsView*>(t.ui().getOpenedUI("HelpTipsView"));
    ASSERT_NE(help, nullptr) << "the help panel";
    EXPECT_EQ(help->getShownTexts(), std::vector<std::string>{"first help"});
    t.ui().close("HelpTipsView");

    // The 40 and 40 have no influence; the badge sits at the same fixed place of the tab button.
    w->showTabThingTip(1, 40, 40, int64_t(3));
    auto badge = tab(*w, 1)->getChildByName("thingTipIconArea");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), (engine::Vector2{88, 10})) << "x and y are not used";
    w->hideTabThingTip(1);
    EXPECT_EQ(tab(*w, 1)->getChildByName("thingTipIconArea"), nullptr);

    w->setTab(3);
    // Taken after the selection of tab 3, so that the + 1 below counts just the refill for tab 5.
    const int checks = setup->subTabTipChecks;
    w->showSubTabThingTip(32);
    auto second = w->getSubTabButtons()[1];
    ASSERT_NE(second->getChildByName("thingTipIconArea"), nullptr);
    EXPECT_EQ(second->getChildByName("thingTipIconArea")->getPosition(),
              (engine::Vector2{second->getSize().width - 9, 10}));
    // The buttons are reused for the new entry, so a badge left from sub-tab 32 would appear to
    // belong to another one. The refill removes it and asks once more which sub-tabs need a badge.
    w->setTab(5);
    EXPECT_EQ(second->getChildByName("thingTipIconArea"), nullptr) << "a refill takes the sub-tab badges off";
    EXPECT_EQ(setup->subTabTipChecks, checks + 1);
}

} // namespace
