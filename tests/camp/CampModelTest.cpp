/*
 * Sends faction messages through the fixture's wire into the camp model and checks the values it
 * stores, its table lookups and the events it raises. Recorders turn dispatched events into text
 * lines, so a test can check what was raised, how often and with which argument. Constants and
 * table sizes need just a bare client, while the stateful tests share a fixture that can build
 * partial updates. Order matters in them: a whole faction record must arrive before a partial
 * update takes effect, and a recorder is cleared when the next expectation should cover later
 * events alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CampBusText.h"
#include "camp/CampWire.h"
#include "core/global/ConfigManager.h"
#include "core/global/CoreEvents.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/guide/model/GuideManager.h"

namespace {

using namespace camptest;
using Ev = CampManager::LocalEvent;
using CampConst::FlagKey;
namespace Key = CampConst::CampInfoAttrKey;

// The two recorders hear different senders: ear listens to the model's own events, bus to the
// client-wide level-up. Both are initialised from things the base class owns, which works because
// a base is constructed before the members of the derived struct.
struct CampModel : CampWire {
    BusRecorder ear{camp(), Ev::CAMP_INFO_UPDATE, Ev::FLAG_VALUE_CHANGE, Ev::CAMP_MEMBER_LIST_UPDATE,
                    Ev::CAMP_EVENT_LIST_UPDATE};
    BusRecorder bus{t.bus(), Event::CAMP_LEVEL_UP};

    // An update of the three lists.
    void update(std::vector<pt::pt_camp_kv> ints, std::vector<pt::pt_camp_kv_str> texts = {},
                std::vector<pt::pt_camp_kv> longs = {}) {
        // The caller picks the list and nothing here compares it with the key, so a test can send
        // a text key among the numbers on purpose.
        P::SC_CAMP_INFO_UPDATE m;
        for (const auto& x : ints) {
            *m.add_attr_list() = x;
        }
        for (const auto& x : texts) {
            *m.add_string_attr_list() = x;
        }
        for (const auto& x : longs) {
            *m.add_int64_attr_list() = x;
        }
        wire.receive(m);
    }
    static pt::pt_camp_kv_str text(int key, std::string value) {
        pt::pt_camp_kv_str r;
        r.set_key(key);
        r.set_value(std::move(value));
        return r;
    }
};

TEST(CampConstants, NamesColoursAndListsOfTheFactionConstants) {
    ClientFixture t{Start::NoWindows};
    // The ids just outside 1 to 3, and a negative one, must give empty results instead of a failed
    // lookup.
    for (int64_t id : {0, 4, -1}) {
        const CampConst::CampLogName log = CampConst::getCampNameForLog(id);
        EXPECT_EQ(log.name, "") << id;
        EXPECT_FALSE(log.colour.has_value()) << id;
        EXPECT_EQ(CampConst::getCampSimpleName(id), "") << id;
        EXPECT_FALSE(CampConst::isCamp(id)) << id;
    }
    const CampConst::CampLogName second = CampConst::getCampNameForLog(2);
    EXPECT_EQ(second.name, lang(70157));
    EXPECT_EQ(second.colour, std::optional<std::string>("#ff78f0"));
    EXPECT_EQ(CampConst::getCampSimpleName(3), lang(70150));

    std::vector<CampConst::AssistPlayType> order;
    for (const auto& tab : CampConst::getTypeList()) {
        order.push_back(tab.type);
        EXPECT_EQ(tab.tabLabel, CampConst::AssistPlayTypeName(tab.type));
    }
    using A = CampConst::AssistPlayType;
    // Compared as a whole, so moving a tab fails the test even when each label still fits its
    // type.
    EXPECT_EQ(order, (std::vector<A>{A::SingleBoss_CD, A::SingleBoss, A::WorldBoss, A::Mine, A::TaskDup}));

    EXPECT_EQ(CampConst::getMinePickaxTypeColor(0), std::nullopt);
    EXPECT_EQ(CampConst::getMinePickaxTypeColor(CampConst::MinePickaxType::Diamond), "#51fdff");
    const CampConst::StudyLineEntry* line = CampConst::findStudyLine("12_13");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(CampConst::studyLineImage(*line, false), "camp.study.line1_1.png");
    EXPECT_EQ(CampConst::studyLineImage(*line, true), "camp.study.line1.png");
    // "2_13" is the tail of "12_13", which was found above. The null result shows that a key must
    // match in full.
    EXPECT_EQ(CampConst::findStudyLine("2_13"), nullptr);
    // The icon is a C string, so its characters are compared and not its address. Faction 0 has an
    // icon of its own, although it has no name.
    EXPECT_STREQ(CampConst::CampIcon(3), "common2.Icon_71.png");
    EXPECT_STREQ(CampConst::CampIcon(0), "common2.Icon_83.png");
    EXPECT_EQ(CampConst::getTabShowList()[0].viewName, "CampActivityView");
}

// The row counts are exact for five tables, so adding or removing a row there means changing the
// number here. For war_introduce it is enough that something loads.
TEST(CampTables, TheSixShippedTablesLoad) {
    ClientFixture t{Start::NoWindows};
    EXPECT_EQ(ConfigManager::getCampDescConfig().size(), 3u);
    EXPECT_EQ(ConfigManager::getCampUpgradeConfig().size(), 50u);
    EXPECT_EQ(ConfigManager::getCampActivityConfig().size(), 5u);
    EXPECT_EQ(ConfigManager::getConfig("armorPreSale_config").size(), 8u);
    EXPECT_EQ(ConfigManager::getConfig("campLvl_shop").size(), 7u);
    EXPECT_GT(ConfigManager::getConfig("war_introduce").size(), 0u);
}

TEST_F(CampModel, LookupsOverTheFactionTables) {
    EXPECT_EQ(camp().getCampMaxLevel(), 50) << "the first call reads the table";
    const CampUpgradeCfgVo* five = camp().getCampUpgradeCfgVo(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->getUpgradeExp(), 7000);
    EXPECT_EQ(camp().getCampUpgradeCfgVo(50)->getUpgradeExp(), 184000);
    EXPECT_EQ(camp().getCampUpgradeCfgVo(20)->getUpgradeExp(), 27500);
    // The limit rises in steps and the new value already holds at the step's own level: 9 gives
    // 10, while 10 gives 20.
    EXPECT_EQ(camp().getCampUpgradeCfgVo(9)->getStudyPetMaxLev(), 10);
    EXPECT_EQ(camp().getCampUpgradeCfgVo(10)->getStudyPetMaxLev(), 20);
    EXPECT_EQ(camp().getCampUpgradeCfgVo(40)->getStudyPetMaxLev(), 60);
    EXPECT_EQ(camp().getCampUpgradeCfgVo(51), nullptr);

    EXPECT_EQ(camp().getCampName(1), "赤焰战盟");
    EXPECT_EQ(camp().getCampName(4), "");
    EXPECT_EQ(camp().getCampName(), "") << "without faction information";
    EXPECT_EQ(camp().getCampDescCfgVo(0), nullptr);
    EXPECT_EQ(camp().getCampDescCfgVo(2)->getRecommendAwardId(), 0);

    ASSERT_NE(camp().getShowArmorVo(), nullptr);
    EXPECT_EQ(camp().getShowArmorVo()->getCampLev(), 5) << "no information: the first row";
    EXPECT_EQ(camp().getCampArmorPreSaleList().front().getSpecialPartyLandId(), 2967);
    // With a record the row follows the faction's level: level 12 shows the row of level 15, which
    // still lies ahead, and not the first row of level 5.
    info(1, 12);
    EXPECT_EQ(camp().getShowArmorVo()->getCampLev(), 15);
    info(1, 45);
    EXPECT_EQ(camp().getShowArmorVo()->getCampLev(), 45) << "at or above the last: the last";
    EXPECT_EQ(camp().getCampName(), "赤焰战盟");

    using Items = std::vector<int64_t>;
    EXPECT_EQ(camp().getItemListByCampLev(10), (Items{1060006, 4000005}));
    // The level has to match exactly. Level 11 lies between two levels that have items and gets an
    // empty list, not the items of level 10.
    EXPECT_EQ(camp().getItemListByCampLev(11), Items{});
    EXPECT_EQ(camp().getItemListByCampLev(15), (Items{1060007, 4000003}));
    // The items depend on the player's career as well: the same level 10 now gives a different
    // list.
    t.module<RoleManager>().getRoleBaseVo().setCareer(2);
    EXPECT_EQ(camp().getItemListByCampLev(10), Items{1033101});

    const CampActivityCfgVo* war = camp().getActivityCfgVo(5);
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(war->getAwardId(0), 501);
    EXPECT_EQ(war->getAwardId(6), 507);
    // An index past the end is held at the last award. Index 0 gives 501 and index 6 gives 507, so
    // index 9 gives 507 again.
    EXPECT_EQ(war->getAwardId(9), 507);
    EXPECT_EQ(camp().getActivityCfgVo(1)->getAwardId(6), 62100);
    EXPECT_EQ(camp().getActivityCfgList().size(), 5u);
    EXPECT_EQ(camp().getActivityCfgVo(6), nullptr);
}

TEST_F(CampModel, WarRulesAreGroupedByTypeWhicheverLookupComesFirst) {
    // A single entry is asked for before the list of its type, so the entry must be found without
    // a list lookup having run first.
    const CampWarPlayVo* entry = camp().getActorVo(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getSubType(), 2);
    const auto& rules = camp().getWarSubTypeList(1);
    ASSERT_EQ(rules.size(), 2u);
    // Entry 1 has sub type 2, yet entry 2 stands first. Sorting by id would therefore fail here.
    EXPECT_EQ(rules[0]->getId(), 2) << "by ascending sub type";
    EXPECT_EQ(camp().getMaxCountByType(), 3u);
    EXPECT_EQ(camp().getShowWarPlayTypeList().size(), 2u);
    EXPECT_TRUE(camp().getWarSubTypeList(9).empty());
}

TEST_F(CampModel, InformationUpdatesFollowTheServer) {
    // A partial update cannot create the record: without a whole one it is dropped, and the
    // information stays null.
    update({kv(Key::Level, 9)});
    EXPECT_EQ(camp().getCampInfoVo(), nullptr);
    EXPECT_TRUE(ear.lines.empty()) << "before the first record nothing";

    info(1, 4);
    EXPECT_TRUE(camp().getWasInitData());
    EXPECT_EQ(camp().getCampInfoVo()->getMemberNum(), 12);
    ear.clear();
    update({kv(Key::KnighthoodPlayerName, 1)}, {}, {kv(Key::KnighthoodPlayerId, 123456789012)});
    EXPECT_EQ(ear.lines, std::vector<std::string>{"CAMP_INFO_UPDATE"}) << "keys 4 and 8 change nothing, raise once";
    EXPECT_EQ(camp().getCampInfoVo()->getLevel(), 4);

    // One message changes a field through each of the three lists. The experience of 9000000000
    // does not fit in 32 bits, which is why it travels in the 64-bit list. Going from level 4 to 5
    // raises the level-up once.
    update({kv(Key::Level, 5), kv(Key::CurExp, 300)}, {text(Key::Notice, "新公告")},
           {kv(Key::YesterdayExp, 9000000000)});
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CAMP_LEVEL_UP"});
    const CampInfoVo& vo = *camp().getCampInfoVo();
    EXPECT_EQ(vo.getLevel(), 5);
    EXPECT_EQ(vo.getCurExp(), 300);
    EXPECT_EQ(vo.getNotice(), "新公告");
    EXPECT_EQ(vo.getYesterdayExp(), 9000000000);
    // The bus recorder is not cleared from here on, so a size of 1 means that the earlier level-up
    // is still its sole line.
    update({kv(Key::Level, 5)});
    update({kv(Key::Level, 1)});
    EXPECT_EQ(bus.lines.size(), 1u) << "the same level and a change to 1 raise nothing";
    // The level goes from 1 to 8 here, but by a whole record, which sets the state without
    // announcing a rise.
    info(1, 8);
    EXPECT_EQ(bus.lines.size(), 1u) << "a whole record never raises it";

    // A key in the list of another type is skipped with an error, never read as that type.
    t.log().clear();
    ear.clear();
    // Both values sit in the wrong list. The notice and level 8 from the last whole record must
    // survive, and the update event is still raised once.
    update({kv(Key::Notice, 77)}, {text(Key::Level, "30")});
    EXPECT_EQ(camp().getCampInfoVo()->getNotice(), "公告");
    EXPECT_EQ(camp().getCampInfoVo()->getLevel(), 8);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"CAMP_INFO_UPDATE"});
    EXPECT_TRUE(t.log().contains("came as a number"));
    EXPECT_TRUE(t.log().contains("came as a text"));
}

TEST_F(CampModel, FlagsDistinguishNeverSetFromFalse) {
    EXPECT_FALSE(camp().getFlagValue(FlagKey::CampBoss));
    // Reading a flag that was never set also gives false, so the value cannot tell the two cases
    // apart. The event can: the first false is a change, the second is not.
    camp().setFlagValue(FlagKey::CampBoss, false);
    camp().setFlagValue(FlagKey::CampBoss, false);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"FLAG_VALUE_CHANGE 7"}) << "never set, then false: raised once";
    EXPECT_FALSE(camp().checkNeedShowRedPoint());
    camp().setFlagValue(FlagKey::Hall, true);
    EXPECT_TRUE(camp().checkNeedShowRedPoint());
    EXPECT_TRUE(camp().getFlagValue(FlagKey::Hall));

    info(2, 3);
    camp().setLandPrivilegeList({4, 5});
    ear.clear();
    camp().clear();
    EXPECT_TRUE(ear.lines.empty()) << "clear raises nothing";
    EXPECT_FALSE(camp().checkNeedShowRedPoint());
    EXPECT_FALSE(camp().getWasInitData());
    EXPECT_TRUE(camp().getLandPrivilegeList().empty());
    // The record outlives clear while the init mark does not, so a non-null record is no proof
    // that the data is initialised.
    ASSERT_NE(camp().getCampInfoVo(), nullptr) << "the information stays";
    // Hall was true before clear. Had clear merely stored false, setting false now would raise
    // nothing; the one event shows that the key itself was removed.
    camp().setFlagValue(FlagKey::Hall, false);
    EXPECT_EQ(ear.lines.size(), 1u) << "after clear the key is never set again";
}

TEST_F(CampModel, PagesAreStoredByNumberAndEventTextsFillWhatTheyHave) {
    P::SC_CAMP_MEMBER_LIST first;
    first.set_cur_page(1);
    auto* a = first.add_member_list();
    a->set_player_id(11);
    a->set_name("甲");
    a->set_is_online(1);
    wire.receive(first);
    // Page 1 comes twice, first with one member and then with two. Appending would give three
    // members; replacing gives two, led by player 12, whose unset online field reads as offline.
    P::SC_CAMP_MEMBER_LIST again;
    again.set_cur_page(1);
    again.add_member_list()->set_player_id(12);
    again.add_member_list()->set_player_id(13);
    wire.receive(again);
    ASSERT_NE(camp().getMemberList(1), nullptr);
    EXPECT_EQ(camp().getMemberList(1)->size(), 2u) << "a second page 1 replaces the first";
    EXPECT_EQ(camp().getMemberList(1)->front().getPlayerId(), 12);
    EXPECT_FALSE(camp().getMemberList(1)->front().getIsOnline());
    EXPECT_EQ(camp().getMemberList(2), nullptr);

    P::SC_CAMP_EVENT_INFO events;
    events.set_event_total_num(41);
    events.set_cur_page(3);
    auto* e = events.add_event_list();
    e->set_lang_id(17067);
    // The text has two places but gets one parameter, so {1} stays in the result.
    e->add_param_list("赤焰战盟");
    e->set_event_type(CampConst::EventFuncType::CampLand);
    e->add_event_type_param(905);
    wire.receive(events);
    EXPECT_EQ(camp().getEventTotalNum(), 41);
    const auto* page = camp().getEventList(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->front().getEventTypeParams(), std::vector<int64_t>{905});
    EXPECT_EQ(page->front().getText(), "你已离开赤焰战盟，加入{1}") << "a place without a text stays";
    EXPECT_EQ(ear.only("CAMP_MEMBER_LIST_UPDATE").size(), 2u);
    EXPECT_EQ(ear.only("CAMP_EVENT_LIST_UPDATE").size(), 1u);
    // Clearing drops the stored pages but keeps the total of 41, which came in the same message as
    // page 3.
    camp().clearEventDic();
    EXPECT_EQ(camp().getEventList(3), nullptr);
    EXPECT_EQ(camp().getEventTotalNum(), 41);
}

TEST_F(CampModel, TheGuideMovesOnOnlyFromTheStepItStandsAt) {
    GuideManager& guide = t.module<GuideManager>();
    EXPECT_FALSE(camp().goToNextGuide(1, 2, 1)) << "no guide runs";
    // The call names the step expected now, the next step and the guide. Guide 1 at step 1
    // therefore accepts (1, 2, 1), and a refused call leaves the step as it was.
    guide.setCurrentGuideTid(1);
    guide.setCurrentGuideStepId(1);
    EXPECT_FALSE(camp().goToNextGuide(2, 3, 1)) << "another step";
    EXPECT_FALSE(camp().goToNextGuide(1, 2, 4)) << "another guide";
    EXPECT_EQ(guide.getCurrentGuideStepId(), 1);
    EXPECT_TRUE(camp().goToNextGuide(1, 2, 1));
    EXPECT_EQ(guide.getCurrentGuideStepId(), 2);
    // The step passed is the current one and the guide matches too, so the missing record is the
    // one reason left to refuse.
    guide.setCurrentGuideTid(77);
    EXPECT_FALSE(camp().goToNextGuide(guide.getCurrentGuideStepId(), 3, 77)) << "a guide without a record";
}

} // namespace
