/*
 * Plays one colosseum floor from the hub page to the exit, with the test sending the server's
 * packets and checking what the client sends back. On the way come the plot, the locked countdown,
 * health, traces and the settlement. A small listener on the global bus ends each requested plot
 * at once, so the client can go on to answer the server. The steps build on each other and cannot
 * be reordered, and the full list of sent packets is compared at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "dup/ColosseumSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/dup/TowerMainController.h"
#include "game/dup/colosseum/ColosseumController.h"
#include "game/dup/colosseum/view/ColosseumCompleteView.h"
#include "game/dup/colosseum/view/ColosseumTraceView.h"
#include "game/dup/colosseum/view/ColosseumView.h"
#include "game/dup/view/TowerMainView.h"
#include "game/event/Event.h"
#include "game/mainui/view/sub/PlayerHeadView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/plot/PlotEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"

namespace {

using namespace colosseumtest;

// The plot player's stand-in: a requested plot ends at once.
struct PlotStandIn : Lifetime {
    // Has to be set before the first plot request, because play() uses it without a check.
    GlobalEventSet* bus = nullptr;
    std::vector<int64_t> played;
    // The end is sent from inside the handling of the request, so it has gone out before the
    // request's dispatch returns.
    void play(int64_t id) {
        played.push_back(id);
        bus->dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{id});
    }
};

struct ColosseumRunTest : ColosseumWire {
    // The names of the dungeon and colosseum packets the client sent, in order.
    std::vector<std::string> sentPackets() {
        settle();
        std::vector<std::string> names;
        // Each frame's id is compared with every message of the two packet files. Frames from
        // other files are left out, and repeated packets stay in the list. The two descriptors
        // serve only to reach their files.
        for (const FakeGameServer::Frame& f : t.server().received()) {
            for (const auto* file :
                 {P::CS_DUP_CHECK::descriptor()->file(), AP::CS_DUP_ARENA_PANEL::descriptor()->file()}) {
                for (int i = 0; i < file->message_type_count(); ++i) {
                    if (packetIdOf(file->message_type(i)) == f.id) {
                        names.push_back(file->message_type(i)->name());
                    }
                }
            }
        }
        return names;
    }
    // Null when there is no hub or when another tab is showing, so callers check it first.
    ColosseumView* hubPage() {
        TowerMainView* hub = t.module<TowerMainController>().getView();
        return hub ? dynamic_cast<ColosseumView*>(hub->getNowTabShowView()) : nullptr;
    }
    // Answers the client's check for a floor. The client is then expected to send its apply packet
    // for the same floor.
    void checkPassed(int64_t floor) {
        P::SC_DUP_CHECK check;
        check.set_dupid(floor);
        check.set_type(2);
        receive(check);
    }
};

TEST_F(ColosseumRunTest, AFloorOverTheGameServer) {
    auto& roles = t.module<RoleManager>();
    // The health packets below use this id to reach the player's own head view.
    roles.getRoleBaseVo().setID(42);
    roles.getRoleBaseVo().setLevel(120);
    roles.getRoleBaseVo().setZhuanShengLevel(1);
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Colosseum, true);
    PlotStandIn plots;
    plots.bus = &bus();
    bus().addEventListener<&PlotStandIn::play>(Event::REQUEST_PLOT_PLAY, &plots);

    // The hub's colosseum tab enters its first floor.
    TabRequest tab;
    tab.tabType = 3;
    bus().dispatchEvent(Event::OPEN_TOWER_VIEW, std::optional<TabRequest>(tab));
    t.frames(1);
    ColosseumView* page = hubPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getSelectFloor()->getDupID(), 6011);
    t.tap(*page->getWidget("btnEnter"));
    EXPECT_EQ(last<P::CS_DUP_CHECK>().dup_id(), 6011);
    checkPassed(6011);
    EXPECT_EQ(last<P::CS_DUP_APPLY>().dup_id(), 6011);
    receive(P::SC_DUP_APPLY());
    t.module<TowerMainController>().getView()->close();
    t.frames(1);

    // Into the floor: the client plot, then the countdown with the role locked.
    enterFloor(6011);
    scene().addThing(std::make_shared<Livething>(roles.getRoleBaseVoPtr()));
    P::SC_DUP_CLIENT_PLOT plot;
    plot.set_plot_id(3005);
    receive(plot);
    EXPECT_EQ(plots.played, std::vector<int64_t>{3005});
    EXPECT_EQ(last<P::CS_DUP_CLIENT_PLOT>().plot_id(), 3005);
    countdown(3);
    EXPECT_TRUE(roles.isLocked());
    // Just past the three seconds: the lock is gone and the start view has opened.
    t.advance(3.2);
    EXPECT_FALSE(roles.isLocked());
    EXPECT_TRUE(t.ui().isOpened(ColosseumController::kStartBattleView));

    // Health on the head, traces on the panel.
    auto* head = t.ui().open<PlayerHeadView>();
    auto* panel = t.ui().open<ColosseumTraceView>();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(panel, nullptr);
    AP::SC_DUP_ARENA_HP hp;
    auto* r = hp.add_list();
    r->set_player_id(42);
    r->set_max(100);
    // 81 and 80 of 100 lie on both sides of the limit for hpBar5, which goes out at exactly 80.
    // The update sets no maximum, so the 100 from the list has to be remembered.
    r->set_count(81);
    receive(hp);
    const auto bar5 = head->getWidget("colosseumHpArea")->seekByName("hpBar5");
    EXPECT_TRUE(bar5->isVisible());
    AP::SC_DUP_ARENA_HP_UPDATE update;
    update.set_player_id(42);
    update.set_hp(80);
    receive(update);
    EXPECT_FALSE(bar5->isVisible());
    trace(2, t.ctx().gameManager().getClientTime() + 120);
    EXPECT_EQ(panel->getWidget<engine::Label>("starDesc")->getText(), LanguageUtil::getLanguage(80005));
    EXPECT_TRUE(panel->isTiming());

    // A won floor: the settlement five seconds later, then the next floor.
    report(1, {1, 2}, {group({{100001, 3}})});
    t.advance(4.5);
    EXPECT_FALSE(t.ui().isOpened(ColosseumController::kCompleteView));
    // 4.5 and 0.7 make 5.2 seconds, just past the delay of five.
    t.advance(0.7);
    auto* complete = t.ui().getView<ColosseumCompleteView>(ColosseumController::kCompleteView);
    ASSERT_NE(complete, nullptr);
    // The test does not answer this check, so the client stays in 6011 and the settlement remains
    // open for the exit tap.
    t.tap(*complete->getWidget("btnArea")->seekByName("btnNext"));
    EXPECT_EQ(last<P::CS_DUP_CHECK>().dup_id(), 6012);

    // Leaving: the exit, and the hub again on the colosseum tab at the floor left.
    t.tap(*complete->getWidget("btnArea")->seekByName("btnExit"));
    t.frames(1);
    EXPECT_FALSE(t.ui().isOpened(ColosseumController::kCompleteView));
    leaveToWorld();
    t.frames(1);
    page = hubPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(t.module<TowerMainController>().getView()->getNowTabType(), 3);
    // Still the floor just left, although 6012 was asked for in between.
    EXPECT_EQ(page->getSelectFloor()->getDupID(), 6011);

    // Comparing the whole sequence also catches a packet sent twice or at the wrong step, which
    // the single checks above could miss.
    EXPECT_EQ(sentPackets(),
              (std::vector<std::string>{"CS_DUP_CHECK", "CS_DUP_APPLY", "CS_DUP_ARENA_PANEL", "CS_DUP_CLIENT_PLOT",
                                        "CS_DUP_ARENA_PANEL", "CS_DUP_CHECK", "CS_DUP_EXIT"}));
}

} // namespace
