/*
 * Follows the two windows that end a war, from the server packet that opens them to their closing:
 * the transition after the tower falls and the list of results. Packets pass through the wire and
 * the controller opens the real views, so the tests find widgets by name and run client time
 * forward to reach the fade, the timed close and the delayed reveal. The fixture enters the war
 * scene first and keeps a recorder for requests to open the statistics window. One test checks the
 * ordering function alone, without a client.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "camp_war/CampWarScene.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarController.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/view/CampWarResultView.h"
#include "game/campWar/view/CampWarTransitionView.h"
#include "game/event/Event.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "support/client/ServerWire.h"

using namespace campwartest;

namespace {

struct CampWarEnding : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    ServerWire wire{t};
    WarScene w{t};
    // Declared after the client because it listens on the client's bus.
    BusRecorder opens{t.bus(), Event::OPEN_CAMP_WAR_STATISTIC_VIEW};

    void SetUp() override {
        ASSERT_TRUE(wire.connect());
        t.module<SceneManager>().setCurSceneBaseVo({1002, SceneConst::SceneType::CampWar, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.1);
    }
    // Gives null when the window is closed and also when another type is open under that name, so
    // callers check the result before they use it.
    template <class V>
    V* opened() {
        return dynamic_cast<V*>(t.ui().getOpenedUI(V::kModuleName));
    }
    void destroyTower(int camp, int64_t sec) {
        P::SC_CAMP_WAR_DESTORY_TOWER m;
        m.set_camp_id(camp);
        m.set_sec(sec);
        wire.receive(m);
    }
    std::string texture(View& v, const std::string& name) {
        return v.getWidget<engine::Picture>(name)->getTexture();
    }
};

TEST(CampWarTransitionOrder, TheDestroyerLeadsAndTheOthersStayAscending) {
    using O = std::array<int, 3>;
    EXPECT_EQ(CampWarTransitionView::campOrder(1), (O{1, 2, 3}));
    EXPECT_EQ(CampWarTransitionView::campOrder(2), (O{2, 1, 3}));
    EXPECT_EQ(CampWarTransitionView::campOrder(3), (O{3, 1, 2}));
    EXPECT_EQ(CampWarTransitionView::campOrder(0), (O{1, 2, 3})) << "no faction: the plain order";
}

TEST_F(CampWarEnding, TheTransitionShowsTheDestroyerFirstAndLabelsTheButtonByFaction) {
    w.role().setCamp(2);
    struct Case {
        int destroyer;
        std::array<int, 3> order;
        int64_t caption;
    };
    // The role belongs to faction 2, so only the first row, where its own faction destroyed the
    // tower, gets caption 20099. The other two show 20098.
    const Case cases[] = {{2, {2, 1, 3}, 20099}, {3, {3, 1, 2}, 20098}, {1, {1, 2, 3}, 20098}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroyer);
        destroyTower(c.destroyer, 30);
        auto* v = opened<CampWarTransitionView>();
        ASSERT_NE(v, nullptr);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(texture(*v, "imgCamp" + std::to_string(i + 1)),
                      "unpack/loginChoosecampCampBg" + std::to_string(c.order[i]) + ".png");
        }
        EXPECT_EQ(v->getWidget("btnGo")->seek<engine::Label>("labText")->getText(), LanguageUtil::getLanguage(c.caption));
        // The window must be closed between the rows, since a notice that reaches an open
        // transition does not lay out the factions again.
        t.ui().close(CampWarTransitionView::kModuleName);
        t.advance(0.1);
    }
}

TEST_F(CampWarEnding, TheTransitionClosesAboutASecondAfterASwitchOfNoTimeWithAFade) {
    // The end time is reached as soon as the window opens, yet closing waits for the first check
    // after one second. At 0.9 s the window is untouched, at 1.05 s it is fading, and at 1.25 s it
    // is gone.
    destroyTower(1, 0);
    auto* v = opened<CampWarTransitionView>();
    ASSERT_NE(v, nullptr);
    t.advance(0.9);
    EXPECT_NE(opened<CampWarTransitionView>(), nullptr) << "the check first acts after one second";
    t.advance(0.15);
    ASSERT_NE(opened<CampWarTransitionView>(), nullptr) << "fading out";
    EXPECT_LT(v->getWidget("showArea")->getOpacity(), 1.0);
    t.advance(0.2);
    EXPECT_EQ(opened<CampWarTransitionView>(), nullptr);
}

TEST_F(CampWarEnding, ASecondNoticeMovesTheEndWithoutLayingOutAgain) {
    // The first end lies at 2 s. The second notice comes at 1 s with 5 s to go and moves the end
    // to about 6 s, so the window is still open at 4 s and closed by 7.5 s.
    destroyTower(1, 2);
    auto* v = opened<CampWarTransitionView>();
    ASSERT_NE(v, nullptr);
    t.advance(1.0);
    const auto camp1 = v->getWidget("imgCamp1");
    // Compared exactly after the second notice, so an entrance movement that started over would be
    // noticed.
    const double settled = camp1->getPositionX();
    destroyTower(3, 5);
    EXPECT_EQ(texture(*v, "imgCamp1"), "unpack/loginChoosecampCampBg1.png") << "not laid out again";
    EXPECT_DOUBLE_EQ(camp1->getPositionX(), settled);
    t.advance(3.0);
    EXPECT_NE(opened<CampWarTransitionView>(), nullptr) << "the first end has passed; the new one holds";
    t.advance(3.5);
    EXPECT_EQ(opened<CampWarTransitionView>(), nullptr);
}

TEST_F(CampWarEnding, TheGoButtonClosesTheTransitionAndStopsItsCheck) {
    // With 60 seconds to go the timed end is far away, so the button alone can be what closes the
    // window.
    destroyTower(1, 60);
    auto* v = opened<CampWarTransitionView>();
    ASSERT_NE(v, nullptr);
    t.advance(0.7);
    t.tap(*v->getWidget("btnGo"));
    EXPECT_FALSE(v->isChecking());
    t.advance(0.3);
    EXPECT_EQ(opened<CampWarTransitionView>(), nullptr);
    destroyTower(2, 60);
    v = opened<CampWarTransitionView>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isChecking()) << "a new opening checks again";
    EXPECT_EQ(texture(*v, "imgCamp1"), "unpack/loginChoosecampCampBg2.png");
}

TEST_F(CampWarEnding, TheResultFillsItsItemsAndRevealsLater) {
    // Two entries for three items. Faction 3 with rank 1 fills the first item and faction 1 the
    // second, while the third keeps its empty texts and picture.
    P::SC_CAMP_WAR_RESULT m;
    *m.add_score_list() = score(3, 900, 1);
    *m.add_score_list() = score(1, 400, 2);
    wire.receive(m);
    auto* v = opened<CampWarResultView>();
    ASSERT_NE(v, nullptr);
    const auto item = [&](int i) { return v->getWidget("item" + std::to_string(i)); };
    EXPECT_EQ(item(1)->seek<engine::Picture>("imgBg")->getTexture(), "unpack/loginChoosecampCampBg3.png");
    EXPECT_EQ(item(1)->seek<engine::Label>("labScore")->getText(), "900");
    EXPECT_EQ(item(2)->seek<engine::Label>("labScore")->getText(), "400");
    EXPECT_EQ(item(2)->seek<engine::Label>("labDesc")->getText(), LanguageUtil::getLanguage(20024));
    EXPECT_EQ(item(3)->seek<engine::Label>("labScore")->getText(), "") << "no entry: untouched";
    EXPECT_EQ(item(3)->seek<engine::Picture>("imgBg")->getTexture(), "");

    // The area counts as visible from the start and is hidden by its opacity alone. The reveal
    // takes place between 1.4 and 1.9 seconds after opening.
    const auto area = v->getWidget("showArea");
    EXPECT_TRUE(area->isVisible());
    EXPECT_DOUBLE_EQ(area->getOpacity(), 0);
    t.advance(1.4);
    EXPECT_DOUBLE_EQ(area->getOpacity(), 0);
    t.advance(0.5);
    EXPECT_DOUBLE_EQ(area->getOpacity(), 1);
}

TEST_F(CampWarEnding, ClosingTheResultEarlyLeavesNoRevealAndAsksForTheAwardTab) {
    P::SC_CAMP_WAR_RESULT m;
    *m.add_score_list() = score(1, 10, 1);
    wire.receive(m);
    auto* v = opened<CampWarResultView>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isRevealPending());
    const size_t toasts = t.toasts().size();
    t.tap(*v->getWidget("btnClose"));
    EXPECT_EQ(opened<CampWarResultView>(), nullptr);
    // Read through the pointer taken before the close, so this relies on the view object outliving
    // its window. A reveal left pending would later act on a closed view.
    EXPECT_FALSE(v->isRevealPending());
    EXPECT_EQ(opens.lines, std::vector<std::string>{"OPEN_CAMP_WAR_STATISTIC_VIEW 2"});
    // No information packet told the model that the role joined, so the request for the award tab
    // ends in a toast.
    ASSERT_EQ(t.toasts().size(), toasts + 1) << "not a participant: refused";
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(20045));
    EXPECT_EQ(t.ui().getOpenedUI(CampWarController::kStatisticView), nullptr);
}

TEST_F(CampWarEnding, TheResultsModalBackgroundIsLighter) {
    P::SC_CAMP_WAR_RESULT m;
    wire.receive(m);
    auto* v = opened<CampWarResultView>();
    ASSERT_NE(v, nullptr);
    // Looked up from the root of the view's tree, as the background is named there by the base and
    // not by this window's own layout.
    const auto bg = v->getUI()->getChildByName("imgModalBg");
    ASSERT_NE(bg, nullptr);
    EXPECT_NEAR(bg->getOpacity(), 0.4, 1e-6) << "the base gives 0.75";
}

} // namespace
