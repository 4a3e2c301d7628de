/*
 * Drives the HUD's skill panel inside a client fixture and checks it from three sides: the widgets
 * a player sees, the events it puts on the bus, and the timers, effects and listeners it leaves
 * behind. The fixture stores skills and slots before a scene is entered; entering opens the panel,
 * and the tests then change manager state, dispatch events, press widgets and advance a simulated
 * clock. Expected bus traffic is compared as text, built by the overloads near the top. Widget
 * helpers go through the open panel, so they work only between opening and closing; tests that
 * look at a closed panel keep its pointer from before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "core/global/GameConfig.h"
#include "game/cool/CoolEntry.h"
#include "game/debug/model/DebugManager.h"
#include "game/cool/CoolManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/fight/FightEvents.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "core/utils/Color.h"
#include "engine/ui/StatePicture.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/AutoFightManager.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/MoveConst.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/vo/ModuleOpenVo.h"
#include "game/soulcard/model/SouldCardManager.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/subCtr/SkillHoldController.h"
#include "game/mainui/view/sub/SkillHoldView.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/skill/SkillConst.h"
#include "game/skill/SkillEvents.h"
#include "game/skill/model/SkillManager.h"
#include "core/utils/LanguageUtil.h"
#include "game/role/model/RoleManager.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/role/FlyController.h"
#include "game/scene/LivethingConst.h"
#include "support/BusRecorder.h"
#include "support/PngWriter.h"
#include "support/client/ClientFixture.h"
#include "hud_skill/HudSkillSupport.h"

// Joins the id and the slot index, so that a request for skill 7001 from slot 2 is recorded as
// "USE_SKILL 7001@2". The expected lines in the tests are spelled in exactly this form, and a
// change here breaks them all together.
std::string busText(const BusRecorder&, const Event::UseSkillRecord& r) {
    return std::to_string(r.id) + "@" + std::to_string(r.index);
}
// Uses the same form as a skill request, so one expected suffix such as "7001@2" serves for both
// the area display and the cast that follows it.
std::string busText(const BusRecorder&, const Event::SkillCalcAreaRecord& r) {
    return std::to_string(r.id) + "@" + std::to_string(r.index);
}
std::string busText(const BusRecorder&, const Event::UseSkillOnlyIdRecord& r) { return std::to_string(r.skillId); }
// The enumerator is written as its number, which is why the sprint case expects a bare "1" after
// the event name.
std::string busText(const BusRecorder&, Event::SprintMove m) { return std::to_string(int(m)); }
// The contents are reduced to a fixed mark: a recorded line tells only that a value was sent.
// Where none is sent, the expected lines read "nil" instead.
std::string busText(const BusRecorder&, const AutoFightVo&) { return "{vo}"; }
std::string busText(const BusRecorder&, const Event::RideRequest&) { return "{ride}"; }

namespace {

using SkillPos = SkillConst::SkillPos;
// The names describe the fixture's slots: 7001 sits unlocked, 7002 is locked but flagged as
// activated in the skill list, and 7003 is locked without that flag. The two locked ones differ in
// overlay and in refusal text, so both are needed. 7000 has no slot until a test stores one.
constexpr int64_t kFree = 7001;
constexpr int64_t kLockedActive = 7002;
constexpr int64_t kLocked = 7003;
constexpr int64_t kNormal = 7000;

// Shared ground for the tests: a client, a known skill list and three filled slots. Position 5 is
// left empty on purpose, since several tests use its button as the slot without a skill.
struct SkillHoldViewTest : ::testing::Test {
    // The options are taken as a parameter so that a derived fixture can put files in place before
    // the client member is built. Skills and slots are stored here, before any scene is entered,
    // so the panel's first binding already finds them.
    explicit SkillHoldViewTest(FixtureOptions options = {}) : t(std::move(options), Start::NoWindows) {
        t.advance(1.0);
        std::vector<SkillVo> list;
        // The last field is true for 7002 alone. The fourth is the cooldown in milliseconds: 10000
        // here is why a grant of 4000 later reads as six tenths done.
        for (int64_t id : {kNormal, kFree, kLockedActive, kLocked}) {
            // The free skill's cooldown group is its slot's position.
            list.push_back(SkillVo{id, 1, id == kFree ? 2 : 0, 10000, id == kLockedActive});
        }
        // The 20000 of the shield matters to the timing test: with a duration of 6 seconds it
        // leaves 14 seconds of recharge.
        list.push_back(SkillVo{SkillConst::SKILL_ID_GOD_SHIELD, 1, 0, 20000, true});
        list.push_back(SkillVo{SkillConst::SKILL_ID_GOD_ARMOR_TAKE, 1, 0, 20000, true});
        list.push_back(SkillVo{SkillConst::SKILL_ID_CALL_BOSS, 1, 0, 8000, true});
        skills().setSkillVoList(list);
        // The key is the position in the store, and the last field repeats it as the position on
        // the HUD. Position 2 belongs to btnSkill1, 3 to btnSkill2 and so on, one above the number
        // in the button's name.
        skills().setShortCutList({{2, slot(kFree, "a", false, SkillPos::Skill_2)},
                                  {3, slot(kLockedActive, "b", true, SkillPos::Skill_3)},
                                  {4, slot(kLocked, "c", true, SkillPos::Skill_4)}});
    }
    static ShortCutVo slot(int64_t id, std::string icon, bool lock, SkillPos pos) {
        return ShortCutVo{id, std::move(icon), lock, pos};
    }
    SkillManager& skills() { return t.module<SkillManager>(); }
    CoolManager& cool() { return t.module<CoolManager>(); }
    // Entering a normal scene brings the panel up; until this has run, panel() has nothing to
    // return and the widget helpers must not be called.
    void enter() { hudskill::enterScene(t, SceneConst::SceneType::Normal); }
    // Gives null when the panel is not open. The widget helpers dereference the result without a
    // check, so a test that closes the panel has to save this pointer first and use it directly
    // afterwards.
    SkillHoldView* panel() { return dynamic_cast<SkillHoldView*>(t.ui().getOpenedUI("SkillHoldView")); }
    engine::Widget::Ptr w(const std::string& name) { return panel()->getWidget(name); }
    // The search starts at the button because the buttons share child names: imgSkillIcon,
    // imgCdIcon, labCdTime and barTime each occur under more than one of them.
    engine::Widget::Ptr in(const std::string& button, const char* name) { return w(button)->seekByName(name); }
    // For the default dial the result runs from 0 at the start of a cooldown to 1 when ready. For
    // barTime on the shield button it runs the other way, from 1 down, as the duration is used up.
    double fraction(const std::string& button, const char* name = "imgCdIcon") {
        auto bar = std::dynamic_pointer_cast<engine::ProgressBar>(in(button, name));
        return bar->getValue() / bar->getMaxValue();
    }
    // A hidden label gives an empty string whatever text it still holds, so an empty result means
    // that no countdown is shown. The loops that step to the end of a cooldown stop on exactly
    // that.
    std::string label(const std::string& button) {
        auto l = std::dynamic_pointer_cast<engine::Label>(in(button, "labCdTime"));
        return l->isVisible() ? l->getText() : "";
    }
    // Effects of that id under the widget's subtree.
    size_t effects(const engine::Widget::Ptr& root, int64_t id) {
        const std::string res(t.module<UIEffectManager>().getEffectBaseVo(id).getRes());
        size_t n = 0;
        if (root->hasParam(UIEffectManager::kEffectTypeParam) && root->getName() == res) {
            ++n;
        }
        for (const auto& c : root->getChildren()) {
            n += effects(c, id);
        }
        return n;
    }
    // Counts below skillArea alone; an effect on a widget outside that area needs a call to
    // effects() with its own root.
    size_t panelEffects(int64_t id) { return effects(panel()->getWidget("skillArea"), id); }
    ModuleOpenManager& unlock() { return t.module<ModuleOpenManager>(); }
    RoleVo& roleVo() { return t.module<RoleManager>().getRoleVo(); }
    RoleBaseVo& roleBase() { return t.module<RoleManager>().getRoleBaseVo(); }
    // The listeners on the services and records the panel hears privately.
    size_t privateListeners() {
        // Adds the listener counts of seven objects into one number. It is meant for comparison,
        // before opening against after closing; the absolute value depends on who else listens.
        return cool().listenerCount() + unlock().listenerCount() + t.module<GrowShieldManager>().listenerCount() +
               t.module<AutoFightManager>().listenerCount() + t.module<CampfireDanceManager>().listenerCount() +
               roleVo().listenerCount() + roleBase().listenerCount();
    }
    // Looks below quickMove, because a widget named barTime also exists on the god buttons.
    std::shared_ptr<engine::ProgressBar> sprintBar() {
        return std::dynamic_pointer_cast<engine::ProgressBar>(in("quickMove", "barTime"));
    }
    // Runs the action and returns the toasts it raised, so a test can compare the whole list and
    // an empty one proves silence.
    std::vector<std::string> toastsOf(const std::function<void()>& act) { return hudskill::toastsOf(t, act); }

    ClientFixture t;
};

// Checks the first binding of the slots: which overlay each lock state shows, and the parameters
// the buttons carry for later presses.
TEST_F(SkillHoldViewTest, SlotsShowTheirLockOverlays) {
    enter();
    ASSERT_NE(panel(), nullptr);
    struct Case {
        const char* button;
        bool has;
        bool no;
        std::optional<bool> lockBg; // none: not looked at
    };
    // Four states in order: unlocked shows the skill alone; locked but activated shows the skill
    // with the lock and its background over it; locked and not activated shows only the lock area;
    // the empty position 5 looks like the latter. The background is not checked where the case
    // leaves it open.
    for (const Case& c : {Case{"btnSkill1", true, false, std::nullopt}, Case{"btnSkill2", true, true, true},
                          Case{"btnSkill3", false, true, false}, Case{"btnSkill4", false, true, std::nullopt}}) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(in(c.button, "hasArea")->isVisible(), c.has);
        EXPECT_EQ(in(c.button, "noArea")->isVisible(), c.no);
        if (c.lockBg) {
            EXPECT_EQ(in(c.button, "imgLocakBg")->isVisible(), *c.lockBg);
        }
    }
    // The slot stores the bare name "a"; folder and extension are added by the panel.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(in("btnSkill1", "imgSkillIcon"))->getTexture(),
              "image/skillHold/a.png");
    // The slots carry their positions and give no touch feedback of their own.
    for (int i = 1; i <= 4; ++i) {
        auto b = w("btnSkill" + std::to_string(i));
        // The index is the slot position, not the number in the name: btnSkill1 carries 2 and
        // btnSkill4 carries 5.
        EXPECT_EQ(b->getParamInt("index"), i + 1);
        // Presence is checked apart from the value, so the zero on the next line must be one that
        // was really set.
        EXPECT_TRUE(b->hasParam("effect_enable"));
        EXPECT_EQ(b->getParamInt("effect_enable"), 0);
    }
    EXPECT_EQ(w("btnJump")->getParamInt("index"), int64_t(SkillPos::Skill_6));
    EXPECT_FALSE(w("btnSkill7")->isVisible());
    EXPECT_FALSE(w("imgCancel")->isVisible());
    // The panel remembers the x of both god buttons as laid out. The armour button is later moved
    // between these two places, so they have to be right before any function opens.
    EXPECT_EQ(panel()->skillPoX5(), w("btnSkill5")->getPositionX());
    EXPECT_EQ(panel()->skillPoX6(), w("btnSkill6")->getPositionX());
}

// Separates the two kinds of update: a change of one slot touches just the icon, while a new slot
// list binds icon and overlays afresh.
TEST_F(SkillHoldViewTest, AOneSlotUpdateChangesOnlyTheIconOfASlotButton) {
    enter();
    auto icon = [&](const char* b) {
        return std::dynamic_pointer_cast<engine::Picture>(in(b, "imgSkillIcon"))->getTexture();
    };
    // Unlocking in the store without a full update keeps the overlay of the last binding.
    skills().setShortCut(4, slot(kLocked, "d", false, SkillPos::Skill_4));
    EXPECT_EQ(icon("btnSkill3"), "image/skillHold/d.png");
    EXPECT_FALSE(in("btnSkill3", "hasArea")->isVisible());
    // Emptying a slot clears the icon to an empty texture name; it does not leave the old picture
    // standing.
    skills().setShortCut(2, std::nullopt);
    EXPECT_EQ(icon("btnSkill1"), "");
    // Positions without a slot button change nothing.
    const std::string before = icon("btnSkill2");
    // These four positions have no slot button. btnSkill2 serves as the sample: its picture must
    // stay as it was after each of them.
    for (int pos : {int(SkillPos::Normal), int(SkillPos::Skill_6), 1, 7}) {
        skills().setShortCut(pos, slot(kFree, "x", false, SkillPos::Skill_1));
        EXPECT_EQ(icon("btnSkill2"), before) << pos;
    }
    // A full update rebinds the overlays.
    skills().setShortCutList({{4, slot(kLocked, "d", false, SkillPos::Skill_4)}});
    EXPECT_TRUE(in("btnSkill3", "hasArea")->isVisible());
    EXPECT_FALSE(in("btnSkill1", "hasArea")->isVisible());
}

// Follows the effect of a newly activated skill from the event to its removal by a cooldown whose
// key equals the slot position.
TEST_F(SkillHoldViewTest, TheActivationEffectGoesWithACooldownOfItsKey) {
    enter();
    // Positions 2 and 3 have slot buttons; 6 and 0 do not and are passed over. That is why two
    // effects are counted below, not four.
    t.bus().dispatchEvent(Event::ACTIVE_NEW_SKILL_EFFECT, std::vector<int>{2, 3, 6, 0});
    // The running effect is kept as a parameter on its button, which is how the panel finds it
    // again when the cooldown arrives.
    auto held = w("btnSkill1")->getParamObject<engine::Widget>(SkillHoldView::kEffectParam);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getPosition(), (engine::Vector2{35, 35}));
    EXPECT_DOUBLE_EQ(held->getScale().x, 1.25);
    EXPECT_DOUBLE_EQ(held->getScale().y, 1.25);
    EXPECT_EQ(panelEffects(SkillHoldView::kActiveSkillEffect), 2u);
    // 7003 has cooldown group 0, which matches no position holding an effect. 7001 has group 2,
    // the position of btnSkill1, and so takes that button's effect away.
    cool().coolSkill(kLocked);
    EXPECT_TRUE(w("btnSkill1")->hasParam(SkillHoldView::kEffectParam)) << "another key";
    cool().coolSkill(kFree);
    EXPECT_FALSE(w("btnSkill1")->hasParam(SkillHoldView::kEffectParam));
    // The parameter is gone as soon as the cooldown starts, but the widget is counted only after a
    // step of time. Of the two effects, the one on btnSkill2 remains.
    t.advance(0.05);
    EXPECT_EQ(panelEffects(SkillHoldView::kActiveSkillEffect), 1u);
}

// The button is chosen by the position field inside the slot, not by the key it is stored under,
// so the list below makes the two differ on purpose.
TEST_F(SkillHoldViewTest, TheCastEffectPlaysOnTheButtonOfTheHudPosition) {
    // 7001 is stored under 1 but stands at Skill_3, which is btnSkill2. 7003 appears twice: its
    // entry at Skill_6 has no slot button and must not hide the second one at Skill_2, which is
    // btnSkill1. 7002 at Skill_5 plays nothing.
    skills().setShortCutList({{1, slot(kFree, "a", false, SkillPos::Skill_3)},
                              {2, slot(kLocked, "c", false, SkillPos::Skill_6)},
                              {3, slot(kLocked, "c", false, SkillPos::Skill_2)},
                              {5, slot(kLockedActive, "b", false, SkillPos::Skill_5)}});
    enter();
    struct Case {
        int64_t skill;
        const char* button; // none: no effect anywhere
    };
    for (const Case& c :
         {Case{kFree, "btnSkill2"}, Case{kLocked, "btnSkill1"}, Case{kLockedActive, nullptr}, Case{999, nullptr}}) {
        SCOPED_TRACE(c.skill);
        t.advance(2.0); // the once-playing effects of the last case are gone
        // The count is compared with its value just before the event, so leftovers cannot be taken
        // for a new effect.
        const size_t before = panelEffects(SkillHoldView::kCastEffect);
        t.bus().dispatchEvent(Event::PLAY_MAIN_UI_SKILL_EFFECT, c.skill);
        EXPECT_EQ(panelEffects(SkillHoldView::kCastEffect), before + (c.button ? 1 : 0));
        if (c.button) {
            EXPECT_EQ(effects(w(c.button), SkillHoldView::kCastEffect), 1u);
        }
    }
}

// Covers the life of one dial: start at a fraction, count down, flash once at rest, and stop the
// shared timer when the last cooldown is over.
TEST_F(SkillHoldViewTest, APartGrantedCooldownStartsPartFilledAndFlashesOnce) {
    enter();
    EXPECT_FALSE(panel()->hasSkillTimer()) << "nothing cools at opening";
    // Taken before anything cools; the last line of the test must come back to this number.
    const size_t frameTimers = t.liveCounts().frameTimers;
    cool().coolSkill(kFree, 4000);                     // 4 s left of 10
    const size_t cooling = t.liveCounts().frameTimers; // the dials' and the cooldowns' own sweep
    // With 4 seconds left of 10, the dial starts at (10 - 4) / 10 = 0.6.
    EXPECT_NEAR(fraction("btnSkill1"), 0.6, 1e-9);
    EXPECT_EQ(label("btnSkill1"), "4");
    EXPECT_TRUE(panel()->hasSkillTimer());
    // The two extra timers are the panel's own and the one of the cooldown manager. A second skill
    // cooling later must not raise the number.
    EXPECT_EQ(cooling, frameTimers + 2);
    cool().coolSkill(kLocked);
    EXPECT_EQ(t.liveCounts().frameTimers, cooling) << "one timer for every dial";
    t.advance(3.5);
    // Half a second is left, and the text is rounded up, so it reads 1 and not 0. The dial stands
    // at (6 + 3.5) / 10 = 0.95.
    EXPECT_EQ(label("btnSkill1"), "1");
    EXPECT_NEAR(fraction("btnSkill1"), 0.95, 0.01);
    // The flash plays in the frame the dial comes to rest (and, without its file, is gone by
    // the frame's end); the record then carries the mark.
    while (!label("btnSkill1").empty()) {
        // Small steps stop the clock close to the moment the countdown disappears, before the
        // record of the cooldown is dropped.
        t.advance(0.02);
    }
    EXPECT_EQ(fraction("btnSkill1"), 1);
    CoolEntry* record = cool().getCoolData(kFree);
    ASSERT_NE(record, nullptr) << "retrievable until the full cooldown has passed";
    EXPECT_TRUE(record->isEnd);
    // An unmarked resting record flashes in the next pass, once.
    record->isEnd = false;
    panel()->onTimerCallBackHandler();
    EXPECT_EQ(effects(w("btnSkill1"), SkillHoldView::kReadyEffect), 1u);
    EXPECT_TRUE(record->isEnd);
    // The first pass set the mark again, so this one must add nothing; otherwise a resting dial
    // would flash in each pass.
    panel()->onTimerCallBackHandler();
    EXPECT_EQ(effects(w("btnSkill1"), SkillHoldView::kReadyEffect), 1u) << "flashed once";
    EXPECT_TRUE(panel()->hasSkillTimer()) << "the other still cools";
    // Together with the roughly 4 seconds already gone this passes the 10 seconds of the second
    // skill, so nothing is left to cool and both timers must go.
    t.advance(6.0);
    EXPECT_FALSE(panel()->hasSkillTimer());
    EXPECT_EQ(t.liveCounts().frameTimers, frameTimers);
}

// The shield has two phases on one button: a bar that empties while the shield lasts, then a dial
// that fills for the rest of the cooldown.
TEST_F(SkillHoldViewTest, TheGodShieldDrainsItsDurationThenRecharges) {
    enter();
    // The duration is set before the cast. With 6 seconds of it, the cooldown of 20 leaves a dial
    // that runs over 14 seconds, not 20.
    t.module<GrowShieldManager>().setLastTime(6);
    cool().coolSkill(SkillConst::SKILL_ID_GOD_SHIELD);
    struct Row {
        double at; // seconds since the cast
        bool bar;
        double fill; // of the bar while it shows, of the dial otherwise
        const char* text;
    };
    double now = 0;
    // The fills follow from the two phases. At 0.5 s the bar holds 5.5 / 6 = 11/12; at 6 s the
    // dial starts at 0 with 14 to go; at 13 s it stands at 7 / 14; at 19.5 s at 13.5 / 14. Texts
    // are rounded up, so 5.5 reads 6 and 0.5 reads 1.
    for (const Row& r : {Row{0.0, true, 1.0, "6"}, Row{0.5, true, 11.0 / 12, "6"}, Row{5.5, true, 1.0 / 12, "1"},
                         Row{6.0, false, 0.0, "14"}, Row{13.0, false, 0.5, "7"}, Row{19.5, false, 13.5 / 14, "1"}}) {
        SCOPED_TRACE(r.at);
        // The rows give times since the cast, so the clock moves just by the difference to the row
        // before.
        t.advance(r.at - now);
        now = r.at;
        EXPECT_EQ(in("btnSkill6", "barTime")->isVisible(), r.bar);
        EXPECT_EQ(in("btnSkill6", "imgCdIcon")->isVisible(), !r.bar);
        EXPECT_NEAR(fraction("btnSkill6", r.bar ? "barTime" : "imgCdIcon"), r.fill, 0.01);
        EXPECT_EQ(label("btnSkill6"), r.text);
    }
    while (!label("btnSkill6").empty()) {
        t.advance(0.02);
    }
    EXPECT_FALSE(in("btnSkill6", "barTime")->isVisible());
    EXPECT_EQ(fraction("btnSkill6"), 1);
    // The flash goes to the effect holder; seen on a shortened cooldown, whose record outlasts
    // its end.
    cool().coolSkill(SkillConst::SKILL_ID_GOD_SHIELD, 2000);
    EXPECT_EQ(label("btnSkill6"), "2");
    EXPECT_FALSE(in("btnSkill6", "barTime")->isVisible()) << "past the duration";
    t.advance(2.5);
    CoolEntry* record = cool().getCoolData(SkillConst::SKILL_ID_GOD_SHIELD);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isEnd);
    // The flash has already been played and marked; clearing the mark makes the next pass play it
    // again where it can be counted.
    record->isEnd = false;
    panel()->onTimerCallBackHandler();
    EXPECT_EQ(effects(in("btnSkill6", "conEffect"), SkillHoldView::kReadyEffect), 1u);
}

// A god button without duration is a plain dial; a cooldown time of 0 has nothing to fill and
// shows a complete dial instead of a broken fraction.
TEST_F(SkillHoldViewTest, DialsWithoutDurationOrCooldownTimeStayFinite) {
    struct Case {
        int64_t cd;
        std::optional<int64_t> granted;
        double fill; // 1.5 s after the start
        const char* text;
    };
    t.module<GrowArmorManager>().setLastTime(0);
    enter();
    t.advance(0.05);
    // In the first case 1.5 of 20 seconds are gone: the fill is 0.075 and 18.5 reads as 19. In the
    // second the cooldown time is 0 but 3 seconds were granted: the dial is complete from the
    // start while the text still counts, 1.5 left reading as 2.
    for (const Case& c : {Case{20000, std::nullopt, 1.5 / 20, "19"}, Case{0, 3000, 1.0, "2"}}) {
        SCOPED_TRACE(c.cd);
        // Replaces the whole skill list, since the cooldown time comes from the skill's entry and
        // differs from case to case.
        skills().setSkillVoList(
            {SkillVo{SkillConst::SKILL_ID_GOD_ARMOR_TAKE, 1, 0, c.cd, true}, SkillVo{kFree, 1, 0, c.cd, true}});
        cool().coolSkill(SkillConst::SKILL_ID_GOD_ARMOR_TAKE, c.granted);
        cool().coolSkill(kFree, c.granted);
        EXPECT_TRUE(panel()->hasSkillTimer());
        t.advance(1.5);
        // The timer has to go on in the second case too: the dial is already full, but the
        // countdown text still changes.
        EXPECT_TRUE(panel()->hasSkillTimer());
        for (const char* b : {"btnSkill5", "btnSkill1"}) {
            SCOPED_TRACE(b);
            EXPECT_NEAR(fraction(b), c.fill, 0.01);
            EXPECT_EQ(label(b), c.text);
        }
        EXPECT_FALSE(in("btnSkill5", "barTime")->isVisible()) << "no duration phase";
        EXPECT_TRUE(in("btnSkill5", "imgCdIcon")->isVisible());
        // Both records are cleared so that the next case starts its cooldowns anew instead of on
        // top of running ones.
        cool().clearSkillCD(SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
        cool().clearSkillCD(kFree);
    }
}

// Compares the live counts of a closed panel before and after use. Any timer, listener or effect
// the panel forgets to drop shows up as a difference.
TEST_F(SkillHoldViewTest, AClosedOrCachedPanelLeavesNoTimerListenerOrEffect) {
    enter();
    auto& holder = t.module<SkillHoldController>();
    View* hud = t.module<MainUIController>().getView();
    ASSERT_NE(hud, nullptr);
    // The panel is opened and closed once before the counts are taken, so anything created just at
    // first use is already part of the baseline.
    holder.close();
    t.advance(0.05);
    const LiveCounts without = t.liveCounts();
    for (int round = 0; round < 2; ++round) { // the second time from the cache
        SCOPED_TRACE(round);
        holder.open(hud);
        SkillHoldView* view = panel();
        ASSERT_NE(view, nullptr);
        // Positions 2 to 5 put an effect on each of the four slot buttons, so closing has several
        // to remove and not just one.
        t.bus().dispatchEvent(Event::ACTIVE_NEW_SKILL_EFFECT, std::vector<int>{2, 3, 4, 5});
        cool().coolSkill(kLocked);
        EXPECT_TRUE(view->hasSkillTimer());
        EXPECT_GT(t.liveCounts().listeners, without.listeners);
        holder.close();
        t.advance(0.05);
        EXPECT_FALSE(view->hasSkillTimer());
        // The view pointer stays usable here because the controller keeps the closed panel in its
        // cache; panel() itself would no longer find it.
        for (const auto& [pos, button] : view->slotButtons()) {
            EXPECT_FALSE(button->hasParam(SkillHoldView::kEffectParam)) << pos;
            EXPECT_EQ(effects(button, SkillHoldView::kActiveSkillEffect), 0u) << pos;
        }
        // The cooldown's own sweep goes with its record.
        cool().clearSkillCD(kLocked);
        t.advance(0.05);
        EXPECT_EQ(t.liveCounts(), without);
    }
}

// A press shows the area only after half a second; every release hides it and asks for the
// skill with its slot, the normal attack before the hiding and a slot after it.
TEST_F(SkillHoldViewTest, HoldsShowTheAreaAndReleasesAskForTheSkill) {
    // The fixture gives the normal attack no skill, so it is stored here, before the panel opens.
    // Its position is 0, hence the "7000@0" below.
    skills().setShortCut(int(SkillPos::Normal), slot(kNormal, "n", false, SkillPos::Normal));
    enter();
    BusRecorder bus{t.bus(), Event::SHOW_SKILL_CALC_AREA, Event::HIDE_SKILL_CALC_AREA, Event::USE_SKILL};
    struct Case {
        const char* button;
        double hold;
        std::vector<std::string> lines;
    };
    const std::string normal = std::to_string(kNormal) + "@0";
    const std::string free = std::to_string(kFree) + "@2";
    // The holds of 0.45 and 0.55 seconds lie on both sides of the half second. The first gives no
    // area but still hides and casts; the second shows it before both.
    for (const Case& c : {
             Case{"btnSkill1", 0.45, {"HIDE_SKILL_CALC_AREA", "USE_SKILL " + free}},
             Case{"btnSkill1", 0.55, {"SHOW_SKILL_CALC_AREA " + free, "HIDE_SKILL_CALC_AREA", "USE_SKILL " + free}},
             Case{"btnGeneralAttack", 0.1, {"USE_SKILL " + normal, "HIDE_SKILL_CALC_AREA"}},
             Case{"btnGeneralAttack",
                  0.6,
                  {"SHOW_SKILL_CALC_AREA " + normal, "USE_SKILL " + normal, "HIDE_SKILL_CALC_AREA"}},
         }) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.hold));
        bus.clear();
        t.press(*w(c.button));
        t.advance(c.hold);
        t.release(*w(c.button));
        EXPECT_EQ(bus.lines, c.lines);
        // A release has to drop the waiting display as well. If it stayed pending after a short
        // press, the area would appear with no finger on the button.
        EXPECT_FALSE(panel()->hasPendingRangle());
    }
    // Sliding off a slot casts it too.
    bus.clear();
    t.press(*w("btnSkill1"));
    // The move takes the finger off the button while it is still down, and the cast is expected at
    // once, before the touch ends.
    t.uiSystem().touchMoved(1, {5, 5});
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"HIDE_SKILL_CALC_AREA", "USE_SKILL " + free}));
    t.uiSystem().touchEnded(1, {5, 5});
    // The normal attack asks on every release, even while it cools; a cooling slot does not.
    cool().coolSkill(kNormal);
    cool().coolSkill(kFree);
    bus.clear();
    // The first two lines come from the normal attack, which asks although it is cooling. The
    // single hide after them is all the cooling slot gives.
    t.tap(*w("btnGeneralAttack"));
    t.tap(*w("btnSkill1"));
    EXPECT_EQ(bus.lines,
              (std::vector<std::string>{"USE_SKILL " + normal, "HIDE_SKILL_CALC_AREA", "HIDE_SKILL_CALC_AREA"}));
}

// Goes through the reasons a slot refuses, each with its own text or with none, and checks at the
// end that no request went out for any of them.
TEST_F(SkillHoldViewTest, RefusedSlotsToastAndAskForNothing) {
    skills().setShortCut(5, slot(kLockedActive, "b", true, SkillPos::Skill_5));
    enter();
    BusRecorder bus{t.bus(), Event::USE_SKILL};
    struct Case {
        const char* button;
        std::optional<int64_t> text; // none: silent
    };
    // Activated but locked skills, at positions 3 and 5, share one text. The skill that is not
    // activated, at position 4, has another.
    for (const Case& c : {Case{"btnSkill2", 3013}, Case{"btnSkill3", 223}, Case{"btnSkill4", 3013}}) {
        SCOPED_TRACE(c.button);
        t.advance(3.0); // the last toast has gone
        // The toasts are counted from here, so the check covers both the number of new ones and
        // the text of the last.
        const size_t before = t.toasts().size();
        t.tap(*w(c.button));
        t.advance(0.1);
        const auto toasts = t.toasts();
        ASSERT_EQ(toasts.size(), before + (c.text ? 1 : 0));
        if (c.text) {
            EXPECT_EQ(toasts.back(), LanguageUtil::getLanguage(*c.text));
        }
    }
    // A free slot refused by the role's state: a seal, then a transformation without gathering.
    auto& roles = t.module<RoleManager>();
    struct State {
        bool seal;
        int64_t makeUp;
        int64_t text;
    };
    // The second row lifts the seal again, so its text can come only from the transformation.
    for (const State& c : {State{true, 0, 24008}, State{false, 101, 255}}) {
        SCOPED_TRACE(c.text);
        roles.setIsSkillSeal(c.seal);
        roles.getRoleBaseVo().setMakeUpID(c.makeUp);
        t.advance(3.0);
        const size_t before = t.toasts().size();
        t.tap(*w("btnSkill1"));
        t.advance(0.1);
        const auto toasts = t.toasts();
        ASSERT_EQ(toasts.size(), before + 1);
        EXPECT_EQ(toasts.back(), LanguageUtil::getLanguage(c.text));
    }
    // The transformation is undone so that the silent cases below are not refused for it, which
    // would raise a toast.
    roles.getRoleBaseVo().setMakeUpID(0);
    // An empty slot and a cooling one: neither text nor request.
    skills().setShortCutList({{2, slot(kFree, "a", false, SkillPos::Skill_2)}});
    cool().coolSkill(kFree);
    t.advance(3.0);
    const size_t before = t.toasts().size();
    t.tap(*w("btnSkill1"));
    t.tap(*w("btnSkill2"));
    t.advance(0.1);
    EXPECT_EQ(t.toasts().size(), before);
    EXPECT_TRUE(bus.lines.empty());
}

// The GM button is no right of its own: hidden and inert unless the role is a GM or the build
// shows the GM tools; the rights are read at each opening.
TEST_F(SkillHoldViewTest, TheGmButtonShowsAndActsOnlyWithGmRights) {
    enter();
    auto& holder = t.module<SkillHoldController>();
    View* hud = t.module<MainUIController>().getView();
    BusRecorder bus{t.bus(), Event::DEBUG_OPEN_DEBUG_VIEW};
    struct Case {
        bool isGm;
        bool showGm;
        bool allowed;
    };
    // Either right alone is enough. The last row repeats the first to show that a button once
    // allowed is hidden again at a later opening.
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.isGm) + std::to_string(c.showGm));
        // The panel must be closed while the rights change, since it reads them for the button's
        // visibility when it opens.
        holder.close();
        t.module<DebugManager>().isGm = c.isGm;
        t.ctx().config().SHOW_GM = c.showGm;
        holder.open(hud);
        bus.clear();
        EXPECT_EQ(w("btnGm")->isVisible(), c.allowed);
        // The tap is sent to a hidden button as well; it must then record nothing.
        t.tap(*w("btnGm"));
        EXPECT_EQ(bus.lines.size(), c.allowed ? 1u : 0u);
        // A GM's press opened the console over the panel; it closes by its own button.
        if (View* console = t.ui().getOpenedUI("DebugView")) {
            t.tap(*console->getWidget("btnClose"));
            t.advance(0.5);
            ASSERT_FALSE(t.ui().isOpened("DebugView"));
        }
        // Rights taken away while the panel is open: the button still shows, its press does
        // nothing.
        t.module<DebugManager>().isGm = false;
        t.ctx().config().SHOW_GM = false;
        if (c.allowed) {
            ASSERT_TRUE(w("btnGm")->isVisible());
            t.tap(*w("btnGm"));
        }
        // The number is unchanged from the first check: the line recorded by the allowed press is
        // still there, and the second press has added none.
        EXPECT_EQ(bus.lines.size(), c.allowed ? 1u : 0u);
    }
}

// One open god function: one background and the armour where the shield would stand; two:
// the wide background and each at its own x; none: neither button.
TEST_F(SkillHoldViewTest, TheGodButtonsStandByTheirOpenFunctions) {
    enter();
    namespace F = ModuleOpenConst::FunctionId;
    struct Case {
        bool armor, shield;
        const char* bg; // none: no background
    };
    for (const Case& c : {Case{false, false, nullptr}, Case{true, false, "imgGodBg1"}, Case{true, true, "imgGodBg2"},
                          Case{false, true, "imgGodBg1"}}) {
        SCOPED_TRACE(std::to_string(c.armor) + std::to_string(c.shield));
        std::vector<int64_t> open;
        if (c.armor) {
            open.push_back(F::GrowArmor);
        }
        if (c.shield) {
            open.push_back(F::GrowShield);
        }
        unlock().setModuleOpenList(open);
        EXPECT_EQ(w("btnSkill5")->isVisible(), c.armor);
        EXPECT_EQ(w("btnSkill6")->isVisible(), c.shield);
        EXPECT_EQ(w("imgGodBg1")->isVisible(), c.bg && std::string(c.bg) == "imgGodBg1");
        EXPECT_EQ(w("imgGodBg2")->isVisible(), c.bg && std::string(c.bg) == "imgGodBg2");
        // Exactly one open function moves the armour to the shield's place. This holds for the row
        // with the shield alone too, although the armour button is hidden there. With both or none
        // it stands at its own x.
        const bool alone = c.armor != c.shield;
        EXPECT_EQ(w("btnSkill5")->getPositionX(), alone ? panel()->skillPoX6() : panel()->skillPoX5());
    }
    // A function opening on its own moves the armour back beside the shield.
    unlock().setModuleOpenList({F::GrowArmor});
    // This goes through the change of a single function, not through a new list, and must arrange
    // the buttons in the same way.
    unlock().setModuleOpen(F::GrowShield, true);
    EXPECT_TRUE(w("btnSkill6")->isVisible());
    EXPECT_TRUE(w("imgGodBg2")->isVisible());
    EXPECT_FALSE(w("imgGodBg1")->isVisible());
    EXPECT_EQ(w("btnSkill5")->getPositionX(), panel()->skillPoX5());
    // The god buttons have no slot to take an icon name from; their picture is named after the
    // skill id.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(in("btnSkill6", "imgSkillIcon"))->getTexture(),
              "image/skillHold/" + std::to_string(SkillConst::SKILL_ID_GOD_SHIELD) + ".png");
}

// The god icons are fitted to their pictures' layout size (60 by 60) from the size of their image.
struct SkillHoldIconTest : SkillHoldViewTest {
    SkillHoldIconTest()
        : SkillHoldViewTest(FixtureOptions{
              .files = {{"image/skillHold/" + std::to_string(SkillConst::SKILL_ID_GOD_ARMOR_TAKE) + ".png",
                         pngfile::png(120, 120)},
                        {"image/skillHold/" + std::to_string(SkillConst::SKILL_ID_GOD_SHIELD) + ".png",
                         pngfile::png(30, 40)}}}) {}
};

// The widget keeps its size and the scale does the fitting, for each axis on its own. An image of
// 120 by 120 gets 60 / 120 = 0.5 twice; one of 30 by 40 gets 60 / 30 = 2 and 60 / 40 = 1.5, so the
// proportions of the picture are not kept.
TEST_F(SkillHoldIconTest, TheGodIconsAreFittedToTheirPictures) {
    namespace F = ModuleOpenConst::FunctionId;
    unlock().setModuleOpenList({F::GrowArmor, F::GrowShield});
    enter();
    auto icon = [&](const char* button) { return std::dynamic_pointer_cast<engine::Picture>(in(button, "imgSkillIcon")); };
    EXPECT_EQ(icon("btnSkill5")->getSize(), (engine::Size{60, 60}));
    EXPECT_DOUBLE_EQ(icon("btnSkill5")->getScale().x, 0.5);
    EXPECT_DOUBLE_EQ(icon("btnSkill5")->getScale().y, 0.5);
    EXPECT_DOUBLE_EQ(icon("btnSkill6")->getScale().x, 2);
    EXPECT_DOUBLE_EQ(icon("btnSkill6")->getScale().y, 1.5);
}

// The god buttons check what the panel sees (function open, a shield activated, the summon's
// cooldown) and leave the rest to the fight.
TEST_F(SkillHoldViewTest, TheGodButtonsRefuseWhatThePanelSees) {
    namespace F = ModuleOpenConst::FunctionId;
    // The refusal text names the level at which the function opens. It is read from this
    // configuration, so the two levels differ to show that each button uses its own.
    for (auto [id, level] : {std::pair{F::GrowArmor, 45}, std::pair{F::GrowShield, 52}}) {
        ModuleOpenVo::Fields f;
        f.tid = id;
        f.openLevel = level;
        unlock().setModuleOpenCfg(ModuleOpenVo(f));
    }
    enter();
    BusRecorder bus{t.bus(), Event::SEND_USE_SKILL_ONLY_SKILL_ID};
    // Shows the button first, because the refusal can be tested only on a widget that takes the
    // tap, then returns the toasts of that tap.
    auto pressShown = [&](const char* button) {
        return toastsOf([&] {
            w(button)->setVisible(true); // closed functions hide their buttons
            t.tap(*w(button));
        });
    };
    // The text consists of two parts: one that depends on the button, and a common one with the
    // level filled in.
    EXPECT_EQ(pressShown("btnSkill5"),
              std::vector<std::string>{LanguageUtil::getLanguage(2960) + LanguageUtil::getLanguage(2962, 45)});
    EXPECT_EQ(pressShown("btnSkill6"),
              std::vector<std::string>{LanguageUtil::getLanguage(2961) + LanguageUtil::getLanguage(2962, 52)});
    EXPECT_TRUE(bus.lines.empty());

    unlock().setModuleOpenList({F::GrowArmor, F::GrowShield});
    // No shield activated: the lock shows, no glow, and the button says so.
    EXPECT_TRUE(in("btnSkill6", "imgSkillLock2")->isVisible());
    EXPECT_EQ(panel()->shieldGlow(), nullptr);
    EXPECT_EQ(pressShown("btnSkill6"), std::vector<std::string>{SkillHoldView::kNoShieldText});
    EXPECT_TRUE(bus.lines.empty());
    // One activated shield is enough to take the lock away and start the glow, without reopening
    // the panel.
    t.module<GrowShieldManager>().setActivedShieldCount(1);
    EXPECT_FALSE(in("btnSkill6", "imgSkillLock2")->isVisible());
    EXPECT_EQ(effects(in("btnSkill6", "conEffect"), SkillHoldView::kShieldGlowEffect), 1u);

    // The summon checks its cooldown, silently; the armour and shield leave theirs to the fight.
    t.module<SouldCardManager>().setShowBossBtn(true);
    ASSERT_TRUE(w("btnSkill7")->isVisible());
    cool().coolSkill(SkillConst::SKILL_ID_CALL_BOSS);
    t.tap(*w("btnSkill7"));
    EXPECT_TRUE(bus.lines.empty());
    // The armour is cooling and still sends its request, in contrast to the summon just above.
    // Both god skills must arrive in the order they were pressed.
    cool().coolSkill(SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    t.tap(*w("btnSkill5"));
    t.tap(*w("btnSkill6"));
    EXPECT_EQ(bus.lines, (std::vector<std::string>{
                             "SEND_USE_SKILL_ONLY_SKILL_ID " + std::to_string(SkillConst::SKILL_ID_GOD_ARMOR_TAKE),
                             "SEND_USE_SKILL_ONLY_SKILL_ID " + std::to_string(SkillConst::SKILL_ID_GOD_SHIELD)}));
    // With the cooldown cleared the same press goes through, which shows that the silence before
    // came from the cooldown alone.
    cool().clearSkillCD(SkillConst::SKILL_ID_CALL_BOSS);
    bus.clear();
    t.tap(*w("btnSkill7"));
    EXPECT_EQ(bus.lines,
              std::vector<std::string>{"SEND_USE_SKILL_ONLY_SKILL_ID " + std::to_string(SkillConst::SKILL_ID_CALL_BOSS)});
}

TEST_F(SkillHoldViewTest, TheSummonButtonFollowsTheSoulCards) {
    auto& cards = t.module<SouldCardManager>();
    // Set before the panel exists, so the first check depends on the state being read at opening.
    // The later changes reach the open panel by notification.
    cards.setShowBossBtn(true);
    enter();
    EXPECT_TRUE(w("btnSkill7")->isVisible()) << "read at activation";
    cards.setShowBossBtn(false);
    EXPECT_FALSE(w("btnSkill7")->isVisible());
    cards.setShowBossBtn(true);
    EXPECT_TRUE(w("btnSkill7")->isVisible());
}

// The glows: none while the skill cools, back with the ready flash, gone with the panel.
TEST_F(SkillHoldViewTest, TheCanUseGlowsFollowTheCooldowns) {
    namespace F = ModuleOpenConst::FunctionId;
    t.module<GrowShieldManager>().setActivedShieldCount(2);
    // Durations of 0 leave out the phase with the bar, so the buttons go through a plain cooldown.
    t.module<GrowShieldManager>().setLastTime(0);
    t.module<GrowArmorManager>().setLastTime(0);
    unlock().setModuleOpenList({F::GrowArmor, F::GrowShield});
    enter();
    auto glows = [&] {
        // The pair is ordered armour, then shield, and the expected values below follow that
        // order.
        return std::pair{effects(in("btnSkill5", "conEffect"), SkillHoldView::kArmorGlowEffect),
                         effects(in("btnSkill6", "conEffect"), SkillHoldView::kShieldGlowEffect)};
    };
    EXPECT_EQ(glows(), (std::pair<size_t, size_t>{1, 1}));
    cool().coolSkill(SkillConst::SKILL_ID_GOD_ARMOR_TAKE, 1000);
    t.advance(0.05);
    EXPECT_EQ(glows(), (std::pair<size_t, size_t>{0, 1}));
    EXPECT_EQ(panel()->armorGlow(), nullptr);
    // The shield starts 0.05 s after the armour with 2 seconds to go. After the next full second
    // the armour's 1 second is over and the shield has about 0.95 left; one more second ends that
    // too.
    cool().coolSkill(SkillConst::SKILL_ID_GOD_SHIELD, 2000);
    t.advance(0.05);
    EXPECT_EQ(glows(), (std::pair<size_t, size_t>{0, 0}));
    t.advance(1.0);
    EXPECT_EQ(glows(), (std::pair<size_t, size_t>{1, 0})) << "the armour is ready again";
    t.advance(1.0);
    EXPECT_EQ(glows(), (std::pair<size_t, size_t>{1, 1}));
    // The shield event shows the button again with its glow; the glow is never doubled.
    t.module<GrowShieldManager>().setShieldInfo({});
    t.advance(0.05);
    EXPECT_EQ(glows(), (std::pair<size_t, size_t>{1, 1}));
    // Saved before the close, since the glows have to be checked on a panel that is no longer
    // open.
    SkillHoldView* view = panel();
    t.module<SkillHoldController>().close();
    t.advance(0.05);
    EXPECT_EQ(view->armorGlow(), nullptr);
    EXPECT_EQ(view->shieldGlow(), nullptr);
    EXPECT_EQ(effects(view->getWidget("btnSkill5"), SkillHoldView::kArmorGlowEffect), 0u);
}

// The grow-armour guide points at the armour button unless it cools; the press moves the guide
// to its second step before the request.
TEST_F(SkillHoldViewTest, TheGrowArmorGuidePointsAtTheArmourButton) {
    unlock().setModuleOpenList({ModuleOpenConst::FunctionId::GrowArmor});
    enter();
    BusRecorder bus{t.bus(), Event::GUIDE_MODULE_START, Event::SEND_USE_SKILL_ONLY_SKILL_ID};
    cool().coolSkill(SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    // The cooldown is checked when the guide event arrives. The event is not remembered, so it has
    // to be sent again after the cooldown is cleared.
    t.bus().dispatchEvent(Event::GUIDE_GROWARMOR);
    EXPECT_FALSE(panel()->isGuidingGrowArmor()) << "cooling";
    cool().clearSkillCD(SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    t.bus().dispatchEvent(Event::GUIDE_GROWARMOR);
    EXPECT_TRUE(panel()->isGuidingGrowArmor());
    t.tap(*w("btnSkill5"));
    const std::string start = "GUIDE_MODULE_START " + std::to_string(GuideConst::GuideType::GrowArmor) + " 2";
    // The guide must move on before the request: with the order reversed, the skill would be asked
    // for while the guide still stood at its first step.
    EXPECT_EQ(bus.lines, (std::vector<std::string>{start, "SEND_USE_SKILL_ONLY_SKILL_ID " +
                                                              std::to_string(SkillConst::SKILL_ID_GOD_ARMOR_TAKE)}));
    // The guide's second step points again, unless the armour cools by then; without the arrow a
    // press only asks for the skill.
    EXPECT_TRUE(panel()->isGuidingGrowArmor());
    cool().coolSkill(SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    // This press is made with the armour cooling and ends without the arrow. Its lines are
    // cleared, so that the next press alone is judged.
    t.tap(*w("btnSkill5"));
    bus.clear();
    ASSERT_FALSE(panel()->isGuidingGrowArmor());
    t.tap(*w("btnSkill5"));
    EXPECT_EQ(bus.only("GUIDE_MODULE_START").size(), 0u);
    cool().clearSkillCD(SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    // Opening the panel while the guide runs points again.
    auto& holder = t.module<SkillHoldController>();
    View* hud = t.module<MainUIController>().getView();
    holder.close();
    // Set while the panel is closed, so the arrow can come only from the panel reading the current
    // guide as it opens.
    t.module<GuideManager>().setCurrentGuideTid(GuideConst::GuideType::GrowArmor);
    holder.open(hud);
    EXPECT_TRUE(panel()->isGuidingGrowArmor());
    holder.close();
    holder.open(hud);
    // The guide ends while the arrow still shows. Closing has to drop it, because the cached panel
    // would otherwise bring it back at the next opening.
    t.module<GuideManager>().setCurrentGuideTid(0);
    holder.close();
    holder.open(hud);
    EXPECT_FALSE(panel()->isGuidingGrowArmor()) << "deactivation forgets the arrow";
}

// Pips: three at most, placed by the maximum, charged by the value; a gain flashes the new pip at
// once and the button half a second after the last gain.
TEST_F(SkillHoldViewTest, TheJumpPipsFollowTheDodgeEnergy) {
    enter();
    auto pip = [&](int i) {
        return std::dynamic_pointer_cast<engine::Picture>(in("btnJump", ("imgjumpEnergy" + std::to_string(i)).c_str()));
    };
    struct Case {
        int64_t value, max; // energy, 20 a jump
        std::vector<double> xs;
        std::vector<bool> charged;
    };
    // At 20 a jump, 60 gives three pips and 50 charges two, the rest of 10 counting for nothing. A
    // maximum of 100 would give five and is held at three. Two pips stand at -14 and 14 without a
    // middle one; a single pip stands at 0.
    for (const Case& c : {Case{50, 60, {-14, 0, 14}, {true, true, false}}, Case{100, 100, {-14, 0, 14}, {true, true, true}},
                          Case{20, 40, {-14, 14}, {true, false}}, Case{0, 20, {0}, {false}}}) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.max));
        roleVo().setMaxJumpDodge(c.max);
        roleVo().setJumpDodge(c.value);
        for (int i = 1; i <= 3; ++i) {
            const bool shown = size_t(i) <= c.xs.size();
            EXPECT_EQ(pip(i)->isVisible(), shown) << i;
            if (shown) {
                EXPECT_EQ(pip(i)->getPositionX(), c.xs[size_t(i - 1)]) << i;
                EXPECT_EQ(pip(i)->getTexture(), c.charged[size_t(i - 1)] ? "main.jumpEnergy1.png" : "main.jumpEnergy2.png");
            }
        }
    }
    roleVo().setMaxJumpDodge(60);
    roleVo().setJumpDodge(20);
    // Waits until any flash from the cases above is over, so the gain below is the one that starts
    // the wait.
    t.advance(1.0);
    EXPECT_FALSE(panel()->hasJumpReadyPending());
    roleVo().setJumpDodge(40); // one charge gained
    EXPECT_EQ(effects(pip(2), SkillHoldView::kJumpPipEffect), 1u);
    EXPECT_EQ(effects(pip(1), SkillHoldView::kJumpPipEffect), 0u);
    EXPECT_TRUE(panel()->hasJumpReadyPending());
    t.advance(0.3);
    roleVo().setJumpDodge(60); // a second gain restarts the wait
    // Since the first gain 0.6 s have passed, but only 0.3 since the second. If the wait were not
    // restarted it would be over by now. Another 0.25 brings it to 0.55 and ends it.
    t.advance(0.3);
    EXPECT_TRUE(panel()->hasJumpReadyPending());
    t.advance(0.25);
    EXPECT_FALSE(panel()->hasJumpReadyPending());
    // Spending a charge flashes nothing.
    roleVo().setJumpDodge(40);
    EXPECT_FALSE(panel()->hasJumpReadyPending());
}

// A table of one press per row: the state is prepared, the button is tapped, and both toasts and
// recorded events are compared whole, so an extra event fails the row too.
TEST_F(SkillHoldViewTest, MovementButtonsAskForTheirRequests) {
    namespace F = ModuleOpenConst::FunctionId;
    unlock().setModuleOpenList({F::Jump, F::Sprint, F::RidePet});
    enter();
    BusRecorder bus{t.bus(),
                    Event::REQUEST_ENTER_JUMP,
                    Event::REQUEST_ENTER_OR_EXIT_SPRINT_MOVE,
                    Event::PET_REQUEST_RIDE,
                    Event::RANDOM_SELECT_NEW_TARGET,
                    Event::OPEN_RUNE_BAG_VIEW,
                    Event::CAMP_FIRE_DANCE_CHANGE_CAMERA};
    EXPECT_FALSE(w("btnRuneBag")->isVisible()) << "outside the growth titan dungeon";
    struct Case {
        // Runs right before the tap. The changes stay for the rows after it, so the order of the
        // rows matters.
        std::function<void()> state;
        const char* button;
        std::vector<std::string> lines;
        std::vector<std::string> toasts;
    };
    const std::vector<Case> cases{
        {[&] { roleBase().setIsJumpIng(false); }, "btnJump", {"REQUEST_ENTER_JUMP"}, {}},
        {[&] { roleBase().setIsJumpIng(true); }, "btnJump", {}, {}},
        {[&] {
             // Endurance equal to the limit is enough: 20 with a limit of 20 sends the request.
             // The next row has 4 of 100 and is refused with a toast although its limit is 0.
             roleVo().setEnduranceLimit(20);
             roleVo().setEndurance(20, 100);
         },
         "quickMove",
         {"REQUEST_ENTER_OR_EXIT_SPRINT_MOVE 1"},
         {}},
        {[&] {
             roleVo().setEnduranceLimit(0);
             roleVo().setEndurance(4, 100);
         },
         "quickMove",
         {},
         {LanguageUtil::getLanguage(10477)}},
        {[&] { roleBase().setHorseId(0); }, "btnHorse", {}, {LanguageUtil::getLanguage(252)}},
        {[&] { roleBase().setHorseId(7); }, "btnHorse", {"PET_REQUEST_RIDE nil"}, {}},
        {[] {}, "btnExchangeTarget", {"RANDOM_SELECT_NEW_TARGET"}, {}},
        {[&] { w("btnRuneBag")->setVisible(true); }, "btnRuneBag", {"OPEN_RUNE_BAG_VIEW"}, {}},
        {[&] {
             // The growth dungeon controller answered the rune bag with its window.
             t.ui().close("GrowDupRuneBagView");
             t.frames(1);
             w("campFireCameraArea")->setVisible(true);
         },
         "campFireCameraBtn_2",
         {"CAMP_FIRE_DANCE_CHANGE_CAMERA 2"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        bus.clear();
        c.state();
        // The tap runs inside the helper so that its toasts are gathered; an empty list in the row
        // means the press must stay silent.
        EXPECT_EQ(toastsOf([&] { t.tap(*w(c.button)); }), c.toasts);
        EXPECT_EQ(bus.lines, c.lines);
    }
    // The camera height buttons step the camera by 50.
    auto& camera = t.module<CameraController>();
    // The height is compared with its starting value: two steps up and one down leave +50.
    const double height = camera.getOffsetHeight();
    t.tap(*w("btnUp"));
    t.tap(*w("btnUp"));
    t.tap(*w("btnDown"));
    EXPECT_EQ(camera.getOffsetHeight(), height + 50);
}

// Takes the bar's three jobs in turn: colour by fill, draining during a sprint, and resting where
// no rate can be worked out.
TEST_F(SkillHoldViewTest, TheSprintBarDrainsAndColoursByItsFill) {
    enter();
    auto bar = sprintBar();
    roleVo().setEndurance(50, 100);
    EXPECT_EQ(bar->getMaxValue(), 100);
    EXPECT_EQ(bar->getValue(), 50);
    auto colour = [&] { return bar->getColor(); };
    struct Row {
        double value;
        const char* colour;
    };
    // The values probe the borders. 85 still belongs to the band below and 85.01 to the top one,
    // so upper bounds are inclusive; 10 against 11 shows the same at the low end. 11 and 16 share
    // a band.
    for (const Row& r : {Row{85, "#97d4d3"}, Row{85.01, "#6bd0ff"}, Row{10, "#c7463f"}, Row{11, "#ff7e6b"},
                         Row{16, "#ff7e6b"}, Row{25, "#ffad6b"}, Row{35, "#ffdc6b"}, Row{100, "#6bd0ff"}}) {
        SCOPED_TRACE(r.value);
        // The bar is set directly, without touching the role's endurance, and the colour has to
        // follow at once with no frame in between.
        bar->setValue(r.value);
        EXPECT_EQ(colour(), Color::convertToColor(r.colour));
    }
    // One step of 1 every 100 ms drains the whole 100 in 10 s: 10 a second.
    roleVo().setEndurance(50, 100);
    // A step of 1 every 100 ms takes 10 in the one second below, so the bar goes from 50 to about
    // 40. The tolerance allows for where the last frame falls.
    roleVo().setEnduranceDrain(1, 100);
    roleBase().setMoveMode(MoveConst::MoveModeType::Sprint);
    t.advance(1.0);
    EXPECT_NEAR(bar->getValue(), 40, 0.5);
    // Leaving the sprint rests the bar at the reported endurance.
    roleBase().setMoveMode(MoveConst::MoveModeType::Move);
    // Draining is a display between reports and does not change the role's value, so the bar
    // returns to 50 when the sprint ends.
    EXPECT_EQ(bar->getValue(), 50);
    t.advance(1.0);
    EXPECT_EQ(bar->getValue(), 50);
    // Without a drain step, an interval or a maximum there is no rate: the bar rests where it is.
    for (auto [q, step, max] : {std::tuple{0, 100, 100}, std::tuple{1, 0, 100}, std::tuple{1, 100, 0}}) {
        // Each row sets one of the three inputs to 0: the step, the interval, the maximum. Any of
        // them would make the rate zero or a division by zero, and the bar must keep its value.
        SCOPED_TRACE(std::to_string(q) + " " + std::to_string(step) + " " + std::to_string(max));
        roleVo().setEndurance(max == 0 ? 0 : 30, max);
        roleVo().setEnduranceDrain(q, step);
        roleBase().setMoveMode(MoveConst::MoveModeType::Sprint);
        t.advance(1.0);
        EXPECT_EQ(bar->getValue(), max == 0 ? 0 : 30);
        // Guards against a NaN or an infinity that a rate divided by zero could put into the bar.
        EXPECT_TRUE(std::isfinite(bar->getValue()));
        roleBase().setMoveMode(MoveConst::MoveModeType::Move);
    }
    // With a maximum endurance of 0 only an empty bar takes the first row.
    ASSERT_EQ(roleVo().getMaxEndurance(), 0);
    // The bar's own maximum is raised by hand so that it can hold a 1, while the role's maximum
    // stays 0 from the last row above.
    bar->setMaxValue(100);
    bar->setValue(1);
    EXPECT_EQ(colour(), Color::convertToColor("#ff7e6b"));
    bar->setValue(0);
    EXPECT_EQ(colour(), Color::convertToColor("#c7463f"));
}

// Taking off slides the skill area down by its height and hides the jump button; landing brings
// both back.
TEST_F(SkillHoldViewTest, FlightSlidesTheSkillAreaAndHidesTheJump) {
    unlock().setModuleOpenList({ModuleOpenConst::FunctionId::Jump});
    enter();
    t.advance(0.3);
    auto area = w("skillArea");
    const double h = area->getSize().height;
    // The resting place is 7 - h / 2. It is worked out from the widget's height, so a change of
    // layout size does not break the test.
    EXPECT_EQ(area->getPositionY(), 7 - h / 2);
    EXPECT_TRUE(w("btnJump")->isVisible());
    roleBase().setIsFly(true);
    EXPECT_FALSE(w("btnJump")->isVisible());
    // A look in the middle of the movement shows that the area slides and does not jump; after
    // 0.25 s in all it has arrived.
    t.advance(0.1);
    EXPECT_GT(area->getPositionY(), 7 - h / 2);
    t.advance(0.15);
    EXPECT_EQ(area->getPositionY(), h);
    roleBase().setIsFly(false);
    EXPECT_TRUE(w("btnJump")->isVisible());
    t.advance(0.25);
    EXPECT_EQ(area->getPositionY(), 7 - h / 2);
    // Being on the ground is not enough for the button: it also needs its function, and must go
    // when that closes during play.
    unlock().setModuleOpenList({});
    EXPECT_FALSE(w("btnJump")->isVisible()) << "the function closed";
}

// The flight button clears the vertical steering, then asks to land while flying and to take
// off (as a tap) otherwise; its icon shows the landing picture only while the flight controls
// are allowed and the role flies, refreshed by flight, level and make-up changes.
TEST_F(SkillHoldViewTest, TheFlightButtonAsksToTakeOffOrLandAndShowsItsIcon) {
    unlock().setModuleOpenList({ModuleOpenConst::FunctionId::RidePet});
    enter();
    // A listener of its own is used in place of the recorder, because the request has several
    // fields that are checked one by one.
    struct Ear : Lifetime {
        std::vector<Event::FlyStateRequest> heard;
        void on(const Event::FlyStateRequest& r) { heard.push_back(r); }
    } ear;
    t.bus().addEventListener<&Ear::on>(Event::REQUEST_CHANGE_FLY_STATE, &ear);
    auto& steer = t.module<RoleMoveOperateManager>();
    auto& fly = t.module<FlyController>();
    auto icon = [&] { return std::dynamic_pointer_cast<engine::Picture>(in("btnFlyBtn", "imgIcon"))->getTexture(); };
    ASSERT_TRUE(w("btnFlyBtn")->isVisible());
    EXPECT_EQ(icon(), "main.FlyBtn.png");

    // Each tap clears the steering first, then asks: "Enter" or "Exit", with the cooldown check,
    // and whether it came from a tap.
    auto tapWhileSteering = [&](int y) {
        steer.saveYMoveDirection(y);
        // The steering is set and the old requests dropped before the tap, so both results belong
        // to this tap alone.
        ear.heard.clear();
        t.tap(*w("btnFlyBtn"));
        EXPECT_EQ(steer.getYMoveDirection(), 0);
        // Any number other than one request is returned as text, so the comparison fails with the
        // count in its message instead of reading a missing entry.
        if (ear.heard.size() != 1) {
            return std::string("heard ") + std::to_string(ear.heard.size());
        }
        const Event::FlyStateRequest& r = ear.heard[0];
        return std::string(r.state == LivethingConst::FlyState::Enter ? "Enter" : "Exit") + (r.checkCd ? " cd" : "") +
               (r.isClick ? " click" : "");
    };
    EXPECT_EQ(tapWhileSteering(1), "Enter cd click");
    // Flying without the flight controls keeps the take-off picture.
    roleBase().setIsFly(true);
    EXPECT_EQ(icon(), "main.FlyBtn.png");
    // Landing is asked for with the cooldown check but without the tap mark, unlike taking off.
    EXPECT_EQ(tapWhileSteering(-1), "Exit cd");

    // The landing request put the role on the ground.
    EXPECT_FALSE(roleBase().getIsFlying());
    roleBase().setIsFly(true);
    // The permission has no event of its own: a level or make-up change shows it.
    fly.setCanShowFlyView(true);
    // The old picture is expected here: the panel learns of the permission only with the next
    // change it listens to, such as the level below.
    EXPECT_EQ(icon(), "main.FlyBtn.png");
    roleBase().setLevel(roleBase().getLevel() + 1);
    EXPECT_EQ(icon(), "main.FlyUpBtn.png");
    roleBase().setIsFly(false);
    EXPECT_EQ(icon(), "main.FlyBtn.png");
    roleBase().setIsFly(true);
    EXPECT_EQ(icon(), "main.FlyUpBtn.png");
    fly.setCanShowFlyView(false);
    roleBase().setMakeUpID(roleBase().getMakeUpID() + 1);
    EXPECT_EQ(icon(), "main.FlyBtn.png");
    // The listener is local and ends with the test, while the bus lives on in the fixture. Without
    // this line the bus would still hold a listener that no longer exists.
    t.bus().removeEventListener<&Ear::on>(Event::REQUEST_CHANGE_FLY_STATE, &ear);
}

// The camera buttons and the skill area change places: one slides in while the other fades out,
// and back again when the dance ends.
TEST_F(SkillHoldViewTest, TheCampfireCameraButtonsSlideWithTheDance) {
    enter();
    auto area = w("campFireCameraArea");
    auto skills = w("skillArea");
    const double width = area->getSize().width;
    EXPECT_FALSE(area->isVisible());
    auto& dance = t.module<CampfireDanceManager>();
    dance.roleWaitDance(3);
    EXPECT_TRUE(area->isVisible());
    // The area is visible from the first moment but one width to the right of its place at -7,
    // which it reaches within the next 0.45 s.
    EXPECT_EQ(area->getPositionX(), -7 + width) << "from the right";
    t.advance(0.45);
    EXPECT_EQ(area->getPositionX(), -7);
    EXPECT_FALSE(skills->isVisible());
    EXPECT_EQ(skills->getOpacity(), 0);
    // The change from waiting to dancing must not start the slide again; the area is expected
    // where it already stood.
    dance.roleStartDance();
    t.advance(0.45);
    EXPECT_EQ(area->getPositionX(), -7);
    dance.roleExitDance();
    EXPECT_TRUE(skills->isVisible());
    t.advance(0.45);
    EXPECT_FALSE(area->isVisible());
    // It leaves to a place further right than the one it came from: 57 plus its width, against -7
    // plus its width on the way in.
    EXPECT_EQ(area->getPositionX(), 57 + width);
    EXPECT_EQ(skills->getOpacity(), 1);
    // Opened while dancing: at once, without a slide.
    auto& holder = t.module<SkillHoldController>();
    View* hud = t.module<MainUIController>().getView();
    holder.close();
    // The dance starts while the panel is closed, so there is no event left to hear and the state
    // has to be read at opening.
    dance.roleWaitDance(1);
    dance.roleStartDance();
    holder.open(hud);
    EXPECT_TRUE(w("campFireCameraArea")->isVisible());
    EXPECT_EQ(w("campFireCameraArea")->getPositionX(), -7);
    EXPECT_FALSE(w("skillArea")->isVisible());
}

// Checks the switch from both sides: the manager's state drives picture and effect, and a press
// asks the bus for the opposite of the current state.
TEST_F(SkillHoldViewTest, TheAutoBattleSwitchShowsTheStateWithoutAToast) {
    enter();
    BusRecorder bus{t.bus(), Event::START_AUTO_FIGHT, Event::STOP_AUTO_FIGHT};
    auto& autoFight = t.module<AutoFightManager>();
    auto state = [&] { return std::dynamic_pointer_cast<engine::StatePicture>(w("imgAutoFight"))->getState(); };
    autoFight.setIsAutoFight(true);
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(effects(w("btnAutoFight"), SkillHoldView::kAutoFightEffect), 1u);
    // The flag is raised before the press to see what becomes of it; after the press that starts
    // auto battle it must be down again.
    autoFight.setIgnoreAutoFight(true);
    EXPECT_TRUE(toastsOf([&] { t.tap(*w("btnAutoFight")); }).empty());
    // Only the first recorded line is compared, so anything the request itself sets off afterwards
    // does not matter.
    EXPECT_EQ(bus.lines.front(), "STOP_AUTO_FIGHT");
    autoFight.setIsAutoFight(false);
    EXPECT_EQ(state(), 0);
    t.advance(0.05);
    EXPECT_EQ(effects(w("btnAutoFight"), SkillHoldView::kAutoFightEffect), 0u);
    bus.clear();
    autoFight.setIgnoreAutoFight(true);
    EXPECT_TRUE(toastsOf([&] { t.tap(*w("btnAutoFight")); }).empty());
    ASSERT_FALSE(bus.lines.empty());
    EXPECT_EQ(bus.lines.front(), "START_AUTO_FIGHT nil true");
    EXPECT_FALSE(autoFight.getIgnoreAutoFight());
}

// The guide table with the sprint, mount and armour guides, two steps each.
FixtureOptions sprintGuides() {
    // The table is written as text because it stands in for a configuration file. The ids are
    // taken from the constants, so the rows stay tied to the guides the tests start.
    std::string table = "return {\n";
    for (int64_t id : {GuideConst::GuideType::QuickMove, GuideConst::GuideType::QuickMove2,
                       GuideConst::GuideType::QuickMove3, GuideConst::GuideType::RidingHorse}) {
        // Each row lists two entries under guide_step, so that moving on to step 2 finds a step to
        // go to.
        table += "[" + std::to_string(id) +
                 "] = { id = 0, open_mode = 2, task_state = 2, is_restart = 1, module_id = 0, relevance = 0, "
                 "open_trigger = 0, is_endguide = 0, next_guide = 0, guide_step = { "
                 "{ taskword = 0, open_module = 0, item_id = {} }, { taskword = 0, open_module = 0, item_id = {} }, "
                 "} },\n";
    }
    FixtureOptions options;
    options.files.emplace_back("config/guide.tbl", table + "}");
    return options;
}

// The table has to reach the client through the options, before the fixture's constructor body
// runs, since it is one of the client's files.
struct SkillHoldGuideTest : SkillHoldViewTest {
    SkillHoldGuideTest() : SkillHoldViewTest(sprintGuides()) {}
};

// The sprint guide points only at a full bar in its first step; the mount guide reports the
// first mount press once; the ride-pet effect goes only with a mount press or the panel.
TEST_F(SkillHoldGuideTest, TutorialHooksOfTheSprintAndMountButtons) {
    namespace F = ModuleOpenConst::FunctionId;
    unlock().setModuleOpenList({F::Sprint, F::RidePet});
    enter();
    BusRecorder bus{t.bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE};
    auto& guide = t.module<GuideManager>();
    // Counts rings on the sprint button by id. Two ids are in use, one for the first sprint guide
    // and one for the later two.
    auto ring = [&](int64_t id) { return effects(w("quickMove"), id); };
    struct Case {
        int64_t guideTid;
        int64_t endurance; // of 100
        size_t first, later;
    };
    // With a full bar the first guide shows the first ring and the two later guides the other. At
    // 99 of 100 neither is shown, so the bar must be completely full.
    for (const Case& c : {Case{GuideConst::GuideType::QuickMove2, 100, 0, 1}, Case{GuideConst::GuideType::QuickMove3, 100, 0, 1},
                          Case{GuideConst::GuideType::QuickMove, 100, 1, 0}, Case{GuideConst::GuideType::QuickMove, 99, 0, 0},
                          Case{GuideConst::GuideType::QuickMove2, 99, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.guideTid) + " " + std::to_string(c.endurance));
        guide.setCurrentGuideTid(c.guideTid);
        guide.setCurrentGuideStepId(GuideConst::GuideStep::One);
        roleVo().setEndurance(c.endurance, 100);
        // The event is sent twice because a repeat must not stack a second ring on the first.
        t.bus().dispatchEvent(Event::GUIDE_EVENT_QUICKMOVE);
        t.bus().dispatchEvent(Event::GUIDE_EVENT_QUICKMOVE);
        EXPECT_EQ(ring(SkillHoldView::kQuickMoveFirstEffect), c.first);
        EXPECT_EQ(ring(SkillHoldView::kQuickMoveEffect), c.later) << "once";
        EXPECT_EQ(panel()->isGuideFirst(), c.first == 1);
        bus.clear();
        // With no endurance the sprint itself is refused. The report of the guide step must not
        // depend on that: the first guide still sends one, the others none.
        roleVo().setEndurance(0, 100);
        t.tap(*w("quickMove")); // refused for endurance, reported all the same
        EXPECT_EQ(bus.lines.size(), c.first);
        t.advance(0.05);
        EXPECT_EQ(ring(SkillHoldView::kQuickMoveFirstEffect) + ring(SkillHoldView::kQuickMoveEffect), 0u);
    }
    // A new guide starting takes the sprint ring away.
    guide.setCurrentGuideTid(GuideConst::GuideType::QuickMove2);
    roleVo().setEndurance(100, 100);
    t.bus().dispatchEvent(Event::GUIDE_EVENT_QUICKMOVE);
    // An end that is marked false leaves the ring alone; only the one marked true, a new guide
    // starting, takes it away.
    t.bus().dispatchEvent(Event::GUIDE_MODULE_END, std::optional<bool>(false));
    EXPECT_NE(panel()->quickMoveEffect(), nullptr);
    t.bus().dispatchEvent(Event::GUIDE_MODULE_END, std::optional<bool>(true));
    EXPECT_EQ(panel()->quickMoveEffect(), nullptr);

    bus.clear();
    t.bus().dispatchEvent(Event::GUIDE_EVENT_RIDINGHORSE);
    EXPECT_EQ(effects(w("btnHorse"), SkillHoldView::kAutoFightEffect), 1u);
    roleBase().setHorseId(3);
    t.tap(*w("btnHorse"));
    t.tap(*w("btnHorse"));
    // Two presses give a single report, because the first one uses up the guide on the mount
    // button.
    EXPECT_EQ(bus.lines, std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 2 true false nil"});
    t.advance(0.05);
    EXPECT_EQ(effects(w("btnHorse"), SkillHoldView::kAutoFightEffect), 0u);

    // The ride-pet effect stays through other events and goes with a mount press.
    t.bus().dispatchEvent(Event::START_RIDE_PET_GUIDE);
    t.bus().dispatchEvent(Event::START_RIDE_PET_GUIDE);
    EXPECT_EQ(effects(in("btnHorse", "imgEffect"), SkillHoldView::kRidePetGuideEffect), 1u);
    // The same event that removed the sprint ring must leave this effect standing, since it
    // belongs to a guide of its own.
    t.bus().dispatchEvent(Event::GUIDE_MODULE_END, std::optional<bool>(true));
    EXPECT_NE(panel()->ridePetEffect(), nullptr);
    // With the flag up, one press ends all of it: the effect goes, the flag is lowered, and the
    // task manager is told that its guide was interrupted.
    guide.setShowRidePetGuide(true);
    t.tap(*w("btnHorse"));
    EXPECT_EQ(panel()->ridePetEffect(), nullptr);
    EXPECT_FALSE(guide.getShowRidePetGuide());
    EXPECT_TRUE(t.module<TaskManager>().getPassivityInterruptGuide());
    // Resumed at opening while the flag stands, and gone with the panel.
    auto& holder = t.module<SkillHoldController>();
    View* hud = t.module<MainUIController>().getView();
    holder.close();
    // The flag is raised while the panel is closed. No event is sent, so the effect can come only
    // from the flag being read at opening.
    guide.setShowRidePetGuide(true);
    holder.open(hud);
    EXPECT_NE(panel()->ridePetEffect(), nullptr);
    SkillHoldView* view = panel();
    holder.close();
    EXPECT_EQ(view->ridePetEffect(), nullptr);
}

// Everything the panel starts goes when it closes, from the cache too.
TEST_F(SkillHoldViewTest, AClosedPanelLeavesNoPrivateListenerOrMovementEffect) {
    namespace F = ModuleOpenConst::FunctionId;
    unlock().setModuleOpenList({F::GrowArmor, F::GrowShield, F::RidePet});
    t.module<GrowShieldManager>().setActivedShieldCount(1);
    enter();
    auto& holder = t.module<SkillHoldController>();
    View* hud = t.module<MainUIController>().getView();
    holder.close();
    t.advance(0.05);
    const LiveCounts without = t.liveCounts();
    // Kept apart from the live counts: these listeners sit on managers and role records and are
    // counted there.
    const size_t privateWithout = privateListeners();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        holder.open(hud);
        SkillHoldView* view = panel();
        EXPECT_GT(privateListeners(), privateWithout);
        roleVo().setMaxJumpDodge(60);
        // The energy is raised from whatever it is now, because it outlasts the panel. A fixed
        // value would be no gain in the second round and would start no wait.
        roleVo().setJumpDodge(roleVo().getJumpDodge() + 20);
        t.module<AutoFightManager>().setIsAutoFight(true);
        t.bus().dispatchEvent(Event::START_RIDE_PET_GUIDE);
        t.bus().dispatchEvent(Event::GUIDE_EVENT_RIDINGHORSE);
        t.module<CampfireDanceManager>().roleWaitDance(2);
        EXPECT_TRUE(view->hasJumpReadyPending());
        EXPECT_NE(view->armorGlow(), nullptr);
        // The panel is closed with the jump wait, the glows and the dance slide still under way,
        // which is the case most likely to leave something behind.
        holder.close();
        // Auto battle and the dance belong to the managers and go on without the panel. They are
        // ended here so that the next round starts from the same state.
        t.module<AutoFightManager>().setIsAutoFight(false);
        t.module<CampfireDanceManager>().roleExitDance();
        // Longer than the half-second wait of the jump flash, so a wait that had survived the
        // close would have fired by now.
        t.advance(1.0);
        EXPECT_FALSE(view->hasJumpReadyPending());
        EXPECT_EQ(view->ridePetEffect(), nullptr);
        for (const char* name : {"btnAutoFight", "btnHorse", "btnSkill5", "btnSkill6"}) {
            const auto root = view->getWidget(name);
            // Each button is searched for all four effect ids, not just its own, so an effect left
            // on the wrong button is found as well.
            for (int64_t id : {SkillHoldView::kAutoFightEffect, SkillHoldView::kRidePetGuideEffect,
                               SkillHoldView::kArmorGlowEffect, SkillHoldView::kShieldGlowEffect}) {
                EXPECT_EQ(effects(root, id), 0u) << name << " " << id;
            }
        }
        EXPECT_EQ(privateListeners(), privateWithout);
        EXPECT_EQ(t.liveCounts(), without);
    }
}

} // namespace
