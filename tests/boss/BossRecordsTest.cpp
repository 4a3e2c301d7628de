/*
 * Exercises the world boss mode through the BossDesk fixture: hurt lists, kill logs, relive
 * states, floors and the saved watch list. The tests push message contents or setters into the
 * manager and read the outcome back through its getters, moving the clock with t.advance where an
 * expiry matters. Bosses watched through the world and the devil square managers meet in one map
 * held by BossManager, which goes to the user storage as text and is decoded again on init. The
 * last test checks that text format alone, without a fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BossDesk.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "game/boss/BossEvents.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "support/CaptureSink.h"

using namespace bosstest;

namespace {

BossHurtRecord hurt(int64_t rank, int64_t id, const char* name, int64_t value) { return {rank, id, name, value}; }

} // namespace

TEST_F(BossDesk, OwnHurtDefaultsAndFollowsTheListsThatHoldTheOwnPlayer) {
    TestWorldBossManager& m = world();
    const BossHurtRecord& none = m.getMyHurt(std::nullopt);
    EXPECT_EQ(none.player_name, "我");
    EXPECT_EQ(none.rank, 999);
    EXPECT_EQ(none.hurt, 0);
    EXPECT_EQ(&m.getMyHurt(0), &none) << "none is boss 0, made once";

    // Rank 2 comes before rank 1 here, so the front() check below passes only if parsing sorted
    // the list.
    m.parseBossHurtMsg(5, {hurt(2, kRoleId, "我", 40), hurt(1, 9, "他", 90)});
    ASSERT_NE(m.getBossHurtList(5), nullptr);
    EXPECT_EQ(m.getBossHurtList(5)->front().player_name, "他") << "sorted by rank";
    EXPECT_EQ(m.getMyHurt(5).rank, 2);
    m.parseBossHurtMsg(5, {hurt(1, 9, "他", 120)});
    EXPECT_EQ(m.getMyHurt(5).hurt, 40) << "a list without the own player keeps the own record";
    EXPECT_EQ(m.getBossHurtList(std::nullopt), nullptr);
    m.deleteBossHurt(5);
    EXPECT_EQ(m.getBossHurtList(5), nullptr);
}

TEST_F(BossDesk, AKillLogExpiresAfterTwoMinutesAndIsAskedForAgain) {
    TestWorldBossManager& m = world();
    // Nothing is cached yet, so the read answers nullopt and, as a side effect, asks for the log
    // of boss 5.
    EXPECT_EQ(m.getBossKillLog(5), std::nullopt);
    EXPECT_EQ(m.killLogAsked, (std::vector<int64_t>{5}));
    m.parseBossKillLogMsg(5, {{kNow, "甲"}, {kNow + 60, "乙"}});
    const std::optional<std::string> log = m.getBossKillLog(5);
    ASSERT_TRUE(log);
    EXPECT_EQ(std::count(log->begin(), log->end(), '\n'), 2);
    EXPECT_EQ(m.getKillLogRecord(5)->lastKillName, "乙");
    // Just past the two minutes: the same read drops back to nullopt, and the second 5 in
    // killLogAsked shows that it asked again.
    t.advance(121);
    EXPECT_EQ(m.getBossKillLog(5), std::nullopt);
    EXPECT_EQ(m.killLogAsked, (std::vector<int64_t>{5, 5}));

    // An empty log is still an answer: boss 6 gives a present, empty string and not nullopt.
    m.parseBossKillLogMsg(6, {});
    EXPECT_EQ(m.getBossKillLog(6), "");
    EXPECT_EQ(m.getKillLogRecord(6)->lastKillName, "");
}

TEST_F(BossDesk, StatesReplaceAllOrOneAndAnAbsentReliveTimeIsZero) {
    TestWorldBossManager& m = world();
    BusRecorder rec(boss(), BossManager::LocalEvent::BOSS_STATE_LIST_CHANGE,
                    BossManager::LocalEvent::BOSS_STATE_CHANGE);
    // Boss 9 is seeded so that the list below, which leaves it out, can show that old states are
    // dropped.
    m.setBossStateCd(9, 77);
    m.parseBossStateInfoListMsg({{{{1, kNow + 50, 1}, {2, std::nullopt, 0}}}, {{{3, 0, 0}}}});
    EXPECT_EQ(m.getBossStateCd(1), kNow + 50);
    EXPECT_TRUE(m.getBossState(1)->isDouble);
    EXPECT_EQ(m.getBossStateCd(2), 0);
    EXPECT_EQ(m.getBossStateCd(9), 0) << "the list replaces every state";
    m.parseBossStateInfoMsg({2, kNow + 9, 0});
    EXPECT_EQ(m.getBossStateCd(2), kNow + 9);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"BOSS_STATE_LIST_CHANGE 2", "BOSS_STATE_CHANGE 2"}));
}

TEST_F(BossDesk, FloorsAnswerWithinTheTable) {
    TestWorldBossManager& m = world();
    m.setBossList({{101, 1, {}, 3001}, {102, 1, {}, 3001}, {201, 2, {}, 3002}});
    EXPECT_EQ(m.getMaxFloor(), 2);
    // Floor 5 lies beyond the table, whose highest floor is 2, so getOpenFloor is capped at 2.
    m.setActiveFloor(5);
    EXPECT_EQ(m.getOpenFloor(), 2);
    EXPECT_EQ(m.getSceneId(2), 3002);
    EXPECT_EQ(m.getSceneId(3), std::nullopt);
    EXPECT_EQ(m.getFloorByScene(3002), 2);
    t.module<SceneManager>().setCurSceneBaseVo({3002, SceneType::WorldBoss, false});
    m.checkFloor();
    EXPECT_EQ(m.getSelectFloor(), 2);

    BusRecorder rec(t.bus(), Event::SELECT_TARGET_BOSS_CHANGE);
    m.setTargetBossTid(101);
    m.setTargetBossTid(101);
    EXPECT_EQ(rec.lines.size(), 1u) << "the same target twice tells once";
    EXPECT_EQ(m.getSelectFloor(), 1);
    m.setTargetBossTid(555);
    EXPECT_EQ(m.getSelectFloor(), 1) << "a boss outside the mode leaves the floor";
}

TEST_F(BossDesk, TheWatchListIsSavedPerRoleAndReadBack) {
    boss().initBossBornWatch();
    EXPECT_TRUE(boss().getBornWatchDic().empty()) << "nothing saved";
    // World's own list holds 101 and 102 but not 301. The filtered list therefore omits 301, while
    // getHasWatchBossBorn looks at the shared map and finds it.
    world().setBossList({{101, 1, {}}, {102, 1, {}}});
    world().addBossBornWatch(101);
    t.module<DevilSquareManager>().addBossBornWatch(301);
    EXPECT_EQ(world().getWatchBornBossList(), (std::vector<int64_t>{101})) << "only this mode's bosses";
    EXPECT_TRUE(world().getHasWatchBossBorn(301));

    const std::map<int64_t, int> saved = boss().getBornWatchDic();
    boss().reStart();
    EXPECT_TRUE(boss().getBornWatchDic().empty());
    boss().initBossBornWatch();
    EXPECT_EQ(boss().getBornWatchDic(), saved);
    // The value beside a boss id is the number of its scene type: 2 for WorldBoss, 30 for
    // DevilSquare_Minion.
    EXPECT_EQ(saved, (std::map<int64_t, int>{{101, 2}, {301, 30}}));
    EXPECT_EQ(t.ctx().game().userStorage().getValueStr("BOSS7001"), "{[101]=2,[301]=30}");

    world().removeBossBornWatch(101);
    // These three calls lack a boss id or a scene type. They must leave the map as it is, holding
    // 301 after the removal above, and write a log line.
    boss().onRemoveBornWatchHandler(std::nullopt);
    boss().onAddBornWatchHandler(BossManager::WatchParams{55, std::nullopt});
    boss().onAddBornWatchHandler(std::nullopt);
    EXPECT_EQ(boss().getBornWatchDic(), (std::map<int64_t, int>{{301, 30}}));
    EXPECT_TRUE(t.log().contains("boss取消关注 ，bossTid 为空 "));
    EXPECT_TRUE(t.log().contains("boss关注 ，参数不合法"));

    // A value that does not parse: what parses survives, one error line for the whole.
    t.ctx().game().userStorage().setValueStr("BOSS7001", "{[7]=2,junk,[8]=30,[9]}");
    // The messages logged above also contain the searched text, so without this clear the count
    // below would include them.
    t.log().clear();
    boss().initBossBornWatch();
    EXPECT_EQ(boss().getBornWatchDic(), (std::map<int64_t, int>{{7, 2}, {8, 30}}));
    size_t errors = 0;
    for (const CaptureSink::Line& line : t.log().lines) {
        errors += line.text.find("boss关注") != std::string::npos;
    }
    EXPECT_EQ(errors, 1u);
}

TEST(BossWatchList, AMalformedValueKeepsWhatParsesAndIsReportedOnce) {
    struct Row {
        const char* text;
        std::map<int64_t, int> kept;
        bool malformed;
    };
    // Entries are judged one by one: a bad one sets the flag and its good neighbours stay. Text
    // without the outer braces yields nothing, and a key too large for 64 bits is dropped. The
    // entry that looks like a call is treated as malformed text.
    for (const Row& r : std::vector<Row>{
             {"{}", {}, false},
             {"", {}, false},
             {"{[1]=2,[3]=30}", {{1, 2}, {3, 30}}, false},
             {"{[1]=2,os.exit(),[3]=30}", {{1, 2}, {3, 30}}, true},
             {"{[x]=2,[4]=}", {}, true},
             {"[1]=2", {}, true},
             {"{[99999999999999999999]=2}", {}, true},
         }) {
        SCOPED_TRACE(r.text);
        bool malformed = false;
        EXPECT_EQ(BossManager::decodeWatchList(r.text, &malformed), r.kept);
        EXPECT_EQ(malformed, r.malformed);
    }
    EXPECT_EQ(BossManager::encodeWatchList({}), "{}");
}
