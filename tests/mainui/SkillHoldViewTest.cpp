/*
 * Runs the skill panel on a simulated client, from the store's shortcuts and cooldowns to the
 * buttons, dials, effects and the requests sent when a press ends. The fixture fills the skill
 * store, and enter() then opens the panel by entering a scene, so a test that needs other
 * shortcuts at opening changes them before that call. Helpers read the result from the widget tree
 * by button name, and a bus recorder captures outgoing events in order. Shortcut key n belongs to
 * btnSkill(n - 1) for keys 2 to 5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// Gives the payload in the recorded lines as id@slot, for example 7001@2.
std::string busText(const BusRecorder&, const Event::UseSkillRecord& r) {
    return std::to_string(r.id) + "@" + std::to_string(r.index);
}
// The same form as for a cast request, so one expected suffix serves both events.
std::string busText(const BusRecorder&, const Event::SkillCalcAreaRecord& r) {
    return std::to_string(r.id) + "@" + std::to_string(r.index);
}

namespace {

using Pos = SkillConst::SkillPos;
// What sets these apart is the store built by the fixture: kFree has an open slot, kLockedActive a
// locked slot but an active skill, kLocked a locked slot and an inactive skill. kNormal gets no
// slot there.
constexpr int64_t kFree = 7001;
constexpr int64_t kLockedActive = 7002;
constexpr int64_t kLocked = 7003;
constexpr int64_t kNormal = 7000;

struct SkillHoldViewTest : ::testing::Test {
    SkillHoldViewTest() : t(Start::NoWindows) {
        t.advance(1.0);
        std::vector<SkillVo> list;
        for (int64_t id : {kNormal, kFree, kLockedActive, kLocked}) {
            // The free skill's cooldown group is its slot's position.
            list.push_back(SkillVo{id, 1, id == kFree ? 2 : 0, 10000, id == kLockedActive});
        }
        // These skills recharge in 20 s and are active from the start, but have no entry in the
        // shortcut list.
        list.push_back(SkillVo{SkillConst::SKILL_ID_GOD_SHIELD, 1, 0, 20000, true});
        list.push_back(SkillVo{SkillConst::SKILL_ID_GOD_ARMOR_TAKE, 1, 0, 20000, true});
        list.push_back(SkillVo{SkillConst::SKILL_ID_CALL_BOSS, 1, 0, 8000, true});
        skills().setSkillVoList(list);
        // The map key equals the position in the record here. Key 5 is left out, so btnSkill4
        // starts empty.
        skills().setShortCutList({{2, slot(kFree, "a", false, Pos::Skill_2)},
                                  {3, slot(kLockedActive, "b", true, Pos::Skill_3)},
                                  {4, slot(kLocked, "c", true, Pos::Skill_4)}});
    }
    static ShortCutVo slot(int64_t id, std::string icon, bool lock, Pos pos) {
        return ShortCutVo{id, std::move(icon), lock, pos};
    }
    SkillManager& skills() { return t.module<SkillManager>(); }
    CoolManager& cool() { return t.module<CoolManager>(); }
    // Scene record and game state are in place before the event is sent, so its listeners find a
    // complete scene.
    void enter() {
        SceneBaseVo scene;
        scene.tid = 1001;
        scene.type = SceneConst::SceneType::Normal;
        t.module<SceneManager>().setCurSceneBaseVo(scene);
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    // Looked up on each call because tests close and reopen the panel. It gives null while the
    // panel is closed, so the widget helpers below may be used only while it is open.
    SkillHoldView* panel() { return dynamic_cast<SkillHoldView*>(t.ui().getOpenedUI("SkillHoldView")); }
    engine::Widget::Ptr w(const std::string& name) { return panel()->getWidget(name); }
    engine::Widget::Ptr in(const std::string& button, const char* name) { return w(button)->seekByName(name); }
    // Divided by the bar's maximum, so 1 is a full dial whatever range the widget uses.
    double fraction(const std::string& button, const char* name = "imgCdIcon") {
        auto bar = std::dynamic_pointer_cast<engine::ProgressBar>(in(button, name));
        return bar->getValue() / bar->getMaxValue();
    }
    // A hidden label reads as empty, which lets tests wait for the end of a countdown by waiting
    // for an empty text.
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
    size_t panelEffects(int64_t id) { return effects(panel()->getWidget("skillArea"), id); }

    ClientFixture t;
};

TEST_F(SkillHoldViewTest, SlotsShowTheirLockOverlays) {
    enter();
    ASSERT_NE(panel(), nullptr);
    struct Case {
        const char* button;
        bool has;
        bool no;
        std::optional<bool> lockBg; // none: not looked at
    };
    // A locked slot with an active skill shows both areas and the lock background. With an
    // inactive skill it shows only noArea, without that background. The empty slot looks like the
    // inactive one in the two areas.
    for (const Case& c : {Case{"btnSkill1", true, false, std::nullopt}, Case{"btnSkill2", true, true, true},
                          Case{"btnSkill3", false, true, false}, Case{"btnSkill4", false, true, std::nullopt}}) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(in(c.button, "hasArea")->isVisible(), c.has);
        EXPECT_EQ(in(c.button, "noArea")->isVisible(), c.no);
        if (c.lockBg) {
            EXPECT_EQ(in(c.button, "imgLocakBg")->isVisible(), *c.lockBg);
        }
    }
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Picture>(in("btnSkill1", "imgSkillIcon"))->getTexture(),
              "image/skillHold/a.png");
    // The slots carry their positions and give no touch feedback of their own.
    for (int i = 1; i <= 4; ++i) {
        auto b = w("btnSkill" + std::to_string(i));
        // Buttons count from 1 but slot positions from 2, so btnSkill1 carries 2 and btnSkill4
        // carries 5.
        EXPECT_EQ(b->getParamInt("index"), i + 1);
        // Presence is checked apart from the value, so that a missing parameter cannot pass for 0.
        EXPECT_TRUE(b->hasParam("effect_enable"));
        EXPECT_EQ(b->getParamInt("effect_enable"), 0);
    }
    EXPECT_EQ(w("btnJump")->getParamInt("index"), int64_t(Pos::Skill_6));
    EXPECT_FALSE(w("btnSkill7")->isVisible());
    EXPECT_FALSE(w("imgCancel")->isVisible());
    EXPECT_EQ(panel()->skillPoX5(), w("btnSkill5")->getPositionX());
    EXPECT_EQ(panel()->skillPoX6(), w("btnSkill6")->getPositionX());
}

TEST_F(SkillHoldViewTest, AOneSlotUpdateChangesOnlyTheIconOfASlotButton) {
    enter();
    auto icon = [&](const char* b) {
        return std::dynamic_pointer_cast<engine::Picture>(in(b, "imgSkillIcon"))->getTexture();
    };
    // Unlocking in the store without a full update keeps the overlay of the last binding.
    skills().setShortCut(4, slot(kLocked, "d", false, Pos::Skill_4));
    // Key 4 belongs to btnSkill3. The one-slot update brings the new icon, while the record's
    // cleared lock does not reach the overlay yet.
    EXPECT_EQ(icon("btnSkill3"), "image/skillHold/d.png");
    EXPECT_FALSE(in("btnSkill3", "hasArea")->isVisible());
    skills().setShortCut(2, std::nullopt);
    EXPECT_EQ(icon("btnSkill1"), "");
    // Positions without a slot button change nothing.
    const std::string before = icon("btnSkill2");
    // None of these keys belongs to one of the four slot buttons, so the icon x must not turn up
    // on btnSkill2.
    for (int pos : {int(Pos::Normal), int(Pos::Skill_6), 1, 7}) {
        skills().setShortCut(pos, slot(kFree, "x", false, Pos::Skill_1));
        EXPECT_EQ(icon("btnSkill2"), before) << pos;
    }
    // A full update rebinds the overlays.
    skills().setShortCutList({{4, slot(kLocked, "d", false, Pos::Skill_4)}});
    EXPECT_TRUE(in("btnSkill3", "hasArea")->isVisible());
    // The new list has no key 2, so the rebinding also empties btnSkill1.
    EXPECT_FALSE(in("btnSkill1", "hasArea")->isVisible());
}

TEST_F(SkillHoldViewTest, TheActivationEffectGoesWithACooldownOfItsKey) {
    enter();
    // Keys 6 and 0 have no slot button here, so four keys give two effects.
    t.bus().dispatchEvent(Event::ACTIVE_NEW_SKILL_EFFECT, std::vector<int>{2, 3, 6, 0});
    auto held = w("btnSkill1")->getParamObject<engine::Widget>(SkillHoldView::kEffectParam);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getPosition(), (engine::Vector2{35, 35}));
    EXPECT_DOUBLE_EQ(held->getScale().x, 1.25);
    EXPECT_DOUBLE_EQ(held->getScale().y, 1.25);
    EXPECT_EQ(panelEffects(SkillHoldView::kActiveSkillEffect), 2u);
    // kLocked has cooldown group 0 and leaves the effect on slot 2 alone; kFree has group 2, which
    // matches the slot's position.
    cool().coolSkill(kLocked);
    EXPECT_TRUE(w("btnSkill1")->hasParam(SkillHoldView::kEffectParam)) << "another key";
    cool().coolSkill(kFree);
    EXPECT_FALSE(w("btnSkill1")->hasParam(SkillHoldView::kEffectParam));
    // The parameter goes at once, but the widget is counted only after a frame has passed. The
    // effect left is the one of key 3.
    t.advance(0.05);
    EXPECT_EQ(panelEffects(SkillHoldView::kActiveSkillEffect), 1u);
}

TEST_F(SkillHoldViewTest, TheCastEffectPlaysOnTheButtonOfTheHudPosition) {
    // Keys and record positions differ here, and the record decides: kFree is stored under key 1
    // but has Skill_3, so its effect plays on btnSkill2. kLocked is listed at Skill_6 and at
    // Skill_2 and plays once, on btnSkill1. The Skill_5 entry and the unknown id 999 play nothing.
    skills().setShortCutList({{1, slot(kFree, "a", false, Pos::Skill_3)},
                              {2, slot(kLocked, "c", false, Pos::Skill_6)},
                              {3, slot(kLocked, "c", false, Pos::Skill_2)},
                              {5, slot(kLockedActive, "b", false, Pos::Skill_5)}});
    enter();
    struct Case {
        int64_t skill;
        const char* button; // none: no effect anywhere
    };
    for (const Case& c :
         {Case{kFree, "btnSkill2"}, Case{kLocked, "btnSkill1"}, Case{kLockedActive, nullptr}, Case{999, nullptr}}) {
        SCOPED_TRACE(c.skill);
        t.advance(2.0); // the once-playing effects of the last case are gone
        const size_t before = panelEffects(SkillHoldView::kCastEffect);
        t.bus().dispatchEvent(Event::PLAY_MAIN_UI_SKILL_EFFECT, c.skill);
        // Counting the whole panel shows that no other button plays an effect as well.
        EXPECT_EQ(panelEffects(SkillHoldView::kCastEffect), before + (c.button ? 1 : 0));
        if (c.button) {
            EXPECT_EQ(effects(w(c.button), SkillHoldView::kCastEffect), 1u);
        }
    }
}

TEST_F(SkillHoldViewTest, APartGrantedCooldownStartsPartFilledAndFlashesOnce) {
    enter();
    EXPECT_FALSE(panel()->hasSkillTimer()) << "nothing cools at opening";
    const size_t frameTimers = t.liveCounts().frameTimers;
    cool().coolSkill(kFree, 4000);                     // 4 s left of 10
    const size_t cooling = t.liveCounts().frameTimers; // the dials' and the cooldowns' own sweep
    // The dial fills with the time already passed of the full cooldown: (10 - 4) / 10 = 0.6, while
    // the label shows the seconds left.
    EXPECT_NEAR(fraction("btnSkill1"), 0.6, 1e-9);
    EXPECT_EQ(label("btnSkill1"), "4");
    EXPECT_TRUE(panel()->hasSkillTimer());
    // Two new timers: one of the panel and one of the cooldown manager. The panel's timer serves
    // all dials, so a second cooling skill adds none.
    EXPECT_EQ(cooling, frameTimers + 2);
    cool().coolSkill(kLocked);
    EXPECT_EQ(t.liveCounts().frameTimers, cooling) << "one timer for every dial";
    t.advance(3.5);
    // Half a second is left: the label rounds up to 1 and the dial stands at 9.5 / 10.
    EXPECT_EQ(label("btnSkill1"), "1");
    EXPECT_NEAR(fraction("btnSkill1"), 0.95, 0.01);
    // The flash plays in the frame the dial comes to rest (and, without its file, is gone by
    // the frame's end); the record then carries the mark.
    while (!label("btnSkill1").empty()) {
        t.advance(0.02);
    }
    EXPECT_EQ(fraction("btnSkill1"), 1);
    CoolEntry* record = cool().getCoolData(kFree);
    // Only 4 s were granted, but the record stays for the skill's full 10 s. That is why it can
    // still be read after the dial has come to rest.
    ASSERT_NE(record, nullptr) << "retrievable until the full cooldown has passed";
    EXPECT_TRUE(record->isEnd);
    // An unmarked resting record flashes in the next pass, once.
    record->isEnd = false;
    // Called directly, so that the effect can be counted before a frame ends and removes it. The
    // second call finds the mark set and adds nothing.
    panel()->onTimerCallBackHandler();
    EXPECT_EQ(effects(w("btnSkill1"), SkillHoldView::kReadyEffect), 1u);
    EXPECT_TRUE(record->isEnd);
    panel()->onTimerCallBackHandler();
    EXPECT_EQ(effects(w("btnSkill1"), SkillHoldView::kReadyEffect), 1u) << "flashed once";
    EXPECT_TRUE(panel()->hasSkillTimer()) << "the other still cools";
    // kLocked started its full 10 s together with the 4 s of kFree, so about 6 s remain. When it
    // ends, both timers must be gone.
    t.advance(6.0);
    EXPECT_FALSE(panel()->hasSkillTimer());
    EXPECT_EQ(t.liveCounts().frameTimers, frameTimers);
}

TEST_F(SkillHoldViewTest, TheGodShieldDrainsItsDurationThenRecharges) {
    enter();
    // Six seconds of the 20 s cooldown are the shield's duration, which leaves 14 s of recharge.
    t.module<GrowShieldManager>().setLastTime(6);
    cool().coolSkill(SkillConst::SKILL_ID_GOD_SHIELD);
    struct Row {
        double at; // seconds since the cast
        bool bar;
        double fill; // of the bar while it shows, of the dial otherwise
        const char* text;
    };
    double now = 0;
    // During the duration the bar drains: at 0.5 s it holds 5.5 / 6 = 11/12 and the label rounds
    // 5.5 up to 6. From 6 s on the dial fills over the remaining 14 s: at 13 s that is 7 / 14 =
    // 0.5 with 7 s left, at 19.5 s 13.5 / 14 with the label at 1.
    for (const Row& r : {Row{0.0, true, 1.0, "6"}, Row{0.5, true, 11.0 / 12, "6"}, Row{5.5, true, 1.0 / 12, "1"},
                         Row{6.0, false, 0.0, "14"}, Row{13.0, false, 0.5, "7"}, Row{19.5, false, 13.5 / 14, "1"}}) {
        SCOPED_TRACE(r.at);
        // Rows hold times since the cast, so the clock moves on by the difference to the row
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
    // 2 s left of 20 means 18 s count as passed, well beyond the 6 s of duration, so the dial
    // shows at once and the bar stays hidden.
    EXPECT_EQ(label("btnSkill6"), "2");
    EXPECT_FALSE(in("btnSkill6", "barTime")->isVisible()) << "past the duration";
    // The shortened cooldown has ended, but its record is kept until the full 20 s are over, so
    // the mark can be cleared and the flash provoked again.
    t.advance(2.5);
    CoolEntry* record = cool().getCoolData(SkillConst::SKILL_ID_GOD_SHIELD);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isEnd);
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
    // Set before the panel opens; a duration of 0 means the bar phase is skipped.
    t.module<GrowArmorManager>().setLastTime(0);
    enter();
    t.advance(0.05);
    // In the first row 1.5 of 20 s have passed, and the 18.5 s left round up to 19. In the second
    // the cooldown time is 0, so the dial is complete, yet the label still counts the granted 3 s:
    // 1.5 s left give 2.
    for (const Case& c : {Case{20000, std::nullopt, 1.5 / 20, "19"}, Case{0, 3000, 1.0, "2"}}) {
        SCOPED_TRACE(c.cd);
        skills().setSkillVoList(
            {SkillVo{SkillConst::SKILL_ID_GOD_ARMOR_TAKE, 1, 0, c.cd, true}, SkillVo{kFree, 1, 0, c.cd, true}});
        cool().coolSkill(SkillConst::SKILL_ID_GOD_ARMOR_TAKE, c.granted);
        cool().coolSkill(kFree, c.granted);
        EXPECT_TRUE(panel()->hasSkillTimer());
        t.advance(1.5);
        // The timer follows the time left and not the dial, so it runs on even when the dial is
        // already full.
        EXPECT_TRUE(panel()->hasSkillTimer());
        // The god button and an ordinary slot must agree when there is no duration.
        for (const char* b : {"btnSkill5", "btnSkill1"}) {
            SCOPED_TRACE(b);
            EXPECT_NEAR(fraction(b), c.fill, 0.01);
            EXPECT_EQ(label(b), c.text);
        }
        EXPECT_FALSE(in("btnSkill5", "barTime")->isVisible()) << "no duration phase";
        EXPECT_TRUE(in("btnSkill5", "imgCdIcon")->isVisible());
        // Cleared so that the next row starts its cooldowns from nothing.
        cool().clearSkillCD(SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
        cool().clearSkillCD(kFree);
    }
}

TEST_F(SkillHoldViewTest, AClosedOrCachedPanelLeavesNoTimerListenerOrEffect) {
    enter();
    auto& holder = t.module<SkillHoldController>();
    View* hud = t.module<MainUIController>().getView();
    ASSERT_NE(hud, nullptr);
    // Closed first to count what the client keeps without the panel; both rounds must come back to
    // exactly these numbers.
    holder.close();
    t.advance(0.05);
    const LiveCounts without = t.liveCounts();
    for (int round = 0; round < 2; ++round) { // the second time from the cache
        SCOPED_TRACE(round);
        holder.open(hud);
        SkillHoldView* view = panel();
        ASSERT_NE(view, nullptr);
        // All four slot buttons get an effect, and a cooldown starts the timer, so there is
        // something of each kind to clean up.
        t.bus().dispatchEvent(Event::ACTIVE_NEW_SKILL_EFFECT, std::vector<int>{2, 3, 4, 5});
        cool().coolSkill(kLocked);
        EXPECT_TRUE(view->hasSkillTimer());
        EXPECT_GT(t.liveCounts().listeners, without.listeners);
        holder.close();
        // Gives a frame for removals to finish before widgets and counts are read.
        t.advance(0.05);
        EXPECT_FALSE(view->hasSkillTimer());
        // The view is still read after closing because the panel is cached and not destroyed.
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
    // The normal attack has no slot in the fixture's list. It is added before the panel opens.
    skills().setShortCut(int(Pos::Normal), slot(kNormal, "n", false, Pos::Normal));
    enter();
    // One recorder for all three events, since their order relative to each other is what is
    // checked.
    BusRecorder bus{t.bus(), Event::SHOW_SKILL_CALC_AREA, Event::HIDE_SKILL_CALC_AREA, Event::USE_SKILL};
    struct Case {
        const char* button;
        double hold;
        std::vector<std::string> lines;
    };
    const std::string normal = std::to_string(kNormal) + "@0";
    const std::string free = std::to_string(kFree) + "@2";
    // 0.45 s and 0.55 s lie on either side of the half second. No cooldown starts from a request
    // here, so the same slot can be cast again in the next row.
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
        // The release also drops the delayed showing, which must not fire after the finger is up.
        EXPECT_FALSE(panel()->hasPendingRangle());
    }
    // Sliding off a slot casts it too.
    bus.clear();
    t.press(*w("btnSkill1"));
    // Moves the pressed touch to a point off the button. That already counts as the release,
    // before the finger is lifted.
    t.uiSystem().touchMoved(1, {5, 5});
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"HIDE_SKILL_CALC_AREA", "USE_SKILL " + free}));
    t.uiSystem().touchEnded(1, {5, 5});
    // The normal attack asks on every release, even while it cools; a cooling slot does not.
    cool().coolSkill(kNormal);
    cool().coolSkill(kFree);
    bus.clear();
    // Neither tap lasts long enough to show the area, but both still send the hiding. Of the two
    // only the normal attack adds a request, which comes before its own hiding.
    t.tap(*w("btnGeneralAttack"));
    t.tap(*w("btnSkill1"));
    EXPECT_EQ(bus.lines,
              (std::vector<std::string>{"USE_SKILL " + normal, "HIDE_SKILL_CALC_AREA", "HIDE_SKILL_CALC_AREA"}));
}

TEST_F(SkillHoldViewTest, RefusedSlotsToastAndAskForNothing) {
    // Gives btnSkill4 a locked slot with an active skill, the same situation as btnSkill2, so both
    // must give text 3013. The inactive skill on btnSkill3 gives 223.
    skills().setShortCut(5, slot(kLockedActive, "b", true, Pos::Skill_5));
    enter();
    BusRecorder bus{t.bus(), Event::USE_SKILL};
    struct Case {
        const char* button;
        std::optional<int64_t> text; // none: silent
    };
    for (const Case& c : {Case{"btnSkill2", 3013}, Case{"btnSkill3", 223}, Case{"btnSkill4", 3013}}) {
        SCOPED_TRACE(c.button);
        t.advance(3.0); // the last toast has gone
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
    for (const State& c : {State{true, 0, 24008}, State{false, 101, 255}}) {
        SCOPED_TRACE(c.text);
        // Both conditions are written in every row, so the second row lifts the seal of the first
        // before the transformation is tried.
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
    roles.getRoleBaseVo().setMakeUpID(0);
    // An empty slot and a cooling one: neither text nor request.
    skills().setShortCutList({{2, slot(kFree, "a", false, Pos::Skill_2)}});
    cool().coolSkill(kFree);
    t.advance(3.0);
    const size_t before = t.toasts().size();
    t.tap(*w("btnSkill1"));
    t.tap(*w("btnSkill2"));
    t.advance(0.1);
    EXPECT_EQ(t.toasts().size(), before);
    // The recorder is never cleared in this test, so this covers every tap above and not just the
    // last two.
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
    // The last row repeats the first after rights had been granted, so a button left visible from
    // an earlier opening would fail.
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.isGm) + std::to_string(c.showGm));
        // Closed before the rights change and reopened after it, because they are read at opening.
        holder.close();
        t.module<DebugManager>().isGm = c.isGm;
        t.ctx().config().SHOW_GM = c.showGm;
        holder.open(hud);
        bus.clear();
        EXPECT_EQ(w("btnGm")->isVisible(), c.allowed);
        t.tap(*w("btnGm"));
        EXPECT_EQ(bus.lines.size(), c.allowed ? 1u : 0u);
        // A press that reaches the handler without the rights does nothing either.
        panel()->onClickedGMHandler();
        // Counted on top of the tap, as the recorder is not cleared in between: with rights the
        // direct call makes it two, without them it stays at none.
        EXPECT_EQ(bus.lines.size(), c.allowed ? 2u : 0u);
    }
}

} // namespace
