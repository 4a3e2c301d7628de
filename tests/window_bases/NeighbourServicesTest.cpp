/*
 * Exercises four neighbouring services that windows draw on: the dungeon exit time, module
 * unlocks, the HUD and bag targets, and the shop's currency helpers. Each test builds its own
 * client without windows, fetches the module through the fixture, drives its setters and reads the
 * result back through getters or announced events. State therefore never passes from one test to
 * the next. Where events matter, an Ear is registered before the first change and removed at the
 * end of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowBases.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/model/BagManager.h"
#include "game/common/model/MainUIManager.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/shop/ShopConst.h"

namespace {

// Keeps the id lists in order of arrival, so a test can compare the whole sequence of
// announcements and notice a surplus one.
struct Ear : Lifetime {
    std::vector<std::vector<int64_t>> opened;
    int exitChanges = 0;
    void onOpen(const std::vector<int64_t>& ids) { opened.push_back(ids); }
    void onExitChange() { ++exitChanges; }
};

TEST(NeighbourServices, TheDungeonManagerStoresTheEndTimeOnTheServerClock) {
    ClientFixture t{Start::NoWindows};
    auto& dup = t.module<DupMainManager>();
    Ear ear;
    dup.addEventListener<&Ear::onExitChange>(DupMainManager::LocalEvent::EXIT_PARAMS_CHANGE, &ear);
    t.ctx().gameManager().setServerTime(1000);
    ExitParams p;
    // The time goes in as a span and comes out as a moment: 1000 on the server clock plus 30 gives
    // 1030, so the clock has to be set first.
    p.time = 30;
    dup.setExitParam(p);
    ASSERT_TRUE(dup.getExitParam().has_value());
    EXPECT_EQ(dup.getExitParam()->time, 1030);
    dup.setExitParam(std::nullopt);
    EXPECT_FALSE(dup.getExitParam().has_value());
    EXPECT_EQ(ear.exitChanges, 2) << "cleared parameters are announced too";
    EXPECT_EQ(dup.getSceneWtWidth(), 225);
    dup.removeEventListener<&Ear::onExitChange>(DupMainManager::LocalEvent::EXIT_PARAMS_CHANGE, &ear);
}

TEST(NeighbourServices, AnUnlockIsAnnouncedOnceWithTheNewId) {
    ClientFixture t{Start::NoWindows};
    auto& unlock = t.module<ModuleOpenManager>();
    Ear ear;
    unlock.addEventListener<&Ear::onOpen>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, &ear);
    unlock.setModuleOpen(2010, true);
    // Neither the repeated unlock nor the lock that follows is announced, so four calls leave two
    // entries.
    unlock.setModuleOpen(2010, true);
    unlock.setModuleOpen(2010, false);
    unlock.setModuleOpen(2020, true);
    EXPECT_EQ(ear.opened, (std::vector<std::vector<int64_t>>{{2010}, {2020}}));
    unlock.removeEventListener<&Ear::onOpen>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, &ear);
}

TEST(NeighbourServices, TheHudAndBagTargetsAndTheTraceFlagStartUnset) {
    ClientFixture t{Start::NoWindows};
    auto& hud = t.module<MainUIManager>();
    EXPECT_FALSE(hud.getRightTraceIsExtend()) << "none counts as folded";
    EXPECT_EQ(hud.getGemPos(), std::nullopt);
    hud.setRightTraceIsExtend(true);
    EXPECT_TRUE(hud.getRightTraceIsExtend());
    auto& bag = t.module<BagManager>();
    EXPECT_EQ(bag.getExchangeTavrinCoinPos(), std::nullopt);
    bag.setExchangeTavrinCoinPos(engine::Vector2{12, 34});
    EXPECT_EQ(bag.getExchangeTavrinCoinPos(), (engine::Vector2{12, 34}));
}

TEST(NeighbourServices, TheShopsCurrencyHelpersReadTheOwnLiveRecord) {
    ClientFixture t{Start::NoWindows};
    using ShopConst::CurrencyType;
    EXPECT_EQ(ShopConst::getCurrencyCount(CurrencyType::Gold), "0");
    // The amount exceeds what 32 bits can hold (4294967295), so narrowing anywhere on the way to
    // the text would change the digits.
    t.module<RoleManager>().getRoleVo().setAmount(CurrencyType::Gold, 123456789012);
    EXPECT_EQ(ShopConst::getCurrencyCount(CurrencyType::Gold), "123456789012");
    EXPECT_EQ(ShopConst::getCurrencyChangeEvent(CurrencyType::TavrinCoin), &Event::TAVRIN_COIN_CHANGE);
    EXPECT_NE(ShopConst::getCurrencyIcon(CurrencyType::Gold), ShopConst::getCurrencyIcon(CurrencyType::Reputation));
}

} // namespace
