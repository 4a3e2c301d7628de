#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatSupport.h"
#include "combat/FightPlayersSupport.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/TimerPlayer.h"
#include "game/fight/utils/FightPlayerClassUtil.h"
#include "game/skill/model/SkillManager.h"
#include "support/ErrorText.h"

namespace {

using Kind = FightPlayerClassRegistry::Kind;

struct Listener {
    std::vector<int> got;
    void onTime(int param) { got.push_back(param); }
};

struct Players : CombatScene {
    Players() {
        registerTestPlayers(registry());
        // Makes 101 to 103 the Warrior's normal attacks, which the lookup answers from the row of
        // 101.
        skills().setNormalSkillIdList(LivethingConst::Career::Warrior, {101, 102, 103});
    }
    FightPlayerClassRegistry& registry() { return app.module<FightPlayerClassRegistry>(); }
    FightPlayerClassUtil& classes() { return app.module<FightPlayerClassUtil>(); }
    FightManager& fm() { return app.module<FightManager>(); }
    SkillManager& skills() { return app.module<SkillManager>(); }
    Timer& timer() { return app.game().timer(); }
    // Overwrites an existing row too, which lets a test tell a remembered answer from a fresh one.
    // An empty string asks for the family's base, "0" for no player, and other text becomes the
    // suffix of the class name.
    void row(int64_t id, std::string attack, std::string hit) {
        app.module<PlayerDefine>().Players[id] = PlayerDefine::Entry{std::move(attack), std::move(hit)};
    }
    // The attack pool gives no player for a skill without this record, nor for one whose record
    // has `needPlayAttack` off.
    void base(int64_t id, bool needPlayAttack = true) {
        SkillBaseVo::Data d;
        d.tid = id;
        d.needPlayAttack = needPlayAttack;
        skills().addSkillBaseVo(d);
    }
    std::string attackName(int64_t id) {
        const auto* c = classes().getAttackPlayerClass(id);
        return c ? c->name : "none";
    }
    std::string hitName(int64_t id) {
        const auto* c = classes().getHitPlayerClass(id);
        return c ? c->name : "none";
    }
};

} // namespace

// ---- the timer player

TEST(TimerPlayer, ResetOnNothingTwiceDoesNothing) {
    Players t;
    const size_t before = t.timer().intervalTimerCount();
    TimerPlayer p(t.app.ctx());
    p.reset();
    p.reset();
    EXPECT_TRUE(p.getTimerIds().empty());
    EXPECT_EQ(t.timer().intervalTimerCount(), before);
}

