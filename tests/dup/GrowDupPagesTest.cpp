/*
 * Drives the trace panel and the growth tab as a player would: server messages go in, buttons are
 * tapped, and the tests read widget texts, bar percentages, toasts and bus events. Trace panel
 * tests enter a dungeon first, because the panel shows the run in progress, while tab tests send a
 * panel message before opening the tab. Time moves when a test advances it, which is how
 * cooldowns, effect limits and queued toasts are reached. A closed window needs a frame before its
 * clean-up can be checked or the next one is opened, and recorded events are cleared between the
 * steps of a long test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DupBusText.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "dup/GrowDupWire.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/dup/DupEvents.h"
#include "game/dup/growDup/view/GrowDupInfoView.h"
#include "game/dup/growDup/view/GrowDupTab.h"
#include "game/dup/view/TowerMainView.h"
#include "game/duplicate/DupEvents.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/scene/SceneEvents.h"
#include "game/tip/PropsGrid.h"

namespace {

using namespace growtest;

// Inherits the base constructors so that a derived fixture can pass its own FixtureOptions, as
// GrowPagesGuide does with its guide table.
struct GrowPages : GrowWire {
    using GrowWire::GrowWire;
    UI& ui() { return t.ui(); }
    // The cast gives null when the window did not open or has another type, so callers check the
    // pointer before using it.
    GrowDupInfoView* openInfo() { return dynamic_cast<GrowDupInfoView*>(ui().open("GrowDupInfoView")); }
    GrowDupTab* openTab() { return dynamic_cast<GrowDupTab*>(ui().open("GrowDupTab")); }
    // Progress and start time default to 0, which the tests use on purpose: a goal without a
    // maximum, and a message that must leave the time line alone. The language id is fixed at 9153
    // for comparison with labLang.
    void traceMsg(int64_t dupId, int64_t mission, int64_t cur = 0, int64_t max = 0, int64_t start = 0) {
        GP::SC_DUP_TRANS_TRACE m;
        m.set_dup_id(dupId);
        m.set_mission_id(mission);
        m.set_cur_progress(cur);
        m.set_max_progress(max);
        m.set_start_time(start);
        m.set_mission_language(9153);
        receive(m);
    }
    void egg(int64_t maxHp, int64_t hp) {
        GP::SC_DUP_TRANS_EGG_HP_SYNC m;
        m.set_max_hp(maxHp);
        m.set_hp(hp);
        receive(m);
    }
    // Takes pairs of star type and state. It sets no count, so a star with a deadline has to be
    // built by hand.
    void stars(int64_t dupId, std::vector<std::pair<int64_t, int64_t>> typeState) {
        duptest::P::SC_DUP_STAR_PUSH m;
        m.set_dup_id(dupId);
        for (auto [type, state] : typeState) {
            auto* s = m.add_star_list();
            s->set_type(type);
            s->set_state(state);
        }
        receive(m);
    }
    // Gives the text without markup. A check on colour has to read getText() instead.
    std::string richText(View& v, std::string_view name) {
        return v.getWidget<engine::RichLabel>(name)->getPlainText();
    }
    std::string label(View& v, std::string_view name) { return v.getWidget<engine::Label>(name)->getText(); }
    // Toasts show one after another: waits until the text has been shown.
    bool toasted(const std::string& text) {
        // Looks up to 20 times, half a second apart, so a missing toast costs 10 s of test time.
        // That time also runs down any cooldown in progress, and a caller's later timings must
        // allow for it.
        for (int i = 0; i < 20; ++i) {
            const auto shown = t.toasts();
            if (std::find(shown.begin(), shown.end(), text) != shown.end()) {
                return true;
            }
            t.advance(0.5);
        }
        return false;
    }
    double bar(View& v, std::string_view name) { return v.getWidget<engine::ProgressBar>(name)->getPercent(); }
};

// The trace panel.

TEST_F(GrowPages, TraceShowsTheProgressOfEachKindWithoutDividingByZero) {
    enterGrow(kTitan1, kTitan1Scene, 3);
    GrowDupInfoView* v = openInfo();
    ASSERT_NE(v, nullptr);
    traceMsg(kTitan1, 3);
    // The titan's bar follows the mission number, not the progress fields, which are 0 here:
    // mission 3 of 4 gives 75.
    EXPECT_DOUBLE_EQ(bar(*v, "pb"), 75);
    EXPECT_EQ(label(*v, "labBar"), "3/4");
    EXPECT_EQ(label(*v, "labGrowName"), "成长副本4101");
    EXPECT_EQ(richText(*v, "richDesc2"), text(9138));
    EXPECT_TRUE(v->getWidget("wt2")->isVisible());
    EXPECT_FALSE(v->getWidget("labLang")->isVisible());
    // Kept from a message without a start time, to compare with the soul run's panel further down.
    const std::string timeLine = richText(*v, "richEndTime");
    EXPECT_EQ(v->currentDupId(), kTitan1);
    v->close();

    backToWorld();
    enterGrow(kSoul1, kSoul1Scene, 2);
    v = openInfo();
    traceMsg(kSoul1, 1, 5, 0);
    EXPECT_DOUBLE_EQ(bar(*v, "pb"), 0) << "a goal without a maximum";
    EXPECT_EQ(label(*v, "labBar"), "5/0");
    EXPECT_EQ(label(*v, "labLang"), text(9153));
    // The soul dungeon uses the progress fields: 3 of 12 is 25 percent.
    traceMsg(kSoul1, 1, 3, 12);
    EXPECT_DOUBLE_EQ(bar(*v, "pb"), 25);
    EXPECT_EQ(richText(*v, "richEndTime"), timeLine) << "start_time 0 keeps the time line";
}

TEST_F(GrowPages, EggHitsPlayTheirEffectAtMostOncePerOneAndAHalfSeconds) {
    enterGrow(kTitan1, kTitan1Scene, 3);
    GrowDupInfoView* v = openInfo();
    ASSERT_NE(v, nullptr);
    EXPECT_DOUBLE_EQ(bar(*v, "pb1"), 0) << "before any report the maximum is 0";
    EXPECT_EQ(label(*v, "labBar1"), "0/0");
    egg(100, 90);
    EXPECT_EQ(v->eggEffectsPlayed(), 0) << "nothing stored before: no hit";
    // The hp falls from 90 to 80, the first drop against a stored value, and this starts the 1.5 s
    // in which further hits stay silent.
    egg(100, 80);
    EXPECT_EQ(v->eggEffectsPlayed(), 1);
    t.advance(1.0);
    egg(100, 70);
    EXPECT_EQ(v->eggEffectsPlayed(), 1);
    // 1.0 + 0.6 = 1.6 s since the first effect, just past the limit, so the next hit plays again.
    t.advance(0.6);
    egg(100, 60);
    EXPECT_EQ(v->eggEffectsPlayed(), 2) << "the first report's clearing fired at 1.5 s";
    EXPECT_DOUBLE_EQ(bar(*v, "pb1"), 60);
    EXPECT_EQ(label(*v, "labBar1"), "60/100");
    t.advance(2.0);
    // Raises the stored hp to 200 so that the coming 100 is a drop. With the 2 s wait the time
    // limit is over too, which leaves the report being equal to its maximum as the reason for
    // silence.
    grow().setEggHp(200);
    egg(100, 100);
    EXPECT_EQ(v->eggEffectsPlayed(), 2) << "a report equal to the maximum never plays";
}

TEST_F(GrowPages, DarkStarsPlayTheirEffectOnlyAfterActivation) {
    enterGrow(kSoul1, kSoul1Scene, 2);
    ui().close("GrowDupInfoView"); // the HUD's mode opened it
    t.frames(1);
    // Arrives while the panel is closed, so the panel opened next has to fill itself from stored
    // stars. State 1 shows as Icon_55 and state 2 as Icon_56.
    stars(kSoul1, {{1, 1}, {2, 2}, {3, 2}});
    GrowDupInfoView* v = openInfo();
    ASSERT_NE(v, nullptr);
    const int before = v->darkStarEffectsPlayed();
    EXPECT_EQ(v->getWidget<engine::Picture>("imgStar1")->getTexture(), "common2.Icon_55.png");
    EXPECT_EQ(v->getWidget<engine::Picture>("imgStar2")->getTexture(), "common2.Icon_56.png");
    EXPECT_EQ(v->darkStarEffectsPlayed(), before) << "the first fill plays none";
    // Two stars in state 2 give two effects, although neither state has changed since the first
    // push.
    stars(kSoul1, {{2, 2}, {3, 2}});
    EXPECT_EQ(v->darkStarEffectsPlayed(), before + 2);
}

TEST_F(GrowPages, APastTimeStarDeadlineWritesZeroTime) {
    t.ctx().gameManager().setServerTime(1'800'000'000);
    enterGrow(kSoul1, kSoul1Scene, 2);
    GrowDupInfoView* v = openInfo();
    ASSERT_NE(v, nullptr);
    duptest::P::SC_DUP_STAR_PUSH m;
    m.set_dup_id(kSoul1);
    auto* s = m.add_star_list();
    s->set_type(2);
    s->set_state(1);
    // For this star the count holds the deadline as a time. Five seconds ago would leave -5 s,
    // which must show as zero and not as a negative time.
    s->set_count(t.ctx().gameManager().getClientTime() - 5);
    receive(m);
    EXPECT_EQ(richText(*v, "richEndTime"), text(9164) + "00:00:00");
}

TEST_F(GrowPages, DropAndGuardButtons) {
    enterGrow(kTitan1, kTitan1Scene, 3);
    GrowDupInfoView* v = openInfo();
    ASSERT_NE(v, nullptr);
    BusRecorder rec{bus(), Event::OPEN_GROW_DUP_BAG, Event::START_GUARDIAN_COOLING_TIME, Event::GROW_DUP_TRANS_RETUEN};
    // Entering the dungeon may have left the bag window open over the button, so it is closed
    // before the tap.
    ui().close("GrowDupTempBagView");
    t.tap(*v->getWidget("btnBossDrop"));
    EXPECT_EQ(rec.lines, std::vector<std::string>{"OPEN_GROW_DUP_BAG nil"}) << "before any trace";
    ui().close("GrowDupTempBagView");
    t.frames(1);
    rec.clear();

    t.tap(*v->getWidget("btn"));
    // The cooling starts before the return is requested, and a second tap is already refused by
    // then.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"START_GUARDIAN_COOLING_TIME true", "GROW_DUP_TRANS_RETUEN"}));
    EXPECT_EQ(v->getWidget("btn")->seek<engine::Label>("labTimeDesc")->getText(), text(9161) + "（10s）");
    rec.clear();
    t.advance(2.0);
    t.tap(*v->getWidget("btn"));
    EXPECT_TRUE(rec.lines.empty()) << "cooling: nothing is sent";
    EXPECT_TRUE(toasted(text(9162)));
    // At least 2 + 9 = 11 s have passed since the first tap, more than the 10 s cooling, so the
    // label loses its seconds.
    t.advance(9.0);
    EXPECT_EQ(v->getWidget("btn")->seek<engine::Label>("labTimeDesc")->getText(), text(9161));
}

// The tab.

TEST_F(GrowPages, TabOpensOnTheChoiceAndShowsTriesDescriptionsAndAwards) {
    panel(2, 3, {tier(0, {.buyed = 3})});
    GrowDupTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(sent<GP::CS_DUP_TRANS_PANEL>(), 1u);
    EXPECT_EQ(tab->selectedSubType(), 2);
    EXPECT_EQ(tab->selectedLayerTab(), 1);
    EXPECT_EQ(tab->shownDupId(), kSoul1);
    EXPECT_EQ(tab->layerTabCount(), 3u);
    // 2 free tries, none used, plus 3 bought make 5. The number after the slash is the free tries
    // alone, so the first can exceed it.
    EXPECT_EQ(richText(*tab, "richNum"), "5/2");
    EXPECT_EQ(label(*tab, "labDesc1"), "灵魂结晶");
    EXPECT_EQ(label(*tab, "labEnterDesc"), text(9153));
    EXPECT_TRUE(tab->getWidget("countArea2")->isVisible());
    // Award rows: 300011 shows its first item and stops at the experience item; 300012
    // begins with one and stays empty; 300013 shows three of four.
    EXPECT_EQ(tab->awardGridCount(), 4u);
    // Rows and cells are numbered from 1, as in the widget names.
    auto cellShown = [&](int row, int k) {
        return tab->getWidget("conGrids" + std::to_string(row))
            ->seekByName("imgGrid_" + std::to_string(k))
            ->isVisible();
    };
    EXPECT_TRUE(cellShown(1, 1));
    EXPECT_FALSE(cellShown(1, 2));
    EXPECT_FALSE(cellShown(2, 1));
    EXPECT_TRUE(cellShown(3, 3));
    EXPECT_EQ(tab->getViewTitle(), "growdupTitle2");
    tab->close();
    t.frames(1);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), 0u) << "deactivation gives every grid back";
}

TEST_F(GrowPages, TabEnterSweepAndBuy) {
    BusRecorder rec{bus(), Event::ENTER_GROW_DUP, Event::DUP_SWEEP, Event::OPEN_GROW_ALERT_VIEW,
                    Event::CLOSE_TOWER_VIEW};
    // Not passed, no tries: entered anyway.
    panel(2, 3, {tier(0, {.today = 2})});
    GrowDupTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(richText(*tab, "richNum"), "0/2");
    // The colour is part of the markup, which richText() strips, so the raw text is searched.
    EXPECT_EQ(tab->getWidget<engine::RichLabel>("richNum")->getText().find("#ff3636") != std::string::npos, true);
    t.tap(*tab->getWidget("btnEnter"));
    EXPECT_EQ(rec.lines, std::vector<std::string>{"ENTER_GROW_DUP 4001"});
    // Entering stores the sub type and layer, which the hub can later use to bring the player back
    // to the same layer.
    EXPECT_EQ(grow().getLastSelectedTypeAndSubType(), (GrowTabChoice{2, 1}));
    tab->close();
    t.frames(1);
    rec.clear();

    // Passed with no tries: the buy-tries flow.
    panel(2, 3, {tier(0, {.today = 2}, {layer(kSoul1, {1}, 1)})});
    tab = openTab();
    // Picks the layer explicitly, so the step does not depend on which one the tab opens on.
    tab->setLvTab(1, false);
    t.tap(*tab->getWidget("btnEnter"));
    EXPECT_EQ(rec.lines, std::vector<std::string>{"OPEN_GROW_ALERT_VIEW 4001 true"});
    tab->close();
    t.frames(1);
    ui().close("GrowDupAlertView");
    t.frames(1);
    rec.clear();

    // Passed, sweepable, tries left: a sweep; three stars but not sweepable: entered.
    panel(2, 3, {tier(0, {.today = 0}, {layer(kSoul1, {1, 2, 3}, 1), layer(kSoul2, {1, 2, 3}, 0)})});
    tab = openTab();
    tab->setLvTab(1, false);
    EXPECT_EQ(label(*tab, "labEnterDesc"), text(9154));
    t.tap(*tab->getWidget("btnEnter"));
    // Layer 2 has the same three stars but no sweep permission, so stars alone do not turn Enter
    // into a sweep.
    tab->setLvTab(2, false);
    EXPECT_EQ(label(*tab, "labEnterDesc"), text(9155));
    EXPECT_EQ(tab->getWidget("btnSweep")->seek<engine::Picture>("imgBg")->getTexture(), "component2.Btn_10.png");
    t.tap(*tab->getWidget("btnEnter"));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"DUP_SWEEP 4001 1 0 false", "ENTER_GROW_DUP 4002"}));
    rec.clear();

    // The limit reached: a VIP below the top opens the window in VIP mode, at the top a toast.
    timesUpdate(tier(0, {.buy = 3}));
    t.tap(*tab->getWidget("btnAddNum"));
    EXPECT_EQ(rec.lines, std::vector<std::string>{"OPEN_GROW_ALERT_VIEW 4002 false"});
    ui().close("GrowDupAlertView");
    t.frames(1);
    rec.clear();
    t.module<RoleManager>().getRoleBaseVo().setVipLv(9);
    t.tap(*tab->getWidget("btnAddNum"));
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_TRUE(toasted(text(9157)));

    // The previous layer not passed, the level too low, standing in the dungeon.
    panel(2, 3, {tier(0, {.today = 0})});
    tab->setLvTab(3, false);
    t.tap(*tab->getWidget("btnEnter"));
    EXPECT_TRUE(toasted(text(31105)));
    // The layer before is still not passed, yet the level's message is the one expected now: the
    // level is checked ahead of it.
    level(10);
    t.tap(*tab->getWidget("btnEnter"));
    EXPECT_TRUE(toasted("60" + text(9156)));
    level(60);
    // Standing in the dungeon comes before the check on the previous layer, which would still
    // refuse. The tap just closes the hub and sends no enter event.
    setScene(14003, SceneType::Duplicate);
    rec.clear();
    t.tap(*tab->getWidget("btnEnter"));
    EXPECT_EQ(rec.lines, std::vector<std::string>{"CLOSE_TOWER_VIEW"});
}

TEST_F(GrowPages, TierThreeUpdateRefreshesWithoutRebuildingAndTierTabsRefuseWhenClosed) {
    panel(2, 3, {});
    GrowDupTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    const int builds = tab->layerBuilds();
    // Tier 0 is on show, so an update for tier 3 must not rebuild the layer tabs.
    timesUpdate(tier(3, {.buyed = 1}));
    EXPECT_EQ(tab->layerBuilds(), builds);
    timesUpdate(tier(0, {.buyed = 1}));
    EXPECT_EQ(tab->layerBuilds(), builds + 1) << "the shown tier's update selects it again";
    EXPECT_EQ(richText(*tab, "richNum"), "3/2");

    // The castle: its one layer (number 7) is layer tab 1.
    t.tap(*tab->tierTab(5));
    EXPECT_EQ(tab->selectedSubType(), 5);
    EXPECT_EQ(tab->layerTabCount(), 1u);
    EXPECT_EQ(tab->shownDupId(), kCastle7);
    EXPECT_EQ(grow().getSelectedTabType(), 5);
    t.tap(*tab->tierTab(5));
    // One build came from the tier 0 update and one from the first tap on the castle. The second
    // tap adds none.
    EXPECT_EQ(tab->layerBuilds(), builds + 2) << "the selected tab again changes nothing";

    t.module<ModuleOpenManager>().setModuleOpen(Fn::GrowDupTitan, false);
    // A closed function refuses the tap with a toast and leaves the castle selected.
    t.tap(*tab->tierTab(3));
    EXPECT_EQ(tab->selectedSubType(), 5);
    EXPECT_TRUE(toasted(LanguageUtil::getLanguage(9142, 1, 60)));
    t.tap(*tab->placeholderTab(1));
    EXPECT_TRUE(toasted(text(9144)));
}

// A guide table with the second growth guide's four steps.
std::string growGuideTable() {
    const std::string step = "{ taskword = 8200, open_module = 0, item_id = {} }";
    // The key is taken from the constant, so the row is found under the same id the test sets as
    // the current guide.
    return "return { [" + std::to_string(GuideConst::GuideType::GrowDup2) +
           "] = { id = 0, open_mode = 2, task_state = 2, is_restart = 1, module_id = 2132, next_guide = 0, "
           "guide_step = { " +
           step + ", " + step + ", " + step + ", " + step + " }, view = \"\" } }";
}

struct GrowPagesGuide : GrowPages {
    // The table goes in through the constructor because the configuration files are part of the
    // fixture's options.
    GrowPagesGuide() : GrowPages(FixtureOptions{.files = {{"config/guide.tbl", growGuideTable()}}}) {}
};

TEST_F(GrowPagesGuide, TabUnderTheGrowthGuideSelectsItsLayerAndReportsStepFourOnEnter) {
    panel(2, 3, {});
    auto& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::GrowDup2);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    // Confirms that the step was accepted, as the layer expected below depends on it.
    ASSERT_EQ(guide.getCurrentGuideStepId(), GuideConst::GuideStep::Three);
    BusRecorder rec{bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE};
    GrowDupTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->selectedSubType(), 2);
    // An empty panel would normally open layer 1; the guide's step three moves the choice to layer
    // 2.
    EXPECT_EQ(tab->selectedLayerTab(), 2);
    t.tap(*tab->getWidget("btnEnter"));
    ASSERT_FALSE(rec.lines.empty());
    // rfind with position 0 matches at the start alone, so this compares the beginning of the line
    // and ignores what follows.
    EXPECT_EQ(rec.lines.front().rfind("GUIDE_EVENT_GUIDE_STEP_CHANGE 4 false", 0), 0u);
}

} // namespace

namespace {

using namespace growtest;

TEST_F(GrowPages, TheHubHandsTheTabALinkedSubTypeOrTheLastEnteredLayer) {
    panel(2, 3, {tier(0, {.today = 2}, {layer(kSoul1, {1, 2, 3}), layer(kSoul2, {1})})});
    GrowDupTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // Layer 3 is stored without being entered, so that the tab can reach it through this memory
    // and not through its own record of passed layers.
    grow().setLastSelectedTypeAndSubType(2, 3);
    tab->setParam(ViewArgs::typed(TowerMainView::Args{2, std::nullopt, true}));
    EXPECT_EQ(tab->selectedSubType(), 2);
    EXPECT_EQ(tab->selectedLayerTab(), 3);
    EXPECT_EQ(tab->shownDupId(), kSoul3);
    // The stored pair is still sub type 2, layer 3, but the linked sub type 5 decides.
    tab->setParam(ViewArgs::typed(TowerMainView::Args{2, int64_t(5), std::nullopt}));
    EXPECT_EQ(tab->selectedSubType(), 5);
    EXPECT_EQ(tab->getViewTitle(), "growdupTitle5");
}

} // namespace
