/*
 * Checks the modes a player enters alone (prison, heart demon and treasure ground) through the
 * BossDesk fixture. Server packets go in through `wire`, and the outcome is read back as messages
 * sent, events recorded on a bus, or state kept by the mode's manager. The same exit and reopen
 * calls run for several scene types, so a difference between modes shows as a difference in the
 * row or scene type given. `drop` and `depot` build the loot packets that the last test feeds to
 * the prison manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BossDesk.h"
#include "HeartBossProtocol.pb.h"
#include "PropsProtocol.pb.h"
#include "SingleBossProtocol.pb.h"
#include "core/utils/LanguageUtil.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/singleBoss/PersonalBossController.h"
#include "game/singleBoss/SingleBossController.h"
#include "game/singleBoss/demons/model/DemonsManager.h"
#include "game/tip/Alert.h"

using namespace bosstest;
namespace SB = SingleBossProtocol;

namespace {

// Colour is passed beside the tid because the two together decide which drops merge in the
// prison's list.
PropsProtocol::pt_bag_props drop(int64_t tid, int64_t color, int64_t count) {
    PropsProtocol::pt_bag_props p;
    p.set_tid(tid);
    p.set_color(color);
    p.set_count(count);
    return p;
}

// The list order in the braces becomes the order in the packet, so a test can send equal items
// apart from each other. `type` is the key under which the manager later files the drops.
SB::SC_SELF_BOSS_DEPOT_UPDATE depot(int type, std::initializer_list<PropsProtocol::pt_bag_props> items) {
    SB::SC_SELF_BOSS_DEPOT_UPDATE m;
    m.set_type(type);
    for (const auto& item : items) {
        *m.add_list() = item;
    }
    return m;
}

} // namespace

TEST_F(BossDesk, TheFirstSceneAsksThePrisonAndTheTreasureGroundForTheirData) {
    // Seeds a selection first; without it the emptiness check at the end would pass even if
    // nothing had been cleared.
    auto chosen = std::make_shared<PropsVo>();
    chosen->setId(5);
    t.module<DemonsManager>().addEquipLevUp(chosen);
    util().loadingData();
    EXPECT_EQ(wire->sent<SB::CS_SELF_BOSS_INFO>(), 1u);
    EXPECT_EQ(wire->sent<SB::CS_DUP_TREASURE_HUNTING_GROUND_INFO>(), 1u);
    EXPECT_TRUE(t.module<DemonsManager>().getLevUpEquips().empty()) << "the heart demon drops its devour selection";
}

TEST_F(BossDesk, ThePersonalModesAskBeforeLeaving) {
    struct Row {
        SceneType scene;
        int64_t text;
        // Each mode leaves with its own message type, so the row holds a counter and not a type.
        // It counts anew at each call, which lets the loop compare before and after a button
        // press.
        std::function<size_t()> leaves;
    };
    const std::vector<Row> rows{
        {SceneType::BossSelf, 11110, [&] { return wire->sent<SB::CS_EXIT_SELF_BOSS_MAP>(); }},
        {SceneType::HeartBoss, 11219, [&] { return wire->sent<HeartBossProtocol::CS_HEART_BOSS_LEAVE>(); }},
        {SceneType::TreasureBoss, 25002, [&] { return wire->sent<SB::CS_DUP_TREASURE_HUNTING_GROUND_GET_RESULT>(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.scene));
        // The request is made twice per scene: once declined, once confirmed. The count must go 0,
        // 0, 1, which ties the message to the yes button and not to the alert merely closing.
        util().requestExithandler(r.scene);
        const AlertData* shown = t.module<Alert>().shown();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->type, 2);
        EXPECT_EQ(shown->content, LanguageUtil::getLanguage(r.text));
        EXPECT_EQ(r.leaves(), 0u) << "nothing is sent before the player confirms";
        t.module<Alert>().pressNo();
        EXPECT_EQ(r.leaves(), 0u);
        util().requestExithandler(r.scene);
        t.module<Alert>().pressYes();
        EXPECT_EQ(r.leaves(), 1u);
    }
}

TEST_F(BossDesk, APersonalModeDoesNotReopenTheHubDuringItsTutorial) {
    BusRecorder open(t.bus(), Event::REQUEST_OPEN_BOSS);
    // Taken by reference, so changing the current guide below changes what `openFuncView` sees on
    // its next call.
    GuideManager& guide = t.module<GuideManager>();
    guide.setCurrentGuideTid(GuideConst::GuideType::SingleBoss2);
    util().openFuncView(SceneType::BossSelf);
    guide.setCurrentGuideTid(GuideConst::GuideType::Demons1);
    util().openFuncView(SceneType::HeartBoss);
    // `front()` is evaluated only when the expectation fails, that is when there is at least one
    // line, so an empty list is never dereferenced.
    EXPECT_TRUE(open.lines.empty()) << open.lines.front();
    // Another mode's tutorial does not hold the treasure ground back.
    util().openFuncView(SceneType::TreasureBoss);
    ASSERT_EQ(open.lines.size(), 1u);
    // `rfind` with position 0 is a starts-with test: it returns 0 only if the line begins with the
    // event name and scene number. Whatever arguments follow are left unchecked.
    EXPECT_EQ(open.lines[0].rfind("REQUEST_OPEN_BOSS " + std::to_string(int(SceneType::TreasureBoss)), 0), 0u)
        << open.lines[0];
}

TEST_F(BossDesk, ThePrisonKeepsTheOwnerAndTheDropsOfTheVisit) {
    SingleBossManager& prison = t.module<SingleBossManager>();
    BusRecorder rec(boss(), BossManager::LocalEvent::BELONG_NAME_CHANGE, BossManager::LocalEvent::DROP_UPDATE);
    EXPECT_EQ(prison.getBelongName(), "");
    SB::SC_SELF_BOSS_OWNER_INFO owner;
    owner.set_player_id(9);
    owner.set_player_name("甲");
    wire->receive(owner);
    wire->settle();
    EXPECT_EQ(prison.getBelongName(), "甲");

    // 100001 is a normal item, 100002 a cloak (the shipped item table).
    const int gift = int(BossConst::SelfBossDropType::BOSS_GIFT);
    // Traced for 100001 in colour 2: 3 + 2 makes 5 in this packet, and the next packet's 5 makes
    // 10. The single piece in colour 3 stays apart although its tid is the same.
    wire->receive(depot(gift, {drop(100001, 2, 3), drop(100002, 4, 1), drop(100001, 2, 2), drop(100001, 3, 1),
                               drop(100002, 4, 1)}));
    wire->receive(depot(gift, {drop(100001, 2, 5)}));
    wire->settle();
    // Fatal on purpose: `at(gift)` below would throw if the manager held no list of this type.
    ASSERT_EQ(prison.getDropList().count(gift), 1u);
    std::vector<std::string> got;
    for (const auto& item : prison.getDropList().at(gift)) {
        got.push_back(std::to_string(item->getTid()) + "/" + std::to_string(item->getColor()) + "x" +
                      std::to_string(item->getCount()));
    }
    // Equal normal items are one entry, across packets too; a cloak stays one per piece;
    // the highest colour first.
    EXPECT_EQ(got, (std::vector<std::string>{"100002/4x1", "100002/4x1", "100001/3x1", "100001/2x10"}));
    // One DROP_UPDATE comes per packet, not per item: the five items of the first packet give a
    // single line, which carries the drop type.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"BELONG_NAME_CHANGE", "DROP_UPDATE " + std::to_string(gift),
                                                   "DROP_UPDATE " + std::to_string(gift)}));
    EXPECT_TRUE(world().getDropList().empty()) << "other modes keep no drops";

    // Leaving the prison scene empties the visit.
    enter(SceneType::BossSelf);
    enter(SceneType::Normal);
    EXPECT_TRUE(prison.getDropList().empty());
}