TEST(TimerPlayer, AFiredIdStaysListedUntilResetWhichCancelsNothingLive) {
    Players t;
    const size_t before = t.timer().intervalTimerCount();
    TimerPlayer p(t.app.ctx());
    int fired = 0;
    p.setTimeOut([&] { ++fired; }, 100);
    t.app.advance(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(p.getTimerIds().size(), 1u);

    // The one listed id has already fired, so the reset has to empty the list without changing the
    // timer's count or running the callback again.
    p.reset();
    EXPECT_TRUE(p.getTimerIds().empty());
    t.app.advance(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.timer().intervalTimerCount(), before);
}

TEST(TimerPlayer, ZeroDelayWaitsForTheNextFrameAndResetCancelsWhatIsPending) {
    Players t;
    TimerPlayer p(t.app.ctx());
    Listener l;
    p.setTimeOut(&Listener::onTime, &l, 0, 7);
    EXPECT_TRUE(l.got.empty());
    t.app.frames(1);
    EXPECT_EQ(l.got, std::vector<int>{7});

    // Both would fall due within the advance below, so a list that still holds just 7 shows that
    // `reset` cancelled them.
    p.setTimeOut(&Listener::onTime, &l, 50, 8);
    p.setTimeOut(&Listener::onTime, &l, 80, 9);
    p.reset();
    t.app.advance(0.2);
    EXPECT_EQ(l.got, std::vector<int>{7});
}

TEST(TimerPlayer, ACallbackOfAPlayerGoneIsNotRun) {
    Players t;
    // Declared outside the block, so the counter outlives the player and a stray run would be
    // counted.
    int fired = 0;
    {
        TimerPlayer p(t.app.ctx());
        p.setTimeOut([&] { ++fired; }, 10);
    }
    t.app.advance(0.1);
    EXPECT_EQ(fired, 0);
}

// ---- the common base and the registry

TEST(FightPlayer, SkillIdFromTheClassNameUntilOneIsGiven) {
    Players t;
    static constexpr char kSingNoNumber[] = "SingSkill_abc";
    t.registry().add<TestPlayer<kSingNoNumber>>();
    struct Case {
        std::string_view name;
        std::optional<int64_t> id;
    };
    // The number after the underscore is the id, as 1042 in AttackPlayer_1042. A base's name gives
    // 0, while a sing class whose suffix is no number gives no id at all.
    for (const Case& c : {Case{"AttackPlayer_1042", 1042}, Case{"BaseAttackPlayer", 0},
                          Case{"SingSkill_602019", 602019}, Case{"SingSkill_abc", std::nullopt}}) {
        std::unique_ptr<FightPlayer> p = t.registry().get(c.name).make(t.app.ctx());
        EXPECT_EQ(p->getSkillId(), c.id) << c.name;
        EXPECT_EQ(p->getClassName(), c.name);
        p->setSkillId(5);
        EXPECT_EQ(p->getSkillId(), 5) << c.name;
    }
}

TEST(FightPlayer, AGuardedCallbackDoesNothingOnceThePlayNumberMovedOn) {
    Players t;
    int ran = 0;
    auto p = std::make_unique<BaseAttack>(t.app.ctx());
    // The wrapper belongs to the play number current when `guard` is called, and `nextPlayNumber`
    // makes it stale.
    std::function<void()> first = p->guard([&] { ++ran; });
    first();
    EXPECT_EQ(ran, 1);
    p->nextPlayNumber();
    first();
    EXPECT_EQ(ran, 1);
    // Guarded under the new number, so only the player's destruction can stop it. A stray run
    // would show as 11.
    std::function<void()> second = p->guard([&] { ran += 10; });
    p.reset();
    second();
    EXPECT_EQ(ran, 1);
}

struct Settings {
    using Player = BaseHit;
    int value = 0;
};

TEST(FightPlayerRegistry, ASettingLineBuildsItsBaseAndReportsItsOwnName) {
    Players t;
    t.registry().add("HitPlayer_2001", "BaseHitPlayer", Settings{.value = 3});
    const auto& cls = t.registry().get("HitPlayer_2001");
    EXPECT_EQ(cls.kind, Kind::Hit);
    std::unique_ptr<FightPlayer> p = cls.make(t.app.ctx());
    EXPECT_EQ(p->getClassName(), "HitPlayer_2001");
    EXPECT_EQ(p->getSkillId(), 2001);
    EXPECT_EQ(static_cast<BaseHit*>(p.get())->invalidCalls, 3);
    // A registered member serves as a base in turn.
    t.registry().add("HitPlayer_2002", "HitPlayer_2001", Settings{.value = 1});
    // The settings of both lines reach one object: 3 from HitPlayer_2001 and 1 from HitPlayer_2002
    // make 4. The cast holds because the chain ends in BaseHitPlayer, registered here for
    // `BaseHit`.
    std::unique_ptr<FightPlayer> q = t.registry().get("HitPlayer_2002").make(t.app.ctx());
    EXPECT_EQ(static_cast<BaseHit*>(q.get())->invalidCalls, 4);
}

TEST(FightPlayerRegistry, BadLinesAssertWithTheNamesInvolved) {
    Players t;
    struct Case {
        std::function<void()> line;
        std::string expected;
    };
    FightPlayerClassRegistry& r = t.registry();
    // The scene's constructor has already registered `BaseAttack`, so the first case needs just
    // one more `add` to be a duplicate.
    const std::vector<Case> cases{
        {[&] { r.add<BaseAttack>(); }, "BaseAttackPlayer registered twice"},
        {[&] { r.add("HitPlayer_3001", "HitPlayer_9", Settings{}); },
         "HitPlayer_3001 names the unknown base HitPlayer_9"},
        {[&] { r.add("AttackPlayer_3002", "BaseHitPlayer", Settings{}); },
         "AttackPlayer_3002 cannot stand on BaseHitPlayer"},
        {[&] { r.add("HitPlayer_x1", "BaseHitPlayer", Settings{}); }, "HitPlayer_x1 ends in no skill number"},
        {[&] { r.add("Thing_1", "BaseHitPlayer", Settings{}); }, "Thing_1"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(errorOf(c.line).find(c.expected), std::string::npos) << c.expected;
    }
    EXPECT_EQ(r.find("HitPlayer_3001"), nullptr);
}

// ---- the class lookup

TEST(FightPlayerClassLookup, EntriesGiveBasesSuffixesOrNone) {
    Players t;
    t.row(5001, "1042", "1042");
    t.row(5002, "1042", "");
    t.row(5003, "0", "1042");
    t.row(5004, "", "0");
    struct Case {
        int64_t skill;
        std::string attack;
        std::string hit;
    };
    // 4000 has no row and falls back to both bases. The two columns are read apart: 5003 lacks an
    // attack player but has a hit player, and 5004 is the reverse.
    for (const Case& c :
         {Case{4000, "BaseAttackPlayer", "BaseHitPlayer"}, Case{5001, "AttackPlayer_1042", "HitPlayer_1042"},
          Case{5002, "AttackPlayer_1042", "BaseHitPlayer"}, Case{5003, "none", "HitPlayer_1042"},
          Case{5004, "BaseAttackPlayer", "none"}}) {
        EXPECT_EQ(t.attackName(c.skill), c.attack) << c.skill;
        EXPECT_EQ(t.hitName(c.skill), c.hit) << c.skill;
    }
    // Equal addresses: skills whose rows give the same suffix share one class record.
    EXPECT_EQ(t.classes().getAttackPlayerClass(5001), t.classes().getAttackPlayerClass(5002));
    // "0" is asked again; a resolved key is not.
    t.row(5003, "", "");
    t.row(5001, "", "");
    EXPECT_EQ(t.attackName(5003), "BaseAttackPlayer");
    EXPECT_EQ(t.attackName(5001), "AttackPlayer_1042");
}

TEST(FightPlayerClassLookup, WarriorNormalAttacksResolveOnceUnderKey101) {
    Players t;
    t.row(101, "101", "");
    // The row of 102 differs on purpose: an answer taken from it would be AttackPlayer_1042 and no
    // hit player.
    t.row(102, "1042", "0");
    EXPECT_EQ(t.attackName(102), "AttackPlayer_101");
    // 103 was not asked before this change, yet it gets the old answer, so the class is remembered
    // for the key 101 and not for each skill.
    t.row(101, "", "");
    EXPECT_EQ(t.attackName(103), "AttackPlayer_101");
    EXPECT_EQ(t.attackName(101), "AttackPlayer_101");
    EXPECT_EQ(t.hitName(102), "BaseHitPlayer");
}

TEST(FightPlayerClassLookup, ZeroOnTheWarriorRoadGivesNoPlayer) {
    Players t;
    t.row(101, "0", "0");
    EXPECT_EQ(t.attackName(102), "none");
    EXPECT_EQ(t.hitName(101), "none");
}

TEST(FightPlayerClassLookup, AnUnknownSuffixAssertsWithTheClassName) {
    Players t;
    t.row(5005, "777", "");
    EXPECT_NE(errorOf([&] { t.classes().getAttackPlayerClass(5005); }).find("AttackPlayer_777"), std::string::npos);
}

TEST(FightPlayerClassLookup, OnlySkill602019HasASingClass) {
    Players t;
    ASSERT_NE(t.classes().getSingSkillPlayerClass(602019), nullptr);
    EXPECT_EQ(t.classes().getSingSkillPlayerClass(602019)->name, "SingSkill_602019");
    EXPECT_EQ(t.classes().getSingSkillPlayerClass(602020), nullptr);
}

TEST(FightPlayerClassLookup, TheSingClassAssertsUntilRegistered) {
    ClientFixture app{Start::Loaded};
    // The fight folder registers it; a registry without it names the missing class.
    const auto* registered = app.module<FightPlayerClassUtil>().getSingSkillPlayerClass(602019);
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->name, "SingSkill_602019");
    // The skill was resolved a moment ago, so the assertion below also shows that the sing lookup
    // asks the registry anew.
    app.module<FightPlayerClassRegistry>().clear();
    EXPECT_NE(errorOf([&] {
                  app.module<FightPlayerClassUtil>().getSingSkillPlayerClass(602019);
              }).find("SingSkill_602019"),
              std::string::npos);
}

// ---- the pools

TEST(FightPools, ASkillWithoutBaseRecordLogsAndGetsNone) {
    Players t;
    t.app.log().clear();
    EXPECT_EQ(t.fm().getAttackPlayer(4242), nullptr);
    EXPECT_EQ(t.app.log().at(0), std::vector<std::string>{"无法获取技能id为【4242】的攻击播放器"});
    EXPECT_EQ(BaseAttack::counts().made, 0);
}

TEST(FightPools, NoAttackPresentationGivesNoneAndChangesNoStore) {
    Players t;
    // The record exists, so the refusal comes from the flag alone, and it must leave no entry in
    // either store.
    t.base(4100, false);
    EXPECT_EQ(t.fm().getAttackPlayer(4100), nullptr);
    EXPECT_EQ(BaseAttack::counts().made, 0);
    EXPECT_FALSE(t.fm().hasInUseList(4100));
    EXPECT_EQ(t.fm().freePlayerCount(4100), 0u);
}

TEST(FightPools, OverlappingCastsTakeTwoAndTheLastReturnedComesFirst) {
    Players t;
    t.base(4000);
    FightPlayer* a = t.fm().getAttackPlayer(4000);
    FightPlayer* b = t.fm().getAttackPlayer(4000);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(BaseAttack::counts().made, 2);
    EXPECT_EQ(t.fm().inUsePlayerCount(4000), 2u);
    // The players go back in the order a, b and are taken from the end, so the next request gets b
    // and makes no third one.
    static_cast<BaseAttack*>(a)->finish(t.fm());
    EXPECT_TRUE(t.fm().hasInUseList(4000));
    static_cast<BaseAttack*>(b)->finish(t.fm());
    EXPECT_FALSE(t.fm().hasInUseList(4000));
    EXPECT_EQ(t.fm().freePlayerCount(4000), 2u);
    EXPECT_EQ(t.fm().getAttackPlayer(4000), b);
    EXPECT_EQ(BaseAttack::counts().made, 2);
}

TEST(FightPools, ASharedClassIsPooledApartBySkill) {
    Players t;
    t.row(5001, "1042", "");
    t.row(5002, "1042", "");
    t.base(5001);
    t.base(5002);
    FightPlayer* first = t.fm().getAttackPlayer(5001);
    EXPECT_EQ(first->getSkillId(), 5001);
    // `first` is now free, but under 5001. The request for 5002 needs the same class and still
    // makes a new player.
    static_cast<Attack1042*>(first)->finish(t.fm());
    FightPlayer* second = t.fm().getAttackPlayer(5002);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getSkillId(), 5002);
    EXPECT_EQ(t.fm().freePlayerCount(5001), 1u);
}

