/*
 * Tests the data side of the faction assist: the manager is filled by server packets or direct
 * calls and then read back through its getters. Change events are recorded next to the values,
 * because listeners depend on when the manager speaks and when it stays silent. One group of
 * checks turns assist records into display lines and treats names from the server as plain text.
 * The rest covers order, cool-down and red point rules, and which data survives a new scene or a
 * reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_assist/CampAssistWire.h"
#include "core/common/Lifetime.h"
#include "core/utils/HtmlUtil.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/vo/CampAssistBossCDVo.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "CampMineProtocol.pb.h"

namespace {

using namespace assisttest;
using E = CampAssistManager::LocalEvent;
using RP = CampAssistManager::RedPointType;

// Adds nothing to the base; it gives the tests below a suite name of their own.
struct AssistData : AssistWire {};

// Hears the numbered target event with its three arguments.
struct TargetEar : Lifetime {
    std::vector<std::string> heard;
    void on(int oldState, int64_t oldTid, int reason) {
        heard.push_back(std::to_string(oldState) + " " + std::to_string(oldTid) + " " + std::to_string(reason));
    }
};

TEST_F(AssistData, TablesAreReadWholeAtConstruction) {
    const CampAssistAwardVo* step3 = assist().getAwardBaseVoByIndex(3);
    ASSERT_NE(step3, nullptr);
    EXPECT_EQ(step3->getTime(), 450);
    EXPECT_EQ(step3->getAwardId(), 1000002);
    EXPECT_EQ(step3->getCount(), 360);
    // An index or type outside the tables gives null rather than an empty row, so callers have to
    // check.
    EXPECT_EQ(assist().getAwardBaseVoByIndex(6), nullptr);
    const CampAssistTypeAwardVo* mine = assist().getAwardByType(int(Type::Mine));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getTid(), 10013);
    EXPECT_EQ(mine->getNum(), 25);
    ASSERT_NE(assist().getAwardByType(8), nullptr) << "rows without a type are kept";
    EXPECT_EQ(assist().getAwardByType(9), nullptr);
}

TEST_F(AssistData, PanelPutsTheOwnRequestFirstInItsTypeAndKeepsThePacketOrderOtherwise) {
    BusRecorder ear{assist(), E::ASSIST_INFO_UPDATE};
    // The first three arguments are help id, type and asking player. Among the mine requests 1, 3
    // and 4 only 4 is the own one, so it moves to the front while 1 and 3 keep their order.
    panel({request(1, Type::Mine, 10), request(2, Type::WorldBoss, 11), request(3, Type::Mine, 12),
           request(4, Type::Mine, kOwnId), request(5, Type::WorldBoss, kOwnId)});
    EXPECT_EQ(helpIds(Type::Mine), (std::vector<int64_t>{4, 1, 3}));
    EXPECT_EQ(helpIds(Type::WorldBoss), (std::vector<int64_t>{5, 2}));
    EXPECT_EQ(assist().getLastTime(), 600);
    EXPECT_EQ(assist().getMaxProgress(), 750);
    EXPECT_EQ(assist().getCurReputation(), 20);
    EXPECT_EQ(ear.lines.size(), 1u);

    panel({request(6, Type::TaskDup, 13)});
    EXPECT_TRUE(helpIds(Type::Mine).empty()) << "each panel replaces the whole list";
    EXPECT_EQ(helpIds(Type::TaskDup), (std::vector<int64_t>{6}));
    EXPECT_EQ(assist().getAssistList().at(int(Type::TaskDup))[0].getSceneTid(), SceneConst::CampTaskSceneTid);

    ear.clear();
    // An unknown help id changes nothing and so raises nothing; the known one below raises a
    // single event.
    assist().deleteHelpInfo(99);
    EXPECT_TRUE(ear.lines.empty());
    assist().deleteHelpInfo(6);
    EXPECT_TRUE(helpIds(Type::TaskDup).empty());
    EXPECT_EQ(ear.lines.size(), 1u);
}

TEST_F(AssistData, AwardRedPointFollowsProgressAndClaims) {
    BusRecorder ear{assist(), E::ASSIST_REPPOINT_CHANGE, E::ASSIST_GIFT_STATE_CHANGE};
    panel({}, 120);
    EXPECT_TRUE(assist().getRedPointState(RP::Award));
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"ASSIST_REPPOINT_CHANGE"}));
    // The same progress again re-evaluates nothing, even with a claim that would clear it.
    panel({}, 120, {1});
    EXPECT_TRUE(assist().getRedPointState(RP::Award));
    EXPECT_EQ(ear.lines.size(), 1u);
    // The claim in the panel is stored even though the red point was not worked out again, so the
    // two can disagree until the progress changes or another step is claimed.
    EXPECT_TRUE(assist().getAwardStatusByIndex(1));

    ear.clear();
    assist().setGiftState(1);
    EXPECT_TRUE(ear.lines.empty()) << "a claimed step raises nothing";
    panel({}, 260, {});
    EXPECT_TRUE(assist().getAwardStatusByIndex(1)) << "claimed marks stay until reset";
    EXPECT_TRUE(assist().getRedPointState(RP::Award)) << "step 2 is reached";
    assist().setGiftState(2);
    EXPECT_FALSE(assist().getRedPointState(RP::Award));
    // Both lines come from claiming step 2, the red point before the gift. The panel with 260
    // raised nothing, as the point was on already.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"ASSIST_REPPOINT_CHANGE", "ASSIST_GIFT_STATE_CHANGE"}));
    EXPECT_FALSE(assist().getAwardStatusByIndex(7)) << "not a step of the table";
}

// A red point that was never set differs from one set to false, so the first false is raised
// although nothing was lit. The second false is no change. A reset returns the point to never set,
// which makes two events in all.
TEST_F(AssistData, FirstSetOfARedPointAlwaysRaisesAlsoAfterReset) {
    BusRecorder ear{assist(), E::ASSIST_REPPOINT_CHANGE};
    assist().setRedPoint(RP::Award, false);
    assist().setRedPoint(RP::Award, false);
    EXPECT_EQ(ear.lines.size(), 1u);
    assist().reset();
    assist().setRedPoint(RP::Award, false);
    EXPECT_EQ(ear.lines.size(), 2u);
    EXPECT_FALSE(assist().getRedPointState());
}

TEST_F(AssistData, RequestCoolDownIsStrictAndAbsentRequestsPass) {
    EXPECT_TRUE(assist().isAssist(Type::WorldBoss));
    // Taken once as the base for all stamps, in milliseconds; the test does not advance the clock.
    // A wait of 10,000 is still refused and 10,001 passes, while a type without a stamp reads 0
    // and may ask.
    const int64_t now = t.ctx().game().getTimer();
    assist().setAssistTime(Type::WorldBoss, now - 10000);
    EXPECT_FALSE(assist().isAssist(Type::WorldBoss)) << "exactly 10,000 ms later";
    assist().setAssistTime(Type::WorldBoss, now - 10001);
    EXPECT_TRUE(assist().isAssist(Type::WorldBoss));
    assist().setAssistTime(Type::Mine, now - 150);
    EXPECT_FALSE(assist().isAssist(Type::Mine));
    EXPECT_EQ(assist().getAssistTime(Type::Mine), now - 150);
    EXPECT_EQ(assist().getAssistTime(Type::TaskDup), 0);
}

TEST_F(AssistData, DescriptionsPerTypeTakeServerTextAsPlainText) {
    MonsterBaseVo boss;
    boss.tid = 60101;
    boss.name = "炎魔";
    boss.level = 120;
    t.module<SceneManager>().addMonsterBaseData(boss);
    const std::string font = "<font color='#ff0000'>x</font>";
    const CampConst::CampLogName camp2 = CampConst::getCampNameForLog(2);
    struct Case {
        const char* name;
        A::pt_camp_help record;
        std::string desc;
    };
    // Each record names a text id and its parameters. A boss id must be a number as a whole:
    // 60101x is not cut down to 60101 but falls back to the texts for a missing boss. Mine amounts
    // are shortened to units of ten thousand, so 123456 becomes 12万, while 12abc stays as written.
    // An unreadable or unknown faction leaves its place empty, and the rest of the line is still
    // built.
    const std::vector<Case> cases{
        {"world boss by tid", request(1, Type::WorldBoss, 10, 16012, {"60101"}),
         LanguageUtil::getLanguage(16012, "炎魔", "120")},
        {"world boss without a template", request(12, Type::WorldBoss, 10, 16012, {"60199"}),
         LanguageUtil::getLanguage(16012, "name is nil", "9999")},
        {"world boss without a tid", request(2, Type::WorldBoss, 10, 16012, {"0"}),
         LanguageUtil::getLanguage(16012, "name is nil", "9999")},
        {"world boss tid not a number", request(3, Type::WorldBoss, 10, 16012, {"60101x"}),
         LanguageUtil::getLanguage(16012, "name is nil", "9999")},
        {"prison boss, a name with markup", request(4, Type::SingleBoss, 10, 16012, {font, "3"}),
         LanguageUtil::getLanguage(16012, HtmlUtil::escape(font), "3")},
        {"relive cut", request(5, Type::SingleBoss_CD, 10, 16012, {"甲", "4"}),
         LanguageUtil::getLanguage(16012, "甲", "4")},
        {"task dungeon ignores parameters", request(6, Type::TaskDup, 10, 16012, {"a", "b"}), lang(16012)},
        {"mine: faction, escaped name, shortened amount", request(7, Type::Mine, 10, 16013, {"2", font, "123456"}),
         LanguageUtil::getLanguage(16013, HtmlUtil::color(camp2.name, camp2.colour), HtmlUtil::escape(font),
                                   "12万")},
        {"mine: faction not a number, amount left as written",
         request(8, Type::Mine, 10, 16013, {"two", "乙", "12abc"}),
         LanguageUtil::getLanguage(16013, "", "乙", "12abc")},
        {"mine: unknown faction", request(9, Type::Mine, 10, 16013, {"7", "乙"}),
         LanguageUtil::getLanguage(16013, "", "乙")},
        {"unknown type", request(10, Type(9), 10, 16013, {"x"}), "play type is nil ： type = 9"},
    };
    for (const Case& c : cases) {
        CampAssistVo vo;
        vo.parseServierMsg(t.ctx(), c.record);
        EXPECT_EQ(vo.getPlayDesc(), c.desc) << c.name;
    }
    // The literal markup shows as written: no font tag survives in the prison line.
    CampAssistVo vo;
    vo.parseServierMsg(t.ctx(), request(11, Type::SingleBoss, 10, 16012, {font}));
    EXPECT_EQ(vo.getPlayDesc().find("<font"), std::string::npos);
}

TEST_F(AssistData, ThankWindowLinePerType) {
    CampMineProtocol::SC_CAMP_MINE_LOG logs;
    logs.set_is_init(1);
    auto* log = logs.add_loglist();
    log->set_id(77);
    log->set_type(CampConst::MineLogType::BeLoot);
    log->set_player_name("<b>丙</b>");
    wire.receive(logs);
    // The text is asked for with the type the manager stored from the packet, so each check covers
    // the reading of the packet as well as the line.
    auto helpers = [&](Type type, int64_t other) {
        A::SC_CAMP_HELP_THANK_PANEL m;
        m.set_type(int(type));
        m.set_other_data(other);
        *m.add_player_info() = player(20);
        wire.receive(m);
        return assist().getDescByAssistHelp(assist().getCusHelpType());
    };
    EXPECT_EQ(helpers(Type::SingleBoss, 0), LanguageUtil::getLanguage(16007, lang(70146)));
    EXPECT_EQ(helpers(Type::WorldBoss, 0), LanguageUtil::getLanguage(16007, lang(70155)));
    EXPECT_EQ(helpers(Type::SingleBoss_CD, 0), lang(16006));
    EXPECT_EQ(helpers(Type::TaskDup, 0), lang(17184));
    // The packet carries only the log id 77; the name comes from the mine log received above and
    // is escaped for display.
    EXPECT_EQ(helpers(Type::Mine, 77), LanguageUtil::getLanguage(16016, HtmlUtil::escape("<b>丙</b>")));
    EXPECT_EQ(helpers(Type::Mine, 78), "") << "no such mine log";
    EXPECT_EQ(assist().getDescByAssistHelp(0), "error：type = 0");
    // Six thank packets came in with one helper each, so each replaced the list before it.
    EXPECT_EQ(assist().getHelperList().size(), 1u);
}

TEST_F(AssistData, AssistStateRaisesOnEveryPacketAndANormalSceneEmptiesIt) {
    TargetEar ear;
    assist().addEventListener<&TargetEar::on>(E::ASSIST_TARGET_CHANGE, &ear);
    isHelping(CampConst::AssistFightState::Assist, 60101);
    isHelping(CampConst::AssistFightState::Assist, 60101, 1);
    // The event tells what was before: the first has nothing behind it and gives zeros, the second
    // reports the state and target of the first packet. It is raised although both stay the same.
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"0 0 0", "1 60101 1"}));
    EXPECT_TRUE(assist().isAssistState());
    letter(30, "多谢");
    A::SC_CAMP_HELP_SELF_BOSS_HELPER_LIST helpers;
    *helpers.add_player_base() = player(31);
    wire.receive(helpers);
    ASSERT_EQ(assist().getRealTimePlayerList().size(), 1u);

    t.module<SceneManager>().setCurSceneBaseVo({2001, SceneConst::SceneType::WorldBoss, false});
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_TRUE(assist().isAssistState()) << "a boss scene keeps the state";
    // The boss scene already empties the helper list, earlier than the state, which waits for a
    // normal scene.
    EXPECT_TRUE(assist().getRealTimePlayerList().empty());

    t.module<SceneManager>().setCurSceneBaseVo({kFieldScene, SceneConst::SceneType::Normal, false});
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    EXPECT_FALSE(assist().isAssistState());
    EXPECT_FALSE(assist().getStateInfo().has_value());
    ASSERT_NE(assist().getLetterInfo(), nullptr) << "letters stay";
    assist().removeEventListener<&TargetEar::on>(E::ASSIST_TARGET_CHANGE, &ear);
}

TEST_F(AssistData, LettersQueueOldestFirst) {
    BusRecorder ear{assist(), E::ASSIST_THANKS_LIST_CHANGE};
    assist().removeFirstLetter();
    EXPECT_TRUE(ear.lines.empty());
    letter(40, "一");
    letter(41, "二");
    ASSERT_NE(assist().getLetterInfo(), nullptr);
    EXPECT_EQ(assist().getLetterInfo()->talkStr, "一");
    EXPECT_EQ(assist().getLetterInfo()->player.getPlayerID(), 40);
    assist().removeFirstLetter();
    EXPECT_EQ(assist().getLetterInfo()->talkStr, "二");
    assist().removeFirstLetter();
    EXPECT_EQ(assist().getLetterInfo(), nullptr);
    // Two letters in and two out make four events; the removal from the empty queue added none.
    // Reading a letter does not take it out.
    EXPECT_EQ(ear.lines.size(), 4u);
}

TEST_F(AssistData, ResetEmptiesTheStateButKeepsReadsAndTables) {
    panel({request(1, Type::Mine, 10)}, 300, {1});
    isHelping(1, 60101);
    letter(40, "一");
    // Stamped with the current time, so the type would be refused now; it can pass after the reset
    // only if the stamp was dropped.
    assist().setAssistTime(Type::WorldBoss, t.ctx().game().getTimer());
    assist().readAssistMsg(1);
    assist().setLeaderId(55);
    A::SC_CAMP_HELP_END end;
    end.set_camp_help_result(CampConst::AssistResultState::SUCCESS);
    end.set_award(9);
    wire.receive(end);

    assist().reset();
    EXPECT_TRUE(assist().getAssistList().empty());
    EXPECT_FALSE(assist().isAssistState());
    EXPECT_EQ(assist().getLetterInfo(), nullptr);
    EXPECT_TRUE(assist().isAssist(Type::WorldBoss));
    EXPECT_FALSE(assist().getAwardStatusByIndex(1));
    EXPECT_EQ(assist().getProgress(), 0);
    EXPECT_EQ(assist().getAssistResultState(), CampConst::AssistResultState::FAIL);
    EXPECT_EQ(assist().getAssistResultAward(), 0);
    EXPECT_TRUE(assist().isReadAssistMsg(1));
    EXPECT_EQ(assist().getLeaderId(), 55);
    EXPECT_EQ(assist().getMaxProgress(), 750);
    EXPECT_NE(assist().getAwardBaseVoByIndex(1), nullptr);
}

TEST(CampAssistBossCD, MissingFieldsCountAsZero) {
    CampAssistBossCDVo vo;
    EXPECT_FALSE(vo.getState().has_value());
    // The values are number, maximum and time in that order, and the empty middle one reads as 0.
    // Before the first parse the state is empty, which cannot be mistaken for a type.
    vo.parseServierMsg(CampConst::SingleBossCDType::START, {3, std::nullopt, 120}, 60101);
    EXPECT_EQ(vo.getState(), CampConst::SingleBossCDType::START);
    EXPECT_EQ(vo.getNum(), 3);
    EXPECT_EQ(vo.getMaxNum(), 0);
    EXPECT_EQ(vo.getSubTime(), 120);
}

} // namespace
