/*
 * Checks the boss hub and its side windows on a started client: requests go out as events, and the
 * windows that open are looked up by name and inspected. One test follows the hub from scene type
 * to tab and page, the other follows the data of a request into the gift and drop windows. Both
 * send requests again to windows already open, which must reuse them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossDesk.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "core/utils/DynTable.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/base/view/ITabPage.h"
#include "game/boss/BossEvents.h"
#include "game/boss/view/IBossAllDropView.h"
#include "game/boss/view/IBossDropShowView.h"
#include "game/boss/view/IBossGiftView.h"
#include "engine/ui/Label.h"
#include "game/boss/view/BossAllDropView.h"
#include "game/boss/view/BossDropShowView.h"
#include "game/boss/view/BossGiftView.h"
#include "game/boss/view/BossView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

using namespace bosstest;

namespace {

// Adds open boss functions to the boss desk. The base setup must come first, because it loads the
// modules that the loop then changes.
struct BossHub : BossDesk {
    void SetUp() override {
        BossDesk::SetUp();
        namespace FunctionId = ModuleOpenConst::FunctionId;
        for (int64_t id : {FunctionId::Boss, FunctionId::SingleBoss, FunctionId::HeartBoss, FunctionId::WorldBoss,
                           FunctionId::TreasureBoss, FunctionId::DevilSquare}) {
            t.module<ModuleOpenManager>().setModuleOpen(id, true);
        }
    }
    // The open window of that name as a T, or null when it is closed or of another class.
    template <class T>
    T* opened(std::string_view name) {
        return dynamic_cast<T*>(t.ui().getOpenedUI(name));
    }
    BossView* hub() { return dynamic_cast<BossView*>(t.ui().getOpenedUI("BossView")); }
};

TEST_F(BossHub, TheHubOpensOnTheTabOfTheSceneTypeAndSwitchesWhenOpen) {
    t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::BossSelf, DynValue{});
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->getNowTabType(), 4);
    EXPECT_EQ(hub()->getNowTabShowView(), t.ui().getOpenedUI("SingleBossView"));
    // The comparison above would also pass with two nulls, so this makes sure that a page really
    // shows.
    ASSERT_NE(hub()->getNowTabShowView(), nullptr);

    // Asked again while open: the same window, the treasure tab.
    BossView* first = hub();
    t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::TreasureBoss, DynValue(int64_t(77)));
    // Only the tab may change: the same window moves from tab 4 to 6, and the page of the old tab
    // is no longer open.
    EXPECT_EQ(hub(), first);
    EXPECT_EQ(hub()->getNowTabType(), 6);
    ASSERT_NE(hub()->getNowTabShowView(), nullptr);
    EXPECT_EQ(hub()->getNowTabShowView(), t.ui().getOpenedUI("TreasureBossView"));
    EXPECT_EQ(t.ui().getOpenedUI("SingleBossView"), nullptr);

    // The wild lands have no tab: no page shows.
    t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::DevilSquare_Minion, DynValue{});
    EXPECT_EQ(hub()->getNowTabType(), std::nullopt);
}

} // namespace

namespace {

TEST_F(BossHub, TheGiftAndDropWindowsGetWhatTheRequestsCarry) {
    GiftParams gift;
    gift.floor = 2;
    t.bus().dispatchEvent(Event::REQUEST_BOSS_GIFTVIEW, gift);
    gift.floor = 3;
    t.bus().dispatchEvent(Event::REQUEST_BOSS_GIFTVIEW, gift);
    BossGiftView* giftView = opened<BossGiftView>("BossGiftView");
    ASSERT_NE(giftView, nullptr);
    EXPECT_EQ(giftView->getWidget<engine::Label>("labFloor")->getText(), "3") << "one window, told twice";
    t.bus().dispatchEvent(Event::REQUEST_BOSS_GIFTVIEW, gift);
    EXPECT_EQ(opened<BossGiftView>("BossGiftView"), giftView);

    // The manager owns this record, and the window must hand back the same pointer, which shows
    // that the request passes the record on without copying it.
    world().setBossList({{101, 1, {}}});
    const BossBaseVo* record = world().getBossBaseVo(101);
    boss().dispatchEvent(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW,
                         OpenAllDropArgs{record, BossConst::BossType::SINGLEBOSS, std::nullopt});
    BossAllDropView* drops = opened<BossAllDropView>("BossAllDropView");
    ASSERT_NE(drops, nullptr);
    EXPECT_EQ(std::get<const BossBaseVo*>(drops->getRecord()), record);
    EXPECT_EQ(drops->getKind(), BossConst::BossType::SINGLEBOSS);
    EXPECT_EQ(drops->getNowTabType(), int64_t(BossConst::BossDropTabType::Best)) << "no tab given: the rare drops";

    boss().dispatchEvent(BossManager::LocalEvent::OPEN_DROP_SHOW_VIEW);
    BossDropShowView* list = opened<BossDropShowView>("BossDropShowView");
    boss().dispatchEvent(BossManager::LocalEvent::OPEN_DROP_SHOW_VIEW);
    // Two failed lookups would compare equal as well, so the check after this one is needed to
    // prove that the window is open.
    EXPECT_EQ(opened<BossDropShowView>("BossDropShowView"), list) << "a held list window is left alone";
    ASSERT_NE(opened<BossDropShowView>("BossDropShowView"), nullptr);
}

} // namespace
