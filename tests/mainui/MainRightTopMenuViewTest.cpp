/*
 * Checks the strip of buttons at the top right of the HUD: which function each button stands for,
 * its badges, what a tap raises, and how guides steer it. Tests change the model managers or
 * dispatch start events, then inspect the widgets, the current guide step and the counters in
 * StripEars. Most tests call enter first, because the strip opens on scene entry and the widget
 * helper needs it open. The guide tests replace the guide table with rows of their own before the
 * client starts, so steps and flags are known exactly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "PropsProtocol.pb.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/CampEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/view/sub/MainRightTopMenuView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "support/BusRecorder.h"
#include "game/mail/model/MailManager.h"
#include "support/client/ClientFixture.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;
namespace G = GuideConst::GuideType;
using Scene = SceneConst::SceneType;

// A guide row of the tests: its steps' open_module in order.
struct Row {
    int64_t guide;
    std::vector<int64_t> modules;
    // Goes into the row's auto_openMenu column as 1 or 0. With it set, a guide that begins at the
    // menu opens the menu itself instead of pointing at the button.
    bool autoOpenMenu = false;
};

// Writes the rows as the text of config/guide.tbl and hands it over as a fixture file. Each module
// becomes one step, so {F::Menu, F::GrowDup, 0} gives a guide of three steps, the last with no
// module.
FixtureOptions guides(const std::vector<Row>& rows) {
    std::string table = "return {\n";
    for (const Row& r : rows) {
        std::string steps;
        for (int64_t m : r.modules) {
            steps += "{ taskword = 0, open_module = " + std::to_string(m) + ", item_id = {} }, ";
        }
        table += "[" + std::to_string(r.guide) +
                 "] = { id = 0, open_mode = 1, task_state = 2, is_restart = 1, module_id = 0, next_guide = 0, "
                 "relevance = 0, open_trigger = 0, is_endguide = 0, auto_openMenu = " +
                 (r.autoOpenMenu ? "1" : "0") + ", guide_step = { " + steps + "} },\n";
    }
    FixtureOptions options;
    options.files.emplace_back("config/guide.tbl", table + "}");
    return options;
}

// What the taps raise.
struct StripEars : Lifetime {
    // Keeps the requested scenes in order, since the boss tests check which scene was asked for;
    // for the other events a count is enough.
    std::vector<Scene> bosses;
    int bags = 0;
    int recommends = 0;
    int dailies = 0;
    int shops = 0;
    void onDaily(const std::optional<TabRequest>&) { ++dailies; }
    void onShop(const std::optional<TabRequest>&) { ++shops; }
    void onBoss(const Scene& s, const DynValue&) { bosses.push_back(s); }
    void onBag(const std::optional<TabRequest>&) { ++bags; }
    void onRecommend() { ++recommends; }
};

// An unlock record with its HUD place and entrance.
ModuleOpenVo record(int64_t f, int64_t areaSort, int64_t entrance = 0) {
    ModuleOpenVo::Fields fields;
    fields.tid = f;
    ModuleOpenVo::HudFields hud;
    hud.areaSort = areaSort;
    hud.entrance = entrance;
    return ModuleOpenVo(fields, hud);
}

// The presence of the badge's area below the widget is the test. Its visibility is not looked at,
// so a badge has to be removed, not just hidden, to count as gone.
bool badged(const engine::Widget& w) { return w.seekByName(ThingTipIcon::kAreaName) != nullptr; }
// Gives an empty text both without a label and with a hidden one. Together with badged this tells
// a plain badge from one with words.
std::string badgeText(const engine::Widget& w) {
    auto label = w.seek<engine::Label>(ThingTipIcon::kLabelName);
    return label && label->isVisible() ? label->getText() : "";
}

// The options go into the client's constructor because the table files must be in place when it
// starts. The listeners are added before any test enters the scene, so nothing raised on entry is
// missed.
struct StripTest : ::testing::Test {
    explicit StripTest(FixtureOptions options = {}) : t(std::move(options), Start::NoWindows) {
        t.advance(1.0);
        t.bus().addEventListener<&StripEars::onBoss>(Event::REQUEST_OPEN_BOSS, &ears);
        t.bus().addEventListener<&StripEars::onBag>(Event::OPEN_BAG_VIEW, &ears);
        t.bus().addEventListener<&StripEars::onRecommend>(Event::CAMP_REQ_RECOMMEND, &ears);
        t.bus().addEventListener<&StripEars::onDaily>(Event::OPEN_DAILY_DO_VIEW, &ears);
        t.bus().addEventListener<&StripEars::onShop>(Event::OPEN_SHOP_VIEW, &ears);
    }
    // The current scene and the game state are set before the event goes out, so that its
    // listeners find both already in place.
    void enter() {
        SceneBaseVo scene;
        scene.tid = 1001;
        scene.type = SceneConst::SceneType::Normal;
        t.module<SceneManager>().setCurSceneBaseVo(scene);
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    // Looked up afresh on each call and null while the strip is closed. Some tests close and
    // reopen the strip, so a kept pointer could be out of date.
    MainRightTopMenuView* strip() {
        return dynamic_cast<MainRightTopMenuView*>(t.ui().getOpenedUI("MainRightTopMenuView"));
    }
    // Needs an open strip, as the result of strip() is used without a check.
    engine::Widget::Ptr w(const char* name) { return strip()->getWidget(name); }
    void unlock(int64_t f) { t.module<ModuleOpenManager>().setModuleOpen(f, true); }
    // Only sets the guide and its step. The tests then dispatch the event that makes the strip
    // look at them.
    void guide(int64_t id, int64_t step = 1) {
        auto& g = t.module<GuideManager>();
        g.setCurrentGuideTid(id);
        g.setCurrentGuideStepId(step, true);
    }
    int64_t step() { return t.module<GuideManager>().getCurrentGuideStepId(); }
    // The widget the guide arrow stands beside, or null.
    engine::Widget* pointed() {
        GuideView* arrow = t.module<Guide>().getGuideView();
        // The arrow's box is attached to the widget it points at, so the box's parent identifies
        // the target. A hidden arrow or one without a box counts as pointing at nothing.
        return arrow && arrow->isShow() && arrow->getArrowBox() ? arrow->getArrowBox()->getParent() : nullptr;
    }
    bool menuOpen() { return t.ui().isOpened("MainRightTopView"); }

    // Declared before ears and therefore destroyed after it, so the client outlives the listener
    // object registered on its bus.
    ClientFixture t;
    StripEars ears;
};

TEST_F(StripTest, OpensUnderTheRootAndRegistersItsButtonsUnderTheirFunctions) {
    enter();
    ASSERT_NE(strip(), nullptr);
    EXPECT_EQ(strip()->getParent(), t.module<MainUIController>().getView());
    auto& hud = t.module<MainUIManager>();
    // Several functions share a button: five lead to btnBoss here and four to btnDetail below. A
    // lookup by any of them has to return the same widget.
    for (int64_t f : {F::Boss, F::SingleBoss, F::HeartBoss, F::WorldBoss, F::DevilSquare}) {
        EXPECT_EQ(hud.getMainUIItemByModuleID(f), w("btnBoss")) << f;
    }
    EXPECT_EQ(hud.getMainUIItemByModuleID(F::Forces), w("btnPower"));
    EXPECT_EQ(hud.getMainUIItemByModuleID(F::Bag), w("btnBag"));
    for (int64_t f : {F::Skill, F::GrowDup, F::Shop, F::Menu}) {
        EXPECT_EQ(hud.getMainUIItemByModuleID(f), w("btnDetail")) << f;
    }
    EXPECT_TRUE(hud.getBagBtnPosition().has_value());
}

TEST_F(StripTest, EveryButtonOfTheBadgeMapIsInTheLayout) {
    enter();
    for (const auto& [f, name] : ModuleOpenConst::MainRightTopUnopen) {
        EXPECT_NE(strip()->getUI()->seekByName(name), nullptr) << name;
    }
}

TEST_F(StripTest, AFullBagShowsItsTextOnlyWithItsRedPoint) {
    enter();
    // A size of 0 and no items make the bag full without having to create any items.
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 0, {});
    ASSERT_TRUE(t.module<BagManager>().getIsFull());
    auto& menu = t.module<MainMenuManager>();
    // The bag is full at this point but its red point is off. Fullness alone must not produce a
    // badge; it only changes the text of one that is due.
    t.bus().dispatchEvent(Event::SET_MAIN_MENU_REDPOINTS_STATE, F::Bag, false);
    EXPECT_FALSE(badged(*w("btnBag")));
    menu.setMainMenuRedPointState(F::Bag, true);
    EXPECT_TRUE(badged(*w("btnBag")));
    EXPECT_EQ(badgeText(*w("btnBag")), LanguageUtil::getLanguage(50017));
    // Other buttons of the map show the plain badge or the new marker.
    menu.setMainMenuRedPointState(F::Daily, true);
    EXPECT_EQ(badgeText(*w("btnDaily")), "");
    EXPECT_TRUE(badged(*w("btnDaily")));
    // The red point stays on while the new flag is added, so the marker text takes precedence over
    // the plain badge.
    t.module<NewOpenTipManager>().setFlagValue(static_cast<int>(F::Daily), true);
    EXPECT_EQ(badgeText(*w("btnDaily")), NewOpenTipManager::kNewText);
}

// The main-menu button's badge from the menu rows and the social sources.
TEST_F(StripTest, TheMenuButtonIsRedForAnUnlockedRedRowOrTheSocialSources) {
    enter();
    auto detail = [&] { return badged(*w("btnDetail")); };
    auto& menu = t.module<MainMenuManager>();
    const int64_t row = 2010; // a row of the menu table
    // A red row does not count while its function is locked. Unlocking it is enough to light the
    // button, with no second change of the red point.
    menu.setMainMenuRedPointState(row, true);
    EXPECT_FALSE(detail()) << "locked";
    unlock(row);
    EXPECT_TRUE(detail());
    menu.setMainMenuRedPointState(row, false);
    EXPECT_FALSE(detail());
    // The skill row counts as red while the divine weapon carries the new flag.
    unlock(F::Skill);
    // Only the flag of F::GodEn changes here; no red point is set for F::Skill. The button follows
    // the flag in both directions.
    t.module<NewOpenTipManager>().setFlagValue(static_cast<int>(F::GodEn), true);
    EXPECT_TRUE(detail());
    t.module<NewOpenTipManager>().setFlagValue(static_cast<int>(F::GodEn), false);
    EXPECT_FALSE(detail());
}

// Without a red row or a social source, mail lights the menu button: unread or with
// attachments not yet taken.
TEST_F(StripTest, UnreadMailOrUntakenAttachmentsLightTheMenuButton) {
    enter();
    auto& mail = t.module<MailManager>();
    struct Case {
        int64_t unread;
        int64_t unreceived;
        bool red;
    };
    // The rows with two zeros put the badge out between cases, so {0, 2} has to light it by the
    // attachments alone and not by what an earlier case left behind.
    for (const Case c : {Case{0, 0, false}, Case{3, 0, true}, Case{0, 0, false}, Case{0, 2, true}, Case{1, 1, true},
                         Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.unread) + " unread, " + std::to_string(c.unreceived) + " with attachments");
        mail.setUnReadNum(c.unread);
        mail.setUnReceiveNum(c.unreceived);
        EXPECT_EQ(badged(*w("btnDetail")), c.red);
    }
}

TEST_F(StripTest, TheFactionWarsSimpleModeHidesTheFeatureButtons) {
    enter();
    auto& hud = t.module<MainUIManager>();
    hud.setRightTopMenuIsSimpleMode(true);
    EXPECT_FALSE(w("wtBtnArea")->isVisible());
    // The menu button has to remain in simple mode, because it is the way to the functions whose
    // buttons are hidden.
    EXPECT_TRUE(w("btnDetail")->isVisible());
    hud.setRightTopMenuIsSimpleMode(false);
    EXPECT_TRUE(w("wtBtnArea")->isVisible());
    // Read again at every opening.
    hud.setRightTopMenuIsSimpleMode(true);
    t.ui().close("MainRightTopMenuView");
    // The mode changes while the strip is closed, so there is no open view to react. The feature
    // buttons return only if opening reads the stored mode.
    hud.setRightTopMenuIsSimpleMode(false);
    t.ui().open("MainRightTopMenuView", t.module<MainUIController>().getView());
    EXPECT_TRUE(w("wtBtnArea")->isVisible());
}

TEST_F(StripTest, AFactionTapWithoutAFactionAsksForARecommendation) {
    enter();
    // The role has no faction yet and F::Forces is still locked, and the tap nevertheless asks for
    // a recommendation.
    t.tap(*w("btnPower"));
    EXPECT_EQ(ears.recommends, 1);
    t.module<RoleManager>().getRoleBaseVo().setCampId(2);
    BusRecorder bus{t.bus(), Event::CAMP_OPEN_HALL_VIEW};
    unlock(F::Forces);
    t.tap(*w("btnPower"));
    // The count stays at 1 from the first tap: with a faction set and the function unlocked, the
    // tap opens the hall instead.
    EXPECT_EQ(ears.recommends, 1);
    EXPECT_EQ(bus.only("CAMP_OPEN_HALL_VIEW").size(), 1u);
}

// GrowDup and GrowDup2 have the same steps and differ only in the menu flag, so any difference in
// behaviour comes from that flag. ShopBuyDefend has five steps because its test jumps to the
// fourth. The rows are handed to the base constructor, and the scene is entered only once the
// client exists.
struct StripGuideTest : StripTest {
    StripGuideTest()
        : StripTest(guides({{G::SingleBoss, {F::SingleBoss, 0, 0}},
                            {G::Demons, {F::HeartBoss, 0, 0}},
                            {G::GrowDup, {F::Menu, F::GrowDup, 0}, true},
                            {G::GrowDup2, {F::Menu, F::GrowDup, 0}},
                            {G::ShopBuyDefend, {F::Menu, 0, 0, 0, 0}},
                            {G::CampTask, {F::Daily, 0, 0}},
                            {G::Stone, {F::Menu, 0, 0}}})) {
        enter();
    }
};

TEST_F(StripGuideTest, ABossTapDuringABossGuideOpensItsTabAndAdvances) {
    struct Case {
        int64_t guide;
        const EventName<>* start;
        Scene opened;
    };
    for (const Case& c : {Case{G::SingleBoss, &Event::GUIDE_EVENT_SINGLEBOSS, Scene::BossSelf},
                          Case{G::Demons, &Event::GUIDE_EVENT_DEMONS_DUP, Scene::HeartBoss}}) {
        // Both cases run on the same strip, so the scene recorded by the first has to go before
        // the second is compared.
        ears.bosses.clear();
        guide(c.guide);
        t.bus().dispatchEvent(*c.start);
        EXPECT_EQ(pointed(), w("btnBoss").get()) << c.guide;
        t.tap(*w("btnBoss"));
        EXPECT_EQ(ears.bosses, (std::vector<Scene>{c.opened})) << c.guide;
        EXPECT_EQ(step(), 2) << c.guide;
        // The tap uses up the guide state. If a flag stayed set, a later tap would still be
        // handled as part of the guide.
        EXPECT_FALSE(strip()->guideState().mIsSingleBossGuide || strip()->guideState().mIsDemonsGuide);
    }
}

TEST_F(StripGuideTest, AMenuGuideOpensTheMenuAtOnceOrPointsAtTheMenuButton) {
    // This guide carries the auto-open flag: the start event alone opens the menu and moves from
    // step 1 to step 2, without a tap.
    guide(G::GrowDup);
    t.bus().dispatchEvent(Event::GUIDE_EVENT_GROW_DUP);
    EXPECT_TRUE(menuOpen());
    EXPECT_EQ(step(), 2);
    // The strip is closed while the menu is open, so w() must not be called until the menu has
    // collapsed.
    EXPECT_EQ(strip(), nullptr) << "the strip gives way to the menu";
    // Collapsing the menu brings the strip back.
    t.advance(0.15);
    t.tap(*t.ui().getOpenedUI("MainRightTopView")->getWidget("btnClose"));
    t.advance(0.15);
    ASSERT_FALSE(menuOpen());
    ASSERT_NE(strip(), nullptr);

    // Without the flag the same event leaves the guide at step 1 with the arrow on the menu
    // button, and it is the tap that opens the menu and advances.
    guide(G::GrowDup2);
    t.bus().dispatchEvent(Event::GUIDE_EVENT_GROW_DUP);
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(pointed(), w("btnDetail").get());
    t.tap(*w("btnDetail"));
    EXPECT_EQ(step(), 2);
    EXPECT_TRUE(menuOpen());
}

TEST_F(StripGuideTest, TheDefenceShopGuideGoesToStepFourWithoutAnArrow) {
    unlock(F::DiamondShop);
    guide(G::ShopBuyDefend);
    t.bus().dispatchEvent(Event::GUIDE_EVENT_SHOP_BUY_DEFEND);
    // The guide goes straight from step 1 to step 4. The shop opens from the start event, so there
    // is no button left to point at.
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(ears.shops, 1);
    EXPECT_EQ(pointed(), nullptr);
}

TEST_F(StripGuideTest, TheFactionTaskGuideGoesToStepTwoAndOpensTheDailyWindow) {
    unlock(F::Daily);
    guide(G::CampTask);
    t.bus().dispatchEvent(Event::GUIDE_CAMP_TASK);
    EXPECT_EQ(step(), 2);
    // The daily window is requested once by the event itself, which is why no arrow remains and
    // the common guide flag is already cleared.
    EXPECT_EQ(ears.dailies, 1);
    EXPECT_EQ(pointed(), nullptr);
    EXPECT_FALSE(strip()->guideState().mIsCommonGuide);
}

TEST_F(StripGuideTest, TheGeneralCheckPointsAtARightTopEntranceAndStoresIt) {
    auto& unlockRecords = t.module<ModuleOpenManager>();
    // This record names no entrance, so the function itself, F::Menu, ends up in the guide state.
    // In the boss test below the record names F::Boss as the entrance of F::SingleBoss, and
    // F::Boss is stored instead.
    unlockRecords.setModuleOpenCfg(record(F::Menu, 31));
    guide(G::Stone);
    t.bus().dispatchEvent(Event::SHOW_MAIN_RIGHT_VIEW);
    EXPECT_EQ(strip()->guideState().mGuideFunctionId, F::Menu);
    EXPECT_EQ(pointed(), w("btnDetail").get());
    // Checked again, the button keeps one ring.
    t.bus().dispatchEvent(Event::SHOW_MAIN_RIGHT_VIEW);
    t.advance(0.02);
    size_t rings = 0;
    for (const auto& child : w("btnDetail")->getChildren()) {
        // The ring is recognised by the effect type parameter on the child widget, so ordinary
        // children of the button are not counted.
        rings += child->hasParam(UIEffectManager::kEffectTypeParam) ? 1 : 0;
    }
    EXPECT_EQ(rings, 1u);
    // Closing the strip takes its arrow and its state.
    t.ui().close("MainRightTopMenuView");
    EXPECT_EQ(pointed(), nullptr);
}

TEST_F(StripGuideTest, ABossTapAfterTheGuideEndedElsewhereOpensTheHub) {
    // The stored entrance of a boss guide, then the guide ends in another window.
    unlock(F::SingleBoss);
    t.module<ModuleOpenManager>().setModuleOpenCfg(record(F::SingleBoss, 0, F::Boss));
    guide(G::SingleBoss);
    t.bus().dispatchEvent(Event::SHOW_MAIN_RIGHT_VIEW);
    ASSERT_EQ(strip()->guideState().mGuideFunctionId, F::Boss);
    // The guide ends without the strip being told, so the strip still holds F::Boss as its
    // entrance. The tap has to check the current guide again: it opens the boss window as usual
    // and must not bring the guide back.
    t.module<GuideManager>().setCurrentGuideTid(0);
    t.tap(*w("btnBoss"));
    EXPECT_EQ(ears.bosses, (std::vector<Scene>{Scene::BossSelf}));
    EXPECT_EQ(t.module<GuideManager>().getCurrentGuideTid(), 0);
}

} // namespace
