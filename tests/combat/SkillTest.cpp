/*
 * Checks what SkillManager stores and hands back: base records, fight records, the role's skills,
 * the normal attacks of each career and the shortcut slots. The helpers fill in just the fields
 * these cases need and leave the rest at their defaults. Each case that uses the manager builds a
 * CombatScene of its own, so no records carry over to the next. Records go in through the add and
 * set calls and are read back by id or by slot, and the shortcut case also compares the events
 * sent, in order. The last case needs no scene and compares constants alone.
 */
#include <gtest/gtest.h>

#include "combat/CombatSupport.h"
#include "game/skill/SkillEvents.h"
#include "game/skill/model/SkillManager.h"
#include "support/BusRecorder.h"

namespace {
using SkillConst::SkillType;

FightSkillVo::Data fight(int64_t tid, double radius, int count = 1) {
    FightSkillVo::Data d;
    d.tid = tid;
    d.radius = radius;
    d.count = count;
    return d;
}

SkillVo skill(int64_t tid, int64_t group, int64_t cd) {
    SkillVo s;
    s.tid = tid;
    s.gcdGroup = group;
    s.cdTime = cd;
    return s;
}

ShortCutVo slot(int64_t tid, bool locked = false) {
    ShortCutVo s;
    s.tid = tid;
    s.isLock = locked;
    return s;
}
} // namespace

TEST(Skills, RecordsAnswerByIdAndNoneWithoutOne) {
    CombatScene t;
    SkillManager& skills = t.app.module<SkillManager>();
    SkillBaseVo::Data base;
    base.tid = 10301;
    base.name = "雷击";
    base.type = SkillType::Sing;
    base.lockTime = 600;
    base.horseLockTime = 900;
    base.resultType = SkillConst::ResultType::Enemy;
    base.distance = 400;
    skills.addSkillBaseVo(base);

    SkillBaseVo* vo = skills.getSkillBaseVoByTid(10301);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->getName(), "雷击");
    EXPECT_EQ(vo->getLockTime(false), 600);
    EXPECT_EQ(vo->getLockTime(true), 900);
    EXPECT_TRUE(vo->isEnemySkill());
    EXPECT_FALSE(vo->isFriendSkill());
    EXPECT_EQ(skills.getSkillType(10301), SkillType::Sing);
    // Written through one pointer and read through a second lookup, so a lookup has to hand out
    // the stored record and not a copy.
    vo->setLastUseTime(1234);
    EXPECT_EQ(skills.getSkillBaseVoByTid(10301)->getLastUseTime(), 1234);

    EXPECT_EQ(skills.getSkillBaseVoByTid(0), nullptr);
    EXPECT_EQ(skills.getSkillBaseVoByTid(99), nullptr);
    // The type of an unknown skill falls back to Normal instead of failing, so the type alone does
    // not show that a record exists.
    EXPECT_EQ(skills.getSkillType(99), SkillType::Normal);
    // The three kinds of record are kept apart: adding a base record for 10301 creates neither a
    // fight record nor a skill of the role.
    EXPECT_EQ(skills.getFightSkillVo(10301), nullptr);
    EXPECT_EQ(skills.getSkillVoById(10301), nullptr);
}

TEST(Skills, TheOwnRolesFightRecordTakesThePlaceOfTheCommonOne) {
    CombatScene t;
    SkillManager& skills = t.app.module<SkillManager>();
    // Id 10101 is stored twice, with count 3 as the common record and 5 as the role's own. Neither
    // overwrites the other; the lookup's second argument picks one.
    skills.addFightSkillVo(fight(10101, 100, 3));
    skills.addFightSkillVo(fight(10101, 150, 5), true);
    skills.addFightSkillVo(fight(10102, 80));
    EXPECT_EQ(skills.getFightSkillVo(10101, false)->getCount(), 3);
    EXPECT_EQ(skills.getFightSkillVo(10101, true)->getCount(), 5);
    // Without an own record the common one serves the role too.
    EXPECT_EQ(skills.getFightSkillVo(10102, true)->getRadius(), 80);

    skills.setSkillVoList({skill(10101, 0, 5000), skill(10102, 7, 2000)});
    EXPECT_EQ(skills.getSkillVoById(10102)->getGcdGroup(), 7);
    EXPECT_EQ(skills.getSkillVoById(10101)->getCDTime(), 5000);

    // The reset drops the role's skills and own fight records but keeps the common ones, so the
    // own lookup of 10101 goes from 5 back to 3.
    skills.reset();
    EXPECT_EQ(skills.getSkillVoById(10101), nullptr);
    EXPECT_EQ(skills.getFightSkillVo(10101, true)->getCount(), 3);
}

