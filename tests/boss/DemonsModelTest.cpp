/*
 * Puts a started client's DemonsManager through server reports, bag contents and stored settings,
 * then checks its getters, the order of its events and the text it saves. Message values go
 * straight into the manager's parse methods, so no server reply is awaited. Several getters do
 * work when called: getWaitDevourEquipList builds the candidates and makes the default picks, and
 * getDevourTypeState loads the filters and may store a default. The order of calls within a case
 * therefore matters. A BusRecorder gathers event names from its construction on, so a case clears
 * its lines before the step it wants to observe.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DemonsDesk.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/utils/LanguageUtil.h"
#include "game/boss/model/BossManager.h"
#include "game/investmentActivity/consts/MoonCardConst.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "support/BusRecorder.h"

using namespace demonstest;
using E = DemonsManager::LocalEvent;
using DevourType = DemonsConst::DevourType;

namespace {

// Storage key of the devour filters for the role id that SetUp assigns. The id is part of the key,
// so another character reads and writes a separate entry.
const std::string kKey = "DEMON_DEVOUR" + std::to_string(kRoleId);

using Pairs = std::vector<std::pair<int64_t, int64_t>>;

// Keeps the list's order, so comparing the result checks the sequence of the attribute types as
// well as their values.
Pairs pairs(const std::vector<KeyValueVo>& list) {
    Pairs out;
    for (const KeyValueVo& kv : list) {
        out.emplace_back(kv.getKey(), kv.getValue());
    }
    return out;
}

} // namespace

using DemonsModelTest = DemonsDesk;

// The level and step tables are not among the files demonsOptions replaces, so these numbers pin
// the shipped data and change along with it.
TEST_F(DemonsModelTest, TheTablesAreReadWithTheirTellingRows) {
    DemonsManager& m = demons();
    EXPECT_EQ(m.getMaxLevel(), 1000);
    EXPECT_EQ(m.getMaxStep(), 100);
    ASSERT_EQ(m.getStetList().size(), 100u);
    EXPECT_EQ(m.getStetList().front()->getStep(), 1);
    EXPECT_EQ(m.getStetList().back()->getStep(), 100);

    // Steps outside 1 to 100 give a null row and are not clamped, which is why the row is asserted
    // before it is read.
    const DemonsStepVo* last = m.getStepInfo(100);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getBossTid(), 1003200);
    EXPECT_EQ(last->getDropId(), 1041002);
    EXPECT_EQ(last->getExpItemId(), 1033122);
    EXPECT_EQ(last->getExpNum(), 655);
    EXPECT_EQ(last->getFight(), 20221000);
    EXPECT_EQ(last->getHeadIcon(), 2);
    EXPECT_EQ(pairs(last->getAttrs()), (Pairs{{102, 394021}, {103, 9850}, {105, 7880}, {104, 7880}}));
    EXPECT_EQ(m.getStepInfo(8)->getHeadIcon(), 1);
    EXPECT_EQ(m.getStepInfo(0), nullptr);
    EXPECT_EQ(m.getStepInfo(101), nullptr);

    // A level row names the step it belongs to: level 9 is still step 1, level 10 already step 2.
    // The break-up test depends on this boundary.
    const DemonsLevelVo* top = m.getLevInfo(1000);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getMaxExp(), 29910);
    EXPECT_EQ(top->getStep(), 100);
    EXPECT_EQ(m.getLevInfo(10)->getStep(), 2);
    EXPECT_EQ(m.getLevInfo(9)->getStep(), 1);
    EXPECT_EQ(m.getLevInfo(1001), nullptr);

    // The last level of a step follows from the level rows: step 1 ends at 9 because row 10
    // belongs to step 2. A step beyond the table has no answer, rather than 0.
    EXPECT_EQ(m.getMaxLevForStop(1), 9);
    EXPECT_EQ(m.getMaxLevForStop(2), 19);
    EXPECT_EQ(m.getMaxLevForStop(100), 1000);
    EXPECT_EQ(m.getMaxLevForStop(101), std::nullopt);
    EXPECT_EQ(m.getFloorByBossTid(1003107), 7);
    EXPECT_EQ(m.getFloorByBossTid(42), std::nullopt);
    // The step number enters the text as a Chinese numeral, so 12 becomes 十二 and not the digits.
    EXPECT_EQ(m.getStepName(12), LanguageUtil::getLanguage(70221, std::string("十二")));
}

// The total is level row plus step row, added type by type. Step 1's row is all zeros, so at level
// 1 the sum equals the level row itself.
TEST_F(DemonsModelTest, StepOneAddsNothingToTheLevelsAndTheSumClampsToTheLastRows) {
    DemonsManager& m = demons();
    EXPECT_EQ(pairs(m.getStepInfo(1)->getAttrs()), (Pairs{{102, 0}, {103, 0}, {105, 0}, {104, 0}}));
    EXPECT_EQ(pairs(m.getAttrsByLevAndStep(1, 1)), (Pairs{{102, 38}, {103, 1}, {105, 1}, {104, 1}}));
    EXPECT_EQ(pairs(m.getAttrsByLevAndStep(13, 2)),
              (Pairs{{102, 1786 + 3603}, {103, 45 + 90}, {105, 24 + 72}, {104, 24 + 72}}));
    // Level 5000 falls back to 1000 and step 500 to 100, unlike the row getters, which return null
    // beyond the table.
    EXPECT_EQ(pairs(m.getAttrsByLevAndStep(5000, 500)), pairs(m.getAttrsByLevAndStep(1000, 100)));
    // The tables are not changed by the sum.
    EXPECT_EQ(m.getLevInfo(13)->getAttrs()[0].getValue(), 1786);
}

// Lists are cached by career and sex and returned by reference. The addresses compared here must
// survive the building of further lists, so the cache may not move or rebuild an entry.
TEST_F(DemonsModelTest, ADropListIsBuiltPerCareerAndSexAndKeptAsBuilt) {
    const DemonsStepVo& one = *demons().getStepInfo(1);
    const DemonsStepVo& two = *demons().getStepInfo(2);
    // Step 1's package holds only a mage's item.
    const auto& none = one.getDropList();
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(&one.getDropList(), &none) << "the empty list is cached";

    const auto& warrior = two.getDropList();
    // Own career and any career only, highest colour first, equal colours in package order.
    EXPECT_EQ(DemonsDesk::tids(warrior), (std::vector<int64_t>{3000002, 3000001, 3000004}));

    // The role is edited in place and the step is not told, so getDropList has to look up career
    // and sex at each call.
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    role.setCareer(kMage);
    // The mage gets the red 3000003, which the warrior's list left out, and shares the orange
    // 3000002; the warrior's blue and green drop out.
    const auto& mage = two.getDropList();
    EXPECT_NE(&mage, &warrior);
    EXPECT_EQ(DemonsDesk::tids(mage), (std::vector<int64_t>{3000003, 3000002}));
    role.setCareer(kWarrior);
    role.setSex(2);
    EXPECT_NE(&two.getDropList(), &warrior) << "another sex has a list of its own";
    role.setSex(1);
    EXPECT_EQ(&two.getDropList(), &warrior) << "the first pair's list stays cached";
}

// Level, attributes, challenges left and fight number announce on change, with the first report
// counting as a change of level. Experience and step 1 announce even when repeated.
TEST_F(DemonsModelTest, TheFirstReportAtOneAnnouncesAndARepeatedLevelIsSilent) {
    DemonsManager& m = demons();
    BusRecorder rec(m, E::LEV_CHANGE, E::ATTRS_CHANGE, E::EXP_CHANGE, E::STEP_CHANGE, E::TIME_CHANGE,
                    E::FIGHTNUM_CHANGE, E::SEL_STEP_CHANGE);
    // The arguments are level, step, experience, challenges left and fight number; the last one is
    // 0 in these cases. Here 0 challenges and fight number 1 raise no event of their own.
    m.parseHeartBossInfoMsg(1, 1, 1, 0, 1, 0);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"LEV_CHANGE", "ATTRS_CHANGE", "EXP_CHANGE", "STEP_CHANGE"}));
    rec.lines.clear();
    m.parseHeartBossInfoMsg(5, 1, 20, 3, 900, 0);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"LEV_CHANGE", "ATTRS_CHANGE", "EXP_CHANGE", "TIME_CHANGE",
                                                   "FIGHTNUM_CHANGE", "STEP_CHANGE"}));
    rec.lines.clear();
    m.parseHeartBossInfoMsg(5, 1, 20, 3, 900, 0);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"EXP_CHANGE", "STEP_CHANGE"}))
        << "level 5 repeats silently; experience always announces, step 1 too";
    EXPECT_EQ(m.getLev(), 5);
    EXPECT_EQ(m.getCurExp(), 20);
    EXPECT_EQ(m.getTime(), 3);
    EXPECT_EQ(m.getFightNum(), 900);
}

// A report or a break-up overrides the step the player had selected and swaps the award list to
// match the current step.
TEST_F(DemonsModelTest, InfoAndBreakUpResetTheSelectedStepAndItsDrops) {
    DemonsManager& m = demons();
    m.parseHeartBossInfoMsg(12, 2, 0, 1, 100, 0);
    EXPECT_EQ(m.getSelectStep(), 2);
    EXPECT_EQ(DemonsDesk::tids(m.getAwardList()), DemonsDesk::tids(m.getStepInfo(2)->getDropList()));
    m.setSelectStep(1);
    EXPECT_TRUE(m.getAwardList().empty()) << "step 1's drops";
    // Recording starts after step 1 was selected, so the two events belong to the repeated report
    // alone: drops first, then the selected step.
    BusRecorder rec(m, E::SEL_STEP_CHANGE, E::STEP_UP_SUCCESS, E::AWARD_CHANGE);
    m.parseHeartBossInfoMsg(12, 2, 0, 1, 100, 0);
    EXPECT_EQ(m.getSelectStep(), 2);
    EXPECT_EQ(DemonsDesk::tids(m.getAwardList()), (std::vector<int64_t>{3000002, 3000001, 3000004}));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"AWARD_CHANGE", "SEL_STEP_CHANGE"}));

    // Selecting step 1 again gives the break-up reply something to reset. Step 3's package names
    // 3000002 with a count of 3, yet the list holds it as one entry.
    m.setSelectStep(1);
    rec.lines.clear();
    m.parseBreakLevMsg(20, 3, 0, 200, 0);
    EXPECT_EQ(m.getStep(), 3);
    EXPECT_EQ(m.getSelectStep(), 3);
    EXPECT_EQ(rec.lines.back(), "STEP_UP_SUCCESS");
    EXPECT_EQ(DemonsDesk::tids(m.getAwardList()), (std::vector<int64_t>{3000002}));
}

// From step 1, 3 is too far ahead, 0 and 101 lie outside the table and 1 is already previewed.
// Such calls change nothing and raise no event.
TEST_F(DemonsModelTest, ThePreviewReachesOnlyTheNextStep) {
    DemonsManager& m = demons();
    m.parseHeartBossInfoMsg(1, 1, 0, 0, 1, 0);
    ASSERT_EQ(m.getPreStep(), 1);
    BusRecorder rec(m, E::PRESTEP_CHANGE);
    for (int step : {3, 0, 1, 101}) {
        m.setPreviewStep(step);
    }
    // The message after << is evaluated only when the check fails, and then the list has a first
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(rec.lines.empty()) << rec.lines.front();
    EXPECT_EQ(m.getPreStep(), 1);
    // Previewing a step also replaces the award list, here with step 2's drops.
    m.setPreviewStep(2);
    EXPECT_EQ(m.getPreStep(), 2);
    EXPECT_EQ(DemonsDesk::tids(m.getAwardList()), (std::vector<int64_t>{3000002, 3000001, 3000004}));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"PRESTEP_CHANGE"}));
}

// The result is the number of levels gained and the experience left over. Level 9 needs 40, so 39
// + 1 gives one level and 0 left, while 0 + 79 gives one level and 39 left.
TEST_F(DemonsModelTest, TheExperiencePreviewWalksTheLevelRows) {
    DemonsManager& m = demons();
    struct Row {
        int level;
        int64_t exp;
        int64_t value;
        // Beyond the last row the surplus is dropped: level 1000 needs 29910, and offering 90000
        // still gives one level and 0 left.
        std::pair<int, int64_t> expected;
    };
    // clang-format off
    const std::vector<Row> rows{
        {9, 39, 1, {1, 0}},
        {9, 39, 0, {0, 39}},
        {9, 0, 80, {2, 0}}, // through the step boundary into step 2
        {9, 0, 79, {1, 39}},
        {1000, 29909, 1, {1, 0}}, // one past the last row
        {1000, 0, 90000, {1, 0}}, // the rows run out
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.level) + "/" + std::to_string(r.exp) + "+" + std::to_string(r.value));
        // The step stays 1 even for level 1000, because the preview goes by the level rows and is
        // not held back by a pending break-up.
        m.parseHeartBossInfoMsg(r.level, 1, r.exp, 0, 1, 0);
        EXPECT_EQ(m.getLevInfoByValue(r.value), r.expected);
    }
}

// A break-up is due when the current level's row belongs to a later step than the one reached:
// level 10 is a step 2 row, so it is due at step 1 and no longer at step 2.
TEST_F(DemonsModelTest, TheBreakUpTestAndTheMaxima) {
    DemonsManager& m = demons();
    m.parseHeartBossInfoMsg(9, 1, 0, 0, 1, 0);
    EXPECT_FALSE(m.isCanBreakUp());
    EXPECT_FALSE(m.isStepUpRedPoint());
    m.parseHeartBossInfoMsg(10, 1, 0, 0, 1, 0);
    EXPECT_TRUE(m.isCanBreakUp());
    EXPECT_TRUE(m.isStepUpRedPoint());
    m.parseBreakLevMsg(10, 2, 0, 1, 0);
    EXPECT_FALSE(m.isCanBreakUp());
    EXPECT_FALSE(m.isMaxLevel());
    EXPECT_FALSE(m.isMaxStep());
    m.parseHeartBossInfoMsg(1000, 100, 0, 0, 1, 0);
    EXPECT_TRUE(m.isMaxLevel());
    EXPECT_TRUE(m.isMaxStep());
    // An argument takes the place of the current value. A level past the table, such as 1200,
    // still counts as the maximum.
    EXPECT_TRUE(m.isMaxLevel(1200));
    EXPECT_FALSE(m.isMaxStep(99));
    EXPECT_EQ(m.getMaxExp(), 29910);
    // A locked function has no step-up red point.
    m.parseHeartBossInfoMsg(10, 1, 0, 0, 1, 0);
    // Level 10 at step 1 showed the red point earlier in this case, so the lock alone accounts for
    // its absence now.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::HeartBoss, false);
    EXPECT_FALSE(m.isStepUpRedPoint());
}

// Asking for a filter is what loads the filters, and with nothing stored it writes the default
// back. Key 2 is the own-career filter and key 3 the orange one; an absent key reads as off.
TEST_F(DemonsModelTest, WithoutAStoredValueTheOwnCareerFilterIsOnAndStoredAtOnce) {
    DemonsManager& m = demons();
    UserStorage& storage = t.ctx().game().userStorage();
    EXPECT_EQ(storage.getValueStr(kKey), std::nullopt);
    EXPECT_TRUE(m.getDevourTypeState(DevourType::OtherCareer));
    EXPECT_FALSE(m.getDevourTypeState(DevourType::Orange));
    EXPECT_EQ(storage.getValueStr(kKey), "{[2]=true}");
}

TEST_F(DemonsModelTest, TheStoredFiltersAreReadBackAfterARestart) {
    DemonsManager& m = demons();
    UserStorage& storage = t.ctx().game().userStorage();
    // Each update saves the whole map, with its keys in ascending order.
    m.updateDevourType(DevourType::Orange, true);
    m.updateDevourType(DevourType::OtherCareer, false);
    EXPECT_EQ(storage.getValueStr(kKey), "{[2]=false,[3]=true}");
    // Written in another order by someone else: read all the same, after a restart.
    storage.setValueStr(kKey, "{[3]=false, [2]=true}");
    EXPECT_FALSE(m.getDevourTypeState(DevourType::OtherCareer)) << "the map is read once per restart";
    // reStart drops the loaded map, so the next question reads the storage again.
    m.reStart();
    EXPECT_TRUE(m.getDevourTypeState(DevourType::OtherCareer));
    EXPECT_FALSE(m.getDevourTypeState(DevourType::Orange));
    // Another character has filters of its own.
    t.module<RoleManager>().getRoleBaseVo().setID(kRoleId + 1);
    // The new role id takes effect on the filters through this restart; the question that follows
    // stores that character's default under its own key.
    m.reStart();
    EXPECT_FALSE(m.getDevourTypeState(DevourType::Orange));
    EXPECT_EQ(storage.getValueStr("DEMON_DEVOUR" + std::to_string(kRoleId + 1)), "{[2]=true}");
}

// One bad part rejects the whole text, with no partial result. An empty pair of braces is a valid
// empty map, distinct from the no-value result for an empty string.
TEST_F(DemonsModelTest, AnUnreadableStoredValueGivesWayToTheDefault) {
    const std::vector<std::pair<std::string, std::optional<std::map<int, bool>>>> rows{
        {"{[2]=true,[3]=false}", std::map<int, bool>{{2, true}, {3, false}}},
        {" { [3] = true } ", std::map<int, bool>{{3, true}}},
        {"{}", std::map<int, bool>{}},
        {"{[2]=true,}", std::nullopt},
        {"{[2]=yes}", std::nullopt},
        {"{[x]=true}", std::nullopt},
        {"{[2]=true", std::nullopt},
        {"{[2]=true}x", std::nullopt},
        {"[2]=true", std::nullopt},
        {"{[2]=true;os.exit()}", std::nullopt},
        {"{[99999999999]=true}", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(DemonsManager::parseDevourTypes(text), expected) << text;
    }
    // The map orders its keys, so the saved text does not depend on the order in which filters
    // were set.
    EXPECT_EQ(DemonsManager::formatDevourTypes({{3, false}, {2, true}}), "{[2]=true,[3]=false}");

    UserStorage& storage = t.ctx().game().userStorage();
    // The text has to be in place before the first question about a filter, since the map is
    // loaded just once until a restart.
    storage.setValueStr(kKey, "{[3]=maybe}");
    EXPECT_TRUE(demons().getDevourTypeState(DevourType::OtherCareer));
    EXPECT_EQ(storage.getValueStr(kKey), "{[2]=true}");
}

TEST_F(DemonsModelTest, CandidatesAreFilteredSortedAndTheDefaultPicksChosen) {
    // Instance ids run from 1 to 8 in the order of the pieces. The selection is keyed by them, so
    // chosenTids lists by instance id while the candidates follow their sort order.
    fillBag();
    DemonsManager& m = demons();
    // Own-career filter on: the own blue and orange stay out; the white one cannot be devoured.
    // Colour, then rebirth tier, then other careers first, then star.
    EXPECT_EQ(DemonsDesk::tids(m.getWaitDevourEquipList()),
              (std::vector<int64_t>{2000008, 2000005, 2000001, 2000003, 2000007}));
    EXPECT_EQ(chosenTids(), (std::vector<int64_t>{2000001, 2000008})) << "green and below without stars";
    // Pieces 2000001 and 2000008 give 10 + 8. The green 2000005 is a candidate too, but its star
    // keeps it out of the default picks.
    EXPECT_EQ(m.getEquipDevourValue(), 18);

    // With this filter off, the warrior's own blue 2000002 and orange 2000004 join. At equal
    // colour the lower rebirth tier leads, so 2000004 precedes 2000007.
    m.updateDevourType(DevourType::OtherCareer, false);
    EXPECT_EQ(DemonsDesk::tids(m.getWaitDevourEquipList()),
              (std::vector<int64_t>{2000008, 2000005, 2000001, 2000002, 2000003, 2000004, 2000007}));
    // The orange filter removes orange pieces of either career, 2000004 as well as 2000007.
    m.updateDevourType(DevourType::Orange, true);
    EXPECT_EQ(DemonsDesk::tids(m.getWaitDevourEquipList()),
              (std::vector<int64_t>{2000008, 2000005, 2000001, 2000002, 2000003}));
}

// Filters shape the candidates, not the selection. The piece is found by template id but asked
// about by instance id, 7 being its place in the test bag.
TEST_F(DemonsModelTest, AnItemChosenBeforeAFilterStaysChosen) {
    fillBag();
    DemonsManager& m = demons();
    m.updateDevourType(DevourType::OtherCareer, false);
    const auto& list = m.getWaitDevourEquipList();
    for (const auto& item : list) {
        if (item->getTid() == 2000007) {
            m.addEquipLevUp(item);
        }
    }
    m.updateDevourType(DevourType::Orange, true);
    EXPECT_EQ(DemonsDesk::tids(m.getWaitDevourEquipList()).size(), 5u);
    EXPECT_TRUE(m.isEquipForLevUp(7)) << "the orange piece stays chosen";
    // A chosen item that left the bag stays until the next devour reply.
    t.module<BagManager>().parseDataUpdateMsg({}, {7}, PropsConst::BagType::BAG_TYPE_BAG);
    m.updateBagEquipList();
    EXPECT_TRUE(m.isEquipForLevUp(7));
}

TEST_F(DemonsModelTest, SettingAFilterStoresAndRebuildsUnlessItIsOnAlready) {
    fillBag();
    DemonsManager& m = demons();
    UserStorage& storage = t.ctx().game().userStorage();
    // This question also loads the filters, so the text planted later is not read, and its
    // survival shows that no save took place.
    ASSERT_TRUE(m.getDevourTypeState(DevourType::OtherCareer));
    BusRecorder rec(m, E::DEVOUT_TYPE_CHANGE, E::DEVOUR_CHANGE);
    BusRecorder hub(t.module<BossManager>(), BossManager::LocalEvent::RED_POINT_CHANGE);
    // The first build makes the default picks and announces them; clearing afterwards keeps those
    // events out of the checks below.
    m.getWaitDevourEquipList();
    rec.lines.clear();
    // On while on: nothing at all.
    storage.setValueStr(kKey, "tampered");
    m.updateDevourType(DevourType::OtherCareer, true);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_TRUE(hub.lines.empty());
    EXPECT_EQ(storage.getValueStr(kKey), "tampered");
    // Off while off: stored, rebuilt (the default picks again: DEVOUR_CHANGE), announced.
    m.delEquipLevUp(1);
    // Clears whatever removing the pick announced, so the DEVOUR_CHANGE checked below comes from
    // the rebuild.
    rec.lines.clear();
    m.updateDevourType(DevourType::Orange, false);
    EXPECT_EQ(storage.getValueStr(kKey), "{[2]=true,[3]=false}");
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"DEVOUR_CHANGE", "DEVOUT_TYPE_CHANGE"}));
    EXPECT_EQ(hub.lines, (std::vector<std::string>{"RED_POINT_CHANGE"}));
    EXPECT_TRUE(m.isEquipForLevUp(1)) << "a removed default pick comes back with the build";
}

TEST_F(DemonsModelTest, ADevourReplyEmptiesTheSelectionAndTheNextBuildPicksAgain) {
    fillBag();
    DemonsManager& m = demons();
    m.getWaitDevourEquipList();
    ASSERT_EQ(m.getLevUpEquips().size(), 2u);
    BusRecorder rec(m, E::CLEAR_EQUIP, E::DEVOUR_CHANGE);
    // The reply empties the selection with CLEAR_EQUIP alone. No new picks appear until the
    // candidates are next asked for.
    m.parseLevUpMsg(2, 5, 10, 0);
    EXPECT_TRUE(m.getLevUpEquips().empty());
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CLEAR_EQUIP"}));
    m.getWaitDevourEquipList();
    EXPECT_EQ(chosenTids(), (std::vector<int64_t>{2000001, 2000008}));
    m.resetData();
    EXPECT_TRUE(m.getLevUpEquips().empty());
}

TEST_F(DemonsModelTest, TheOneKeyChoiceAddsUntilALevelIsReached) {
    fillBag();
    DemonsManager& m = demons();
    m.updateDevourType(DevourType::OtherCareer, false);
    m.parseHeartBossInfoMsg(1, 1, 0, 0, 1, 0);
    // The build makes default picks, so the selection is emptied after it and not before; the
    // one-key choice then has to do the picking.
    m.getWaitDevourEquipList();
    m.resetData();
    // 40 needed: 8 + 5 + 10 + 20 = 43.
    EXPECT_TRUE(m.setLevUpEquip());
    EXPECT_EQ(chosenTids(), (std::vector<int64_t>{2000001, 2000002, 2000005, 2000008}));
    // Enough already: nothing more.
    EXPECT_TRUE(m.setLevUpEquip());
    EXPECT_EQ(m.getLevUpEquips().size(), 4u);
    // Nothing left to add to a selection that does not suffice.
    m.parseHeartBossInfoMsg(1000, 100, 0, 0, 1, 0);
    // Level 1000 needs 29910, while the seven candidates together give 163, so choosing them all
    // still falls short and the result is false.
    m.resetData();
    for (const auto& item : m.getWaitDevourEquipList()) {
        m.addEquipLevUp(item);
    }
    EXPECT_FALSE(m.setLevUpEquip());
}

// Level 1 needs 40. With 16 experience the cheap pieces reach 39 and the point stays off; with 17
// they reach exactly 40, which is enough.
TEST_F(DemonsModelTest, TheLevelUpRedPointCountsOnlyGreenAndLower) {
    fillBag();
    DemonsManager& m = demons();
    m.updateDevourType(DevourType::OtherCareer, false);
    // Green and lower: 10 + 5 + 8 = 23; the blue, purple and orange ones would give 140.
    m.parseHeartBossInfoMsg(1, 1, 16, 0, 1, 0);
    EXPECT_FALSE(m.isLevUpRedPoint(true));
    EXPECT_FALSE(m.isDevourRedPoint());
    EXPECT_FALSE(t.module<MainMenuManager>().getMainMenuRedPointState(ModuleOpenConst::FunctionId::HeartBoss));
    m.parseHeartBossInfoMsg(1, 1, 17, 0, 1, 0);
    EXPECT_TRUE(m.isLevUpRedPoint());
    // Recording starts after the report, so the one RED_POINT_CHANGE comes from asking for the red
    // point and not from parsing.
    BusRecorder hub(t.module<BossManager>(), BossManager::LocalEvent::RED_POINT_CHANGE);
    EXPECT_TRUE(m.isDevourRedPoint());
    EXPECT_TRUE(t.module<MainMenuManager>().getMainMenuRedPointState(ModuleOpenConst::FunctionId::HeartBoss));
    EXPECT_EQ(hub.lines.size(), 1u);
    // Challenges left make it red on their own.
    m.parseHeartBossInfoMsg(1, 1, 0, 2, 1, 0);
    // Experience 0 plus 23 misses the 40, so the red point here rests on the two challenges alone.
    EXPECT_FALSE(m.isLevUpRedPoint());
    EXPECT_TRUE(m.isDevourRedPoint());
    // A locked function has no level-up red point.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::HeartBoss, false);
    // 39 + 23 would be well above 40, so only the lock can turn the point off.
    m.parseHeartBossInfoMsg(1, 1, 39, 0, 1, 0);
    EXPECT_FALSE(m.isLevUpRedPoint(true));
}

// The base is 2; a running While card adds 1 and a running Black card adds 2, giving 3, then 5,
// then 4 once While has expired.
TEST_F(DemonsModelTest, TheMonthCardsRaiseTheChallengeMaximum) {
    using MoonCardConst::BuyType;
    using MoonCardConst::CardType;
    MoonCardManager& cards = t.module<MoonCardManager>();
    EXPECT_EQ(demons().getMaxFightCount(), 2);
    EXPECT_EQ(cards.getMoonCardState(CardType::While), BuyType::NoBuy);
    // Expiry is measured against the server time kNow set in SetUp. The last argument separates
    // BuyCanGet from BuyCanNotGot, and a card raises the maximum in either state.
    cards.setCardRecord(CardType::While, kNow + 100, false);
    EXPECT_EQ(cards.getMoonCardState(CardType::While), BuyType::BuyCanGet);
    EXPECT_EQ(demons().getMaxFightCount(), 3);
    cards.setCardRecord(CardType::Black, kNow + 100, true);
    EXPECT_EQ(cards.getMoonCardState(CardType::Black), BuyType::BuyCanNotGot);
    EXPECT_EQ(demons().getMaxFightCount(), 5);
    cards.setCardRecord(CardType::While, kNow - 1, false);
    EXPECT_EQ(cards.getMoonCardState(CardType::While), BuyType::NoBuy) << "expired";
    EXPECT_EQ(demons().getMaxFightCount(), 4);
}

// Higher colours come first: green, red, blue turns into red, blue, green. Setting a list
// announces RESULT once, whatever its length.
TEST_F(DemonsModelTest, AResultListOfSeveralIsSortedByColour) {
    DemonsManager& m = demons();
    auto item = [](int64_t tid, int64_t colour) {
        auto p = std::make_shared<PropsVo>();
        p->setPropsMsgData(DemonsDesk::record(tid, tid, colour));
        return p;
    };
    BusRecorder rec(m, E::RESULT);
    m.setCompleteData(std::vector<std::shared_ptr<PropsVo>>{item(1, C::GREEN)});
    // The result is optional, so it is asserted before it is dereferenced.
    ASSERT_TRUE(m.getCompleteData());
    EXPECT_EQ(m.getCompleteData()->size(), 1u);
    m.setCompleteData(std::vector<std::shared_ptr<PropsVo>>{item(1, C::GREEN), item(2, C::RED), item(3, C::BLUE)});
    std::vector<int64_t> colours;
    for (const auto& p : *m.getCompleteData()) {
        colours.push_back(p->getColor());
    }
    EXPECT_EQ(colours, (std::vector<int64_t>{C::RED, C::BLUE, C::GREEN}));
    EXPECT_EQ(rec.lines.size(), 2u);
    m.setCompleteData(std::nullopt);
    EXPECT_FALSE(m.getCompleteData());
    EXPECT_EQ(rec.lines.size(), 2u) << "clearing is silent";

    // With no time stored the getter answers with the current client time. Once setCompleteTime
    // has run, the stored value holds still while the clock moves on 30 seconds.
    EXPECT_EQ(m.getCompleteTime(), t.ctx().gameManager().getClientTime());
    m.setCompleteTime();
    const int64_t stored = m.getCompleteTime();
    t.advance(30.0);
    EXPECT_EQ(m.getCompleteTime(), stored);

    // With no target set, the floor is taken from the selected step. Setting 1 again is no change,
    // so just the move to 4 is announced.
    BusRecorder scene(m, E::TARGET_SCENE_CHANGE);
    EXPECT_EQ(m.getSceneTargetFloor(), 1);
    EXPECT_TRUE(scene.lines.empty()) << "the selected step is taken silently";
    m.setSceneTargetFloor(1);
    m.setSceneTargetFloor(4);
    EXPECT_EQ(scene.lines.size(), 1u);
}

// Small tables of their own: a level row without a step row's type, and a gap in the keys.
namespace {

// Keeps the test items and award packages and adds level and step tables whose keys break off:
// levels have no 3, steps no 2.
FixtureOptions smallTables() {
    FixtureOptions o = demonsOptions();
    o.files.emplace_back("config/heart_boss_rank_config.tbl", R"(
local heart_boss_rank_config = {
    [1] = { level = 1, exp = 10, is_rank = 1, boss_attribute = { { type = 102, val = 5 }, { type = 103, val = 1 } } },
    [2] = { level = 2, exp = 20, is_rank = 1 },
    [4] = { level = 4, exp = 30, is_rank = 2 },
}
return heart_boss_rank_config
)");
    o.files.emplace_back("config/heart_boss_config.tbl", R"(
local heart_boss_config = {
    [1] = { rank_id = 1, monster_id = 11, veiw_itemp = 0, class_attribute = { { type = 102, val = 100 }, { type = 105, val = 7 } }, expItem = { 1033122, 10 }, recommend = 1, boss_head = 1 },
    [3] = { rank_id = 3, monster_id = 33, veiw_itemp = 0, expItem = { 1033122, 10 }, recommend = 1, boss_head = 1 },
}
return heart_boss_config
)");
    return o;
}

// A fixture of its own is needed because the tables go in through the constructor, before SetUp
// connects the client.
struct DemonsModelSmallTables : DemonsDesk {
    DemonsModelSmallTables() : DemonsDesk(smallTables()) {}
};

} // namespace

// Rows are read from key 1 up to the first absent key, so level 4 and step 3 do not exist for the
// manager, and monster 33 leads to no floor.
TEST_F(DemonsModelSmallTables, AMissingTypeCountsZeroAndAGapEndsTheTable) {
    DemonsManager& m = demons();
    EXPECT_EQ(m.getMaxLevel(), 2);
    EXPECT_EQ(m.getMaxStep(), 1);
    EXPECT_EQ(m.getLevInfo(4), nullptr);
    EXPECT_EQ(m.getFloorByBossTid(33), std::nullopt);
    // The step row decides which types appear. Type 102 gives 5 + 100, type 105 has no level value
    // and gives 0 + 7, and the level's 103 is left out because the step lacks it.
    EXPECT_EQ(pairs(m.getAttrsByLevAndStep(1, 1)), (Pairs{{102, 105}, {105, 7}}));
    EXPECT_TRUE(m.getLevInfo(2)->getAttrs().empty());
    // Level 2 has no attributes at all, so the step's values come through unchanged.
    EXPECT_EQ(pairs(m.getAttrsByLevAndStep(2, 1)), (Pairs{{102, 100}, {105, 7}}));
}
