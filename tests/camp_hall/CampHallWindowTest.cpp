#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_hall/CampHallStageRes.h"
#include "camp_hall/CampHallWire.h"
#include "game/event/Event.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/view/CampHallView.h"
#include "game/common/ThingTipIcon.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "support/BusRecorder.h"

namespace {

using namespace halltest;
namespace S = CampHallConst::BuildingState;
namespace G = GuideConst::GuideType;

std::string campHallWindowTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The hall opened by its event, the faction at level 3 of faction 1.
// The stage's assets and the three guides of the hall, four steps each.
FixtureOptions windowRes() {
    FixtureOptions o = hallStageRes();
    const std::string step = "{ taskword = 1, open_module = 0, item_id = {} }";
    std::string rows;
    for (int64_t g : {G::CampPost, G::CampLand, G::CampLandMap}) {
        rows += "[" + std::to_string(g) + "] = { id = 0, open_mode = 2, guide_step = { " + step + ", " + step + ", " +
                step + ", " + step + " } }, ";
    }
    o.files.emplace_back("config/guide.tbl", "return { " + rows + "}");
    return o;
}

struct CampHallWindow : HallWire {
    CampHallWindow() : HallWire(windowRes()) {}
    void SetUp() override {
        HallWire::SetUp();
        for (int64_t f : {F::Forces, F::ForcesTask, F::ForcesActivity, F::ForcesStation, F::ForeceStudyRole,
                          F::ForceLand, F::CampScoreShop, F::GrowArmor}) {
            t.module<ModuleOpenManager>().setModuleOpen(f, true);
        }
        info(1, 3);
    }
    CampHallView& open() {
        t.bus().dispatchEvent(Event::CAMP_OPEN_HALL_VIEW);
        t.frames(1);
        auto* v = t.ui().getView<CampHallView>("CampHallView");
        EXPECT_NE(v, nullptr);
        return *v;
    }
    // A tap on the building through the stage's pick, and the frame its reaction waits for.
    void press(CampHallView& v, const std::string& key) {
        auto at = v.getStage()->getBuildingScreenPosition(key);
        ASSERT_TRUE(at);
        v.getStage()->onRayCastSingleAlliance(at->first.x, at->first.y - 10, "click");
        t.frames(2);
    }
    void tapWidget(CampHallView& v, const char* name) { t.tap(*v.getWidget(name)); }
    bool badge(CampHallView& v, const char* name) {
        return v.getWidget(name)->seekByName(ThingTipIcon::kAreaName) != nullptr;
    }
    void guide(int64_t tid, int64_t step) {
        t.module<GuideManager>().setCurrentGuideTid(tid);
        t.module<GuideManager>().setCurrentGuideStepId(step);
    }
};

TEST_F(CampHallWindow, DuringTheFlightBuildingPressesWaitButTheTaskButtonWorks) {
    BusRecorder rec(t.bus(), Event::CAMP_OPTN_TASK_VIEW, Event::CAMP_OPEN_ACTIVITY_VIEW, Event::CAMP_STUDY_VIEW);
    CampHallView& v = open();
    const size_t sounds = t.soundsPlayed().size();
    press(v, "training");
    EXPECT_GT(t.soundsPlayed().size(), sounds) << "the click sound plays";
    tapWidget(v, "btnActivity");
    tapWidget(v, "wtHead");
    EXPECT_TRUE(rec.lines.empty());
    tapWidget(v, "btnTask");
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(rec.lines[0].rfind("CAMP_OPTN_TASK_VIEW", 0), 0u);
}

TEST_F(CampHallWindow, AfterTheFlightABuildingOpensItsFunction) {
    BusRecorder rec(t.bus(), Event::CAMP_STUDY_VIEW);
    CampHallView& v = open();
    t.advance(1.1);
    press(v, "training");
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(rec.lines[0].rfind("CAMP_STUDY_VIEW", 0), 0u);
}

TEST_F(CampHallWindow, FlagsReachTheirBuildingsAndButtons) {
    CampHallView& v = open();
    camp().setFlagValue(Flag::TaskComplete, true);
    EXPECT_TRUE(badge(v, "btnActivity"));
    EXPECT_TRUE(badge(v, "btnTask"));
    camp().setFlagValue(Flag::TaskComplete, false);
    EXPECT_FALSE(badge(v, "btnTask"));

    camp().setFlagValue(Flag::CampStep, true);
    EXPECT_EQ(v.buildingState("challenge"), S::Red);
    EXPECT_EQ(v.getStage()->getLook("challenge")->outlineWidth, 2);
    // The shop is never red, the lobby never locked.
    for (int k = 1; k <= 19; ++k) {
        camp().setFlagValue(Flag(k), true);
    }
    EXPECT_EQ(v.buildingState("shop"), S::Normal);
    EXPECT_EQ(v.buildingState("lobby"), S::Red);
    t.module<ModuleOpenManager>().setModuleOpen(F::CampScoreShop, false);
    EXPECT_EQ(v.buildingState("shop"), S::Forbid);
}

TEST_F(CampHallWindow, AFactionBelowTheStudyLevelLocksTraining) {
    info(1, 0);
    CampHallView& v = open();
    EXPECT_EQ(v.buildingState("training"), S::Forbid);
    EXPECT_TRUE(v.getStage()->getLook("training")->grey);
    info(1, 1);
    EXPECT_EQ(v.buildingState("training"), S::Normal);
    EXPECT_FALSE(v.getStage()->getLook("training")->grey);
}

TEST_F(CampHallWindow, TheRunningBossNoticeOpensTheBossEntry) {
    hall().parseActivityStateMsg(1002, 0);
    CampHallView& v = open();
    EXPECT_TRUE(v.getWidget("wtNotice")->isVisible());
    EXPECT_EQ(v.getWidget<engine::Label>("labState")->getText(), campHallWindowTestLang(CampHallView::kRunningText));
    EXPECT_EQ(v.getWidget<engine::Picture>("imgPlayIcon")->getTexture(), "campHall.icon.boss.png");
    hall().parseActivityStateMsg(1006, 1767229200);
    EXPECT_EQ(v.getWidget<engine::Picture>("imgPlayIcon")->getTexture(), "campHall.icon.war.png");
    EXPECT_NE(v.getWidget<engine::Label>("labState")->getText(), campHallWindowTestLang(CampHallView::kRunningText));
    hall().parseActivityStateMsg(0, 0);
    EXPECT_FALSE(v.getWidget("wtNotice")->isVisible());
    hall().parseActivityStateMsg(1002, 0);
    t.advance(1.1);
    BusRecorder rec(t.bus(), Event::CAMP_OPEN_ACTIVITY_VIEW);
    BusRecorder tab(camp(), CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY);
    tapWidget(v, "btnNotice");
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(tab.lines, (std::vector<std::string>{"UPDATE_DEFAULT_ACTIVITY 4"}));
}

TEST_F(CampHallWindow, TheRankGuideRefusesOtherBuildingsAndMovesOnTheChallenge) {
    guide(G::CampPost, GuideConst::GuideStep::Two);
    BusRecorder rec(t.bus(), Event::FORCE_GUIDE_MASK_CLICK, Event::GUIDE_EVENT_GUIDE_STEP_CHANGE,
                    Event::CAMP_STUDY_VIEW, Event::CAMP_OPTN_TASK_VIEW);
    CampHallView& v = open();
    t.advance(1.1);
    EXPECT_TRUE(v.mGuide);
    EXPECT_NE(v.getMarker(), nullptr);
    press(v, "training");
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(rec.lines[0], "FORCE_GUIDE_MASK_CLICK");
    t.log().clear();
    press(v, "challenge");
    ASSERT_EQ(rec.lines.size(), 2u);
    EXPECT_EQ(rec.lines[1].rfind("GUIDE_EVENT_GUIDE_STEP_CHANGE 3", 0), 0u) << rec.lines[1];
    EXPECT_EQ(v.getMarker(), nullptr);
    EXPECT_TRUE(t.log().contains("open UI : CampStepView"));
}

TEST_F(CampHallWindow, EnteringTheBaseFromInsideItEndsTheForcedGuideWithAToast) {
    setOwnCamp(1);
    t.module<SceneManager>().setCurSceneBaseVo({SceneConst::CampHomeSceneTidList[0], SceneConst::SceneType::Normal, false});
    guide(G::CampLand, GuideConst::GuideStep::Two);
    BusRecorder rec(t.bus(), Event::CAMP_REQ_ENTER_SCENE);
    CampHallView& v = open();
    t.advance(1.1);
    ASSERT_TRUE(v.mGuide);
    tapWidget(v, "btnEnterCamp");
    EXPECT_EQ(t.toasts().back(), campHallWindowTestLang(CampHallView::kInBaseText));
    EXPECT_TRUE(rec.lines.empty());
}

TEST_F(CampHallWindow, TheShopPressClosesThePreSaleFirst) {
    CampHallView& v = open();
    t.advance(1.1);
    t.ui().open("CampArmorPreSaleView");
    ASSERT_TRUE(t.ui().isOpened("CampArmorPreSaleView"));
    press(v, "shop");
    EXPECT_FALSE(t.ui().isOpened("CampArmorPreSaleView"));
}

TEST_F(CampHallWindow, ClosingWithTheGuideFlagTellsTheGuideAndTakesTheStripAlong) {
    CampHallView& v = open();
    EXPECT_TRUE(t.ui().isOpened("CampHallChatView"));
    v.mGuide = true;
    BusRecorder rec(t.bus(), Event::CLOSE_GUIDE_VIEW);
    t.ui().close("CampHallView");
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_FALSE(t.ui().isOpened("CampHallChatView"));
    EXPECT_EQ(v.getStage()->getScene(), nullptr) << "a closed hall holds no scene";
}

} // namespace
