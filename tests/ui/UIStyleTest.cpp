/*
 * Checks how the UI manager treats views by their style: the modal background, scene rendering and
 * HUD events, stacking orders, parent and child lists, the modal mask and the shared window alpha.
 * A typical test builds a fresh client with no windows, enters probe rows by name with addProbe,
 * and opens and closes them through t.ui(). It then compares the view itself, the manager's lists,
 * the recorded bus events or the journal the probes write to. A recorder hears only what is sent
 * after it is built, so the line that creates it, or clears it, decides which events a test
 * compares.
 */
#include <gtest/gtest.h>

#include "core/global/Game.h"
#include "Probes.h"
#include "core/global/GameScene.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Viewport.h"
#include "engine/ui/Picture.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/effect/UIEffectManager.h"
#include "game/scene/SceneManager.h"

using Names = std::vector<std::string>;

namespace {

// Keeps the order of the list, so one comparison with a literal checks both which views are listed
// and how they are sorted.
Names names(const std::vector<View*>& list) {
    Names out;
    for (View* v : list) {
        out.push_back(v->getName());
    }
    return out;
}

} // namespace

// Each style's modal background: its alpha, and whether a click on it closes the view.
TEST(UIStyle, ModalBackgroundsByStyle) {
    // For a style without a background the loop stops after the null check, so the alpha and
    // clickCloses of those rows are never compared.
    struct Case {
        int style;
        bool background;
        double alpha;
        bool clickCloses;
    };
    const Case cases[] = {
        {UIDefine::POP_UP, true, 0, true},       {UIDefine::MODAL_POP_UP, true, 0.75, true},
        {UIDefine::MODAL, true, 0.75, false},    {UIDefine::HALF_FULLSCREEN, true, 0.75, false},
        {UIDefine::NONE, false, 0, false},       {UIDefine::FULLSCREEN, false, 0, false},
        {UIDefine::CONTAINER, false, 0, false},  {UIDefine::TAB, false, 0, false},
        {UIDefine::NPC_DIALOG, false, 0, false}, {UIDefine::TOP_MASK_ALL, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // A new client per case lets the name "V" be entered again with another style, and no
        // cached instance of the previous case can answer the open.
        ClientFixture t{uiTestRes(), Start::NoWindows};
        addProbe(t.uiList(), "V", c.style);
        View* v = t.ui().open("V");
        ASSERT_NE(v, nullptr);
        auto bg = v->getUI()->getChildByName("imgModalBg");
        ASSERT_EQ(bg != nullptr, c.background);
        // bg is null for these styles, so the checks below, which dereference it, must not be
        // reached.
        if (!c.background) {
            continue;
        }
        // The view's own pointer and the child found by name must be one and the same widget.
        EXPECT_EQ(bg, v->getModalBg());
        // Both sides are narrowed to float and compared with a small rounding tolerance, so 0.75
        // need not match bit for bit.
        EXPECT_FLOAT_EQ(static_cast<float>(bg->getOpacity()), static_cast<float>(c.alpha));
        EXPECT_EQ(bg->getOrder(), -10);
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(bg)->getTexture(), "common2.Bg_15.png");
        // The background is half as wide again as the window's root: a root 1280 wide needs one of
        // 1920.
        EXPECT_EQ(bg->getSize().width, v->getUI()->getSize().width * 1.5);
        // Outside the window's content, on the background.
        t.tap(900, 600);
        // The expectation is inverted: a MODAL view has clickCloses false and so must still be
        // open after the tap.
        EXPECT_EQ(t.ui().isOpened("V"), !c.clickCloses);
    }
}

// The inside tap has to come first, because the outside one closes the view. A plain pop-up's
// background has alpha 0, yet it still takes the touch that closes it.
TEST(UIStyle, APopUpClosesOnATouchOutsideItAndStaysOnOneInside) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "Pop", UIDefine::POP_UP);
    View* v = t.ui().open("Pop");
    t.tap(*v->getWidget("conPanel"));
    EXPECT_TRUE(t.ui().isOpened("Pop"));
    t.tap(1200, 700);
    EXPECT_FALSE(t.ui().isOpened("Pop"));
}

