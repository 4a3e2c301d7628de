#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/players/PetBaseAttackPlayer.h"
#include "game/fight/players/PetBaseHitPlayer.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "support/ErrorText.h"

using LivethingConst::LivethingType;
using Kind = FightPlayerClassRegistry::Kind;

namespace {

// A class member: its own cast effect, and it sees the base's fields already set.
class AttackPlayer_880001 : public BaseAttackPlayer {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_880001, BaseAttackPlayer);
    explicit AttackPlayer_880001(AppContext& ctx) : Base(ctx) {
        baseResetTimeSeen = mResetTime;
        mEffectId = 1003;
    }
    int64_t baseResetTimeSeen = 0;
};

// Shows nothing: its `execute` goes straight to the reset.
class AttackPlayer_880002 : public BaseAttackPlayer {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_880002, BaseAttackPlayer);
    using Base::Base;
    void execute() override { startReset(); }
};

// Removes what it added in its hook, and tells what it still found there.
class AttackPlayer_880003 : public BaseAttackPlayer {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_880003, BaseAttackPlayer);
    using Base::Base;
    struct Seen {
        int calls = 0;
        bool casterSet = false;
        bool skillSet = false;
        size_t inUse = 0;
    };
    static Seen& seen() {
        static Seen s;
        return s;
    }

protected:
    void resetOwn() override {
        ++seen().calls;
        seen().casterSet = mAttacker.get() != nullptr;
        seen().skillSet = getSkillId() == 880003;
        seen().inUse = ctx().modules().get<FightManager>().inUsePlayerCount();
    }
};

struct Api : ::testing::Test, PlayerStage {
    void SetUp() override {
        for (int64_t id : {880001, 880002, 880003, 880004, 880005, 880006}) {
            s.skill(id);
        }
    }
    BaseAttackPlayer* take(int64_t skillId) { return dynamic_cast<BaseAttackPlayer*>(fm().getAttackPlayer(skillId)); }
};

} // namespace

TEST_F(Api, ClassAndSettingLinesApplyAfterTheBaseOnABaseAndOnAFamilyMember) {
    registry().add<AttackPlayer_880001>();
    row(880001, "880001", "");
    // On the base, and on the class member (whose own constructor runs first).
    settingLine(880004, "BaseAttackPlayer", AttackSettings{.effectId = 1004, .resetTime = 1500});
    settingLine(880005, "AttackPlayer_880001", AttackSettings{.resetTime = 2500});
    registry().add("AttackPlayer_880006", "PetBaseAttackPlayer", PetAttackSettings{.effectId = 1005});
    row(880006, "880006", "");

    struct Case {
        int64_t skill;
        std::string name;
        std::string played;
        int64_t resetAfter;
    };
    for (const Case& c : {Case{880001, "AttackPlayer_880001", "1003 on Root", 1000},
                          Case{880004, "AttackPlayer_880004", "1004 on Root", 2000},
                          Case{880005, "AttackPlayer_880005", "1003 on Root", 3000},
                          Case{880006, "AttackPlayer_880006", "1005 on body Pet:301", 1000}}) {
        SCOPED_TRACE(c.name);
        s.trace().clear();
        const FightPlayerClassRegistry::PlayerClass& cls = registry().get(c.name);
        EXPECT_EQ(cls.suffix, c.skill);
        Livething& caster = s.actor(c.skill == 880006 ? 301 : 101,
                                    c.skill == 880006 ? LivethingConst::Pet : LivethingConst::Player, 1000, 1000);
        ASSERT_TRUE(seen(s.result(c.skill, caster).aim(1000, 1400)));
        EXPECT_EQ(count("played", c.played), 1u);
        const int64_t t0 = s.now();
        ASSERT_TRUE(s.runUntilFree());
        const int64_t back = *when("pool", "back attack " + std::to_string(c.skill));
        EXPECT_GE(back - t0, c.resetAfter);
        EXPECT_LT(back - t0, c.resetAfter + 40);
    }
    // A setting line's instance reports its own name and number.
    std::unique_ptr<FightPlayer> made = registry().get("AttackPlayer_880005").make(s.ctx());
    EXPECT_EQ(made->getClassName(), "AttackPlayer_880005");
    EXPECT_EQ(made->getSkillId(), 880005);
    auto* member = dynamic_cast<AttackPlayer_880001*>(made.get());
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->baseResetTimeSeen, 500);
}

