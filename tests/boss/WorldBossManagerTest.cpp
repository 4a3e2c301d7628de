/*
 * Runs the world boss manager, page and scene panel inside the client and checks them from
 * outside. Server packets go in through the wire and are read back from the manager; requests are
 * raised as manager events or button taps and read back from the messages sent. The area boss is
 * held by the boss manager, so some tests set it there before they look at the world boss side.
 * Each test starts with a new fixture, so a selection or a damage list does not carry over to the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldBossDesk.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/audio/AudioEvents.h"
#include "game/boss/worldBoss/WorldBossEvents.h"
#include "game/boss/worldBoss/view/WorldBossSceneInfo.h"
#include "game/boss/worldBoss/view/WorldBossView.h"
#include "game/scene/vo/MonsterBaseVo.h"

using namespace worldbosstest;

namespace {

using WorldBossE = WorldBossManager::LocalEvent;

// Hears the boss hub's private events that the page raises.
struct HubEar : Lifetime {
    // One list for the four events, so a test can check their order as well as their content.
    std::vector<std::string> lines;
    void onBg() { lines.push_back("bg"); }
    void onModel(const ShowcaseRecord& r) {
        lines.push_back("model " + std::to_string(r.modelId) + " " + std::to_string(r.leftWeaponId) + " " +
                        std::to_string(r.rightWeaponId));
    }
    void onDel() { lines.push_back("del"); }
    // The record is a variant that may hold another type, and the pointer in it may be null; both
    // cases are written as tid 0. The suffix is added only when a kind is set.
    void onDrop(const OpenAllDropArgs& a) {
        const BossBaseVo* const* record = std::get_if<const BossBaseVo*>(&a.record);
        const int64_t tid = record && *record ? (*record)->getBossTid() : 0;
        lines.push_back("drop " + std::to_string(tid) + (a.kind ? " kind" : ""));
    }
};

// The model id is the tid plus one, so a test can tell the two apart: 60102 gives model 60103. The
// two weapons differ for the same reason, which would show them if they were swapped.
MonsterBaseVo monster(int64_t tid, int64_t level) {
    MonsterBaseVo m;
    m.tid = tid;
    m.level = level;
    m.modelId = tid + 1;
    m.leftWeapon = 0;
    m.rightWeapon = 33;
    return m;
}

// No packet or monster template is fed in here: floors, scenes, entry levels and the peace flag
// come from the shipped table alone.
TEST_F(WorldBossDesk, TheBossesComeFromTheTableByFloorAndOrder) {
    EXPECT_EQ(world().getMaxFloor(), 3);
    std::vector<int64_t> floor1;
    for (const BossBaseVo* vo : world().getBossListByFloor(1)) {
        floor1.push_back(vo->getBossTid());
    }
    EXPECT_EQ(floor1, (std::vector<int64_t>{60101, 60102}));
    const WorldBossBaseVo* vo = world().getWorldBossBaseVo(60201);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->getFloor(), 2);
    EXPECT_EQ(vo->getSceneTid(), kFloor2Scene);
    EXPECT_EQ(vo->getNeedLv(), 100);
    EXPECT_FALSE(vo->isPeace());
    EXPECT_TRUE(world().getWorldBossBaseVo(60101)->isPeace());
    EXPECT_EQ(world().getBossBaseVo(60101)->getPos().z, 1800);
    EXPECT_EQ(world().getBossType(), int(SceneType::WorldBoss));
    EXPECT_EQ(world().getSceneId(3), 4003);
}

TEST_F(WorldBossDesk, LevelSuppressionIsAHundredLevelsAboveTheBossTemplate) {
    auto& scene = t.module<SceneManager>();
    scene.addMonsterBaseData(monster(60101, 50));
    scene.addMonsterBaseData(monster(60102, 51));
    struct Row {
        std::optional<int64_t> tid;
        bool limited;
    };
    // The role is at level 150. A boss at 50 is exactly 100 below it and counts as limited, one at
    // 51 is 99 below and does not. An absent tid and tid 0 count as limited too.
    for (const Row& r : std::vector<Row>{{std::nullopt, true}, {0, true}, {60101, true}, {60102, false}}) {
        EXPECT_EQ(world().isLimitLv(r.tid), r.limited) << (r.tid ? *r.tid : -1);
    }
    EXPECT_TRUE(world().isLimitWeak());
}

TEST_F(WorldBossDesk, StatesDamageAndKillRecordsComeFromTheirPackets) {
    WP::SC_WORLD_BOSS_INFO info;
    auto* s = info.add_list()->add_list();
    s->set_boss_tid(60101);
    s->set_relive_time(kNow + 30);
    // No relive time is set for this boss, so its state reads back as 0.
    info.add_list()->add_list()->set_boss_tid(60201);
    wire->receive(info);
    EXPECT_EQ(world().getBossStateCd(60101), kNow + 30);
    EXPECT_EQ(world().getBossStateCd(60201), 0);

    WP::SC_WORLD_BOSS_HURT hurt;
    hurt.set_boss_tid(60101);
    // Rank 2 is sent before rank 1, so the front entry shows that the list is ordered by rank and
    // not by arrival. The own entry is picked out by the role's id.
    for (auto [rank, id] : std::vector<std::pair<int, int64_t>>{{2, kRoleId}, {1, 55}}) {
        auto* h = hurt.add_list();
        h->set_rank(rank);
        h->set_player_id(id);
        h->set_hurt(100 * rank);
    }
    wire->receive(hurt);
    const auto* list = world().getBossHurtList(60101);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->front().player_id, 55);
    EXPECT_EQ(world().getMyHurt(60101).rank, 2);

    WP::SC_WORLD_BOSS_DEAD_REC dead;
    dead.set_boss_tid(60101);
    // The first record in the packet is the one reported as the last kill; the second must not
    // replace it.
    auto* k = dead.add_list();
    k->set_player_name("甲");
    k->set_camp_id(2);
    dead.add_list()->set_player_name("乙");
    wire->receive(dead);
    auto last = world().getBossKillLastName(60101);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name, "甲");
    EXPECT_EQ(last->campId, 2);
    t.advance(2.1);
    EXPECT_TRUE(world().getBossKillLastName(60101)) << "kept until the next log";
    EXPECT_EQ(wire->sent<WP::CS_WORLD_BOSS_DEAD_REC>(), 0u) << "a plain read asks for nothing";
    EXPECT_FALSE(world().getBossKillLastName(60102)) << "no log yet";

    // An empty log still leaves a record with an empty name, whereas a boss that never had a log
    // gives no value at all. That is why the result can be dereferenced here.
    dead.clear_list();
    dead.set_boss_tid(999);
    wire->receive(dead);
    EXPECT_EQ(world().getBossKillLastName(999)->name, "") << "an empty list, a boss the mode does not hold";
}

TEST_F(WorldBossDesk, TheOwnDamageWithoutABossIsFiledUnderTheAreaBoss) {
    WP::SC_WORLD_BOSS_PLAYER_HURT m;
    m.mutable_own()->set_player_id(kRoleId);
    m.mutable_own()->set_rank(3);
    m.mutable_own()->set_hurt(500);
    wire->receive(m);
    EXPECT_EQ(world().getMyHurt(std::nullopt).hurt, 500) << "no area: under 0";

    // From here on a packet without a boss tid is filed under 60101 instead of 0.
    boss().updateBossTidForTrigger(60101);
    // Rank 2 is added before rank 1, so 甲 at the front shows that the assist list is sorted too.
    auto* a = m.add_assist_list();
    a->set_rank(2);
    a->set_name("乙");
    a = m.add_assist_list();
    a->set_rank(1);
    a->set_name("甲");
    m.mutable_own()->set_hurt(700);
    wire->receive(m);
    EXPECT_EQ(world().getMyHurt(60101).hurt, 700);
    ASSERT_EQ(world().getHelpHurtList(60101).size(), 2u);
    EXPECT_EQ(world().getHelpHurtList(60101).front().name, "甲");

    // Once cleared, a repeated field looks the same as one that was never filled. This packet
    // therefore updates the own damage to 800 and leaves the two held assist entries alone.
    m.clear_assist_list();
    m.set_boss_tid(60101);
    m.mutable_own()->set_hurt(800);
    wire->receive(m);
    EXPECT_EQ(world().getMyHurt(60101).hurt, 800);
    EXPECT_EQ(world().getHelpHurtList(60101).size(), 2u) << "an absent list keeps the held one";

    // Walking into the boss's area in the map drops both of its lists; leaving the map, all.
    enterFloor1();
    // The list of a second boss acts as the control: entering 60101's area must leave it in place,
    // and leaving the scene must drop it.
    WP::SC_WORLD_BOSS_HURT hurt;
    hurt.set_boss_tid(60102);
    hurt.add_list()->set_rank(1);
    wire->receive(hurt);
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(60101));
    EXPECT_TRUE(world().getHelpHurtList(60101).empty());
    EXPECT_NE(world().getBossHurtList(60102), nullptr);
    enter(SceneType::Normal, 1001);
    EXPECT_EQ(world().getBossHurtList(60102), nullptr);
}

TEST_F(WorldBossDesk, AStateChangeEmptiesTheBossAssistList) {
    WP::SC_WORLD_BOSS_PLAYER_HURT m;
    m.set_boss_tid(60101);
    m.add_assist_list()->set_rank(1);
    wire->receive(m);
    ASSERT_EQ(world().getHelpHurtList(60101).size(), 1u);
    // The state packet carries no assist data; its arrival for this boss is enough to drop the
    // list that was held.
    inform(60101, kNow + 60);
    EXPECT_TRUE(world().getHelpHurtList(60101).empty());
}

TEST_F(WorldBossDesk, DropRecordsAreAskedForTheSelectedBossAndListTheTopOnesFirst) {
    // With no boss selected the event sends nothing. The event has no tid of its own, so the
    // selection decides which boss the later request names.
    world().dispatchEvent(WorldBossE::REQ_BOSS_KILL_DROP_LIST);
    EXPECT_EQ(wire->sent<WP::CS_WORLD_BOSS_DROP_REC>(), 0u) << "nothing selected";
    world().setSelectBossTid(60102);
    world().dispatchEvent(WorldBossE::REQ_BOSS_KILL_DROP_LIST);
    const auto sent = wire->sentOf<WP::CS_WORLD_BOSS_DROP_REC>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].boss_tid(), 60102);

    WP::SC_WORLD_BOSS_DROP_REC rec;
    rec.set_boss_tid(60102);
    // The ordinary record is added before the top one, yet the manager's list must start with the
    // top one. The packet names the boss once, and the manager writes that tid into the records.
    rec.add_list()->set_item_tid(2);
    rec.add_top_list()->set_item_tid(1);
    wire->receive(rec);
    const auto& drops = world().getBossKillDropList(60102);
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].itemTid, 1);
    EXPECT_TRUE(drops[0].isTop);
    EXPECT_FALSE(drops[1].isTop);
    EXPECT_EQ(drops[1].monsterTid, 60102);

    world().dispatchEvent(WorldBossE::REQUEST_WORLDBOSS_LIST_INFO);
    EXPECT_EQ(wire->sent<WP::CS_WORLD_BOSS_INFO>(), 2u);
}

TEST_F(WorldBossDesk, ThePageSetsTheShowcaseAndItsButtonsAsk) {
    HubEar hub;
    // These events are raised by the boss manager itself, so the ear subscribes there and not on
    // the bus.
    boss().addEventListener<&HubEar::onBg>(BossManager::LocalEvent::BOSS_CHANGE_BG, &hub);
    boss().addEventListener<&HubEar::onModel>(BossManager::LocalEvent::BOSS_MODEL_CHANGE, &hub);
    boss().addEventListener<&HubEar::onDel>(BossManager::LocalEvent::BOSS_DEL_MODEL, &hub);
    boss().addEventListener<&HubEar::onDrop>(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW, &hub);
    // The page takes the model and weapons from this template, so it has to be there before the
    // page opens.
    t.module<SceneManager>().addMonsterBaseData(monster(60102, 120));
    world().setSelectBossTid(60102);
    // On its own the page has no hub window around it: the HUD would take the taps.
    t.ui().close("MainUIView");
    t.advance(1.0);

    auto* page = dynamic_cast<WorldBossView*>(t.ui().open("WorldBossView"));
    ASSERT_NE(page, nullptr);
    // The order matters here: the background is asked for first, the model second.
    EXPECT_EQ(hub.lines, (std::vector<std::string>{"bg", "model 60103 0 33"}));
    t.advance(1.0);
    t.tap(*page->getWidget("btnAllDrop"));
    EXPECT_EQ(hub.lines.back(), "drop 60102") << "no boss kind";
    // The full-drop window the hub controller opened would take the next taps.
    t.ui().close("BossAllDropView");
    t.advance(0.1);
    // The request joins the selected boss with the scene of its floor: 60102 stands on floor 1,
    // hence scene 4001.
    t.tap(*page->getWidget("btnEnter"));
    EXPECT_EQ(sentEnters(), (std::vector<std::string>{"4001 60102"}));
    t.tap(*page->getWidget("btnKillLog"));
    EXPECT_EQ(wire->sent<WP::CS_WORLD_BOSS_DROP_REC>(), 1u);
    EXPECT_TRUE(t.ui().isOpened("WorldBossLogView")) << "the log window opens after the ask";
    t.ui().close("WorldBossLogView");
    t.advance(0.1);
    page->showQs(page->getWidget("btnEnter"));
    EXPECT_TRUE(t.ui().isOpened("HelpTipsView")) << "the help text panel";
    t.ui().close("HelpTipsView");
    t.ui().close("WorldBossView");
    // Closing the page asks the hub to remove the showcase model; the advance gives the close time
    // to finish before the last line is read.
    t.advance(1.0);
    EXPECT_EQ(hub.lines.back(), "del");
}

TEST_F(WorldBossDesk, TheScenePanelFollowsTheAreaBoss) {
    auto* panel = dynamic_cast<WorldBossSceneInfo*>(t.ui().open("WorldBossSceneInfo"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getShownBossTid(), std::nullopt);
    // The panel learns of the boss from the boss manager's area tid and not from a packet:
    // entering the area sets it, leaving clears it.
    boss().updateBossTidForTrigger(60101);
    EXPECT_EQ(panel->getShownBossTid(), 60101);
    boss().leaveBossTidForTrigger(60101);
    EXPECT_EQ(panel->getShownBossTid(), std::nullopt);
    t.ui().close("WorldBossSceneInfo");
    t.advance(1.0);
    boss().updateBossTidForTrigger(60102);
    EXPECT_EQ(panel->getShownBossTid(), std::nullopt) << "not heard once closed";
}

} // namespace