TEST(FightPools, OneClearStopsEverySingPlayerAndLeavesAttackAndHitUntilTheyReset) {
    Players t;
    t.base(4000);
    std::vector<Sing602019*> sings;
    // Each of the three leaves the in-use list from inside its own `stop`, which would expose a
    // clear that skips or repeats players while the list shrinks.
    for (int i = 0; i < 3; ++i) {
        sings.push_back(static_cast<Sing602019*>(t.fm().getSingPlayer(602019)));
        sings.back()->setPools(&t.fm());
    }
    auto* attack = static_cast<BaseAttack*>(t.fm().getAttackPlayer(4000));
    auto* hit = static_cast<BaseHit*>(t.fm().getHitPlayer(4000));
    EXPECT_EQ(t.fm().getSingPlayer(4000), nullptr);

    t.fm().clearAttackIngAndHitIngPlayer();
    for (Sing602019* s : sings) {
        EXPECT_EQ(s->stops, 1);
    }
    EXPECT_FALSE(t.fm().hasInUseList(602019));
    EXPECT_EQ(t.fm().freePlayerCount(602019), 3u);
    // Attack and hit players are only marked invalid. Both count under skill 4000, hence 2 in use
    // until they finish.
    EXPECT_TRUE(attack->getInvalid());
    EXPECT_TRUE(hit->getInvalid());
    EXPECT_EQ(t.fm().inUsePlayerCount(4000), 2u);

    attack->finish(t.fm());
    hit->finish(t.fm());
    EXPECT_FALSE(t.fm().hasInUseList(4000));
    EXPECT_EQ(t.fm().freePlayerCount(4000), 2u);
}

TEST(FightPools, ASecondReturnAsserts) {
    Players t;
    t.base(4000);
    auto* a = static_cast<BaseAttack*>(t.fm().getAttackPlayer(4000));
    a->finish(t.fm());
    EXPECT_NE(errorOf([&] { a->finish(t.fm()); }).find("given back twice"), std::string::npos);
    // Storing the player a second time would let two later casts receive the same object.
    EXPECT_EQ(t.fm().freePlayerCount(4000), 1u);
}
