/*
 * Drives the wing page from outside: opens the figure window by its event, taps widgets, feeds
 * server messages to the wing manager and checks what the page shows and sends. WingPage holds the
 * helpers that the fixtures share, and a fixture with changed tables passes them in at
 * construction. The selected wing lives in the manager, while the page holds the tab, the shown
 * list and the index, so a change on either side has to reach the other. Tests play the server
 * themselves by calling the parse methods, and move time on by hand to see delayed effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/event/Event.h"
#include "game/figure/FigureEvents.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/vo/FigureVo.h"
#include "game/figure/view/FigureView.h"
#include "game/figure/view/WingView.h"
#include "game/figure/view/tips/WingSkillTipsView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "FigureWindowSupport.h"
#include "WingTestSupport.h"

namespace {

using namespace wingtest;
using namespace figurewindows;
namespace F = ModuleOpenConst::FunctionId;
using Tab = WingView::Tab;

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The wing page inside the figure window, on the wing tables of the tests.
struct WingPage : WingFixture {
    WingPage() = default;
    explicit WingPage(FixtureOptions o) : WingFixture(std::move(o)) {}

    // Opens the functions the page depends on before it is shown. With lvUp false the level-up
    // function stays closed. The right hand's data is marked as received without a message for it.
    void unlockAll(bool lvUp = true) {
        ModuleOpenManager& m = t.module<ModuleOpenManager>();
        m.setModuleOpen(F::Wing, true);
        m.setModuleOpen(F::WingLvUp, lvUp);
        unlockWing(true);
        right().setIsRecInitData(true);
        // The stage's model root is named by the own sex.
        t.module<RoleManager>().getRoleBaseVo().setSex(LivethingConst::Sex::Man);
    }
    // Sends a growth message with level, worn wing, skins and skills, but no souls. A look of 0
    // means that nothing is worn.
    void info(int level, int64_t look, const std::vector<W::pt_grow_skin>& skins = {},
              const std::vector<W::pt_grow_skill>& skills = {}) {
        W::pt_grow_info i;
        i.set_level(level);
        i.set_look(look);
        for (const auto& s : skins) {
            *i.add_skins() = s;
        }
        for (const auto& s : skills) {
            *i.add_skill_list() = s;
        }
        wing().parseGrowInfoMsg(i);
    }
    void open(DynValue param = {}) {
        TabRequest r;
        r.tabType = FigureConst::TabType::Wing.type;
        r.tabParam = std::move(param);
        t.bus().dispatchEvent(Event::OPEN_FIGURE_VIEW, std::optional<TabRequest>(r));
    }
    // Builds the table an opening request can carry. Callers pass an item id under this key, not a
    // wing's own tid.
    static DynValue tidParam(int64_t tid) {
        DynValue p(DynTable::make());
        p.tableValue()->set("tid", DynValue(tid));
        return p;
    }
    FigureView* window() { return dynamic_cast<FigureView*>(t.ui().getOpenedUI("FigureView")); }
    // Gives null when the window is closed or its current tab shows another view. Helpers such as
    // w() use the result unchecked, so a test has to open the window first.
    WingView* page() {
        FigureView* w = window();
        return w ? dynamic_cast<WingView*>(w->getNowTabShowView()) : nullptr;
    }
    std::shared_ptr<engine::Widget> w(const std::string& name) { return page()->getWidget(name); }
    std::shared_ptr<engine::Widget> in(const std::string& parent, const std::string& name) {
        return w(parent)->seekByName(name);
    }
    // A label that is not found gives a marker text, so a comparison fails with a readable value
    // and not on a null pointer.
    std::string richText(const std::string& parent, const std::string& name) {
        auto l = w(parent)->seek<engine::RichLabel>(name);
        return l ? l->getText() : "<none>";
    }
    // The selection is kept by the manager and not by the page, which is why tests can change it
    // with setCurShowTid.
    int64_t selected() { return wing().getCurShowTid(); }
    // Leaving for another full-screen window and coming back.
    void leaveAndReturn() {
        page()->deactive();
        page()->active({});
    }
    std::vector<int64_t> listTids() {
        std::vector<int64_t> out;
        for (const FigureBaseVo* v : page()->getWingList()) {
            out.push_back(v->getTid());
        }
        return out;
    }
    // Turns the page's index, which starts at 1 and has 0 for no selection, into the grid's cell
    // index, which starts at 0. An index of 0 would wrap around, so check it first.
    std::shared_ptr<engine::Widget> item(size_t index) {
        return w("wingCon")->seek<engine::GridView>("wingGv")->getCell(index - 1);
    }
    const TipsHelper::TipsRequest* lastTip() {
        const auto& log = t.module<TipsHelper::TipsRequestLog>().requests;
        return log.empty() ? nullptr : &log.back();
    }
};

struct WingViewFrame : ::testing::Test, WingPage {};

// Without a worn wing the page starts on 101, the first of the advance line, otherwise on the worn
// one. From then on tab and selection survive leaving and returning, until clearSelectData brings
// the starting state back.
TEST_F(WingViewFrame, AClearedPageStartsOnTheLevelUpTabWithTheWornOrTheFirstLineWing) {
    struct Case {
        int64_t worn;
        int64_t shown;
    };
    for (const Case& c : {Case{0, 101}, Case{201, 201}}) {
        SCOPED_TRACE(c.worn);
        unlockAll();
        info(5, c.worn, {skin(201, 1)});
        open();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->getCurTab(), Tab::LvUp);
        EXPECT_EQ(selected(), c.shown);
        EXPECT_TRUE(w("lvUpCon")->isVisible());
        EXPECT_TRUE(w("skillCon")->isVisible());
        EXPECT_FALSE(w("stepUpCon")->isVisible());
        EXPECT_FALSE(w("wingCon")->isVisible());
        EXPECT_FALSE(w("figureBtn")->isVisible()) << "the wear button is the skin tab's";
        ASSERT_NE(page()->getStage(), nullptr);
        const AvatarAppearance& look = page()->getStage()->getAppearance();
        EXPECT_EQ(look.wing, c.shown);
        EXPECT_EQ(look.leftWeapon, 0);
        EXPECT_EQ(look.rightWeapon, 0);
        EXPECT_EQ(page()->getViewTitle(), std::optional<std::string>("wing"));
        // Back on the skin tab and away: a page not cleared keeps tab and selection.
        t.tap(*w("tabBtn_2"));
        wing().setCurShowTid(202);
        leaveAndReturn();
        EXPECT_EQ(page()->getCurTab(), Tab::StepUp);
        EXPECT_EQ(selected(), 202);
        page()->clearSelectData();
        leaveAndReturn();
        EXPECT_EQ(page()->getCurTab(), Tab::LvUp);
        EXPECT_EQ(selected(), c.shown);
        t.ui().close("FigureView");
        // The manager holds the selection, so it is set back to 0 here and the next case does not
        // start from this one's wing.
        wing().setCurShowTid(0);
    }
}

// The skin tab moves to the special list when a special wing can be activated or starred, and
// selects the first such wing. Wing 201 needs two items for its next star, so the third case puts
// two in the bag.
TEST_F(WingViewFrame, TheSkinTabShowsTheSpecialListWhenOneCanBeActivatedOrStarred) {
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, int64_t>> bag;
        std::vector<W::pt_grow_skin> owned;
        int list;
        int64_t chosen;
    };
    const std::vector<Case> cases{
        {"nothing to do", {}, {}, FigureConst::ADV_SKIN, 101},
        {"an item for 202", {{kWingItem202, 1}}, {}, FigureConst::SPE_SKIN, 202},
        {"201 can be starred", {{kWingItem201, 2}}, {skin(201, 1)}, FigureConst::SPE_SKIN, 201},
        // The first wing that can do something wins over the worn one.
        {"worn 201, 203 can be activated", {{kWingItem203, 1}}, {skin(201, 3)}, FigureConst::SPE_SKIN, 203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unlockAll();
        bag(c.bag);
        // Level 2 keeps advance wing 102, which opens at 3, from being ready. The first owned skin
        // is also the worn one; in the last case it is at its star maximum of 3, so only 203 has
        // something to do.
        info(2, c.owned.empty() ? 0 : c.owned.front().tid(), c.owned);
        open();
        ASSERT_NE(page(), nullptr);
        t.tap(*w("tabBtn_2"));
        EXPECT_EQ(page()->getCurTab(), Tab::StepUp);
        EXPECT_EQ(page()->getShownListType(), c.list);
        EXPECT_EQ(selected(), c.chosen);
        EXPECT_EQ(page()->getWingList()[page()->getSelectedIndex() - 1]->getTid(), c.chosen);
        EXPECT_TRUE(w("wingCon")->isVisible());
        EXPECT_FALSE(w("lvUpCon")->isVisible());
        t.ui().close("FigureView");
        wing().setCurShowTid(0);
    }
}

TEST_F(WingViewFrame, AnOpeningItemSelectsItsWingOnTheSkinTabAndAnUnusedOneChangesNothing) {
    unlockAll();
    info(5, 0);
    // An item that belongs to no wing leaves the default start: level-up tab and wing 101.
    open(tidParam(999999));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getCurTab(), Tab::LvUp);
    EXPECT_EQ(selected(), 101);
    // The parameter also works on a page that is already open. The item leads to its wing 203, and
    // tab, list and selection move together.
    page()->setParam(ViewArgs::of(tidParam(kWingItem203)));
    EXPECT_EQ(page()->getCurTab(), Tab::StepUp);
    EXPECT_EQ(selected(), 203);
    EXPECT_EQ(page()->getShownListType(), FigureConst::SPE_SKIN) << "the list follows the wing";
    // item() subtracts one, so an index of 0 has to stop the test here.
    ASSERT_GT(page()->getSelectedIndex(), 0u);
    EXPECT_TRUE(item(page()->getSelectedIndex())->seekByName("selectedImg")->isVisible());
}

// Follows a list change over time: the type changes on the tap, the entries are swapped once the
// old list has slid out, and the new list then slides back in. Code that reads the type during the
// slide must not assume that the grid already holds that list.
TEST_F(WingViewFrame, ListButtonsSlideTheListOutAndBackWithAutoChoice) {
    unlockAll();
    bag({{kWingItem202, 1}});
    info(2, 0);
    open();
    t.tap(*w("tabBtn_2"));
    ASSERT_EQ(page()->getShownListType(), FigureConst::SPE_SKIN);
    auto gv = w("wingCon")->seek<engine::GridView>("wingGv");
    t.tap(*w("speBtn"));
    EXPECT_EQ(gv->getPosition().y, WingView::kListY) << "the shown list's button does nothing";
    t.tap(*w("normalBtn"));
    EXPECT_EQ(page()->getShownListType(), FigureConst::ADV_SKIN) << "the type changes at once";
    EXPECT_EQ(listTids().size(), 5u) << "the old list until the slide is out";
    t.advance(0.25);
    EXPECT_EQ(listTids(), (std::vector<int64_t>{101, 102}));
    EXPECT_EQ(selected(), 101) << "auto choice";
    EXPECT_LT(gv->getPosition().y, WingView::kListAwayY);
    t.advance(0.25);
    EXPECT_EQ(gv->getPosition().y, WingView::kListY);
    EXPECT_EQ(gv->getOpacity(), 1);
}

// Wing 102 needs growth level 3 and the page is at 2, so its item carries the lock and can still
// be selected. The frame moves from the first item to the second, whose content takes the selected
// position.
TEST_F(WingViewFrame, ClickingAnItemSelectsItAndTheSelectedOneDoesNothing) {
    unlockAll();
    info(2, 0);
    open();
    t.tap(*w("tabBtn_2"));
    ASSERT_EQ(listTids(), (std::vector<int64_t>{101, 102}));
    t.tap(*item(2));
    EXPECT_EQ(selected(), 102) << "a locked wing can be selected";
    EXPECT_EQ(page()->getSelectedIndex(), 2u);
    EXPECT_TRUE(item(2)->seekByName("selectedImg")->isVisible());
    EXPECT_FALSE(item(1)->seekByName("selectedImg")->isVisible());
    EXPECT_EQ(item(2)->seekByName("content")->getPosition().y, WingView::kSelectedItemY);
    EXPECT_TRUE(item(2)->seekByName("lockIcon")->isVisible());
}

// Effects are added as child widgets, so the number of children tells whether one was played. The
// star change from the server adds one; a plain updateView must not, or ordinary refreshes would
// replay it.
TEST_F(WingViewFrame, ASkinUpdateReplacesItsEntryAndRefreshesThePanelWithTheRareEffect) {
    unlockAll();
    bag({{kWingItem201, 2}});
    info(5, 201, {skin(201, 1)});
    open();
    t.tap(*w("tabBtn_2"));
    ASSERT_EQ(selected(), 201);
    auto rare = in("stepUpCon", "rareAttItem");
    const size_t before = rare->getChildren().size();
    wing().parseGrowUpdateMsg(skin(201, 2), 0);
    ASSERT_NE(page()->getSelectedIndex(), 0u);
    // Compares addresses: the list has to hold the manager's owned object and not the table row,
    // which knows nothing of the star the server sent.
    EXPECT_EQ(page()->getWingList()[page()->getSelectedIndex() - 1],
              static_cast<const FigureBaseVo*>(wing().getFigureVoById(201)))
        << "the entry is the owned skin";
    EXPECT_EQ(text(*w("stepUpCon"), "stepLab"), "2" + lang(WingView::kStepUnitText));
    EXPECT_EQ(rare->getChildren().size(), before + 1) << "the rare refresh effect";
    // A page refresh does not play it.
    page()->updateView();
    EXPECT_EQ(rare->getChildren().size(), before + 1);
}

// Wearing sends the selected tid and taking off sends 0, the same value that stands for nothing
// worn in the look. The button's picture is checked only after the server's answer has been fed
// in.
TEST_F(WingViewFrame, TheWearButtonWearsTheSelectedWingOrTakesTheWornOneOff) {
    unlockAll();
    info(5, 0, {skin(201, 1)});
    open();
    t.tap(*w("tabBtn_2"));
    wing().setCurShowTid(201);
    auto btn = page()->getWidget<engine::Button>("figureBtn");
    ASSERT_TRUE(btn->isVisible());
    EXPECT_EQ(btn->getTextureNormal(), "figure.weapon.wear.png");
    t.tap(*btn);
    ASSERT_FALSE(wire->sentOf<W::CS_GROW_FIGURE>().empty());
    EXPECT_EQ(wire->sentOf<W::CS_GROW_FIGURE>().back().skin_tid(), 201);
    wing().parseGrowFigureUpdateMsg(201);
    EXPECT_EQ(btn->getTextureNormal(), "figure.weapon.unwear.png");
    t.tap(*btn);
    EXPECT_EQ(wire->sentOf<W::CS_GROW_FIGURE>().back().skin_tid(), 0);
    // A wing not owned has no wear button.
    wing().setCurShowTid(202);
    EXPECT_FALSE(btn->isVisible());
}

// Before the message 201 stands ahead of 202 by colour. Wearing 202 moves it to the front, so the
// page must find its index again and keep it selected, although auto choice would go to 203, which
// can be activated.
TEST_F(WingViewFrame, WearingOnTheSkinTabRebuildsTheSpecialListAndKeepsTheSelection) {
    unlockAll();
    bag({{kWingItem203, 1}});
    info(2, 0, {skin(201, 1), skin(202, 1)});
    open();
    t.tap(*w("tabBtn_2"));
    ASSERT_EQ(page()->getShownListType(), FigureConst::SPE_SKIN);
    wing().setCurShowTid(202);
    const std::vector<int64_t> before = listTids();
    // Makes sure that the order really has to change; with 202 already first, the check after the
    // message would prove nothing.
    ASSERT_NE(before.front(), 202);
    wing().parseGrowFigureUpdateMsg(202);
    EXPECT_EQ(listTids().front(), 202) << "the worn wing first";
    EXPECT_EQ(selected(), 202) << "no auto choice";
    EXPECT_EQ(page()->getSelectedIndex(), 1u);
    EXPECT_TRUE(item(1)->seekByName("wearImg")->isVisible());
    EXPECT_TRUE(item(1)->seekByName("selectedImg")->isVisible());
    EXPECT_EQ(page()->getWidget<engine::Button>("figureBtn")->getTextureNormal(), "figure.weapon.unwear.png");
}

TEST_F(WingViewFrame, TheSoulButtonAndTheTabButtonsFollowTheirFunctions) {
    unlockAll(false);
    t.module<ModuleOpenManager>().setModuleOpen(F::WingSoul, false);
    info(2, 0);
    open();
    EXPECT_FALSE(w("jingpoBtn")->isVisible());
    EXPECT_FALSE(w("tabBtn_1")->isVisible());
    // The skin function is open here and its tab button is still hidden, so an open function of
    // its own is not enough.
    EXPECT_FALSE(w("tabBtn_2")->isVisible());
    EXPECT_EQ(page()->getCurTab(), Tab::LvUp) << "the page opens on the level-up tab all the same";
}

// The page keeps a flag for the soul window and opens the window again on activation while the
// flag is set. Closing it by name leaves the flag set; the CLOSE_WING_SOUL_VIEW event clears it.
TEST_F(WingViewFrame, TheSoulWindowReopensUnlessItsCloseButtonClosedIt) {
    unlockAll();
    info(5, 0);
    open();
    ASSERT_TRUE(w("jingpoBtn")->isVisible());
    t.tap(*w("jingpoBtn"));
    EXPECT_TRUE(t.ui().isOpened("WingSoulView"));
    EXPECT_TRUE(page()->isSoulWindowFlagSet());
    t.ui().close("WingSoulView");
    leaveAndReturn();
    EXPECT_TRUE(t.ui().isOpened("WingSoulView")) << "closed otherwise: reopened";
    t.bus().dispatchEvent(Event::CLOSE_WING_SOUL_VIEW);
    t.ui().close("WingSoulView");
    EXPECT_FALSE(page()->isSoulWindowFlagSet());
    leaveAndReturn();
    EXPECT_FALSE(t.ui().isOpened("WingSoulView"));
}

TEST_F(WingViewFrame, TheModelTurnsBackFourSecondsAfterTheLastTouch) {
    unlockAll();
    info(5, 0);
    open();
    View3DModelComponent* stage = page()->getStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->isActived());
    ASSERT_NE(stage->getSceneRoot(), nullptr);
    const double initial = stage->getSceneRoot()->getRotation().y;
    stage->turnByAngle(40);
    const double turned = stage->getSceneRoot()->getRotation().y;
    ASSERT_NE(turned, initial);
    using E = View3DModelComponent::LocalEvent;
    stage->dispatchEvent(E::TOUCH_END, engine::WidgetEvent{});
    t.advance(3);
    stage->dispatchEvent(E::TOUCH_BEGIN, engine::WidgetEvent{});
    t.advance(2);
    EXPECT_EQ(stage->getSceneRoot()->getRotation().y, turned) << "a touch cancels the revert";
    stage->dispatchEvent(E::TOUCH_END, engine::WidgetEvent{});
    t.advance(3.9);
    EXPECT_EQ(stage->getSceneRoot()->getRotation().y, turned);
    t.advance(0.8);
    EXPECT_NEAR(stage->getSceneRoot()->getRotation().y, initial, 1e-6);
}

// The level-up function opens while the page is shown, and its tab button stays hidden until a
// gain window closes. Then the skin tab's frame gets its effect at once, the level-up frame's
// follows between 0.05 and 0.15 s, and both buttons are visible by 0.35 s. The pending state has
// to survive leaving the page, or returning would show the button without the effect.
TEST_F(WingViewFrame, TheNewLevelUpFunctionHidesTheTabsUntilAGainWindowCloses) {
    unlockAll(false);
    info(5, 0);
    open();
    EXPECT_FALSE(w("tabBtn_1")->isVisible());
    t.module<ModuleOpenManager>().setModuleOpen(F::WingLvUp, true);
    EXPECT_TRUE(page()->isNewFunEffectPending());
    leaveAndReturn();
    EXPECT_FALSE(w("tabBtn_1")->isVisible()) << "also across activations";
    const size_t skinFrame = w("conTab_2")->getChildren().size();
    const size_t lvFrame = w("conTab_1")->getChildren().size();
    wing().dispatchEvent(WingManager::LocalEvent::CLOSE_GAIN_VIEW);
    EXPECT_FALSE(page()->isNewFunEffectPending());
    EXPECT_EQ(w("conTab_2")->getChildren().size(), skinFrame + 1);
    EXPECT_EQ(w("conTab_1")->getChildren().size(), lvFrame);
    EXPECT_TRUE(page()->isTabEffectPending());
    t.advance(0.05);
    EXPECT_TRUE(page()->isTabEffectPending());
    t.advance(0.1);
    EXPECT_FALSE(page()->isTabEffectPending()) << "the level-up frame's effect played";
    EXPECT_FALSE(w("tabBtn_1")->isVisible());
    t.advance(0.2);
    EXPECT_TRUE(w("tabBtn_1")->isVisible());
    EXPECT_TRUE(w("tabBtn_2")->isVisible());
    EXPECT_FALSE(page()->isNewFunEffectPending());
}

// ---- panels

struct WingViewPanels : ::testing::Test, WingPage {};

// At level 29 there is no next level, so both attribute lists have the same length and the higher
// next fight is not shown as an increase. At level 5 the same message shows 1200 - 1000 = 200.
TEST_F(WingViewPanels, AtTheMaximumLevelTheMaterialGoesAndNothingRises) {
    unlockAll();
    info(29, 0);
    open();
    EXPECT_FALSE(in("conLvBtn", "materialCon")->isVisible());
    EXPECT_TRUE(in("conLvBtn", "fullImg")->isVisible());
    EXPECT_EQ(page()->getCurAttList().size(), page()->getNextAttList().size());
    EXPECT_FALSE(in("rightCon", "attGv")->seekByName("imgUp")->isVisible());
    // The last argument says which wing the numbers are for; 0 is used for the growth level
    // itself.
    wing().parseGrowNextFightMsg(1000, 1200, 0);
    EXPECT_EQ(text(*w("fightCon"), "fightLab"), "1000");
    EXPECT_FALSE(in("fightCon", "fightUpIcon")->isVisible());
    // Below it the increase shows.
    info(5, 0);
    page()->updateView();
    wing().parseGrowNextFightMsg(1000, 1200, 0);
    EXPECT_TRUE(in("fightCon", "fightUpIcon")->isVisible());
    EXPECT_EQ(text(*w("fightCon"), "fightUpLab"), "200");
    EXPECT_TRUE(in("rightCon", "attGv")->seekByName("imgUp")->isVisible());
}

// The bag starts without material, so the tap leads to the item tip and sends nothing. With enough
// material a held button keeps sending: one request by 0.45 s and three by 0.65 s. The release
// ends the hold.
TEST_F(WingViewPanels, LevelUpShortOfMaterialOpensTheTipAndHeldWithEnoughSendsOnePerRepeat) {
    unlockAll();
    info(5, 0);
    open();
    auto btn = w("lvUpBtn");
    t.tap(*btn);
    EXPECT_TRUE(wire->sentOf<W::CS_GROW_LV_UP>().empty());
    ASSERT_NE(lastTip(), nullptr);
    EXPECT_EQ(lastTip()->type, TipsConst::TipsType::NormalProps);
    bagAdd({{kWingMaterial, 1000}});
    // The count carries this colour once the bag holds enough, and has to follow the bag without a
    // page refresh.
    EXPECT_NE(richText("conLvBtn", "lblCout").find("#74fd54"), std::string::npos);
    t.press(*btn);
    t.advance(0.45);
    EXPECT_EQ(wire->sentOf<W::CS_GROW_LV_UP>().size(), 1u);
    t.advance(0.2);
    EXPECT_EQ(wire->sentOf<W::CS_GROW_LV_UP>().size(), 3u);
    t.release(*btn);
}

// Effects and sound start with the message, while the labels keep the old level until a delayed
// refresh. A further level-up during the delay runs the waiting refresh first: 8 arrives 0.3 s
// after 7, the label goes to 7 at once and to 8 after a delay of its own.
TEST_F(WingViewPanels, ALevelUpShowsItsEffectsAtOnceAndItsValuesLater) {
    unlockAll();
    info(5, 0);
    open();
    auto lv = in("rightCon", "lvUpCon")->seek<engine::Label>("lvLab");
    const std::string unit = lang(WingView::kLvUnitText);
    ASSERT_EQ(lv->getText(), "5" + unit);
    const size_t effects = w("conLvEffect")->getChildren().size();
    wing().parseGrowLvUpMsg(6, 0, 100);
    EXPECT_EQ(w("conLvEffect")->getChildren().size(), effects + 1);
    EXPECT_TRUE(played(t, "ui_cb_shengji"));
    EXPECT_EQ(page()->getDisplayedAdvLv(), 5);
    t.advance(0.7);
    EXPECT_EQ(lv->getText(), "6" + unit);
    wing().parseGrowLvUpMsg(7, 0, 100);
    t.advance(0.3);
    wing().parseGrowLvUpMsg(8, 0, 100);
    EXPECT_EQ(lv->getText(), "7" + unit) << "the pending refresh ran at once, with the level then shown";
    t.advance(0.7);
    EXPECT_EQ(lv->getText(), "8" + unit);
}

// At 9 the line announces the milestone at 10; at 10 it shows that one as reached and the add
// label names 20. At 25 none is left: the manager then gives the maximum 29 as next level, which
// must not be shown as a milestone.
TEST_F(WingViewPanels, TheMilestoneLineBeforeAtAndPastTheMilestones) {
    unlockAll();
    info(9, 0);
    open();
    auto spe = in("lvUpCon", "conSpe");
    EXPECT_TRUE(spe->isVisible());
    EXPECT_NE(richText("lvUpCon", "lblSpeAtt").find("#f272ff"), std::string::npos);
    EXPECT_EQ(richText("lvUpCon", "lblAdd"),
              "<font color ='#a7a5a5'>" + LanguageUtil::getLanguage(WingView::kUnlockHintText, 10) + "</font>");
    const size_t before = spe->getChildren().size();
    wing().parseGrowLvUpMsg(10, 0, 100);
    // Checked before time moves on, because the effect comes with the message while the texts wait
    // for the delayed refresh.
    EXPECT_EQ(spe->getChildren().size(), before + 1) << "the milestone refresh effect";
    t.advance(0.7);
    EXPECT_TRUE(spe->seekByName("lblAdd")->isVisible());
    EXPECT_NE(richText("lvUpCon", "lblAdd").find("20"), std::string::npos) << "the next milestone";
    // Past the last milestone, the maximum being none: the current one without the add label.
    info(25, 0);
    page()->updateView();
    EXPECT_TRUE(spe->isVisible());
    EXPECT_FALSE(spe->seekByName("lblAdd")->isVisible());
    info(29, 0);
    page()->updateView();
    EXPECT_FALSE(spe->seekByName("lblAdd")->isVisible());
}

// Wing 101 at star 1 has three attributes, so a step-up queues row effects at 0.1, 0.2 and 0.3 s.
// After 0.15 s two are left. The second trigger must bring the count back to 3; without the cancel
// it would be 5.
TEST_F(WingViewPanels, AttributeRowEffectsFollowOneTenthApartAndANewTriggerCancelsTheRest) {
    unlockAll();
    info(2, 101, {skin(101, 1)});
    open();
    t.tap(*w("tabBtn_2"));
    ASSERT_EQ(selected(), 101);
    ASSERT_EQ(page()->getCurAttList().size(), 3u);
    wing().dispatchEvent(WingManager::LocalEvent::UPDATE_STEP_UP);
    EXPECT_TRUE(played(t, "ui_cb_jinjie"));
    EXPECT_EQ(page()->getPendingAttEffects(), 3u);
    t.advance(0.15);
    EXPECT_EQ(page()->getPendingAttEffects(), 2u) << "the first row after 0.1 s";
    // A new trigger cancels the rows not yet started and starts its own.
    wing().dispatchEvent(WingManager::LocalEvent::UPDATE_STEP_UP);
    EXPECT_EQ(page()->getPendingAttEffects(), 3u);
    t.advance(0.25);
    EXPECT_EQ(page()->getPendingAttEffects(), 1u);
    t.advance(0.1);
    EXPECT_EQ(page()->getPendingAttEffects(), 0u) << "the last row 0.3 s after the trigger";
    // Deactivation cancels them too.
    wing().dispatchEvent(WingManager::LocalEvent::UPDATE_STEP_UP);
    page()->deactive();
    EXPECT_EQ(page()->getPendingAttEffects(), 0u);
}

// An unowned special wing is shown as it would be at star 1, and its button offers activation.
// Activation takes one item, although the star row asks two and the count label shows that two.
TEST_F(WingViewPanels, ASpecialWingNotOwnedShowsStepOneAndActivatesWithOneItem) {
    unlockAll();
    info(2, 0);
    open();
    t.tap(*w("tabBtn_2"));
    wing().setCurShowTid(201);
    EXPECT_EQ(text(*w("stepUpCon"), "stepLab"), "1" + lang(WingView::kStepUnitText));
    EXPECT_TRUE(in("stepUpCon", "rareAttItem")->isVisible());
    EXPECT_EQ(richText("stepUpCon", "lblSpeAdd"), lang(WingView::kGainedOnActiveText));
    EXPECT_EQ(text(*w("stepUpBtn"), "lab"), lang(WingView::kActivateText));
    // No item: the figure item tip instead of a request.
    t.tap(*w("stepUpBtn"));
    EXPECT_TRUE(wire->sentOf<W::CS_GROW_ACTIVE>().empty());
    const auto& tips = t.module<TipsHelper::TipsRequestLog>().requests;
    // Searches the whole log, so the place of the figure item tip among other requests does not
    // matter.
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(),
                            [](const TipsHelper::TipsRequest& r) { return r.type == TipsConst::TipsType::PropsFigure; }));
    // One item, though the first star asks two: the activation is sent.
    bagAdd({{kWingItem201, 1}});
    EXPECT_NE(richText("conStarBtn", "coutLab").find("/2"), std::string::npos) << "the star-1 count";
    t.tap(*w("stepUpBtn"));
    ASSERT_EQ(wire->sentOf<W::CS_GROW_ACTIVE>().size(), 1u);
    EXPECT_EQ(wire->sentOf<W::CS_GROW_ACTIVE>()[0].skin_tid(), 201);
    // A wing not owned: the power box shows what it would give, without an increase.
    wing().parseGrowNextFightMsg(0, 500, 201);
    EXPECT_EQ(text(*w("fightCon"), "fightLab"), "500");
    EXPECT_FALSE(in("fightCon", "fightUpIcon")->isVisible());
}

// 202 has no star rows in the tables of the tests.
TEST_F(WingViewPanels, AWingWithoutItsStarRowShowsNoAttributesAndNoStepButton) {
    unlockAll();
    info(2, 0);
    open();
    t.tap(*w("tabBtn_2"));
    wing().setCurShowTid(202);
    // Without a star row there is nothing to read attributes from, so the page has to cope with
    // empty lists and hides the rare row and the step button.
    EXPECT_TRUE(page()->getCurAttList().empty());
    EXPECT_EQ(w("rightCon")->seek<engine::GridView>("attGv")->getItemCount(), 0u);
    EXPECT_FALSE(w("stepUpBtn")->isVisible());
    EXPECT_FALSE(in("stepUpCon", "rareAttItem")->isVisible());
    bagAdd({{kWingItem202, 1}});
    t.tap(*w("stepUpBtn"));
    EXPECT_TRUE(wire->sentOf<W::CS_GROW_ACTIVE>().empty());
}

// Star 2 is below the maximum of 3 and the next step asks two items, so a tap with one sends
// nothing, while the fight increase still shows. At star 3 the material, the added-attribute text
// and the increase go.
TEST_F(WingViewPanels, AnOwnedSpecialWingBelowAndAtItsStarMaximum) {
    unlockAll();
    bag({{kWingItem201, 1}});
    info(5, 0, {skin(201, 2)});
    open();
    t.tap(*w("tabBtn_2"));
    wing().setCurShowTid(201);
    EXPECT_EQ(text(*w("stepUpBtn"), "lab"), lang(WingView::kAdvanceText));
    EXPECT_TRUE(in("conStarBtn", "materialCon")->isVisible());
    EXPECT_NE(richText("stepUpCon", "lblSpeAdd").find("("), std::string::npos);
    t.tap(*w("stepUpBtn"));
    EXPECT_TRUE(wire->sentOf<W::CS_GROW_STAR_UP>().empty()) << "one item, two needed";
    wing().parseGrowNextFightMsg(1000, 1300, 201);
    EXPECT_EQ(text(*w("fightCon"), "fightLab"), "1000");
    EXPECT_TRUE(in("fightCon", "fightUpIcon")->isVisible());
    wing().parseGrowUpdateMsg(skin(201, 3), 0);
    EXPECT_FALSE(in("conStarBtn", "materialCon")->isVisible());
    EXPECT_TRUE(in("conStarBtn", "fullImg")->isVisible());
    EXPECT_FALSE(in("stepUpCon", "lblSpeAdd")->isVisible());
    EXPECT_EQ(page()->getCurAttList().size(), page()->getNextAttList().size());
    wing().parseGrowNextFightMsg(1000, 1300, 201);
    EXPECT_FALSE(in("fightCon", "fightUpIcon")->isVisible());
}

// Walks advance-line wings through their states. Below its level a wing offers the way to the
// level-up tab, at its level it can be activated without an item, and once owned it shows a label
// in place of the star step.
TEST_F(WingViewPanels, AdvanceLineWingsLockedReachedAndOwned) {
    unlockAll();
    info(2, 0, {skin(101, 1)});
    open();
    t.tap(*w("tabBtn_2"));
    // 102 opens at level 3.
    t.tap(*item(2));
    ASSERT_EQ(selected(), 102);
    EXPECT_TRUE(in("conStarBtn", "goLvBtn")->isVisible());
    EXPECT_TRUE(in("rightCon", "titleCon_3")->isVisible());
    EXPECT_FALSE(in("conStarBtn", "materialCon")->isVisible());
    EXPECT_FALSE(in("stepUpCon", "stepLab")->isVisible());
    // Nothing is worn yet, so the button only raises a toast and the tab stays. The same tap with
    // 101 worn, at the end, changes the tab.
    t.tap(*in("conStarBtn", "goLvBtn"));
    EXPECT_EQ(t.toasts().back(), lang(WingView::kLvUpClosedText));
    EXPECT_EQ(page()->getCurTab(), Tab::StepUp);
    // Reached, no item: the activate button.
    info(3, 0, {skin(101, 1)});
    page()->updateView();
    EXPECT_TRUE(in("conStarBtn", "activeBtn")->isVisible());
    EXPECT_FALSE(in("rightCon", "titleCon_3")->isVisible());
    t.tap(*in("conStarBtn", "activeBtn"));
    EXPECT_EQ(wire->sentOf<W::CS_GROW_ACTIVE>().back().skin_tid(), 102);
    // Owned: only the label.
    t.tap(*item(1));
    EXPECT_TRUE(in("conStarBtn", "advWingLab")->isVisible());
    EXPECT_EQ(text(*w("conStarBtn"), "advWingLab"), lang(WingView::kAdvWingText));
    EXPECT_FALSE(in("conStarBtn", "materialCon")->isVisible());
    EXPECT_FALSE(in("stepUpCon", "stepLab")->isVisible());
    // With a worn wing the button goes to the level-up tab.
    wing().parseGrowFigureUpdateMsg(101);
    t.tap(*item(2));
    // Back to level 2, since 102 has the go button only while its level 3 is not reached.
    info(2, 101, {skin(101, 1)});
    page()->updateView();
    t.tap(*in("conStarBtn", "goLvBtn"));
    EXPECT_EQ(page()->getCurTab(), Tab::LvUp);
}

// An advance-line wing with an activation item, and a line without milestones.
FixtureOptions lineOptions() {
    FixtureOptions o = wingOptions();
    // Matches row 102 alone: row 101 has model 11 and the special rows use their tid. Wing 102
    // then has both an opening level and an activation item.
    patchFile(o, "config/wing.tbl", "active_item = 0, model = 0",
              "active_item = " + std::to_string(kWingSkillCost) + ", model = 0");
    return o;
}

struct WingViewLine : ::testing::Test, WingPage {
    WingViewLine() : WingPage(lineOptions()) {}
};

// A reached advance-line wing with an activation item shows that material and the item button, not
// the free activation. Once owned it has no star row, so one item is enough to count as starrable,
// as for wing 202 in the model tests.
TEST_F(WingViewLine, AReachedLineWingWithAnItemShowsTheMaterialAndOnlyItsStarsBadgeTheSpecialButton) {
    unlockAll();
    info(3, 0);
    open();
    t.tap(*w("tabBtn_2"));
    t.tap(*item(2));
    ASSERT_EQ(selected(), 102);
    EXPECT_TRUE(in("conStarBtn", "materialCon")->isVisible());
    EXPECT_EQ(text(*w("stepUpBtn"), "lab"), lang(WingView::kActivateItemText));
    EXPECT_FALSE(in("conStarBtn", "activeBtn")->isVisible());
    // Owned and starrable: the special list's button is badged, though no special wing is.
    bag({{kWingSkillCost, 5}});
    info(3, 0, {skin(102, 1)});
    wing().calRedPoints();
    ASSERT_EQ(wing().getCanStarUpList().count(102), 1u);
    wing().dispatchEvent(WingManager::LocalEvent::UPDATE_REDPOINT_DATA);
    // Star-ups are badged on the special list's button also when the wing belongs to the advance
    // line, as 102 does.
    EXPECT_TRUE(badgeText(*w("speBtn")).has_value());
    EXPECT_FALSE(badgeText(*w("normalBtn")).has_value());
    EXPECT_FALSE(badgeText(*item(2)->seekByName("conRedPoint")).has_value()) << "an advance-line wing's item is not";
}

FixtureOptions noMilestoneOptions() {
    FixtureOptions o = wingOptions();
    for (auto& [name, body] : o.files) {
        if (name == "config/wing_upgrade.tbl") {
            for (const char* v : {"val = 100", "val = 250"}) {
                // Each pass erases one entry and searches again from the start, so the loop ends
                // when none is left. The erased length is the prefix, the value and the two
                // characters of the closing brace. What remains is an empty rare_attr table, as on
                // levels 1 to 9.
                for (size_t at = body.find("{ type = 305, " + std::string(v) + " }"); at != std::string::npos;
                     at = body.find("{ type = 305, " + std::string(v) + " }")) {
                    body.erase(at, std::string("{ type = 305, ").size() + std::string(v).size() + 2);
                }
            }
        }
    }
    return o;
}

struct WingViewNoMilestone : ::testing::Test, WingPage {
    WingViewNoMilestone() : WingPage(noMilestoneOptions()) {}
};

TEST_F(WingViewNoMilestone, ALineWithoutMilestonesHidesTheBlock) {
    unlockAll();
    info(5, 0);
    // Confirms that the patch took effect before the page is judged by it.
    ASSERT_TRUE(wing().getAdvSpeAttLvDic().empty());
    open();
    EXPECT_FALSE(in("lvUpCon", "conSpe")->isVisible());
    EXPECT_FALSE(in("lvUpCon", "titleCon_1")->isVisible());
}

// An advance level with twenty attributes: more than the overview shows at once.
FixtureOptions manyAttributesOptions() {
    FixtureOptions o = wingOptions();
    std::string many;
    for (int type = 101; type <= 120; ++type) {
        many += (many.empty() ? "" : ", ") + std::string("{ type = ") + std::to_string(type) + ", val = 1 }";
    }
    // Replaces the single attribute of level 1. The closing brace in the pattern keeps it away
    // from level 10, whose val = 100 begins with the same digits.
    patchFile(o, "config/wing_upgrade.tbl", "{ type = 102, val = 10 }", many);
    return o;
}

struct WingViewManyAttributes : ::testing::Test, WingPage {
    WingViewManyAttributes() : WingPage(manyAttributesOptions()) {}
};

// The content keeps its full height of twenty rows plus 37 and 38, while the scroll area stops at
// kMaxSvHeight. The panel is sized from the capped height, and the rest is reached by scrolling.
TEST_F(WingViewManyAttributes, TheOverviewStopsGrowingAtItsLimitAndItsContentScrolls) {
    unlockAll();
    info(1, 0);
    ASSERT_EQ(wing().getAllAttrData().size(), 20u);
    open();
    t.tap(*w("overLookBtn"));
    auto panel = page()->getOverLook();
    const double h = 20 * WingView::kAttRowH + 37 + 38;
    ASSERT_GT(h, WingView::kMaxSvHeight);
    auto sv = panel->seek<engine::ScrollView>("sv");
    EXPECT_DOUBLE_EQ(sv->getSize().height, WingView::kMaxSvHeight);
    EXPECT_DOUBLE_EQ(panel->seekByName("conSv")->getSize().height, h);
    EXPECT_DOUBLE_EQ(panel->getSize().height, 60 + WingView::kMaxSvHeight + 27);
}

// ---- skills, overview, red points

struct WingViewSkills : ::testing::Test, WingPage {
    // Counts from 0 like the grid, unlike item(), which counts from 1.
    std::shared_ptr<engine::Widget> skillRow(size_t i) {
        return w("skillCon")->seek<engine::GridView>("skillGv")->getCell(i);
    }
    WingSkillTipsView* tip() { return dynamic_cast<WingSkillTipsView*>(t.ui().getOpenedUI("WingSkill")); }
    // Null when no tip was requested or when the latest request carries another kind of data.
    const TipsConst::GrowSkillTipsData* tipData() {
        const TipsHelper::TipsRequest* r = lastTip();
        return r ? std::get_if<TipsConst::GrowSkillTipsData>(&r->data) : nullptr;
    }
};

// Skill 501 opens at growth level 2. At 1 its status names that level in grey and has no badge; at
// 2 it says that it can be activated and is badged. The row's content is grey both times, because
// the skill itself is still at level 0.
TEST_F(WingViewSkills, ALevelZeroSkillShowsWhetherItsOpenLevelIsReached) {
    struct Case {
        int adv;
        std::string status;
        bool grey;
        bool red;
    };
    for (const Case& c : {Case{1, LanguageUtil::getLanguage(WingView::kActivatedAtText, 2), true, false},
                          Case{2, lang(WingView::kCanActivateText), false, true}}) {
        SCOPED_TRACE(c.adv);
        unlockAll();
        info(c.adv, 0, {}, {skill(501, 0), skill(502, 3)});
        open();
        auto row = skillRow(0);
        ASSERT_NE(row, nullptr);
        auto status = row->seek<engine::Label>("statusLab");
        EXPECT_TRUE(status->isVisible());
        EXPECT_EQ(status->getText(), c.status);
        EXPECT_EQ(status->isGrey(), c.grey);
        EXPECT_TRUE(row->seekByName("content")->isGrey());
        EXPECT_FALSE(row->seekByName("lvLab")->isVisible());
        EXPECT_EQ(badgeText(*row->seekByName("conRedPoint")).has_value(), c.red);
        auto second = skillRow(1);
        EXPECT_EQ(text(*second, "lvLab"), "3" + lang(WingView::kSkillLvUnitText));
        EXPECT_FALSE(second->seekByName("content")->isGrey());
        t.ui().close("FigureView");
    }
}

// The texts match the level lookup with its fallback to the first level. Level 0 is described by
// level 1; at 5 the next would be 6, which does not exist, so level 1 is described again; at 2 the
// texts are 2 and 3.
TEST_F(WingViewSkills, TheTipDescribesLevelOneForLevelZeroAndForTheNextAtTheMaximum) {
    struct Case {
        int level;
        std::string cur, next;
    };
    for (const Case& c : {Case{0, "等级1", "等级1"}, Case{5, "等级5", "等级1"}, Case{2, "等级2", "等级3"}}) {
        SCOPED_TRACE(c.level);
        unlockAll();
        info(5, 0, {}, {skill(501, c.level)});
        open();
        t.tap(*skillRow(0));
        const TipsConst::GrowSkillTipsData* d = tipData();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(lastTip()->type, TipsConst::TipsType::WingSkill);
        EXPECT_EQ(d->curDec, c.cur);
        EXPECT_EQ(d->nextDec, c.next);
        EXPECT_EQ(d->oneDec, "等级1");
        EXPECT_EQ(d->maxDec, "等级5");
        EXPECT_EQ(d->activeDec, LanguageUtil::getLanguage(WingView::kActiveCondText, 2));
        EXPECT_TRUE(d->lvUpDec.empty());
        t.ui().close("FigureView");
        EXPECT_EQ(tip(), nullptr) << "closing the page hides the tip";
    }
}

// The action depends on the skill's level, its open level, its maximum and whether it is raised by
// hand. Items decide only whether the raise is sent: going from 1 to 2 costs the two items of the
// level 2 row, so with one item the button still offers the raise and nothing goes out.
TEST_F(WingViewSkills, TheWingTipActivatesOrRaisesAManualSkill) {
    struct Case {
        const char* what;
        int adv;
        int64_t id;
        int level;
        int64_t items;
        WingSkillTipsView::Action action;
        size_t actives, lvUps;
    };
    using A = WingSkillTipsView::Action;
    const std::vector<Case> cases{
        {"open level reached", 2, 501, 0, 0, A::Activate, 1, 0},
        {"below the open level", 1, 501, 0, 0, A::None, 0, 0},
        {"raise with too few items", 5, 501, 1, 1, A::LvUp, 0, 0},
        {"raise with enough", 5, 501, 1, 2, A::LvUp, 0, 1},
        {"at the maximum", 5, 501, 5, 10, A::None, 0, 0},
        {"not by hand", 5, 502, 1, 10, A::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unlockAll();
        bag({{kWingSkillCost, c.items}});
        info(c.adv, 0, {}, {skill(c.id, c.level)});
        open();
        t.tap(*skillRow(0));
        ASSERT_NE(tip(), nullptr);
        EXPECT_EQ(tip()->getAction(), c.action);
        auto btn = tip()->getWidget("btnOpt");
        EXPECT_EQ(btn->isVisible(), c.action != A::None);
        // The log of sent messages runs on across the cases, so each case compares against its own
        // starting count.
        const size_t a0 = wire->sentOf<W::CS_GROW_SKILL_ACTIVE>().size();
        const size_t l0 = wire->sentOf<W::CS_GROW_SKILL_LV_UP>().size();
        if (btn->isVisible()) {
            t.tap(*btn);
        }
        EXPECT_EQ(wire->sentOf<W::CS_GROW_SKILL_ACTIVE>().size() - a0, c.actives);
        EXPECT_EQ(wire->sentOf<W::CS_GROW_SKILL_LV_UP>().size() - l0, c.lvUps);
        TipsHelper::hideTips(TipsConst::TipsType::WingSkill);
        t.ui().close("FigureView");
    }
}

TEST_F(WingViewSkills, AMaskAreaHidesTheSkillTip) {
    unlockAll();
    info(5, 0, {}, {skill(501, 1)});
    open();
    t.tap(*skillRow(0));
    ASSERT_NE(tip(), nullptr);
    t.tap(*in("conTipsClickMask", "imgMask_1"));
    EXPECT_EQ(tip(), nullptr);
}

// Level 12 and wing 201 at star 1 give one attribute and two rare ones, 300 and 305. The content
// is thus one attribute row, 37, two rare rows and 38 high, short enough for the panel to follow
// it without the cap.
TEST_F(WingViewSkills, TheOverviewLaysOutItsSectionsAndReusesItsRareRows) {
    unlockAll();
    info(12, 0, {skin(201, 1)}, {skill(501, 0)});
    open();
    t.tap(*w("overLookBtn"));
    auto panel = page()->getOverLook();
    ASSERT_TRUE(panel->isVisible());
    const size_t atts = wing().getAllAttrData().size();
    const size_t rares = wing().getAllRareAttrList().size();
    ASSERT_GT(rares, 0u);
    EXPECT_FALSE(panel->seekByName("content_2")->isVisible()) << "no open skill";
    EXPECT_TRUE(panel->seekByName("line")->isVisible());
    const double h = double(atts) * WingView::kAttRowH + 37 + double(rares) * WingView::kRareRowH + 38;
    EXPECT_DOUBLE_EQ(panel->seekByName("conSv")->getSize().height, h);
    EXPECT_DOUBLE_EQ(panel->getSize().height, 60 + h + 27);
    EXPECT_EQ(page()->getRareRowsInUse(), rares);
    std::vector<std::shared_ptr<engine::Widget>> first;
    for (const auto& c : panel->seekByName("conSv")->getChildren()) {
        first.push_back(c);
    }
    // Touching the mask hides it; a second opening reuses the rows.
    t.tap(1, 1);
    EXPECT_FALSE(panel->isVisible());
    t.tap(*w("overLookBtn"));
    EXPECT_EQ(page()->getRareRowsInUse(), rares);
    EXPECT_EQ(page()->getRareRowPool(), 0u);
    EXPECT_EQ(panel->seekByName("conSv")->getChildren().size(), first.size()) << "not added again";
    page()->deactive();
    EXPECT_FALSE(panel->isVisible());
    // Deactivation hides the panel; clearCache is what moves the rare rows from use into the pool,
    // where they stay available.
    page()->clearCache();
    EXPECT_EQ(page()->getRareRowsInUse(), 0u);
    EXPECT_EQ(page()->getRareRowPool(), rares);
}

// Level 5 is below the first milestone and no wing is owned, so there are no rare attributes. The
// 38 still counts: the skill section starts below one attribute row, 37 and 38, and adds two skill
// rows and 31.
TEST_F(WingViewSkills, AnOverviewWithoutRareAttributesPlacesItsOpenSkills) {
    unlockAll();
    info(5, 0, {}, {skill(501, 2), skill(502, 1)});
    open();
    t.tap(*w("overLookBtn"));
    auto panel = page()->getOverLook();
    ASSERT_TRUE(wing().getAllRareAttrList().empty());
    EXPECT_FALSE(panel->seekByName("line")->isVisible());
    EXPECT_EQ(page()->getRareRowsInUse(), 0u);
    auto section = panel->seekByName("content_2");
    EXPECT_TRUE(section->isVisible());
    const size_t atts = wing().getAllAttrData().size();
    const double h = double(atts) * WingView::kAttRowH + 37 + 38 + 2 * WingView::kSkillRowH + 31;
    EXPECT_DOUBLE_EQ(section->getPosition().y, double(atts) * WingView::kAttRowH + 37 + 38);
    EXPECT_DOUBLE_EQ(panel->seekByName("conSv")->getSize().height, h);
    // The scroll area takes the smaller of content and limit, so the check holds on either side of
    // the cap.
    const double visible = std::min(h, WingView::kMaxSvHeight);
    EXPECT_DOUBLE_EQ(panel->seek<engine::ScrollView>("sv")->getSize().height, visible);
}

// Sets each flag by hand and calls the handler directly. Level 1 without items gives these buttons
// no other reason for a badge, so the badge must go once the press has cleared the flag.
TEST_F(WingViewSkills, NewFunctionBadgesCarryTheirMarkerUntilTheirButtonIsPressed) {
    unlockAll();
    info(1, 0);
    open();
    NewOpenTipManager& flags = t.module<NewOpenTipManager>();
    struct Case {
        const char* button;
        int64_t function;
    };
    // The page starts on the level-up tab, so tapping tabBtn_2 first makes the later tap on
    // tabBtn_1 a real change of tab.
    for (const Case& c : {Case{"tabBtn_2", F::WingSkin}, Case{"tabBtn_1", F::WingLvUp}, Case{"jingpoBtn", F::WingSoul}}) {
        SCOPED_TRACE(c.button);
        flags.setFlagValue(int(c.function), true);
        page()->onNewOpenTipChangeHandler();
        ASSERT_TRUE(badgeText(*w(c.button)).has_value());
        EXPECT_EQ(*badgeText(*w(c.button)), flags.getNewStr(int(c.function)));
        t.tap(*w(c.button));
        EXPECT_FALSE(flags.getFlagValue(int(c.function)));
        page()->onNewOpenTipChangeHandler();
        EXPECT_FALSE(badgeText(*w(c.button)).has_value()) << "nothing else to do";
        t.ui().close("WingSoulView");
    }
}

// A selection made elsewhere that the shown list lacks frames no item.
TEST_F(WingViewSkills, AListRebuiltWithoutAutoChoiceKeepsASelectionItLacks) {
    unlockAll();
    info(2, 0);
    open();
    t.tap(*w("tabBtn_2"));
    ASSERT_EQ(page()->getShownListType(), FigureConst::ADV_SKIN);
    ASSERT_EQ(page()->getSelectedIndex(), 1u);
    // Wing 203 is special while the advance list is shown. The rebuild must keep it selected and
    // report index 0 rather than pick another wing, so code that subtracts one from the index has
    // to check for 0.
    wing().setCurShowTid(203);
    wing().dispatchEvent(WingManager::LocalEvent::UPDATE_WING_LIST);
    EXPECT_EQ(page()->getSelectedIndex(), 0u);
    EXPECT_EQ(selected(), 203);
    EXPECT_FALSE(item(1)->seekByName("selectedImg")->isVisible());
    EXPECT_FALSE(item(2)->seekByName("selectedImg")->isVisible());
}

} // namespace
