/*
 * Tests the pickaxe window: the upgrade effect, free and paid upgrades, the dig with its
 * confirmation, and the tutorial steps that lead through the mine window and this one. Mine
 * information is fed in to refresh the open window, and presses are judged by sent messages,
 * toasts, dialogs and guide events. The send counters add up over a test, so an unchanged number
 * means that a press sent nothing. The tutorial fixture extends the window fixture with a guide
 * table and a way to set the current step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_mine/CampMineWire.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/CampEvents.h"
#include "game/camp/view/CampMinePickaxView.h"
#include "game/camp/view/CampMineView.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/role/model/vo/RoleVo.h"
#include "game/shop/ShopEvents.h"
#include "game/tip/Alert.h"

namespace {

using namespace minetest;

// The base constructors are inherited so that MineTutorial can hand in its guide table through the
// fixture options.
struct PickaxWindow : MineWire {
    using MineWire::MineWire;
    CampMinePickaxView* open() {
        t.ui().open(CampMinePickaxView::kModuleName);
        t.advance(0.1);
        return t.ui().getView<CampMinePickaxView>(CampMinePickaxView::kModuleName);
    }
    bool isOpen() { return t.ui().isOpened(CampMinePickaxView::kModuleName); }
    void gold(int64_t amount) { t.module<RoleManager>().getRoleVo().setGold(amount); }
    // The upgrade effects playing on a cell.
    static size_t upgradeEffects(const CampMinePickaxView& v, int type) {
        // An effect counts when it is a direct child of the cell, carries the effect type
        // parameter and has the upgrade name. The tests rely on a finished effect being gone from
        // the children.
        size_t n = 0;
        for (const auto& child : v.getCell(type)->getChildren()) {
            n += child->hasParam(UIEffectManager::kEffectTypeParam) && child->getName() == "camp/ui_mine_pickax_up";
        }
        return n;
    }
    // info with a pickaxe type, free upgrades, price and digs left.
    void pickax(int type, int64_t free = 0, int64_t price = 100, int64_t digs = 2) {
        info(State::Noops, type, digs, 3, 0, free, price, 1);
    }
    // The same, straight into the manager: no frame runs, so an effect just played is still there.
    void pickaxNow(int type) { mine().parseInfoMsg({.state = State::Noops, .pickaxType = type, .lastDigTimes = 2}); }
    size_t upgrades() { return wire.sent<M::CS_CAMP_MINE_UPGRADE_PICK>(); }
    size_t digs() { return wire.sent<M::CS_CAMP_MINE_START_MINE>(); }
};

// A new type is measured against the one shown last: 1 to 2 plays, 2 to 2 and 2 to 1 do not. A
// type reached while closed becomes the base at the next opening, so 3 is silent and 3 to 4 plays.
TEST_F(PickaxWindow, TheUpgradeEffectPlaysOnlyWhenTheTypeRisesWhileOpen) {
    pickax(1);
    CampMinePickaxView* v = open();
    ASSERT_NE(v, nullptr);
    for (int type = 1; type <= 4; ++type) {
        EXPECT_EQ(upgradeEffects(*v, type), 0u) << "not on the first refresh";
        EXPECT_EQ(v->getCell(type)->seekByName("imgSelect")->isVisible(), type == 1);
    }
    EXPECT_EQ(v->getCell(3)->seek<engine::Label>("labName")->getText(), "钻石矿镐");
    pickaxNow(2);
    EXPECT_EQ(upgradeEffects(*v, 2), 1u);
    EXPECT_TRUE(v->getCell(2)->seekByName("imgSelect")->isVisible());
    EXPECT_FALSE(v->getCell(1)->seekByName("imgSelect")->isVisible());
    // Lets the effect of the rise to 2 run out; otherwise it would still be counted below.
    t.advance(2.0);
    pickaxNow(2);
    pickaxNow(1);
    for (int type = 1; type <= 4; ++type) {
        EXPECT_EQ(upgradeEffects(*v, type), 0u) << "an equal or lower type plays nothing";
    }
    t.ui().close(CampMinePickaxView::kModuleName);
    t.advance(1.0);
    pickaxNow(3);
    // Opened directly because open() lets time pass, and an effect played here by mistake should
    // still be there to count.
    t.ui().open(CampMinePickaxView::kModuleName);
    EXPECT_EQ(upgradeEffects(*v, 3), 0u) << "an upgrade made while closed plays nothing";
    pickaxNow(4);
    EXPECT_EQ(upgradeEffects(*v, 4), 1u);
}

TEST_F(PickaxWindow, FreeUpgradesGoOutWithoutGoldAndThePriceFollowsTheGold) {
    gold(0);
    pickax(1, 1, 100);
    CampMinePickaxView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getWidget("upgradePriceArea")->isVisible());
    EXPECT_TRUE(v->getWidget("labUpgradeFreeTimes")->isVisible());
    EXPECT_EQ(v->getWidget<engine::Label>("labValue")->getText(), "1/2") << "luck against the next type's";
    EXPECT_DOUBLE_EQ(v->getWidget<engine::ProgressBar>("pbLucky")->getMaxValue(), 2);
    t.tap(*v->getWidget("btnUpgrade"));
    EXPECT_EQ(upgrades(), 1u);

    BusRecorder alerts{t.bus(), Event::ASSETS_ALERT};
    gold(50);
    // The free upgrade is gone and 50 gold do not cover 100, so the press raises the assets alert
    // and the counter stays at 1.
    pickax(1, 0, 100);
    EXPECT_TRUE(v->getWidget("upgradePriceArea")->isVisible());
    EXPECT_FALSE(v->getWidget("labUpgradeFreeTimes")->isVisible());
    auto price = v->getWidget<engine::Label>("labUpgradePrice");
    EXPECT_EQ(price->getText(), "100");
    EXPECT_EQ(price->getTextColor(), Color::convertToColor("#ff3333"));
    t.tap(*v->getWidget("btnUpgrade"));
    EXPECT_EQ(alerts.lines, std::vector<std::string>{"ASSETS_ALERT 1"});
    EXPECT_EQ(upgrades(), 1u);
    // 150 covers 100. No mine information follows, so the colour has to react to the gold itself,
    // and the next press brings the counter to 2.
    gold(150);
    EXPECT_EQ(price->getTextColor(), Color::convertToColor("#74fd54")) << "at once, with no other refresh";
    t.tap(*v->getWidget("btnUpgrade"));
    EXPECT_EQ(upgrades(), 2u);
    EXPECT_TRUE(isOpen()) << "the window stays for the server's answer";
}

TEST_F(PickaxWindow, TheHighestPickaxOffersNoUpgradeAndDigsWithoutAsking) {
    pickax(4);
    CampMinePickaxView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getWidget("luckyArea")->isVisible());
    EXPECT_FALSE(v->getWidget("upgradePriceArea")->isVisible());
    EXPECT_EQ(v->getWidget<engine::RichLabel>("labUpgradeFreeTimes")->getText(),
              HtmlUtil::color(lang(70105), "#f1d593"));
    // Grey is only a look here: the button still takes the press and answers with a toast.
    EXPECT_TRUE(v->getWidget("btnUpgrade")->isGrey());
    t.tap(*v->getWidget("btnUpgrade"));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(70105)});
    EXPECT_EQ(upgrades(), 0u);
    t.tap(*v->getWidget("btnDig"));
    EXPECT_FALSE(t.module<Alert>().isShown());
    EXPECT_EQ(digs(), 1u);
    t.advance(1.0);
    EXPECT_FALSE(isOpen()) << "closed after the dig";
}

TEST_F(PickaxWindow, BelowTheHighestTheDigIsConfirmedFirst) {
    // With no digs left the press ends in a toast; the single dig given afterwards brings the
    // question instead.
    pickax(2, 0, 100, 0);
    CampMinePickaxView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("btnDig")->isGrey());
    t.tap(*v->getWidget("btnDig"));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(23104)});
    pickax(2, 0, 100, 1);
    EXPECT_FALSE(v->getWidget("btnDig")->isGrey());
    t.tap(*v->getWidget("btnDig"));
    ASSERT_TRUE(t.module<Alert>().isShown());
    EXPECT_EQ(t.module<Alert>().shown()->content, lang(23103));
    EXPECT_EQ(t.module<Alert>().shown()->yesLabel, lang(60210));
    EXPECT_EQ(t.module<Alert>().shown()->noLabel, lang(60211));
    // No sends nothing and keeps the window, so the same button can ask again; Yes sends the dig
    // and closes.
    t.module<Alert>().pressNo();
    EXPECT_EQ(digs(), 0u);
    EXPECT_TRUE(isOpen());
    t.tap(*v->getWidget("btnDig"));
    t.module<Alert>().pressYes();
    EXPECT_EQ(digs(), 1u);
    t.advance(1.0);
    EXPECT_FALSE(isOpen());
}

// The mine tutorial: its rows in a guide table of the test's own, five steps.
FixtureOptions mineGuide() {
    const std::string step = "{ taskword = 1, open_module = 0, item_id = {} }";
    std::string steps = step;
    // One entry is there already and the loop adds five, so guide_step holds six entries.
    for (int i = 1; i < 6; ++i) {
        steps += ", " + step;
    }
    return {.files = {{"config/guide.tbl", "return { [" + std::to_string(GuideConst::GuideType::ForcesMine) +
                                               "] = { id = 0, open_mode = 2, guide_step = { " + steps + " } } }"}}};
}

struct MineTutorial : PickaxWindow {
    MineTutorial() : PickaxWindow(mineGuide()) {}
    GuideManager& guide() { return t.module<GuideManager>(); }
    // Puts the tutorial straight at a step, without playing the earlier ones. The guide is chosen
    // first, since the step number counts within it.
    void at(int64_t step) {
        guide().setCurrentGuideTid(GuideConst::GuideType::ForcesMine);
        guide().setCurrentGuideStepId(step, true);
    }
};

TEST_F(MineTutorial, TheMineWindowsCarryStepsThreeToFive) {
    BusRecorder steps{t.bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, Event::FORCE_GUIDE_MASK_CLICK};
    pickax(1, 1);
    // Set before the window opens, so that the arrow is already due when it appears.
    at(GuideConst::GuideStep::Three);
    t.ui().open(CampMineView::kModuleName);
    t.advance(0.1);
    auto* mineView = t.ui().getView<CampMineView>(CampMineView::kModuleName);
    ASSERT_NE(mineView, nullptr);
    EXPECT_NE(t.module<Guide>().getGuideView(), nullptr) << "the arrow at the dig button";
    t.tap(*mineView->getWidget("btnDig"));
    ASSERT_FALSE(steps.lines.empty());
    EXPECT_EQ(steps.lines[0].rfind("GUIDE_EVENT_GUIDE_STEP_CHANGE 4 true", 0), 0u) << steps.lines[0];
    t.ui().close(CampMineView::kModuleName);
    t.advance(1.0);

    // Cleared before the step is set, so the exact list below also shows that setting the step and
    // opening the window raise neither recorded event.
    steps.clear();
    at(GuideConst::GuideStep::Four);
    CampMinePickaxView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_NE(t.module<Guide>().getGuideView(), nullptr) << "the arrow at the upgrade button";
    // Outside the tutorial a type below the highest brings the question at this press. At step 4
    // the press only reports a click on the mask.
    t.tap(*v->getWidget("btnDig"));
    EXPECT_EQ(steps.lines, std::vector<std::string>{"FORCE_GUIDE_MASK_CLICK"});
    EXPECT_FALSE(t.module<Alert>().isShown()) << "the dig is refused";
    // The free upgrade from pickax(1, 1) lets this press through without any gold being set.
    t.tap(*v->getWidget("btnUpgrade"));
    ASSERT_EQ(steps.lines.size(), 2u);
    EXPECT_EQ(steps.lines[1], "GUIDE_EVENT_GUIDE_STEP_CHANGE 5 true false true");
    EXPECT_EQ(upgrades(), 1u) << "the tutorial's press upgrades as well";
    t.advance(0.1);
    EXPECT_EQ(guide().getCurrentGuideStepId(), GuideConst::GuideStep::Five);
    EXPECT_NE(t.module<Guide>().getGuideEffectView(), nullptr) << "the highlight around the dig button";
}

} // namespace