TEST(Skills, NormalAttacksFollowTheRolesCareer) {
    CombatScene t;
    SkillManager& skills = t.app.module<SkillManager>();
    skills.setNormalSkillIdList(LivethingConst::Career::Mage, {20101, 20102, 20103});
    skills.setNormalSkillIdList(LivethingConst::Career::Striker, {30101, 30102});
    // The role has no career with a list yet, so the stored lists stay out of reach.
    EXPECT_TRUE(skills.getNormalSkillIdList().empty());
    EXPECT_FALSE(skills.isNormalSkill(20101));

    t.app.module<RoleManager>().getRoleBaseVo().setCareer(LivethingConst::Career::Mage);
    // The list is picked by the role's career at the time of the call; setting the career after
    // the lists were stored is enough.
    EXPECT_EQ(skills.getNormalSkillIdList(), (std::vector<int64_t>{20101, 20102, 20103}));
    EXPECT_TRUE(skills.isNormalSkill(20102));
    EXPECT_FALSE(skills.isNormalSkill(30101));
    EXPECT_TRUE(skills.isNormalSkillWithCareer(30101, LivethingConst::Career::Striker));
}

TEST(Skills, ShortcutSlotsAndTheirEvents) {
    CombatScene t;
    SkillManager& skills = t.app.module<SkillManager>();
    // Listens before the first change, since the comparison at the end wants the complete
    // sequence.
    BusRecorder bus{t.app.bus(), Event::SKILL_SHORTCUT_UPDATE, Event::SKILL_SHORTCUT_ITEM_UPDATE,
                    Event::SKILL_LIST_UPDATE};
    skills.setShortCutList({{1, slot(10101)}, {3, slot(10103, true)}});
    EXPECT_EQ(skills.getSkillIdByPos(1), 10101);
    EXPECT_EQ(skills.getSkillIdByPos(2), 0);
    EXPECT_TRUE(skills.getShortCutVoById(10103)->getIsLock());
    EXPECT_EQ(skills.getShortCutVoById(10102), nullptr);
    skills.setShortCut(2, slot(10102));
    // Emptying slot 3 still tells an item event with its position, and leaves slots 1 and 2, hence
    // the size of 2.
    skills.setShortCut(3, std::nullopt);
    EXPECT_EQ(skills.getShortCutVoByPos(3), nullptr);
    EXPECT_EQ(skills.getShortCutList().size(), 2u);
    skills.setSkillVoList({});
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"SKILL_SHORTCUT_UPDATE", "SKILL_SHORTCUT_ITEM_UPDATE 2",
                                                   "SKILL_SHORTCUT_ITEM_UPDATE 3", "SKILL_LIST_UPDATE"}));
}

TEST(Skills, ConstantsTheCallersRelyOn) {
    // A find kind stands for a live-thing kind where a transformed skill bar passes one.
    EXPECT_EQ(int(SkillConst::FindTargetType::Player), int(LivethingConst::Player));
    EXPECT_EQ(int(SkillConst::FindTargetType::Monster), int(LivethingConst::Monster));
    for (int kind :
         {LivethingConst::Player, LivethingConst::Pet, LivethingConst::Monster, LivethingConst::SummoBoss,
          LivethingConst::RolePet, LivethingConst::Npc, LivethingConst::Device, LivethingConst::DynamicMonsterPoint}) {
        // Were All equal to a real kind, passing it as a live-thing kind would narrow the search
        // to that one kind.
        EXPECT_NE(int(SkillConst::FindTargetType::All), kind);
    }
    EXPECT_EQ(SkillConst::SCOUT_ANGLE, 120);
}
