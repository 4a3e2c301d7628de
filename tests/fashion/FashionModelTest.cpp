/*
 * Drives the costume model with server messages and bag contents and reads back its lists, stars,
 * red dots, selection and expiry reminder. The controller tests cover both directions: bus events
 * that become packets, and replies that become model changes, events, toasts and sounds. Sex and
 * the server clock are read when a question is asked, so changing either alters the answers of
 * records already held. State builds up within a test, so the order of its steps matters, as does
 * the point at which a recorder is attached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FashionProtocol.pb.h"
#include "core/global/CoreEvents.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "fashion/FashionTestSupport.h"
#include "game/fashion/FashionController.h"
#include "game/fashion/FashionEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/RoleInfoConsts.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"

namespace {

using namespace fashiontest;
namespace P = FashionProtocol;

// The costume fixture is a separate base, so the table-driven test can build a fresh one for each
// case. The dot read here is kept by RoleInfoManager, apart from the model's own table of dots,
// and the two can differ.
struct FashionModel : ::testing::Test, FashionFixture {
    bool roleInfoDot() {
        return t.module<RoleInfoManager>().getThingTipState(RoleInfoConsts::TabType::Fashion.type);
    }
};

TEST_F(FashionModel, TablesAreFiledByTidPartAndStar) {
    EXPECT_EQ(m().getBaseTidListByType(Type::Cloth).size(), 4u);
    EXPECT_EQ(m().getBaseTidListByType(Type::Pants), std::vector<int64_t>{1201});
    EXPECT_EQ(m().getBaseTidListByType(Type::Hair), std::vector<int64_t>{1301});
    EXPECT_EQ(m().getBaseTidListByType(Type::Head), std::vector<int64_t>{1403});
    EXPECT_EQ(m().getMaxStarByTid(1104), 5);
    EXPECT_EQ(m().getMaxStarByTid(1101), 1);
    EXPECT_EQ(m().getMaxStarByTid(9999), 0);
    // The price in a star's row is for reaching that star: a costume at star 2 needs two of
    // 2111005 for star 3. Star 1 has no price, and a star past the highest has no row.
    const FashionUpgradeVo* star3 = m().getUpgradeVo(1104, 3);
    ASSERT_NE(star3, nullptr);
    EXPECT_EQ(star3->getUpgradeProps(), KeyValueVo(2111005, 2));
    EXPECT_EQ(star3->getAttList().front(), KeyValueVo(102, 30000));
    EXPECT_EQ(m().getUpgradeVo(1104, 1)->getUpgradeProps(), std::nullopt);
    EXPECT_EQ(m().getUpgradeVo(1104, 6), nullptr);
    // Per-sex columns follow the own character at each query.
    const FashionBaseVo* vo = m().getBaseVoByTid(1101);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->getName(), "极限运动");
    EXPECT_EQ(vo->getActivityItem(FashionConst::LimitType::Timeliness), KeyValueVo(2111002, 1));
    EXPECT_NE(vo->getDes().find("[88c9f7]<br/>[活动获得][-]"), std::string_view::npos);
    // The pointers fetched earlier are used again on purpose. The same record now gives another
    // name and model, and the star-3 price moves from item 2111005 to 2112005 without a new
    // lookup.
    t.module<RoleManager>().getRoleBaseVo().setSex(2);
    EXPECT_EQ(vo->getName(), "幸运曲奇");
    EXPECT_EQ(vo->getModelId(), 5);
    EXPECT_EQ(star3->getUpgradeProps(), KeyValueVo(2112005, 2));
    // An unexpected code reads the first entry.
    t.module<RoleManager>().getRoleBaseVo().setSex(7);
    EXPECT_EQ(vo->getName(), "极限运动");
    EXPECT_EQ(m().getBaseVoByPropsTid(2112008)->getTid(), 1104);
    EXPECT_EQ(m().getBaseVoByPropsTid(100001), nullptr);
    EXPECT_TRUE(vo->checkTidIsMaterial(2112002));
    EXPECT_FALSE(vo->checkTidIsMaterial(2111003));
    // A config record answers as not owned.
    EXPECT_EQ(vo->getExpireTime(), -1);
    EXPECT_FALSE(vo->getIsActive());
    EXPECT_EQ(vo->getStar(), 0);
}

TEST_F(FashionModel, ARecordListUpdatesOnlyItsCostumesAndTakesTheTotal) {
    // The second message names 1104 alone. Costume 1101 must keep its marks from the first, even
    // though 1104 is now worn as well: the model does not take one costume off when another is put
    // on. The fifth argument decides the new mark, 0 for new and 1 for not.
    info({rec(1101, 1, 0, true, 0, 100), rec(1104, 2, 0, false, 1, 300, 400)}, 400);
    info({rec(1104, 3, 0, true, 1, 500, 600)}, 600);
    ASSERT_EQ(m().getInfoDic().size(), 2u);
    const FashionBaseVo* a = m().getDataByTid(1101);
    const FashionBaseVo* b = m().getDataByTid(1104);
    EXPECT_TRUE(a->getIsWearing());
    EXPECT_TRUE(a->getIsNew());
    EXPECT_TRUE(b->getIsWearing());
    EXPECT_FALSE(b->getIsNew());
    EXPECT_EQ(b->getStar(), 3);
    EXPECT_EQ(b->getNextFight(), 600);
    // The total is the figure of the latest message, 600 after 400, and is not added up from the
    // records.
    EXPECT_EQ(m().getTotalFight(), 600);
    // The live record answers the config queries too.
    EXPECT_EQ(b->getName(), "烈火魔纹");
    EXPECT_EQ(b->getMaxStar(), 5);
    // Stars 1 and 3 summed.
    std::vector<KeyValueVo> total = m().getTotalAttList();
    // The entry is searched for by key, so the test does not depend on the order of the summed
    // attributes.
    auto hp = std::find_if(total.begin(), total.end(), [](const KeyValueVo& e) { return e.getKey() == 102; });
    ASSERT_NE(hp, total.end());
    EXPECT_EQ(hp->getValue(), 2000 + 30000);
}

TEST_F(FashionModel, ATimedCostumeIsActiveUntilTheServerClockReachesItsEnd) {
    info({rec(1101, 1, kNow + 100)});
    const FashionBaseVo* vo = m().getDataByTid(1101);
    // No message arrives between the two checks; moving the clock is enough. The end itself counts
    // as expired: active at 99 seconds, no longer at 100. The record stays in the dictionary, so
    // an expired costume can still be told from one never owned.
    t.ctx().gameManager().setServerTime(kNow + 99);
    EXPECT_TRUE(vo->getIsActive());
    EXPECT_TRUE(m().getIsActiveByTid(1101));
    t.ctx().gameManager().setServerTime(kNow + 100);
    EXPECT_FALSE(vo->getIsActive());
    EXPECT_EQ(m().getInfoDic().count(1101), 1u);
}

TEST_F(FashionModel, TheDisplayListPutsActiveCostumesFirstAndIsSharedUntilRebuilt) {
    // 1102 and 1104 are active and lead in tid order, whatever their order in the message. The
    // expired 1101 and the unowned 1103 follow, also by tid, with no preference for the expired
    // one.
    info({rec(1104, 1), rec(1102, 1), rec(1101, 1, kNow - 1)});
    EXPECT_EQ(m().getShowTidListByType(Type::Cloth, true), (std::vector<int64_t>{1102, 1104, 1101, 1103}));
    // Without the flag the last list of the same part stands; another part rebuilds.
    info({rec(1103, 1)});
    // Costume 1103 has just become active, yet it is still last here. Only one list is kept, so
    // asking for Head replaces it, and the next Cloth query builds a new one with 1103 in second
    // place.
    EXPECT_EQ(m().getShowTidListByType(Type::Cloth), (std::vector<int64_t>{1102, 1104, 1101, 1103}));
    EXPECT_EQ(m().getShowTidListByType(Type::Head), std::vector<int64_t>{1403});
    EXPECT_EQ(m().getShowTidListByType(Type::Cloth), (std::vector<int64_t>{1102, 1103, 1104, 1101}));
}

TEST(FashionModelTable, RedDotsByOwnedStateAndBag) {
    struct Case {
        const char* name;
        P::pt_fashion record;
        std::vector<std::pair<int64_t, int64_t>> bag;
        bool dot;
    };
    // For 1104 the star-3 price of two items decides: two light the dot, one does not. A permanent
    // costume at its highest star stays dark however many items are held, which for the
    // single-star 1102 is already the case at star 1.
    const std::vector<Case> cases = {
        {"permanent at its highest star", rec(1104, 5), {{2111005, 9}}, false},
        {"permanent below it, enough for the next star", rec(1104, 2), {{2111005, 2}}, true},
        {"permanent below it, short of the next star", rec(1104, 2), {{2111005, 1}}, false},
        {"active timed, the timed item held", rec(1101, 1, kNow + 50), {{2111002, 1}}, true},
        {"expired timed, the permanent item held", rec(1101, 1, kNow - 50), {{2111001, 1}}, true},
        {"single-star permanent", rec(1102, 1), {{2111003, 5}}, false},
        {"not owned, its item held", rec(1403, 1), {{2111004, 1}}, true},
        {"not owned, another sex's item", rec(1403, 1), {{2112004, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FashionFixture f;
        f.bag(c.bag);
        f.info({c.record});
        // The name of a case matters here: those starting with "not owned" ask about 1103, while
        // their record of 1403 only makes sure that something else is owned. Renaming such a case
        // would change which costume is checked.
        const int64_t tid = std::string(c.name).rfind("not owned", 0) == 0 ? 1103 : c.record.id();
        const Type type = f.m().getBaseVoByTid(tid)->getType();
        // The costume, its part and the role window's tab must all agree. That works as long as
        // the bag of a case can light no second costume.
        EXPECT_EQ(f.m().getThingTipByTypeAndTid(type, tid), c.dot);
        EXPECT_EQ(f.m().getThingTipByType(type), c.dot);
        EXPECT_EQ(f.t.module<RoleInfoManager>().getThingTipState(RoleInfoConsts::TabType::Fashion.type), c.dot);
    }
}

TEST_F(FashionModel, AnEvaluationWhileLockedOrWithoutTheRoleSetsNothingAndReportsFalse) {
    bag({{2111004, 1}});
    info({});
    ASSERT_TRUE(m().getThingTipByTypeAndTid(Type::Cloth, 1103));
    ASSERT_TRUE(roleInfoDot());
    // Locking changes only what is reported to the role window. The per-costume dots are left
    // alone, so the two sources disagree until the next evaluation after the unlock.
    unlock(false);
    m().checkThingTip();
    EXPECT_FALSE(roleInfoDot());
    // The table keeps what it had.
    EXPECT_TRUE(m().getThingTipByTypeAndTid(Type::Cloth, 1103));
    unlock(true);
    m().checkThingTip();
    EXPECT_TRUE(roleInfoDot());
    // Sex 0 stands for a role that has not arrived and stops the evaluation, unlike an unexpected
    // code such as 7, which reads the first entry.
    t.module<RoleManager>().getRoleBaseVo().setSex(0);
    m().checkThingTip();
    EXPECT_FALSE(roleInfoDot());
}

TEST_F(FashionModel, TheReminderHoldsTheLastExpiryAndRaisesOnlyOnChange) {
    info({rec(1101, 1, kNow - 1), rec(1104, 1, kNow - 1)});
    // Attached after the records, so it counts only reminder changes. From here on its name hides
    // the rec helper, so records have to be built before this line.
    BusRecorder rec(m(), FashionManager::LocalEvent::EXPIRE_REMIND_TID_CHANGE);
    P::SC_FASHION_OUTDATE a;
    a.set_id(1101);
    P::SC_FASHION_OUTDATE b;
    b.set_id(1104);
    receive(a);
    receive(b);
    EXPECT_EQ(m().getExpireRemindTid(), 1104);
    EXPECT_EQ(rec.lines.size(), 2u);
    // The same costume expiring again leaves the reminder as it is, so the count stays at 2.
    // Clearing it below is a change and brings the third event.
    receive(b);
    EXPECT_EQ(rec.lines.size(), 2u);
    m().setExpireRemindTid();
    EXPECT_EQ(m().getExpireRemindTid(), std::nullopt);
    EXPECT_EQ(rec.lines.size(), 3u);
}

TEST_F(FashionModel, ACostumeTheTableLacksIsIgnored) {
    // The unknown tid is dropped by itself: 1102 from the same message is stored and the total of
    // 77 is taken. The activation and expiry replies below filter it too, so no window opens and
    // no reminder is set.
    info({rec(9999, 1), rec(1102, 1)}, 77);
    EXPECT_EQ(m().getInfoDic().size(), 1u);
    EXPECT_EQ(m().getDataByTid(9999), nullptr);
    EXPECT_EQ(m().getTotalFight(), 77);
    P::SC_FASHION_ACTIVE_SUCC active;
    active.set_id(9999);
    receive(active);
    EXPECT_EQ(t.ui().getOpenedUI(FashionController::kGetView), nullptr);
    P::SC_FASHION_OUTDATE outdate;
    outdate.set_id(9999);
    receive(outdate);
    EXPECT_EQ(m().getExpireRemindTid(), std::nullopt);
}

TEST_F(FashionModel, AWornHeadCostumeBecomesTheSelection) {
    // Starting on Cloth makes the switch to Head visible as an event.
    m().setNowSelectType(Type::Cloth);
    BusRecorder rec(m(), FashionManager::LocalEvent::NOW_SELECT_TYPE_CHANGE,
                    FashionManager::LocalEvent::NOW_SELECT_TID_CHANGE);
    P::SC_FASHION_WEAR refused;
    refused.set_id(1403);
    refused.set_result(3);
    receive(refused);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_TRUE(t.toasts().empty());
    // The result is left unset and so reads as 0, which means success; the refusal above carried 3
    // and must leave no event or toast.
    P::SC_FASHION_WEAR worn;
    worn.set_id(1403);
    receive(worn);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"NOW_SELECT_TYPE_CHANGE", "NOW_SELECT_TID_CHANGE 4"}));
    EXPECT_EQ(m().getNowSelectType(), Type::Head);
    EXPECT_EQ(m().getNowSelectTid(), 1403);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{"穿戴成功"});
    EXPECT_EQ(t.soundsPlayed().back(), "sound/ui/ui_sz_chuandai.ogg");
    // The same costume again selects nothing new.
    rec.clear();
    // The selected tid is remembered per part. Going to Cloth and back by wearing 1403 therefore
    // raises two type changes, but no tid change, as Head still holds 1403.
    m().setNowSelectType(Type::Cloth);
    receive(worn);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"NOW_SELECT_TYPE_CHANGE", "NOW_SELECT_TYPE_CHANGE"}));
}

struct FashionControl : ::testing::Test, FashionFixture {};

TEST_F(FashionControl, RequestsGoOutAsPackets) {
    GlobalEventSet& bus = t.bus();
    // The payloads are spelled as int64_t because a bare literal would travel as an int. The save
    // event leaves as a wear packet.
    bus.dispatchEvent(Event::FASHION_UPGRADE, int64_t(1104));
    bus.dispatchEvent(Event::FASHION_CLICK_NEW, int64_t(1102));
    bus.dispatchEvent(Event::FASHION_SAVE, int64_t(1403));
    const auto up = wire->sentOf<P::CS_FASHION_UPGRADE>();
    const auto click = wire->sentOf<P::CS_FASHION_CLICK>();
    const auto wear = wire->sentOf<P::CS_FASHION_WEAR>();
    ASSERT_EQ(up.size(), 1u);
    ASSERT_EQ(click.size(), 1u);
    ASSERT_EQ(wear.size(), 1u);
    EXPECT_EQ(up[0].id(), 1104);
    EXPECT_EQ(click[0].id(), 1102);
    EXPECT_EQ(wear[0].id(), 1403);
}

TEST_F(FashionControl, RepliesReachTheModelAndTheWindows) {
    BusRecorder rec(t.bus(), Event::FASHION_UPGRADE_SUCCESS);
    P::SC_FASHION_UPGRADE refused;
    refused.set_id(1104);
    refused.set_star(3);
    refused.set_result(1);
    receive(refused);
    EXPECT_TRUE(rec.lines.empty());
    // The copy differs from the refusal in its result alone, so the result decides. The single
    // toast checked below also shows that the refusal left none.
    P::SC_FASHION_UPGRADE raised = refused;
    raised.set_result(0);
    receive(raised);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"FASHION_UPGRADE_SUCCESS 1104 3"});
    EXPECT_EQ(t.toasts(), std::vector<std::string>{"升星成功"});
    EXPECT_EQ(t.soundsPlayed().back(), "sound/ui/ui_sz_jinjie.ogg");
    BusRecorder fight(m(), FashionManager::LocalEvent::NOW_SELECT_FIGHT_CHANGE);
    P::SC_FASHION_CLICK click;
    click.set_tid(1104);
    click.set_fight(1200);
    click.set_fight_next_star(1500);
    receive(click);
    // The pair holds the present fight first and that of the next star second.
    EXPECT_EQ(m().getNowSelectFight(), (std::pair<int64_t, int64_t>{1200, 1500}));
    EXPECT_EQ(fight.lines.size(), 1u);
}

TEST_F(FashionControl, TheRedDotGateHearsUnlocksOnlyWhileTheFeatureIsLocked) {
    unlock(false);
    bag({{2111004, 1}});
    FashionController& c = t.module<FashionController>();
    EXPECT_TRUE(c.isListeningUnlock());
    EXPECT_FALSE(t.module<RoleInfoManager>().getThingTipState(RoleInfoConsts::TabType::Fashion.type));
    // Many bag changes while locked still hear each unlock once.
    bag({{2111004, 1}});
    bag({{2111004, 1}});
    BusRecorder evaluations(m(), FashionManager::LocalEvent::THING_TIP_CHANGE);
    unlock(true);
    EXPECT_EQ(evaluations.lines.size(), 1u);
    EXPECT_FALSE(c.isListeningUnlock());
    EXPECT_TRUE(t.module<RoleInfoManager>().getThingTipState(RoleInfoConsts::TabType::Fashion.type));
    // Unlocked, unlock notices no longer run it; bag changes do, and report false as well.
    t.module<ModuleOpenManager>().setModuleOpenList({ModuleOpenConst::FunctionId::Fashion});
    EXPECT_EQ(evaluations.lines.size(), 1u);
    bag({});
    EXPECT_EQ(evaluations.lines.size(), 2u);
    EXPECT_FALSE(t.module<RoleInfoManager>().getThingTipState(RoleInfoConsts::TabType::Fashion.type));
}

TEST_F(FashionControl, ARestartEmptiesRecordsAndSelectionsAndKeepsTheRest) {
    // State is filled in before the restart so that clearing any of it would show. Only the
    // records and the tid selected per part are emptied. The total, selected part, fight figures,
    // dots and reminder stay and can describe costumes no longer held, until later messages or
    // evaluations replace them.
    bag({{2111004, 1}});
    info({rec(1101, 1, kNow - 5)}, 900);
    m().setNowSelectType(Type::Cloth);
    m().setNowSelectTid(Type::Cloth, 1101);
    m().setNowSelectFight(1101, 10, 20);
    m().getShowTidListByType(Type::Cloth, true);
    m().setExpireRemindTid(1101);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_TRUE(m().getInfoDic().empty());
    EXPECT_EQ(m().getNowSelectTid(Type::Cloth), std::nullopt);
    EXPECT_EQ(m().getTotalFight(), 900);
    EXPECT_EQ(m().getNowSelectType(), Type::Cloth);
    EXPECT_EQ(m().getNowSelectFight(), (std::pair<int64_t, int64_t>{10, 20}));
    EXPECT_TRUE(m().getThingTipByTypeAndTid(Type::Cloth, 1103));
    EXPECT_EQ(m().getExpireRemindTid(), 1101);
}

} // namespace
