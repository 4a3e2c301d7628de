/*
 * Tests the controller that answers the server's client-plot packet. In the castle scene it walks
 * the own character to an NPC, shows a letterboxed conversation and then reports to the server; in
 * the colosseum it requests a plot on the bus and reports once that plot's end is announced. The
 * fixture adds the own character to the scene and listens in place of the plot player and the auto
 * fight. A test sets the scene before the packet arrives, because the scene type decides which
 * path is taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/Input.h"
#include "core/ui/UI.h"
#include "duplicate/DupWire.h"
#include "game/common/UpAndDownMaskView.h"
#include "game/dup/DupPlotCtroller.h"
#include "game/mainui/MainuiEvents.h"
#include "game/plot/PlotEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/vo/LivethingVo.h"

namespace {

using namespace duptest;
using SceneConst::SceneType;

// Packets name the NPC by its tid, while the scene object has an id of its own. The two differ
// here, so a mix-up of them would fail the tests.
constexpr int64_t kNpcTid = 501, kNpcId = 9001;

// Records what the controller asks for on the bus. It plays nothing, so the tests announce a
// plot's end themselves with plotEnd.
struct PlotEar : Lifetime {
    std::vector<int64_t> requested;
    int stopAuto = 0;
    void request(int64_t id) { requested.push_back(id); }
    void stop() { ++stopAuto; }
};

struct ClientPlot : DupWire {
    PlotEar ear;
    Livething* npc = nullptr;

    void SetUp() override {
        DupWire::SetUp();
        // The id and the speed are set before the scene gets a Livething built on this same data;
        // the walk to the NPC depends on both.
        t.module<RoleManager>().getRoleBaseVo().setID(1);
        t.module<RoleManager>().getRoleBaseVo().setSpeed(200);
        scene().addThing(std::make_shared<Livething>(t.module<RoleManager>().getRoleBaseVoPtr()));
        bus().addEventListener<&PlotEar::request>(Event::REQUEST_PLOT_PLAY, &ear);
        bus().addEventListener<&PlotEar::stop>(Event::STOP_AUTO_FIGHT, &ear);
    }
    void addNpc(double x) {
        auto vo = std::make_unique<LivethingVo>(kNpcId, LivethingConst::Npc);
        vo->setTid(kNpcTid);
        // The scene takes over the vo and keeps the object; npc is only a pointer into the scene.
        npc = &scene().addSceneObjectData(std::move(vo), LivethingConst::Npc);
        npc->setPosition({x, 0, 0});
    }
    // Both fields are set even when zero, so a plot without an NPC arrives as npc_id 0.
    void clientPlot(int64_t npcTid, int64_t plotId) {
        P::SC_DUP_CLIENT_PLOT m;
        m.set_npc_id(npcTid);
        m.set_plot_id(plotId);
        receive(m);
    }
    void plotEnd(int64_t id) { bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{id}); }
    bool inputOn() { return t.game().input().isEnabled(); }
    DupPlotCtroller& plots() { return t.module<DupPlotCtroller>(); }
};

TEST_F(ClientPlot, APlotBeforeTheSceneIsEnteredWaitsForIt) {
    t.ctx().gameManager().setGameState(GameState::LEAVE_SCENE);
    clientPlot(0, 3005);
    // Changing the current scene alone must not start the waiting plot. It starts on the entry
    // event, by which time the game state says the scene is entered.
    setScene(kColosseumScene, SceneType::ColosseumDup);
    EXPECT_TRUE(ear.requested.empty());
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_EQ(ear.requested, std::vector<int64_t>{3005});
    bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_EQ(ear.requested.size(), 1u) << "the scene entry is heard once";
}

TEST_F(ClientPlot, PlotsThatCannotPlayShowAndSendNothing) {
    setScene(kCastleScene, SceneType::Duplicate);
    clientPlot(0, 1);
    EXPECT_FALSE(plots().isStarted()) << "a castle plot without NPC";
    clientPlot(kNpcTid, 1);
    EXPECT_TRUE(plots().isStarted()) << "an NPC missing from the scene keeps the plot started";
    // The log names the tid that was looked for, kNpcTid.
    EXPECT_TRUE(t.log().contains("501"));
    EXPECT_EQ(ear.stopAuto, 0);
    EXPECT_TRUE(inputOn());
    // Clears the started state left by the missing NPC, so the colosseum case below is judged on
    // its own.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    setScene(kWorldScene, SceneType::Normal);
    clientPlot(0, 3005);
    EXPECT_TRUE(ear.requested.empty()) << "a colosseum plot outside the colosseum";
    EXPECT_FALSE(t.ui().isOpened(DupPlotCtroller::kLetterboxView));
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 0u);
}

TEST_F(ClientPlot, TheCastleWalksTalksAndReportsWhenClosedEarly) {
    setScene(kCastleScene, SceneType::Duplicate);
    // Announces the dungeon first, which is where the dup_id in the report comes from. The tests
    // that skip this call expect a report without one.
    dupInfo(kCastleDup, 3, 5);
    addNpc(150); // a short walk: 50 units to within reach
    clientPlot(kNpcTid, 1);
    EXPECT_EQ(ear.stopAuto, 1);
    EXPECT_FALSE(inputOn()) << "no input during the walk";
    // At the speed of 200 set in SetUp, the 50 units are covered within this half second, so the
    // conversation has begun.
    t.advance(0.5);
    ASSERT_TRUE(t.ui().isOpened(DupPlotCtroller::kLetterboxView));
    auto* letterbox = t.ui().getView<UpAndDownMaskView>(DupPlotCtroller::kLetterboxView);
    ASSERT_NE(letterbox, nullptr);
    EXPECT_EQ(letterbox->linesLeft(), size_t(DupPlotCtroller::kLineCount - 1)) << "the first of eight lines shows";
    EXPECT_TRUE(inputOn());
    // The NPC is drawn under the selection mask only while the conversation lasts; the end of the
    // test checks that it is back under the plain NPC mask.
    EXPECT_EQ(npc->getVo().getViewMask(), LivethingConst::ViewMask::SelectNpc);
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 0u);

    // Closing the interactive views cuts the conversation short after its first line, and the
    // report is still owed to the server.
    bus().dispatchEvent(Event::CLOSE_ALL_THING_INTERACTIVE_VIEW);
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened(DupPlotCtroller::kLetterboxView));
    ASSERT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 1u);
    const P::CS_DUP_CLIENT_PLOT r = last<P::CS_DUP_CLIENT_PLOT>();
    EXPECT_EQ(r.dup_id(), kCastleDup);
    EXPECT_EQ(r.plot_id(), 1);
    EXPECT_EQ(r.npc_id(), kNpcTid);
    EXPECT_EQ(npc->getVo().getViewMask(), LivethingConst::ViewMask::Npc);
    EXPECT_FALSE(plots().isStarted());
}

TEST_F(ClientPlot, TheCastleConversationReportsAfterItsLastLine) {
    setScene(kCastleScene, SceneType::Duplicate);
    addNpc(150);
    clientPlot(kNpcTid, 1);
    t.advance(0.5);
    ASSERT_TRUE(t.ui().isOpened(DupPlotCtroller::kLetterboxView));
    // The conversation began at some point in the half second above, so stopping one second short
    // of its full length still lands in the last line.
    t.advance(DupPlotCtroller::kLineCount * UpAndDownMaskView::kLineSeconds - 1.0);
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 0u) << "the last line still shows";
    t.advance(3.0);
    EXPECT_FALSE(t.ui().isOpened(DupPlotCtroller::kLetterboxView));
    ASSERT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 1u);
    EXPECT_FALSE(last<P::CS_DUP_CLIENT_PLOT>().has_dup_id()) << "no dungeon was announced";
    EXPECT_EQ(npc->getVo().getViewMask(), LivethingConst::ViewMask::Npc);
    // The conversation is already over, so the close event that ends one early must not send a
    // second report.
    bus().dispatchEvent(Event::CLOSE_ALL_THING_INTERACTIVE_VIEW);
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 1u) << "reported once";
}

TEST_F(ClientPlot, ARestartDuringTheWalkGivesInputBack) {
    setScene(kCastleScene, SceneType::Duplicate);
    // At speed 200 this walk takes about 500 s, so the restart falls in the middle of it and the
    // 600 s below run past the arrival.
    addNpc(100000);
    clientPlot(kNpcTid, 1);
    EXPECT_FALSE(inputOn());
    t.advance(0.5);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(plots().isStarted());
    t.advance(600);
    EXPECT_FALSE(t.ui().isOpened(DupPlotCtroller::kLetterboxView)) << "an arrival after the restart shows nothing";
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 0u);
}

TEST_F(ClientPlot, TheColosseumPlotWaitsForItsOwnEnd) {
    setScene(kColosseumScene, SceneType::ColosseumDup);
    clientPlot(0, 3005);
    EXPECT_EQ(ear.requested, std::vector<int64_t>{3005});
    plotEnd(77);
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 0u) << "another plot's end is not this one's";
    // The second packet leaves the awaited plot at 3005 but replaces the ids to report. The end of
    // 3005 therefore sends plot 3006 and NPC 3.
    clientPlot(3, 3006);
    EXPECT_EQ(ear.requested.size(), 1u) << "a second packet while it plays starts nothing";
    plotEnd(3006);
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 0u) << "the plot requested is the one waited for";
    plotEnd(3005);
    ASSERT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 1u);
    const P::CS_DUP_CLIENT_PLOT r = last<P::CS_DUP_CLIENT_PLOT>();
    EXPECT_FALSE(r.has_dup_id()) << "no dungeon was announced";
    EXPECT_EQ(r.plot_id(), 3006) << "the ids of the latest packet";
    EXPECT_EQ(r.npc_id(), 3);
    // The report ended the wait, so a repeated end of the same plot finds nothing to answer.
    plotEnd(3005);
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 1u);

    // A restart while it plays stops listening and reports nothing.
    clientPlot(0, 3005);
    EXPECT_EQ(ear.requested.size(), 2u);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    plotEnd(3005);
    EXPECT_EQ(sent<P::CS_DUP_CLIENT_PLOT>(), 1u);
    clientPlot(0, 3005);
    EXPECT_EQ(ear.requested.size(), 3u) << "the next plot plays again";
}

} // namespace
