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
#include "game/boss/view/BossView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

using namespace bosstest;

namespace {

// The gift, full-drop and drop list windows as far as the hub controller talks to them.
class TestGiftView : public View, public IBossGiftView {
public:
    GAME_VIEW(TestGiftView, View);
    static constexpr const char* UI_FILENAME = "ui/test/bossPage.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void updateView(const GiftParams& params) override { floors.push_back(params.floor); }
    std::vector<int> floors;
};
class TestAllDropView : public View, public IBossAllDropView {
public:
    GAME_VIEW(TestAllDropView, View);
    static constexpr const char* UI_FILENAME = "ui/test/bossPage.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void setBassData(const BossBaseVo* r, std::optional<BossConst::BossType> k,
                     std::optional<BossConst::BossDropTabType> tb) override {
        record = r;
        kind = k;
        tab = tb;
    }
    const BossBaseVo* record = nullptr;
    std::optional<BossConst::BossType> kind;
    std::optional<BossConst::BossDropTabType> tab;
};
class TestDropShowView : public View, public IBossDropShowView {
public:
    GAME_VIEW(TestDropShowView, View);
    static constexpr const char* UI_FILENAME = "ui/test/bossPage.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void updateView() override { ++updates; }
    int updates = 0;
};

struct BossHub : BossDesk {
    void SetUp() override {
        BossDesk::SetUp();
        namespace FunctionId = ModuleOpenConst::FunctionId;
        for (int64_t id : {FunctionId::Boss, FunctionId::SingleBoss, FunctionId::HeartBoss, FunctionId::WorldBoss,
                           FunctionId::TreasureBoss, FunctionId::DevilSquare}) {
            t.module<ModuleOpenManager>().setModuleOpen(id, true);
        }
        t.uiList().add<TestGiftView>("BossGiftView", row("BossGiftView"));
        t.uiList().add<TestAllDropView>("BossAllDropView", row("BossAllDropView"));
        t.uiList().add<TestDropShowView>("BossDropShowView", row("BossDropShowView"));
    }
    static UIRow row(const std::string& name) {
        return UIRow::of("test/" + name, UIDefine::NONE, UIDefine::UI_ORDER_FRAME);
    }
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
    ASSERT_NE(hub()->getNowTabShowView(), nullptr);

    // Asked again while open: the same window, the treasure tab.
    BossView* first = hub();
    t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::TreasureBoss, DynValue(int64_t(77)));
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
    ASSERT_NE(opened<TestGiftView>("BossGiftView"), nullptr);
    EXPECT_EQ(opened<TestGiftView>("BossGiftView")->floors, (std::vector<int>{2, 3})) << "one window, told twice";

    world().setBossList({{101, 1, {}}});
    const BossBaseVo* record = world().getBossBaseVo(101);
    boss().dispatchEvent(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW,
                         OpenAllDropArgs{record, BossConst::BossType::SINGLEBOSS, std::nullopt});
    TestAllDropView* drops = opened<TestAllDropView>("BossAllDropView");
    ASSERT_NE(drops, nullptr);
    EXPECT_EQ(drops->record, record);
    EXPECT_EQ(drops->kind, BossConst::BossType::SINGLEBOSS);
    EXPECT_EQ(drops->tab, std::nullopt);

    boss().dispatchEvent(BossManager::LocalEvent::OPEN_DROP_SHOW_VIEW);
    boss().dispatchEvent(BossManager::LocalEvent::OPEN_DROP_SHOW_VIEW);
    ASSERT_NE(opened<TestDropShowView>("BossDropShowView"), nullptr);
    EXPECT_EQ(opened<TestDropShowView>("BossDropShowView")->updates, 1) << "a held list window is left alone";
}

} // namespace
