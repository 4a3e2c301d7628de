/*
 * Checks skill requests that reach the fight code as bus events: by skill id, as follow-ups, for a
 * summoned boss, and through target switching or interaction. Each test builds its own FightDesk,
 * prepares skills, actors and the selection, dispatches the event and compares the messages sent
 * to the server. Sent messages add up over a test, so later steps compare with an earlier count or
 * expect the running total. Several requests are held back and repeated, which makes the order of
 * waits and state changes part of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FightDesk.h"
#include "core/utils/LanguageUtil.h"
#include "game/role/model/AutoFightManager.h"
#include "game/skill/SkillConst.h"

namespace {

using namespace FightProtocol;

constexpr int64_t kStrike = 5001;
constexpr int64_t kDig = 6100; // sent by id, cast on foot

std::vector<int64_t> ids(const CS_FIGHT_USE_SKILL& m) {
    std::vector<int64_t> out;
    for (const auto& t : m.target_list()) {
        out.push_back(t.id());
    }
    return out;
}

// Without a target the record carries an empty optional, which is not the same as target 0.
void byId(FightDesk& d, int64_t skillId, std::optional<int64_t> targetId = std::nullopt) {
    d.bus().dispatchEvent(Event::SEND_USE_SKILL_ONLY_SKILL_ID, Event::UseSkillOnlyIdRecord{skillId, targetId});
}

// Keeps the flight requests it hears.
struct FlightEar : Lifetime {
    std::vector<Event::FlyStateRequest> heard;
    void on(const Event::FlyStateRequest& r) { heard.push_back(r); }
};

} // namespace

TEST(DirectRequests, ASkillSentByIdCarriesAtMostItsOneTarget) {
    FightDesk d;
    d.listen(Event::NOTIFI_USE_TREASURE_MAP);
    byId(d, 6001, 301);
    byId(d, SkillConst::TREASURE_MAP);
    const auto casts = d.sent<CS_FIGHT_USE_SKILL>();
    ASSERT_EQ(casts.size(), 2u);
    const CS_FIGHT_USE_SKILL& with = casts[0];
    EXPECT_EQ(with.skill_id(), 6001);
    EXPECT_EQ(with.target_x(), 0);
    EXPECT_EQ(with.target_z(), 0);
    EXPECT_EQ(with.move_x(), 0);
    EXPECT_EQ(with.move_z(), 0);
    ASSERT_EQ(with.target_list_size(), 1);
    EXPECT_EQ(with.target_list(0).id(), 301);
    EXPECT_TRUE(with.target_list(0).has_attack_num()) << "this form sets it, to 0";
    EXPECT_EQ(with.target_list(0).attack_num(), 0);
    EXPECT_EQ(with.target_list(0).type(), 0);
    // Without a target the list stays empty; no entry with id 0 is sent in its place.
    EXPECT_EQ(casts[1].target_list_size(), 0);
    // The listener was there for both requests, so the single line shows that skill 6001 raises no
    // such notice.
    EXPECT_EQ(d.trace().texts("bus"), std::vector<std::string>{"NOTIFI_USE_TREASURE_MAP"});
}

TEST(DirectRequests, TheSpecialSkillsGoTheirOwnWays) {
    FightDesk d;
    byId(d, SkillConst::SKILL_ID_GOD_SHIELD);
    byId(d, SkillConst::SKILL_ID_CALL_BOSS);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SHIELD_SKILL>(), 1u);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SUMMON_SKILL>(), 1u);
    // Shield and summon have messages of their own and must not go out as an ordinary skill as
    // well.
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 0u);

    d.bus().dispatchEvent(Event::CANCEL_SINGLE_SKILL, int64_t{kStrike});
    const auto stops = d.sent<CS_FIGHT_STOP_DURATIVE_SKILL>();
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].skill_id(), kStrike);
}

TEST(DirectRequests, TheArmourIsRefusedWhileWornAndKeptForLaterWhileTheRoleMayNotAttack) {
    FightDesk d;
    d.enemySkill(kStrike);
    // The lock time of 700 is what the end of the test measures: still locked after the armour is
    // sent, free again after a wait of 701.
    d.skill(SkillConst::SKILL_ID_GOD_ARMOR_TAKE, [](SkillBaseVo::Data&, FightSkillVo::Data& f) { f.lockTime = 700; });
    // Gives the later strike a target, so that its absence can be put down to the armour taking
    // its place.
    d.scene().setSelectTarget(&d.monster(201, 0, 100));

    // One above the initial value already counts as wearing the armour.
    d.own().setGodArmor(LivethingConst::PLAYER_ARMOR_INIT + 1);
    byId(d, SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_ARMOR_SKILL>(), 0u);
    EXPECT_TRUE(d.toasts().empty()) << "worn already: not a word";
    d.own().setGodArmor(LivethingConst::PLAYER_ARMOR_INIT);

    // Held back, unlike the refusal above: the request is kept in the cache under its own key. The
    // lock of 1000 is over within the later wait of 1500.
    d.module<RoleManager>().lockAttack(1000);
    byId(d, SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_ARMOR_SKILL>(), 0u);
    const FightManager::CacheSkillData* held = d.fm().getCacheSkillData();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->key, FightConsts::SkillCacheKey::GodArmorTake);

    // Under auto-battle the next request, once the lock is over, runs the armour again.
    d.module<AutoFightManager>().setIsAutoFight(true);
    d.wait(1500);
    // The press sets off the kept armour request and is used up by it: one armour message, no
    // strike, and an empty cache afterwards.
    d.press(kStrike);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_ARMOR_SKILL>(), 1u);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 0u) << "instead of casting";
    EXPECT_EQ(d.fm().getCacheSkillData(), nullptr);
    EXPECT_TRUE(d.module<RoleManager>().getIsLockAttack()) << "locked for the armour's lock time";
    d.wait(701);
    EXPECT_FALSE(d.module<RoleManager>().getIsLockAttack());
}

TEST(DirectRequests, TheArmourWhileTheFightGateRefusesShowsText24008) {
    FightDesk d;
    // The jump lock makes the fight gate refuse. Unlike the armour already worn, this refusal is
    // told to the player.
    d.module<RoleManager>().setJumpLock(true);
    byId(d, SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    EXPECT_EQ(d.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(24008)});
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_ARMOR_SKILL>(), 0u);
}

TEST(DirectRequests, ASkillCastOnFootLeavesFlightFirstAndRepeatsItselfWhenLanded) {
    FightDesk d;
    // The Down state is what makes this skill one that is cast on foot.
    d.skill(kDig, [](SkillBaseVo::Data& b, FightSkillVo::Data&) { b.horseState = SkillConst::HorseState::Down; });
    // Fractions on both axes show that the exit request carries the exact position, not a rounded
    // one.
    d.place(d.role(), 120.7, -30.2);
    d.own().setIsFly(true);
    FlightEar ear;
    d.bus().addEventListener<&FlightEar::on>(Event::REQUEST_CHANGE_FLY_STATE, &ear);
    byId(d, kDig);
    ASSERT_EQ(ear.heard.size(), 1u);
    // The reference holds as long as the ear hears nothing more, because a growing vector may move
    // its records.
    const Event::FlyStateRequest& exit = ear.heard[0];
    EXPECT_EQ(exit.state, LivethingConst::FlyState::Exit);
    EXPECT_FALSE(exit.checkCd);
    ASSERT_TRUE(exit.pos);
    EXPECT_DOUBLE_EQ(exit.pos->x, 120.7);
    EXPECT_DOUBLE_EQ(exit.pos->z, -30.2);
    EXPECT_TRUE(exit.callBack);
    // The flight service lands the role and runs the continuation: the request again, on foot.
    EXPECT_FALSE(d.own().getIsFlying());
    // No frame has been advanced since the request, so landing and the repeated cast both happen
    // within its dispatch. The dismount below, in contrast, needs frames to complete.
    auto casts = d.sent<CS_FIGHT_USE_SKILL>();
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].skill_id(), kDig);
    EXPECT_EQ(ear.heard.size(), 1u) << "landed, the repeat asks no second exit";

    // Mounted, the dismount goes first and its completion repeats the request.
    d.own().setUpHorse(true);
    d.listen(Event::PET_REQUEST_RIDE);
    byId(d, kDig);
    EXPECT_EQ(d.trace().texts("bus"), std::vector<std::string>{"PET_REQUEST_RIDE {silent}"});
    // The total still stands at the one cast made after landing.
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 1u) << "not before the dismount completes";
    d.frames(3);
    EXPECT_FALSE(d.own().isUpHorse());
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 2u);
}

TEST(DirectRequests, AFollowUpGoesAtTheSelectionOrTheNamedTargetOrWithoutOne) {
    FightDesk d;
    d.enemySkill(kStrike, {}, 300, 1);
    Livething& selected = d.monster(201, 0, 200);
    Livething& named = d.monster(202, 0, 60);
    struct Case {
        const char* name;
        Livething* selection;
        std::optional<int64_t> target;
        std::vector<int64_t> sent;
    };
    // The selection wins over a named target even when the named one is nearer, 60 against 200. A
    // named target counts when nothing is selected. With no target named, the selection is not
    // filled in: the cast still goes out, with an empty list.
    for (const Case& c : {
             Case{"a target while another is selected: the selection", &selected, named.getClientID(), {201}},
             Case{"a target with nothing selected: that target", nullptr, named.getClientID(), {202}},
             Case{"no target with a selection: none", &selected, std::nullopt, {}},
         }) {
        SCOPED_TRACE(c.name);
        d.scene().setSelectTarget(c.selection);
        // Messages of the earlier cases remain recorded, so each case checks for exactly one more
        // than before.
        const size_t before = d.sentCount<CS_FIGHT_USE_SKILL>();
        d.bus().dispatchEvent(Event::SEND_USE_SKILL, kStrike, c.target);
        const auto casts = d.sent<CS_FIGHT_USE_SKILL>();
        ASSERT_EQ(casts.size(), before + 1);
        EXPECT_EQ(ids(casts.back()), c.sent);
        EXPECT_FALSE(d.fm().getIsFighting()) << "no pass, the fighting state as it was";
    }
    // A named target gone by then drops the follow-up.
    d.scene().setSelectTarget(nullptr);
    // The id is read before the removal, because the reference must not be used after it.
    const int64_t gone = named.getClientID();
    d.remove(named);
    const size_t before = d.sentCount<CS_FIGHT_USE_SKILL>();
    d.bus().dispatchEvent(Event::SEND_USE_SKILL, kStrike, std::optional<int64_t>(gone));
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), before);
}

TEST(DirectRequests, TheSummonedBossCastsAtItsTargetWhileBothAreThere) {
    FightDesk d;
    Livething& boss = d.actor(401, LivethingConst::SummoBoss, 50, 50);
    d.monster(201, 230.6, -99.2);
    Event::CasterSkillRecord cast{7001, boss.getClientID(), 201, LivethingConst::Monster};
    d.bus().dispatchEvent(Event::SUMMO_BOSS_USE_SKILL, cast);
    auto sent = d.sent<CS_FIGHT_USE_BOSS_SKILL>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].skill_id(), 7001);
    EXPECT_EQ(sent[0].target_x(), 230);
    // The negative coordinate tells rounding down from cutting off the fraction: -99.2 becomes
    // -100, where cutting off would give -99.
    EXPECT_EQ(sent[0].target_z(), -100) << "rounded down";
    EXPECT_EQ(sent[0].move_x(), 0);
    EXPECT_EQ(sent[0].move_z(), 0);
    ASSERT_EQ(sent[0].target_list_size(), 1);
    EXPECT_EQ(sent[0].target_list(0).id(), 201);
    EXPECT_EQ(sent[0].target_list(0).type(), LivethingConst::Monster);

    // The first record has no caster, the second names a target, 999, that is not in the scene.
    // Both are dropped without a message.
    for (Event::CasterSkillRecord dropped :
         {Event::CasterSkillRecord{7001, std::nullopt, 201, LivethingConst::Monster},
          Event::CasterSkillRecord{7001, boss.getClientID(), 999, LivethingConst::Monster}}) {
        d.bus().dispatchEvent(Event::SUMMO_BOSS_USE_SKILL, dropped);
    }
    d.remove(boss);
    // The record that worked before now fails because its caster is gone. The total of 1 covers
    // this and both dropped records.
    d.bus().dispatchEvent(Event::SUMMO_BOSS_USE_SKILL, cast);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_BOSS_SKILL>(), 1u);
}

TEST(DirectRequests, SwitchingTargetSelectsANewObjectLockedAndLeavesTheSameAlone) {
    FightDesk d;
    Livething& near = d.monster(201, 0, 100);
    // Set so that the stop caused by the new target can be seen.
    d.fm().setIsFighting(true);
    d.bus().dispatchEvent(Event::RANDOM_SELECT_NEW_TARGET);
    EXPECT_EQ(d.scene().getSelectTarget(), &near);
    EXPECT_TRUE(d.scene().getTargetIsLock());
    EXPECT_EQ(d.fm().getTargetClientID(), near.getClientID());
    EXPECT_FALSE(d.fm().getIsFighting()) << "a new target stops the fight";

    // The cycle of one brings the selection back: nothing changes.
    d.scene().setSelectTarget(&near, false, false);
    d.fm().setIsFighting(true);
    d.bus().dispatchEvent(Event::RANDOM_SELECT_NEW_TARGET);
    EXPECT_TRUE(d.fm().getIsFighting());
    EXPECT_FALSE(d.scene().getTargetIsLock());
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 0u) << "no skill is used";
}

TEST(DirectRequests, AnInteractionActsOnTheSelectionUnlessIgnored) {
    FightDesk d;
    d.enemySkill(6001, [](SkillBaseVo::Data& b, FightSkillVo::Data& f) {
        b.hudPosition = SkillConst::SkillPos::Normal;
        f.count = 1;
    });
    Livething& herb = d.monster(301, 0, 80);
    herb.getVo().setMonsterType(LivethingConst::MonsterType::Collect);
    herb.getVo().setSpecialSkillID(6001);
    d.scene().setSelectTarget(&herb);

    d.bus().dispatchEvent(Event::INTERACTIVE_THING, Event::InteractiveThingRecord{true, true, 0});
    // The second flag of the record is set here, and it keeps the interaction from acting on the
    // selection.
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 0u) << "ignored";

    // Emptied so that the count of attack shows below covers this interaction alone.
    d.trace().clear();
    d.bus().dispatchEvent(Event::INTERACTIVE_THING, Event::InteractiveThingRecord{true, false, 0});
    const auto casts = d.sent<CS_FIGHT_USE_SKILL>();
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].skill_id(), 6001) << "its special skill, at once";
    EXPECT_EQ(ids(casts[0]), std::vector<int64_t>{301});
    EXPECT_EQ(d.trace().count("pool", "out attack"), 0u) << "without a local show";

    // A plain interaction with another fight target: that fight stops, the selection is attacked
    // with the first normal attack.
    d.enemySkill(kStrike,
                 [](SkillBaseVo::Data& b, FightSkillVo::Data&) { b.hudPosition = SkillConst::SkillPos::Normal; });
    d.module<SkillManager>().setNormalSkillIdList(0, {kStrike});
    Livething& foe = d.monster(202, 0, 120);
    Livething& other = d.monster(203, 40, 40);
    d.scene().setSelectTarget(&foe);
    // The fight is aimed at 203 while 202 is selected, so the target of the next cast tells which
    // of the two was followed.
    d.fm().setTargetClientID(other.getClientID());
    d.fm().setIsFighting(true);
    d.bus().dispatchEvent(Event::INTERACTIVE_THING, Event::InteractiveThingRecord{false, false, 0});
    const auto after = d.sent<CS_FIGHT_USE_SKILL>();
    // The total of two includes the cast on the herb, so the plain interaction added exactly one.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].skill_id(), kStrike);
    // The skill may hit more than one object, so the list has no fixed length; what counts is that
    // the selected 202 comes first.
    ASSERT_GE(after[1].target_list_size(), 1);
    EXPECT_EQ(after[1].target_list(0).id(), 202);
}
