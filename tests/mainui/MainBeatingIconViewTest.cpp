/*
 * Checks the strip of beating reminder icons on the main screen, and the small preview of the next
 * function to open. The strip tests change a state in a manager and read back what the open view
 * shows; taps go the other way, from an icon through the view to a station event, an alert box or
 * the managers' own lists. Each test builds a fresh client, and the view exists only after open(),
 * so icon lookups must come after it. The preview tests fill the unlock records by hand, so that
 * exactly one function is left to announce.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/auction/model/AuctionManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/common/uiAnimation/IconShakeHelper.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/view/MainBeatingIconView.h"
#include "game/mainui/view/MainModuleOpenIcon.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/Alert.h"
#include "game/mail/model/MailManager.h"
#include "support/client/ClientFixture.h"

namespace {

using Tip = MainUIConst::MianTipIconType;

// Keeps the id of every new-station event in order of arrival. The id is optional, so an event
// without one is stored as an empty entry and still counts in opened.size().
struct StationWatch : Lifetime {
    std::vector<std::optional<int64_t>> opened;
    void on(const std::optional<int64_t>& id) { opened.push_back(id); }
};

struct MainBeatingIconViewTest : ::testing::Test {
    // Must stay the first member: hud and land below are references to modules of this client, and
    // members are initialised in the order of their declaration.
    ClientFixture t{Start::NoWindows};
    MainUIManager& hud = t.module<MainUIManager>();
    CampLandManager& land = t.module<CampLandManager>();
    // Null until open() runs; strip() and badge() dereference it without a check.
    MainBeatingIconView* view = nullptr;
    StationWatch stations;

    void SetUp() override {
        // Stations are queued only while the territory is open.
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForceLand, true);
        // The listener is registered by the address of stations, which is destroyed before the
        // client because it is declared after it. TearDown therefore removes it with the same
        // three arguments while both are still alive.
        land.addEventListener<&StationWatch::on>(CampLandManager::LocalEvent::NEW_STATION_COMPLETE, &stations);
        // Whatever start-up lit is put out, so each test starts from an empty strip.
        for (const auto& [type, on] : std::map(hud.getMainTipIconStateList())) {
            // The loop walks a copy of the state map, since this call may change the map that the
            // manager hands out and upset an iteration over it.
            hud.setMainTipIconState(type, false);
        }
    }
    void TearDown() override {
        land.removeEventListener<&StationWatch::on>(CampLandManager::LocalEvent::NEW_STATION_COMPLETE, &stations);
    }
    void open() { view = t.ui().open<MainBeatingIconView>(); }
    // The station-taken window a tap opened covers the strip until the player closes it.
    void closeFinishView() {
        // Also proves that the tap opened the window. A failure here is only recorded, so the
        // close below still runs and the test goes on.
        EXPECT_TRUE(t.ui().isOpened("CampLandFinishView"));
        t.ui().close("CampLandFinishView");
    }
    // Returns the kinds in list order, so one comparison checks which icons are lit and how they
    // are sorted.
    std::vector<int64_t> strip() {
        std::vector<int64_t> out;
        for (const auto& item : view->getWidget<engine::ListView>("lvIcon")->getItems()) {
            out.push_back(item->getParamInt("iconType"));
        }
        return out;
    }
    // Returns nothing when the icon is missing, when it has no red mark or when that mark is
    // hidden; otherwise the count as text. A hidden badge thus never compares equal to a number
    // left in its label.
    std::optional<std::string> badge(Tip type) {
        auto icon = view->iconOf(type);
        auto red = icon ? icon->seek<engine::Widget>("imgRedIcon") : nullptr;
        if (!red || !red->isVisible()) {
            return std::nullopt;
        }
        return icon->seek<engine::Label>("labCount")->getText();
    }
};

TEST_F(MainBeatingIconViewTest, TheStripShowsTheLitKindsInAscendingOrderWithTheirPictures) {
    open();
    EXPECT_TRUE(strip().empty()) << "all states false";
    // Lit in the order 12, 1, 2 but expected as 1, 2, 12, so an icon merely appended to the end
    // would fail.
    hud.setMainTipIconState(Tip::TitleExpire, true);
    hud.setMainTipIconState(Tip::CampAssist, true);
    hud.setMainTipIconState(Tip::Auction, true);
    EXPECT_EQ(strip(), (std::vector<int64_t>{1, 2, 12}));
    auto icon = std::dynamic_pointer_cast<engine::Button>(view->iconOf(Tip::TitleExpire));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getTextureNormal(), "main.IconItem12.png");
    EXPECT_EQ(icon->getAnchorPoint().y, 1);
    // Putting out kind 2 in the middle leaves 1 and 12, and the clone it used moves to the spares.
    hud.setMainTipIconState(Tip::Auction, false);
    EXPECT_EQ(strip(), (std::vector<int64_t>{1, 12}));
    EXPECT_EQ(view->spareCount(), 1u) << "clones are kept for reuse";
}

TEST_F(MainBeatingIconViewTest, ARepeatedTrueDoesNotRebuild) {
    open();
    hud.setMainTipIconState(Tip::CampMine, true);
    // The helper serves as the icon's identity, as a rebuild would attach another one. Holding the
    // shared pointer keeps the old helper alive, so a new one can't turn up at the same address
    // and pass for it.
    const auto shaker = view->iconOf(Tip::CampMine)->getParamObject<IconShakeHelper>("shaker");
    hud.setMainTipIconState(Tip::CampMine, true);
    EXPECT_EQ(view->iconOf(Tip::CampMine)->getParamObject<IconShakeHelper>("shaker"), shaker);
}

TEST_F(MainBeatingIconViewTest, EachStationTapShowsTheNewestAndTheLastTapRemovesTheIcon) {
    land.addCompleteStation(11);
    land.addCompleteStation(12);
    hud.setMainTipIconState(Tip::CampLandComplete, true);
    // Opened after the stations were added and the state was lit, so the view has to pick up what
    // is already there, not only later changes.
    open();
    EXPECT_EQ(badge(Tip::CampLandComplete), "2");
    // The icon controller keeps the state in step with the list.
    t.tap(*view->iconOf(Tip::CampLandComplete));
    // With 11 and 12 waiting, the first tap takes 12, the one added last, and the badge falls from
    // 2 to 1. The second tap takes 11, which empties the list and removes the icon.
    EXPECT_EQ(stations.opened, (std::vector<std::optional<int64_t>>{12}));
    EXPECT_EQ(badge(Tip::CampLandComplete), "1");
    closeFinishView();
    t.tap(*view->iconOf(Tip::CampLandComplete));
    EXPECT_EQ(stations.opened.back(), std::optional<int64_t>(11));
    EXPECT_EQ(view->iconOf(Tip::CampLandComplete), nullptr);
}

TEST_F(MainBeatingIconViewTest, TheMailIconCountsTheUnreadMail) {
    auto& mail = t.module<MailManager>();
    mail.setUnReadNum(3);
    hud.setMainTipIconState(Tip::Mail, true);
    open();
    EXPECT_EQ(badge(Tip::Mail), "3");
    // Only the unread number changes here, not the icon's state, so the open view must refresh the
    // badge by itself.
    mail.setUnReadNum(4);
    EXPECT_EQ(badge(Tip::Mail), "4");
}

TEST_F(MainBeatingIconViewTest, AfterManyRebuildsOneTapActsOnce) {
    for (int64_t s = 1; s <= 3; ++s) {
        land.addCompleteStation(s);
    }
    hud.setMainTipIconState(Tip::CampLandComplete, true);
    hud.setMainTipIconState(Tip::Auction, true);
    open();
    for (int i = 0; i < 5; ++i) {
        // Kind CampMine goes on, off, on, off, on, so the strip changes five times around the two
        // icons tapped below. If a rebuild added a second tap handler to an icon, a single tap
        // would act more than once.
        hud.setMainTipIconState(Tip::CampMine, i % 2 == 0);
    }
    t.tap(*view->iconOf(Tip::CampLandComplete));
    EXPECT_EQ(stations.opened.size(), 1u);
    // Three stations less one. A doubled handler would leave fewer and record more than one event.
    EXPECT_EQ(land.getCompleteStationList().size(), 2u);
    closeFinishView();

    t.module<AuctionManager>().setRemindParam(AuctionManager::RemindParam{1, 100001, 500});
    hud.setMainTipIconState(Tip::Auction, true);
    // The difference is compared instead of a fixed total, so boxes shown earlier don't matter.
    const int before = t.module<Alert>().shownCount();
    t.tap(*view->iconOf(Tip::Auction));
    EXPECT_EQ(t.module<Alert>().shownCount(), before + 1);
}

TEST_F(MainBeatingIconViewTest, TheOutBidBoxNamesTheItemAndThePriceAndTheIconGoesAtOnce) {
    open();
    // Setting the reminder is enough to light the icon; the test never sets the HUD state itself.
    // The values are the reminder kind, the item id and the price, and the last two come back in
    // the box as the item's name and 500.
    t.module<AuctionManager>().setRemindParam(AuctionManager::RemindParam{1, 100001, 500});
    ASSERT_NE(view->iconOf(Tip::Auction), nullptr);
    t.tap(*view->iconOf(Tip::Auction));
    const AlertData* box = t.module<Alert>().shown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type, 2);
    EXPECT_EQ(box->yesLabel, "前往查看");
    EXPECT_EQ(box->noLabel, "取 消");
    EXPECT_NE(box->content.find("经验药水"), std::string::npos);
    EXPECT_NE(box->content.find("500已经全部退回"), std::string::npos);
    EXPECT_EQ(view->iconOf(Tip::Auction), nullptr);
    // The tap uses the reminder up, so the same notice can't be shown again from it.
    EXPECT_FALSE(t.module<AuctionManager>().getRemindParam());
}

TEST_F(MainBeatingIconViewTest, AnOutBidItemWithoutARecordShowsTheBoxWithoutItsName) {
    open();
    // This id has no item record. The box must still appear, worded as outBidText() does for a
    // null item, and the id must reach the log.
    t.module<AuctionManager>().setRemindParam(AuctionManager::RemindParam{1, 999999999, 70});
    t.tap(*view->iconOf(Tip::Auction));
    const AlertData* box = t.module<Alert>().shown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content, MainBeatingIconView::outBidText(nullptr, 70));
    EXPECT_TRUE(t.log().contains("999999999"));
}

TEST_F(MainBeatingIconViewTest, AnotherReminderKindGetsAPlainBox) {
    open();
    // Kind 7 instead of 1, with the same item id as in the out-bid test: the kind alone decides
    // that the box has no content and a different yes label.
    t.module<AuctionManager>().setRemindParam(AuctionManager::RemindParam{7, 100001, 70});
    t.tap(*view->iconOf(Tip::Auction));
    const AlertData* box = t.module<Alert>().shown();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->content.empty());
    EXPECT_EQ(box->yesLabel, "确 定");
}

TEST_F(MainBeatingIconViewTest, ClosingTheStripStopsItsShakers) {
    open();
    hud.setMainTipIconState(Tip::CampMine, true);
    hud.setMainTipIconState(Tip::CampAssist, true);
    std::vector<std::shared_ptr<IconShakeHelper>> shakers;
    for (Tip type : {Tip::CampMine, Tip::CampAssist}) {
        // The helpers are collected as shared pointers before the close, because they can't be
        // looked up through the strip afterwards. Checking that each one shakes first keeps the
        // later check from passing on helpers that never ran.
        shakers.push_back(view->iconOf(type)->getParamObject<IconShakeHelper>("shaker"));
        EXPECT_TRUE(shakers.back()->isShaking());
    }
    t.ui().close(MainBeatingIconView::kModuleName);
    // Lets time pass after the close, so a shake that a leftover timer would start again shows up
    // below.
    t.advance(5);
    for (const auto& s : shakers) {
        EXPECT_FALSE(s->isShaking());
    }
}

struct MainModuleOpenIconTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    ModuleOpenManager& unlock = t.module<ModuleOpenManager>();

    // Stores a record directly in the manager, so the expected label and picture come from the
    // arguments: level 45 gives "45级开启" and "icon_next" gives the picture of that name under
    // image/mainMenu.
    void record(int64_t id, int64_t level, const std::string& icon) {
        ModuleOpenVo::Fields f;
        f.tid = id;
        f.openLevel = level;
        ModuleOpenVo::HudFields h;
        h.areaSort = 11;
        h.icon = icon;
        unlock.setModuleOpenCfg(ModuleOpenVo(f, h));
    }
};

TEST_F(MainModuleOpenIconTest, ThePreviewShowsTheNextFunctionAndClosesWhenNoneIsLeft) {
    unlock.setModuleOpenList({});
    // Opens every function already listed, so the record added next is the only one left to
    // preview. The loop runs over a copy because opening a function may change the list.
    for (const ModuleOpenVo* r : std::vector(unlock.getShowMainUIModuleList())) {
        unlock.setModuleOpen(r->getTid(), true);
    }
    record(987001, 45, "icon_next");
    auto* view = t.ui().open<MainModuleOpenIcon>();
    EXPECT_EQ(view->getWidget<engine::Label>("labOpen")->getText(), "45级开启");
    EXPECT_EQ(view->getWidget<engine::Button>("btnOpenIcon")->getTextureNormal(), "image/mainMenu/icon_next.png");
    std::vector<int64_t> all;
    for (const ModuleOpenVo* r : unlock.getShowMainUIModuleList()) {
        all.push_back(r->getTid());
    }
    // Marks everything listed as open, 987001 included, which leaves nothing to announce. The view
    // has to close without a call from the test.
    unlock.setModuleOpenList(all);
    t.advance(1);
    EXPECT_EQ(t.ui().getOpenedUI(MainModuleOpenIcon::kModuleName), nullptr);
    // Opened again with nothing left, it closes by itself.
    auto* again = t.ui().open<MainModuleOpenIcon>();
    t.advance(1);
    EXPECT_EQ(t.ui().getOpenedUI(MainModuleOpenIcon::kModuleName), nullptr);
    // A preview that closes itself must not leave a timer behind.
    EXPECT_EQ(again->timerCount(), 0u);
}

} // namespace