// Rendering and HUD events follow different rules. Closing the view turns rendering on again in
// both rounds, while MAIN_SHOW is sent only once the game state is ENTER_SCENE_SUCCESS, so the
// same opening and closing is run before and after that state is set.
TEST(UIStyle, AFullScreenViewSwitchesTheSceneOffAndTheHudEventsFollow) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    UIEvents rec(t.bus());
    addProbe(t.uiList(), "Full", UIDefine::FULLSCREEN);
    engine::Viewport& vp = *t.game().getViewport();
    ASSERT_TRUE(vp.isRenderEnabled());
    t.ui().open("Full");
    EXPECT_FALSE(vp.isRenderEnabled());
    EXPECT_TRUE(t.ui().isFullScreenOpened());
    t.ui().close("Full");
    EXPECT_TRUE(vp.isRenderEnabled());
    // Before the scene is entered the HUD is not shown again.
    EXPECT_EQ(rec.only("MAIN_"), (Names{"MAIN_HIDE"}));
    EXPECT_EQ(rec.only("FULLSCREEN"), (Names{"FULLSCREEN_OPEN", "FULLSCREEN_CLOSE"}));

    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    // Without this the MAIN_HIDE of the first round would still head the list compared below.
    rec.lines.clear();
    t.ui().open("Full");
    t.ui().close("Full");
    EXPECT_EQ(rec.only("MAIN_"), (Names{"MAIN_HIDE", "MAIN_SHOW"}));
}

// Both styles hide the HUD and bring it back but act on the scene in different ways: the
// half-screen view hides all things, the NPC dialog switches the visibility mode. The state is set
// first, since MAIN_SHOW is not sent before the scene is entered.
TEST(UIStyle, HalfFullScreenAndNpcDialogChangeTheSceneObjects) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    UIEvents rec(t.bus());
    addProbe(t.uiList(), "Half", UIDefine::HALF_FULLSCREEN);
    addProbe(t.uiList(), "Npc", UIDefine::NPC_DIALOG);
    SceneManager& scene = t.ctx().modules().get<SceneManager>();

    t.ui().open("Half");
    EXPECT_FALSE(scene.isAllThingVisible());
    EXPECT_TRUE(t.game().getViewport()->isRenderEnabled()) << "only a full-screen view stops the rendering";
    t.ui().close("Half");
    EXPECT_TRUE(scene.isAllThingVisible());
    // The two styles log different lines when they close, so the text shows which of the two paths
    // ran.
    EXPECT_TRUE(t.log().contains(">>>>>>>>>关闭获得界面， 显示主UI"));

    t.ui().open("Npc");
    EXPECT_EQ(scene.getThingVisibleMode(), SceneConst::ThingVisibleMode::NpcDialog);
    t.ui().close("Npc");
    EXPECT_EQ(scene.getThingVisibleMode(), SceneConst::ThingVisibleMode::Normal);
    EXPECT_TRUE(t.log().contains(">>>>>>>>>关闭NPC界面， 显示主UI"));
    // The first pair comes from Half and the second from Npc; each closing has to show the HUD
    // before the next opening hides it.
    EXPECT_EQ(rec.only("MAIN_"), (Names{"MAIN_HIDE", "MAIN_SHOW", "MAIN_HIDE", "MAIN_SHOW"}));
    EXPECT_TRUE(rec.only("FULLSCREEN").empty());
}

// The view replaced by the half-screen one comes back from the jump-back list.
TEST(UIStyle, ClosingAHalfScreenViewShowsTheHudThenTheReopenedFullScreenViewHidesIt) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    addProbe(t.uiList(), "Half1", UIDefine::HALF_FULLSCREEN);
    addProbe(t.uiList(), "Full", UIDefine::FULLSCREEN);
    t.ui().open("Full");
    t.ui().open("Half1"); // replaces the full-screen view
    // Created only now, so the events of the two openings above are left out and the list holds
    // just what the closing sets off.
    UIEvents rec(t.bus());
    t.ui().close("Half1"); // reopens Full from the jump-back list
    EXPECT_TRUE(t.ui().isOpened("Full"));
    EXPECT_FALSE(t.game().getViewport()->isRenderEnabled());
    // The order matters: the HUD is shown for the closing view and then hidden by the reopened
    // one. The other way round, the HUD would stay on over a full-screen view.
    EXPECT_EQ(rec.only("MAIN_"), (Names{"MAIN_SHOW", "MAIN_HIDE"}));
}

