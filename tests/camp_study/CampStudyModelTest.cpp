/*
 * Checks the model behind the faction academy, from incoming packets to what its pages read.
 * Faction info, bag contents, the panel list and single learning results go in; learned rows,
 * attribute sums, the selected pet row, shut nodes, red point flags and lit lines come out. Row
 * ids read as node times 10000 plus level, so 20005 is node 2 at level 5. Nodes and flags depend
 * on faction level, learned rows and, for flags, the bag, so a test sets these up before it looks.
 * `BusRecorder` keeps the model's events as text, in the order raised.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "camp_study/CampStudyWire.h"
#include "core/global/CoreEvents.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/event/Event.h"

namespace {

using namespace studytest;
using Ev = CampStudyManager::LocalEvent;
using CampConst::FlagKey;
namespace Limit = CampConst::StudyLimitType;
namespace Type = CampConst::StudyType;

struct CampStudyModel : StudyWire {};

TEST_F(CampStudyModel, EmptyPanelInfoSelectsTheFirstPetRowAndLightsTheRoleAtTheFirstPrice) {
    info(1, 1);
    bag(25);
    // Another row is selected beforehand, so that falling back to 10001 is a real change and
    // raises PET_SELECT_CHANGE.
    study().setSelectPetSkillId(30001);
    BusRecorder ear{study(), Ev::PET_SELECT_CHANGE, Ev::STUDY_INFO_CHANGE};
    panel({}, {});
    EXPECT_EQ(study().getSelectPetSkillId(), 10001);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"PET_SELECT_CHANGE", "STUDY_INFO_CHANGE"}));
    for (int node : study().getRoleNodes()) {
        EXPECT_EQ(study().getActiveSkillVo(node), nullptr) << node;
    }
    EXPECT_TRUE(flag(FlagKey::CampStudyRole));
    EXPECT_EQ(study().getRoleNextCast(1), 25);

    // Only the bag changes here, with no new panel message; 24 against a price of 25 must put the
    // flag out.
    bag(24);
    EXPECT_FALSE(flag(FlagKey::CampStudyRole)) << "one short of node 1's first price";
}

TEST_F(CampStudyModel, AttributeListsHoldTheLearnedRowsWholeBonusSortedByIdDescending) {
    info(1, 40);
    panel({10001});
    learned(Type::Role, 10002);
    // A row holds the total bonus up to its level, so learning 10002 replaces the 2200 of 10001
    // instead of adding to it.
    EXPECT_EQ(study().getAttr(), (std::vector<KeyValueVo>{{102, 6300}})) << "not 2200 plus 6300";

    // A panel message replaces what was learned before. The unknown id 990001 is logged and
    // skipped, and the remaining rows still count, giving three keys.
    panel({10002, 130003, 20001, 990001}, {10001, 30001});
    std::vector<int64_t> keys;
    for (const KeyValueVo& kv : study().getAttr()) {
        keys.push_back(kv.getKey());
    }
    EXPECT_EQ(keys, (std::vector<int64_t>{208, 103, 102}));
    const std::vector<KeyValueVo> pet = study().getPetAttr();
    ASSERT_EQ(pet.size(), 4u) << "node 3's three attributes and node 1's one";
    EXPECT_EQ(pet.front().getKey(), 109);
    EXPECT_EQ(pet.back(), KeyValueVo(102, 2409));
    EXPECT_TRUE(t.log().contains("技能不存在：990001"));
}

TEST_F(CampStudyModel, ShutRoleNodesTellWhy) {
    EXPECT_FALSE(study().isOpen(1).open) << "no faction information";
    // Without faction information a node is shut but carries no reason, so a caller has to allow
    // for an empty `limit`.
    EXPECT_FALSE(study().isOpen(1).limit);

    info(1, 5);
    // Node 3 needs nodes 1 and 2 at level 5; 20004 is one level short, and the single result 20005
    // below opens it.
    panel({10005, 20004});
    EXPECT_TRUE(study().isOpen(1).open);
    EXPECT_FALSE(study().isOpen(1).limit);
    EXPECT_EQ(study().isOpen(3).limit, std::optional<int>(Limit::Skill)) << "node 2 below its level 5";
    EXPECT_FALSE(study().isOpen(3).open);
    learned(Type::Role, 20005);
    EXPECT_TRUE(study().isOpen(3).open);

    // Level 4 is one too low for node 3. The faction level is reported before a missing skill, as
    // the empty panel shows, where both conditions fail.
    info(1, 4);
    EXPECT_EQ(study().isOpen(3).limit, std::optional<int>(Limit::CampLv)) << "whatever the prerequisites";
    panel({});
    EXPECT_EQ(study().isOpen(3).limit, std::optional<int>(Limit::CampLv));
    panel({10005});
    EXPECT_TRUE(study().isIncludeActive(10005));
    // A learned level includes the lower ones of the same node: with 10005 learned, 10003 counts
    // while 10006 and other nodes don't.
    EXPECT_TRUE(study().isIncludeActive(10003));
    EXPECT_FALSE(study().isIncludeActive(10006));
    EXPECT_FALSE(study().isIncludeActive(20001));
}

struct RotationCase {
    const char* what;
    std::vector<int32_t> learned;
    int64_t next;
    // Tells whether the selection must be announced even though its id stays the same.
    bool force;
};

TEST_F(CampStudyModel, PetRotationGivesTheNextRowAndForcesTheLastWhenAllIsLearned) {
    const std::vector<RotationCase> cases{
        {"nothing learned", {}, 10001, false},    {"after 10001", {10001}, 20001, false},
        {"after 50001", petsAt(1), 10002, false}, {"mid level", {10003, 20003, 30002, 40002, 50002}, 30003, false},
        {"all learned", petsAt(60), 50060, true},
    };
    info(1, 40);
    for (const RotationCase& c : cases) {
        panel({}, c.learned);
        EXPECT_EQ(study().checkActiveSkillId(false), c.next) << c.what;
        EXPECT_EQ(study().nextPetSkillId().force, c.force) << c.what;
        EXPECT_EQ(study().getSelectPetSkillId(), c.next) << c.what;
    }
    BusRecorder ear{study(), Ev::PET_SELECT_CHANGE};
    // The selection is already 50060, so without the forced flag this repeated panel would raise
    // no event.
    panel({}, petsAt(60));
    EXPECT_EQ(ear.lines.size(), 1u) << "the forced selection is announced again";
    ear.clear();
    study().setSelectPetSkillId(50060);
    EXPECT_TRUE(ear.lines.empty()) << "same id, no force";
    study().setSelectPetSkillId(50060, true);
    EXPECT_EQ(ear.lines.size(), 1u);

    BusRecorder role{study(), Ev::ROLE_SELECT_CHANGE};
    study().setCusSkillItemType(2);
    study().setCusSkillItemType(2);
    EXPECT_EQ(role.lines.size(), 2u) << "always raised";
}

TEST_F(CampStudyModel, LearningAPetLevelMovesTheSelectionOnAndReportsTheNode) {
    info(1, 1);
    bag(0, 15);
    panel({}, {});
    EXPECT_TRUE(flag(FlagKey::CampStudyPet));
    BusRecorder ear{study(), Ev::ACTIVE_SKILL, Ev::PET_SELECT_CHANGE};
    learned(Type::Pet, 10001);
    EXPECT_EQ(study().getSelectPetSkillId(), 20001);
    // The selection has already moved on when ACTIVE_SKILL arrives. Its argument is the node, 1
    // for row 10001, not the row id.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"PET_SELECT_CHANGE", "ACTIVE_SKILL 1"}));
    ear.clear();
    learned(Type::Pet, 777);
    learned(Type::Role, 777);
    EXPECT_TRUE(ear.lines.empty()) << "a result naming no row is ignored";
}

TEST_F(CampStudyModel, PetCapFollowsTheFactionLevel) {
    info(1, 9);
    // Enough for both prices met below, so that the level cap alone decides the flag.
    bag(0, 100);
    panel({}, petsAt(9));
    EXPECT_EQ(study().checkActiveSkillId(false), 10010);
    EXPECT_TRUE(flag(FlagKey::CampStudyPet)) << "level 10 is within the cap of 10";
    // The next level would be 11, above the cap of 10 at faction level 9, so the flag goes out
    // although the bag could pay.
    panel({}, petsAt(10));
    EXPECT_EQ(study().checkActiveSkillId(false), 10011);
    EXPECT_FALSE(flag(FlagKey::CampStudyPet)) << "capped at faction level 9";
    info(1, 10);
    EXPECT_TRUE(flag(FlagKey::CampStudyPet)) << "a faction update works the flag out again";

    EXPECT_EQ(study().getCampMaxLev(9), 10);
    EXPECT_EQ(study().getCampMaxLev(40), 60);
    EXPECT_EQ(study().getCampMaxLev(999), 0) << "no level row: nothing learnable";
    // A level without a row caps at 0, which shuts learning off instead of leaving it without a
    // limit.
    info(1, 999);
    EXPECT_FALSE(flag(FlagKey::CampStudyPet));
}

TEST_F(CampStudyModel, BagChangesWorkBothRedPointsOut) {
    info(1, 1);
    panel({}, {});
    EXPECT_FALSE(flag(FlagKey::CampStudyRole));
    EXPECT_FALSE(flag(FlagKey::CampStudyPet));
    bag(25, 15);
    EXPECT_TRUE(flag(FlagKey::CampStudyRole));
    EXPECT_TRUE(flag(FlagKey::CampStudyPet));
    PropsProtocol::pt_bag_props r;
    r.set_id(1);
    r.set_tid(kRoleItem);
    r.set_count(3);
    // One update lowers the role item to 3, under the price of 25, and removes the entry with id
    // 2, so both flags have to go out together.
    t.module<BagManager>().parseDataUpdateMsg({r}, {2}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_FALSE(flag(FlagKey::CampStudyRole));
    EXPECT_FALSE(flag(FlagKey::CampStudyPet));
}

TEST_F(CampStudyModel, LookupsByTextAndTheNodesAFactionLevelOpens) {
    EXPECT_EQ(study().getSkillCfgVo(std::string_view("10001")), study().getSkillCfgVo(10001));
    // The comparison above would also hold for two null results, so the row itself is checked too.
    ASSERT_NE(study().getSkillCfgVo(10001), nullptr);
    // The whole text has to be a number: trailing letters, a leading space or no text at all give
    // null instead of a partial match.
    for (std::string_view bad : {"abc", "10001x", "", " 10001"}) {
        EXPECT_EQ(study().getSkillCfgVo(bad), nullptr) << bad;
    }
    EXPECT_EQ(study().getRoleNewSkillName(10), (std::vector<std::string>{"迅捷", "精准"}));
    EXPECT_TRUE(study().getRoleNewSkillName(11).empty());
    EXPECT_EQ(study().getRoleMaxLev(13), 20);
    EXPECT_EQ(study().getPetMaxLev(5), 60);
    const CampStudyRoleVo* last = study().getSkillCfgVo(130020);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getCast(), 1535);
    EXPECT_EQ(last->getCampLv(), 35);
    EXPECT_EQ(last->getName(), "角色增伤");
    const CampStudyPetVo* pet = study().getPetSkillCfgVo(50060);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getCastItemTid(), kPetItem);
    EXPECT_EQ(pet->getCastItemValue(), 3000);
    EXPECT_EQ(pet->getNextCampLv(), 40);
    // Row 50060 is at the top level of 60, and 0 marks that no row follows.
    EXPECT_EQ(pet->getNextId(), 0);
}

TEST_F(CampStudyModel, OpeningTheAcademyNeedsAFactionAndDefaultsToTheRoleTree) {
    BusRecorder bus{t.bus(), Event::CAMP_OPEN_MAIN_VIEW};
    // Without a faction the request ends in a toast and the main view isn't asked for.
    t.bus().dispatchEvent(Event::CAMP_STUDY_VIEW, std::optional<int64_t>(Type::Pet));
    EXPECT_TRUE(bus.lines.empty());
    t.advance(0.1);
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), lang(70161));

    info(1, 1);
    t.bus().dispatchEvent(Event::CAMP_STUDY_VIEW, std::optional<int64_t>(Type::Pet));
    EXPECT_EQ(study().getStudyType(), Type::Pet);
    // Sent after the pet tree was chosen, so the empty value has to switch back to the role tree
    // and not keep the last choice.
    t.bus().dispatchEvent(Event::CAMP_STUDY_VIEW, std::optional<int64_t>());
    EXPECT_EQ(study().getStudyType(), Type::Role);
    // Both openings carry the same argument, 3; which tree to show is kept in the model, not in
    // the event.
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"CAMP_OPEN_MAIN_VIEW 3", "CAMP_OPEN_MAIN_VIEW 3"}));
}

TEST_F(CampStudyModel, RequestsOfThePagesGoOutAsPackets) {
    study().dispatchEvent(Ev::CS_LevUp_Skill, Type::Pet, int64_t{20001});
    study().dispatchEvent(Ev::CS_STUDY_INFO);
    const auto learn = wire.sentOf<P::CS_CAMP_LAB_LEARN_SKILL>();
    ASSERT_EQ(learn.size(), 1u);
    EXPECT_EQ(learn[0].skill_type(), 1);
    EXPECT_EQ(learn[0].skill_id(), 20001);
    EXPECT_EQ(wire.sent<P::CS_CAMP_LAB_PANEL_INFO>(), 1u);

    BusRecorder ear{study(), Ev::PET_FIGHT_CHANGE};
    P::SC_PET_ADD_FIGHT_TOTAL m;
    m.set_fightnum(12345);
    wire.receive(m);
    // The same total a second time must stay silent, hence one event for two packets.
    wire.receive(m);
    EXPECT_EQ(study().getPetFightTotal(), 12345);
    EXPECT_EQ(ear.lines.size(), 1u) << "only a change is announced";
}

TEST_F(CampStudyModel, ReturnToLoginForgetsTheLearnedLevelsAndAReconnectionKeepsThem) {
    info(1, 10);
    panel({10003}, {10001});
    P::SC_PET_ADD_FIGHT_TOTAL m;
    m.set_fightnum(500);
    wire.receive(m);
    study().setStudyType(Type::Pet);

    // The reconnection comes first, as the restart below wipes the values it is meant to keep.
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_EQ(study().getRoleLearnedLev(1), 3);
    EXPECT_EQ(study().getPetFightTotal(), 500);

    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(study().getActiveSkillVo(1), nullptr);
    EXPECT_EQ(study().getActivePetSkillVo(1), nullptr);
    EXPECT_TRUE(study().getAttr().empty());
    EXPECT_TRUE(study().getPetAttr().empty());
    EXPECT_EQ(study().getPetFightTotal(), 0);
    EXPECT_EQ(study().getStudyType(), Type::Pet) << "nothing more goes";
}

// Calls the static walk with made-up input, so no packets are needed. After the node come its
// prerequisite rows, whether each is met, and the node of each, in matching order; the three lists
// have to be reordered together.
TEST(CampStudyLines, SingleAndMorePairsLightAsTheWalkGives) {
    // Node 3 joins node 1 by a `Single` pair ("1_3") and node 2 by a `More` pair ("2_3").
    const std::vector<int64_t> moreLater{10005, 20005};
    const std::vector<int64_t> moreEarlier{20005, 10005};
    using Lit = std::set<std::string>;
    EXPECT_EQ(CampStudyManager::studyLinesToLight(3, moreLater, {true, false}, {1, 2}), Lit{"imgline1_3"});
    EXPECT_EQ(CampStudyManager::studyLinesToLight(3, moreLater, {false, true}, {1, 2}), Lit{})
        << "a More pair waits for every prerequisite";
    EXPECT_EQ(CampStudyManager::studyLinesToLight(3, moreLater, {true, true}, {1, 2}),
              (Lit{"imgline1_3", "imgline2_3"}));
    // Both prerequisites are met as in the case before, only their order is swapped. The `More`
    // pair now comes first and stays dark, so the result depends on the order of the list.
    EXPECT_EQ(CampStudyManager::studyLinesToLight(3, moreEarlier, {true, true}, {2, 1}), Lit{"imgline1_3"})
        << "the kind remembered last is Single";
    // Six keys share one widget: any of them lights it.
    EXPECT_EQ(CampStudyManager::studyLinesToLight(6, {40005, 50005}, {true, true}, {4, 5}), Lit{"imgline4_6"});
    EXPECT_EQ(CampStudyManager::studyLinesToLight(13, {10005}, {true}, {1}), Lit{}) << "a pair without an entry";
}

TEST_F(CampStudyModel, ShippedTreeLightsFromTheLearnedLevels) {
    info(1, 40);
    panel({10005, 20004});
    // Row 20004 is one level short of the 20005 node 3 asks for, so only the `Single` line from
    // node 1 lights.
    EXPECT_EQ(study().studyLinesToLight(3), std::set<std::string>{"imgline1_3"});
    panel({10005, 20005});
    EXPECT_EQ(study().studyLinesToLight(3), (std::set<std::string>{"imgline1_3", "imgline2_3"}));
    EXPECT_TRUE(study().studyLinesToLight(1).empty());
}

} // namespace
