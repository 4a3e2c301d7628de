/*
 * Checks the skill bar that replaces the normal skill panel while the role drives a mech. A
 * non-zero make-up id in the faction war brings the bar up and 0 brings the panel back, so the
 * tests switch bars through the role and never open one directly. Button touches come out as bus
 * requests or toasts, while cooldowns, shortcuts and auto-battle reach the bar from their
 * managers. The bar must be up before its widgets are looked up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/StatePicture.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/AutoFightManager.h"
#include "game/cool/CoolManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/fight/FightEvents.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/view/sub/MakeUpSkillHoldView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"
#include "game/tip/Alert.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "hud_skill/HudSkillSupport.h"

namespace {

using SkillPos = SkillConst::SkillPos;
constexpr int64_t kMechNormal = 7100;
constexpr int64_t kMechSkill = 7101;
constexpr int64_t kMech = 203;

// Gives the role two skills with cooldowns of 1000 and 5000 ms and puts them in the slots behind
// btnGeneralAttack and btnSkill1, before a scene opens any bar.
struct MakeUpSkillHoldViewTest : ::testing::Test {
    MakeUpSkillHoldViewTest() : t(Start::NoWindows) {
        t.advance(1.0);
        skills().setSkillVoList({SkillVo{kMechNormal, 1, 0, 1000, true}, SkillVo{kMechSkill, 1, 0, 5000, true}});
        skills().setShortCutList({{int(SkillPos::Normal), ShortCutVo{kMechNormal, "n", false, SkillPos::Normal}},
                                  {2, ShortCutVo{kMechSkill, "s", false, SkillPos::Skill_2}}});
    }
    SkillManager& skills() { return t.module<SkillManager>(); }
    RoleBaseVo& role() { return t.module<RoleManager>().getRoleBaseVo(); }
    // Into the faction war, driving a mech.
    void enter(int camp = 1) {
        // The camp is set before the make-up, so the bar finds it when it appears. The make-up
        // comes after the scene, when the HUD is there to swap its panel for the bar.
        role().setBattleCamp(camp);
        hudskill::enterScene(t, SceneConst::SceneType::CampWar);
        role().setMakeUpID(kMech);
    }
    MakeUpSkillHoldView* bar() { return dynamic_cast<MakeUpSkillHoldView*>(t.ui().getOpenedUI("MakeUpSkillHoldView")); }
    // Dereferences bar() unchecked, so it may be called only while the mech bar is open.
    engine::Widget::Ptr w(const std::string& name) { return bar()->getWidget(name); }
    std::string icon(const std::string& button) {
        // The search starts inside the given button, since the same child name serves more than
        // one of them.
        return std::dynamic_pointer_cast<engine::Picture>(w(button)->seekByName("imgSkillIcon"))->getTexture();
    }
    // Each call moves the clock by more than three seconds, because older toasts have to go first.
    // Keep that in mind for cooldowns that are running.
    std::vector<std::string> toastsOf(const std::function<void()>& act) { return hudskill::toastsOf(t, act); }

    ClientFixture t;
};

TEST_F(MakeUpSkillHoldViewTest, AMechTakesThePanelsPlaceAndShowsItsIcons) {
    enter();
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(t.ui().getOpenedUI("SkillHoldView"), nullptr);
    EXPECT_EQ(icon("btnGeneralAttack"), "image/skillHold/n.png");
    EXPECT_EQ(icon("btnSkill1"), "image/skillHold/s.png");
    // An update of a slot without a button changes nothing; the bar's own slots follow.
    skills().setShortCut(3, ShortCutVo{kMechNormal, "x", false, SkillPos::Skill_3});
    EXPECT_EQ(icon("btnSkill1"), "image/skillHold/s.png");
    EXPECT_EQ(icon("btnGeneralAttack"), "image/skillHold/n.png");
    // An empty shortcut clears the slot, and the button must drop its old icon instead of keeping
    // it.
    skills().setShortCut(2, std::nullopt);
    EXPECT_EQ(icon("btnSkill1"), "");
    role().setMakeUpID(0);
    EXPECT_EQ(bar(), nullptr);
    EXPECT_NE(t.ui().getOpenedUI("SkillHoldView"), nullptr);
}

TEST_F(MakeUpSkillHoldViewTest, ADefenderSeesNoTargetingButtons) {
    for (int camp : {1, 2, 3, 4}) {
        SCOPED_TRACE(camp);
        // Leaving the mech first makes enter() bring the bar up anew for each camp; with the id
        // unchanged there would be no switch to react to.
        role().setMakeUpID(0);
        enter(camp);
        ASSERT_NE(bar(), nullptr);
        EXPECT_EQ(w("btnTarget1")->isVisible(), camp != 4);
        EXPECT_EQ(w("btnTarget2")->isVisible(), camp != 4);
    }
}

TEST_F(MakeUpSkillHoldViewTest, ReleasesAskForTheSkillOnceItIsReady) {
    enter();
    BusRecorder bus{t.bus(), Event::USE_SKILL};
    auto& cool = t.module<CoolManager>();
    cool.coolSkill(kMechSkill, 1000);
    EXPECT_TRUE(bar()->hasSkillTimer());
    EXPECT_TRUE(w("imgCdBg")->isVisible());
    auto dial = std::dynamic_pointer_cast<engine::ProgressBar>(w("imgCdIcon"));
    // The dial fills as the cooldown runs out: (5000 - 1000) / 5000 = 0.8. Its full length comes
    // from the skill, not from the 1000 ms passed in.
    EXPECT_NEAR(dial->getValue() / dial->getMaxValue(), 0.8, 1e-9) << "1 s left of 5";
    // Leaves 2 ms of the cooldown, so this release tests the very edge; the 0.05 s after it carry
    // the clock past the end.
    t.advance(0.998);
    t.release(*w("btnSkill1"));
    EXPECT_TRUE(bus.lines.empty()) << "just before the end";
    t.advance(0.05);
    EXPECT_FALSE(bar()->hasSkillTimer());
    EXPECT_FALSE(w("imgCdBg")->isVisible());
    EXPECT_EQ(dial->getValue(), dial->getMaxValue());
    t.tap(*w("btnSkill1"));
    // Sliding off the normal attack casts it, as lifting the finger does; it is not checked
    // for its cooldown.
    cool.coolSkill(kMechNormal);
    t.press(*w("btnGeneralAttack"));
    t.uiSystem().touchMoved(1, {5, 5});
    // Compared while the finger is still down, so the normal attack must have come from the slide
    // itself. The number after @ is the slot: 2 for the skill, 0 for the normal attack.
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"USE_SKILL " + std::to_string(kMechSkill) + "@2",
                                                   "USE_SKILL " + std::to_string(kMechNormal) + "@0"}));
    t.uiSystem().touchEnded(1, {5, 5});
    // A role that may not use skills is told so.
    bus.clear();
    t.module<RoleManager>().setIsSkillSeal(true);
    EXPECT_EQ(toastsOf([&] { t.tap(*w("btnSkill1")); }), std::vector<std::string>{LanguageUtil::getLanguage(24008)});
    EXPECT_TRUE(bus.lines.empty());
}

TEST_F(MakeUpSkillHoldViewTest, LeavingTheMechAsksFirstAndOnlyWhileDriving) {
    enter();
    BusRecorder bus{t.bus(), Event::CANCEL_MAKE_UP};
    auto& alert = t.module<Alert>();
    MakeUpSkillHoldView* view = bar();
    ASSERT_NE(view, nullptr);
    // Make-up 0: the HUD takes the bar away at once, and a touch where its leave button stood
    // asks nothing.
    const engine::Widget::Ptr cancel = w("btnCancel");
    role().setMakeUpID(0);
    EXPECT_EQ(bar(), nullptr);
    t.tap(*cancel);
    EXPECT_FALSE(alert.isShown());
    role().setMakeUpID(kMech);
    t.tap(*w("btnCancel"));
    ASSERT_TRUE(alert.isShown());
    ASSERT_FALSE(t.alerts().empty());
    EXPECT_EQ(t.alerts().back(), LanguageUtil::getLanguage(20085));
    View* box = t.ui().getOpenedUI("AlertView");
    ASSERT_NE(box, nullptr);
    // The buttons are the reverse of what one may expect: btnYes keeps the mech and sends nothing,
    // and btnNo leaves it and sends the request.
    t.tap(*box->getWidget("btnYes"));
    EXPECT_TRUE(bus.lines.empty()) << "keep driving";
    t.tap(*w("btnCancel"));
    // The box is looked up again for the second question; the pointer from the first is not reused
    // after its answer.
    box = t.ui().getOpenedUI("AlertView");
    ASSERT_NE(box, nullptr);
    t.tap(*box->getWidget("btnNo"));
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CANCEL_MAKE_UP"});
}

TEST_F(MakeUpSkillHoldViewTest, TheAutoBattleSwitchToastsOnlyWhatTookEffect) {
    enter();
    auto& autoFight = t.module<AutoFightManager>();
    // Whoever answers the start decides; here once it refuses and once it starts.
    bool starts = false;
    // Plays the part of whoever answers the start request. It reads the flag through a pointer, so
    // changing the local variable later changes its answer without another registration.
    struct Starter : Lifetime {
        AutoFightManager* m = nullptr;
        bool* starts = nullptr;
        void on(const std::optional<AutoFightVo>&, const std::optional<bool>&) {
            if (*starts) {
                m->setIsAutoFight(true);
            }
        }
    } starter;
    starter.m = &autoFight;
    starter.starts = &starts;
    t.bus().addEventListener<&Starter::on>(Event::START_AUTO_FIGHT, &starter);
    autoFight.setIsAutoFight(false);
    // The tap only asks for a start. Since auto-battle is still off afterwards, a toast would
    // report something that did not happen.
    EXPECT_TRUE(toastsOf([&] { t.tap(*w("btnAutoFight")); }).empty()) << "the start did not take effect";
    starts = true;
    autoFight.setIgnoreAutoFight(true);
    EXPECT_EQ(toastsOf([&] { t.tap(*w("btnAutoFight")); }), std::vector<std::string>{LanguageUtil::getLanguage(20082)});
    // A successful start by hand also lifts the ignore flag set above.
    EXPECT_FALSE(autoFight.getIgnoreAutoFight());
    auto state = [&] { return std::dynamic_pointer_cast<engine::StatePicture>(w("imgAutoFight"))->getState(); };
    EXPECT_EQ(state(), 1);
    EXPECT_NE(bar()->autoFightEffect(), nullptr);
    BusRecorder bus{t.bus(), Event::STOP_AUTO_FIGHT};
    EXPECT_EQ(toastsOf([&] { t.tap(*w("btnAutoFight")); }), std::vector<std::string>{LanguageUtil::getLanguage(20084)});
    EXPECT_EQ(bus.lines, std::vector<std::string>{"STOP_AUTO_FIGHT"});
    // Switched off directly in the manager, without a tap: picture and effect follow the manager's
    // state and not the button.
    autoFight.setIsAutoFight(false);
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(bar()->autoFightEffect(), nullptr);
    t.bus().removeEventListener<&Starter::on>(Event::START_AUTO_FIGHT, &starter);
}

TEST_F(MakeUpSkillHoldViewTest, TargetingWithoutATargetSaysSo) {
    enter();
    BusRecorder bus{t.bus(), Event::CANCEL_SINGLE_SKILL};
    EXPECT_EQ(toastsOf([&] { t.tap(*w("btnTarget1")); }), std::vector<std::string>{LanguageUtil::getLanguage(20087)});
    EXPECT_EQ(toastsOf([&] { t.tap(*w("btnTarget2")); }), std::vector<std::string>{LanguageUtil::getLanguage(20088)});
    // Each button has its own message, and with nothing to select there is no change of target
    // that could cancel a sing.
    EXPECT_TRUE(bus.lines.empty());
}

// A targeting button that changes the target first cancels the sing under way; the target
// already selected changes nothing and cancels nothing.
TEST_F(MakeUpSkillHoldViewTest, ANewTargetCancelsTheSingFirst) {
    enter();
    auto& scene = t.module<SceneManager>();
    // The vo is filled in completely before it is handed over, because the move gives it away; the
    // position is set afterwards on the returned Livething.
    auto tower = [&](int64_t id, double z) -> Livething& {
        auto vo = std::make_unique<MonsterLivethingVo>();
        vo->setID(id);
        vo->setType(LivethingConst::Monster);
        vo->setHp(1000, 1000);
        vo->setMonsterType(LivethingConst::MonsterType::Normal_Tower);
        Livething& m = scene.addSceneObjectData(std::move(vo), LivethingConst::Monster);
        m.setPosition({0, 0, z});
        return m;
    };
    Livething& near = tower(501, 100);
    tower(502, 300);
    // Notes the selection at the moment of the cancel, which is the only way to see the order: a
    // cancel sent after the change would read "from 501" instead of "from none".
    struct Ear : Lifetime {
        SceneManager* scene = nullptr;
        std::vector<std::string> lines;
        // What was selected when each cancel went out.
        void on(int64_t skill) {
            Livething* at = scene->getSelectTarget();
            lines.push_back(std::to_string(skill) + (at ? " from " + std::to_string(at->getID()) : " from none"));
        }
    } ear;
    ear.scene = &scene;
    t.bus().addEventListener<&Ear::on>(Event::CANCEL_SINGLE_SKILL, &ear);

    role().setSingSkillId(kMechSkill, 2000, 0, LivethingConst::Monster);
    ASSERT_TRUE(role().isSinging());
    t.tap(*w("btnTarget2"));
    EXPECT_EQ(ear.lines, std::vector<std::string>{std::to_string(kMechSkill) + " from none"});
    EXPECT_EQ(scene.getSelectTarget(), &near);
    t.tap(*w("btnTarget2"));
    EXPECT_EQ(ear.lines.size(), 1u) << "the nearest tower is already the target";

    // Not singing: the target changes without a cancel.
    scene.setSelectTarget(nullptr);
    role().clearSingSkill(0);
    t.tap(*w("btnTarget2"));
    EXPECT_EQ(ear.lines.size(), 1u);
    EXPECT_EQ(scene.getSelectTarget(), &near);
    t.bus().removeEventListener<&Ear::on>(Event::CANCEL_SINGLE_SKILL, &ear);
}

TEST_F(MakeUpSkillHoldViewTest, AClosedOrCachedBarLeavesNoTimerListenerOrEffect) {
    enter();
    // The baseline is taken after the bar has been up once and the panel is back, so whatever
    // stays from a first opening is already counted.
    role().setMakeUpID(0);
    t.advance(0.05);
    const LiveCounts without = t.liveCounts();
    auto& cool = t.module<CoolManager>();
    auto& autoFight = t.module<AutoFightManager>();
    // These two managers keep listeners of their own, which are counted separately from the
    // client's live counts.
    const size_t privateWithout = cool.listenerCount() + autoFight.listenerCount();
    // The second round catches whatever would pile up when the bar is brought back after a close.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        role().setMakeUpID(kMech);
        MakeUpSkillHoldView* view = bar();
        ASSERT_NE(view, nullptr);
        // The panel it replaced heard the same services; the bar hears them instead.
        EXPECT_EQ(cool.listenerCount() + autoFight.listenerCount(), privateWithout);
        cool.coolSkill(kMechSkill);
        autoFight.setIsAutoFight(true);
        EXPECT_TRUE(view->hasSkillTimer());
        // The bar closes with a cooldown and auto-battle still running, so closing has to end its
        // timer and effect. The view pointer is still used below, which relies on the closed bar
        // staying alive.
        role().setMakeUpID(0);
        autoFight.setIsAutoFight(false);
        cool.clearSkillCD(kMechSkill);
        t.advance(0.05);
        EXPECT_FALSE(view->hasSkillTimer());
        EXPECT_EQ(view->autoFightEffect(), nullptr);
        // Closed, it hears no cooldown and no auto-battle any more.
        cool.coolSkill(kMechSkill);
        autoFight.setIsAutoFight(true);
        EXPECT_FALSE(view->hasSkillTimer());
        EXPECT_EQ(view->autoFightEffect(), nullptr);
        // Both are undone before counting, since the panel now on screen hears these services too
        // and a running cooldown could add to the numbers.
        autoFight.setIsAutoFight(false);
        cool.clearSkillCD(kMechSkill);
        t.advance(0.05);
        EXPECT_EQ(cool.listenerCount() + autoFight.listenerCount(), privateWithout);
        EXPECT_EQ(t.liveCounts().timers, without.timers);
        EXPECT_EQ(t.liveCounts().frameTimers, without.frameTimers);
        EXPECT_EQ(t.liveCounts().listeners, without.listeners);
    }
}

} // namespace