// Plain, with style NONE, is the control here: it has to outlive the opening that removes the
// modal and pop-up views.
TEST(UIStyle, OpeningAFullScreenViewClosesThePopUpsAndStopsTheCurrencyEffects) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "Modal", UIDefine::MODAL);
    addProbe(t.uiList(), "ModalPop", UIDefine::MODAL_POP_UP);
    addProbe(t.uiList(), "Pop", UIDefine::POP_UP);
    addProbe(t.uiList(), "Plain", UIDefine::NONE);
    addProbe(t.uiList(), "Full", UIDefine::FULLSCREEN);
    auto& fly = t.ctx().modules().get<FlyPropsIconHelper>();
    auto effect = engine::Widget::create("effect");
    // As the UI effect service marks what it plays, which it alone disposes.
    effect->setParam(UIEffectManager::kEffectTypeParam, int64_t(1));
    // Hung under the root so that the null parent checked later proves the effect was taken out of
    // the tree, and not merely dropped from the helper's count.
    t.engine().uiSystem().getRoot()->addChild(effect);
    fly.addRunningEffect(9, effect);

    for (const char* n : {"Modal", "ModalPop", "Pop", "Plain"}) {
        t.ui().open(n);
    }
    View* full = t.ui().open("Full");
    // The list runs from the top down, so Full, opened last, stands before Plain.
    EXPECT_EQ(names(t.ui().getOpenedUIByOrderList()), (Names{"Full", "Plain"}));
    EXPECT_EQ(fly.runningEffectCount(), 0u);
    EXPECT_EQ(effect->getParent(), nullptr);

    // Asking again for the shown full-screen view answers it and still closes pop-ups.
    t.ui().open("Pop");
    // Cleared after Pop has opened, so the journal holds only what the second request for Full
    // causes; a fresh activation of Full would show up as an extra line.
    journal(t).clear();
    EXPECT_EQ(t.ui().open("Full"), full);
    EXPECT_FALSE(t.ui().isOpened("Pop"));
    EXPECT_EQ(journal(t).lines, (Names{"Pop.onHide", "Pop.deactive"})) << "the shown view is not activated again";
}

// The order in the frame layer depends on what is shown at the time. F1 gets 2001 and F2, opened
// beside it, gets 2002; after both have closed, F3 starts at 2001 again and not at 2003.
TEST(UIStyle, FrameLayerViewsStackAboveTheShownOnes) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "F1", UIDefine::NONE, UIDefine::UI_ORDER_FRAME);
    addProbe(t.uiList(), "F2", UIDefine::NONE, UIDefine::UI_ORDER_FRAME);
    addProbe(t.uiList(), "F3", UIDefine::NONE, UIDefine::UI_ORDER_FRAME);
    addProbe(t.uiList(), "Tip", UIDefine::NONE, UIDefine::UI_ORDER_TIP);
    EXPECT_EQ(t.ui().open("F1")->getOrder(), 2001);
    EXPECT_EQ(t.ui().open("F2")->getOrder(), 2002);
    // Outside the frame layer the view takes its row's order as it stands, with nothing added for
    // the views already shown.
    EXPECT_EQ(t.ui().open("Tip")->getOrder(), 3000);
    // The order given at opening is also written to the row, where it can be read without the
    // view.
    EXPECT_EQ(t.uiList().find("F2")->showOrder, 2002);
    t.ui().close("F1");
    t.ui().close("F2");
    EXPECT_EQ(t.ui().open("F3")->getOrder(), 2001);
    // The higher order comes first, so Tip at 3000 precedes F3 at 2001 although F3 was opened
    // later.
    EXPECT_EQ(names(t.ui().getOpenedUIByOrderList()), (Names{"Tip", "F3"}));
}

