/*
 * Exercises the camp war battle HUD, the guide that sets map marks and music, and the damage panel
 * against a running client fixture. Tests push state, door, score and hurt data into the war
 * manager, or raise bus events, then read back widgets, map points, sounds and recorded events.
 * Client time moves when a test calls advance, so timed effects are checked just past their
 * length. WarHud holds the shared client, war scene and start listener, and the guide and trace
 * fixtures build on it. Camp 2 is the player's own side throughout, which decides the expected
 * gates, row colours and marks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CampWarProtocol.pb.h"
#include "camp_war/CampWarScene.h"
#include "core/common/Lifetime.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/audio/model/vo/AudioVo.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/CampWarGuideController.h"
#include "game/campWar/view/CampWarSceneView.h"
#include "game/campWar/view/CampWarTraceView.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"
#include "game/makeUp/MakeUpEvents.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/ReliveConst.h"
#include "game/role/model/AutoFightManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/vo/SceneBaseVo.h"

// Gives recorded lines the revive type as a plain number, so that the end-of-war test can compare
// against "RELIVE_OPT 1".
inline std::string busText(const BusRecorder&, ReliveConst::RELIVE_TYPE t) { return std::to_string(int(t)); }

namespace {
using namespace campwartest;
// The two ids must differ: the guide test enters the first, then moves to the second and checks
// that the first one's map points are gone.
constexpr int64_t kSceneHudTestWarScene = 30001;
constexpr int64_t kSceneHudTestFieldScene = 10001;

// Keeps the payload of each START_AUTO_FIGHT in order of arrival. An empty optional is a start
// without a destination, as when auto-battle resumes; a filled one carries a position and a
// monster type. The second argument is ignored.
struct Heard : Lifetime {
    std::vector<std::optional<AutoFightVo>> starts;
    void onStart(const std::optional<AutoFightVo>& vo, const std::optional<bool>&) { starts.push_back(vo); }
};

// Declaration order matters: the war scene is built from the client, so the client has to come
// first, and members are destroyed in reverse.
struct WarHud : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    WarScene w{t};
    Heard heard;

    // Both camp values are set to 2, so gate 2 counts as the own gate and camp 2 as the own
    // faction. The listener goes on after the half second has passed, so a start raised while
    // settling would not be counted.
    void SetUp() override {
        w.role().setCamp(2);
        w.role().setBattleCamp(2);
        t.advance(0.5);
        t.bus().addEventListener<&Heard::onStart>(Event::START_AUTO_FIGHT, &heard);
    }
    // Runs before the members are destroyed, so the listener comes off while both it and the bus
    // still exist.
    void TearDown() override { t.bus().removeEventListener<&Heard::onStart>(Event::START_AUTO_FIGHT, &heard); }
    CampWarManager& war() { return w.war(); }
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    // The scene data is replaced before the event goes out, so handlers that read the current
    // scene see the new one. The short wait lets follow-up work run before the test looks.
    void enter(SceneConst::SceneType type, int64_t tid) {
        w.scene().setCurSceneBaseVo({tid, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.1);
    }
    // Opens a view by its module name and gives it 0.05 s before looking it up. The result is null
    // when the view is not open or is of another type, hence the assertions in the callers. Ask
    // again after a close and reopen instead of keeping the old pointer.
    template <class V>
    V* open() {
        t.ui().open(std::string(V::kModuleName));
        t.advance(0.05);
        return dynamic_cast<V*>(t.ui().getOpenedUI(V::kModuleName));
    }
    // Searches inside a named area, because the same widget name can occur in several areas:
    // labText, for one, is sought in both messageItem and guideItem. The area itself must exist in
    // the view.
    template <class W = engine::Widget>
    std::shared_ptr<W> part(const View& v, std::string_view area, std::string_view name) {
        return v.getWidget(std::string(area))->seek<W>(name);
    }
    // The gates of the table, those listed standing or fallen.
    void doors(std::initializer_list<P::pt_camp_war_door> list, bool init) { war().updateCampWarDoor(listOf(list), init); }
    // Returns copies of one scene's points of the given kind, in the manager's order, so effect
    // marks and pictures can be counted apart.
    std::vector<MiniMapManager::EffectPoint> points(int64_t scene, MiniMapConsts::EffectPointType kind) {
        std::vector<MiniMapManager::EffectPoint> out;
        for (const auto& p : t.module<MiniMapManager>().getEffectPointListByMapId(scene)) {
            if (p.type == kind) {
                out.push_back(p);
            }
        }
        return out;
    }
};

TEST_F(WarHud, CountdownShowsTheStageAndTheSecondStageMarkOutlivesAClose) {
    war().setState(S::Step_1);
    // The end time is an absolute client time in seconds. 119 s ahead is 1 minute 59, so the label
    // reads "01：59", with a full-width colon.
    war().setCurStateEndTime(now() + 119);
    CampWarSceneView* hud = open<CampWarSceneView>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(part(*hud, "topArea", "stepEndTimeArea")->isVisible());
    EXPECT_EQ(part<engine::Picture>(*hud, "stepEndTimeArea", "imgIcon")->getTexture(), "campWar_step1_endTxt.png");
    EXPECT_EQ(part<engine::Label>(*hud, "stepEndTimeArea", "labTime")->getText(), "01：59");
    EXPECT_FALSE(part(*hud, "topArea", "normalTimeArea")->isVisible());

    BusRecorder rec(t.bus(), Event::CAMP_WAR_ROUND_START);
    // Starts a switch of 3 s; the HUD is then refreshed by hand so that the areas can be checked
    // without waiting.
    war().changeTimerNotify(3);
    hud->updateTimeArea();
    EXPECT_TRUE(part(*hud, "topArea", "secondBeginTimeArea")->isVisible());
    EXPECT_FALSE(part(*hud, "topArea", "stepEndTimeArea")->isVisible());
    // Staying closed for 5 s outlasts the 3 s switch. The round start is therefore overdue and is
    // raised by the reopening, which also clears the mark.
    t.ui().close(CampWarSceneView::kModuleName);
    t.advance(5);
    EXPECT_TRUE(rec.lines.empty()) << "nobody ends the switch while the HUD is closed";
    hud = open<CampWarSceneView>();
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_FALSE(hud->getSecondMark());
    // Waits another full switch length to show that the reopened HUD does not raise the event a
    // second time.
    t.advance(3);
    EXPECT_EQ(rec.lines.size(), 1u) << "raised exactly once";
}

TEST_F(WarHud, ScoreBarsCapTheirFillAndPlaceTheirLabels) {
    war().setState(S::Step_1);
    // 25000 lies above the bar's limit: the fill stops at 20000 while the label still shows the
    // full 25000. Camp 2 with 0 covers the empty bar.
    war().updateCampWarScore(listOf({score(1, 25000), score(2, 0), score(7, 50)}), true);
    CampWarSceneView* hud = open<CampWarSceneView>();
    ASSERT_NE(hud, nullptr);
    // Bar widgets count from 1 but score effects count from 0, so getScoreEffect(0) belongs to
    // camp1.
    auto bar = [&](int i) { return hud->getWidget("camp" + std::to_string(i)); };
    auto pb1 = bar(1)->seek<engine::ProgressBar>("pb");
    auto lab1 = bar(1)->seek<engine::Label>("labScore");
    EXPECT_DOUBLE_EQ(pb1->getValue(), 20000);
    EXPECT_EQ(lab1->getText(), "25000");
    // The label follows the fill but may not pass x 255. At a score of 0 it sits exactly at the
    // bar's left edge, as checked for camp 2.
    EXPECT_LE(lab1->getPositionX(), 255);
    EXPECT_GT(lab1->getPositionX(), pb1->getPositionX());
    EXPECT_NE(hud->getScoreEffect(0), nullptr);
    auto pb2 = bar(2)->seek<engine::ProgressBar>("pb");
    EXPECT_DOUBLE_EQ(bar(2)->seek<engine::Label>("labScore")->getPositionX(), pb2->getPositionX());
    EXPECT_EQ(hud->getScoreEffect(1), nullptr);

    // Sends camp 1 alone, down from 25000 to 0, so the glow has to be removed and the label has to
    // move back.
    war().updateCampWarScore(listOf({score(1, 0)}), false);
    hud->updateTopCampScore();
    EXPECT_EQ(hud->getScoreEffect(0), nullptr) << "a score of 0 disposes the glow";
    EXPECT_DOUBLE_EQ(lab1->getPositionX(), pb1->getPositionX());

    // The trace panel never reported: counted as collapsed.
    t.advance(0.3);
    const double layoutX = 930;
    EXPECT_DOUBLE_EQ(hud->getWidget("wtStatistic")->getPositionX(), layoutX + CampWarSceneView::kStatisticShift);
    t.ui().close(CampWarSceneView::kModuleName);
    t.advance(0.1);
    EXPECT_EQ(hud->getScoreEffect(0), nullptr);
}

TEST_F(WarHud, ObjectiveAsksItsHpShowsRepliesAndSendsAutoBattleThere) {
    war().setState(S::Step_1);
    doors({door(2, 0)}, true);
    // The recorder exists before the HUD opens, so the request made on opening is counted too.
    BusRecorder rec(t.bus(), Event::GET_CAMP_WAR_ELEMENT_HP);
    CampWarSceneView* hud = open<CampWarSceneView>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->getObjectiveId().has_value());
    const int64_t id = *hud->getObjectiveId();
    EXPECT_EQ(id, 2) << "the own side's gate";
    EXPECT_EQ(part<engine::Picture>(*hud, "towerArea", "imgDes")->getTexture(), "campWar_sceneTowerDes1.png");
    // Later counts are taken against this number, because how many requests opening makes is not
    // fixed beyond at least one.
    const size_t asked = rec.lines.size();
    EXPECT_GE(asked, 1u);
    t.advance(3);
    EXPECT_GE(rec.lines.size(), asked + 3) << "once a second";

    auto hp = part<engine::Label>(*hud, "towerArea", "labHp");
    // 1 of 3 is 33.33 percent, cut to two decimals, while 3 of 3 reads "100%" without decimals.
    hud->updateTowerHp(id, 1, 3);
    EXPECT_EQ(hp->getText(), "33.33%");
    hud->updateTowerHp(id + 1, 3, 3);
    EXPECT_EQ(hp->getText(), "33.33%") << "another element's reply changes nothing";
    hud->updateTowerHp(id, 3, 3);
    EXPECT_EQ(hp->getText(), "100%");
    // A maximum of 0 must give "0%" and not a division by zero.
    hud->updateTowerHp(id, 3, 0);
    EXPECT_EQ(hp->getText(), "0%");

    // Tapping the area starts auto-battle with a filled payload: the position and monster type
    // must equal those in the table row of the current objective.
    t.tap(*hud->getWidget("towerArea"));
    ASSERT_EQ(heard.starts.size(), 1u);
    ASSERT_TRUE(heard.starts[0].has_value());
    const CampWarElementBaseVo* row = war().getElementBaseVo(id);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(heard.starts[0]->xPos, double(row->posX()));
    EXPECT_DOUBLE_EQ(heard.starts[0]->yPos, double(row->posY()));
    EXPECT_EQ(heard.starts[0]->monsterTid.single(), row->monTid());
    EXPECT_TRUE(heard.starts[0]->isMeetFight);

    // Nothing standing for the player: no objective, no more asks.
    doors({door(2, 1)}, false);
    // With gate 2 reported fallen and the war at its end, no objective is left. The refresh must
    // hide the area and stop the requests each second.
    war().setState(S::End);
    hud->infoUpdate();
    EXPECT_FALSE(hud->getObjectiveId().has_value());
    EXPECT_FALSE(hud->getWidget("towerArea")->isVisible());
    const size_t after = rec.lines.size();
    t.advance(2);
    EXPECT_EQ(rec.lines.size(), after);
}

TEST_F(WarHud, NoticesPlayOneAtATimeInArrivalOrder) {
    war().setState(S::Step_1);
    CampWarSceneView* hud = open<CampWarSceneView>();
    ASSERT_NE(hud, nullptr);
    auto kill = hud->getWidget("killMsgArea");
    const std::vector<CampWarKillPlayer> two{{"甲", 1, 0}, {"乙", 3, 0}};
    // The first notice starts at once and the other two wait, so queuedCount is 2: it leaves out
    // the one being played.
    for (int i = 0; i < 3; ++i) {
        hud->showKillInfo(1, 2, 3 + i, two);
    }
    EXPECT_TRUE(kill->isVisible());
    EXPECT_EQ(hud->queuedCount(), 2u);
    EXPECT_EQ(part<engine::Label>(*hud, "killMsgArea", "labLeftName")->getText(), "甲");
    EXPECT_EQ(part<engine::Picture>(*hud, "killMsgArea", "imgType")->getTexture(), "campWar_killType2.png");
    // Each notice lasts 5 s. The extra 0.1 s puts the checks at 5.1, 10.1 and 15.1 s, just after
    // each change, so none falls on the boundary.
    t.advance(5.1);
    EXPECT_EQ(hud->queuedCount(), 1u);
    EXPECT_TRUE(hud->isPlaying());
    t.advance(5);
    EXPECT_EQ(hud->queuedCount(), 0u);
    EXPECT_TRUE(hud->isPlaying());
    t.advance(5);
    EXPECT_FALSE(hud->isPlaying()) << "15 s in all";
    EXPECT_FALSE(kill->isVisible());

    // A notice with one player leaves the other side empty and still shows.
    hud->showKillInfo(2, 1, 1, {{"甲", 1, 0}});
    EXPECT_EQ(part<engine::Label>(*hud, "killMsgArea", "labRightName")->getText(), "");
    EXPECT_EQ(part<engine::Picture>(*hud, "killMsgArea", "imgLeftHead")->getTexture(), "campWar_killRobHead1.png");
    t.advance(5.1);
    EXPECT_FALSE(hud->isPlaying());

    ChatManager& chat = t.module<ChatManager>();
    namespace C = ChatConsts;
    // Same channel as the next message but another location, so it is the location that decides
    // whether the HUD shows it.
    chat.parseSystemMsg(C::id(C::Channels::System), "别处", C::id(C::ChatLocation::SystemBox), false, 0, 999, 0, {});
    EXPECT_FALSE(hud->isPlaying()) << "only the lower centre's notices";
    chat.parseSystemMsg(C::id(C::Channels::System), "城门告急", C::id(C::ChatLocation::CenterDown), false, 0, 999, 0,
                        {});
    EXPECT_TRUE(hud->getWidget("messageItem")->isVisible());
    EXPECT_NE(part<engine::RichLabel>(*hud, "messageItem", "labText")->getText().find("城门告急"), std::string::npos);
    const std::vector<std::string> sounds = t.soundsPlayed();
    ASSERT_FALSE(sounds.empty());
    // Looks for the name within the last sound played, so a path or extension around it does not
    // matter.
    EXPECT_NE(sounds.back().find("ui_jinggao"), std::string::npos);
}

TEST_F(WarHud, ArmourTipShowsForAMountOutsideTheEndAndLeavesOnTheNextChange) {
    war().setState(S::End);
    CampWarSceneView* hud = open<CampWarSceneView>();
    ASSERT_NE(hud, nullptr);
    auto tip = hud->getWidget("makeUpTip");
    w.role().setMakeUpID(5);
    EXPECT_FALSE(tip->isVisible()) << "none at the end";
    // Goes back to 0 while the war is still at its end, so the tip seen below can come only from
    // the change to 6.
    w.role().setMakeUpID(0);
    war().setState(S::Step_1);
    w.role().setMakeUpID(6);
    EXPECT_TRUE(tip->isVisible());
    t.advance(1);
    // The tip for 6 is still up when 7 arrives. The change hides it instead of showing a new one,
    // and 0.4 s covers the slide.
    w.role().setMakeUpID(7);
    t.advance(0.4);
    EXPECT_FALSE(tip->isVisible()) << "a second change slides it out";
}

TEST_F(WarHud, FindHintBlinksWhileAutoBattleIsOff) {
    war().setState(S::Step_1);
    doors({door(2, 0)}, true);
    CampWarSceneView* hud = open<CampWarSceneView>();
    ASSERT_NE(hud, nullptr);
    auto find = part(*hud, "towerArea", "imgFind");
    EXPECT_TRUE(find->isVisible());
    EXPECT_NE(hud->getFindEffect(), nullptr);
    t.advance(2.1);
    EXPECT_LT(find->getOpacity(), 1.0) << "fading";
    // Switching auto-battle takes effect at once, with no time advanced. Turning it off again
    // starts the blink afresh at full opacity, not at the faded value it had reached.
    t.module<AutoFightManager>().setIsAutoFight(true);
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(hud->getFindEffect(), nullptr);
    t.module<AutoFightManager>().setIsAutoFight(false);
    EXPECT_TRUE(find->isVisible());
    EXPECT_DOUBLE_EQ(find->getOpacity(), 1.0);
}

struct WarGuide : WarHud {
    CampWarGuideController& guide() { return t.module<CampWarGuideController>(); }
    // Gives an empty string when no music plays, so a comparison fails cleanly instead of reading
    // through null.
    std::string playing() {
        const AudioVo* vo = t.module<SceneBGMManager>().getPlayingBGM();
        return vo ? vo->getId() : std::string();
    }
    engine::Vector2 rowPos(int64_t id) {
        const CampWarElementBaseVo* row = war().getElementBaseVo(id);
        return row ? engine::Vector2{double(row->posX()), double(row->posY())} : engine::Vector2{};
    }
    // Demands exactly one effect mark, so moving to a new target has to remove the old mark. The
    // target held by the war manager must agree with what the map shows.
    void expectMark(const engine::Vector2& pos, const char* effect, int target) {
        const auto marks = points(kSceneHudTestWarScene, MiniMapConsts::EffectPointType::Effect);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_DOUBLE_EQ(marks[0].pos.x, pos.x);
        EXPECT_DOUBLE_EQ(marks[0].pos.y, pos.y);
        EXPECT_EQ(marks[0].effectId, effect);
        EXPECT_EQ(war().getGudieTarget(), target);
    }
};

TEST_F(WarGuide, FirstStageMarksTheOwnGateThenTheTower) {
    war().setState(S::Step_1);
    doors({door(2, 0)}, true);
    enter(SceneConst::SceneType::CampWar, kSceneHudTestWarScene);
    EXPECT_TRUE(guide().isEntered());
    EXPECT_EQ(playing(), "music_MZ_1");
    expectMark(rowPos(2), "8301", CampWarConst::GuideTarget::One);
    EXPECT_EQ(points(kSceneHudTestWarScene, MiniMapConsts::EffectPointType::Picture).size(), 3u);
    // Reporting the own gate as fallen moves the mark to tower 24, with a different effect and the
    // second target. No scene change is needed.
    doors({door(2, 1)}, false);
    expectMark(rowPos(CampWarConst::TowerID::ID_24), "8303", CampWarConst::GuideTarget::Two);
}

TEST_F(WarGuide, ANewTargetShowsItsTextOverTheOpenHudOnly) {
    war().setState(S::Step_1);
    doors({door(2, 0)}, true);
    // The HUD is opened before the scene is entered, so it is there to show the text when the
    // guide picks its first target.
    CampWarSceneView* hud = open<CampWarSceneView>();
    ASSERT_NE(hud, nullptr);
    enter(SceneConst::SceneType::CampWar, kSceneHudTestWarScene);
    auto item = hud->getWidget("guideItem");
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->seek<engine::Label>("labText")->getText(), LanguageUtil::getLanguage(20073));
    t.advance(4.1);
    EXPECT_FALSE(item->isVisible()) << "zoomed in, held, shrunk away";
    // The report repeats gate 2 as standing, so the target is unchanged and the text must not come
    // back.
    doors({door(2, 0)}, false);
    EXPECT_FALSE(item->isVisible()) << "the same target again shows nothing";
}

TEST_F(WarGuide, SecondStageWaitsForAGateReportAndPausesOverTheSwitch) {
    war().setState(S::Step_2);
    // This first list is sent as an initial one and sets no mark; the later update, sent with
    // false, does. Of the two standing gates, 4 is the one marked.
    doors({door(4, 0), door(5, 0)}, true);
    enter(SceneConst::SceneType::CampWar, kSceneHudTestWarScene);
    EXPECT_EQ(playing(), "music_MZ_2");
    EXPECT_FALSE(points(kSceneHudTestWarScene, MiniMapConsts::EffectPointType::Picture).empty()) << "pictures at once";
    EXPECT_TRUE(points(kSceneHudTestWarScene, MiniMapConsts::EffectPointType::Effect).empty()) << "the mark waits";
    doors({door(4, 0)}, false);
    expectMark(rowPos(4), "8301", CampWarConst::GuideTarget::Three);

    // The tower falls with auto-battle off: the round start marks again but starts nothing.
    BusRecorder rec(t.bus(), Event::STOP_AUTO_FIGHT);
    // The fall of the tower opens the switch: auto-battle is stopped and the mark is cleared. Gate
    // reports are then ignored until the round start restores the mark.
    war().destorySpecialTowerNotify(1, 10);
    EXPECT_EQ(rec.lines.size(), 1u);
    EXPECT_TRUE(points(kSceneHudTestWarScene, MiniMapConsts::EffectPointType::Effect).empty());
    doors({door(4, 0)}, false);
    EXPECT_TRUE(points(kSceneHudTestWarScene, MiniMapConsts::EffectPointType::Effect).empty()) << "nothing during the switch";
    t.bus().dispatchEvent(Event::CAMP_WAR_ROUND_START);
    expectMark(rowPos(4), "8301", CampWarConst::GuideTarget::Three);
    EXPECT_TRUE(heard.starts.empty());

    // With auto-battle on at the fall it resumes at the round start.
    t.module<AutoFightManager>().setIsAutoFight(true);
    war().destorySpecialTowerNotify(1, 10);
    // Auto-battle is off again by the round start, so the resume must rest on what was noted when
    // the tower fell. The heard start is empty: it continues without a set destination.
    t.module<AutoFightManager>().setIsAutoFight(false);
    t.bus().dispatchEvent(Event::CAMP_WAR_ROUND_START);
    ASSERT_EQ(heard.starts.size(), 1u);
    EXPECT_FALSE(heard.starts[0].has_value());

    // Leaving mid-war takes this guide's points off the left scene's map; the music stays.
    enter(SceneConst::SceneType::Normal, kSceneHudTestFieldScene);
    EXPECT_FALSE(guide().isEntered());
    EXPECT_TRUE(t.module<MiniMapManager>().getEffectPointListByMapId(kSceneHudTestWarScene).empty());
    EXPECT_TRUE(t.module<SceneBGMManager>().isPlaying("music_MZ_2"));
}

TEST_F(WarGuide, TheEndStopsAutoBattleRevivesAndTakesTheMusicOff) {
    war().setState(S::Step_1);
    enter(SceneConst::SceneType::CampWar, kSceneHudTestWarScene);
    t.ui().close(CampWarSceneView::kModuleName);
    // The role is dead when the end arrives, so a revive is expected as well. The comparison fixes
    // the order too: the stop comes before the revive.
    w.role().setDead(true);
    BusRecorder rec(t.bus(), Event::STOP_AUTO_FIGHT, Event::RELIVE_OPT);
    war().setState(S::End);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"STOP_AUTO_FIGHT", "RELIVE_OPT 1"}));
    // Goes through the tracks of all stages, since a leftover from an earlier stage would be as
    // wrong as the current one.
    for (const char* id : {"music_MZ_Pre", "music_MZ_1", "music_MZ_2"}) {
        EXPECT_FALSE(t.module<SceneBGMManager>().isPlaying(id)) << id;
    }
    EXPECT_TRUE(t.module<MiniMapManager>().getEffectPointListByMapId(kSceneHudTestWarScene).empty());
}

TEST_F(WarGuide, AMountResumesAutoBattleThroughOneListener) {
    t.module<AutoFightManager>().setIsAutoFight(true);
    // The guide may hold other handlers already, so the checks compare with this count and not
    // with a fixed number.
    const size_t before = guide().globalHandlerCount();
    t.bus().dispatchEvent(Event::READY_TO_MAKE_UP);
    // A second ready event before completion must not add another listener, or auto-battle would
    // start twice on completion.
    t.bus().dispatchEvent(Event::READY_TO_MAKE_UP);
    EXPECT_EQ(guide().globalHandlerCount(), before + 1);
    // Turned off before completion, so the start heard below comes from auto-battle having been on
    // at the ready event.
    t.module<AutoFightManager>().setIsAutoFight(false);
    w.role().setMakeUpID(3);
    t.bus().dispatchEvent(Event::MAKE_UP_COMPLETE);
    EXPECT_EQ(guide().globalHandlerCount(), before);
    ASSERT_EQ(heard.starts.size(), 1u);
    EXPECT_FALSE(heard.starts[0].has_value());
}

struct WarTrace : WarHud {
    // Builds n rows counted from 1, with the player's own row at ownAt; 0 leaves the player out.
    // Camps cycle, so rows 1, 2 and 3 belong to camps 2, 3 and 1. Row 1 has 123456 damage and the
    // rest 9999.
    std::vector<P::pt_camp_war_door_hurt> players(int n, int ownAt) {
        std::vector<P::pt_camp_war_door_hurt> out;
        for (int i = 1; i <= n; ++i) {
            P::pt_camp_war_door_hurt r;
            r.set_camp_id(1 + i % 3);
            r.set_player_id(i == ownAt ? WarScene::kRoleId : 1000 + i);
            r.set_name(i == ownAt ? "我" : "p" + std::to_string(i));
            r.set_hurt_num(i == 1 ? 123456 : 9999);
            out.push_back(r);
        }
        return out;
    }
    // Copies the rows into the protobuf list that the manager takes, as if a server message had
    // arrived.
    void gateHurt(int64_t id, const std::vector<P::pt_camp_war_door_hurt>& list) {
        google::protobuf::RepeatedPtrField<P::pt_camp_war_door_hurt> rows;
        for (const auto& r : list) {
            *rows.Add() = r;
        }
        war().updateNormalTowerHurtList(id, rows);
    }
};

TEST_F(WarTrace, RankTextStopsAtTheListedRows) {
    EXPECT_EQ(CampWarTraceView::rankText(1), "1");
    EXPECT_EQ(CampWarTraceView::rankText(10), "10");
    EXPECT_EQ(CampWarTraceView::rankText(11), ">10");
}

TEST_F(WarTrace, TowerRowsPerFactionAndGateRowsPerPlayer) {
    war().setState(S::Step_1);
    Livething& tower = w.monster(900, LivethingConst::Monster_2002, LivethingConst::MonsterType::Speical_Tower, {});
    Livething& gate = w.monster(901, LivethingConst::Monster_2003, LivethingConst::MonsterType::Door, {});
    CampWarTraceView* trace = open<CampWarTraceView>();
    ASSERT_NE(trace, nullptr);

    // The panel needs both the selected monster and the war's target id to point at the tower
    // before it is asked to show.
    w.scene().setSelectTarget(&tower);
    war().setTargetMonsterID(900);
    trace->showTraceInfo();
    P::pt_camp_war_tower_hurt a, b;
    a.set_camp_id(2);
    a.set_hurt_num(9999);
    b.set_camp_id(1);
    b.set_hurt_num(123456);
    // Rows follow the order of the list, not the camp number: camp 2 comes first and fills row 1.
    // With two entries, row 3 stays hidden.
    war().updateSpecialTowerHurtList(listOf({a, b}));
    EXPECT_TRUE(trace->getIsExtend());
    auto row = [&](int i) { return trace->getWidget("towerArea")->seekByName("camp" + std::to_string(i)); };
    EXPECT_TRUE(row(1)->isVisible());
    EXPECT_TRUE(row(2)->isVisible());
    EXPECT_FALSE(row(3)->isVisible());
    EXPECT_EQ(row(1)->seek<engine::Label>("labHurt")->getText(), "9999");
    // From ten thousand up the number is shown in units of 万: 123456 is 12.3456 of them and reads
    // "12万". 9999 is still written out.
    EXPECT_EQ(row(2)->seek<engine::Label>("labHurt")->getText(), "12万");
    EXPECT_EQ(row(1)->seek<engine::Label>("labName")->getTextColor(), Color::convertToColor("#fff396")) << "own faction";
    EXPECT_EQ(row(2)->seek<engine::Label>("labName")->getTextColor(), Color::convertToColor("#c6c4bb"));

    w.scene().setSelectTarget(&gate);
    war().setTargetMonsterID(901);
    // The player is 12th of 15. The grid lists 10 rows, so the own line below it shows ">10" in
    // place of the exact rank.
    gateHurt(901, players(15, 12));
    trace->showTraceInfo();
    EXPECT_FALSE(trace->getWidget("towerArea")->isVisible());
    EXPECT_TRUE(trace->getWidget("doorArea")->isVisible());
    EXPECT_EQ(trace->getWidget<engine::GridView>("gvPlayer")->getItemCount(), 10u);
    auto self = trace->getWidget("selfItem");
    EXPECT_TRUE(self->isVisible());
    EXPECT_EQ(self->seek<engine::Label>("labName")->getText(), ">10.我");
    EXPECT_EQ(self->seek<engine::Label>("labName")->getTextColor(), Color::convertToColor("#fff396"));
    // Place 10 is the last one shown as a number. This update reaches the open panel without
    // another call to showTraceInfo.
    gateHurt(901, players(15, 10));
    EXPECT_EQ(self->seek<engine::Label>("labName")->getText(), "10.我");
    gateHurt(901, players(5, 0));
    EXPECT_FALSE(self->isVisible()) << "not listed";

    // Anything else selected collapses; the ready stage always expands.
    w.scene().setSelectTarget(nullptr);
    trace->showTraceInfo();
    EXPECT_FALSE(trace->getIsExtend());
    // Nothing is selected here, so it is the stage alone that expands the panel, and it does so on
    // the state change itself.
    war().setState(S::Ready);
    EXPECT_TRUE(trace->getIsExtend());
    EXPECT_TRUE(trace->getWidget("readyArea")->isVisible());
}

} // namespace
