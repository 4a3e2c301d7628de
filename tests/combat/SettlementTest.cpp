/*
 * Checks when the DamageCounter asks for a skill to be settled, read from the SEND_USE_SKILL lines
 * recorded on the bus. A start sends at once, while a delayed settlement waits in the pending list
 * on an interval timer until its time comes or a stop removes it. Timer counts are compared with a
 * baseline to show that finished and stopped settlements leave no timer behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatSupport.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "game/fight/FightEvents.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/utils/DamageCounter.h"
#include "game/fight/utils/FightHurtTypeUtil.h"
#include "game/skill/model/SkillManager.h"
#include "support/BusRecorder.h"

namespace {

// The own role has skills 7001 to 7003; 7001 settles again as 7002. Skill 7009 is not the role's.
struct Settlement : CombatScene {
    Settlement() {
        std::vector<SkillVo> own;
        for (int64_t id : {7001, 7002, 7003}) {
            SkillVo s;
            s.tid = id;
            own.push_back(s);
        }
        // The role's skills have to be known before any start, because a skill that is not the
        // role's sends nothing.
        skills().setSkillVoList(own);
        SkillBaseVo::Data d;
        d.tid = 7001;
        // This link is what makes a stop of 7001 reach 7002 as well.
        d.calcSkill = 7002;
        skills().addSkillBaseVo(d);
    }
    SkillManager& skills() { return app.module<SkillManager>(); }
    DamageCounter& counter() { return app.module<DamageCounter>(); }
    Timer& timer() { return app.game().timer(); }

    // A member of the derived struct, so it is built after the CombatScene base it takes the bus
    // from and is destroyed before it.
    BusRecorder bus{app.bus(), Event::SEND_USE_SKILL};
};

} // namespace

TEST(Settlement, AStartSendsOneRequestWithItsTargetOnlyForTheRolesSkills) {
    Settlement t;
    t.counter().startCalc(7001, 55);
    t.counter().startCalc(7003);
    t.counter().startCalc(7009, 56);
    // A start without a target is recorded as nil, and 7009 leaves no line at all.
    EXPECT_EQ(t.bus.lines, (std::vector<std::string>{"SEND_USE_SKILL 7001 55", "SEND_USE_SKILL 7003 nil"}));
}

TEST(Settlement, StoppingASkillEndsItAndItsCalcSkillAndNoOther) {
    Settlement t;
    const size_t before = t.timer().intervalTimerCount();
    for (int64_t id : {7001, 7002, 7003}) {
        t.counter().delayCalc({.delay = 500, .times = 1, .skillId = id});
    }
    t.counter().stopSkillCalc(7001);
    // Of the three waiting, 7001 and its calc skill 7002 are gone, and only 7003 goes on to send.
    ASSERT_EQ(t.counter().getPending().size(), 1u);
    EXPECT_EQ(t.counter().getPending().front().skill, 7003);
    t.app.advance(1);
    EXPECT_EQ(t.bus.lines, std::vector<std::string>{"SEND_USE_SKILL 7003 nil"});
    EXPECT_EQ(t.timer().intervalTimerCount(), before);
}

TEST(Settlement, ADelayedSettlementOfThreeTicksSendsOnceAtItsTime) {
    Settlement t;
    const size_t before = t.timer().intervalTimerCount();
    // The delay is in milliseconds while `advance` takes seconds: nothing is sent at 450, and the
    // request is out by 550. Three ticks still make one request.
    t.counter().delayCalc({.delay = 500, .times = 3, .skillId = 7003});
    t.app.advance(0.45);
    EXPECT_TRUE(t.bus.lines.empty());
    t.app.advance(0.1);
    EXPECT_EQ(t.bus.lines, std::vector<std::string>{"SEND_USE_SKILL 7003 nil"});
    t.app.advance(2);
    EXPECT_EQ(t.bus.lines.size(), 1u);
    EXPECT_TRUE(t.counter().getPending().empty());
    EXPECT_EQ(t.timer().intervalTimerCount(), before);
}

TEST(Settlement, ASecondDelayForTheSameSkillLeavesOneTimer) {
    Settlement t;
    const size_t before = t.timer().intervalTimerCount();
    t.counter().delayCalc({.delay = 500, .times = 1, .skillId = 7003});
    t.counter().delayCalc({.delay = 800, .times = 1, .skillId = 7003});
    EXPECT_EQ(t.counter().getPending().size(), 1u);
    t.app.frames(1);
    EXPECT_EQ(t.timer().intervalTimerCount(), before + 1);
    // At 600 the first delay of 500 would have sent. The silence shows that the second one
    // replaced it, and the request comes between 600 and 900.
    t.app.advance(0.6);
    EXPECT_TRUE(t.bus.lines.empty());
    t.app.advance(0.3);
    EXPECT_EQ(t.bus.lines, std::vector<std::string>{"SEND_USE_SKILL 7003 nil"});
    EXPECT_EQ(t.timer().intervalTimerCount(), before);
}

TEST(Settlement, StoppingEverythingSendsNothing) {
    Settlement t;
    const size_t before = t.timer().intervalTimerCount();
    // A stop with nothing pending is allowed and changes nothing.
    t.counter().stopCalc();
    t.counter().delayCalc({.delay = 100, .times = 2, .skillId = 7001});
    t.counter().delayCalc({.delay = 100, .times = 2, .skillId = 7003});
    t.counter().stopCalc();
    EXPECT_TRUE(t.counter().getPending().empty());
    // Far beyond two ticks of 100, so a timer that was still running would have sent by now.
    t.app.advance(1);
    EXPECT_TRUE(t.bus.lines.empty());
    EXPECT_EQ(t.timer().intervalTimerCount(), before);
}

TEST(HurtTypes, TheThreeTestsOverEveryKind) {
    Settlement t;
    const FightHurtTypeUtil& u = t.app.module<FightHurtTypeUtil>();
    namespace H = FightConsts::HurtType;
    struct Case {
        int type;
        bool hp;
        bool deduct;
        bool anti;
    };
    // The columns are hit points, deducting, anti. A kind that deducts is also a hit point kind,
    // but RECOVER and SUCK_HP are hit point kinds that do not deduct. RESIST alone is anti, and 0,
    // like a miss, belongs to none.
    for (const Case& c :
         {Case{H::HP, true, true, false}, Case{H::CRIT, true, true, false}, Case{H::COUNTER_DAMAGE, true, true, false},
          Case{H::POISON_HP, true, true, false}, Case{H::CRUEL_HP, true, true, false},
          Case{H::FATAL_HP, true, true, false}, Case{H::RADIATION, true, true, false},
          Case{H::RECOVER, true, false, false}, Case{H::SUCK_HP, true, false, false},
          Case{H::RESIST, false, false, true}, Case{H::MISS, false, false, false}, Case{H::DODGE, false, false, false},
          Case{H::IMMUNE, false, false, false}, Case{0, false, false, false}}) {
        EXPECT_EQ(u.isHPType(c.type), c.hp) << c.type;
        EXPECT_EQ(u.isDeductHPType(c.type), c.deduct) << c.type;
        EXPECT_EQ(u.isAntiType(c.type), c.anti) << c.type;
    }
}
