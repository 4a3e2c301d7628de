/*
 * Tests the dungeon model by calling its parse methods directly, without server messages or
 * windows. It covers how star lists merge, how bag packets replace, stack or append, how plots
 * queue with their triggers, and what a reset clears or keeps. The fixture counts bag events and
 * flattens the bag into pairs of template and count, so one comparison checks contents and order
 * together. A last test fills star descriptions from small tables of its own.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/global/ConfigManager.h"
#include "core/global/GameManager.h"
#include "core/utils/LanguageUtil.h"
#include "duplicate/DupItems.h"
#include "duplicate/DupWire.h"
#include "game/att/AttConst.h"
#include "game/duplicate/model/vo/DupStarVo.h"
#include "game/props/model/vo/PropsVo.h"

namespace {

using namespace duptest;

struct DupModel : ::testing::Test {
    ClientFixture t{FixtureOptions{.files = {{"config/item_data.tbl", kItemTable}}}, Start::NoWindows};
    DupMainManager& m() { return t.module<DupMainManager>(); }
    int bagEvents = 0;
    struct Counter : Lifetime {
        int* n;
        void on() { ++*n; }
    } counter;

    void SetUp() override {
        // The counter writes through this pointer, so it is set before the listener is added and
        // an event can arrive.
        counter.n = &bagEvents;
        m().addEventListener<&Counter::on>(DupMainManager::LocalEvent::DUP_BAG_UPDATE, &counter);
    }
    // Builds the repeated field the parse method takes, so a test can write a whole packet on one
    // line.
    void bag(int64_t type, int64_t money, int64_t exp, std::initializer_list<PropsProtocol::pt_bag_props> items) {
        google::protobuf::RepeatedPtrField<PropsProtocol::pt_bag_props> list;
        for (const auto& i : items) {
            *list.Add() = i;
        }
        m().parseDupBagMsg(type, money, exp, list);
    }
    // Lists the bag in its own order, with separate stacks as separate pairs, so both sorting and
    // stacking show.
    std::vector<std::pair<int64_t, int64_t>> held() {
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const auto& p : m().getDupBag().propsList) {
            out.emplace_back(p->getTid(), p->getCount());
        }
        return out;
    }
};

using Pairs = std::vector<std::pair<int64_t, int64_t>>;

TEST_F(DupModel, StarUpdatesMergeForOneDungeonAndReplaceForAnother) {
    BusRecorder rec(t.bus(), Event::DUP_STAR_UPDATE);
    EXPECT_EQ(m().getDupStarInfo(), nullptr);
    m().parseDupStarMsgData({{1, 0, 0, 0, 11}, {2, 5, 0, 0, 12}}, 3101);
    // The first list gave this dungeon types 1 and 2, and later lists can only update those: type
    // 9 is dropped. Type 2 comes twice and ends with a count of 8, not 7, while type 1 is not
    // mentioned and keeps its 0.
    m().parseDupStarMsgData({{2, 7, 1, 1, 12}, {9, 1, 1, 1, 19}, {2, 8, 2, 1, 12}}, 3101);
    const DupStarInfo* info = m().getDupStarInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->star_list.size(), 2u) << "an unknown type is dropped";
    EXPECT_EQ(info->star_list[1].count, 8) << "the last entry of a type wins";
    EXPECT_EQ(info->star_list[1].count2, 2);
    EXPECT_EQ(info->star_list[1].state, 1);
    EXPECT_EQ(info->star_list[0].count, 0);
    // Listeners get the list as received, including the dropped type 9 and the overridden first
    // entry, so it can differ from what the model holds.
    EXPECT_EQ(rec.lines.back(), "DUP_STAR_UPDATE [2:7 9:1 2:8] 3101") << "the received list goes out";

    // Another dungeon id starts a new list, so type 9, dropped before, is now accepted as the only
    // entry.
    m().parseDupStarMsgData({{9, 3, 0, 0, 19}}, 3102);
    ASSERT_EQ(m().getDupStarInfo()->star_list.size(), 1u);
    EXPECT_EQ(m().getDupStarInfo()->dup_id, 3102);
    EXPECT_EQ(m().getDupStarInfo()->star_list[0].type, 9);
}

TEST_F(DupModel, BagPacketsReplaceStackAndAppend) {
    bag(0, 100, 50, {item(kPotion, 2), item(kSword, 1), item(kPotion, 3), item(kSword, 1)});
    EXPECT_EQ(held(), (Pairs{{kSword, 1}, {kSword, 1}, {kPotion, 2}, {kPotion, 3}})) << "type 0 stacks nothing";
    EXPECT_EQ(m().getDupBag().money, 100);

    bag(0, 7, 8, {item(kHerb, 1)});
    EXPECT_EQ(held(), (Pairs{{kHerb, 1}})) << "type 0 replaces the bag";
    EXPECT_EQ(m().getDupBag().money, 7);
    EXPECT_EQ(m().getDupBag().exp, 8);

    // Holds on to the item so that its count can be read after the next packet, which shows that
    // stacking changes the item in the bag and puts no new one in its place.
    const auto herb = m().getDupBag().propsList.front();
    // Type 1 adds to what is held: herbs go from 1 to 6, the potions of this packet join up as 2 +
    // 4, and each sword stays on its own. Money becomes 7 + 3 and experience 8 + 2.
    bag(1, 3, 2, {item(kPotion, 2), item(kSword, 1), item(kPotion, 4), item(kSword, 1), item(kHerb, 5)});
    // Stackables join the first of their template, those of this packet too; equipment never.
    EXPECT_EQ(held(), (Pairs{{kSword, 1}, {kSword, 1}, {kHerb, 6}, {kPotion, 6}}));
    EXPECT_EQ(herb->getCount(), 6) << "the held item itself grows";
    EXPECT_EQ(m().getDupBag().money, 10);
    EXPECT_EQ(m().getDupBag().exp, 10);

    // Type 2 adds money like type 1 but stacks nothing: the single herb stands apart from the 6
    // already held, behind the potions, because all three share the sort value 200.
    bag(2, 1, 1, {item(kHerb, 1), item(kSword, 1)});
    EXPECT_EQ(held(), (Pairs{{kSword, 1}, {kSword, 1}, {kSword, 1}, {kHerb, 6}, {kPotion, 6}, {kHerb, 1}}))
        << "type 2 appends every item; equal sorts keep their arrival order";
    EXPECT_EQ(m().getDupBag().money, 11);
    // One event for each of the four packets, however many items a packet carried.
    EXPECT_EQ(bagEvents, 4);
}

TEST_F(DupModel, PlotQueueAndTriggers) {
    // Only positive ids are queued; 0 and negative ones are ignored.
    m().setPlot(0);
    m().setPlot(-1);
    EXPECT_EQ(m().getPlot(), std::nullopt);
    m().setPlot(12);
    m().setPlot(3);
    // Reading a plot also takes it out, oldest first, and an empty queue gives no value.
    EXPECT_EQ(m().getPlot(), 12);
    EXPECT_EQ(m().getPlot(), 3);
    EXPECT_EQ(m().getPlot(), std::nullopt);

    // A plot without a recorded trigger answers 0.
    EXPECT_EQ(m().getTriggerId(12), 0);
    m().setTriggerForPlot(7, 12);
    m().setTriggerForPlot(8, 12);
    EXPECT_EQ(m().getTriggerId(12), 8) << "a later trigger of the plot replaces the earlier";

    const DupPlotVo* plot = m().getDupPlotVo(42);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->getId(), 42);
    EXPECT_EQ(plot->getPlotType(), DupPlotVo::kImagePrompt);
    EXPECT_EQ(m().getDupPlotVo(13), nullptr) << "the table has no row 13";
    EXPECT_EQ(m().getDupPlotVo(27)->getNextId(), 28);
}

TEST_F(DupModel, ExitParamsEndAtClientTimeAndResetKeepsWhatItShould) {
    int exitEvents = 0;
    struct Exit : Lifetime {
        int* n;
        void on() { ++*n; }
    } exit;
    exit.n = &exitEvents;
    m().addEventListener<&Exit::on>(DupMainManager::LocalEvent::EXIT_PARAMS_CHANGE, &exit);
    const int64_t now = t.ctx().gameManager().getClientTime();
    ExitParams p;
    p.time = 30;
    m().setExitParam(p);
    ASSERT_TRUE(m().getExitParam());
    // The time comes in as seconds left and is stored as a moment on the client clock: 30 becomes
    // now plus 30.
    EXPECT_EQ(m().getExitParam()->time, now + 30);
    EXPECT_EQ(m().getSceneWtWidth(), 225);

    // Fills each part of the model first, so the checks after the reset can tell what was cleared
    // from what was kept.
    m().parseDupInfoMsgData(kTowerScene, kTowerDup, 2, 0);
    m().parseDupStartTimeMsgData(5);
    m().parseDupStarMsgData({{1, 0, 0, 0, 1}}, kTowerDup);
    m().setPlot(4);
    m().setTriggerForPlot(9, 4);
    bag(0, 5, 5, {item(kPotion, 1)});
    m().parseDupFinishMsg(kTowerDup, 30, {item(kPotion, 1)}, {}, {});
    m().parseDupFailMsg(kTowerDup, {1}, 2);
    EXPECT_EQ(m().getCurDupData().id, kTowerDup);

    m().reset();
    EXPECT_EQ(m().getCurDupData().id, std::nullopt);
    EXPECT_EQ(m().getCurDupData().dupType, std::nullopt);
    EXPECT_EQ(m().getDupStarInfo(), nullptr);
    EXPECT_EQ(m().getPlot(), std::nullopt);
    // Kept: the countdown, trigger map, bag, records and exit parameters.
    EXPECT_EQ(m().getOddTime(), 5);
    EXPECT_EQ(m().getTriggerId(4), 9);
    EXPECT_EQ(m().getDupBag().propsList.size(), 1u);
    EXPECT_TRUE(m().getDupFinishInfo());
    EXPECT_TRUE(m().getDupFailInfo());
    EXPECT_TRUE(m().getExitParam());

    m().setExitParam(std::nullopt);
    EXPECT_FALSE(m().getExitParam());
    // One event for setting the parameters and one for clearing them; the reset in between sends
    // none.
    EXPECT_EQ(exitEvents, 2);
}

TEST(DupStar, DescriptionsFillTheirArguments) {
    const std::string lang = R"(return {
        [1] = { show = 1, string = "通关" },
        [2] = { show = 1, string = "{0}秒内击杀{1}" },
        [3] = { show = 1, string = "{0}抵抗失败不超过{1}次" },
    })";
    const std::string stars = R"(return {
        [1] = { lang = 1, args = {}, star_id = 11 },
        [2] = { lang = 2, args = {60, "首领"}, star_id = 12 },
        [3] = { lang = 3, args = {1, 4}, star_id = 13 },
    })";
    // The two small tables given here supply the texts and star rows, so the expected strings
    // depend on nothing else but the attribute name used for kind 6.
    ClientFixture t(FixtureOptions{.files = {{"config/language.tbl", lang}, {"config/test_stars.tbl", stars}}},
                    Start::NoWindows);
    DupStarVo plain;
    plain.parseDesc(6, ConfigManager::getConfig("test_stars", 1));
    EXPECT_EQ(plain.getDesc(), "通关") << "no arguments: the plain text, also for kind 6";
    EXPECT_EQ(plain.getStarId(), 11);
    DupStarVo timed;
    timed.parseDesc(2, ConfigManager::getConfig("test_stars", 2));
    // Arguments go in by position: 60 replaces {0} and the name replaces {1}.
    EXPECT_EQ(timed.getDesc(), "60秒内击杀首领");
    DupStarVo resist;
    // For kind 6 the first argument is an attribute id and is replaced by that attribute's name;
    // the second, 4, goes in as a plain number.
    resist.parseDesc(6, ConfigManager::getConfig("test_stars", 3));
    EXPECT_EQ(resist.getDesc(), AttConst::getAttStr(1) + "抵抗失败不超过4次");
    EXPECT_EQ(resist.getLanguageId(), 3);
    EXPECT_EQ(resist.getOrder(), 1);
}

} // namespace