TEST_F(Api, RegistrationMistakesAssertWithTheNamesInvolved) {
    registry().add<AttackPlayer_880001>();
    struct Case {
        const char* what;
        std::function<void()> line;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"a class twice", [&] { registry().add<AttackPlayer_880001>(); }, {"AttackPlayer_880001", "twice"}},
        {"a setting line under a taken name",
         [&] { registry().add("AttackPlayer_880001", "BaseAttackPlayer", AttackSettings{}); },
         {"AttackPlayer_880001", "twice"}},
        {"an unknown base",
         [&] { registry().add("AttackPlayer_880009", "BaseAtackPlayer", AttackSettings{}); },
         {"AttackPlayer_880009", "BaseAtackPlayer"}},
        {"a base of another family",
         [&] { registry().add("AttackPlayer_880009", "SingSkill_602019", AttackSettings{}); },
         {"AttackPlayer_880009", "SingSkill_602019", "other side"}},
        {"a suffix that is no number",
         [&] { registry().add("AttackPlayer_88x", "BaseAttackPlayer", AttackSettings{}); },
         {"AttackPlayer_88x", "no skill number"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = errorOf(c.line);
        ASSERT_FALSE(error.empty());
        for (const std::string& name : c.names) {
            EXPECT_NE(error.find(name), std::string::npos) << error;
        }
    }
    EXPECT_EQ(registry().find("AttackPlayer_880009"), nullptr);
    EXPECT_EQ(registry().find("AttackPlayer_88x"), nullptr);
}

TEST_F(Api, AClassReplacingExecuteKeepsThePoolCycle) {
    registry().add<AttackPlayer_880002>();
    row(880002, "880002", "");
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(seen(s.result(880002, caster).aim(1000, 1400)));
        ASSERT_TRUE(s.runUntilFree());
    }
    EXPECT_EQ(count("action", "Player:101 doAttack"), 0u);
    ASSERT_EQ(s.instances().size(), 1u);
    EXPECT_EQ(s.instances().begin()->second.outs, 2);
    EXPECT_TRUE(allBack());
}

TEST_F(Api, TheResetHookRunsOnceBeforeTheBaseSteps) {
    registry().add<AttackPlayer_880003>();
    row(880003, "880003", "");
    AttackPlayer_880003::seen() = {};
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    BaseAttackPlayer* p = take(880003);
    ASSERT_NE(p, nullptr);
    p->setData(0, &caster, nullptr, {1000, 0, 1400}, {}, caster.getPosition(), false, nullptr);
    p->play();
    p->reset();
    p->reset();
    EXPECT_EQ(AttackPlayer_880003::seen().calls, 1);
    EXPECT_TRUE(AttackPlayer_880003::seen().casterSet);
    EXPECT_TRUE(AttackPlayer_880003::seen().skillSet);
    EXPECT_EQ(AttackPlayer_880003::seen().inUse, 1u);
    EXPECT_TRUE(allBack());
}

TEST_F(Api, AGuardedCallbackAfterAReuseDoesNothing) {
    Livething& walker = s.actor(101, LivethingConst::Player, 1000, 1000);
    Livething& stander = s.actor(102, LivethingConst::Player, 2000, 2000);
    BaseAttackPlayer* p = take(880004);
    ASSERT_NE(p, nullptr);
    int plain = 0;
    std::function<void()> old = p->guard([&] { ++plain; });
    // The first cast walks; the player is cut short and reused for a cast that does not.
    p->setData(0, &walker, nullptr, {1500, 0, 1400}, {}, {1500, 0, 1000}, false, nullptr);
    p->play();
    EXPECT_EQ(count("action", "Player:101 movePath"), 1u);
    p->reset();
    ASSERT_EQ(take(880004), p);
    p->setData(0, &stander, nullptr, {2000, 0, 2400}, {}, stander.getPosition(), false, nullptr);
    p->play();
    old();
    // The first walk ends now: its completion belongs to the first cast.
    walker.stopMove();
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(count("action", "Player:101 doAttack"), 0u);
    EXPECT_EQ(count("action", "Player:102 doAttack"), 1u);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(allBack());
}

