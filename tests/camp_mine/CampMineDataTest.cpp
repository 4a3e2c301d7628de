/*
 * Tests the mine model: how information, log and hit point packets change it, which events it
 * announces and in what order, and what it reads from the pickaxe and VIP tables. Packets go in
 * through the wire helpers, recorders on the model collect its events, and getters show the state
 * left behind. Event order is part of what is checked, since a listener of a change event may read
 * a reminder that must already be up to date. The reset test shows which data goes and that the
 * tables stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_mine/CampMineWire.h"
#include "game/camp/model/vo/CampMineVo.h"

namespace {

using namespace minetest;
using E = CampMineManager::LocalEvent;
using Kind = CampMineManager::MineTimesKind;

struct MineData : MineWire {};

// The first record, Digging, announces INFO_CHANGE alone. DigOut raises the reminder, whose event
// comes ahead of INFO_CHANGE, so listeners of the latter already see the new flag.
TEST_F(MineData, TheInformationRecordMovesTheCollectReminderBeforeItsChangeEvent) {
    BusRecorder ear{mine(), E::MAIN_REMIND_STATE_CHANGE, E::INFO_CHANGE};
    info(State::Digging, 2, 1, 3, kNow + 100);
    info(State::DigOut, 2, 1);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"INFO_CHANGE", "MAIN_REMIND_STATE_CHANGE", "INFO_CHANGE"}));
    EXPECT_TRUE(mine().getMainIsRemind());
    ear.clear();
    info(State::DigOut, 2, 1);
    // BeLoot leaves the flag up as well, and an unchanged flag is not announced again.
    info(State::BeLoot, 2, 1);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"INFO_CHANGE", "INFO_CHANGE"})) << "the flag stays set";
    // Noops puts the reminder out. The other arguments come back through the getters below: type
    // 3, 0 digs left, 4 loots left, 1 free upgrade, price 250 and, last, luck 3. The maximum
    // counts are not among the values passed here.
    info(State::Noops, 3, 0, 4, 0, 1, 250, 3);
    EXPECT_FALSE(mine().getMainIsRemind());
    EXPECT_EQ(mine().getNowType(), 3);
    EXPECT_EQ(mine().getFreeUpgradeTimes(), 1);
    EXPECT_EQ(mine().getMaxFreeUpgradeTimes(), 3);
    EXPECT_EQ(mine().getUpgradePrice(), 250);
    EXPECT_EQ(mine().getLastDigTimes(), 0);
    EXPECT_EQ(mine().getMaxDigTimes(), 3);
    EXPECT_EQ(mine().getLastLootTimes(), 4);
    EXPECT_EQ(mine().getMaxLootTimes(), 5);
    EXPECT_EQ(mine().getNowLucky(), 3);
    ASSERT_NE(mine().getNowDigConfigData(), nullptr);
    EXPECT_EQ(mine().getNowDigConfigData()->getName(), "钻石矿镐");
}

// The tip shows when digs are left and the state is not Digging: DigOut with 2 left gives it,
// Digging with 2 left does not, and no state gives it with 0 left.
TEST_F(MineData, TheDigTipNeedsARecordDigsLeftAndNoDigRunning) {
    EXPECT_FALSE(mine().getDigThingTip()) << "before any record";
    EXPECT_FALSE(mine().getNowIsMaxType());
    struct Case {
        int state;
        int64_t digsLeft;
        bool tip;
    };
    for (const Case& c : {Case{State::Noops, 2, true}, Case{State::Digging, 2, false}, Case{State::DigOut, 2, true},
                          Case{State::BeLoot, 1, true}, Case{State::Noops, 0, false}, Case{State::DigOut, 0, false}}) {
        SCOPED_TRACE(c.state);
        info(c.state, 1, c.digsLeft);
        EXPECT_EQ(mine().getDigThingTip(), c.tip);
    }
}

TEST_F(MineData, ALogBatchMergesByIdNewestFirstAndOnlyAnInitialOneSetsTheReminder) {
    BusRecorder ear{mine(), E::MAIN_REMIND_LOG_PARAM_CHANGE, E::LOG_LIST_CHANGE};
    // The 0 marks the batch as not initial. Its entry stays in the list, which makes id 1 a known
    // one for the next batch.
    logs(0, {logRecord(1, LogType::BeLoot, 100)});
    EXPECT_EQ(ear.lines, std::vector<std::string>{"LOG_LIST_CHANGE"}) << "not initial: no reminder";
    EXPECT_EQ(mine().getMainLogRemindParam(), nullptr);

    ear.clear();
    // Id 1 is known already and id 2 is no robbery, so id 3 sets the reminder; id 4 is a new
    // robbery too but finds it set. By time, 300, 200, 100, 50, the list reads 2, 3, 1, 4.
    logs(1, {logRecord(1, LogType::BeLoot, 100), logRecord(2, LogType::Loot, 300), logRecord(3, LogType::BeLoot, 200),
             logRecord(4, LogType::BeLoot, 50)});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"MAIN_REMIND_LOG_PARAM_CHANGE", "LOG_LIST_CHANGE"}))
        << "set once, at the first new robbery; the known one counts not";
    ASSERT_NE(mine().getMainLogRemindParam(), nullptr);
    EXPECT_EQ(mine().getMainLogRemindParam()->getId(), 3);
    EXPECT_EQ(logIds(), (std::vector<int64_t>{2, 3, 1, 4}));

    // A known id is updated in place: the length stays, the new type shows.
    logs(1, {logRecord(3, LogType::BeLootWasRequest, 200), logRecord(5, LogType::BeLoot, 400)});
    EXPECT_EQ(logIds(), (std::vector<int64_t>{5, 2, 3, 1, 4}));
    ASSERT_NE(mine().getLogVoById(3), nullptr);
    EXPECT_EQ(mine().getLogVoById(3)->getLogType(), LogType::BeLootWasRequest);
    EXPECT_EQ(mine().getMainLogRemindParam()->getId(), 3) << "a reminder set stays until cleared";
    EXPECT_EQ(mine().getLogVoById(99), nullptr);

    ear.clear();
    // Clearing twice and setting 5 twice gives four events, so a listener has to cope with an
    // announcement that changes nothing.
    mine().setMainLogRemindParam(std::nullopt);
    mine().setMainLogRemindParam(std::nullopt);
    mine().setMainLogRemindParam(5);
    mine().setMainLogRemindParam(5);
    EXPECT_EQ(ear.lines.size(), 4u) << "every setting is announced";
}

TEST_F(MineData, ALogShowsItsFightShortened) {
    M::pt_camp_mine_log r = logRecord(1, LogType::Loot, 10);
    r.set_fight(1234567);
    r.set_helper_name("帮手");
    r.set_player_camp(3);
    logs(0, {r});
    const CampMineLogVo* vo = mine().getLogVoById(1);
    ASSERT_NE(vo, nullptr);
    // Counted in units of 10000, 1234567 is 123.4567, and it is cut after two decimals: rounding
    // would give 123.46.
    EXPECT_EQ(vo->getPlayerFight(), "123.45万");
    EXPECT_EQ(vo->getHelperName(), "帮手");
    EXPECT_EQ(vo->getPlayerCamp(), 3);
}

// The answer is the next VIP level at which the limit is higher than now, or 0 when none is.
// Levels without a gain are passed over: from 0 the dig limit next grows at 2, not 1. The kinds
// end at different levels: at 8 digs have no more to gain, while loots still grow at 9 and 10.
TEST_F(MineData, TheVipLevelFromWhichALimitGrows) {
    struct Case {
        int64_t vip;
        Kind kind;
        int next;
    };
    for (const Case& c : {Case{0, Kind::Dig, 2}, Case{5, Kind::Dig, 6}, Case{7, Kind::Dig, 8}, Case{8, Kind::Dig, 0},
                          Case{5, Kind::Loot, 6}, Case{8, Kind::Loot, 9}, Case{9, Kind::Loot, 10},
                          Case{10, Kind::Loot, 0}, Case{16, Kind::Loot, 0}, Case{17, Kind::Dig, 0}}) {
        SCOPED_TRACE(c.vip);
        t.module<RoleManager>().getRoleBaseVo().setVipLv(c.vip);
        EXPECT_EQ(mine().checkTimesIsMaxByType(c.kind), c.next);
    }
    EXPECT_EQ(mine().getVipTimesConfig().size(), 17u);
}

TEST_F(MineData, TheShippedPickaxTableGivesEveryRebirthLevelUpToSix) {
    struct Row {
        int type;
        const char* name;
        int64_t lucky;
        int64_t time;
        int64_t ore;
    };
    for (const Row& r : {Row{1, "铁矿镐", 0, 3600, 65}, Row{2, "金矿镐", 2, 2700, 135}, Row{3, "钻石矿镐", 4, 1800, 270},
                         Row{4, "紫金矿镐", 7, 900, 450}}) {
        SCOPED_TRACE(r.type);
        const CampMineVo* vo = mine().getConfigDataByType(r.type);
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->getName(), r.name);
        EXPECT_EQ(vo->getMaxLucky(), r.lucky);
        EXPECT_EQ(vo->getTotalTime(), r.time);
        // Rebirth levels 0 to 6 have awards and 7 has none, which gives a null list and not an
        // empty one.
        for (int zs = 0; zs <= 6; ++zs) {
            const auto* dig = vo->getDigAwardList(zs);
            const auto* rob = vo->getLootAwardList(zs);
            const auto* get = vo->getBeLootAwardList(zs);
            ASSERT_TRUE(dig && rob && get);
            ASSERT_EQ(dig->size(), 2u);
            EXPECT_EQ((*dig)[0], KeyValueVo(1000000, r.ore));
            EXPECT_EQ((*dig)[1].getKey(), 1000006);
            for (size_t i = 0; i < 2; ++i) {
                // What the robber takes and what the robbed player keeps must add up to the full
                // dig award, entry by entry, so a robbery neither creates nor loses anything.
                EXPECT_EQ((*dig)[i].getValue(), (*rob)[i].getValue() + (*get)[i].getValue()) << "rebirth " << zs;
            }
        }
        EXPECT_EQ(vo->getDigAwardList(7), nullptr);
        EXPECT_EQ(vo->getLootAwardList(7), nullptr);
        EXPECT_EQ(vo->getBeLootAwardList(7), nullptr);
    }
    EXPECT_EQ(mine().getConfigDataByType(5), nullptr);
    EXPECT_EQ((*mine().getConfigDataByType(4)->getDigAwardList(6))[1].getValue(), 361);
    // No level: the player's own.
    t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(3);
    // Without an argument the list follows the player's own rebirth level, here 3. At 7, which has
    // no awards, this form gives null as well, so callers must check it.
    EXPECT_EQ((*mine().getConfigDataByType(2)->getLootAwardList())[1].getValue(), 42);
    t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(7);
    EXPECT_EQ(mine().getConfigDataByType(2)->getDigAwardList(), nullptr);
}

// Builds a fighter's record with fixed camp 2, 1000 maximum hit points and a pet at 50 of 100, so
// the tests pass just the values that vary.
M::pt_camp_mine_member member(int64_t id, int64_t hp, int64_t petTid, int petLv) {
    M::pt_camp_mine_member r;
    r.mutable_player()->set_player_id(id);
    r.mutable_player()->set_name("n" + std::to_string(id));
    r.mutable_player()->set_camp_id(2);
    r.set_hp(hp);
    r.set_hp_max(1000);
    r.set_pet_tid(petTid);
    r.set_pet_hp(50);
    r.set_pet_hp_max(100);
    r.set_pet_level(petLv);
    return r;
}

TEST_F(MineData, HitPointBatchesUpdateTheFightersAndKeepAKnownPet) {
    BusRecorder ear{mine(), E::SCENE_MEMEBER_LIST, E::MEMBER_HP_UPDATE};
    // A batch that matches nobody is still announced, so a listener cannot take the event as proof
    // that fighters exist.
    mine().parseScenePlayerHpMsg({});
    EXPECT_EQ(ear.lines, std::vector<std::string>{"MEMBER_HP_UPDATE"}) << "also with no fighter";
    M::SC_CAMP_MINE_PLAYER_INFO m;
    m.set_end_time(kNow + 90);
    *m.add_player_list() = member(kOwnId, 900, 30001, 5);
    *m.add_player_list() = member(8002, 800, 0, 0);
    wire.receive(m);
    EXPECT_EQ(mine().getEndTime(), kNow + 90);
    ASSERT_EQ(mine().getScenePlayerList().size(), 2u);
    EXPECT_TRUE(mine().getScenePlayerList()[0].isRole());
    EXPECT_EQ(mine().getScenePlayerList()[1].getCampId(), 2);

    M::SC_CAMP_MINE_SYNC_HP hp;
    auto* own = hp.add_hp_list();
    own->set_player_id(kOwnId);
    own->set_hp(400);
    own->set_hp_max(1000);
    // A pet id of 0 does not remove a known pet: id 30001 and level 5 stay. The pet's hit points
    // are not set in this record, so they read as 0, and that 0 is taken over from the 50 before.
    own->set_pet_tid(0);
    own->set_pet_level(0);
    auto* stranger = hp.add_hp_list();
    // Nobody in the fighter list has this id, so the record must neither add a fighter nor touch
    // 8002, who keeps 800.
    stranger->set_player_id(9999);
    stranger->set_hp(1);
    wire.receive(hp);
    const auto& fighters = mine().getScenePlayerList();
    EXPECT_EQ(fighters[0].getHp(), 400);
    EXPECT_EQ(fighters[0].getPetTid(), 30001) << "a known pet stays when 0 arrives";
    EXPECT_EQ(fighters[0].getPetLv(), 5);
    EXPECT_EQ(fighters[0].getPetHp(), 0);
    EXPECT_EQ(fighters[1].getHp(), 800) << "records of others than the fighters are ignored";
    EXPECT_EQ(fighters[1].getPetTid(), 0);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"MEMBER_HP_UPDATE", "SCENE_MEMEBER_LIST", "MEMBER_HP_UPDATE"}));

    // A fresh record tells "not set" from 0: its getters are empty until a value is given, and a 0
    // given on purpose is kept.
    AsynOneVsOneSceneMemberInfoVo fresh;
    EXPECT_FALSE(fresh.getHp().has_value()) << "none until set";
    EXPECT_FALSE(fresh.getPetTid().has_value());
    fresh.setPetTid(0);
    EXPECT_EQ(fresh.getPetTid(), 0);
}

TEST_F(MineData, AResetEmptiesTheDataAndPutsOutBothHudReminders) {
    info(State::DigOut, 4, 2);
    logs(1, {logRecord(1, LogType::BeLoot, 100)});
    mine().setLootSortType(Sort::FightUp);
    mine().setJumpFunId(2);
    // Made after the filling, so it records the reset alone. INFO_CHANGE and LOG_LIST_CHANGE are
    // listened for to show that a reset does not announce them, although it empties the data
    // behind both.
    BusRecorder ear{mine(), E::MAIN_REMIND_STATE_CHANGE, E::MAIN_REMIND_LOG_PARAM_CHANGE, E::INFO_CHANGE,
                    E::LOG_LIST_CHANGE};
    mine().resetAllData();
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"MAIN_REMIND_STATE_CHANGE", "MAIN_REMIND_LOG_PARAM_CHANGE"}));
    EXPECT_FALSE(mine().getMainIsRemind());
    EXPECT_EQ(mine().getMainLogRemindParam(), nullptr);
    EXPECT_TRUE(mine().getLogList().empty());
    EXPECT_FALSE(mine().getNowDigState().has_value());
    EXPECT_EQ(mine().getNowType(), 0);
    EXPECT_EQ(mine().getNowDigConfigData(), nullptr);
    EXPECT_FALSE(mine().getNowIsMaxType());
    EXPECT_FALSE(mine().getLootSortType().has_value());
    EXPECT_FALSE(mine().getJumpFunId().has_value());
    EXPECT_EQ(mine().getLastDigTimes(), 0);
    // Configuration is not player data: the pickaxe rows must still be found after a reset.
    EXPECT_NE(mine().getConfigDataByType(1), nullptr) << "the tables stay";

    ear.clear();
    // Both reminders are out already, so a second reset announces nothing; the events above came
    // from a real change.
    mine().resetAllData();
    EXPECT_TRUE(ear.lines.empty()) << "nothing to put out: silent";
    // The reset leaves no old reminder behind that would block a new one, so the first robbery of
    // the next initial batch, id 2, is taken.
    logs(1, {logRecord(2, LogType::BeLoot, 100)});
    ASSERT_NE(mine().getMainLogRemindParam(), nullptr) << "the next initial batch sets it again";
    EXPECT_EQ(mine().getMainLogRemindParam()->getId(), 2);
}

} // namespace