TEST(UIStyle, ChildViewsTakeTheirParentsChildCountAndSortByTheParent) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "Host", UIDefine::NONE, UIDefine::UI_ORDER_MAIN);
    addProbe(t.uiList(), "Child");
    addProbe(t.uiList(), "Tab", UIDefine::TAB, UIDefine::UI_ORDER_TIP);
    addProbe(t.uiList(), "Low", UIDefine::NONE, UIDefine::UI_ORDER_MAIN_DOWN);
    View* host = t.ui().open("Host");
    // Counted before any child view is opened, as the base for the orders below. If the root has 3
    // children of its own, Child gets 4 and Tab, finding Child there, gets 5.
    const int rootChildren = static_cast<int>(host->getUI()->getChildrenCount());
    View* child = t.ui().open("Child", host);
    // A new instance hangs under the parent already when its order is taken.
    EXPECT_EQ(child->getOrder(), rootChildren + 1);
    View* tab = t.ui().open("Tab", host);
    EXPECT_EQ(tab->getOrder(), rootChildren + 2) << "a tab ignores its row's order";
    t.ui().open("Low");
    // Children sort by the parent's order; among equal keys the later opened stands first.
    EXPECT_EQ(names(t.ui().getOpenedUIByOrderList()), (Names{"Tab", "Child", "Host", "Low"}));
    EXPECT_EQ(child->getParent(), host);
    // Only views without a parent are listed here, in the order they were opened, so Child and Tab
    // are left out.
    EXPECT_EQ(t.ui().topUIList(), (std::vector<View*>{host, t.ui().getUIObj("Low")}));

    // Reopened from the cache, a child counts the parent's children before it hangs there.
    t.ui().close("Child");
    // Taken after the closing and before the reopening. If 4 children are there now, the cached
    // Child gets 4, where a new instance would get 5.
    const int now = static_cast<int>(host->getUI()->getChildrenCount());
    EXPECT_EQ(t.ui().open("Child", host)->getOrder(), now);
}

TEST(UIStyle, ClosingAParentClosesItsChildrenFirst) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "Host");
    addProbe(t.uiList(), "Child");
    View* host = t.ui().open("Host");
    t.ui().open("Child", host);
    // Drops the lines of the two openings, so the comparison covers the closing alone.
    journal(t).clear();
    t.ui().close("Host");
    EXPECT_EQ(journal(t).lines, (Names{"Child.onHide", "Child.deactive", "Host.onHide", "Host.deactive"}));
    EXPECT_TRUE(t.ui().isCached("Child"));
    EXPECT_TRUE(host->getChildren().empty());
    // The list of shown children is emptied, but the host keeps the child's name, as the child
    // still lives in the cache and belongs to it.
    EXPECT_EQ(host->getLifeChildren(), (Names{"Child"}));
}

// Only the topmost modal view carries the mask colour. Opening M2 takes it from M1, which is given
// a fully transparent colour and disabled, and closing M2 hands it back.
TEST(UIStyle, TheModalStackHandsTheMaskColourToItsTop) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "M1", UIDefine::MODAL);
    addProbe(t.uiList(), "M2", UIDefine::MODAL_POP_UP);
    // The cast holds because addProbe enters each of its rows for ProbeView, whose setMaskColor
    // stores what it is given.
    auto* m1 = static_cast<ProbeView*>(t.ui().open("M1"));
    EXPECT_TRUE(m1->maskEnabled);
    EXPECT_EQ(m1->maskColour, UIDefine::UI_MASK_COLOR);
    auto* m2 = static_cast<ProbeView*>(t.ui().open("M2"));
    EXPECT_FALSE(m1->maskEnabled);
    EXPECT_EQ(m1->maskColour, (engine::Color4F{0, 0, 0, 0}));
    EXPECT_TRUE(m2->maskEnabled);
    // Listed from the bottom of the stack to its top, the reverse of getOpenedUIByOrderList.
    EXPECT_EQ(t.ui().modalUIList(), (std::vector<View*>{m1, m2}));
    t.ui().close("M2");
    // The pointer can still be read after the closing because the instance goes to the cache and
    // is not destroyed.
    EXPECT_FALSE(m2->maskEnabled);
    EXPECT_TRUE(m1->maskEnabled);
    EXPECT_EQ(t.ui().modalUIList(), (std::vector<View*>{m1}));
    t.ui().close("M1");
    EXPECT_TRUE(t.ui().modalUIList().empty());
}