TEST_F(Api, TheCastDirectionIsFiniteForASkillPointOnTheStartPoint) {
    Livething& caster = s.actor(101, LivethingConst::Player, 1000, 1000);
    caster.setDirection({1, 0, 0});
    struct Case {
        engine::Vector3 skillPos;
        engine::Vector3 expected;
    };
    for (const Case& c : {Case{{1000, 0, 1000}, {-1, 0, 0}}, Case{{1000, 30, 1000}, {-1, 0, 0}},
                          Case{{1000, 0, 1300}, {0, 0, -1}}, Case{{1300, 50, 1400}, {-0.6, 0, -0.8}}}) {
        BaseAttackPlayer* p = take(880004);
        ASSERT_NE(p, nullptr);
        p->setData(0, &caster, nullptr, c.skillPos, {}, {1000, 0, 1000}, false, nullptr);
        const engine::Vector3 d = p->castDirection();
        EXPECT_NEAR(d.x, c.expected.x, 1e-12);
        EXPECT_EQ(d.y, 0);
        EXPECT_NEAR(d.z, c.expected.z, 1e-12);
        p->reset();
    }
}

// ---- the lifecycle table: every registered member through the standard scenarios

namespace {

// What a scenario does to one presentation.
struct Scenario {
    std::string name;
    int targets = 1;
    int results = 1;
    // Leaves the scene at that many ms, or stays (-1).
    int64_t removeCasterAt = -1;
    int64_t removeTargetAt = -1;
    int64_t invalidateAt = -1;
    // A second cast of the same skill at that many ms (-1: none).
    int64_t againAt = -1;
};

std::vector<Scenario> scenarios() {
    std::vector<Scenario> list = {
        {.name = "one target, one result"},
        {.name = "nobody struck", .targets = 0},
        {.name = "three targets, three results each", .targets = 3, .results = 3},
        {.name = "invalidated at 50 ms", .invalidateAt = 50},
        {.name = "played twice within its reset time", .againAt = 200},
    };
    for (int64_t at : {0, 60, 160, 400}) {
        list.push_back({.name = "caster leaves at " + std::to_string(at) + " ms", .removeCasterAt = at});
        list.push_back({.name = "target leaves at " + std::to_string(at) + " ms", .removeTargetAt = at});
    }
    return list;
}

// How a member of a kind is started and ended. A kind without a driver fails the table, so
// that a family that joins the registry joins it here too.
struct Driver {
    std::function<void(PlayerStage&, int64_t skill, Livething& caster, Livething* target,
                       const std::shared_ptr<FightResultVo>& vo)>
        start;
    // The outside signal that ends a member of the kind, if it needs one, at 1,000 ms.
    std::function<void(PlayerStage&, const std::shared_ptr<LivethingVo>& casterVo)> end;
};

std::map<Kind, Driver> drivers() {
    std::map<Kind, Driver> d;
    d[Kind::Attack] = {[](PlayerStage& p, int64_t, Livething& caster, Livething* target,
                          const std::shared_ptr<FightResultVo>& vo) {
                           EXPECT_TRUE(p.util().playAttack(&caster, target, *vo));
                       },
                       nullptr};
    d[Kind::Sing] = {[](PlayerStage& p, int64_t skill, Livething& caster, Livething* target,
                        const std::shared_ptr<FightResultVo>&) {
                         const int64_t targetId = target ? target->getID() : 0;
                         const LivethingType targetType = target ? target->getType() : LivethingConst::Monster;
                         caster.getVo().setSingSkillId(skill, 5000, targetId, targetType);
                         EXPECT_TRUE(p.util().playSing(skill, caster.getID(), caster.getType(), targetId, targetType));
                     },
                     [](PlayerStage&, const std::shared_ptr<LivethingVo>& casterVo) { casterVo->clearSingSkill(0); }};
    d[Kind::Hit] = {[](PlayerStage& p, int64_t, Livething& caster, Livething*,
                       const std::shared_ptr<FightResultVo>& vo) {
                        EXPECT_EQ(p.util().playHit(&caster, vo), std::optional<bool>(true));
                    },
                    nullptr};
    return d;
}

// A hit class member: its hit comes after a fixed wait.
class HitPlayer_880101 : public BaseHitPlayer {
public:
    GAME_FIGHT_PLAYER(HitPlayer_880101, BaseHitPlayer);
    using Base::Base;
    void execute() override {
        setTimeOut(
            [this] {
                if (isPlaying()) {
                    showHit();
                }
            },
            250);
    }
};

// What a member needs beyond the standard set-up, by name: a member whose play lasts until an
// outside signal gets that signal at 1,000 ms (before its reset timer would end it).
struct MemberSetup {
    // Made to the member's skill record once, before its first cast.
    FightPlayerStage::SkillEdit skill;
    std::function<void(PlayerStage&, Livething& caster)> before;
    std::function<void(PlayerStage&, const std::shared_ptr<LivethingVo>& casterVo)> end;
    // Checked a second after the member is back in its pool.
    std::function<void(PlayerStage&)> after;
    // Its texts come in strikes: each result's strikes add up to the result.
    bool splitsTexts = false;
};

std::map<std::string, MemberSetup> memberSetups() {
    std::map<std::string, MemberSetup> m;
    // The whirlwind spins while its caster's record is in the whirlwind state.
    const MemberSetup whirlwind{[](SkillBaseVo::Data&, FightSkillVo::Data& fight) { fight.continueTime = 8000; },
                                [](PlayerStage& p, Livething& caster) { p.s.whirlwind(caster, true); },
                                [](PlayerStage&, const std::shared_ptr<LivethingVo>& casterVo) {
                                    casterVo->setWhirlWindState(false);
                                },
                                nullptr};
    m["AttackPlayer_1052"] = whirlwind;
    m["AttackPlayer_1054"] = whirlwind;
    // The locked links hold until their target dies: it dies at 1,000 ms unless the players
    // were invalidated, whose reset 8,000 ms later ends the link; a target gone before the
    // impact ends it there.
    const MemberSetup lockedLink{nullptr, nullptr, [](PlayerStage& p, const std::shared_ptr<LivethingVo>&) {
                                     for (const auto& [player, i] : p.s.instances()) {
                                         if (i.outs > i.backs && player->getInvalid()) {
                                             return;
                                         }
                                     }
                                     if (Livething* target = p.s.find(201, LivethingConst::Pet)) {
                                         target->getVo().setDead(true);
                                     }
                                 },
                                 nullptr};
    m["HitPlayer_20186"] = lockedLink;
    m["HitPlayer_20196"] = lockedLink;
    m["HitPlayer_9901"] = lockedLink;
    for (const char* split : {"HitPlayer_91571", "HitPlayer_93510"}) {
        m[split].splitsTexts = true;
    }
    // The jump slash lands after its cast, through the caster's jump: with a second settlement
    // on its record the landing takes its full path, and a caster still there has landed or
    // broken off its jump by the end.
    const auto jump = [](int64_t second) {
        return MemberSetup{[second](SkillBaseVo::Data& base, FightSkillVo::Data&) { base.calcSkill = second; },
                           nullptr, nullptr, [](PlayerStage& p) {
                               EXPECT_GE(p.s.trace().count("action", "Player:101 doJumpCut"), 1u);
                               if (Livething* caster = p.s.find(101, LivethingConst::Player)) {
                                   EXPECT_FALSE(caster->isJumpCutting());
                               }
                           }};
    };
    m["AttackPlayer_1042"] = jump(1043);
    m["AttackPlayer_1044"] = jump(1045);
    return m;
}

// The table's own members: a class and a setting line of each side.
void registerTableMembers(PlayerStage& p) {
    p.registry().add<AttackPlayer_880001>();
    p.registry().add("AttackPlayer_880007", "BaseAttackPlayer", AttackSettings{.effectId = 1001, .resetTime = 700});
    p.registry().add<HitPlayer_880101>();
    p.registry().add("HitPlayer_880107", "PetBaseHitPlayer",
                     PetHitSettings{.hitEffectId = 1002, .resetTime = 900, .delay = 300});
}

// The skill a member plays: its own number for a per-skill name, 602019 for the sing, and
// for a base a fresh skill whose member is a setting line on it that changes nothing.
int64_t skillFor(PlayerStage& p, const FightPlayerClassRegistry::PlayerClass& cls, int64_t& fresh) {
    const std::string& name = cls.name;
    if (cls.kind == Kind::Sing) {
        return *cls.suffix;
    }
    const std::string_view prefix =
        cls.kind == Kind::Attack ? FightPlayerClassRegistry::AttackPrefix : FightPlayerClassRegistry::HitPrefix;
    int64_t skill = 0;
    if (name.starts_with(prefix)) {
        skill = *cls.suffix;
    } else {
        skill = ++fresh;
        if (cls.kind == Kind::Attack) {
            p.registry().add(std::string(prefix) + std::to_string(skill), name, AttackSettings{});
        } else {
            p.registry().add(std::string(prefix) + std::to_string(skill), name, HitSettings{});
        }
    }
    const std::string text = std::to_string(skill);
    p.row(skill, cls.kind == Kind::Attack ? text : "0", cls.kind == Kind::Attack ? "0" : text);
    return skill;
}

// A started client that runs the table's cases one after another: starting one is most of a
// case's cost. Each member's skill is set up on it once, at the member's first case.
struct TableClient {
    std::unique_ptr<PlayerStage> stage;
    std::map<std::string, int64_t> skills;
    int64_t fresh = 990000;

