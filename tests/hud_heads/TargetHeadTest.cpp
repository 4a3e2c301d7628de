/*
 * Selects living things in a scene and checks which head variant the target page puts up and what
 * that head draws. A record comes from make(), enters the scene through add() and is chosen with
 * select(); the page then swaps its inner view or moves it to the new record. Team list events
 * hand a record to the page directly, without the scene or the selection. w() and as() read from
 * the inner view, so something that has a head must be chosen first. Several tests also count
 * timers and listeners, since a head must let go of its record when it moves on or closes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/model/CampManager.h"
#include "game/campWar/CampWarEvents.h"
#include "game/mainui/MainuiEvents.h"
#include "game/mainui/view/sub/OneVSManyHpStepAward.h"
#include "game/mainui/view/sub/TargeToverlordHeadView.h"
#include "game/mainui/view/sub/TargetBossHeadView.h"
#include "game/mainui/view/sub/TargetHeadBaseView.h"
#include "game/mainui/view/sub/TargetHeadShowView.h"
#include "game/mainui/view/sub/TargetPlayerHeadView.h"
#include "game/oneVsMany/model/OneVsManyManager.h"
#include "game/role/PkModeConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/treasureMap/model/TreasureMapManager.h"
#include "hud_heads/HeadsKit.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using SceneConst::SceneType;
namespace E = LivethingVoEvent;
namespace L = LivethingConst;

// scenes and role refer to modules of the client, which is therefore declared before them.
struct TargetHeadTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    SceneManager& scenes = t.module<SceneManager>();
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    TargetHeadShowView* page = nullptr;
    BuffKit buffs;

    // Gives the role id 1, camp 1 and the all-out PK mode, so a player of camp 2 counts as an
    // enemy. The ids used for other records start well above 1 and cannot be mistaken for the
    // role.
    TargetHeadTest() {
        t.ctx().gameManager().setServerTime(kNow);
        inScene(SceneType::Normal);
        role.setID(1);
        role.setCamp(1);
        role.setPkMode(PkModeConst::PK_MODE_ALL);
    }
    // Sets the scene type only; the tests call it before selecting, as the variant is chosen from
    // the type in force at the selection.
    void inScene(SceneType type) {
        SceneBaseVo scene;
        scene.tid = 1001;
        scene.type = type;
        scenes.setCurSceneBaseVo(scene);
    }
    void open() { page = t.ui().open<TargetHeadShowView>(); }
    // Gives a record at full health, 100 of 100. Kind, camp and bars are added by the test before
    // the record is selected.
    template <class Vo = MonsterLivethingVo>
    std::shared_ptr<Vo> make(int64_t id, L::LivethingType type = L::Monster) {
        auto vo = std::make_shared<Vo>();
        vo->setID(id);
        vo->setType(type);
        vo->setHp(100, 100);
        return vo;
    }
    Livething& add(const std::shared_ptr<LivethingVo>& vo) { return scenes.addThing(std::make_shared<Livething>(vo)); }
    // Null clears the selection and with it the head; the page itself stays open.
    void select(Livething* thing) { scenes.setSelectTarget(thing); }
    // An empty string stands for a page without a head, so tests can compare that case like any
    // variant name.
    std::string shown() { return page->getInfoView() ? page->getInfoView()->getName() : std::string(); }
    // Needs a head to be showing: the pointer is dereferenced unchecked, and w() and as() go
    // through here.
    TargetHeadBaseView& head() { return *page->getInfoView(); }
    engine::Widget& w(const std::string& name) { return *head().getWidget(name); }
    template <class T>
    T& as(const std::string& name) {
        return *head().getWidget<T>(name);
    }
    const std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
};

// All cases run one after another on a single open page, so each head also has to give way
// properly to the next. The scene can outweigh the kind: in the treasure scene ordinary monsters
// and bosses share one head, and an elite gets none in a devil square or growth dungeon.
TEST_F(TargetHeadTest, TheVariantByKindAndScene) {
    struct Case {
        const char* what;
        SceneType scene;
        std::function<void(MonsterLivethingVo&)> edit;
        std::string want;
    };
    // An empty last field means that no head is expected at all.
    const std::vector<Case> cases{
        {"npc", SceneType::Normal, [](auto& v) { v.setType(L::Npc); }, ""},
        {"ordinary monster", SceneType::Normal, [](auto&) {}, ""},
        {"elite", SceneType::Normal, [](auto& v) { v.setMonsterType(L::MonsterType::Elite); }, "TargetEliteHeadView"},
        {"elite in a devil square", SceneType::DevilSquare_Boss,
         [](auto& v) { v.setMonsterType(L::MonsterType::Elite); }, ""},
        {"elite in a growth dungeon", SceneType::GrowTitanDup, [](auto& v) { v.setMonsterType(L::MonsterType::Elite); },
         ""},
        {"boss", SceneType::Normal, [](auto& v) { v.setMonsterType(L::MonsterType::Boss); }, "TargetBossHeadView"},
        {"monster 2003", SceneType::Normal, [](auto& v) { v.setTid(L::Monster_2003); }, "TargetBossHeadView"},
        {"tower 2001", SceneType::Normal, [](auto& v) { v.setTid(L::Monster_2001); }, "TargetCampWarTowerHeadView"},
        {"tower 2002", SceneType::Normal, [](auto& v) { v.setTid(L::Monster_2002); }, "TargetCampWarTowerHeadView"},
        {"treasure scene, ordinary monster", SceneType::TreasureMapBoss, [](auto&) {}, "TargetTreasureMapBossHeadView"},
        {"treasure scene, boss", SceneType::TreasureMapBoss, [](auto& v) { v.setMonsterType(L::MonsterType::Boss); },
         "TargetTreasureMapBossHeadView"},
        {"robot", SceneType::Normal, [](auto& v) { v.setIsRobot(true); }, "TargetPlayerHeadView"},
        {"robot overlord", SceneType::OneVsMany,
         [](auto& v) {
             // In this scene battle camp 1 marks the overlord, who has a head of its own; with
             // camp 2 the same robot gets the player head.
             v.setIsRobot(true);
             v.setBattleCamp(1);
         },
         "TargeToverlordHeadView"},
        {"robot challenger", SceneType::OneVsMany,
         [](auto& v) {
             v.setIsRobot(true);
             v.setBattleCamp(2);
         },
         "TargetPlayerHeadView"},
        {"robot pet", SceneType::Normal, [](auto& v) { v.setIsRobotPet(true); }, "TargetEliteHeadView"},
        {"pet", SceneType::Normal, [](auto& v) { v.setType(L::Pet); }, "TargetEliteHeadView"},
    };
    open();
    int64_t id = 100;
    for (const Case& c : cases) {
        inScene(c.scene);
        // Each case gets a fresh id, so its record does not meet an earlier one in the scene.
        auto vo = make(++id);
        c.edit(*vo);
        select(&add(vo));
        EXPECT_EQ(shown(), c.want) << c.what;
    }
    select(nullptr);
    EXPECT_EQ(shown(), "");
    EXPECT_NE(t.ui().getOpenedUI("TargetHeadShowView"), nullptr) << "the page stays, empty";
}

// Two targets of the same kind reuse one view object. Moving it has to redraw everything from the
// new record and drop the listeners on the old one, or the old boss would go on changing the
// screen.
TEST_F(TargetHeadTest, BossToBossKeepsTheHeadAndDropsTheFirst) {
    open();
    auto first = make(201);
    first->setMonsterType(L::MonsterType::Boss);
    first->setHpBarCount(1);
    first->setName("one");
    auto second = make(202);
    second->setMonsterType(L::MonsterType::Boss);
    second->setHpBarCount(1);
    second->setName("two");
    select(&add(first));
    TargetHeadBaseView* view = page->getInfoView();
    // Counted while the head still listens to the first record, to be compared after the move.
    const size_t before = first->listenerCount();
    select(&add(second));
    EXPECT_EQ(page->getInfoView(), view) << "the same variant, moved";
    EXPECT_EQ(as<engine::Label>("labName").getText(), "two");
    auto& lv = as<engine::Label>("labLv");
    EXPECT_EQ(lv.getText(), "0 级");
    // The name's place depends on how wide the level text has become, plus a gap of 5, so it must
    // be set after the level.
    EXPECT_EQ(w("labName").getPositionX(), lv.getPositionX() + lv.getContentSize().width + 5) << "after the level";
    EXPECT_LT(first->listenerCount(), before);
    // The first boss changes health and gains a buff after losing the head. The bar text must stay
    // at the second's 100% and the buff icon hidden.
    first->setHp(10, 100);
    first->setBuffShowList({buffs.make(1, 5000, kNow + 5)}, {});
    first->dispatchEvent(E::BUFF_ADD, LivethingBuffRecord{1});
    EXPECT_EQ(as<engine::Label>("labBar").getText(), "100%");
    EXPECT_FALSE(w("buffItem").isVisible());
}

// Up to four debuffs are drawn in a row, each with an overlay that grows every second. With no
// buffs the row moves to where the buff icon would stand, and with no debuffs both the row and its
// timer go.
TEST_F(TargetHeadTest, TheBuffRow) {
    open();
    auto vo = make(301);
    vo->setMonsterType(L::MonsterType::Elite);
    LivethingVo::BuffShowList five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(buffs.make(400 + i, 10000, kNow + 5));
    }
    vo->setBuffShowList({}, five);
    select(&add(vo));
    auto& area = w("debuffArea");
    EXPECT_TRUE(area.isVisible());
    EXPECT_FALSE(w("buffItem").isVisible());
    EXPECT_EQ(area.getPositionX(), w("buffItem").getPositionX()) << "the debuffs take the icon's place";
    int shownSlots = 0;
    for (int i = 1; i <= 5; ++i) {
        // A slot may not exist at all, so a missing child is skipped and counts as not shown.
        if (auto slot = area.getChildByName("debuffItem" + std::to_string(i))) {
            shownSlots += slot->isVisible() ? 1 : 0;
        }
    }
    EXPECT_EQ(shownSlots, 4) << "the fifth is not shown";
    auto slot1 = area.getChildByName("debuffItem1");
    auto slot2 = area.getChildByName("debuffItem2");
    // Slots are placed one after another with a gap of 4.
    EXPECT_EQ(slot2->getPositionX(), slot1->getPositionX() + slot1->getSize().width + 4);
    auto& sweep = *slot1->seek<engine::ProgressBar>("ptBlack");
    // Five of ten seconds are left, so (10 - 5) / 10 = 0.5.
    EXPECT_DOUBLE_EQ(sweep.getValue(), 0.5) << "half-way";
    t.advance(1.05);
    // One tick gives 0.6 and two give 0.7; which it is depends on how whole seconds fall within
    // 1.05 s. The 1e-9 absorbs floating-point error.
    EXPECT_GE(sweep.getValue(), 0.6 - 1e-9) << "rising each second";
    EXPECT_LE(sweep.getValue(), 0.7 + 1e-9);

    // Buffs without debuffs: the icon, no area, no timer.
    const size_t timers = t.liveCounts().timers;
    vo->setBuffShowList({buffs.make(500, 5000, kNow + 5)}, {});
    vo->dispatchEvent(E::BUFF_UPDATE, LivethingBuffRecord{});
    EXPECT_TRUE(w("buffItem").isVisible());
    EXPECT_FALSE(area.isVisible());
    t.advance(0.05); // killed timers go at the next update
    EXPECT_EQ(t.liveCounts().timers, timers - 1);

    t.tap(w("buffItem"));
    const auto& tip = tips().back();
    EXPECT_EQ(tip.type, TipsConst::TipsType::BuffDetailView);
    EXPECT_FALSE(std::get<TipsConst::BuffDetailData>(tip.data).isDebuff);
    ASSERT_TRUE(tip.pos);
    EXPECT_EQ(tip.pos->b, 0);
}

// A boss's health is split over n bars, each holding max / n rounded up. For 1000000 in 3 that is
// 333334, and at 600000 two bars are left, the upper one holding 600000 - 333334 = 266666. Health
// at an exact multiple shows a full bar, not an empty one above it. A maximum of 0 gives no bars,
// and a count of 0 is taken as 1.
TEST_F(TargetHeadTest, TheBossGaugeArithmetic) {
    struct Case {
        int64_t hp, max, n, left;
        double pct;
        std::string text;
    };
    const std::vector<Case> cases{
        {50, 100, 1, 1, 50, "50"},
        {200, 300, 3, 2, 100, "66.67"}, // exactly 2 x per: two bars, a full one
        {1000000, 1000000, 3, 3, 100, "100"},
        {999999, 1000000, 3, 3, 333331.0 / 333334 * 100, "100"},
        {600000, 1000000, 3, 2, 266666.0 / 333334 * 100, "60"},
        {300000, 1000000, 3, 1, 300000.0 / 333334 * 100, "30"},
        {375, 1000, 1, 1, 37.5, "37.5"},
        {0, 100, 3, 0, 0, "0"},
        {50, 0, 3, 0, 0, "0"},     // no maximum yet
        {50, 100, 0, 1, 50, "50"}, // no bar count counts one
    };
    for (const Case& c : cases) {
        const auto g = TargetBossHeadView::gaugeOf(c.hp, c.max, c.n);
        EXPECT_EQ(g.left, c.left) << c.hp << "/" << c.max << " in " << c.n;
        EXPECT_NEAR(g.pct, c.pct, 1e-9) << c.hp;
        // The text is the share of the whole health and not of the current bar. It is rounded to
        // two decimals with closing zeros dropped, so 999999 of 1000000 already reads 100.
        EXPECT_EQ(TargetBossHeadView::percentText(c.hp, c.max), c.text) << c.hp;
    }
    EXPECT_EQ(TargetBossHeadView::percentText(1, 3), "33.33");
    // Colour 1 is kept for the last bar. Those above it cycle through 2 to 5, so the sixth bar
    // starts again at 2.
    const std::vector<int> colours{1, 2, 3, 4, 5, 2, 3, 4, 5, 2};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(TargetBossHeadView::colourOf(k), colours[k - 1]) << k;
    }
}

// Follows one boss from three bars to none. The main bar takes the colour of the bars left, the
// bar under it the colour of the next, and a shadow bar trails behind the main one after a short
// wait.
TEST_F(TargetHeadTest, TheBossGaugeOnScreen) {
    open();
    auto boss = make(401);
    boss->setMonsterType(L::MonsterType::Boss);
    boss->setHpBarCount(3);
    boss->setHp(1000000, 1000000);
    select(&add(boss));
    EXPECT_EQ(as<engine::Label>("labHpCount").getText(), "x3");
    EXPECT_EQ(as<engine::ProgressBar>("pbHp1").getTexture(), "main.BossHeadHpBar3.png");
    EXPECT_EQ(as<engine::ProgressBar>("pbHpShadow").getTexture(), "main.BossHeadHpBar3_1.png");
    EXPECT_EQ(as<engine::ProgressBar>("pbHp2").getTexture(), "main.BossHeadHpBar2.png");
    EXPECT_EQ(as<engine::Label>("labBar").getText(), "100%");

    // Crossing to two bars: both bars restart full, then drain.
    boss->setHp(600000, 1000000);
    EXPECT_EQ(as<engine::Label>("labHpCount").getText(), "x2");
    EXPECT_EQ(as<engine::ProgressBar>("pbHp1").getTexture(), "main.BossHeadHpBar2.png");
    EXPECT_EQ(as<engine::ProgressBar>("pbHp2").getTexture(), "main.BossHeadHpBar1.png");
    // On losing a bar the shadow starts again at full instead of keeping its place from the bar
    // before.
    EXPECT_EQ(as<engine::ProgressBar>("pbHpShadow").getPercent(), 100);
    EXPECT_EQ(as<engine::Label>("labBar").getText(), "60%");

    // Two changes within 0.1 s: the trailing bar is given a target once, after the second.
    t.advance(3.0);
    auto& shadow = as<engine::ProgressBar>("pbHpShadow");
    // The earlier drain must be over, or the checks below could not tell an old movement from a
    // new one.
    ASSERT_FALSE(shadow.isAnimating());
    shadow.setAnimationSpeed(1); // slow enough to be seen moving
    boss->setHp(590000, 1000000);
    // Timeline: the first change is at 0 and the second at 0.06 s. At 0.12 s a wait counted from
    // the first would have ended, but the restarted one runs until 0.16 s. The look at 0.22 s
    // comes after that.
    t.advance(0.06);
    boss->setHp(580000, 1000000);
    t.advance(0.06);
    EXPECT_FALSE(shadow.isAnimating()) << "past 0.1 s after the first: the second restarted the wait";
    t.advance(0.1);
    ASSERT_TRUE(shadow.isAnimating());
    // 580000 leaves two bars, and 580000 - 333334 = 246666 is what remains in the upper one.
    EXPECT_NEAR(*shadow.getTargetValue(), 246666.0 / 333334 * 100, 1e-6) << "the second change's target";
    // Made fast again so that the drains to zero below finish within the time given.
    shadow.setAnimationSpeed(1000);

    // One bar left: no under bar, no count, colour 1; none left: both bars empty.
    boss->setHp(300000, 1000000);
    EXPECT_FALSE(w("pbHp2").isVisible());
    EXPECT_FALSE(w("labHpCount").isVisible());
    EXPECT_EQ(as<engine::ProgressBar>("pbHp1").getTexture(), "main.BossHeadHpBar1.png");
    boss->setHp(0, 1000000);
    t.advance(2.0);
    EXPECT_EQ(as<engine::ProgressBar>("pbHp1").getValue(), 0);
    EXPECT_EQ(shadow.getValue(), 0);
    EXPECT_EQ(as<engine::ProgressBar>("pbHp1").getTexture(), "main.BossHeadHpBar1.png");
}

// Hostility depends on both camp and PK mode and can change while the head is open. The bars are
// checked on a timer, but the name takes its new colour only with the next name event. The tap
// menu depends on how the shown player relates to the role.
TEST_F(TargetHeadTest, APlayerHeadFollowsHostility) {
    open();
    auto enemy = make<PlayerLivethingVo>(501, L::Player);
    enemy->setCamp(2);
    enemy->setName("<b>x</b>");
    enemy->setLevel(30);
    select(&add(enemy));
    ASSERT_EQ(shown(), "TargetPlayerHeadView");
    EXPECT_TRUE(w("pbHp1").isVisible());
    EXPECT_FALSE(w("pbHp").isVisible());
    EXPECT_EQ(as<engine::Label>("labName").getTextColor(), Color::convertToColor("ff5f5f"));
    EXPECT_EQ(as<engine::Label>("labName").getText(), "[地] <b>x</b>") << "faction 2's tag, the name as typed";
    EXPECT_EQ(as<engine::Label>("labLevel").getText(), "30");

    role.setPkMode(PkModeConst::PK_MODE_PEACE);
    // Peace mode was set without sending an event, so the swap has to come from the head's own
    // check; 0.4 s covers one round of it.
    t.advance(0.4);
    EXPECT_FALSE(w("pbHp1").isVisible()) << "bars swap within 0.3 s";
    EXPECT_TRUE(w("pbHp").isVisible());
    EXPECT_EQ(as<engine::Label>("labName").getTextColor(), Color::convertToColor("ff5f5f")) << "the name waits";
    enemy->dispatchEvent(E::NAME_CHANGE);
    EXPECT_EQ(as<engine::Label>("labName").getTextColor(), Color::convertToColor("c6c4bb"));

    t.tap(w("headArea"));
    const auto& menu = std::get<RoleMenuTipsVo>(tips().back().data);
    EXPECT_EQ(menu.module, RoleMenuTipsConst::Module::TargetHead);
    EXPECT_EQ(menu.playerId, 501);
    // Membership is looked up at the tap: the head is not redrawn in between, yet the next tap
    // already asks for the team menu.
    t.module<TeamManager>().setMemberIdListExcludeMyself({501});
    t.tap(w("headArea"));
    EXPECT_EQ(std::get<RoleMenuTipsVo>(tips().back().data).module, RoleMenuTipsConst::Module::Team);
    // Hands in the role's own record as the team list would, which leads to the third kind of
    // menu.
    t.bus().dispatchEvent(Event::SELECT_TEAM_ITEM_CHANGE, t.module<RoleManager>().getRoleBaseVoPtr());
    t.tap(w("headArea"));
    EXPECT_EQ(std::get<RoleMenuTipsVo>(tips().back().data).module, RoleMenuTipsConst::Module::TeamSelf);
}

// A robot is a monster record with a flag, yet it is shown in the player head. The record's level
// 5 is ignored in favour of the role's 77, and its sex picks the portrait: 2 leads to icon 10012.
TEST_F(TargetHeadTest, ARobotShowsItsSexsPortraitAndTheRolesLevel) {
    open();
    role.setLevel(77);
    auto robot = make(601);
    robot->setIsRobot(true);
    robot->setSex(2);
    robot->setLevel(5);
    select(&add(robot));
    ASSERT_EQ(shown(), "TargetPlayerHeadView");
    EXPECT_EQ(as<engine::Picture>("imgHeadIcon").getTexture(), URLManager::getHeadIconURL(10012));
    EXPECT_EQ(as<engine::Label>("labLevel").getText(), "77");
    const size_t before = tips().size();
    t.tap(w("headArea"));
    EXPECT_EQ(tips().size(), before) << "no menu for a robot";
}

// The same variant serves two cases. For another player's overlord the award marks take the place
// of the buffs; for the role's own, the buffs are shown and the marks are switched off.
TEST_F(TargetHeadTest, TheOverlordOfAnotherPlayerHidesBuffsAndShowsMarks) {
    inScene(SceneType::OneVsMany);
    open();
    auto overlord = make<PlayerLivethingVo>(701, L::Player);
    overlord->setBattleCamp(1);
    // A buff is really present, so the icon is hidden because of whose head it is and not because
    // the list is empty.
    overlord->setBuffShowList({buffs.make(800, 5000, kNow + 5)}, {});
    select(&add(overlord));
    ASSERT_EQ(shown(), "TargeToverlordHeadView");
    EXPECT_FALSE(w("buffItem").isVisible());
    // The base view does not offer the marks, hence the cast. The pointer is used again below,
    // where the role's own overlord is shown by the same view object.
    auto* view = dynamic_cast<TargeToverlordHeadView*>(&head());
    ASSERT_NE(view->getHpStepAward(), nullptr);
    EXPECT_EQ(view->getHpStepAward()->iconCount(), 3u);
    const size_t before = tips().size();
    t.tap(w("buffItem"));
    EXPECT_EQ(tips().size(), before) << "taps on the hidden row do nothing";

    // The own overlord: the buff row and no marks.
    auto own = t.module<RoleManager>().getRoleBaseVoPtr();
    own->setBattleCamp(1);
    own->setBuffShowList({buffs.make(801, 5000, kNow + 5)}, {});
    select(&add(own));
    ASSERT_EQ(shown(), "TargeToverlordHeadView");
    EXPECT_TRUE(w("buffItem").isVisible());
    // The marks object stays in place and is only deactivated, so it can still be asked here.
    EXPECT_FALSE(view->getHpStepAward()->isActived());
}

// The tower's head asks for damage figures when it opens and then every second until it closes.
// Answers are matched by tower id before they are drawn.
TEST_F(TargetHeadTest, TheTowerAsksOnceASecondWhileOpen) {
    open();
    // Recording starts before the selection, since the first request goes out as the head opens.
    BusRecorder bus(t.bus(), Event::GET_CAMP_WAR_TOWER_HURT);
    auto tower = make(901);
    tower->setTid(L::Monster_2001);
    tower->setHpBarCount(1);
    select(&add(tower));
    ASSERT_EQ(shown(), "TargetCampWarTowerHeadView");
    EXPECT_EQ(bus.lines.size(), 1u) << "one at once";
    // The three full seconds add three requests to the first one.
    t.advance(3.05);
    EXPECT_EQ(bus.lines.size(), 4u);
    struct Case {
        int64_t damage;
        std::string text;
    };
    // Two decimals are cut off and not rounded: 56789 would round to 5.68万 but must read 5.67万.
    // Below 10000 the number is printed whole.
    for (const Case& c : std::vector<Case>{{123456789, "1.23亿"}, {56789, "5.67万"}, {9999, "9999"}}) {
        t.bus().dispatchEvent(Event::CAMP_WAR_TOWER_HURT_BACK, int64_t(901), int64_t(12), c.damage);
        EXPECT_NE(as<engine::RichLabel>("labHurt").getText().find(c.text + "/"), std::string::npos) << c.damage;
        EXPECT_NE(as<engine::RichLabel>("labNum").getText().find("12人"), std::string::npos);
    }
    const std::string before = as<engine::RichLabel>("labHurt").getText();
    // The id 902 does not belong to the tower shown, so the numbers must not move.
    t.bus().dispatchEvent(Event::CAMP_WAR_TOWER_HURT_BACK, int64_t(902), int64_t(1), int64_t(1));
    EXPECT_EQ(as<engine::RichLabel>("labHurt").getText(), before) << "another tower's answer";
    select(nullptr);
    const size_t asked = bus.lines.size();
    t.advance(3.0);
    EXPECT_EQ(bus.lines.size(), asked) << "stops as it closes";
}

// The leader line is redrawn whenever the faction damage list is set. With no list yet, only the
// caption before the name is shown.
TEST_F(TargetHeadTest, TheTreasureLeader) {
    inScene(SceneType::TreasureMapBoss);
    // The shipped faction names: 1 "赤焰战盟", 2 "无双战盟".
    t.module<RoleManager>().getRoleVo().setCampId(1);
    open();
    auto boss = make(1001);
    boss->setHpBarCount(1);
    select(&add(boss));
    ASSERT_EQ(shown(), "TargetTreasureMapBossHeadView");
    EXPECT_FALSE(w("labLv").isVisible());
    EXPECT_EQ(as<engine::Label>("labFirst").getText(), "伤害第一：") << "no damage names no faction";
    TreasureMapManager& treasure = t.module<TreasureMapManager>();
    // Pairs of faction id and damage; faction 2 leads with 80 against 50.
    treasure.setBossCampHurtList({{1, 50}, {2, 80}});
    EXPECT_EQ(as<engine::Label>("labFirst").getText(), "伤害第一：无双战盟");
    treasure.setBossCampHurtList({{1, 80}, {2, 80}});
    EXPECT_EQ(as<engine::Label>("labFirst").getText(), "伤害第一：赤焰战盟") << "a tie goes to the lowest id";
}

// This head puts the name in a rich text label, where tags would be read as markup. The name has
// to be escaped first, so that the plain text still shows every typed character after the level.
TEST_F(TargetHeadTest, AnEliteNameWithMarkupShowsAsText) {
    open();
    auto pet = make(1101);
    pet->setIsRobotPet(true);
    pet->setName("<font color='#ff0000'>a</font>");
    pet->setLevel(9);
    select(&add(pet));
    ASSERT_EQ(shown(), "TargetEliteHeadView");
    EXPECT_EQ(as<engine::RichLabel>("labName").getPlainText(), "Lv9 <font color='#ff0000'>a</font>");
    EXPECT_EQ(as<engine::ProgressBar>("pbHp").getTexture(), "main.TargetHeadHpBarPet.png");
}

// A head does not own its record. If the record disappears, the head keeps its last drawing, its
// timers run without effect, and the next look at the selection closes it. The second half closes
// the whole page while a head is busy and checks that nothing goes on running.
TEST_F(TargetHeadTest, AGoneRecordKeepsItsHeadQuietlyAndNothingStaysBehind) {
    open();
    // A head is opened and closed once beforehand, so that the cached view and the sweep already
    // belong to the baseline.
    auto warm = make(1200);
    warm->setMonsterType(L::MonsterType::Boss);
    select(&add(warm));
    select(nullptr); // the UI manager's cache sweep now runs
    t.advance(0.1);
    const LiveCounts before = t.liveCounts();

    // A teammate's record handed in by the team list, then gone.
    auto member = make<PlayerLivethingVo>(1201, L::Player);
    member->setName("m");
    // The debuff gives the head a running sweep timer, which will then find its record gone.
    member->setBuffShowList({}, {buffs.make(1, 10000, kNow + 5)});
    t.bus().dispatchEvent(Event::SELECT_TEAM_ITEM_CHANGE, std::shared_ptr<LivethingVo>(member));
    ASSERT_EQ(shown(), "TargetPlayerHeadView");
    std::weak_ptr<LivethingVo> weak = member;
    member.reset();
    // Proves that neither the page, the head nor the event still holds the record; with an owner
    // left, the rest would test nothing.
    ASSERT_TRUE(weak.expired());
    t.advance(2.0); // the hostility and sweep timers find no record and draw nothing
    EXPECT_EQ(shown(), "TargetPlayerHeadView") << "the head stays until the selection changes";
    // This record was given no faction, so the tag is empty and only the space before the name
    // remains.
    EXPECT_EQ(as<engine::Label>("labName").getText(), " m");
    t.bus().dispatchEvent(Event::SELECT_TARGET_CHANGE); // the selection (none) is looked at again
    t.advance(1.0);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(t.liveCounts().listeners, before.listeners);
    EXPECT_EQ(t.ui().getUIObj("TargetPlayerHeadView")->timerCount(), 0u) << "its timers went with it";

    // A cached head comes back on the next selection and goes with the page.
    auto other = make(1202);
    other->setMonsterType(L::MonsterType::Boss);
    other->setHpBarCount(1);
    // The debuff keeps a sweep timer running at the moment the page closes.
    other->setBuffShowList({}, {buffs.make(2, 10000, kNow + 5)});
    select(&add(other));
    ASSERT_EQ(shown(), "TargetBossHeadView");
    EXPECT_GT(other->listenerCount(), 0u);
    // A health change just before closing also leaves the trailing bar's short wait pending, one
    // more timer that has to go.
    other->setHp(50, 100);
    t.ui().close("TargetHeadShowView");
    t.advance(1.0);
    EXPECT_EQ(other->listenerCount(), 0u) << "no event of any record reaches a closed head";
    for (const char* name : {"TargetHeadShowView", "TargetBossHeadView", "TargetPlayerHeadView"}) {
        // A closed view is still found here because it is cached; it must be inactive and hold no
        // timers.
        View* v = t.ui().getUIObj(name);
        ASSERT_NE(v, nullptr) << name << " is cached";
        EXPECT_FALSE(v->isActived()) << name;
        EXPECT_EQ(v->timerCount(), 0u) << name;
    }
    EXPECT_EQ(t.liveCounts().listeners, before.listeners - 2) << "the page's two global listeners went too";
}

// What is found of the award marks on a bar: x positions in step order and the number of effects
// on all icons together.
struct AwardMarks {
    std::vector<double> xs;
    size_t effects = 0;
};
// Looks up the icons by step number among the direct children and skips those that are missing, so
// dropped steps simply shorten the list.
AwardMarks marksOn(engine::Widget& bar) {
    AwardMarks m;
    for (int s = 1; s <= 3; ++s) {
        if (auto icon = bar.getChildByName("HpStepAward" + std::to_string(s))) {
            m.xs.push_back(icon->getPositionX());
            m.effects += icon->getChildrenCount();
        }
    }
    return m;
}

// The marks sit at fixed shares of the bar's width and disappear from the first step on as awards
// are dropped. The number of dropped steps can also fall again, which brings marks back.
// Activating twice must not double the icons or the listener, and deactivating must end both.
TEST_F(TargetHeadTest, TheOverlordsAwardMarks) {
    inScene(SceneType::OneVsMany);
    open();
    OneVsManyManager& steps = t.module<OneVsManyManager>();
    auto overlord = make<PlayerLivethingVo>(1301, L::Player);
    overlord->setBattleCamp(1);
    Livething& thing = add(overlord);
    select(&thing);
    ASSERT_EQ(shown(), "TargeToverlordHeadView");
    engine::Widget& bar = w("pbHp1");
    // The expected positions hold for this width only: 0.8 x 300 = 240, 0.5 x 300 = 150 and 0.3 x
    // 300 = 90.
    ASSERT_EQ(bar.getSize().width, 300);
    EXPECT_EQ(marksOn(bar).xs, (std::vector<double>{240, 150, 90})) << "at 0.8, 0.5 and 0.3 of the width";
    EXPECT_EQ(marksOn(bar).effects, 3u);

    // One step dropped removes the 0.8 mark together with its effect; the other two keep their
    // places.
    steps.setDropNum(1);
    EXPECT_EQ(marksOn(bar).xs, (std::vector<double>{150, 90}));
    EXPECT_EQ(marksOn(bar).effects, 2u);

    // Activated again: one set, one listener.
    const size_t listeners = steps.listenerCount();
    // Selects the thing that is already shown, to make the head activate once more.
    select(&thing);
    EXPECT_EQ(steps.listenerCount(), listeners);
    EXPECT_EQ(marksOn(bar).xs.size(), 2u);

    // The 50 per cent step's tip, anchored on its icon; the tap stops there.
    auto icon = bar.getChildByName("HpStepAward2");
    EXPECT_TRUE(icon->isTouchEnabled());
    // Without this the tap would go on to whatever lies beneath the icon.
    EXPECT_TRUE(icon->isSwallowTouches());
    icon->setSize({40, 40}); // the icon's picture does not ship: give it a size to tap
    const size_t before = tips().size();
    t.tap(*icon);
    ASSERT_EQ(tips().size(), before + 1);
    EXPECT_EQ(tips().back().type, TipsConst::TipsType::OneVsManyHpAwardBox);
    EXPECT_EQ(tips().back().anchor, icon);
    const auto& award = std::get<TipsConst::OneVsManyHpAwardData>(tips().back().data);
    EXPECT_EQ(award.hp, 50);
    EXPECT_EQ(award.award, 80002);

    steps.setDropNum(3);
    EXPECT_TRUE(marksOn(bar).xs.empty()) << "all dropped";

    // Brings all three marks back first, so that the deactivation below has a full set to remove.
    steps.setDropNum(0);
    EXPECT_EQ(marksOn(bar).xs.size(), 3u);
    select(nullptr);
    EXPECT_TRUE(marksOn(bar).xs.empty()) << "deactivation removes every mark";
    EXPECT_EQ(steps.listenerCount(), listeners - 1);
    // If the listener had survived, this change would draw two marks on a bar that no longer shows
    // an overlord.
    steps.setDropNum(1);
    EXPECT_TRUE(marksOn(bar).xs.empty()) << "a later step event changes nothing";
}

// A record from the team list always gets the player head here, even for an overlord, so that head
// needs the award marks as well.
TEST_F(TargetHeadTest, ThePlayerHeadCarriesTheMarksUnderItsText) {
    inScene(SceneType::OneVsMany);
    open();
    auto overlord = make<PlayerLivethingVo>(1401, L::Player);
    overlord->setBattleCamp(1);
    // The team list's road takes the player head in a one-vs-many battle too.
    t.bus().dispatchEvent(Event::SELECT_TEAM_ITEM_CHANGE, std::shared_ptr<LivethingVo>(overlord));
    ASSERT_EQ(shown(), "TargetPlayerHeadView");
    // In this head the marks are children of the widget that also holds labHp, not of the health
    // bar, so they are looked up there.
    engine::Widget& parent = *w("labHp").getParentPtr();
    EXPECT_EQ(marksOn(parent).xs.size(), 3u);
    EXPECT_FALSE(w("buffItem").isVisible());
}

} // namespace
