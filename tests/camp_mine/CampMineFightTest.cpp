/*
 * Tests the mine fight panel and its two result windows by feeding in server messages and reading
 * back widgets, bus events and sent messages. The fixture turns short lists into member, hit point
 * and result messages and passes them through the wire, so the path from message to window is
 * tested as a whole. Tests step the clock to look at the slide, the countdowns and the automatic
 * leaving at chosen moments. The panel tests send the members before opening the panel, whereas a
 * result message opens its window by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_mine/CampMineWire.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/camp/CampEvents.h"
#include "game/camp/view/mine/CampMineResultView.h"
#include "game/camp/view/mine/CampMineSceneView.h"
#include "game/duplicate/DuplicateHooks.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "support/BusRecorder.h"

namespace {

using namespace minetest;
constexpr int64_t kEnemyId = 9002;
constexpr int64_t kPetTid = 501;
constexpr int64_t kItem = 100001;

// One member as the messages describe it. Tests fill it with braces, so the field order matters:
// {kEnemyId, 90, 100, 999, 10, 10} is 90 of 100 hit points and pet 999 with 10 of 10. Fields left
// out give 100/100 and no pet.
struct Fighter {
    int64_t id;
    int64_t hp = 100;
    int64_t maxHp = 100;
    int64_t petTid = 0;
    int64_t petHp = 0;
    int64_t petMax = 0;
};

struct MineFight : MineWire {
    // Collects exit events from the start of the test, so its line count adds up over several
    // windows. The base class holds t and is built before this member, which makes t.bus() usable
    // here.
    BusRecorder exits{t.bus(), Event::CAMP_MINE_EXIT_SCENE};

    void SetUp() override {
        MineWire::SetUp();
        // The server clock as the fake server's pings report it, so that no ping moves it.
        t.ctx().gameManager().setServerTime(t.clock().epochSeconds());
        // The template behind pet 501. Its icon 31 and quality 4 come back in the texture names
        // the pet test expects, while 999, the opponent's pet there, is not added.
        PetBaseVo::Data pet;
        pet.tid = kPetTid;
        pet.monsterIcon = 31;
        pet.quality = 4;
        t.module<PetInfoManager>().addPetBaseVo(pet);
    }
    // Delivers the member list with the fight's end, an absolute time on the clock of now(), so
    // now() + 120 leaves two minutes. Names follow from the ids, as p9002 from 9002, which shows
    // whose data a side holds.
    void members(int64_t endTime, const std::vector<Fighter>& list) {
        M::SC_CAMP_MINE_PLAYER_INFO m;
        m.set_end_time(endTime);
        for (const Fighter& f : list) {
            auto* r = m.add_player_list();
            r->mutable_player()->set_player_id(f.id);
            r->mutable_player()->set_name("p" + std::to_string(f.id));
            r->mutable_player()->set_lvl(50);
            r->mutable_player()->set_camp_id(2);
            r->set_hp(f.hp);
            r->set_hp_max(f.maxHp);
            r->set_pet_tid(f.petTid);
            r->set_pet_hp(f.petHp);
            r->set_pet_hp_max(f.petMax);
            r->set_pet_level(3);
        }
        wire.receive(m);
    }
    void hp(const std::vector<Fighter>& list) {
        M::SC_CAMP_MINE_SYNC_HP m;
        for (const Fighter& f : list) {
            auto* r = m.add_hp_list();
            r->set_player_id(f.id);
            r->set_hp(f.hp);
            r->set_hp_max(f.maxHp);
            r->set_pet_tid(f.petTid);
            r->set_pet_hp(f.petHp);
            r->set_pet_hp_max(f.petMax);
            r->set_pet_level(3);
        }
        wire.receive(m);
    }
    CampMineSceneView* panel() {
        auto* v = dynamic_cast<CampMineSceneView*>(t.ui().open("CampMineSceneView"));
        t.frames(1);
        return v;
    }
    int64_t now() { return t.ctx().gameManager().getClientTime(); }
    static std::string text(View& v, const std::string& name) { return v.getWidget<engine::Label>(name)->getText(); }
    // Delivers the outcome of a fight: 1 brings up the won window and 0 the lost one. Each income
    // pair becomes its own entry, so a repeated item id stays two entries.
    void result(int result, const std::vector<std::pair<int64_t, int64_t>>& income = {}) {
        M::SC_CAMP_MINE_FIGHT_RESULT r;
        r.set_type(CampConst::MineResultType::Loot);
        r.set_result(result);
        r.mutable_enemy()->set_name("<font color='#ff0000'>对手</font>");
        r.mutable_enemy()->set_fight(12345);
        r.mutable_enemy()->set_lvl(60);
        r.set_enemy_camp(3);
        for (const auto& [key, value] : income) {
            auto* kv = r.add_income();
            kv->set_key(static_cast<int32_t>(key));
            kv->set_value(static_cast<int32_t>(value));
        }
        wire.receive(r);
    }
};

TEST(MinePanelTexts, HitPointsAreShortenedByTenThousandsAndHundredMillions) {
    EXPECT_EQ(CampMineSceneView::hpText(9999, 9999), "9999/9999");
    // The division cuts off instead of rounding: 129999 / 10000 is 12, and 250000000 / 100000000
    // below gives 2. 9999 is still under the first step and stays in full.
    EXPECT_EQ(CampMineSceneView::hpText(129999, 120000), "12万/12万");
    EXPECT_EQ(CampMineSceneView::hpText(250000000, 250000000), "2亿/2亿");
    EXPECT_EQ(CampMineSceneView::countdownText(75), "01：15");
    EXPECT_EQ(CampMineSceneView::countdownText(0), "00：00");
    EXPECT_EQ(CampMineSceneView::countdownText(-5), "00：00");
}

TEST_F(MineFight, ThePanelWaitsOutOfSightUntilTheFightStartsThenSlidesInAndCounts) {
    members(now() + 120, {{kOwnId}, {kEnemyId}});
    CampMineSceneView* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getWidget("upArea")->getPosition().y, CampMineSceneView::kWaitY);
    EXPECT_FALSE(p->isCounting());
    EXPECT_EQ(text(*p, "leftName"), "p7001");
    EXPECT_EQ(text(*p, "rightName"), "p9002");

    wire.receive(M::SC_CAMP_MINE_START());
    t.advance(0.5);
    EXPECT_EQ(p->getWidget("upArea")->getPosition().y, 0);
    EXPECT_TRUE(p->isCounting());
    t.ui().close("CampMineSceneView");
    // Checked a second after closing, with most of the two minutes left, so a count that kept
    // running would show.
    t.advance(1.0);
    EXPECT_FALSE(p->isCounting());

    // Opened after the start: at once in place and counting.
    p = panel();
    EXPECT_TRUE(p->isCounting());
    t.advance(0.5);
    EXPECT_EQ(p->getWidget("upArea")->getPosition().y, 0);
    // The result ends the count; the last value stays.
    result(0);
    EXPECT_FALSE(p->isCounting());
    EXPECT_FALSE(text(*p, "labTime").empty());
}

// Starting at 62 seconds puts each change on a known step: 61 left after the first second, 60
// after the second, 10 after fifty more, 9 after the next, and the end falls inside the last
// fifteen.
TEST_F(MineFight, TheCountdownTurnsRedAtAMinutePulsesFromTenSecondsAndEndsAtZero) {
    members(now() + 62, {{kOwnId}, {kEnemyId}});
    // Marks the fight as started without a start message, so the panel counts from its opening.
    mine().setFightIsStart(true);
    CampMineSceneView* p = panel();
    auto label = p->getWidget<engine::Label>("labTime");
    const auto colour = [&] { return label->getTextColor(); };
    const auto white = colour();
    t.advance(1.0);
    const std::string at61 = label->getText();
    t.advance(1.0);
    EXPECT_NE(colour(), white) << "red from 60 seconds left: " << at61 << " then " << label->getText();
    EXPECT_EQ(label->getScale().x, 1);
    // Ten seconds left: every tick sets the scale to 2 and tweens it back.
    t.advance(50.0);
    EXPECT_NE(label->getText(), "00：00");
    const auto before = label->getText();
    t.advance(1.0);
    EXPECT_NE(label->getText(), before);
    t.advance(15.0);
    EXPECT_EQ(label->getText(), "00：00");
    EXPECT_EQ(label->getScale().x, 1);
    EXPECT_FALSE(p->isCounting());
}

TEST_F(MineFight, PetsShowFallenOnlyWithATemplateAndThePetStateFollowsRiding) {
    members(now() + 100, {{kOwnId, 100, 100, kPetTid, 0, 0}, {kEnemyId, 90, 100, 999, 10, 10}});
    CampMineSceneView* p = panel();
    // Riding is set after the panel opened, so the hit points are delivered again before the
    // checks read the pet state.
    t.module<RoleManager>().getRoleBaseVo().setUpHorse(true);
    hp({{kOwnId, 100, 100, kPetTid, 0, 0}, {kEnemyId, 90, 100, 999, 10, 10}});
    // The own pet: a template and no hit points — fallen.
    EXPECT_TRUE(p->getWidget("leftPetHead")->isGrey());
    EXPECT_TRUE(p->getWidget("leftPetDead")->isVisible());
    EXPECT_EQ(text(*p, "leftPetStateLab"), LanguageUtil::getLanguage(10641));
    // The pet's points and its maximum are both 0 here; the bar must come out as a plain 0, not as
    // the outcome of 0 / 0.
    EXPECT_EQ(p->getWidget<engine::ProgressBar>("leftPetHpBar")->getValue(), 0);
    EXPECT_EQ(p->getWidget<engine::Picture>("leftPetHead")->getTexture(), "image/pet/smallHeadIcon/monster/31.png");
    EXPECT_EQ(p->getWidget<engine::Picture>("leftPetHeadBg")->getTexture(), "common2.PropQualityBg4_1.png");
    // The other pet has no template: a member without a pet, never fallen.
    EXPECT_FALSE(p->getWidget("rightPetDead")->isVisible());
    EXPECT_FALSE(p->getWidget("rightPetHead")->isGrey());
    EXPECT_EQ(text(*p, "rightPetStateLab"), LanguageUtil::getLanguage(10642));
    EXPECT_EQ(text(*p, "rightHpText"), "90/100");
    EXPECT_TRUE(p->getWidget("leftPetState")->isVisible());
    EXPECT_FALSE(p->getWidget("rightPetState")->isVisible());
    t.module<RoleManager>().getRoleBaseVo().setUpHorse(false);
    hp({{kOwnId}, {kEnemyId}});
    EXPECT_FALSE(p->getWidget("leftPetState")->isVisible());
}

// A side without a member has its own defaults: the left, own side reads 0/0 with a full bar, the
// right side an empty text and an empty bar. The id decides the side, not the position in the
// list.
TEST_F(MineFight, AMissingOpponentClearsItsSideEmptyAndTheOwnSideFull) {
    members(now() + 100, {{kEnemyId, 50, 100}});
    CampMineSceneView* p = panel();
    EXPECT_EQ(text(*p, "leftHpText"), "0/0");
    EXPECT_EQ(p->getWidget<engine::ProgressBar>("leftHpBar")->getValue(), 1);
    EXPECT_EQ(text(*p, "rightHpText"), "50/100") << "the one member is the other player";
    // The second list replaces the first, so the opponent shown a moment ago has to vanish from
    // the right side.
    members(now() + 100, {{kOwnId, 70, 100}});
    EXPECT_EQ(text(*p, "rightHpText"), "");
    EXPECT_EQ(p->getWidget<engine::ProgressBar>("rightHpBar")->getValue(), 0);
    EXPECT_EQ(text(*p, "leftHpText"), "70/100");
}

TEST_F(MineFight, TheWonWindowCountsTenToZeroReusesItsAwardCellsAndLeavesOnce) {
    result(1, {{kItem, 2}, {kItem, 3}, {424242, 1}});
    auto* won = dynamic_cast<CampMineResultView*>(t.ui().getOpenedUI("CampMineResultView"));
    ASSERT_NE(won, nullptr);
    // A reference to the window's own list, so the size read after the second result shows whether
    // cells were reused or added.
    const auto& cells = won->getAwardCells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->getPosition().x, 0);
    EXPECT_EQ(cells[1]->getPosition().x, 95);
    EXPECT_EQ(cells[2]->getPosition().x, 190);
    EXPECT_FALSE(cells[0]->seek<engine::Label>("labName")->getText().empty());
    EXPECT_EQ(cells[2]->seek<engine::Label>("labName")->getText(), "") << "no template: the icon cell only";
    EXPECT_EQ(won->getWidget("rightItem")->seek<engine::Label>("labName")->getText(),
              "<font color='#ff0000'>对手</font>")
        << "a plain label shows the name as it is";
    EXPECT_TRUE(won->getWidget("rightItem")->seekByName("imgHead")->isGrey());
    const auto label = [&] { return won->getWidget("btnSure")->seek<engine::Label>("labDesc")->getText(); };
    EXPECT_EQ(label(), LanguageUtil::getLanguage(70093, int64_t(10)));

    // A second result while open: one award, the other two hidden, the count from 10 again.
    t.advance(3.0);
    result(1, {{kItem, 5}});
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[0]->isVisible());
    EXPECT_FALSE(cells[1]->isVisible());
    EXPECT_FALSE(cells[2]->isVisible());
    EXPECT_EQ(label(), LanguageUtil::getLanguage(70093, int64_t(10)));
    // Nine ticks bring 10 down to 1 and the tenth leaves. Looking at 9.5 and 10.5 seconds keeps
    // clear of the tick itself.
    t.advance(9.5);
    EXPECT_EQ(label(), LanguageUtil::getLanguage(70093, int64_t(1)));
    EXPECT_TRUE(exits.lines.empty());
    t.advance(1.0);
    EXPECT_EQ(t.ui().getOpenedUI("CampMineResultView"), nullptr);
    EXPECT_EQ(exits.lines.size(), 1u);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_LEAVE_MAP>(), 1u);
}

TEST_F(MineFight, TheLostWindowCountsTenToOneAndARecommendationChoosesTheTab) {
    // The hook names group 2, so the effect has to hang under btn2. It is set before the result,
    // which opens the window.
    t.module<DuplicateHooks>().recommendGroup = [] { return int64_t(2); };
    result(0);
    auto* lost = dynamic_cast<CampMineResultFailedView*>(t.ui().getOpenedUI("CampMineResultFailedView"));
    ASSERT_NE(lost, nullptr);
    const auto label = [&] { return lost->getWidget("btnExit")->seek<engine::Label>("labDesc")->getText(); };
    EXPECT_EQ(label(), LanguageUtil::getLanguage(70093, int64_t(10)));
    ASSERT_NE(lost->getRecommendEffect(), nullptr);
    EXPECT_EQ(lost->getRecommendEffect()->getParent(), lost->getWidget("btn2").get());
    EXPECT_EQ(lost->getWidget("btn1")->seek<engine::Picture>("imgIcon")->getTexture(), "image/failBtn/1.png");
    t.advance(9.5);
    EXPECT_EQ(label(), LanguageUtil::getLanguage(70093, int64_t(1)));
    t.advance(1.0);
    EXPECT_EQ(t.ui().getOpenedUI("CampMineResultFailedView"), nullptr);
    EXPECT_EQ(exits.lines.size(), 1u);
    EXPECT_FALSE(mine().getJumpFunId()) << "the countdown leaves without a choice";

    result(0);
    lost = dynamic_cast<CampMineResultFailedView*>(t.ui().getOpenedUI("CampMineResultFailedView"));
    ASSERT_NE(lost, nullptr);
    // A pressed button leaves as the countdown does, but its number 3 is kept as the jump choice,
    // which stayed empty before. The exit count reaches 2 because the recorder spans both windows.
    t.tap(*lost->getWidget("btn3"));
    t.advance(0.5);
    EXPECT_EQ(mine().getJumpFunId(), std::optional<int>(3));
    EXPECT_EQ(exits.lines.size(), 2u);
    EXPECT_EQ(t.ui().getOpenedUI("CampMineResultFailedView"), nullptr);

    // Closed by name: no leaving.
    result(0);
    t.ui().close("CampMineResultFailedView");
    t.advance(1.0);
    EXPECT_EQ(exits.lines.size(), 2u);
}

} // namespace
