/*
 * Checks the counterattack and the prompt that offers an attacking player. A hit is reported on
 * the bus; the controller then decides by permission, scene, current target and what the role is
 * doing whether to fight, and the manager keeps the target, the offered player and the busy flag.
 * The prompt opens from that offer and can start the fight by a tap. Fights run on a repeating
 * timer, so tests that leave one going end it with stopFight().
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AutoFightDesk.h"
#include "core/ui/UI.h"
#include "engine/ui/RichLabel.h"
#include "game/fight/CounterAttackController.h"
#include "game/mainui/view/sub/CounterAttackTipView.h"
#include "game/move/RoleMoveOperateManager.h"
#include "core/utils/HtmlUtil.h"
#include "game/npc/NpcInteractiveManager.h"
#include "game/plot/PlotController.h"
#include "game/team/TeamFollowController.h"
#include "game/role/RoleProxy.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/StateConsts.h"
#include "game/scene/vo/PlayerLivethingVo.h"

namespace {

using LivethingConst::Monster;
using LivethingConst::Player;

struct CounterDesk : AutoDesk {
    CounterAttackController& cac() { return module<CounterAttackController>(); }
    // This only reports the attack, by id and kind; no damage is dealt. The attacker must already
    // be in the scene to be found by that id.
    void hit(const Livething& by) { bus().dispatchEvent(Event::ROLE_BE_ATTACK, by.getID(), by.getType()); }
    // Gives null when the prompt is not open. The window can close between two steps, so ask again
    // instead of keeping the pointer.
    CounterAttackTipView* tip() {
        return dynamic_cast<CounterAttackTipView*>(game().ui().getOpenedUI(CounterAttackTipView::kModuleName));
    }
    Livething& enemyPlayer(int64_t id, double x, double z, std::string name = "Rival") {
        Livething& p = player(id, x, z);
        // Name and level belong to the player's own value type, so they are set only when the cast
        // succeeds.
        if (auto* vo = dynamic_cast<PlayerLivethingVo*>(&p.getVo())) {
            vo->setName(std::move(name));
            vo->setLevel(42);
        }
        return p;
    }
};

} // namespace

TEST(CounterAttack, UnderAutoBattleOnlyBossesEliteAndPlayersSteerTheSelection) {
    CounterDesk d;
    d.start(std::nullopt, true);
    Livething& ordinary = d.monster(201, 100, 0);
    Livething& boss = d.monster(202, 300, 0);
    boss.getVo().setIsBoss(true);
    // Auto battle may already have picked a target. Clearing it gives the direct call for the
    // ordinary monster a known start.
    d.scene().setSelectTarget(nullptr);
    d.cac().toCounterAttack(ordinary.getID(), Monster);
    EXPECT_FALSE(d.cam().getTargetID());
    // The selection is put on the ordinary monster so that the switch to the boss can be seen.
    d.scene().setSelectTarget(&ordinary);
    d.hit(boss);
    EXPECT_EQ(d.cam().getTargetID(), 202);
    EXPECT_EQ(d.selected(), &boss);
    EXPECT_FALSE(d.cac().isFighting()) << "auto-battle does the fighting";
    EXPECT_FALSE(d.cam().getIsCounterattackIng());
    d.stop();
}

TEST(CounterAttack, APlayerDisplacesAMonsterTargetAndNotTheReverse) {
    CounterDesk d;
    Livething& m = d.monster(201, 100, 0);
    Livething& p = d.enemyPlayer(301, 150, 0);
    d.hit(m);
    EXPECT_EQ(d.cam().getTargetID(), 201);
    EXPECT_TRUE(d.cac().isFighting());
    EXPECT_TRUE(d.cam().getIsCounterattackIng());
    // The fight with the monster is already running, so the player has to take over the target and
    // not just fill an empty one.
    d.hit(p);
    EXPECT_EQ(d.cam().getTargetID(), 301);
    EXPECT_EQ(d.selected(), &p);
    // The monster hits again while the player is the target; the weaker claim must leave 301 in
    // place.
    d.hit(m);
    EXPECT_EQ(d.cam().getTargetID(), 301);
    d.cac().stopFight();
}

TEST(CounterAttack, BusySteeringOrTravellingStartsNothingButStillOffersTheTip) {
    struct Case {
        const char* what;
        std::function<void(CounterDesk&)> busy;
    };
    // Each entry sets one kind of busy state, and the loop builds a new desk for each, so one flag
    // cannot hide a gap in another.
    const std::vector<Case> cases{
        {"joystick", [](CounterDesk& d) { d.module<RoleMoveOperateManager>().setIsJoystickMove(true); }},
        {"map tap", [](CounterDesk& d) { d.module<RoleMoveOperateManager>().setIsClickMove(true); }},
        {"path travel", [](CounterDesk& d) { d.paths().setIsAutoFindPath(true); }},
        {"team follow", [](CounterDesk& d) { d.module<TeamFollowController>().setIsFollowing(true); }},
    };
    for (const Case& c : cases) {
        CounterDesk d;
        c.busy(d);
        Livething& p = d.enemyPlayer(301, 150, 0);
        d.hit(p);
        EXPECT_FALSE(d.cac().isFighting()) << c.what;
        EXPECT_EQ(d.cam().getTipTargetID(), 301) << c.what;
        EXPECT_NE(d.tip(), nullptr) << c.what;
    }
}

TEST(CounterAttack, AfterAStopThePermissionComesBack3SecondsAfterRestWithAutoBattleOff) {
    CounterDesk d;
    d.advance(1.0);
    d.bus().dispatchEvent(Event::STOP_COUNTERATTACK);
    EXPECT_FALSE(d.cam().getCounterattack());
    RoleProxy& role = d.module<RoleProxy>();
    // Passing through Attack makes the return to Idle a real change of state, and it is after this
    // change that the timer is found set.
    role.setActionState(StateConsts::States::Attack);
    role.setActionState(StateConsts::States::Idle);
    EXPECT_TRUE(d.cac().hasSetCounterTimer());
    d.advance(2.0);
    Livething& m = d.monster(201, 100, 0);
    // This hit falls 2.0 s into the wait. It must not restart the timer: 1.2 s later, at 3.2 s,
    // the permission is back, which a fresh 3 s wait would not allow.
    d.hit(m);
    EXPECT_FALSE(d.cac().isFighting()) << "within the 3 s";
    EXPECT_FALSE(d.cam().getCounterattack());
    d.advance(1.2);
    EXPECT_TRUE(d.cam().getCounterattack());
    EXPECT_FALSE(d.cac().hasSetCounterTimer());
    d.hit(m);
    EXPECT_TRUE(d.cac().isFighting());
    d.cac().stopFight();
}

TEST(CounterAttack, TheArenaOffersNoTipAndStartsNothing) {
    CounterDesk d;
    // Unlike the busy states above, this scene type suppresses the offer as well as the fight.
    d.scene().setCurSceneBaseVo(SceneBaseVo{1002, SceneConst::SceneType::AsynOneVsOne, false});
    Livething& p = d.enemyPlayer(301, 150, 0);
    d.hit(p);
    EXPECT_FALSE(d.cac().isFighting());
    EXPECT_FALSE(d.cam().getTipTargetID());
    EXPECT_EQ(d.tip(), nullptr);
}

TEST(CounterAttack, TheTargetsDeathStopsTheLoopAndClearsTheBusyFlag) {
    CounterDesk d;
    d.advance(1.0);
    // Taken before the fight so that the loop's timer is not in the count; the comparison at the
    // end then shows whether it was released.
    const LiveCounts before = d.liveCounts();
    Livething& m = d.monster(201, 100, 0);
    BusRecorder rec(d.bus());
    rec.listen(Event::USE_SKILL);
    d.hit(m);
    // One cast comes with the hit and others at about 0.1, 0.2 and 0.3 s. Asking for at least
    // three leaves room for frame timing.
    d.advance(0.35);
    EXPECT_GE(rec.only("USE_SKILL").size(), 3u) << "at once and every 0.1 s";
    m.getVo().setDead(true);
    // Longer than one 0.1 s round, so the loop has had a turn in which to find its target dead.
    d.advance(0.15);
    EXPECT_FALSE(d.cac().isFighting());
    EXPECT_FALSE(d.cam().getIsCounterattackIng());
    EXPECT_FALSE(d.cam().getTargetID());
    d.remove(m);
    d.frames(1);
    EXPECT_EQ(d.liveCounts().timers, before.timers);
}

TEST(CounterAttack, EveryWayOutKillsTheLoop) {
    struct Case {
        const char* what;
        std::function<void(CounterDesk&)> out;
        bool permission;
    };
    // Leaving the scene and the stop event also withdraw the permission, so later hits start
    // nothing. A transformation or a talk with an NPC ends just the current fight and leaves the
    // permission on.
    const std::vector<Case> cases{
        {"leave", [](CounterDesk& d) { d.bus().dispatchEvent(Event::LEAVE_SCENE); }, false},
        {"stop", [](CounterDesk& d) { d.bus().dispatchEvent(Event::STOP_COUNTERATTACK); }, false},
        {"transform", [](CounterDesk& d) { d.own().setMakeUpID(7); }, true},
        {"npc",
         [](CounterDesk& d) {
             // The flag alone is given time to work: the 0.15 s wait covers the next round of the
             // loop. The other ways out are checked with no time passing.
             d.module<NpcInteractiveManager>().setIsInteractiveNpc(true);
             d.advance(0.15);
         },
         true},
    };
    for (const Case& c : cases) {
        CounterDesk d;
        Livething& m = d.monster(201, 100, 0);
        d.hit(m);
        ASSERT_TRUE(d.cac().isFighting()) << c.what;
        c.out(d);
        EXPECT_FALSE(d.cac().isFighting()) << c.what;
        EXPECT_FALSE(d.cam().getIsCounterattackIng()) << c.what;
        EXPECT_EQ(d.cam().getCounterattack(), c.permission) << c.what;
    }
}

TEST(CounterTip, OpensShowsAndClosesWithTheOfferedPlayer) {
    CounterDesk d;
    // The name holds markup on purpose. The label reads rich text, so an unescaped name could
    // change how the prompt looks.
    Livething& p = d.enemyPlayer(301, 150, 0, "<b>Bad</b>&");
    d.hit(p);
    CounterAttackTipView* tip = d.tip();
    ASSERT_NE(tip, nullptr);
    auto name = tip->getWidget<engine::RichLabel>("richName");
    EXPECT_EQ(name->getText(), HtmlUtil::escape("<b>Bad</b>&")) << "a name shows as text";
    EXPECT_NE(name->getText(), "<b>Bad</b>&");
    EXPECT_TRUE(tip->hasCheckTimer());

    // The offered player becomes the selection: the next tip change closes it.
    d.scene().setSelectTarget(&p);
    // The offer itself is still 301, so the event is sent by hand to make the prompt look at the
    // selection again.
    d.cam().dispatchEvent(CounterAttackManager::LocalEvent::TipTargetChange);
    EXPECT_EQ(d.tip(), nullptr);
    EXPECT_FALSE(d.cam().getTipTargetID()) << "closing forgets the offer";
}

TEST(CounterTip, TheOfferedPlayersDeathClosesItWithinHalfASecond) {
    CounterDesk d;
    d.advance(1.0);
    d.paths().setIsAutoFindPath(true); // only the prompt
    Livething& p = d.enemyPlayer(301, 150, 0);
    // A first opening and closing starts the window manager's cache sweep, which is its own.
    d.hit(p);
    d.tap(*d.tip()->getWidget("btnClose"));
    // One frame lets the closing finish before the counts are taken, so they hold nothing of the
    // first prompt.
    d.frames(1);
    const LiveCounts before = d.liveCounts();
    d.hit(p);
    ASSERT_NE(d.tip(), nullptr);
    p.getVo().setDead(true);
    // Just over the half second allowed, with no event sent by the test: the death has to be
    // noticed by the prompt itself.
    d.advance(0.55);
    EXPECT_EQ(d.tip(), nullptr);
    EXPECT_FALSE(d.cam().getTipTargetID());
    d.remove(p);
    d.paths().setIsAutoFindPath(false);
    // The player is gone and the path flag is back to its starting value, so what remains to
    // differ after this frame is what the prompt left behind.
    d.frames(1);
    const LiveCounts after = d.liveCounts();
    EXPECT_EQ(after.timers, before.timers) << "no timer of the prompt is left";
    EXPECT_EQ(after.listeners, before.listeners) << "no listener of the prompt is left";
}

TEST(CounterTip, ATapOnTheSelectedPlayerAsksForTheStrikeWithoutStoppingOrSelectingAgain) {
    for (const bool alreadySelected : {false, true}) {
        CounterDesk d;
        // Path travel is on during the hit so that the prompt opens without a fight. It is
        // switched off before the tap, or it would block the strike too.
        d.paths().setIsAutoFindPath(true);
        Livething& p = d.enemyPlayer(301, 150, 0);
        Livething& other = d.monster(201, 50, 0);
        d.scene().setSelectTarget(&other);
        d.hit(p);
        d.paths().setIsAutoFindPath(false);
        ASSERT_NE(d.tip(), nullptr);
        if (alreadySelected) {
            d.scene().setSelectTarget(&p);
        }
        // The permission is withdrawn so that finding it on afterwards proves the tap gave it
        // back.
        d.cam().setCounterattack(false);
        BusRecorder rec(d.bus(), Event::STOP_COUNTERATTACK);
        d.tap(*d.tip()->getWidget("clickArea"));
        // With another target selected, the tap first sends one stop and then selects the player
        // with the lock. If the player is selected already, both steps are skipped and the lock
        // stays off.
        EXPECT_EQ(rec.lines.size(), alreadySelected ? 0u : 1u);
        EXPECT_EQ(d.selected(), &p);
        EXPECT_EQ(d.scene().getTargetIsLock(), !alreadySelected) << "selected again only when it was not";
        EXPECT_TRUE(d.cam().getCounterattack());
        // The tap does not close the prompt; it is marked as clicked and waits for the role's
        // cast.
        EXPECT_TRUE(d.tip()->getHasClick());
        EXPECT_TRUE(d.cac().isFighting()) << "the strike is asked for";
        d.cac().stopFight();
    }
}

TEST(CounterTip, TheRolesCastAtTheOfferedPlayerClosesItOnlyAfterATap) {
    CounterDesk d;
    d.paths().setIsAutoFindPath(true);
    Livething& p = d.enemyPlayer(301, 150, 0);
    d.hit(p);
    d.paths().setIsAutoFindPath(false);
    ASSERT_NE(d.tip(), nullptr);
    // Each event differs from the closing one in a single point: here the missing tap, then target
    // id 0, then the kind Monster. The last one matches in id and kind after a tap, and the prompt
    // closes.
    d.bus().dispatchEvent(Event::ROLE_ATT_TARGET, int64_t(5001), int64_t(301), Player);
    ASSERT_NE(d.tip(), nullptr) << "no tap yet";
    // The asserts before this matter: the prompt is dereferenced here, and a closed one would be
    // null.
    d.tap(*d.tip()->getWidget("clickArea"));
    d.bus().dispatchEvent(Event::ROLE_ATT_TARGET, int64_t(5001), int64_t(0), Player);
    ASSERT_NE(d.tip(), nullptr) << "target id 0";
    d.bus().dispatchEvent(Event::ROLE_ATT_TARGET, int64_t(5001), int64_t(301), Monster);
    ASSERT_NE(d.tip(), nullptr) << "another kind";
    d.bus().dispatchEvent(Event::ROLE_ATT_TARGET, int64_t(5001), int64_t(301), Player);
    EXPECT_EQ(d.tip(), nullptr);
    d.cac().stopFight();
}

TEST(CounterTip, TheCloseButtonClosesAndForgets) {
    CounterDesk d;
    Livething& p = d.enemyPlayer(301, 150, 0);
    d.hit(p);
    ASSERT_NE(d.tip(), nullptr);
    d.tap(*d.tip()->getWidget("btnClose"));
    EXPECT_EQ(d.tip(), nullptr);
    EXPECT_FALSE(d.cam().getTipTargetID());
    // No busy state was set, so the hit may have begun a fight besides opening the prompt; this
    // ends it before the desk goes.
    d.cac().stopFight();
}
