/*
 * Tests the war model directly by handing its parse and update methods protocol messages, without
 * a wire. The checks read the stored state through getters, the events and their order through
 * BusRecorder, and the flags that the model sets in CampManager. Full updates decide which
 * elements and factions are tracked and partial ones change only those, so tests that need tracked
 * entries begin with a full sync. The order of events matters because listeners read the model
 * while it is still being updated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "camp_war/CampWarScene.h"
#include "core/global/GameManager.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/reward/RewardConst.h"

using namespace campwartest;
namespace A = CampWarConst::AwardViewType;
namespace RewardR = RewardConst::AwardState;
using Flag = CampConst::FlagKey;

namespace {

const google::protobuf::RepeatedPtrField<P::pt_camp_war_door> kNoElements;

// The defender as the element listeners see it.
struct DefenderEar : Lifetime {
    CampWarManager* war = nullptr;
    // No defender used here has the value -1, so a listener that was never called can be told from
    // one that saw 0.
    int64_t seen = -1;
    void on() { seen = war->getDefenseCamp(); }
};

struct CampWarModel : ::testing::Test {
    ClientFixture t{Start::Loaded};
    WarScene w{t};
    CampWarManager& war() { return w.war(); }
    bool flag(Flag k) { return t.module<CampManager>().getFlagValue(k); }
    // The recorder is built directly in the caller's variable and is not moved after it has begun
    // to listen. It hears only the events named here; changes to the hurt list of a normal tower,
    // for example, are not among them.
    BusRecorder record() {
        return BusRecorder(war(), L::StateChange, L::InfoUpdate, L::ScoreListUpdate, L::DoorListUpdate,
                           L::SpecialTowerHurtUpdate, L::ArmorStateChange, L::AwardStateChange, L::AwardInfo);
    }
    // Plays a full sync with a fixed end time of 5000. Whatever a test leaves out is sent as an
    // empty list or as defender 0, so a later call without elements or scores replaces the earlier
    // ones with nothing.
    void sync(int state, int armor, std::initializer_list<P::pt_camp_war_door> doors = {},
              std::initializer_list<P::pt_camp_war_score> scores = {}, int64_t defender = 0) {
        war().parseMsgCampWarSyncInfo(state, 5000, listOf(scores), listOf(doors), kNoElements, armor, defender);
    }
    // Stores one entry, so that a later emptying of the list can be seen.
    void towerHurt() {
        P::pt_camp_war_tower_hurt h;
        h.set_camp_id(2);
        h.set_hurt_num(900);
        war().updateSpecialTowerHurtList(listOf({h}));
    }
    static PropsProtocol::pt_bag_props item(int64_t tid, int color) {
        PropsProtocol::pt_bag_props p;
        p.set_tid(tid);
        p.set_count(1);
        p.set_color(color);
        return p;
    }
};

} // namespace

TEST_F(CampWarModel, ANewStageSetsTheWarFlagAndEmptiesTheTowerHurtsFirst) {
    towerHurt();
    {
        BusRecorder bus(war(), L::StateChange, L::SpecialTowerHurtUpdate);
        // A new model already stands at End, so this changes nothing: no event, and the hurt entry
        // stays.
        war().setState(S::End);
        EXPECT_TRUE(bus.lines.empty()) << "the same stage is no change";
        EXPECT_EQ(war().getTowerHurtList().size(), 1u);
        EXPECT_FALSE(flag(Flag::CampWar));
    }
    // Each stage differs from the one before it, so each row is a real change. The flag is on only
    // for Ready and Step_1.
    const std::pair<int, bool> stages[] = {{S::Ready, true}, {S::Step_1, true}, {S::Step_2, false}, {S::End, false}, {7, false}};
    for (auto [stage, on] : stages) {
        towerHurt();
        // Created after towerHurt, whose own update event would otherwise be the first line
        // recorded.
        BusRecorder bus(war(), L::StateChange, L::SpecialTowerHurtUpdate);
        war().setState(stage);
        EXPECT_EQ(flag(Flag::CampWar), on) << stage;
        EXPECT_TRUE(war().getTowerHurtList().empty()) << stage;
        EXPECT_EQ(bus.lines, (std::vector<std::string>{"SpecialTowerHurtUpdate", "StateChange"})) << stage;
    }
    EXPECT_EQ(war().getState(), 7) << "an unknown stage is kept as sent";
}

TEST_F(CampWarModel, AFullSyncRaisesItsEventsInOrder) {
    // Brings stage and armour to known values first. The next sync repeats both, so only the lists
    // and the closing InfoUpdate are reported.
    sync(S::End, 0);
    BusRecorder same = record();
    sync(S::End, 0, {door(1, 0)}, {score(1, 10)}, 2);
    EXPECT_EQ(same.lines, (std::vector<std::string>{"ScoreListUpdate", "DoorListUpdate", "InfoUpdate"}));

    BusRecorder fresh = record();
    DefenderEar ear;
    ear.war = &war();
    // The stored defender is 2 and the sync below brings 3, so the value seen tells when the
    // listener ran. A listener of DoorListUpdate can't count on the new defender; InfoUpdate comes
    // last.
    war().addEventListener<&DefenderEar::on>(L::DoorListUpdate, &ear);
    sync(S::Step_1, 1, {door(1, 0)}, {score(1, 10)}, 3);
    const int64_t defenderSeenByDoors = ear.seen;
    EXPECT_EQ(fresh.lines, (std::vector<std::string>{"SpecialTowerHurtUpdate", "StateChange", "ArmorStateChange",
                                                     "ScoreListUpdate", "DoorListUpdate", "InfoUpdate"}));
    EXPECT_EQ(defenderSeenByDoors, 2) << "the elements are told before the new defender is stored";
    EXPECT_EQ(war().getDefenseCamp(), 3);
    EXPECT_EQ(war().getCurStateEndTime(), 5000);
    EXPECT_TRUE(war().getArmorState());
    sync(S::Step_1, 2);
    EXPECT_FALSE(war().getArmorState()) << "only 1 means respawned";
}

TEST_F(CampWarModel, ElementsKeepTheirLastTwoReports) {
    // In a report 0 means standing and any other value broken. The first report of an element
    // fills both flags with the same value, so gate 1 has no standing past although the flags
    // default to true. Element 999 has no row and is dropped.
    sync(S::Step_1, 0, {door(1, 1), door(24, 0), door(999, 0)});
    EXPECT_TRUE(t.log().contains("999")) << "an element without a row is named in the log";
    EXPECT_EQ(war().getDoorVo(999), nullptr);
    const CampWarElementVo* gate = war().getDoorVo(1);
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->isAlive);
    EXPECT_FALSE(gate->preIsAlive);
    EXPECT_EQ(gate->name, "城门");

    // Each further report moves the current flag into preIsAlive before the new value is stored:
    // gate 1 goes from broken to standing, so the pair becomes false and true.
    war().updateCampWarDoor(listOf({door(1, 0), door(2, 1)}), false);
    gate = war().getDoorVo(1);
    EXPECT_FALSE(gate->preIsAlive);
    EXPECT_TRUE(gate->isAlive);
    EXPECT_EQ(war().getDoorVo(2), nullptr) << "a partial update tracks no new element";
    // Element 24 was standing, so the value 3 leaves it with a standing past and a broken present.
    war().updateCampWarDoor(listOf({door(24, 3)}), false);
    EXPECT_TRUE(war().getDoorVo(24)->preIsAlive);
    EXPECT_FALSE(war().getDoorVo(24)->isAlive) << "any value but 0 is broken";
}

TEST_F(CampWarModel, ScoresSortHighestFirstAndPartialUpdatesTouchOnlyKeptFactions) {
    war().updateCampWarScore(listOf({score(2, 50)}), false);
    EXPECT_TRUE(war().getScoreList().empty()) << "a partial update before a full one changes nothing";
    // 30 comes first, and the two scores of 10 stay as sent, faction 1 before faction 3. The sort
    // must therefore be stable.
    war().updateCampWarScore(listOf({score(1, 10), score(2, 30), score(3, 10)}), true);
    ASSERT_EQ(war().getScoreList().size(), 3u);
    EXPECT_EQ(war().getScoreList()[0].campID, 2);
    EXPECT_EQ(war().getScoreList()[1].campID, 1) << "equal scores keep the server's order";
    // 99 lifts faction 3 from last to first and brings its rank along. Faction 4 was not in the
    // full list, so even 500 points don't add it.
    war().updateCampWarScore(listOf({score(3, 99, 1), score(4, 500)}), false);
    EXPECT_EQ(war().getScoreList().size(), 3u);
    EXPECT_EQ(war().getScoreList()[0].campID, 3);
    EXPECT_EQ(war().getScoreList()[0].rank, 1);
}

TEST_F(CampWarModel, TheShownElementFollowsStageAndSide) {
    // Gates of sides 1..3, a light gate (side 4), a neutral arrow tower and the tower.
    sync(S::Step_1, 0, {door(1, 0), door(2, 0), door(3, 0), door(4, 0), door(12, 0), door(24, 0)});
    w.role().setBattleCamp(2);
    struct Case {
        int stage;
        std::vector<int64_t> broken;
        std::optional<int64_t> shown;
    };
    // For side 2 the first stage offers its own gate, then the neutral arrow tower, then the light
    // gate, then the tower, each once the ones before it are broken. The gates of sides 1 and 3
    // are passed over. In Step_2 the same side is shown gate 1, which the first stage withheld.
    // The other stages show nothing.
    const Case cases[] = {
        {S::Step_1, {}, 2},
        {S::Step_1, {2}, 12},       // sort 10 before the light gate's 12
        {S::Step_1, {2, 12}, 4},    // side 4 qualifies in the first stage
        {S::Step_1, {2, 12, 4}, 24},
        {S::Step_2, {}, 1},
        {S::Ready, {}, std::nullopt},
        {S::End, {}, std::nullopt},
        {9, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A full sync in each round makes all six elements stand again; otherwise those broken in
        // one row would still be broken in the next.
        sync(c.stage, 0, {door(1, 0), door(2, 0), door(3, 0), door(4, 0), door(12, 0), door(24, 0)});
        for (int64_t id : c.broken) {
            war().updateCampWarDoor(listOf({door(id, 1)}), false);
        }
        const CampWarElementVo* shown = war().getNowShowElementData();
        EXPECT_EQ(shown ? std::optional<int64_t>(shown->id) : std::nullopt, c.shown) << c.stage;
        if (shown && c.stage == S::Step_1) {
            EXPECT_NE(shown->camp, 1);
            EXPECT_NE(shown->camp, 3);
        }
    }
}

TEST_F(CampWarModel, HurtListsAreKeptPerObjectAndRanked) {
    P::pt_camp_war_door_hurt a, b;
    a.set_camp_id(1);
    a.set_player_id(77);
    a.set_name("<b>x</b>");
    a.set_hurt_num(500);
    b.set_camp_id(2);
    // This entry carries the role's own id, which is how getSelfHurtVo finds it. Object 9002 gets
    // only the other player's entry, so its answer is null.
    b.set_player_id(WarScene::kRoleId);
    b.set_name("me");
    b.set_hurt_num(300);
    BusRecorder bus(war(), L::NormlaTowerHurtUpdate);
    war().updateNormalTowerHurtList(9001, listOf({a, b}));
    war().updateNormalTowerHurtList(9002, listOf({a}));
    EXPECT_EQ(bus.lines.size(), 2u);
    ASSERT_EQ(war().getDoorHurtList(9001).size(), 2u);
    EXPECT_EQ(war().getDoorHurtList(9001)[0].name, "<b>x</b>") << "kept as sent";
    EXPECT_EQ(war().getDoorHurtList(9001)[1].rank, 2);
    ASSERT_NE(war().getSelfHurtVo(9001), nullptr);
    EXPECT_EQ(war().getSelfHurtVo(9001)->hurtValue, 300);
    EXPECT_EQ(war().getSelfHurtVo(9002), nullptr);
    // An object without a report gives an empty list, so callers need no check for null here.
    EXPECT_TRUE(war().getDoorHurtList(1).empty());
}

TEST_F(CampWarModel, ClaimStatesDriveTheAwardFlag) {
    BusRecorder bus(war(), L::AwardStateChange);
    // The event lists the award types in the order sent: Attend is 1, Rank is 3 and Mvp is 2,
    // hence [1,3,2].
    war().setAwardState(listOf({awardState(A::Attend, RewardR::Can), awardState(A::Rank, RewardR::Can), awardState(A::Mvp, RewardR::No)}));
    EXPECT_TRUE(flag(Flag::CampWarAward));
    // Repeats two states that are already stored, so it raises no event.
    war().setAwardState(listOf({awardState(A::Attend, RewardR::Can), awardState(A::Rank, RewardR::Can)}));
    war().updateAwardState(A::Attend, RewardR::Had);
    EXPECT_TRUE(flag(Flag::CampWarAward)) << "one claimable award is left";
    // Setting the same state again is silent too. The five calls therefore leave only three
    // events, and the flag goes off when Rank, the last claimable award, has been taken.
    war().updateAwardState(A::Attend, RewardR::Had);
    war().updateAwardState(A::Rank, RewardR::Had);
    EXPECT_FALSE(flag(Flag::CampWarAward));
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"AwardStateChange [1,3,2]", "AwardStateChange [1]",
                                                   "AwardStateChange [3]"}));
    EXPECT_FALSE(war().getCanGetAward()) << "nothing claimable";
    // A claimable award alone is not enough; the role must also have joined. That is why the
    // answer turns true only after setJoinState.
    war().updateAwardState(A::Score, RewardR::Can);
    EXPECT_FALSE(war().getCanGetAward()) << "not joined";
    war().setJoinState(1);
    EXPECT_TRUE(war().getCanGetAward());
}

TEST_F(CampWarModel, AwardInformationReplacesItemsAndTitles) {
    const auto none = listOf<PropsProtocol::pt_bag_props>({});
    const std::vector<int64_t> mvpTitles{301, 302};
    // The arguments in order are the join state, the claim states, the rank, the single title for
    // attending, the titles for Mvp and four item lists. Colours 2, 4 and 3 sort to 4, 3, 2, which
    // puts the items in the order 12, 13, 11.
    war().parseAwardInfoMsg(1, listOf({awardState(A::Attend, RewardR::Can)}), 2, 0, mvpTitles,
                            listOf({item(11, 2), item(12, 4), item(13, 3)}), none, none, none);
    EXPECT_TRUE(war().getAwardTitle(A::Attend)->empty()) << "title 0 is none";
    EXPECT_EQ(*war().getAwardTitle(A::Mvp), mvpTitles);
    // Null means that no titles are kept for this type, unlike the empty list of a type whose
    // title is 0.
    EXPECT_EQ(war().getAwardTitle(A::Rank), nullptr);
    EXPECT_EQ(war().getAwardRank(), 2);
    EXPECT_TRUE(war().getHasJoin());
    EXPECT_TRUE(war().getAwardInfoLoaded());
    const auto& attend = war().getAwardData().at(A::Attend);
    ASSERT_EQ(attend.size(), 3u);
    EXPECT_EQ(attend[0]->getTid(), 12) << "higher colour first";
    EXPECT_EQ(attend[2]->getTid(), 11);

    // The second message replaces the first instead of adding to it: one title, no items, and the
    // role no longer counts as joined.
    war().parseAwardInfoMsg(0, listOf({awardState(A::Attend, RewardR::Had)}), 1, 501, std::vector<int64_t>{}, none, none,
                            none, none);
    EXPECT_EQ(*war().getAwardTitle(A::Attend), std::vector<int64_t>{501});
    EXPECT_TRUE(war().getAwardData().at(A::Attend).empty());
    EXPECT_FALSE(war().getHasJoin());
}

TEST_F(CampWarModel, TheAwardTabOpensOnlyAfterAJoinedWarEnded) {
    war().setState(S::Step_1);
    war().setJoinState(1);
    EXPECT_TRUE(war().canOpenAwardView(CampWarConst::StatisticViewTab::Statistic));
    // The second argument turns the toast off. Two refusals follow each other here, but only the
    // one without that argument leaves a toast.
    EXPECT_FALSE(war().canOpenAwardView(CampWarConst::StatisticViewTab::Award, false));
    EXPECT_TRUE(t.toasts().empty()) << "refused silently";
    EXPECT_FALSE(war().canOpenAwardView(CampWarConst::StatisticViewTab::Award));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(20045)});
    // Stage and participation are varied one at a time, to show that the award tab needs both.
    war().setState(S::End);
    war().setJoinState(0);
    EXPECT_FALSE(war().canOpenAwardView(CampWarConst::StatisticViewTab::Award, false)) << "not joined";
    war().setJoinState(1);
    EXPECT_TRUE(war().canOpenAwardView(CampWarConst::StatisticViewTab::Award, false));
    EXPECT_TRUE(war().canOpenAwardView(CampWarConst::StatisticViewTab::Award));
}

TEST_F(CampWarModel, StatisticsListPlayersByFactionInTheServersOrder) {
    auto player = [](int64_t id, int camp) {
        P::pt_camp_war_player p;
        p.set_id(id);
        p.set_name("p" + std::to_string(id));
        p.set_camp_id(camp);
        p.add_mvp_list(2);
        return p;
    };
    BusRecorder bus(war(), L::ScoreListUpdate, L::StatisticData);
    // Faction 1 gets players 8 and 5 in the order they arrived, not sorted by id. Faction 3 has no
    // player, so its list is null and not empty.
    war().parseStatisticMsgData(listOf({score(1, 5)}), listOf({player(8, 1), player(3, 2), player(5, 1)}));
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"ScoreListUpdate", "StatisticData"}));
    ASSERT_NE(war().getStaticPlayerList(1), nullptr);
    ASSERT_EQ(war().getStaticPlayerList(1)->size(), 2u);
    EXPECT_EQ((*war().getStaticPlayerList(1))[0].id, 8);
    EXPECT_EQ((*war().getStaticPlayerList(1))[1].mvpList, std::vector<int>{2});
    EXPECT_EQ(war().getStaticPlayerList(3), nullptr);
}

TEST_F(CampWarModel, InitClearsTheWarButKeepsTheLongLivedFlags) {
    // Everything is first moved away from its resting value, so that each check below shows
    // whether init cleared or kept it.
    sync(S::Step_1, 1, {door(1, 0)}, {score(1, 10)}, 2);
    war().setJoinState(1);
    war().setPlayAwardBoxHasDown(true);
    war().setAwardInfoLoaded(true);
    war().setFirstOpenTime(1234);
    war().setGudieTarget(CampWarConst::GuideTarget::Three);
    war().setTargetMonsterID(9001);
    war().setAutoMakeUp(true);
    // Created after the setters, so its lines can only come from init, which has to reset the
    // model without telling any listener.
    BusRecorder bus = record();
    war().init();
    EXPECT_TRUE(bus.lines.empty());
    EXPECT_EQ(war().getState(), S::End);
    EXPECT_FALSE(war().getArmorState());
    EXPECT_EQ(war().getDefenseCamp(), 0);
    EXPECT_TRUE(war().getScoreList().empty());
    EXPECT_EQ(war().getDoorVo(1), nullptr);
    EXPECT_EQ(war().getGudieTarget(), CampWarConst::GuideTarget::Init);
    EXPECT_EQ(war().getTargetMonsterID(), std::nullopt);
    EXPECT_FALSE(war().getAutoMakeUp());
    EXPECT_TRUE(war().getHasJoin());
    EXPECT_TRUE(war().getPlayAwardBoxHasDown());
    EXPECT_TRUE(war().getAwardInfoLoaded());
    EXPECT_EQ(war().getFirstOpenTime(), 1234);
    ASSERT_NE(war().getElementBaseVo(1), nullptr) << "the table stays";
}

TEST_F(CampWarModel, CountdownsAreClientSecondsFromNow) {
    BusRecorder bus(war(), L::DestoryTowerNotify, L::ChangeTime, L::GuideTargetChange);
    // The server sends seconds to go and the model stores points in time: 15 becomes now + 15 and
    // 30 becomes now + 30.
    const int64_t now = t.module<GameManager>().getClientTime();
    war().destorySpecialTowerNotify(2, 15);
    war().changeTimerNotify(30);
    war().setGudieTarget(4);
    // The same target again is no change, so the recorder holds a single GuideTargetChange.
    war().setGudieTarget(4);
    EXPECT_EQ(war().getDestoryTowerData().campId, 2);
    EXPECT_EQ(war().getDestoryTowerData().time, now + 15);
    EXPECT_EQ(war().getChangeTime(), now + 30);
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"DestoryTowerNotify", "ChangeTime", "GuideTargetChange"}));
}

TEST_F(CampWarModel, AGateWithoutAMaximumCountsAsHurtForItsRepair) {
    sync(S::Step_2, 0, {door(4, 0)});
    w.role().setBattleCamp(int(CampWarConst::WarCamp::Camp_4));
    Livething& gate = w.monster(40, 2004, LivethingConst::MonsterType::Door, {115153, 0, 90231});
    // With no maximum there is no ratio to compare, and the gate then counts as hurt, so the
    // repair is allowed. At 100 of 100 there is nothing to repair and it is refused.
    gate.getVo().setHp(0, 0);
    EXPECT_TRUE(war().checkCanGather(LivethingConst::Monster_2006));
    gate.getVo().setHp(100, 100);
    EXPECT_FALSE(war().checkCanGather(LivethingConst::Monster_2006));
}
