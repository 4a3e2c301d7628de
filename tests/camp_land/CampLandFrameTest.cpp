/*
 * Opens the camp land frame together with its map on a wired client, feeds it progress summaries,
 * flags and server messages, and reads back the widgets, bus events and sent requests. The summary
 * goes into the manager, the frame sorts it by progress and shows it as a grid, and jumps of the
 * map arrive as events that the fixture records from before the first opening. Frame and map close
 * together, so tests close the map to get a new frame. The attack flag decides whether the first
 * entry gets an effect, and whether an opening without a given station moves the map.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "camp_land/CampLandGuideTable.h"
#include "camp_land/CampLandOpen.h"
#include "core/common/Lifetime.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/CampLandEvents.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/view/CampLandView.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/common/ThingTipIcon.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/GuideEffectView.h"
#include "game/tip/TipsConst.h"

namespace {

using namespace camptest;
namespace L = CampLandProtocol;
using E = CampLandManager::LocalEvent;
namespace Flag = CampLandConst::FlagKey;
// Views are looked up by these names. Closing kMap also closes the frame, which tests use to start
// a new opening.
constexpr const char* kFrame = "CampLandView";
constexpr const char* kMap = "CampLandMapView";

// Own stations of the shipped tables: 14001 and 14002 need 520, 13001 needs 1500.
constexpr int64_t kSmall = 14001;
constexpr int64_t kSmall2 = 14002;
constexpr int64_t kMiddle = 13001;

// Serves for both the progress summary and the live station list, which differ in the manager call
// that takes them.
L::pt_camp_land land(int64_t id, int64_t value, int camp = 0) {
    L::pt_camp_land r;
    r.set_station_id(id);
    r.set_camp_id(camp);
    r.set_lvl(1);
    r.set_value(value);
    return r;
}

// Where the frame sends the map, in order.
struct FrameJumps : Lifetime {
    std::vector<CampLandManager::AdjustStation> list;
    void on(const CampLandManager::AdjustStation& a) { list.push_back(a); }
};

struct CampLandFrame : CampWire {
    // Declared because the constructor below suppresses the implicit one, and googletest creates
    // the fixture without arguments.
    CampLandFrame() = default;
    explicit CampLandFrame(FixtureOptions options) : CampWire(std::move(options)) {}
    FrameJumps jumps;
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
        info(1, 40);
        // Listening starts before a test can open the frame, so the jump made during opening is
        // recorded too.
        lands().addEventListener<&FrameJumps::on>(E::ADJUST_STATION_POSITION, &jumps);
        wire.settle();
    }
    CampLandManager& lands() { return t.module<CampLandManager>(); }
    void flag(int key, bool on) { t.ctx().modules().get<CampHallFaction>().setFlagValue(key, on); }
    // Entries keep the order given here, so a sorted grid is the work of the frame. An empty
    // argument makes an empty summary.
    void progress(const std::vector<std::pair<int64_t, int64_t>>& entries) {
        std::vector<L::pt_camp_land> list;
        for (const auto& [id, value] : entries) {
            list.push_back(land(id, value));
        }
        lands().parseCampLandProgressInfoMsg(list, int64_t(list.size()));
    }
    // With isDup the frame counts as opened for a particular station and does not send the map to
    // the best entry.
    CampLandView* open(bool isDup = false) {
        openCampLand(t, {.isDup = isDup});
        return frame();
    }
    CampLandView* frame() { return t.ui().getView<CampLandView>(kFrame); }
    // The index is the place after sorting, not the place in the summary handed to progress().
    std::shared_ptr<engine::Widget> entry(size_t i) { return frame()->getProjectGrid()->getCell(i); }
    std::string entryText(size_t i, const char* name) { return entry(i)->seek<engine::Label>(name)->getText(); }
    // Besides collecting the ids, this fails the test if a jump is not a targeted one or would
    // open a page.
    std::vector<int64_t> jumpIds() {
        std::vector<int64_t> ids;
        for (const auto& j : jumps.list) {
            EXPECT_TRUE(j.isTarget);
            EXPECT_FALSE(j.openPage);
            ids.push_back(j.stationId);
        }
        return ids;
    }
    // The effect plays on the entry's widget.
    bool effectOn(size_t i) {
        // The null tests come first, so a missing effect or cell reads as false instead of being
        // dereferenced.
        const auto& effect = frame()->getFirstEntryEffect();
        return effect && entry(i) && effect->getParent() == entry(i).get();
    }
    void tapWidget(const char* name) { t.tap(*frame()->getWidget(name)); }
    void guideAt(int64_t step) {
        GuideManager& g = t.module<GuideManager>();
        g.setCurrentGuideTid(GuideConst::GuideType::CampLandMap);
        g.setCurrentGuideStepId(step);
        // Confirms that the manager took the step. A failure leaves just this helper, and the
        // calling test goes on.
        ASSERT_EQ(g.getCurrentGuideStepId(), step);
    }
};

TEST(CampLandFrameRules, ProgressSortsByRatioWithRecordsWithoutAMaximumLast) {
    auto record = [](int64_t id, int64_t value, std::optional<int64_t> max) {
        StationRemoteVo vo(id);
        L::pt_camp_land r = land(id, value);
        vo.parseBaseMsg(r);
        // Record 2 skips this call while record 4 sets 0, which covers both ways of having no
        // usable maximum.
        if (max) {
            vo.setMaxValue(*max);
        }
        return vo;
    };
    std::vector<StationRemoteVo> list{record(1, 10, 100), record(2, 0, std::nullopt), record(3, 50, 100),
                                      record(4, 5, 0),    record(5, 20, 200),          record(6, 200, 100)};
    // Equal ratios must keep their order, so the sort has to be stable: 1 stays before 5, and 2
    // before 4.
    CampLandView::sortProgress(list);
    std::vector<int64_t> ids;
    for (const auto& vo : list) {
        ids.push_back(vo.getId());
    }
    // 6 (200 %), 3, then 1 and 5 tie at 10 % and keep their order, then 0 % (no maximum above 0).
    EXPECT_EQ(ids, (std::vector<int64_t>{6, 3, 1, 5, 2, 4}));
}

TEST_F(CampLandFrame, AnEmptyListShowsThePlaceholderWithoutJumpOrEffect) {
    // With the flag on, the missing jump and effect can be put down to the empty list alone.
    flag(Flag::CampLandDup, true);
    progress({});
    CampLandView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("imgNone")->isVisible());
    EXPECT_FALSE(v->getWidget("imgLiving")->isVisible());
    EXPECT_TRUE(jumps.list.empty());
    EXPECT_EQ(v->getFirstEntryEffect(), nullptr);
}

TEST_F(CampLandFrame, TheListSortsByProgressAndTheMapJumpsOnceToTheBest) {
    flag(Flag::CampLandDup, true);
    // 52 of 520 is 10 %, 260 of 520 is 50 % and 300 of 1500 is 20 %, so the last two move ahead of
    // the first.
    progress({{kSmall, 52}, {kSmall2, 260}, {kMiddle, 300}});
    CampLandView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("imgLiving")->isVisible());
    EXPECT_FALSE(v->getWidget("imgNone")->isVisible());
    EXPECT_EQ(entryText(0, "labPro"), "50%");
    EXPECT_EQ(entryText(1, "labPro"), "20%");
    EXPECT_EQ(entryText(2, "labPro"), "10%");
    EXPECT_EQ(entryText(0, "labName"), "北原据点");
    EXPECT_EQ(jumpIds(), (std::vector<int64_t>{kSmall2}));
    EXPECT_TRUE(effectOn(0));
    // A new summary redraws the list but does not move the map again.
    progress({{kMiddle, 1200}, {kSmall2, 260}});
    EXPECT_EQ(entryText(0, "labName"), "东谷据点");
    EXPECT_EQ(jumpIds(), (std::vector<int64_t>{kSmall2}));
    EXPECT_TRUE(effectOn(0));
}

TEST_F(CampLandFrame, WithoutAnAffordableAttackTheMapStaysAndNoEffectShows) {
    flag(Flag::CampLandDup, false);
    progress({{kSmall, 52}});
    CampLandView* v = open();
    EXPECT_TRUE(jumps.list.empty());
    EXPECT_EQ(v->getFirstEntryEffect(), nullptr);
    // The flag turning on lights the first entry in view; the map does not jump afterwards.
    flag(Flag::CampLandDup, true);
    EXPECT_TRUE(effectOn(0));
    EXPECT_TRUE(jumps.list.empty());
    flag(Flag::CampLandDup, false);
    EXPECT_EQ(v->getFirstEntryEffect(), nullptr);
}

TEST_F(CampLandFrame, OpenedForAStationTheMapDoesNotJumpButTheEffectShows) {
    flag(Flag::CampLandDup, true);
    progress({{kSmall, 52}, {kSmall2, 260}});
    // The list would make the map jump to 14002 in a plain opening; isDup is what holds it back.
    CampLandView* v = open(true);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isOpenedForStation());
    EXPECT_TRUE(jumps.list.empty());
    EXPECT_TRUE(effectOn(0));
}

TEST_F(CampLandFrame, AnEntryTapCentresTheMapAndKeepsTheEffectOffUntilTheNextOpening) {
    flag(Flag::CampLandDup, true);
    progress({{kSmall, 52}, {kSmall2, 260}});
    // Opened for a station so that no opening jump is recorded and jumpIds() holds the tap's jump
    // alone.
    open(true);
    // Entry 1 is 14001: its 10 % sorts behind the 50 % of 14002.
    t.tap(*entry(1)->seekByName("btnItem"));
    EXPECT_EQ(jumpIds(), (std::vector<int64_t>{kSmall}));
    EXPECT_EQ(lands().getLandViewFlagState(), false);
    EXPECT_EQ(frame()->getFirstEntryEffect(), nullptr);
    // Switched off and on again, because the flag is already on and this gives a real change to
    // react to.
    flag(Flag::CampLandDup, false);
    flag(Flag::CampLandDup, true);
    progress({{kSmall, 52}, {kSmall2, 260}});
    EXPECT_EQ(frame()->getFirstEntryEffect(), nullptr) << "neither the flag nor a redraw brings it back";
    // The suppression lasts as long as this opening, so the frame must be gone before the effect
    // can return.
    t.ui().close(kMap);
    ASSERT_FALSE(t.ui().isOpened(kFrame));
    open(true);
    EXPECT_TRUE(effectOn(0));
}

TEST_F(CampLandFrame, PercentagesFollowTheLiveRecordAndAreNotCapped) {
    // By the summary, 14001 would show 52 of 520, or 10 %. The live value of 780 has to win and
    // gives 150 %. Station 99999 stands for an id without a table row.
    progress({{kSmall, 52}, {99999, 10}});
    // The map's live record of the station is ahead of the summary.
    lands().parseCampLandListMsg(std::vector{land(kSmall, 780)});
    open();
    EXPECT_EQ(entryText(0, "labPro"), "150%");
    // A station without a row has no maximum: it sorts last and shows 0, no division by zero.
    EXPECT_EQ(entryText(1, "labPro"), "0%");
    EXPECT_EQ(entryText(1, "labName"), "");
}

TEST_F(CampLandFrame, TheShopButtonShowsOnlyWithGoodsToBuy) {
    namespace G = CampLandConst::GoodsState;
    struct Case {
        std::vector<int> states;
        bool shown;
    };
    // One good in the Buy state is enough, whatever the others are. The button starts from hidden
    // cases and must appear in the last one without the window being reopened.
    const Case cases[] = {{{}, false}, {{G::NoneActive, G::NoneFinish}, false}, {{G::NoneFinish, G::Buy}, true}};
    open();
    for (const Case& c : cases) {
        // A new message per case, otherwise the goods of earlier cases would stay in its list.
        L::SC_CAMP_LAND_SHOP_INFO m;
        m.set_camp_id(1);
        int64_t id = 1;
        for (int state : c.states) {
            L::pt_camp_land_goods* g = m.add_list();
            g->set_id(id++);
            g->set_tid(10013);
            g->set_post_id(1400101);
            g->set_state(state);
        }
        wire.receive(m);
        EXPECT_EQ(frame()->getWidget("btnShop")->isVisible(), c.shown) << c.states.size();
    }
}

TEST_F(CampLandFrame, RedPointsFollowTheFlags) {
    // Set before opening, to check that the frame reads the flags at the start; the changes
    // further down reach it while it is open.
    flag(Flag::CampLandAward, true);
    open();
    // The red point is a child widget with a fixed name, so having that child means being badged.
    auto badged = [&](const char* name) { return frame()->getWidget(name)->getChildByName(ThingTipIcon::kAreaName) != nullptr; };
    EXPECT_TRUE(badged("btnProfit"));
    EXPECT_FALSE(badged("btnShop"));
    flag(Flag::CampLandShop, true);
    flag(Flag::CampLandAward, false);
    EXPECT_TRUE(badged("btnShop"));
    EXPECT_FALSE(badged("btnProfit"));
}

TEST_F(CampLandFrame, AFactionUpdateAsksForTheProgressAgain) {
    open();
    wire.settle();
    // Counted after settling, so that requests from the opening are not mistaken for the new one.
    // The check below is relative because opening may ask more than once.
    const size_t before = wire.sent<L::CS_CAMP_LAND_INFOS>();
    EXPECT_GE(before, 1u) << "asked on opening";
    info(1, 41);
    wire.settle();
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_INFOS>(), before + 1);
}

TEST_F(CampLandFrame, TheMenuButtonsReachTheirWindows) {
    open();
    BusRecorder globals(t.bus(), Event::CAMP_LAND_OPEN_INFORMATION_VIEW);
    BusRecorder ear(lands(), E::OPEN_WAR_INFO_VIEW, E::OPEN_PROFIT_VIEW);
    tapWidget("btnHelp");
    EXPECT_TRUE(t.ui().isOpened(std::string(TipsConst::TipsType::HelpTipsView)));
    t.ui().close(std::string(TipsConst::TipsType::HelpTipsView));
    // Each opens a window over the frame, closed before the next tap.
    for (const char* name : {"btnInfo", "btnArmy", "btnProfit"}) {
        tapWidget(name);
        t.ui().closeByStyle(UIDefine::MODAL);
    }
    // btnInfo announces itself on the global bus, while btnArmy and btnProfit go through the
    // manager's own events, in the order tapped.
    EXPECT_EQ(globals.lines, (std::vector<std::string>{"CAMP_LAND_OPEN_INFORMATION_VIEW"}));
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"OPEN_WAR_INFO_VIEW", "OPEN_PROFIT_VIEW"}));
}

TEST_F(CampLandFrame, TheSideMenuAndTheProgressPanelSlide) {
    flag(Flag::CampLandDup, true);
    progress({{kSmall, 52}});
    CampLandView* v = open();
    auto menu = v->getWidget("imgFunc");
    auto arrow = v->getWidget("btnState")->seekByName("imgArrow");
    // x 36 is the extended place of the menu and 394 the folded one. The arrow is mirrored, with
    // scale -1, while the menu is extended.
    EXPECT_DOUBLE_EQ(menu->getPosition().x, 36);
    EXPECT_DOUBLE_EQ(arrow->getScale().x, -1);
    tapWidget("btnState");
    t.advance(0.1);
    EXPECT_DOUBLE_EQ(arrow->getScale().x, -1) << "un-mirrored when the slide ends";
    // Together with the 0.1 s above this runs past the end of the slide, where the position must
    // be exact and the arrow turns back.
    t.advance(0.3);
    EXPECT_FALSE(v->isMenuExtended());
    EXPECT_DOUBLE_EQ(menu->getPosition().x, 394);
    EXPECT_DOUBLE_EQ(arrow->getScale().x, 1);
    tapWidget("btnState");
    EXPECT_DOUBLE_EQ(arrow->getScale().x, -1) << "mirrored at once";
    t.advance(0.3);
    EXPECT_DOUBLE_EQ(menu->getPosition().x, 36);

    // The effect has to be there first, or its absence after hiding would show nothing.
    ASSERT_NE(v->getFirstEntryEffect(), nullptr);
    tapWidget("btnHide");
    EXPECT_EQ(v->getFirstEntryEffect(), nullptr) << "hiding the panel takes the effect off";
    t.advance(0.3);
    // The panel becomes invisible once it has slid out, and wtShow takes its place. On the way
    // back wtShow goes at once, before the panel has arrived.
    EXPECT_FALSE(v->getWidget("wtProject")->isVisible());
    EXPECT_TRUE(v->getWidget("wtShow")->isVisible());
    tapWidget("btnShow");
    EXPECT_FALSE(v->getWidget("wtShow")->isVisible());
    t.advance(0.3);
    EXPECT_DOUBLE_EQ(v->getWidget("wtProject")->getPosition().x, 0);
    EXPECT_TRUE(effectOn(0));
}

struct CampLandFrameGuide : CampLandFrame {
    // The guide setup is an option of the client, so it has to be passed while the fixture is
    // built and can't be added in SetUp.
    CampLandFrameGuide() : CampLandFrame(withMapGuide()) {}
};

TEST_F(CampLandFrameGuide, AtTheGuardedGuideStepsTapsOnlyShakeTheArrow) {
    for (int64_t step : {GuideConst::GuideStep::Three, GuideConst::GuideStep::Five}) {
        // The summary gives the grid an entry to tap; without one, entry(0) would have nothing to
        // offer.
        progress({{kSmall, 52}});
        open(true);
        ASSERT_TRUE(frame());
        guideAt(step);
        // The recorders are created anew in each pass, so the counts of step Three don't run into
        // those of step Five.
        BusRecorder globals(t.bus(), Event::FORCE_GUIDE_MASK_CLICK, Event::CAMP_LAND_OPEN_INFORMATION_VIEW);
        BusRecorder ear(lands(), E::OPEN_WAR_INFO_VIEW, E::OPEN_PROFIT_VIEW);
        jumps.list.clear();
        const bool extended = frame()->isMenuExtended();
        for (const char* name : {"btnInfo", "btnArmy", "btnProfit", "btnState", "btnHelp"}) {
            tapWidget(name);
        }
        t.tap(*entry(0)->seekByName("btnItem"));
        // Five buttons and one list entry make six taps, and each reports a click on the guide
        // mask instead of doing its work.
        EXPECT_EQ(globals.only("FORCE_GUIDE_MASK_CLICK").size(), 6u) << step;
        EXPECT_TRUE(globals.only("CAMP_LAND_OPEN_INFORMATION_VIEW").empty()) << step;
        EXPECT_TRUE(ear.lines.empty()) << step;
        EXPECT_TRUE(jumps.list.empty()) << step;
        EXPECT_EQ(frame()->isMenuExtended(), extended) << step;
        EXPECT_FALSE(t.ui().isOpened(std::string(TipsConst::TipsType::HelpTipsView))) << step;
        tapWidget("btnClose");
        EXPECT_FALSE(t.ui().isOpened(kFrame)) << "the close button still closes at step " << step;
        EXPECT_FALSE(t.ui().isOpened(kMap));
    }
}

TEST_F(CampLandFrame, TheShopHighlightOpensOnceAndClosesWithTheFrame) {
    open();
    UI& ui = t.ui();
    lands().dispatchEvent(E::ADD_SHOP_EFFECT);
    auto* effect = ui.getView<GuideEffectView>("GuideEffectView");
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->getCornerOverlay());
    EXPECT_TRUE(effect->getCornerOverlay()->isVisible());
    // The highlight was opened by the frame, so it goes away with it even though the map is what
    // gets closed.
    ui.close(kMap);
    EXPECT_FALSE(ui.isOpened("GuideEffectView"));

    // Open already: the frame leaves it as it is.
    open();
    ui.open("GuideEffectView");
    // Looked up again because the earlier pointer belongs to the view that was closed above.
    effect = ui.getView<GuideEffectView>("GuideEffectView");
    // The overlay may not exist yet, hence the null test before its visibility is read. The same
    // expression is compared after the event.
    const bool shownBefore = effect->getCornerOverlay() && effect->getCornerOverlay()->isVisible();
    lands().dispatchEvent(E::ADD_SHOP_EFFECT);
    EXPECT_EQ(effect->getCornerOverlay() && effect->getCornerOverlay()->isVisible(), shownBefore);
}

TEST_F(CampLandFrame, CloseWaitsForTheMapsFirstBuild) {
    open();
    // Set by hand after opening to put the map back into its unfinished state, in which a tap on
    // close is refused with a toast.
    lands().setMapInitState(false);
    tapWidget("btnClose");
    // Gives a wrongly accepted close time to happen and the toast time to show.
    t.advance(1);
    EXPECT_TRUE(t.ui().isOpened(kFrame));
    EXPECT_TRUE(t.ui().isOpened(kMap));
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), lang(70013));
    lands().setMapInitState(true);
    tapWidget("btnClose");
    EXPECT_FALSE(t.ui().isOpened(kFrame));
    EXPECT_FALSE(t.ui().isOpened(kMap)) << "closing the frame closes the map";
}

TEST_F(CampLandFrame, TheEditPanelTakesOnlyAWholeStationNumber) {
    CampLandEditModelManager& editor = t.module<CampLandEditModelManager>();
    open();
    EXPECT_FALSE(frame()->getWidget("wtEdit")->isVisible()) << "edit mode is off";
    t.ui().close(kMap);
    // Turned on while the frame is closed, so the next opening is the one that shows the panel.
    editor.startEditModel();
    open();
    ASSERT_TRUE(frame()->getWidget("wtEdit")->isVisible());
    auto box = frame()->getWidget<engine::EditBox>("editbox");
    EXPECT_EQ(box->getPlaceholder(), lang(70011));
    struct Case {
        const char* text;
        int64_t selected;
    };
    // The cases build on each other: rejected text keeps the station picked before it. "12a"
    // therefore leaves 12001 and is not read as 12, " 14002 " is accepted despite its spaces, and
    // the last three leave 14002 in place.
    const Case cases[] = {{"12001", 12001}, {"12a", 12001}, {" 14002 ", 14002}, {"", 14002}, {"1.5", 14002},
                          {"-", 14002}};
    for (const Case& c : cases) {
        box->setText(c.text);
        tapWidget("btnStation");
        EXPECT_EQ(editor.getSelectStaion(), c.selected) << "'" << c.text << "'";
    }
    // Finishing works here because the rejected inputs left 14002 selected.
    tapWidget("btnFinish");
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(editor.getSelectStaion(), 0) << "the picked station is stored and cleared";
}

} // namespace