TEST(UIStyle, QueriesOfShownAndCachedViews) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "Modal", UIDefine::MODAL);
    addProbe(t.uiList(), "Plain");
    EXPECT_FALSE(t.ui().isMutexUIEffectOpened());
    t.ui().open("Plain");
    EXPECT_FALSE(t.ui().isMutexUIEffectOpened());
    View* m = t.ui().open("Modal");
    EXPECT_TRUE(t.ui().isMutexUIEffectOpened());
    EXPECT_EQ(t.ui().getOpenedUI("Modal"), m);
    t.ui().close("Modal");
    EXPECT_EQ(t.ui().getOpenedUI("Modal"), nullptr);
    // getUIObj also answers a view that rests in the cache, while getOpenedUI above answers only
    // one that is shown.
    EXPECT_EQ(t.ui().getUIObj("Modal"), m);
    EXPECT_FALSE(t.ui().isCached("Nope"));
    EXPECT_FALSE(t.ui().isOpened("Nope"));
    t.ui().close("Modal");
    EXPECT_TRUE(t.log().contains("close UI : Modal"));
}

TEST(UIStyle, TheOpenListChangeIsSentOnOpeningAndWhenAViewLeavesTheList) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "A");
    UIEvents rec(t.bus());
    t.ui().open("A");
    t.ui().open("A");
    t.ui().close("A");
    t.ui().close("A");
    // Four calls give two events: opening a view that is already shown and closing one that is
    // already hidden change nothing in the list and send nothing.
    EXPECT_EQ(rec.only("OPEN_UI"), (Names{"OPEN_UI_LIST_CHANGE \"A\"", "OPEN_UI_LIST_CHANGE \"A\""}));
}

TEST(UIStyle, AllWindowAlphaSparesTheDebugWindows) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    addProbe(t.uiList(), "A");
    addProbe(t.uiList(), "B");
    View* a = t.ui().open("A");
    // The two debug windows themselves.
    View* dbg = t.ui().open("DebugView");
    View* enter = t.ui().open("GmEnterView");
    ASSERT_NE(dbg, nullptr);
    ASSERT_NE(enter, nullptr);
    t.ui().setAllUIAlpha(0);
    EXPECT_EQ(a->getColor().a, 0);
    EXPECT_EQ(dbg->getColor().a, 1);
    EXPECT_EQ(enter->getColor().a, 1);
    EXPECT_EQ(t.ui().open("B")->getColor().a, 0) << "a view opened later gets it too";
    // The same value again changes nothing, even on a view changed since.
    a->setColor({1, 1, 1, 0.5f});
    t.ui().setAllUIAlpha(0);
    EXPECT_EQ(a->getColor().a, 0.5f);
    // 1 differs from the value set last, so it is applied and overwrites the 0.5 set by hand.
    t.ui().setAllUIAlpha(1);
    EXPECT_EQ(a->getColor().a, 1);
}

// The gaps scale with the screen and the list takes the height left between them. At first 78 +
// 616 + 26 makes 720; at 1440 the gaps double to 156 and 52, which leaves 1232.
TEST(UIStyle, LeftListGapsFollowTheUIScale) {
    ClientFixture t{uiTestRes(), Start::NoWindows};
    EXPECT_EQ(UIDefine::getLeftListTopGap(), 78);
    EXPECT_EQ(UIDefine::getLeftListBottomGap(), 26);
    EXPECT_EQ(UIDefine::getLeftListHeight(), 616);
    t.engine().app().setScreenSize({2560, 1440});
    EXPECT_EQ(UIDefine::getLeftListTopGap(), 156);
    EXPECT_EQ(UIDefine::getLeftListHeight(), 1440 - 156 - 52);
}
