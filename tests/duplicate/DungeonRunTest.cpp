/*
 * Plays one whole dungeon visit against the client, from the request to enter until the player
 * stands in a world scene again. Bus events stand for what the player does, received messages for
 * what the server says, and scene moves switch the current scene. A listening feature writes what
 * it hears into one list of strings and asks for the countdown window itself. The steps build on
 * each other, since the dungeon data, bag, stars and settlement all live in the same model. The
 * two lists compared at the end fix the order of the run, heard events in one and sent messages in
 * the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "duplicate/DupItems.h"
#include "duplicate/DupWire.h"
#include "game/common/CommonEvents.h"
#include "game/plot/vo/DupPlotVo.h"
#include "game/props/model/vo/PropsVo.h"

namespace {

using namespace duptest;
using SceneConst::SceneType;

// A feature that builds on the flow: it shows the countdown it is told of and records what
// it hears.
struct Feature : Lifetime {
    // Has to be set before a countdown event arrives, because cd() dispatches through it.
    GlobalEventSet* bus = nullptr;
    std::vector<std::string> heard;
    int started = 0;
    void enter(const std::optional<int>& type) { heard.push_back("enter " + std::to_string(type.value_or(-1))); }
    void cd(int64_t seconds) {
        heard.push_back("cd " + std::to_string(seconds));
        // The callback runs start() when the window has counted down, so started shows both that
        // the time ran out and how often.
        bus->dispatchEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{seconds, OwnerCallBack(&Feature::start, this)});
    }
    void start() { ++started; }
    void plot(const DupPlotRequest& r) { heard.push_back("plot " + std::to_string(r.plotVo->getId())); }
    void finish() { heard.push_back("finish"); }
    void endPlot() { heard.push_back("end plot"); }
    void exit(const std::optional<int>& type) { heard.push_back("exit " + std::to_string(type.value_or(-1))); }
    void openView(const std::optional<int>& type) {
        heard.push_back("open " + (type ? std::to_string(*type) : std::string("nil")));
    }
};

// The items of the run: a stackable and a piece of role equipment.
struct DungeonRunTest : DupWire {
    // The drops below need these templates: their sort values decide the bag order and their kind
    // decides whether they stack.
    DungeonRunTest() : DupWire(FixtureOptions{.files = {{"config/item_data.tbl", kItemTable}}}) {}
};

TEST_F(DungeonRunTest, AWholeDungeonOverTheGameServer) {
    DupWire& w = *this;
    Feature f;
    f.bus = &w.bus();
    w.bus().addEventListener<&Feature::enter>(Event::DUP_SCENE_ENTER, &f);
    w.bus().addEventListener<&Feature::cd>(Event::DUP_CD_TIME, &f);
    w.bus().addEventListener<&Feature::plot>(Event::START_DUP_PLOT, &f);
    w.bus().addEventListener<&Feature::finish>(Event::DUP_FINISH, &f);
    w.bus().addEventListener<&Feature::endPlot>(Event::END_DUP_PLOT, &f);
    w.bus().addEventListener<&Feature::exit>(Event::DUP_SCENE_EXIT, &f);
    w.bus().addEventListener<&Feature::openView>(Event::DUP_SCENE_EXIT_OPEN_VIEW, &f);

    // Entry.
    w.bus().dispatchEvent(Event::REQUEST_ENTER_DUP, kTaskDup, 2);
    // The result is left unset and so reads as 0, the answer that lets the application go out.
    P::SC_DUP_CHECK check;
    check.set_dupid(kTaskDup);
    check.set_type(2);
    w.receive(check);
    EXPECT_EQ(w.last<P::CS_DUP_APPLY>().dup_id(), kTaskDup);
    P::SC_DUP_APPLY applied;
    w.receive(applied);
    w.moveTo(kTaskScene, SceneType::TaskDup);
    w.dupInfo(kTaskDup, 5);
    EXPECT_EQ(w.model().getCurDupData().sceneId, kTaskScene);

    // The start countdown.
    P::SC_DUP_CD_TIME cd;
    cd.set_time(3);
    w.receive(cd);
    EXPECT_EQ(w.model().getOddTime(), 3);
    // 2.5 seconds are still short of the 3 asked for; the further 0.6 makes 3.1 and ends the
    // countdown.
    w.t.advance(2.5);
    EXPECT_EQ(f.started, 0);
    w.t.advance(0.6);
    EXPECT_EQ(f.started, 1);

    // A dialogue trigger asks for a plot.
    w.bus().dispatchEvent(Event::ENTER_DUP_DIALOG_TRIGGER, DialogueId{std::string("5")}, int64_t(31));
    P::SC_DUP_PLAYER_PLOT plot;
    plot.set_id(5);
    w.receive(plot);
    // Trigger 31 was recorded for plot 5 by the dialogue event, so the report for plot 5 can name
    // it when the server sends that plot back.
    const P::CS_DUP_CLIENT_TRIGGER trig = w.last<P::CS_DUP_CLIENT_TRIGGER>();
    EXPECT_EQ(trig.trigger_id(), 31);
    EXPECT_EQ(trig.scene_id(), kTaskScene);

    // Drops: a stackable twice and one equipment.
    for (int kill = 0; kill < 2; ++kill) {
        P::SC_DUP_TEMPORARY_PACKET drop;
        // Type 1 adds to the bag instead of replacing it, so two kills leave 2 + 2 potions on one
        // entry and 10 + 10 money.
        drop.set_type(1);
        drop.set_money(10);
        *drop.add_list() = item(kPotion, 2);
        if (kill == 1) {
            *drop.add_list() = item(kSword, 1);
        }
        w.receive(drop);
    }
    const DupBag bag = w.model().getDupBag();
    ASSERT_EQ(bag.propsList.size(), 2u);
    // The sword arrived last but stands first, as its sort value of 500 goes before the potion's
    // 200.
    EXPECT_EQ(bag.propsList[0]->getTid(), kSword);
    EXPECT_EQ(bag.propsList[1]->getCount(), 4);
    EXPECT_EQ(bag.money, 20);

    // Stars.
    for (int64_t count : {1, 2}) {
        // Both pushes name the same dungeon and star type, so the second overwrites the count: 2
        // is expected, not 1 + 2.
        P::SC_DUP_STAR_PUSH stars;
        stars.set_dup_id(kTaskDup);
        auto* s = stars.add_star_list();
        s->set_type(1);
        s->set_count(count);
        w.receive(stars);
    }
    ASSERT_NE(w.model().getDupStarInfo(), nullptr);
    EXPECT_EQ(w.model().getDupStarInfo()->star_list.at(0).count, 2);

    // The settlement.
    P::SC_DUP_REPORT report;
    report.set_dup_id(kTaskDup);
    report.set_pass_time(95);
    *report.add_got_list() = item(kPotion, 4);
    w.receive(report);
    ASSERT_TRUE(w.model().getDupFinishInfo());
    EXPECT_EQ(w.model().getDupFinishInfo()->passTime, 95);
    EXPECT_EQ(w.model().getDupFinishInfo()->gotList.size(), 1u);

    // The exit button of the task dungeon.
    View* exit = w.t.ui().open("CommonExitView");
    ASSERT_NE(exit, nullptr);
    // The tap only sends the request; the player stays in the dungeon until the scene move that
    // follows.
    w.t.tap(*exit->getWidget("btnExit"));
    EXPECT_EQ(w.sent<P::CS_DUP_EXIT>(), 1u);

    // The server moves the player out.
    w.moveTo(kWorldScene, SceneType::Normal);
    EXPECT_EQ(w.model().getCurDupData().id, std::nullopt);
    // The leading "open nil" comes from moving into the task dungeon, before any dungeon info has
    // given a type. On the way out the type is known, hence "exit 5" and "open 5".
    EXPECT_EQ(f.heard, (std::vector<std::string>{"open nil", "enter 5", "cd 3", "plot 5", "finish", "end plot",
                                                 "exit 5", "open 5"}));
    EXPECT_EQ(w.sentNames(), (std::vector<std::string>{"CS_DUP_CHECK", "CS_DUP_APPLY", "CS_DUP_PLAYER_PLOT",
                                                       "CS_DUP_CLIENT_TRIGGER", "CS_DUP_EXIT"}));
}

} // namespace
