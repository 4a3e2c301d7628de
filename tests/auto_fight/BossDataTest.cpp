/*
 * Checks the boss data and the assist state on their own, with no auto battle started. A manager
 * built on the desk's context takes a boss table, and the tests read it back through getters, by
 * floor or by template id. Changes travel two ways: over the desk's bus, where a recorder turns
 * them into lines, and through the assist manager's local listeners. A repeated value must stay
 * silent on both ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoFightDesk.h"
#include "game/boss/BossEvents.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampAssistManager.h"

TEST(BossData, ANewTargetBossTellsTheModeAndTheAssistOnceAndSelectsItsFloor) {
    struct Row {
        const char* name;
        bool assisting;
        int64_t tid;
        std::vector<std::string> events;
        int floor;
    };
    const std::vector<std::string> both{"SELECT_TARGET_BOSS_CHANGE", "CAMP_ASSIST_TARGET_CHANGE 1 102"};
    for (const Row& r : std::vector<Row>{
             {"a boss of floor 2", false, 102, both, 2},
             {"while assisting", true, 102, {"SELECT_TARGET_BOSS_CHANGE"}, 2},
             {"a boss not in the table keeps the floor",
              false,
              999,
              {"SELECT_TARGET_BOSS_CHANGE", "CAMP_ASSIST_TARGET_CHANGE 1 999"},
              1},
         }) {
        SCOPED_TRACE(r.name);
        AutoDesk d;
        // The assist state is set before the recorder exists, so its own events cannot slip into
        // the expected lines.
        if (r.assisting) {
            d.module<CampAssistManager>().setAssistTarget(CampAssistManager::AssistState::Assist, 7, 0);
        }
        BossBaseManager m(d.ctx());
        m.setBossList({{101, 1, {}}, {102, 2, {}}});
        // Starting on floor 1 makes the move visible: 102 lies on floor 2 and takes the selection
        // there, while 999 has no table entry and leaves it at 1.
        m.setSelectFloor(1);
        BusRecorder rec(d.bus(), Event::SELECT_TARGET_BOSS_CHANGE, Event::CAMP_ASSIST_TARGET_CHANGE);
        m.setTargetBossTid(r.tid);
        m.setTargetBossTid(r.tid); // the same again: nothing
        EXPECT_EQ(rec.lines, r.events);
        EXPECT_EQ(m.getTargetBossTid(), r.tid);
        EXPECT_EQ(m.getSelectFloor(), r.floor);
    }
}

TEST(BossData, AFloorListsItsBossesInTableOrder) {
    AutoDesk d;
    BossBaseManager m(d.ctx());
    // Boss 103 stands before 101 in the table, so a list sorted by id would fail here.
    m.setBossList({{103, 1, {}}, {201, 2, {}}, {101, 1, {5, 0, 6}}});
    std::vector<int64_t> tids;
    for (const BossBaseVo* vo : m.getBossListByFloor(1)) {
        tids.push_back(vo->getBossTid());
    }
    EXPECT_EQ(tids, (std::vector<int64_t>{103, 101}));
    EXPECT_TRUE(m.getBossListByFloor(3).empty());
    ASSERT_NE(m.getBossBaseVo(101), nullptr);
    EXPECT_EQ(m.getBossBaseVo(101)->getPos().z, 6);
    EXPECT_EQ(m.getBossBaseVo(5), nullptr);
    m.setBossStateCd(101, 30);
    EXPECT_EQ(m.getBossStateCd(101), 30);
    EXPECT_EQ(m.getBossStateCd(103), 0);
}

TEST(BossData, AModeThatGoesIsNoLongerCurrent) {
    AutoDesk d;
    BossUtil& util = d.module<BossUtil>();
    {
        // The inner block ends the manager's life while the util still knows it. Its end must
        // clear the util's pointer, or later callers would use a dead object.
        BossBaseManager m(d.ctx());
        util.setCurManager(&m);
        EXPECT_EQ(util.getCurManager(), &m);
    }
    EXPECT_EQ(util.getCurManager(), nullptr);
}

TEST(BossData, TheAssistTellsItsOldTargetOnAChange) {
    AutoDesk d;
    auto& cam = d.module<CampAssistManager>();
    struct Ear : Lifetime {
        std::vector<std::string> heard;
        void on(int oldState, int64_t oldTid, int reason) {
            heard.push_back(std::to_string(oldState) + " " + std::to_string(oldTid) + " " + std::to_string(reason));
        }
    } ear;
    cam.addEventListener<&Ear::on>(CampAssistManager::LocalEvent::ASSIST_TARGET_CHANGE, &ear);
    cam.setAssistTarget(CampAssistManager::AssistState::Assist, 55, 3);
    cam.setAssistTarget(CampAssistManager::AssistState::Assist, 55, 3);
    // The listener receives the state before the change, with the new reason. Going from None to
    // 55 gives "0 0 3", the repeat adds nothing, and leaving 55 gives "1 55 4".
    cam.setAssistTarget(CampAssistManager::AssistState::None, 0, 4);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"0 0 3", "1 55 4"}));
    cam.removeEventListener<&Ear::on>(CampAssistManager::LocalEvent::ASSIST_TARGET_CHANGE, &ear);
}
