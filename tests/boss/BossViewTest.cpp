/*
 * Opens the boss hub window, BossView, in a ClientFixture and checks its tabs, red points,
 * tutorial arrow and model stages. Module unlocks decide which tabs show, and an open request
 * names the scene type whose tab is wanted. Once the window is open, events sent through
 * BossManager change its badges and decide which stage stands in the model area: the prison floor,
 * the boss showcase or the heart demon showcase. Unlocks and red point flags live outside the
 * window and survive its closing, so tests that open it repeatedly set them again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BossDesk.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/boss/view/BossView.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

using namespace bosstest;

namespace {

namespace FunctionId = ModuleOpenConst::FunctionId;
using Stage = BossView::Stage;
using StageEvent = BossView::StageEvent;
using BossE = BossManager::LocalEvent;

// The shipped hub with the single-boss tutorial in the guide table.
FixtureOptions hubOptions() {
    // Adds a guide table to the ordinary desk options. It holds one entry, keyed by the SingleBoss
    // guide type, with three identical steps, so that the tutorial can stand at step one, two or
    // three.
    FixtureOptions options = bossDeskOptions();
    const std::string step = "{ taskword = 1, open_module = 0, item_id = {} }";
    options.files.emplace_back("config/guide.tbl", "return { [" + std::to_string(GuideConst::GuideType::SingleBoss) +
                                                       "] = { id = 0, open_mode = 2, guide_step = { " + step + ", " +
                                                       step + ", " + step + " } } }");
    return options;
}

const std::vector<int64_t> kAllBossFunctions{FunctionId::SingleBoss, FunctionId::HeartBoss, FunctionId::WorldBoss,
                                             FunctionId::TreasureBoss, FunctionId::DevilSquare};

// Gives the tests one client per case, plus helpers that open and close the hub and read its tab
// row. SetUp unlocks the Boss function itself; the functions behind the single tabs are left to
// each test.
struct BossHubWindow : ::testing::Test {
    ClientFixture t{hubOptions(), Start::NoWindows};

    void SetUp() override {
        t.module<RoleManager>().getRoleBaseVo().setID(kRoleId);
        unlock({FunctionId::Boss});
    }
    // Sets the given functions to open or locked and leaves the others alone, so a lock made
    // earlier lasts until it is undone.
    void unlock(const std::vector<int64_t>& ids, bool open = true) {
        for (int64_t id : ids) {
            t.module<ModuleOpenManager>().setModuleOpen(id, open);
        }
    }
    // Goes through the same bus event that the game uses and not through the view directly. The
    // short advance gives the window time to open; callers assert that the result is not null.
    BossView* open(SceneType type) {
        t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, type, DynValue{});
        t.advance(0.1);
        return t.ui().getView<BossView>(BossView::kModuleName);
    }
    void close() {
        t.ui().close(BossView::kModuleName);
        t.advance(0.1);
    }
    // Tabs of locked functions can remain in the button list while hidden, so visibility decides
    // what counts as shown. The ids come back in button order.
    static std::vector<int64_t> shownTabs(const BossView& v) {
        std::vector<int64_t> out;
        for (const auto& b : v.getTabButtons()) {
            if (b->isVisible()) {
                out.push_back(b->getParamInt("type"));
            }
        }
        return out;
    }
    // A badge counts only while its area widget is attached to a parent; an area that was taken
    // off is not reported.
    static std::vector<int64_t> badged(const BossView& v) {
        std::vector<int64_t> out;
        for (const auto& b : v.getTabButtons()) {
            auto area = b->seek<engine::Widget>(ThingTipIcon::kAreaName);
            if (area && area->getParentPtr()) {
                out.push_back(b->getParamInt("type"));
            }
        }
        return out;
    }
    // Looks a button up by its type and not by its position, and gives null when the type has no
    // button.
    static std::shared_ptr<engine::Button> tab(const BossView& v, int64_t type) {
        for (const auto& b : v.getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return b;
            }
        }
        return nullptr;
    }
};

TEST_F(BossHubWindow, TheRequestedTabOpensOrTheFirstUnlockedOneInOrder) {
    struct Case {
        const char* what;
        std::vector<int64_t> locked;
        SceneType request;
        std::optional<int64_t> tab;
        std::vector<int64_t> shown;
    };
    // The tab ids are 4 for the prison, 5 for the heart demon, 2 for the world boss and 6 for the
    // treasure boss, in that display order. If the requested tab is locked, the first unlocked one
    // opens: with 4 and 5 locked, a HeartBoss request lands on 2. The wild lands have no tab here,
    // so when they are unlocked no tab is chosen, and when they are locked the request falls back
    // to 4.
    const std::vector<Case> cases{
        {"all open", {}, SceneType::HeartBoss, 5, {4, 5, 2, 6}},
        {"wild lands open: no tab, no page", {}, SceneType::DevilSquare_Boss, std::nullopt, {4, 5, 2, 6}},
        {"wild lands locked: first unlocked", {FunctionId::DevilSquare}, SceneType::DevilSquare_Boss, 4, {4, 5, 2, 6}},
        {"prison locked", {FunctionId::SingleBoss}, SceneType::BossSelf, 5, {5, 2, 6}},
        {"heart demon and prison locked",
         {FunctionId::SingleBoss, FunctionId::HeartBoss},
         SceneType::HeartBoss,
         2,
         {2, 6}},
        {"treasure locked", {FunctionId::TreasureBoss}, SceneType::TreasureBoss, 4, {4, 5, 2}},
    };
    for (const Case& c : cases) {
        // Everything is unlocked first because the locks of the previous case are still in force.
        unlock(kAllBossFunctions);
        unlock(c.locked, false);
        BossView* v = open(c.request);
        ASSERT_NE(v, nullptr) << c.what;
        EXPECT_EQ(v->getNowTabType(), c.tab) << c.what;
        // A page exists exactly when a tab is selected, so the wild lands case must have neither.
        EXPECT_EQ(v->getNowTabShowView() != nullptr, c.tab.has_value()) << c.what;
        EXPECT_EQ(shownTabs(*v), c.shown) << c.what;
        close();
    }
}

TEST_F(BossHubWindow, AnUnlockWhileOpenAddsTheTabOnlyForBossFunctions) {
    unlock(kAllBossFunctions);
    unlock({FunctionId::TreasureBoss}, false);
    BossView* v = open(SceneType::WorldBoss);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(shownTabs(*v), (std::vector<int64_t>{4, 5, 2}));
    unlock({FunctionId::TreasureBoss});
    EXPECT_EQ(shownTabs(*v), (std::vector<int64_t>{4, 5, 2, 6}));

    // A lock behind its back shows only at the next boss unlock.
    unlock({FunctionId::HeartBoss}, false);
    // The event is sent by hand with an id that belongs to no boss function. The hidden lock of
    // the heart demon must not show yet, since the tabs are not rebuilt for such an id.
    t.module<ModuleOpenManager>().dispatchEvent(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                std::vector<int64_t>{FunctionId::Boss + 100000});
    EXPECT_EQ(shownTabs(*v), (std::vector<int64_t>{4, 5, 2, 6})) << "no boss id: tabs left alone";
    // The world boss was already open, yet its id is enough to refresh the whole row, and that is
    // when tab 5 disappears.
    t.module<ModuleOpenManager>().dispatchEvent(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                std::vector<int64_t>{FunctionId::WorldBoss});
    EXPECT_EQ(shownTabs(*v), (std::vector<int64_t>{4, 2, 6}));
}

TEST_F(BossHubWindow, TabRedPointsComeFromTheMainMenuAndTheTreasureManager) {
    unlock(kAllBossFunctions);
    BossView* v = open(SceneType::BossSelf);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(badged(*v).empty());
    MainMenuManager& menu = t.module<MainMenuManager>();
    menu.setMainMenuRedPointState(FunctionId::WorldBoss, true);
    menu.setMainMenuRedPointState(FunctionId::HeartBoss, true);
    // The flags sit in MainMenuManager; this event makes the open window bring its badges in line
    // with them. The result is 5 before 2, the order of the tabs and not the order in which the
    // flags were set.
    t.module<BossManager>().dispatchEvent(BossE::RED_POINT_CHANGE);
    EXPECT_EQ(badged(*v), (std::vector<int64_t>{5, 2}));
    menu.setMainMenuRedPointState(FunctionId::WorldBoss, false);
    menu.setMainMenuRedPointState(FunctionId::TreasureBoss, true);
    t.module<BossManager>().dispatchEvent(BossE::RED_POINT_CHANGE);
    EXPECT_EQ(badged(*v), (std::vector<int64_t>{5, 6}));
    // Reopening sets them afresh.
    close();
    // The flag is cleared while the window is closed and no change event follows, so the missing
    // badge on 5 must come from the opening itself. Tab 6 keeps the flag set earlier.
    menu.setMainMenuRedPointState(FunctionId::HeartBoss, false);
    v = open(SceneType::BossSelf);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(badged(*v), (std::vector<int64_t>{6}));
}

TEST_F(BossHubWindow, TheSingleBossTutorialPointsAtThePrisonTabAtStepTwoOnly) {
    unlock(kAllBossFunctions);
    GuideManager& guide = t.module<GuideManager>();
    ASSERT_NE(guide.getGuideBaseDicByGuideTid(GuideConst::GuideType::SingleBoss), nullptr);
    // The hub's own arrow points at the prison tab; on the prison page the page points at its
    // boss card itself (the prison guides' arrow).
    auto hubArrow = [this] {
        // Both arrows are held by the same Guide, so the type tells them apart: a
        // GuideSingleBossView belongs to the prison page, anything else counts as the hub's own
        // arrow.
        GuideView* arrow = t.module<Guide>().getGuideView();
        return arrow != nullptr && dynamic_cast<GuideSingleBossView*>(arrow) == nullptr;
    };
    struct Case {
        int64_t step;
        SceneType request;
        bool arrow;
    };
    const std::vector<Case> cases{
        {GuideConst::GuideStep::Two, SceneType::WorldBoss, true},
        {GuideConst::GuideStep::One, SceneType::WorldBoss, false},
        {GuideConst::GuideStep::Three, SceneType::WorldBoss, false},
        {GuideConst::GuideStep::Two, SceneType::BossSelf, false},
    };
    for (const Case& c : cases) {
        // Guide, step and arrow are set anew for each case. Closing the view after the step change
        // removes an arrow left by the previous case or raised by the change, so what is found
        // later was put up by opening the hub.
        guide.setCurrentGuideTid(GuideConst::GuideType::SingleBoss);
        guide.setCurrentGuideStepId(c.step, true);
        t.module<Guide>().closeGuideView();
        t.advance(0.1);
        ASSERT_EQ(t.module<Guide>().getGuideView(), nullptr);
        ASSERT_NE(open(c.request), nullptr);
        EXPECT_EQ(hubArrow(), c.arrow) << c.step << " " << int(c.request);
        close();
    }

    // A click on another tab during step two points again; a click on the prison tab does not.
    guide.setCurrentGuideTid(GuideConst::GuideType::SingleBoss);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Two, true);
    BossView* v = open(SceneType::WorldBoss);
    ASSERT_NE(v, nullptr);
    // The arrow raised by the opening is taken away first; otherwise the check after the tap could
    // not tell a new arrow from the old one.
    t.module<Guide>().closeGuideView();
    ASSERT_EQ(t.module<Guide>().getGuideView(), nullptr);
    t.tap(*tab(*v, 6));
    EXPECT_EQ(v->getNowTabType(), 6);
    EXPECT_TRUE(hubArrow());
    t.module<Guide>().closeGuideView();
    // The prison tab is where the arrow leads, so reaching it leaves nothing for the hub to point
    // at.
    t.tap(*tab(*v, 4));
    EXPECT_EQ(v->getNowTabType(), 4);
    EXPECT_FALSE(hubArrow());
}

TEST_F(BossHubWindow, TheStageTableNamesWhatEachEventTakesDownAndPutsUp) {
    // A row gives the stages an event takes down and the one it puts up, with nullopt for events
    // that only remove.
    struct Row {
        StageEvent event;
        std::set<Stage> removed;
        std::optional<Stage> shown;
    };
    const std::vector<Row> table{
        {StageEvent::BossModel, {Stage::Prison, Stage::Demon}, Stage::Showcase},
        {StageEvent::BossDel, {Stage::Showcase}, std::nullopt},
        {StageEvent::DemonModel, {Stage::Showcase, Stage::Prison}, Stage::Demon},
        {StageEvent::DemonDel, {Stage::Demon}, std::nullopt},
        {StageEvent::PrisonUpdate, {}, Stage::Prison},
        {StageEvent::PrisonItem, {}, Stage::Prison},
        {StageEvent::PrisonClose, {Stage::Prison}, std::nullopt},
    };
    for (const Row& r : table) {
        const BossView::StageRule& rule = BossView::stageRule(r.event);
        // Both sides become sets, so the order in which a rule lists its removed stages does not
        // matter.
        EXPECT_EQ(std::set<Stage>(rule.removed.begin(), rule.removed.end()), r.removed) << int(r.event);
        EXPECT_EQ(rule.shown, r.shown) << int(r.event);
    }
}

TEST_F(BossHubWindow, AShowcaseTakesThePrisonFloorDownAndTheStagesEndWithTheWindow) {
    unlock(kAllBossFunctions);
    // On another page: the prison page fills the floor itself.
    BossView* v = open(SceneType::WorldBoss);
    ASSERT_NE(v, nullptr);
    BossManager& boss = t.module<BossManager>();

    // No floor yet: the prison calls do nothing and the tutorial gets no position.
    boss.dispatchEvent(BossE::SINGLE_BOSS_MODEL_SELECT, 2);
    EXPECT_EQ(v->getPrisonStage(), nullptr);
    EXPECT_EQ(v->getSingblBossItemScreenPosition(1), std::nullopt);

    auto plate = engine::Widget::create("plate");
    // The first name plate brings the floor into being. It is registered under position 1, which
    // is why position 1 has a screen position below and position 2 has none.
    boss.dispatchEvent(BossE::SINGLE_BOSS_ADD_BOSS_ITEM, NamePlateRecord{plate, 1});
    ASSERT_NE(v->getPrisonStage(), nullptr);
    ASSERT_TRUE(v->getPrisonStage()->isActived());
    EXPECT_DOUBLE_EQ(v->getModelArea()->getSize().width, v->getUI()->getSize().width) << "the floor spans the window";
    boss.dispatchEvent(BossE::SINGLE_BOSS_MODEL_SELECT, 1);
    EXPECT_EQ(v->getPrisonStage()->getSelect(), 1);
    EXPECT_NE(v->getSingblBossItemScreenPosition(1), std::nullopt);
    EXPECT_EQ(v->getSingblBossItemScreenPosition(2), std::nullopt) << "no plate there";

    // A click on the background reaches the floor's scene.
    auto bg = v->getWidget("imgFsBg");
    // The tap lands on a window widget, yet one touch must arrive in the floor's 3D scene, so the
    // window passes it on.
    t.tap(*bg);
    ASSERT_NE(v->getPrisonStage()->getScene(), nullptr);
    const auto& touches = v->getPrisonStage()->getScene()->getScene()->injectedTouches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_DOUBLE_EQ(touches[0].pickDistance, 10000.0);
    EXPECT_EQ(touches[0].kind, 2);

    ShowcaseRecord record;
    record.modelId = 1;
    boss.dispatchEvent(BossE::BOSS_MODEL_CHANGE, record);
    // The floor object stays and is merely inactive, so getPrisonStage() is not null here, but the
    // plate at position 1 no longer gives a screen position.
    EXPECT_FALSE(v->getPrisonStage()->isActived());
    EXPECT_EQ(v->getSingblBossItemScreenPosition(1), std::nullopt);
    ASSERT_NE(v->getShowcase(), nullptr);
    ASSERT_TRUE(v->getShowcase()->isActived());
    EXPECT_EQ(v->getShowcase()->getBody(), 1);
    ASSERT_NE(v->getShowcase()->getSceneRoot(), nullptr);
    EXPECT_DOUBLE_EQ(v->getShowcase()->getSceneRoot()->getScale().x, 0.8);
    EXPECT_DOUBLE_EQ(v->getShowcase()->getSceneRoot()->getDirection().z, 1.0);
    // The showcase replaced the floor, so one stage is live. The count covers active stages and
    // not the stage objects that exist.
    EXPECT_EQ(v->liveStageCount(), 1);

    boss.dispatchEvent(BossE::DEMON_MODEL_CHANGE, record);
    EXPECT_FALSE(v->getShowcase()->isActived()) << "the heart demon takes the boss down";
    ASSERT_NE(v->getDemonShowcase(), nullptr);
    EXPECT_TRUE(v->getDemonShowcase()->isActived());
    EXPECT_EQ(v->liveStageCount(), 1);

    // The prison update removes nothing, as the stage table says, so the floor joins the heart
    // demon and the count goes from 1 to 2.
    boss.dispatchEvent(BossE::SINGLE_BOSS_MODEL_UPDATA, PrisonModelRecord{0, nullptr, {}});
    EXPECT_EQ(v->liveStageCount(), 2) << "the floor comes beside the demon";
    close();
    // Closing the window has to end both stages that were still live, not just the one put up
    // last.
    EXPECT_EQ(v->liveStageCount(), 0);
}

} // namespace
