/*
 * Checks the arena's battle display from its pure rules up to the open window. Static functions
 * decide the pet's look, the time's look and the hit point text, and are tested with plain tables
 * of cases. The window tests put members, end time and the start flag into the manager, then send
 * its local events and read the widgets back. Replacing the member list refreshes the window,
 * while changes made inside the list show only after a hit point update. The countdown is driven
 * by the manager's end time against the client clock, so the fixture synchronises that clock
 * first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "asyn_one_vs_one/AsynWire.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/view/AsynOneVsOneBattleView.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/pet/model/vo/PetBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"

namespace {

using namespace asyntest;
using Battle = AsynOneVsOneBattleView;
using Side = Battle::Side;
constexpr int64_t kOpponent = 9001;
constexpr int64_t kPet = 3001;

// Icon 55 and quality 4 are what the expected head picture and the frame PropQualityBg4_1 are
// derived from.
PetBaseVo::Data knownPetData() {
    PetBaseVo::Data d;
    d.tid = kPet;
    d.monsterIcon = 55;
    d.quality = 4;
    return d;
}
PetBaseVo knownPet() { return PetBaseVo(knownPetData()); }

struct ArenaBattle : AsynWire {
    BusRecorder sent{t.bus(), Event::ASYN_ONEVSONE_SKIP};

    void SetUp() override {
        AsynWire::SetUp();
        // The time comes from the fake server, so this can run only after the base class has
        // connected. Later tests set end times relative to the client clock and need it settled.
        syncServerClock();
    }

    // Builds one fighter. Left at their defaults, the pet values describe a fighter without a pet.
    // The pet level is 12 in either case, so a missing level text in a check comes from the view's
    // rule and not from missing data.
    static AsynOneVsOneSceneMemberInfoVo member(int64_t id, int64_t hp, int64_t max, int64_t petTid = 0,
                                                int64_t petHp = 0, int64_t petMax = 0) {
        AsynOneVsOneSceneMemberInfoVo m;
        m.setPlayerID(id);
        m.setPlayerName("n" + std::to_string(id));
        m.setLevel(60);
        m.setCampId(2);
        m.setHp(hp);
        m.setMaxHp(max);
        m.setPetTid(petTid);
        m.setPetHp(petHp);
        m.setPetMaxHp(petMax);
        m.setPetLv(12);
        return m;
    }
    Battle* open() { return t.ui().open<Battle>(); }
    // The fight starts as the server starts it, and the panels slide in.
    void startFight() {
        // 61 seconds puts the start just above the minute at which the time turns red.
        arena().setEndTime(t.ctx().gameManager().getClientTime() + 61);
        // End time and flag are set before the event, because the view works out its countdown
        // when the event arrives.
        arena().setFightStart(true);
        arena().dispatchEvent(Manager::LocalEvent::START_FIGHT);
        // Running the whole slide puts the panels at rest, where a tap on their buttons can reach
        // them.
        t.advance(Battle::kSlideTime);
    }
    void members(std::vector<AsynOneVsOneSceneMemberInfoVo> list) { arena().setSceneMemberList(std::move(list)); }
    // Needed after list entries are changed in place, since those setters do not tell the window.
    void hpUpdate() { arena().dispatchEvent(Manager::LocalEvent::MEMBER_HP_UPDATE); }
    // Both sides use the same child names, so the search starts at the side's own widget.
    engine::Widget::Ptr part(Battle& v, const char* side, const char* name) {
        return v.getWidget(side)->seekByName(name);
    }
    std::string text(Battle& v, const char* side, const char* name) {
        // The cast result is used unchecked here and in the two readers below, so the name must
        // belong to a widget of that type in the layout.
        return std::dynamic_pointer_cast<engine::Label>(part(v, side, name))->getText();
    }
    std::string picture(Battle& v, const char* side, const char* name) {
        return std::dynamic_pointer_cast<engine::Picture>(part(v, side, name))->getTexture();
    }
    // Gives the maximum first and the value second, so {300, 0} is an empty bar with a maximum of
    // 300.
    std::pair<double, double> bar(Battle& v, const char* side, const char* name) {
        auto b = std::dynamic_pointer_cast<engine::ProgressBar>(part(v, side, name));
        return {b->getMaxValue(), b->getValue()};
    }
    int64_t now() { return t.module<GameManager>().getClientTime(); }
    std::string timeText(Battle& v) { return v.getWidget<engine::Label>("labTime")->getText(); }
};

// Runs the pet rule without a window. A missing record wins over the hit points; with a record,
// zero hit points or a zero maximum both mean dead, which drops the level and shows text 10641.
// The mounted mark needs a living pet on the left side.
TEST_F(ArenaBattle, ThePetRuleShowsTheRecordItsDeathOrNoPet) {
    const PetBaseVo pet = knownPet();
    const std::string level = "12" + LanguageUtil::getLanguage(2031);
    const std::string head = URLManager::getPetHeadIconMonsterSmallURL(55);
    const std::string frame = "common2.PropQualityBg4_1.png";
    struct Case {
        const char* what;
        const PetBaseVo* pet;
        int64_t hp, max;
        bool mounted;
        Side side;
        Battle::PetLook look;
    };
    const Case cases[] = {
        {"alive", &pet, 50, 100, false, Side::Left, {head, frame, level, std::nullopt, false, false, false}},
        {"alive, mounted, own side", &pet, 50, 100, true, Side::Left, {head, frame, level, std::nullopt, false, false, true}},
        {"mounted, the other side never", &pet, 50, 100, true, Side::Right,
         {head, frame, level, std::nullopt, false, false, false}},
        {"no hit points", &pet, 0, 100, false, Side::Right, {head, frame, "", 10641, true, true, false}},
        {"no maximum", &pet, 50, 0, false, Side::Left, {head, frame, "", 10641, true, true, false}},
        {"no record", nullptr, 0, 0, false, Side::Left, {"", Battle::kNoPetFrame, "", 10642, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Battle::petLookOf(c.pet, 12, c.hp, c.max, c.mounted, c.side), c.look);
    }
}

// The red begins at 60 and stays down to zero; the pulse covers 10 down to 1 and ends at 0. A
// negative rest is shown as zero. Whole hours are dropped: 3700 seconds are 61 minutes and 40
// seconds, and the text reads 01：40.
TEST(AsynBattleRules, TheTimeTurnsRedAtAMinuteAndPulsesInTheLastTenSeconds) {
    struct Case {
        int64_t left;
        std::string text;
        bool red, pulse;
    };
    for (const Case& c : {Case{3700, "01：40", false, false}, Case{75, "01：15", false, false},
                          Case{61, "01：01", false, false}, Case{60, "01：00", true, false},
                          Case{11, "00：11", true, false}, Case{10, "00：10", true, true}, Case{9, "00：09", true, true},
                          Case{0, "00：00", true, false}, Case{-5, "00：00", true, false}}) {
        SCOPED_TRACE(c.left);
        const Battle::TimeLook look = Battle::timeLookOf(c.left);
        EXPECT_EQ(look.text, c.text);
        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.pulse, c.pulse);
    }
    // Numbers below ten thousand are written out. Larger ones are cut, not rounded: 123456789
    // becomes 1亿, 25000 becomes 2万, and 99999999 stays at 9999万 instead of becoming 1亿.
    EXPECT_EQ(Battle::hpText(9999, 123456789), "9999/1亿");
    EXPECT_EQ(Battle::hpText(25000, 99999999), "2万/9999万");
}

TEST_F(ArenaBattle, HitPointsAndPetsFollowTheListAndTheUpdates) {
    // The pet must be known to the client before the update, because the member entry carries only
    // its id and the icon and quality come from this record.
    t.module<PetInfoManager>().addPetBaseVo(knownPetData());
    // The own pet has 0 of 300 hit points, so it is down from the start. The opponent has no pet
    // id and no pet maximum.
    members({member(kOwnId, 800, 1000, kPet, 0, 300), member(kOpponent, 400, 20000, 0)});
    Battle* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(*v, "leftInfo", "labHp"), "800/1000");
    EXPECT_EQ(text(*v, "rightInfo", "labHp"), "400/2万");
    EXPECT_EQ(bar(*v, "leftInfo", "barPetHp"), (std::pair<double, double>{300, 0}));
    // A maximum of 0 is replaced by 1, which keeps the bar valid while it shows nothing.
    EXPECT_EQ(bar(*v, "rightInfo", "barPetHp"), (std::pair<double, double>{1, 0})) << "no pet maximum: an empty bar";
    // Pet heads wait for the first update.
    EXPECT_EQ(picture(*v, "leftInfo", "imgPetHead"), "");
    EXPECT_EQ(text(*v, "leftInfo", "labPetLv"), "");
    EXPECT_EQ(picture(*v, "leftInfo", "imgPetFrame"), Battle::kNoPetFrame);

    t.module<RoleManager>().getRoleBaseVo().setUpHorse(true);
    // A reference to the manager's own list, with the player at index 0 and the opponent at index
    // 1. Writing through it changes the data but not yet the window.
    auto& list = arena().getSceneMemberList();
    list[1].setHp(100);
    hpUpdate();
    EXPECT_EQ(text(*v, "rightInfo", "labHp"), "100/2万");
    EXPECT_EQ(bar(*v, "rightInfo", "barHp"), (std::pair<double, double>{20000, 100})) << "the maximum stays";
    // The own pet is known and down: grey, dead, no level.
    EXPECT_TRUE(part(*v, "leftInfo", "imgPetDeadIcon")->isVisible());
    EXPECT_TRUE(part(*v, "leftInfo", "imgPetHead")->isGrey());
    EXPECT_EQ(text(*v, "leftInfo", "labPetState"), LanguageUtil::getLanguage(10641));
    EXPECT_EQ(text(*v, "leftInfo", "labPetLv"), "");
    EXPECT_TRUE(part(*v, "leftInfo", "imgPetState")->isVisible()) << "mounted";
    // The opponent has no pet record.
    EXPECT_FALSE(part(*v, "rightInfo", "imgPetDeadIcon")->isVisible());
    EXPECT_EQ(text(*v, "rightInfo", "labPetState"), LanguageUtil::getLanguage(10642));
    EXPECT_FALSE(part(*v, "rightInfo", "imgPetState")->isVisible());

    // Back up again, dismounted: the state picture follows at the next update.
    t.module<RoleManager>().getRoleBaseVo().setUpHorse(false);
    // 120 of 300 brings the pet back to life, so the next update must undo the grey, the dead icon
    // and the state text, not merely set new ones.
    list[0].setPetHp(120);
    hpUpdate();
    EXPECT_FALSE(part(*v, "leftInfo", "imgPetDeadIcon")->isVisible());
    EXPECT_FALSE(part(*v, "leftInfo", "imgPetHead")->isGrey());
    EXPECT_EQ(text(*v, "leftInfo", "labPetLv"), "12" + LanguageUtil::getLanguage(2031));
    EXPECT_FALSE(part(*v, "leftInfo", "labPetState")->isVisible());
    EXPECT_FALSE(part(*v, "leftInfo", "imgPetState")->isVisible());

    // A member refresh clears the pet heads again; an empty list changes nothing.
    members({member(kOwnId, 800, 1000, kPet, 120, 300), member(kOpponent, 400, 20000)});
    EXPECT_EQ(picture(*v, "leftInfo", "imgPetHead"), "");
    // The refresh alone left the head empty, so this update is what brings it back.
    hpUpdate();
    EXPECT_NE(picture(*v, "leftInfo", "imgPetHead"), "");
    members({});
    hpUpdate();
    EXPECT_NE(picture(*v, "leftInfo", "imgPetHead"), "");
    // The name is still the one from the last list with members, so the empty list did not clear
    // the side.
    EXPECT_EQ(text(*v, "leftInfo", "labName"), "n7001");
}

TEST_F(ArenaBattle, AMissingSideIsClearedFullOnTheLeftAndEmptyOnTheRight) {
    // An update before any list leaves the layout as it is.
    Battle* v = open();
    ASSERT_NE(v, nullptr);
    const std::string before = text(*v, "leftInfo", "labHp");
    hpUpdate();
    EXPECT_EQ(text(*v, "leftInfo", "labHp"), before);

    // Members are matched to sides by id and not by position: the opponent is the only entry and
    // still lands on the right. The left side, having no member, gets 0/0 and bars filled at 1 of
    // 1.
    members({member(kOpponent, 400, 500)});
    EXPECT_EQ(text(*v, "leftInfo", "labHp"), "0/0");
    EXPECT_EQ(bar(*v, "leftInfo", "barHp"), (std::pair<double, double>{1, 1}));
    EXPECT_EQ(bar(*v, "leftInfo", "barPetHp"), (std::pair<double, double>{1, 1}));
    EXPECT_EQ(text(*v, "leftInfo", "labName"), "");
    EXPECT_EQ(text(*v, "rightInfo", "labName"), "n9001");

    // Now the right side has no member. It is cleared to an empty text and bars at 0 of 1, and the
    // opponent's name from the previous list must go as well.
    members({member(kOwnId, 800, 1000)});
    EXPECT_EQ(text(*v, "rightInfo", "labHp"), "");
    EXPECT_EQ(bar(*v, "rightInfo", "barHp"), (std::pair<double, double>{1, 0}));
    EXPECT_EQ(bar(*v, "rightInfo", "barPetHp"), (std::pair<double, double>{1, 0}));
    EXPECT_EQ(text(*v, "rightInfo", "labName"), "");
}

TEST_F(ArenaBattle, TheCountdownWaitsForTheStartThenRunsToZeroAndStops) {
    members({member(kOwnId, 800, 1000), member(kOpponent, 400, 500)});
    Battle* v = open();
    ASSERT_NE(v, nullptr);
    // Opened before the fight, the view waits for the start event, has no countdown yet and keeps
    // its panels at their starting places.
    EXPECT_TRUE(v->listensToStart());
    EXPECT_FALSE(v->hasCountdown());
    EXPECT_DOUBLE_EQ(v->getWidget("upArea")->getPositionY(), Battle::kUpStartY);
    EXPECT_DOUBLE_EQ(v->getWidget("leftArea")->getPositionX(), Battle::kLeftStartX);

    arena().setEndTime(now() + 61);
    arena().setFightStart(true);
    arena().dispatchEvent(Manager::LocalEvent::START_FIGHT);
    auto label = v->getWidget<engine::Label>("labTime");
    EXPECT_EQ(timeText(*v), "01：01");
    EXPECT_EQ(label->getTextColor(), Color::convertToColor("#ffffff"));
    // Half a second is enough for the slide to finish, and too short for the time to move to the
    // next second.
    t.advance(0.5);
    EXPECT_DOUBLE_EQ(v->getWidget("upArea")->getPositionY(), Battle::kUpRestY);
    EXPECT_DOUBLE_EQ(v->getWidget("leftArea")->getPositionX(), Battle::kLeftRestX);
    // 1.5 seconds have now run, so one second has been counted off: 61 becomes 60, the first red
    // value.
    t.advance(1.0);
    EXPECT_EQ(timeText(*v), "01：00");
    EXPECT_EQ(label->getTextColor(), Color::getNotEnoughRed());
    // 49.5 of the 61 seconds are gone, which leaves between 11 and 12: red, but still without a
    // pulse.
    t.advance(48.0);
    EXPECT_DOUBLE_EQ(label->getScale().x, 1) << timeText(*v) << ": no pulse above ten seconds";
    // Small steps, up to 4 seconds in total, stop close to the moment the text reaches ten. One
    // large step could pass the pulse and find the scale back at 1.
    for (int i = 0; i < 80 && timeText(*v) != "00：10"; ++i) {
        t.advance(0.05);
    }
    EXPECT_EQ(timeText(*v), "00：10");
    EXPECT_GT(label->getScale().x, 1.0) << "the pulse starts at ten seconds";
    // The pulse is over within this time, so the scale must be exactly 1 again before the next
    // second.
    t.advance(0.4);
    EXPECT_DOUBLE_EQ(label->getScale().x, 1);
    // Runs past the end, where the countdown must remove itself and leave the label at its normal
    // size.
    t.advance(10.0);
    EXPECT_EQ(timeText(*v), "00：00");
    EXPECT_FALSE(v->hasCountdown());
    EXPECT_DOUBLE_EQ(label->getScale().x, 1);

    // A result stops a running countdown; the text stays.
    arena().setEndTime(now() + 30);
    // A second start event begins a new countdown from the new end time, even though the first one
    // has run out.
    arena().dispatchEvent(Manager::LocalEvent::START_FIGHT);
    EXPECT_EQ(timeText(*v), "00：30");
    arena().dispatchEvent(Manager::LocalEvent::RESULT);
    EXPECT_FALSE(v->hasCountdown());
    // Still running, the countdown would have reached about 00：27 by now.
    t.advance(3.0);
    EXPECT_EQ(timeText(*v), "00：30");
}

TEST_F(ArenaBattle, OpenedMidFightItCountsAtOnceAndAPastEndIsRedZero) {
    // Both values are set before the window opens, because in a running fight it reads them at
    // opening and does not listen for the start.
    arena().setFightStart(true);
    arena().setEndTime(now() - 3);
    Battle* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->listensToStart());
    EXPECT_EQ(timeText(*v), "00：00");
    EXPECT_EQ(v->getWidget<engine::Label>("labTime")->getTextColor(), Color::getNotEnoughRed());
    EXPECT_FALSE(v->hasCountdown());
    // The window must be closed first, so that the next opening reads the new end time.
    t.ui().close(Battle::kModuleName);

    arena().setEndTime(now() + 90);
    v = open();
    EXPECT_EQ(timeText(*v), "01：30");
    EXPECT_TRUE(v->hasCountdown());
    // Counted while the countdown runs, so the drop after closing can show that its timer went
    // too.
    const LiveCounts open = t.liveCounts();
    t.ui().close(Battle::kModuleName);
    t.advance(0.1);
    EXPECT_LT(t.liveCounts().timers, open.timers) << "closing stops the countdown";
}

TEST_F(ArenaBattle, TheSkipPanelIsReadAtOpeningAndTheTapChecksAgain) {
    // Before any panel data both numbers are 0.
    Battle* v = open();
    ASSERT_NE(v, nullptr);
    // 0 fights against a limit of 0 counts as reached, so the panel shows.
    EXPECT_TRUE(v->getWidget("leftArea")->isVisible());
    t.ui().close(Battle::kModuleName);

    arena().setSkipNumLimit2(20);
    // 5 fights this week against a limit of 20, so the next opening hides the panel.
    arena().setWeekAttendNum(5);
    v = open();
    EXPECT_FALSE(v->getWidget("leftArea")->isVisible());
    // Forced back into view so that a tap can reach the button although the limit is not met; this
    // brings out the check made at the tap itself.
    v->getWidget("leftArea")->setVisible(true);
    // The panels slide in as the fight starts; a finger taps them once they are in.
    startFight();
    t.tap(*v->getWidget("btnSkip"));
    // The toast names what is missing: 20 less 5 gives 15.
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(10611, 15)}));
    EXPECT_TRUE(sent.lines.empty());
    // Reaching the limit exactly is enough. The window is not opened again, so the tap must read
    // the current number.
    arena().setWeekAttendNum(20);
    t.tap(*v->getWidget("btnSkip"));
    t.tap(*v->getWidget("btnSkip"));
    EXPECT_EQ(sent.lines.size(), 2u) << "every allowed tap asks again";
}

// No test code opens or closes the window here: entering the arena scene brings it up and entering
// the field takes it down.
TEST_F(ArenaBattle, TheHudShowsTheDisplayInTheArenaSceneOnly) {
    enterArena();
    t.advance(0.5);
    EXPECT_TRUE(t.ui().isOpened(Battle::kModuleName));
    enterField();
    t.advance(0.5);
    EXPECT_FALSE(t.ui().isOpened(Battle::kModuleName));
}

TEST_F(ArenaBattle, TheOpponentTapSelectsItsCopyWhileItIsThere) {
    members({member(kOwnId, 800, 1000), member(kOpponent, 400, 500)});
    Battle* v = open();
    ASSERT_NE(v, nullptr);
    startFight();
    auto& scene = t.module<SceneManager>();
    // The opponent is in the member list but has no object in the scene, so there is nothing to
    // select.
    t.tap(*v->getWidget("rightREventTarget"));
    EXPECT_EQ(scene.getSelectTarget(), nullptr) << "no copy in the scene";

    auto vo = std::make_unique<MonsterLivethingVo>();
    // The copy is found by the opponent's player id, so the scene object must carry the same
    // number.
    vo->setID(kOpponent);
    Livething& copy = scene.addSceneObjectData(std::move(vo), LivethingConst::Monster);
    t.tap(*v->getWidget("rightREventTarget"));
    EXPECT_EQ(scene.getSelectTarget(), &copy);
    EXPECT_TRUE(scene.getTargetIsLock());

    // The pet tap walks the hostile robot pets: the own pet and a plain monster are passed over.
    auto robot = [&](int64_t id, int64_t camp, bool robotPet) -> Livething& {
        auto pet = std::make_unique<MonsterLivethingVo>();
        pet->setID(id);
        pet->setCamp(camp);
        pet->setIsRobotPet(robotPet);
        return scene.addSceneObjectData(std::move(pet), LivethingConst::Monster);
    };
    // With the player in camp 1, a robot pet of camp 2 is hostile and one of camp 1 is the
    // player's own side.
    t.module<RoleManager>().getRoleBaseVo().setCamp(1);
    Livething& hostile = robot(8001, 2, true);
    Livething& own = robot(8002, 1, true);
    // Hostile camp, but not marked as a robot pet, so the pet tap must skip it.
    Livething& plain = robot(8003, 2, false);
    t.tap(*v->getWidget("rightPEventTarget"));
    EXPECT_EQ(scene.getSelectTarget(), &hostile);

    // Once the copy and its pet are gone the taps select nothing.
    scene.setSelectTarget(nullptr);
    for (Livething* gone : {&copy, &hostile, &own, &plain}) {
        // The client id is read before the thing is removed; the references above must not be used
        // after this loop.
        scene.removeThing(gone->getClientID());
    }
    t.tap(*v->getWidget("rightREventTarget"));
    t.tap(*v->getWidget("rightPEventTarget"));
    EXPECT_EQ(scene.getSelectTarget(), nullptr);
}

} // namespace