    PlayerStage& get() {
        if (!stage) {
            stage = std::make_unique<PlayerStage>();
            registerTableMembers(*stage);
            skills.clear();
        }
        return *stage;
    }
    int64_t skillOf(const std::string& member) {
        PlayerStage& p = get();
        if (auto it = skills.find(member); it != skills.end()) {
            return it->second;
        }
        const int64_t skill = skillFor(p, p.registry().get(member), fresh);
        const std::map<std::string, MemberSetup> setups = memberSetups();
        const auto setup = setups.find(member);
        p.s.skill(skill, setup != setups.end() ? setup->second.skill : FightPlayerStage::SkillEdit{});
        skills[member] = skill;
        return skill;
    }
    // A case that failed may have left players out or effects playing: the next case starts on
    // a client of its own, so that a failure stays with the member that caused it.
    void dropAfterFailure(bool failed) {
        if (failed) {
            stage.reset();
        }
    }
};

void runCase(TableClient& client, const std::string& member, const Scenario& sc) {
    PlayerStage& p = client.get();
    const FightPlayerClassRegistry::PlayerClass& cls = p.registry().get(member);
    const std::map<Kind, Driver> all = drivers();
    auto driver = all.find(cls.kind);
    ASSERT_NE(driver, all.end()) << "no lifecycle driver for the kind of " << member;
    const int64_t skill = client.skillOf(member);
    // What this case's checks read is its own.
    p.s.trace().clear();
    p.s.forgetInstances();

    Livething& caster = p.s.actor(101, LivethingConst::Player, 1000, 1000);
    std::shared_ptr<LivethingVo> casterVo = caster.getVoPtr();
    // The own role's pets: targets whose hit-point texts show whoever strikes them.
    constexpr LivethingType kTarget = LivethingConst::Pet;
    std::vector<Livething*> targets;
    for (int i = 0; i < sc.targets; ++i) {
        targets.push_back(&p.s.ownedBy(201 + i, kTarget, p.s.role(), 1000 + 100 * i, 700));
    }
    const std::map<std::string, MemberSetup> setups = memberSetups();
    const auto setup = setups.find(member);
    if (setup != setups.end() && setup->second.before) {
        setup->second.before(p, caster);
    }
    ResultBuilder r = p.s.result(skill, caster).aim(1000, 700);
    for (Livething* t : targets) {
        // Amounts that differ, so that a text shown twice is seen as such.
        std::vector<std::pair<int, double>> amounts;
        for (int j = 0; j < sc.results; ++j) {
            amounts.emplace_back(1, 100 + j);
        }
        r.hurt(*t, 700, amounts);
    }
    Livething* main = targets.empty() ? nullptr : targets.front();
    if (main) {
        r.target(*main);
    }
    const int64_t mainId = main ? main->getID() : 0;

    // What is there before the cast.
    const LiveCounts before = p.s.liveCounts();
    std::map<int64_t, size_t> listenersBefore;
    // The records outlive their actors: a listener left on one is found there too.
    std::vector<std::pair<std::shared_ptr<LivethingVo>, size_t>> recordsBefore;
    for (Livething* a : std::vector<Livething*>{&caster, main, &p.s.role()}) {
        if (a) {
            listenersBefore[a->getClientID()] = a->listenerCount();
            recordsBefore.emplace_back(a->getVoPtr(), a->getVo().listenerCount());
        }
    }

    const int64_t t0 = p.s.now();
    driver->second.start(p, skill, caster, main, r.build());
    struct Step {
        int64_t at;
        std::function<void()> act;
    };
    std::vector<Step> steps;
    if (sc.removeCasterAt >= 0) {
        steps.push_back({sc.removeCasterAt, [&] { p.s.remove(101, LivethingConst::Player); }});
    }
    if (sc.removeTargetAt >= 0 && main) {
        steps.push_back({sc.removeTargetAt, [&] { p.s.remove(mainId, kTarget); }});
    }
    if (sc.invalidateAt >= 0) {
        steps.push_back({sc.invalidateAt, [&] { p.fm().clearAttackIngAndHitIngPlayer(); }});
    }
    if (sc.againAt >= 0) {
        steps.push_back({sc.againAt, [&] {
                             Livething* c = p.s.find(101, LivethingConst::Player);
                             Livething* t = p.s.find(mainId, kTarget);
                             if (c) {
                                 ResultBuilder again = p.s.result(skill, *c).aim(1000, 700);
                                 if (t) {
                                     again.target(*t).hurt(*t, 600, {{1, 150}});
                                 }
                                 driver->second.start(p, skill, *c, t, again.build());
                             }
                         }});
    }
    if (driver->second.end) {
        steps.push_back({1000, [&] { driver->second.end(p, casterVo); }});
    }
    if (setup != setups.end() && setup->second.end) {
        steps.push_back({1000, [&] { setup->second.end(p, casterVo); }});
    }
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    for (const Step& st : steps) {
        while (p.s.now() - t0 < st.at) {
            p.s.frames(1);
        }
        st.act();
    }
    ASSERT_TRUE(p.s.runUntilFree(40)) << "a player is still out of its pool";
    // Effects the layer still shows end on their own; what the players added is gone.
    p.s.advance(1.0);
    if (setup != setups.end() && setup->second.after) {
        setup->second.after(p);
    }

    ASSERT_FALSE(p.s.instances().empty());
    for (const auto& [player, i] : p.s.instances()) {
        EXPECT_EQ(i.outs, i.backs) << "instance #" << i.number;
    }
    EXPECT_EQ(p.fm().inUsePlayerCount(), 0u);
    EXPECT_EQ(p.s.openRequests(), 0u);
    const LiveCounts after = p.s.liveCounts();
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_EQ(after.frameTimers, before.frameTimers);
    EXPECT_EQ(after.listeners, before.listeners);
    for (const auto& [clientId, n] : listenersBefore) {
        if (Livething* a = p.s.module<SceneManager>().getLivethingByClientID(clientId)) {
            EXPECT_EQ(a->listenerCount(), n) << FightPlayerStage::nameOf(*a);
        }
    }
    for (const auto& [record, n] : recordsBefore) {
        EXPECT_EQ(record->listenerCount(), n) << "record " << record->getID();
    }
    std::vector<std::string> texts = p.s.trace().texts("text");
    const bool splits = setup != setups.end() && setup->second.splitsTexts;
    std::set<std::string> unique(texts.begin(), texts.end());
    if (!splits) {
        EXPECT_EQ(unique.size(), texts.size()) << "a hit-point text shown twice";
    }

    // Every hit-point text of a target still there shows once, whenever its player shows it.
    if (cls.kind == Kind::Hit) {
        std::multiset<std::string> expected;
        std::multiset<std::string> shown;
        for (int i = 0; i < sc.targets; ++i) {
            const int64_t id = 201 + i;
            if (!p.s.find(id, kTarget)) {
                continue;
            }
            const std::string prefix = "Pet:" + std::to_string(id) + " ";
            for (const std::string& t : texts) {
                if (t.starts_with(prefix)) {
                    shown.insert(t);
                }
            }
            for (int j = 0; j < sc.results; ++j) {
                expected.insert("Pet:" + std::to_string(id) + " " + std::to_string(100 + j));
            }
            if (i == 0 && sc.againAt >= 0) {
                expected.insert("Pet:" + std::to_string(id) + " 150");
            }
        }
        if (splits) {
            // The strikes of every target add up to what it took.
            auto sumOf = [](const std::multiset<std::string>& lines) {
                std::map<std::string, int64_t> sums;
                for (const std::string& t : lines) {
                    const size_t space = t.rfind(' ');
                    sums[t.substr(0, space)] += std::stoll(t.substr(space + 1));
                }
                return sums;
            };
            EXPECT_EQ(sumOf(shown), sumOf(expected));
        } else {
            EXPECT_EQ(shown, expected);
        }
    }

    // The layer's 30-s stop: by then no effect plays, and the budget's slots are free again.
    // Up to the last stretch before it the frames come a quarter second apart: the clock, the
    // timers and the effects get as far in fewer frames, and an effect timed by frames ends
    // later, not sooner. The stretch runs at the game's pace, since a forced stop that can end
    // an effect before the check falls in it.
    while (p.s.now() - t0 < 29000) {
        p.s.clock().advanceMs(225);
        p.s.frames(1);
    }
    while (p.s.now() - t0 < 30500) {
        p.s.frames(1);
    }
    FightEffectManager& fx = p.s.module<FightEffectManager>();
    EXPECT_EQ(fx.getPlayerIngEffectCount(), 0u) << "an effect still plays after 30 s";
    EXPECT_EQ(fx.getSlotTableSize(), 0u);
    EXPECT_TRUE(fx.getCanPlaySkillEffectPlayerList().empty());
    EXPECT_TRUE(fx.getCanPlaySkillEffectPetList().empty());
    EXPECT_TRUE(fx.getCanPlaySkillEffectMonsterList().empty());

    // The next case starts on an empty scene but for the own role.
    p.s.remove(101, LivethingConst::Player);
    for (int i = 0; i < sc.targets; ++i) {
        p.s.remove(201 + i, kTarget);
    }
}

std::vector<std::string> registeredMembers(PlayerStage& p) {
    std::vector<std::string> members;
    for (const auto* cls : p.registry().list()) {
        members.push_back(cls->name);
    }
    return members;
}

TEST(PlayerLifecycle, TheTableCoversTheBasesTheSingAndTheFamilies) {
    TableClient client;
    const std::vector<std::string> members = registeredMembers(client.get());
    // The bases, the pet base, the sing, the table's own two and the families' members at least.
    for (const char* name :
         {"BaseAttackPlayer", "PetBaseAttackPlayer", "SingSkill_602019", "AttackPlayer_880001", "AttackPlayer_880007",
          "BaseHitPlayer", "PetBaseHitPlayer", "HitPlayer_880101", "HitPlayer_880107", "AttackPlayer_1052",
          "AttackPlayer_1054", "HitPlayer_1053", "HitPlayer_1055"}) {
        EXPECT_NE(std::find(members.begin(), members.end(), name), members.end()) << name;
    }
}

// Every registered member through every scenario, the members dealt out over shards so that
// each shard is a test of its own (the whole table is too long for one).
constexpr int kLifecycleShards = 16;

class PlayerLifecycleShard : public ::testing::TestWithParam<int> {};

TEST_P(PlayerLifecycleShard, EveryRegisteredMemberRunsTheStandardScenariosBackIntoItsPool) {
    // The members are listed before the table adds its setting lines on the bases.
    TableClient client;
    const std::vector<std::string> members = registeredMembers(client.get());
    ASSERT_GT(members.size(), static_cast<size_t>(kLifecycleShards));
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (size_t m = static_cast<size_t>(GetParam()); m < members.size(); m += kLifecycleShards) {
        for (const Scenario& sc : scenarios()) {
            SCOPED_TRACE(members[m] + ": " + sc.name);
            const int failures = result.total_part_count();
            runCase(client, members[m], sc);
            client.dropAfterFailure(result.total_part_count() != failures);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerLifecycle, PlayerLifecycleShard, ::testing::Range(0, kLifecycleShards));

} // namespace
