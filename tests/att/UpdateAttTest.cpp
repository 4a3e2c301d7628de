/*
 * Checks the path from an attribute id and value to a setter on a record. UpdateAttUtil::updateAtt
 * picks a setter and argument for the id and offers them to the record through applyAtt.
 * RecordingRecord shows which setter was chosen; the later tests use actor and role records and
 * read the stored values back. Failures differ by cause: an unknown id or a value of the wrong
 * kind is logged as an error, whereas a record that lacks the setter stays silent.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/att/AttConst.h"
#include "game/att/UpdateAttUtil.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/role/model/vo/RoleVo.h"
#include "game/scene/AttRecord.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "support/client/ClientFixture.h"

namespace {

// Keeps every setter call; answers that it lacks the setters it is told to.
struct RecordingRecord : AttRecord {
    // The return value tells the caller whether the record has the setter. A refusal is not
    // recorded, so an empty calls list can mean refused or never called.
    bool applyAtt(AttSetter setter, const AttArg& arg) override {
        if (lacks.count(setter)) {
            return false;
        }
        calls.emplace_back(setter, arg);
        return true;
    }
    std::set<AttSetter> lacks;
    std::vector<std::pair<AttSetter, AttArg>> calls;
};

// One row of the dispatch check: the id and value go in, the setter and argument must come out,
// and what only labels a failure. The rows themselves come from DispatchRows.inc.
struct DispatchCase {
    const char* what;
    int64_t id;
    AttValue value;
    AttSetter setter;
    AttArg arg;
};

struct UpdateAttTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    std::vector<std::string> errors() { return app.log().at(0); }
};

TEST_F(UpdateAttTest, EveryDispatchRowCallsItsSetterWithItsArgument) {
    const std::vector<DispatchCase> cases{
#include "DispatchRows.inc"
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingRecord record;
        UpdateAttUtil::updateAtt(record, c.id, c.value);
        // Asserted, since calls[0] is read next; the exact count also catches an id that sets two
        // things.
        ASSERT_EQ(record.calls.size(), 1u);
        EXPECT_EQ(record.calls[0].first, c.setter);
        EXPECT_EQ(record.calls[0].second, c.arg);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(UpdateAttTest, AnIdWithoutARowIsLoggedAndTouchesNothing) {
    for (int64_t id : {AttConst::ANTI_ATK, AttConst::DOUBLE_DEF, AttConst::IGNORE_DEF, AttConst::PET_ATK,
                       AttConst::ATTR_ANTI_STUN, AttConst::EQUIP_HP_ADD_RATE_0, int64_t(987654)}) {
        SCOPED_TRACE(id);
        // The log is shared by the whole test, so it is cleared for each id; otherwise the exact
        // comparison below would also see the earlier ids' lines.
        app.log().clear();
        RecordingRecord record;
        UpdateAttUtil::updateAtt(record, id, int64_t(5));
        EXPECT_TRUE(record.calls.empty());
        EXPECT_EQ(errors(), (std::vector<std::string>{"更新了前端没有的属性 key = " + std::to_string(id)}));
    }
}

// HP wants a number and gets the text 100, NAME wants text and gets 7: neither is converted, and
// the message is the same as for an unknown id.
TEST_F(UpdateAttTest, AValueOfTheWrongKindIsLoggedAndSkipped) {
    RecordingRecord record;
    UpdateAttUtil::updateAtt(record, AttConst::HP, std::string("100"));
    UpdateAttUtil::updateAtt(record, AttConst::NAME, int64_t(7));
    EXPECT_TRUE(record.calls.empty());
    EXPECT_EQ(errors(), (std::vector<std::string>{"更新了前端没有的属性 key = " + std::to_string(AttConst::HP),
                                                  "更新了前端没有的属性 key = " + std::to_string(AttConst::NAME)}));
}

TEST_F(UpdateAttTest, ARecordWithoutTheSetterIsLeftAloneAndNothingIsLogged) {
    RecordingRecord record;
    record.lacks = {AttSetter::setPetShield};
    UpdateAttUtil::updateAtt(record, AttConst::PET_SHIELD, int64_t(30));
    EXPECT_TRUE(record.calls.empty());
    PlayerLivethingVo player;
    UpdateAttUtil::updateAtt(player, AttConst::PET_SHIELD, int64_t(30));
    UpdateAttUtil::updateAtt(player, AttConst::ATK, int64_t(30));
    EXPECT_TRUE(errors().empty());
}

TEST_F(UpdateAttTest, TheActorRecordsKeepWhatTheirSettersAreGiven) {
    PlayerLivethingVo player;
    int levelChanges = 0;
    // A local class cannot use the function's automatic variables, so the counter is reached
    // through a pointer.
    struct Ear : Lifetime {
        int* count = nullptr;
        void on() { ++*count; }
    } ear;
    ear.count = &levelChanges;
    player.addEventListener<&Ear::on>(LivethingVoEvent::LEVEL_CHANGE, &ear);
    UpdateAttUtil::updateAtt(player, AttConst::HP_MAX, int64_t(500));
    UpdateAttUtil::updateAtt(player, AttConst::HP, int64_t(300));
    UpdateAttUtil::updateAtt(player, AttConst::MOVE_SPEED, int64_t(6));
    UpdateAttUtil::updateAtt(player, AttConst::NAME, std::string("阿强"));
    UpdateAttUtil::updateAtt(player, AttConst::LEVEL, int64_t(40));
    UpdateAttUtil::updateAtt(player, AttConst::LEVEL, int64_t(40));
    // Here 1 means the player may not move, as the check of getCanMove() below shows.
    UpdateAttUtil::updateAtt(player, AttConst::CAN_MOVE, int64_t(1));
    UpdateAttUtil::updateAtt(player, AttConst::RIGHT_WEAPON, int64_t(3001));
    // ear is declared after player and so is destroyed before it; removing the listener here keeps
    // the record from holding a dead one.
    player.removeEventListener<&Ear::on>(LivethingVoEvent::LEVEL_CHANGE, &ear);
    EXPECT_EQ(player.getMaxHp(), 500);
    EXPECT_EQ(player.getHp(), 300);
    EXPECT_DOUBLE_EQ(player.getSpeed(), 6);
    EXPECT_EQ(player.getName(), "阿强");
    EXPECT_EQ(player.getLevel(), 40);
    EXPECT_EQ(levelChanges, 1) << "a change is announced once";
    EXPECT_FALSE(player.getCanMove());
    EXPECT_EQ(player.getAppearance().rightWeapon, 3001);

    MonsterLivethingVo monster;
    // The scale arrives in percent: 150 is stored as 1.5.
    UpdateAttUtil::updateAtt(monster, AttConst::MODEL_SCALE, int64_t(150));
    EXPECT_DOUBLE_EQ(monster.getModelScale(), 1.5);
    UpdateAttUtil::updateAtt(monster, AttConst::NAME, std::string("怪"));
    EXPECT_TRUE(errors().empty()) << "a monster has no name setter: silent";
}

TEST_F(UpdateAttTest, TheOwnRolesRecordsReturnTheValuesLastApplied) {
    RoleBaseVo base;
    std::vector<int64_t> changes;
    struct Ear : Lifetime {
        std::vector<int64_t>* changes = nullptr;
        void on(const FightChangeRecord& r) { changes->push_back(r.changeValue); }
    } ear;
    ear.changes = &changes;
    base.addEventListener<&Ear::on>(LivethingVoEvent::FIGHT_CHANGE, &ear);
    UpdateAttUtil::updateAtt(base, AttConst::FIGHT, int64_t(1000));
    UpdateAttUtil::updateAtt(base, AttConst::FIGHT, int64_t(900));
    UpdateAttUtil::updateAtt(base, AttConst::ZHUANSHENG_LEVEL, int64_t(2));
    base.removeEventListener<&Ear::on>(LivethingVoEvent::FIGHT_CHANGE, &ear);
    // The event carries the difference, not the new total: 0 to 1000 gives 1000, then 1000 to 900
    // gives -100.
    EXPECT_EQ(changes, (std::vector<int64_t>{1000, -100}));
    EXPECT_EQ(base.getZhuanShengLevel(), 2);

    RoleVo vo;
    const std::vector<std::pair<int64_t, int64_t (RoleVo::*)() const>> rates{
        {AttConst::CRIT, &RoleVo::getCrit},
        {AttConst::CRIT_RATE, &RoleVo::getCritRate},
        {AttConst::ANTI_CRIT, &RoleVo::getAntiCrit},
        {AttConst::RESIST_CRIT_RATE, &RoleVo::getResistCritRate},
        {AttConst::HIT, &RoleVo::getHit},
        {AttConst::HIT_RATE, &RoleVo::getHitRate},
        {AttConst::DODGE, &RoleVo::getDodge},
        {AttConst::DODGE_RATE, &RoleVo::getDodgeRate},
        {AttConst::GOLD, &RoleVo::getGold},
        {AttConst::ATT_CD_DEC, &RoleVo::getCdDec},
    };
    // Each attribute gets its own number, 100 to 109, so a setter wired to a neighbour's field
    // cannot pass by holding the same value.
    int64_t value = 100;
    for (const auto& [id, getter] : rates) {
        SCOPED_TRACE(id);
        UpdateAttUtil::updateAtt(vo, id, value);
        EXPECT_EQ((vo.*getter)(), value);
        ++value;
    }
    EXPECT_TRUE(errors().empty());
}

} // namespace
