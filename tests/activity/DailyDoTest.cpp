/*
 * Checks the daily must-do list: its shipped tables, the counts, scores and claims that two kinds
 * of packet bring, the red points of its entries, and the windows that show it. Tests push a
 * packet with info or update and read the manager back; info replaces the live data, update
 * changes one entry and the scores. Red points are stored per entry and recomputed by a check that
 * asks the features behind them, and an entry must be unlocked before its stored state can change.
 * DailyDoSources counts those checks by their trigger, and DailyDoWindows opens tabs through bus
 * events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activity/DailyWire.h"
#include "core/common/ScriptError.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/BeStrongManager.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/model/DailyManager.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/bag/model/BagManager.h"
#include "game/boss/model/BossManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampMineManager.h"
#include "game/dup/DupEvents.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/role/model/RoleManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/activity/DailyDoHooks.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/boss/model/TreasureBossManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/activity/view/BeStrongTab.h"
#include "game/activity/view/FakeBeStrongTab.h"
#include "game/activity/view/IDailyDoTab.h"
#include "game/base/view/BaseViewT101.h"
#include "game/base/view/ITabPage.h"
#include "game/event/Event.h"
#include "support/BusRecorder.h"

namespace {

using namespace activitytest;
namespace Id = ActivityConst::DailyActivityId;
namespace Fn = ModuleOpenConst::FunctionId;
using Lines = std::vector<std::string>;

// Awards are numbered through all tiers as 5 * tier + position, with positions from 1: tier 2,
// position 3 is award 13 and needs 240 points. Later tests lean on these numbers. The must-do ids
// are compared in order, so a reordered table fails here too.
TEST_F(DailyDo, TheShippedTablesGiveFifteenEntriesAndSevenTiersOfFiveAwards) {
    EXPECT_EQ(daily().getBaseVoList().size(), 15u);
    std::vector<int64_t> mustDo;
    for (const DailyDoBaseVo* vo : daily().getDailyDoList()) {
        mustDo.push_back(vo->getFunctionId());
    }
    EXPECT_EQ(mustDo, (std::vector<int64_t>{1052, 1021, 2132, 1022, 2131, 1023, 1100}));
    const DailyDoBaseVo* prison = daily().getBaseVoByFunctionId(Id::SingleBoss);
    ASSERT_NE(prison, nullptr);
    EXPECT_EQ(prison->getName(), "远古魔牢");
    EXPECT_EQ(prison->getAllCount(), 16);
    EXPECT_EQ(prison->getLimitDec(), "9级开启");
    // The entry is unlimited in spite of its count of 16, so a count alone does not make an entry
    // a limited one.
    EXPECT_TRUE(prison->getIsUnlimited());
    ASSERT_EQ(prison->getAwardList().size(), 5u);
    EXPECT_EQ(prison->getAwardList()[3], KeyValueVo(10006, 1));
    EXPECT_EQ(daily().getBaseVoByFunctionId(Id::GrowDup)->getAllCount(), ActivityConst::MAX_COUNT);
    EXPECT_EQ(daily().getBaseVoByFunctionId(Id::Tower)->getDropTypeArr().size(), 2u);
    for (int64_t tier = 0; tier <= 6; ++tier) {
        SCOPED_TRACE(tier);
        for (size_t pos = 1; pos <= 5; ++pos) {
            const DailyDoAwardBaseVo& a = daily().getAwardBaseVoByIndex(tier, pos);
            EXPECT_EQ(a.getIndex(), 5 * tier + int64_t(pos));
            EXPECT_EQ(a.getScore(), 80 * int64_t(pos));
        }
        // The ids of one position run on from tier to tier: position 2 covers 1011048 to 1011054,
        // and position 5 goes on from 1011055 to 1011061.
        EXPECT_EQ(daily().getAwardBaseVoByIndex(tier, 2).getAwardId(), 1011048 + tier);
        EXPECT_EQ(daily().getAwardBaseVoByIndex(tier, 5).getAwardId(), 1011055 + tier);
        EXPECT_EQ(daily().getAwardBaseVoByIndex(tier, 3).getCount(), 200);
    }
    // Our own windows ask by position: a position the tier lacks is a programming error.
    EXPECT_THROW(daily().getAwardBaseVoByIndex(0, 6), ScriptError);
    EXPECT_THROW(daily().getAwardBaseVoByIndex(7, 1), ScriptError);
    // The lookup by id answers null instead of throwing. Award 5 exists but belongs to tier 0, as
    // tier 1 holds 6 to 10.
    EXPECT_EQ(daily().getAwardBaseVoById(1, 5), nullptr);
}

TEST_F(DailyDo, FullInformationReplacesCountsClaimsAndScores) {
    // Both events are recorded, so the single line expected below also shows that full information
    // does not announce UPDATE_SCORE.
    BusRecorder ear{daily(), DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO,
                    DailyDoManager::LocalEvent::UPDATE_SCORE};
    // The arguments are the entry rows, the claimed awards, the daily score, the tier and the left
    // score. A row holds the function id, the completed count and the free count. Tier 2 holds
    // awards 11 to 15, so claiming 11 and 13 leaves 12, 14 and 15.
    info({{Id::SingleBoss, 3, 0}, {Id::BlessingTab, 0, std::nullopt}}, {11, 13, 99}, 150, 2, 40);
    EXPECT_EQ(ear.lines, Lines{"UDPAETE_DAILY_DO_INFO"});
    EXPECT_EQ(daily().getCompleteCountByFunctionId(Id::SingleBoss), 3);
    EXPECT_EQ(daily().getActiveFreeCountByFunctionId(Id::SingleBoss), 0);
    // Never reported, or reported without a free count: one free count.
    EXPECT_EQ(daily().getActiveFreeCountByFunctionId(Id::BlessingTab), 1);
    EXPECT_EQ(daily().getActiveFreeCountByFunctionId(Id::Tower), 1);
    EXPECT_EQ(daily().getCompleteCountByFunctionId(Id::Tower), 0);
    EXPECT_EQ(daily().getZs(), 2);
    // The limited score of 5 is added to the daily 150.
    EXPECT_EQ(daily().getScore(), 155);
    EXPECT_EQ(daily().getMaxScore(), 300);
    EXPECT_EQ(daily().getLeftScore(), 40);
    EXPECT_EQ(daily().getNextVip(), 3);
    const auto [unclaimed, claimed] = daily().getAwardList();
    EXPECT_EQ(unclaimed, (std::vector<int64_t>{12, 14, 15}));
    // 99 belongs to no tier: claimed, counted nowhere.
    EXPECT_EQ(claimed, (std::vector<int64_t>{11, 13}));
    EXPECT_EQ(daily().getAwardCount(), 5u);
    EXPECT_TRUE(daily().getAwardStatusByIndex(2, 13));
    EXPECT_FALSE(daily().getAwardStatusByIndex(2, 99));
    // Award 11 is claimed, but tier 0 holds only 1 to 5, so asking for it there gives false.
    EXPECT_FALSE(daily().getAwardStatusByIndex(0, 11));
    // 12 needs 160, the score is 155.
    EXPECT_FALSE(daily().getIsHasScoreAward());

    // The next information starts again: 3 is no longer claimed, counts are new.
    info({{Id::Tower, 1, 2}}, {}, 700, 0);
    EXPECT_EQ(daily().getCompleteCountByFunctionId(Id::SingleBoss), 0);
    EXPECT_EQ(daily().getActiveFreeCountByFunctionId(Id::SingleBoss), 1);
    EXPECT_EQ(daily().getAwardList().second.size(), 0u);
    // Uncapped by the maximum of 300.
    EXPECT_EQ(daily().getScore(), 705);
    // The tier is now 0 with nothing claimed, so award 1 and its 80 points decide, and 705 is
    // enough.
    EXPECT_TRUE(daily().getIsHasScoreAward());
}

// The flag compares daily plus limited score with the first unclaimed award of the tier. With 1
// claimed, a daily 155 gives 160, just what award 2 asks; with 1 and 2 claimed the same 160 falls
// short of the 240 for award 3. With all five claimed nothing is left to reach, whatever the
// score.
TEST_F(DailyDo, TheReachableFlagLooksAtTheFirstUnclaimedAwardOnly) {
    struct Case {
        std::vector<int32_t> claimed;
        int32_t score; // daily score; the limited score adds 5
        bool reachable;
    };
    const Case cases[] = {
        {{}, 74, false},
        {{}, 75, true},
        {{1}, 155, true},
        {{1, 2}, 155, false},
        // 1 unclaimed and out of reach: 2 is not looked at.
        {{2}, 70, false},
        {{1, 2, 3, 4, 5}, 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Each row sends full information, so no claims are left over from the row before.
        info({}, c.claimed, c.score);
        EXPECT_EQ(daily().getIsHasScoreAward(), c.reachable);
    }
}

// An update brings one entry's counts and the scores, while tier and claims come from full
// information. With none received yet, the tier is 0 and nothing is claimed.
TEST_F(DailyDo, AnUpdateKeepsTheClaimsAndBeforeAnyInformationUsesTierZero) {
    BusRecorder ear{daily(), DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO,
                    DailyDoManager::LocalEvent::UPDATE_SCORE};
    update({Id::ForcesTask, 2, std::nullopt}, 80, 12);
    EXPECT_EQ(ear.lines, Lines{"UPDATE_SCORE"});
    EXPECT_EQ(daily().getZs(), 0);
    EXPECT_EQ(daily().getCompleteCountByFunctionId(Id::ForcesTask), 2);
    EXPECT_EQ(daily().getActiveFreeCountByFunctionId(Id::ForcesTask), 1);
    EXPECT_EQ(daily().getLeftScore(), 12);
    // Award 1 of tier 0 needs 80.
    EXPECT_TRUE(daily().getIsHasScoreAward());

    // Tier 1 with award 6 claimed makes award 7 the next one to reach.
    info({}, {6}, 100, 1);
    update({Id::ForcesTask, 3, 0}, 150);
    // 7 needs 160: the update recomputed the flag against tier 1, claims unchanged.
    EXPECT_FALSE(daily().getIsHasScoreAward());
    EXPECT_EQ(daily().getAwardList().second, (std::vector<int64_t>{6}));
    // The update carries its own limited score (none here).
    update({Id::ForcesTask, 3, 0}, 160);
    EXPECT_TRUE(daily().getIsHasScoreAward());
    EXPECT_EQ(daily().getLimitScore(), 0);
}

// The list puts finished entries behind the unfinished ones, and an entry counts as finished there
// only when its completed count equals its full count. getActiveState calls a limited entry
// finished from the full count upwards, so the two disagree above it.
TEST_F(DailyDo, OpenedActivitiesGroupByEqualityWhileTheStateTestsTheCount) {
    for (int64_t fn : {Id::AsynOneVsOne, Id::Treasure, Id::ForcesMine, Id::ForcesTask, Id::BlessingTab}) {
        unlock(fn);
    }
    const auto opened = [&] {
        std::vector<int64_t> order;
        for (const DailyDoBaseVo* vo : daily().getOpenedActivityList()) {
            order.push_back(vo->getFunctionId());
        }
        return order;
    };
    // The mine counts 999 and is the one limited activity: above its count it stays among the
    // unfinished while its state says finished. The others are unlimited; mine loot and the
    // rest are locked; must-do entries never show.
    info({{Id::ForcesMine, 1000, 0}, {Id::AsynOneVsOne, 5, 0}, {Id::BlessingTab, 1, 0}}, {}, 0);
    EXPECT_EQ(opened(),
              (std::vector<int64_t>{Id::AsynOneVsOne, Id::Treasure, Id::ForcesMine, Id::ForcesTask, Id::BlessingTab}));
    const auto& mine = *daily().getBaseVoByFunctionId(Id::ForcesMine);
    EXPECT_EQ(daily().getActiveState(mine), ActivityConst::DailyDoStateType::Finish);
    EXPECT_EQ(daily().getActiveState(*daily().getBaseVoByFunctionId(Id::AsynOneVsOne)),
              ActivityConst::DailyDoStateType::Ongoing);

    // At exactly 999 both tests agree, and the mine moves to the end of the list.
    info({{Id::ForcesMine, 999, 0}}, {}, 0);
    EXPECT_EQ(opened(),
              (std::vector<int64_t>{Id::AsynOneVsOne, Id::Treasure, Id::ForcesTask, Id::BlessingTab, Id::ForcesMine}));
    info({{Id::ForcesMine, 998, 0}}, {}, 0);
    EXPECT_EQ(daily().getActiveState(mine), ActivityConst::DailyDoStateType::Ongoing);
}

// Index 7 is outside tier 0, the tier in use before any information, yet it goes out as given. The
// claimed list stays empty because the manager does not assume the server's answer.
TEST_F(DailyDo, AClaimIsSentAsAskedAndOnlyTheNextInformationShowsIt) {
    daily().reqGetAwardByIndex(7);
    ASSERT_EQ(sent<P::CS_DAILY_TARGET_AWARD>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_DAILY_TARGET_AWARD>()->index(), 7);
    EXPECT_EQ(daily().getAwardList().second.size(), 0u);
}

// Award 11 is claimed and 200 plus 5 passes the 160 for award 12, which sets the flag; a left
// score of 70 lights the dreamland entry. The restart does not recompute the flag, so it can be
// true while the score reads 0.
TEST_F(DailyDo, ARestartEmptiesTheLiveDataButKeepsLeftScoreTierAndFlag) {
    unlock(Id::TimeDreamlandDup);
    info({{Id::SingleBoss, 3, 0}}, {11}, 200, 2, 70);
    ASSERT_TRUE(daily().getIsHasScoreAward());
    ASSERT_TRUE(daily().getRedPointState(Id::TimeDreamlandDup));
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(daily().getCompleteCountByFunctionId(Id::SingleBoss), 0);
    EXPECT_EQ(daily().getScore(), 0);
    EXPECT_EQ(daily().getMaxScore(), 0);
    EXPECT_EQ(daily().getNextLv(), 0);
    EXPECT_EQ(daily().getAwardList().first.size(), 0u);
    EXPECT_FALSE(daily().getAwardStatusByIndex(2, 11));
    EXPECT_FALSE(daily().getRedPointState(Id::TimeDreamlandDup));
    EXPECT_EQ(daily().getLeftScore(), 70);
    EXPECT_EQ(daily().getZs(), 2);
    EXPECT_TRUE(daily().getIsHasScoreAward());
}

// The red points of the entries.

struct RuleCase {
    int64_t functionId;
    std::function<void(DailyDo&)> makeTrue;
};

// Each row unlocks its entry, sees the rule answer false, changes the feature and sees it answer
// true. What earlier rows set in their features stays set, which does not matter because a row
// asks about its own entry only.
TEST_F(DailyDo, EachEntryRuleAsksTheFeatureBehindIt) {
    auto& m = t.ctx().modules();
    const RuleCase cases[] = {
        {Id::PlaceBossQuick,
         [&](DailyDo&) { m.get<PlaceBossManager>().setFlagValue(PlaceBossConst::RedPointKey::CanFight, true); }},
        {Id::WorldBoss, [&](DailyDo&) { m.get<MainMenuManager>().setMainMenuRedPointState(Fn::WorldBoss, true); }},
        {Id::SingleBoss, [&](DailyDo&) { m.get<SingleBossManager>().setRedPoint(true); }},
        {Id::GrowDup,
         [&](DailyDo&) { m.get<TowerMainManager>().setThingTipState(TowerConst::TabType::GrowDup.type, true); }},
        {Id::TimeDreamlandDup, [&](DailyDo& f) { f.info({}, {}, 0, 0, 60); }},
        {Id::Tower,
         [&](DailyDo&) {
             // The first floor's recommended attribute reached.
             const TowerVo* floor = m.get<TowersManager>().getFloorData(1);
             // Reaching the recommended value exactly is enough.
             m.get<RoleManager>().setRoleAtt(floor->getRecommendType(), floor->getRecommendValue());
         }},
        {Id::ForcesTask, [&](DailyDo&) { m.get<CampManager>().setFlagValue(CampConst::FlagKey::TaskAccept, true); }},
        {Id::AsynOneVsOne,
         [&](DailyDo&) { m.get<AsynOneVsOneManager>().setFlagValue(AsynOneVsOneManager::FlagKey::Count, true); }},
        {Id::TreasureBoss, [&](DailyDo&) { m.get<TreasureBossManager>().setCanFight(true); }},
        {Id::ForcesMine, [&](DailyDo&) { m.get<CampMineManager>().parseInfoMsg({.state = 0, .lastDigTimes = 2}); }},
        {Id::ForcesMineLoot,
         [&](DailyDo& f) {
             // Completed runs do not put this entry out while a free count is left, unlike the
             // blessing tab, which is dark after one completion.
             f.info({{Id::ForcesMineLoot, 3, 1}}, {}, 0);
         }},
        {Id::BlessingTab,
         [&](DailyDo& f) {
             // The free count is left out on purpose: it then reads as one and lights the entry.
             f.info({{Id::BlessingTab, 0, std::nullopt}}, {}, 0);
         }},
        // Others set it from outside.
        {Id::HeartBoss, [&](DailyDo& f) { f.daily().setRedPointState(Id::HeartBoss, true); }},
        {Fn::ForceLand, [&](DailyDo& f) { f.daily().setRedPointState(Fn::ForceLand, true); }},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.functionId);
        unlock(c.functionId);
        // An entry without a report reads as having one free count, which would light the blessing
        // tab from the start. Reporting 0 for both count rules puts them out before the first
        // expectation.
        info({{Id::BlessingTab, 1, 0}, {Id::ForcesMineLoot, 0, 0}}, {}, 0);
        EXPECT_FALSE(daily().getIsHasRedByFunctionId(c.functionId));
        c.makeTrue(*this);
        EXPECT_TRUE(daily().getIsHasRedByFunctionId(c.functionId));
        // Asking for the answer also stores it, so both readings agree for an unlocked entry.
        EXPECT_TRUE(daily().getRedPointState(c.functionId));
    }
    // The world treasure waits for the treasure maps' dig rules: nothing can be dug yet.
    unlock(Id::Treasure);
    EXPECT_FALSE(daily().getIsHasRedByFunctionId(Id::Treasure));
}

// The dreamland entry needs a left score of at least 60. The blessing tab needs a free count and
// nothing completed, so the row with 1 completed and 5 free stays dark, and so does the row with 0
// and 0.
TEST_F(DailyDo, TheBoundaryRowsOfTheCountAndScoreRules) {
    unlock(Id::TimeDreamlandDup);
    unlock(Id::BlessingTab);
    // Without the unlock the mine would answer false whatever its state, and the last expectation
    // would prove nothing.
    unlock(Id::ForcesMine);
    struct Case {
        int32_t leftScore;
        Target blessing;
        bool dreamland;
        bool blessingRed;
    };
    const Case cases[] = {
        {60, {Id::BlessingTab, 1, 5}, true, false},
        {59, {Id::BlessingTab, 1, std::nullopt}, false, false},
        {0, {Id::BlessingTab, 0, std::nullopt}, false, true},
        {0, {Id::BlessingTab, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftScore);
        // The packet runs the check itself, so the stored states can be read without asking each
        // rule first.
        info({c.blessing}, {}, 0, 0, c.leftScore);
        EXPECT_EQ(daily().getRedPointState(Id::TimeDreamlandDup), c.dreamland);
        EXPECT_EQ(daily().getRedPointState(Id::BlessingTab), c.blessingRed);
    }
    // The mine: digs left but digging now.
    t.module<CampMineManager>().parseInfoMsg({.state = CampConst::MineDigState::Digging, .lastDigTimes = 1});
    EXPECT_FALSE(daily().getIsHasRedByFunctionId(Id::ForcesMine));
}

// While an entry is locked, a true from its rule is not passed on, and setRedPointState neither
// stores nor announces anything. Once it is unlocked, an answer is announced when it differs from
// the stored one. Having nothing stored counts as different, so the first false is announced too.
TEST_F(DailyDo, ALockedEntryKeepsItsStateAndTheFirstFalseIsAnnouncedOnce) {
    BusRecorder ear{daily(), DailyDoManager::LocalEvent::UPDATE_RED_POINT};
    const std::string single = std::to_string(Id::SingleBoss);
    t.module<SingleBossManager>().setRedPoint(true);
    EXPECT_FALSE(daily().getIsHasRedByFunctionId(Id::SingleBoss));
    daily().setRedPointState(Id::SingleBoss, true);
    EXPECT_TRUE(ear.lines.empty());
    EXPECT_FALSE(daily().getRedPointState(Id::SingleBoss));

    unlock(Id::SingleBoss);
    t.module<SingleBossManager>().setRedPoint(false);
    EXPECT_FALSE(daily().getIsHasRedByFunctionId(Id::SingleBoss));
    // This false equals the stored one, so it adds no second line.
    EXPECT_FALSE(daily().getIsHasRedByFunctionId(Id::SingleBoss));
    EXPECT_EQ(ear.lines, Lines{"UPDATE_RED_POINT " + single + " false"});
    t.module<SingleBossManager>().setRedPoint(true);
    EXPECT_TRUE(daily().getIsHasRedByFunctionId(Id::SingleBoss));
    ear.clear();
    // Locked again: false, and the true stays stored.
    unlock(Id::SingleBoss, false);
    EXPECT_FALSE(daily().getIsHasRedByFunctionId(Id::SingleBoss));
    // The lock hides the value instead of clearing it, so the two getters differ here.
    EXPECT_TRUE(daily().getRedPointState(Id::SingleBoss));
    EXPECT_TRUE(ear.lines.empty());
}

// checkHasRed goes by the stored states and not just by the rows of the list, so a true for
// Fn::Welfare lights the must-do tab. The tab's red point in turn lights the main menu's one for
// Fn::Daily.
TEST_F(DailyDo, AnyStoredTrueLightsTheMustDoTabEvenWithoutARow) {
    auto& hub = t.module<DailyManager>();
    daily().checkHasRed();
    EXPECT_FALSE(hub.getRedPointByKey(ActivityConst::TabType::DailyDo.type));
    // setRedPointState ignores a locked function, so the unlock has to come first.
    unlock(Fn::Welfare);
    daily().setRedPointState(Fn::Welfare, true);
    daily().checkHasRed();
    EXPECT_TRUE(hub.getRedPointByKey(ActivityConst::TabType::DailyDo.type));
    EXPECT_TRUE(t.module<MainMenuManager>().getMainMenuRedPointState(Fn::Daily));
    daily().setRedPointState(Fn::Welfare, false);
    daily().checkHasRed();
    EXPECT_FALSE(hub.getRedPointByKey(ActivityConst::TabType::DailyDo.type));
}

// Counts the checks: each check flips the personal-boss entry, so each one announces it. The
// entry answers a rule of the counter's own: the prison's red point announces its changes (the
// hub's RED_POINT_CHANGE, itself a check source), so flipping it would check again.
struct CheckCounter : Lifetime {
    // What the replaced rule answers at the next check.
    bool lit = false;
    int checks = 0;
    void on(const int64_t& id, const bool& state) {
        if (id == Id::SingleBoss) {
            ++checks;
            // Turning the answer round makes the next check a change again: the first check stores
            // false and is announced, the second finds true, the third false. Without this, a
            // repeated answer would go unannounced and its check would not be counted.
            lit = !state;
        }
    }
};

// Makes checks countable by putting the counter's answer in place of the personal-boss rule and
// listening for what the manager announces about that entry.
struct DailyDoSources : DailyDo {
    CheckCounter counter;
    void SetUp() override {
        DailyDo::SetUp();
        // A locked entry announces nothing, so without this the counter would stay at 0.
        unlock(Id::SingleBoss);
        // The rule reads the counter anew at each check, which is what lets the flip in the
        // listener take effect.
        t.module<DailyDoHooks>().redPointRules[Id::SingleBoss] = [this] { return counter.lit; };
        daily().addEventListener<&CheckCounter::on>(DailyDoManager::LocalEvent::UPDATE_RED_POINT, &counter);
    }
    // Counts only the checks that happen while source runs, since the counter is cleared before it
    // and read right after. A source that left its work to a later frame would give 0.
    int checksBy(const std::function<void()>& source) {
        counter.checks = 0;
        source();
        return counter.checks;
    }
    // The event is sent on its own, without putting items into the bag, so a test decides what
    // each of the three lists in the record holds.
    void bagUpdate(BagUpdateRecord record) {
        t.module<BagManager>().dispatchEvent(BagBaseManager::EventName::UPDATE_COMPLETE, record);
    }
    // Builds an item from a bag message, as a single piece. The id equals the tid, so two items of
    // the same kind share an id.
    static std::shared_ptr<const PropsVo> item(int64_t tid) {
        auto vo = std::make_shared<PropsVo>();
        PropsProtocol::pt_bag_props r;
        r.set_id(tid);
        r.set_tid(tid);
        r.set_count(1);
        vo->setPropsBagMsgData(r, PropsConst::BagType::BAG_TYPE_BAG);
        return vo;
    }
    void mainUIFinish() { t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>(true), false); }
};

TEST_F(DailyDoSources, TheSourcesTriggerACheckOnlyAfterTheHudAndOnceEach) {
    auto& m = t.ctx().modules();
    const std::function<void()> sources[] = {
        [&] { m.get<PlaceBossManager>().setFlagValue(PlaceBossConst::RedPointKey::Quick, true); },
        [&] { m.get<BossManager>().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE); },
        [&] { t.bus().dispatchEvent(Event::DUP_RED_UPDATE); },
        [&] { m.get<TowerMainManager>().dispatchEvent(TowerMainManager::LocalEvent::RED_POINT_CHANGE); },
        [&] { m.get<CampManager>().setFlagValue(CampConst::FlagKey::TaskAccept, true); },
        [&] { m.get<CampMineManager>().parseInfoMsg({.state = 0, .lastDigTimes = 1}); },
        [&] { m.get<AsynOneVsOneManager>().setFlagValue(AsynOneVsOneManager::FlagKey::Count, true); },
        [&] { m.get<TreasureBossManager>().setCanFight(true); },
    };
    // Before the first HUD only the packets check.
    for (size_t i = 0; i < std::size(sources); ++i) {
        EXPECT_EQ(checksBy(sources[i]), 0) << i;
    }
    // The event is sent twice to show that a second HUD does not add the listeners again: each
    // source must still give 1 and not 2.
    mainUIFinish();
    mainUIFinish();
    // The first pass left these flags true. Setting them true once more would be no change, so
    // they go back to false first. The sources that dispatch an event directly, and the mine's
    // message, need no such reset.
    m.get<PlaceBossManager>().setFlagValue(PlaceBossConst::RedPointKey::Quick, false);
    m.get<CampManager>().setFlagValue(CampConst::FlagKey::TaskAccept, false);
    m.get<AsynOneVsOneManager>().setFlagValue(AsynOneVsOneManager::FlagKey::Count, false);
    m.get<TreasureBossManager>().setCanFight(false);
    for (size_t i = 0; i < std::size(sources); ++i) {
        EXPECT_EQ(checksBy(sources[i]), 1) << i;
    }
}

// A list counts once however many maps it holds: normal and valuable together in one list add one
// check, while a normal map in each of the three lists adds three. Other items add none.
TEST_F(DailyDoSources, ABagChangeChecksOncePerListHoldingATreasureMap) {
    mainUIFinish();
    mainUIFinish();
    // The academy's and the faction hall's red points follow the bag too: set once, they change
    // nothing here.
    auto& camp = t.module<CampManager>();
    camp.setFlagValue(CampConst::FlagKey::CampStudyRole, false);
    camp.setFlagValue(CampConst::FlagKey::CampStudyPet, false);
    camp.setFlagValue(CampConst::FlagKey::CampStep, false);
    camp.setFlagValue(CampConst::FlagKey::Hall, false);
    const auto valuable = item(PropsConst::PropsTid::TreasureMapValuable);
    const auto normal = item(PropsConst::PropsTid::TreasureMapNormal);
    const auto other = item(1001);
    // Every bag change also recomputes the heart demon's red points, and the boss hub's change
    // that follows checks once more: one check beyond those of the treasure-map lists.
    constexpr int kHeartDemon = 1;
    // The first and third lists hold a map and the empty one adds nothing, so 2 + 1 gives 3.
    EXPECT_EQ(checksBy([&] { bagUpdate({{valuable, other}, {}, {valuable}}); }), 2 + kHeartDemon);
    EXPECT_EQ(checksBy([&] { bagUpdate({{other}, {other}, {}}); }), 0 + kHeartDemon);
    EXPECT_EQ(checksBy([&] { bagUpdate({{}, {normal, valuable}, {}}); }), 1 + kHeartDemon);
    EXPECT_EQ(checksBy([&] { bagUpdate({{normal}, {normal}, {normal}}); }), 3 + kHeartDemon);
}

// Each packet gives exactly one check. MAIN_UI_FINISH is not sent here, which leaves the packet as
// the only cause.
TEST_F(DailyDoSources, BothPacketsRunTheCheck) {
    EXPECT_EQ(checksBy([&] { info({}, {}, 0); }), 1);
    EXPECT_EQ(checksBy([&] { update({Id::Tower, 1, 0}, 0); }), 1);
}

// A nullopt leaves the field unset, which differs from any number: without a show type no effect
// is played, and without a tab type the request does not choose the tab.
TabRequest request(std::optional<int64_t> tabType, std::optional<int64_t> showType, std::optional<int64_t> tabId) {
    TabRequest r;
    r.tabType = tabType;
    r.showType = showType;
    r.tabId = tabId;
    return r;
}

// The daily hub's windows, as the opener sees them: a tabbed window whose must-do tab plays
// effects and whose be-strong tabs take the opener's arguments.
std::vector<int64_t> gEffects;
// The page is created inside the window, so it notes its effects in a list outside itself that the
// tests can read. active and deactive only pass on to View.
class MustDoTab : public View, public IDailyDoTab {
public:
    GAME_VIEW(MustDoTab, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void showEffectType(int64_t showType) override { gEffects.push_back(showType); }
};
// The row has to be changed before a test opens a window, because the page is created from it.
struct DailyDoWindows : DailyDo {
    void SetUp() override {
        DailyDo::SetUp();
        gEffects.clear();
        auto& list = t.uiList();
        // The hub's own must-do page is registered: this stand-in takes its row, to see what
        // the opener hands it.
        UIRow* mustDo = list.find("DailyDoView");
        // A fatal failure in SetUp keeps the test body from running, and it returns before the
        // null row is used.
        ASSERT_NE(mustDo, nullptr);
        mustDo->create = [](const ViewInit& init) -> std::unique_ptr<View> { return std::make_unique<MustDoTab>(init); };
        // create and type change together, so that the row names the class it builds.
        mustDo->type = &typeid(MustDoTab);
        // The become-stronger tab shows only while its function is open.
        unlock(Fn::BeStrong);
        t.standInView("LimitActivityTab", UIDefine::TAB);
    }
    // The event carries an optional because it can also come without a request, as in the last
    // step of the hub test.
    void open(const TabRequest& r) { t.bus().dispatchEvent(Event::OPEN_DAILY_DO_VIEW, std::optional<TabRequest>(r)); }
    // Gives null when the window is closed, when it is not a BaseViewT101, or when the tab now
    // showing is of another type, so tests assert the result before using it.
    template <class T>
    T* page(const char* window) {
        auto* w = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI(window));
        return w ? dynamic_cast<T*>(w->getNowTabShowView()) : nullptr;
    }
    // A closed hub gives nullopt, which equals no tab number, so a comparison fails instead of
    // reading through a null window.
    std::optional<int64_t> tab() {
        auto* w = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI("DailyMainView"));
        return w ? w->getNowTabType() : std::nullopt;
    }
};

// No window is closed between the steps, so later requests also show how an open hub reacts.
TEST_F(DailyDoWindows, TheHubOpensOnTheAskedTabAndOnlyTheMustDoTabPlaysTheEffect) {
    // Show type 4 is dropped here and not kept for later: the next request brings its own 4, and
    // the list then holds a single entry.
    open(request(2, 4, std::nullopt));
    EXPECT_EQ(tab(), 2);
    EXPECT_TRUE(gEffects.empty());
    open(request(1, 4, std::nullopt));
    EXPECT_EQ(tab(), 1);
    EXPECT_EQ(gEffects, std::vector<int64_t>{4});
    // Opening the must-do tab again without a show type does not replay the last effect.
    open(request(1, std::nullopt, std::nullopt));
    EXPECT_EQ(gEffects, std::vector<int64_t>{4});
    // The guide's tab clears its red point as it opens.
    t.module<BeStrongManager>().setBeStrongRedPont(true);
    // The last value picks the group inside the tab, here 3.
    open(request(5, std::nullopt, 3));
    EXPECT_EQ(tab(), 5);
    EXPECT_FALSE(t.module<DailyManager>().getRedPointByKey(ActivityConst::TabType::BeStrongTab.type));
    ASSERT_NE(page<BeStrongTab>("DailyMainView"), nullptr);
    EXPECT_EQ(page<BeStrongTab>("DailyMainView")->getSelectGroupId(), 3);
    // Without a tab only the window opens.
    t.bus().dispatchEvent(Event::OPEN_DAILY_DO_VIEW, std::optional<TabRequest>());
    // The hub stays on tab 5 from the request before, so an empty request does not send it back to
    // another tab.
    EXPECT_EQ(tab(), 5);
}

// The guide also has a window of its own, opened by its own event. The request names no tab and
// the window shows 6, while tab id 2 arrives as the selected group.
TEST_F(DailyDoWindows, TheStandAloneGuideOpensOnItsTabWithTheGroup) {
    t.bus().dispatchEvent(Event::OPEN_FAKE_BE_STRONG,
                          std::optional<TabRequest>(request(std::nullopt, std::nullopt, 2)));
    auto* w = dynamic_cast<BaseViewT101*>(t.ui().getOpenedUI("FakeBeStrongView"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getNowTabType(), 6);
    ASSERT_NE(page<FakeBeStrongTab>("FakeBeStrongView"), nullptr);
    EXPECT_EQ(page<FakeBeStrongTab>("FakeBeStrongView")->getSelectGroupId(), 2);
}

} // namespace
