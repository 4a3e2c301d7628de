/*
 * Tests the tower activity window, the daily first recharge and the first recharge from the
 * message or manager data up to the widgets. Pure rules such as tier choice and button looks are
 * checked as static functions in tables, and the window tests then show that these rules reach the
 * screen. Each window is opened by its event and looked up afresh by name, so a null view means it
 * is closed. Claiming only sends a request: marks and selection move when new data arrives, which
 * the tests play by hand after each press. Toasts, sent packets and opened links serve as the
 * record of what a press did.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/DailyWire.h"
#include "game/activity/ActivityEvents.h"
#include "support/BusRecorder.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "PropsProtocol.pb.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Picture.h"
#include "game/activity/model/TodayMoneyManager.h"
#include "core/utils/DynTable.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/activity/view/DayFirstRechargeView.h"
#include "game/activity/view/FirstRechargeView.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"
#include "game/activity/view/TowersActivityView.h"
#include "game/event/Event.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"
#include "game/dup/DupEvents.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"

namespace {

using namespace activitytest;
namespace Fn = ModuleOpenConst::FunctionId;
std::string activityWindowsTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

struct TowersActivityWindow : DailyWire {
    // Plays a server panel with the given number of rewards. The end time is absolute, so endIn is
    // added to the current client time; 0 therefore means an end that has just been reached.
    void panel(int64_t endIn, int32_t state, int items = 2) {
        P::SC_TOWER_ACTIVITY_PANEL m;
        for (int i = 0; i < items; ++i) {
            auto* it = m.add_show_item();
            it->set_tid(5000 + i);
            it->set_count(2);
        }
        m.set_end_time(t.ctx().gameManager().getClientTime() + endIn);
        m.set_state(state);
        receive(m);
    }
    // Returns the opened view, or null if the window did not stay open. The type tells who opened
    // it, and it decides whether the go button may show.
    TowersActivityView* open(int64_t type) {
        t.bus().dispatchEvent(Event::OPEN_TOWER_ACTIVITY_VIEW, std::optional<int64_t>(type));
        return view();
    }
    TowersActivityView* view() {
        return dynamic_cast<TowersActivityView*>(t.ui().getOpenedUI(TowersActivityView::kModuleName));
    }
    // Needs an open window, since view() is dereferenced without a check.
    bool shown(const char* name) { return view()->getWidget(name)->isVisible(); }
    std::shared_ptr<engine::Label> time() { return view()->getUI()->seek<engine::Label>("lblTime"); }
};

TEST_F(TowersActivityWindow, TheButtonsFollowTheStateAndTheOpener) {
    struct Case {
        int64_t type;
        int32_t state;
        bool claim, go, got;
    };
    // The opener matters only in state 0, where type 1 gets the go button and type 2 gets none.
    // States 1 and 2 look the same for both.
    const Case cases[] = {
        {1, 0, false, true, false}, {2, 0, false, false, false}, {1, 1, true, false, false},
        {2, 1, true, false, false}, {1, 2, false, false, true},  {2, 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " state " + std::to_string(c.state));
        ASSERT_NE(open(c.type), nullptr);
        // The description is there before the panel arrives, so it does not depend on the server
        // data.
        EXPECT_EQ(view()->getUI()->seek<engine::Label>("lblDesc")->getText(), activityWindowsTestLang(26202));
        panel(600, c.state);
        EXPECT_EQ(shown("btnGetReward"), c.claim);
        EXPECT_EQ(shown("btnGo"), c.go);
        EXPECT_EQ(shown("imgGot"), c.got);
        ASSERT_EQ(view()->getEntryCount(), 2u);
        size_t marked = 0;
        // The marks are counted over the built entries: two for the two default rewards once
        // claimed, otherwise none.
        for (const auto& child : view()->getWidget("conList")->getChildren()) {
            marked += child->seekByName("imgGot")->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(marked, c.got ? 2u : 0u) << "every entry carries its own mark";
        t.ui().close(TowersActivityView::kModuleName);
        t.advance(1.0);
    }
}

TEST_F(TowersActivityWindow, TheTimeTurnsRedAtAMinuteAndThePastEndClosesTheWindow) {
    open(1);
    // 61 seconds is the last value in the normal colour; one tick later the count is 60 and the
    // text must already be red, so the limit itself belongs to the red side.
    panel(61, 1);
    EXPECT_EQ(time()->getText(), TimeUtil::secondChineseTime2(61));
    EXPECT_EQ(time()->getTextColor(), Color::convertToColor("#74fd54"));
    t.advance(1.0);
    EXPECT_EQ(time()->getText(), TimeUtil::secondChineseTime2(60));
    EXPECT_EQ(time()->getTextColor(), Color::convertToColor("#ff3333"));
    // A new panel restarts the one countdown from its end time.
    panel(3600, 1, 1);
    EXPECT_EQ(time()->getText(), TimeUtil::secondChineseTime2(3600));
    EXPECT_EQ(view()->getEntryCount(), 1u) << "the list is rebuilt, not added to";
    // An end time equal to now counts as past: the window closes at once with a toast and does not
    // show a zero.
    panel(0, 1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{activityWindowsTestLang(26201)}));
    // A closed window hears no panel.
    panel(0, 1);
    // The toast list still holds one line after three seconds, which shows that neither the late
    // panel nor an old countdown spoke again.
    t.advance(3.0);
    EXPECT_EQ(t.toasts().size(), 1u);
}

TEST_F(TowersActivityWindow, ClaimingSendsAndChangesNothingUntilTheNextPanel) {
    open(1);
    panel(600, 1);
    t.tap(*view()->getWidget("btnGetReward"));
    // One request goes out, but the button stays visible because the server's state is still 1.
    EXPECT_EQ(sent<P::CS_FINISH_TOWER_ACTIVITY>(), 1u);
    EXPECT_TRUE(shown("btnGetReward"));
    EXPECT_FALSE(shown("imgGot"));
    panel(600, 2);
    EXPECT_FALSE(shown("btnGetReward"));
    EXPECT_TRUE(shown("imgGot"));
}

TEST_F(TowersActivityWindow, TheGoButtonLeadsToTheDungeons) {
    unlock(Fn::Dup);
    std::vector<int64_t> opened;
    // The gate notes which function the link asks for, so the test sees the target without needing
    // the dungeon window.
    t.module<OpenLinkUtil>().gate(Fn::Dup, [&opened](OpenLinkUtil&, int64_t id, bool) -> std::optional<bool> {
        opened.push_back(id);
        return std::nullopt;
    });
    open(1);
    panel(600, 0);
    t.tap(*view()->getWidget("btnGo"));
    EXPECT_EQ(opened, (std::vector<int64_t>{Fn::Dup}));
}

// Daily first recharge.

std::shared_ptr<const PropsVo> item(int32_t tid, int32_t count) {
    // Builds the item through the protocol message, so that it is filled the same way as an item
    // from the bag.
    PropsProtocol::pt_bag_props p;
    p.set_tid(tid);
    p.set_count(count);
    auto vo = std::make_shared<PropsVo>();
    vo->setPropsBagMsgData(p, PropsConst::BagType::BAG_TYPE_BAG);
    return vo;
}

// Fills two reward tiers before each test. The money and the claims are set on the manager and not
// by packets, and the open window has to follow them.
struct DayFirstRechargeWindow : DailyWire {
    using Type = TodayMoneyManager::RechargeType;
    using Look = DayFirstRechargeView::ButtonLook;
    TodayMoneyManager& money() { return t.module<TodayMoneyManager>(); }
    void SetUp() override {
        DailyWire::SetUp();
        tiers(2);
    }
    // Tier one is id 11 from 60 with two rewards, tier two is id 12 from 300 with one. Passing 1
    // leaves the second tier without a record.
    void tiers(int n) {
        std::vector<TodayMoneyVo> list;
        if (n >= 1) {
            list.emplace_back(11, 60, std::vector{item(1001, 2), item(1002, 1)});
        }
        if (n >= 2) {
            list.emplace_back(12, 300, std::vector{item(1003, 1)});
        }
        money().setAwardList(Type::DayFirst, std::move(list));
    }
    DayFirstRechargeView* open(std::optional<int64_t> arg = std::nullopt) {
        t.bus().dispatchEvent(Event::OPEN_DAY_FIRST_RECHARGE_VIEW, arg);
        return view();
    }
    DayFirstRechargeView* view() {
        return dynamic_cast<DayFirstRechargeView*>(t.ui().getOpenedUI(DayFirstRechargeView::kModuleName));
    }
    // Tabs are numbered from 1, like the tiers, and the number is part of the widget name.
    engine::Widget::Ptr tab(int n) { return view()->getWidget("dayBtn_" + std::to_string(n)); }
    bool red(int n) { return tab(n)->seekByName("imgRed")->isVisible(); }
    bool got(int n) { return tab(n)->seekByName("imgGot")->isVisible(); }
    std::string hint() { return view()->getUI()->seek<engine::Picture>("imgHint")->getTexture(); }
    std::string missing() { return view()->getUI()->seek<engine::Label>("lblMissing")->getText(); }
    bool hintShown() { return view()->getWidget("conHint")->isVisible(); }
    bool reached() { return view()->getWidget("imgReached")->isVisible(); }
    std::string caption() {
        return view()->getWidget("rechargeBtn")->seek<engine::Picture>("imgCaption")->getTexture();
    }
    void press() { t.tap(*view()->getWidget("rechargeBtn")); }
};

TEST(DayFirstRechargeRules, TierStateAutoTierAndButtonLook) {
    using S = DayFirstRechargeView::TierState;
    EXPECT_EQ(DayFirstRechargeView::tierState(true, 60, 0), S::Claimed);
    // Reaching the amount exactly is enough: 60 of 60 can be claimed, 59 cannot. A claimed tier
    // stays claimed even with a recharge of 0, as the line above shows.
    EXPECT_EQ(DayFirstRechargeView::tierState(false, 60, 60), S::Reachable);
    EXPECT_EQ(DayFirstRechargeView::tierState(false, 60, 59), S::Short);
    // The first unclaimed tier wins over the current one, so 2 becomes 1 here and 1 becomes 2 in
    // the next line. With both claimed the current tier is kept, and 0, meaning none selected yet,
    // turns into 1.
    EXPECT_EQ(DayFirstRechargeView::autoTier(false, false, 2), 1);
    EXPECT_EQ(DayFirstRechargeView::autoTier(true, false, 1), 2);
    EXPECT_EQ(DayFirstRechargeView::autoTier(true, true, 2), 2);
    EXPECT_EQ(DayFirstRechargeView::autoTier(true, true, 0), 1);
    EXPECT_EQ(DayFirstRechargeView::buttonLook(S::Claimed).background, "everyDayRecharge.hasGetBtn.png");
    EXPECT_EQ(DayFirstRechargeView::buttonLook(S::Reachable).caption, "everyDayRecharge.GetTxt.png");
    EXPECT_EQ(DayFirstRechargeView::buttonLook(S::Short).caption, "everyDayRecharge.GoTxt.png");
}

TEST_F(DayFirstRechargeWindow, NothingRechargedSelectsTierOneAndLeadsToTheRechargePage) {
    unlock(Fn::DailyLuxuryGift);
    std::vector<int64_t> opened;
    t.module<OpenLinkUtil>().gate(Fn::DailyLuxuryGift, [&opened](OpenLinkUtil&, int64_t id, bool) -> std::optional<bool> {
        opened.push_back(id);
        return std::nullopt;
    });
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(view()->getSelected(), 1);
    // The missing amount is the full 60 because nothing has been recharged.
    EXPECT_EQ(hint(), "everyDayRecharge.Text3.png");
    EXPECT_EQ(missing(), "60");
    EXPECT_TRUE(hintShown());
    EXPECT_FALSE(red(1));
    EXPECT_FALSE(red(2));
    EXPECT_EQ(caption(), "everyDayRecharge.GoTxt.png");
    // The selected tab has the TabBg2 background, while the unselected second tab is recognised by
    // its Tab2_1 caption.
    EXPECT_EQ(tab(1)->seek<engine::Picture>("imgBg")->getTexture(), "everyDayRecharge.TabBg2.png");
    EXPECT_EQ(tab(2)->seek<engine::Picture>("imgCaption")->getTexture(), "everyDayRecharge.Tab2_1.png");
    EXPECT_EQ(view()->getUI()->seek<engine::GridView>("gvList")->getItemCount(), 2u);
    press();
    // The press closes this window as well as opening the link.
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(opened, (std::vector<int64_t>{Fn::DailyLuxuryGift}));
}

TEST_F(DayFirstRechargeWindow, AReachedTierIsClaimedAndTheNextOneIsSelectedWithItsMissingAmount) {
    // 100 lies between the two tiers: it covers the 60 of the first but not the 300 of the second,
    // so just one red point may show.
    money().setTodayMoney(100);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(view()->getSelected(), 1);
    EXPECT_TRUE(red(1));
    EXPECT_FALSE(red(2));
    EXPECT_EQ(caption(), "everyDayRecharge.GetTxt.png");
    EXPECT_TRUE(reached());
    EXPECT_FALSE(hintShown());
    std::vector<int64_t> asked;
    // Listens to the manager's own event, since the claim leaves no packet to count. The list is
    // declared before the listener and so outlives it.
    struct Ear : Lifetime {
        std::vector<int64_t>* out;
        void on(const int64_t& id) { out->push_back(id); }
    } ear;
    ear.out = &asked;
    money().addEventListener<&Ear::on>(TodayMoneyManager::LocalEvent::REQ_GET_AWARD, &ear);
    press();
    EXPECT_EQ(asked, (std::vector<int64_t>{11}));
    EXPECT_TRUE(t.log().contains("the claim has no packet yet"));
    EXPECT_EQ(view()->getSelected(), 1) << "nothing changes until the service says so";
    // This plays the service's answer. Tier one is now claimed, so the selection moves on by
    // itself, and 300 less 100 leaves the 200 checked below.
    money().setIsGotById(11);
    EXPECT_EQ(view()->getSelected(), 2);
    EXPECT_EQ(hint(), "everyDayRecharge.Text1.png");
    EXPECT_EQ(missing(), "200");
    EXPECT_TRUE(got(1));
    EXPECT_FALSE(red(1));
}

TEST_F(DayFirstRechargeWindow, BothClaimedKeepTierOneOnAFreshShowingAndOnlyToast) {
    money().setTodayMoney(500);
    money().setIsGotById(11);
    money().setIsGotById(12);
    ASSERT_NE(open(), nullptr);
    // A fresh showing has no tier selected yet, so with both claimed the choice falls to one.
    EXPECT_EQ(view()->getSelected(), 1);
    EXPECT_TRUE(got(1));
    EXPECT_TRUE(got(2));
    EXPECT_EQ(caption(), "everyDayRecharge.hasGetTxt.png");
    EXPECT_FALSE(reached()) << "no reached mark on a claimed tier";
    t.tap(*tab(2));
    EXPECT_EQ(view()->getSelected(), 2);
    // A change of money refreshes the window, which must not throw the player's chosen tab back to
    // tier one.
    money().setTodayMoney(600);
    EXPECT_EQ(view()->getSelected(), 2) << "all claimed: the selected tier stays";
    // A claimed tier answers a press with a toast and keeps the window open, unlike the press that
    // leads to the recharge page.
    press();
    t.advance(3.0);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{activityWindowsTestLang(11501)}));
    EXPECT_NE(view(), nullptr);
}

TEST_F(DayFirstRechargeWindow, RewardCellsShowTheItemAndGiveTheirItemCellBack) {
    money().setTodayMoney(500);
    money().setIsGotById(11);
    ASSERT_NE(open(), nullptr);
    // With tier one claimed the window opens on tier two, so the first tab is tapped to see its
    // two rewards under the claimed mark.
    t.tap(*tab(1));
    auto gv = view()->getUI()->seek<engine::GridView>("gvList");
    ASSERT_EQ(gv->getItemCount(), 2u);
    // Gives null both for a cell that is not built and for one without an item grid, so callers
    // assert before they use it.
    const auto gridOf = [&gv](size_t i) -> PropsGrid* {
        auto cell = gv->getCell(i);
        return cell ? PropsGrid::findItem(*cell->seekByName("grid")) : nullptr;
    };
    PropsGrid* first = gridOf(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPropsVo()->getTid(), 1001);
    EXPECT_TRUE(first->getIsShowEffect());
    EXPECT_TRUE(first->getIsShowShadow());
    EXPECT_TRUE(first->getIsShowTopMask()) << "the tier is claimed";
    EXPECT_TRUE(gv->getCell(0)->seekByName("imgMask")->isVisible());
    // The number is shown only above one: the first reward has count 2, the second count 1.
    EXPECT_TRUE(first->getLblNum()->isVisible()) << "count 2";
    ASSERT_NE(gridOf(1), nullptr);
    EXPECT_FALSE(gridOf(1)->getLblNum()->isVisible()) << "count 1";
    // The number of item cells in use is taken just before the switch, so the check depends on the
    // difference and not on what else uses the pool.
    const size_t inUse = PropsGrid::getList(t.ctx()).inUse.size();
    // Tier 2 has one reward: the second cell falls past the end and gives its item cell back.
    t.tap(*tab(2));
    EXPECT_EQ(gv->getItemCount(), 1u);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse - 1);
    // The reused first cell must drop the mask left by the claimed tier.
    EXPECT_FALSE(gridOf(0)->getIsShowTopMask());
}

TEST_F(DayFirstRechargeWindow, TheSecondArgumentOpensOnTierTwoAndAMissingTierHidesItsTab) {
    // The argument overrides the automatic choice, which would take tier one as long as it is
    // unclaimed.
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(view()->getSelected(), 2);
    EXPECT_EQ(missing(), "300");
    t.ui().close(DayFirstRechargeView::kModuleName);
    t.advance(1.0);
    tiers(1);
    // Tier two is asked for although it has no record now, so its tab and the hint must both be
    // hidden.
    ASSERT_NE(open(2), nullptr);
    EXPECT_FALSE(tab(2)->isVisible());
    EXPECT_FALSE(hintShown());
    press();
    EXPECT_NE(view(), nullptr) << "no record: the button does nothing";
}

// First recharge.

using AwardStatus = ActivityConst::AwardStatus;

TEST(FirstRechargeRules, TabsButtonRedPointsAndPressFollowStatusTodayAndClaims) {
    using V = FirstRechargeView;
    using L = V::TabLook;
    struct TabCase {
        AwardStatus status;
        bool claimed, selected;
        L look;
    };
    // A Finish status gives text 202006 and the claimed colour even where the claimed flag is
    // false. Under Enable the flag decides: an unclaimed day looks the same as before the first
    // recharge. Selection changes only the pictures, never the text or the colour.
    const TabCase tabs[] = {
        {AwardStatus::NotEnable, false, false, {1, 1, 202008, V::kNotGotColour}},
        {AwardStatus::NotEnable, false, true, {2, 2, 202008, V::kNotGotColour}},
        {AwardStatus::Enable, true, false, {3, 3, 202007, V::kGotColour}},
        {AwardStatus::Enable, true, true, {4, 2, 202007, V::kGotColour}},
        {AwardStatus::Enable, false, true, {2, 2, 202008, V::kNotGotColour}},
        {AwardStatus::Finish, false, false, {3, 3, 202006, V::kGotColour}},
        {AwardStatus::Finish, true, true, {4, 2, 202006, V::kGotColour}},
    };
    for (const TabCase& c : tabs) {
        EXPECT_EQ(V::tabLook(c.status, c.claimed, c.selected), c.look)
            << int(c.status) << " claimed " << c.claimed << " selected " << c.selected;
    }
    struct BtnCase {
        AwardStatus status;
        int64_t today;
        bool claimed;
        int64_t day;
        const char* caption;
        const char* background;
        V::Press press;
    };
    const std::string p = "activity.firstRecharge.";
    // The claim is offered once the day is reached and not yet taken. For later days the caption
    // depends on the day itself: day 2 says tomorrow, while day 3 keeps its own caption both with
    // today at 1 and with today at 2.
    const BtnCase buttons[] = {
        {AwardStatus::NotEnable, 0, false, 1, "gotoLab.png", "component2.Btn_31.png", {V::Press::Recharge}},
        {AwardStatus::Enable, 1, false, 1, "getLab.png", "component2.Btn_31.png", {V::Press::Claim}},
        {AwardStatus::Enable, 1, true, 1, "hasGetLab.png", "btnHasGet.png", {V::Press::Toast, 11501}},
        {AwardStatus::Enable, 1, false, 2, "tomorrow.png", "", {V::Press::Toast, 35001}},
        {AwardStatus::Enable, 1, false, 3, "acquired.png", "", {V::Press::Toast, 35002}},
        {AwardStatus::Enable, 2, false, 3, "acquired.png", "", {V::Press::Toast, 35002}},
        {AwardStatus::Finish, 3, true, 3, "hasGetLab.png", "btnHasGet.png", {V::Press::Toast, 11501}},
    };
    for (const BtnCase& c : buttons) {
        SCOPED_TRACE(std::to_string(int(c.status)) + " today " + std::to_string(c.today) + " day " +
                     std::to_string(c.day));
        const V::ButtonLook look = V::buttonLook(c.status, c.today, c.claimed, c.day);
        EXPECT_EQ(look.caption, p + c.caption);
        const std::string bg = c.background;
        // Only pictures of this window get the activity prefix: btnHasGet.png is expected with it,
        // while component2.Btn_31.png is already a full name and is compared as it stands.
        EXPECT_EQ(look.background, bg.empty() || bg.rfind("component2", 0) == 0 ? bg : p + bg);
        EXPECT_EQ(V::press(c.status, c.today, c.claimed, c.day), c.press);
    }
    // A red point needs a day that has been reached and not claimed. Day 2 with today at 1 is too
    // early, and with today at 0 not even day 1 counts.
    EXPECT_TRUE(V::redPoint(1, 1, false));
    EXPECT_FALSE(V::redPoint(1, 1, true));
    EXPECT_FALSE(V::redPoint(2, 1, false));
    EXPECT_FALSE(V::redPoint(1, 0, false));
    // The first gap is chosen, not the day after the last claim: with 1 and 3 taken it is 2. Once
    // all three are taken the last day stays selected.
    EXPECT_EQ(V::autoDay({}), 1);
    EXPECT_EQ(V::autoDay({1}), 2);
    EXPECT_EQ(V::autoDay({1, 3}), 2);
    EXPECT_EQ(V::autoDay({1, 2, 3}), 3);
    EXPECT_EQ(V::weaponEffect2D(2), 2308);
    EXPECT_EQ(V::weaponEffect3D(3), 2803);
    // A career without an effect gives 0, which the window has to treat as nothing to show.
    EXPECT_EQ(V::weaponEffect2D(4), 0);
}

TEST(FirstRechargeRules, TheCostumeChangesOnlyThePartsItHasAndDropsWeaponsAndWings) {
    // Each part has a value of its own, so a part copied to the wrong place would show up.
    AvatarAppearance own;
    own.body = 11;
    own.leg = 12;
    own.hair = 13;
    own.leftWeapon = 14;
    own.rightWeapon = 15;
    own.wing = 16;
    const AvatarAppearance one = FirstRechargeView::costumeLook(own, 901, 0);
    EXPECT_EQ(one.body, 901);
    EXPECT_EQ(one.leg, 12) << "one item: the legs stay the player's own";
    EXPECT_EQ(one.hair, 13);
    // The sum is zero only if the weapons and the wing are all cleared, as the parts are ids and
    // not negative.
    EXPECT_EQ(one.leftWeapon + one.rightWeapon + one.wing, 0);
    const AvatarAppearance two = FirstRechargeView::costumeLook(own, 901, 902);
    EXPECT_EQ(two.leg, 902);
    EXPECT_EQ(FirstRechargeView::costumeLook(own, 0, 0).body, 11) << "a costume the table lacks keeps the body";
}

struct FirstRechargeWindow : DailyWire {
    // Plays the server's status with an award record for each of the three days. Only day 1 can
    // carry a model id, and only the number of awards on day 3 can be changed.
    void status(AwardStatus s, int32_t today, const std::vector<int32_t>& got, int32_t model1 = 0,
                int day3Items = 2) {
        P::SC_FIRST_RECHARGE_STATUS m;
        m.set_status(static_cast<int32_t>(s));
        m.set_today(today);
        for (int32_t d : got) {
            m.add_got_days(d);
        }
        for (int32_t d = 1; d <= 3; ++d) {
            auto* a = m.add_award_list();
            a->set_day(d);
            a->set_model_id(d == 1 ? model1 : 0);
            const int items = d == 3 ? day3Items : 1;
            for (int i = 0; i < items; ++i) {
                auto* item = a->add_awards();
                // The item id encodes day and position, so the second award of day 3 is 1000 + 30
                // + 1 = 1031 and no two awards share an id.
                item->set_tid(1000 + d * 10 + i);
                item->set_count(1);
            }
        }
        receive(m);
    }
    FirstRechargeView* open() {
        // The event carries an empty optional here; the test of the missing record sends true to
        // cover the other form.
        t.bus().dispatchEvent(Event::OPEN_FIRST_RECHARGE_VIEW, std::optional<bool>());
        return view();
    }
    FirstRechargeView* view() {
        return dynamic_cast<FirstRechargeView*>(t.ui().getOpenedUI(FirstRechargeView::kModuleName));
    }
    engine::Widget::Ptr tab(int n) { return view()->getWidget("dayBtn_" + std::to_string(n)); }
    std::string tabText(int n) { return tab(n)->seek<engine::Label>("lblText")->getText(); }
    bool red(int n) { return tab(n)->seekByName("imgRed")->isVisible(); }
    std::string caption() {
        return view()->getWidget("rechargeBtn")->seek<engine::Picture>("imgCaption")->getTexture();
    }
    void press() { t.tap(*view()->getWidget("rechargeBtn")); }
};

TEST_F(FirstRechargeWindow, BeforeTheFirstRechargeTheButtonLeadsToTheRechargePage) {
    // The status must come before the opening, because without an award record the window does not
    // stay open.
    status(AwardStatus::NotEnable, 0, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(view()->getSelected(), 1);
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(tabText(d), activityWindowsTestLang(202008));
        EXPECT_FALSE(red(d));
    }
    EXPECT_EQ(caption(), "activity.firstRecharge.gotoLab.png");
    std::vector<bool> special;
    struct Ear : Lifetime {
        std::vector<bool>* out;
        // Adds one entry for each event, and false if the request or its parameter table is
        // absent. The list below therefore checks both the flag and that the page was asked for
        // once.
        void on(const std::optional<TabRequest>& r) {
            const DynValue& v = r && r->tabParam.isTable() ? r->tabParam.tableValue()->get("specialShow") : DynValue{};
            out->push_back(v.isBool() && v.boolValue());
        }
    } ear;
    ear.out = &special;
    t.bus().addEventListener<&Ear::on>(Event::OPEN_VIP_VIEW, &ear);
    unlock(Fn::DailyLuxuryGift);
    press();
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(special, (std::vector<bool>{true}));
    // Going to the recharge page must not send a claim as well.
    EXPECT_EQ(sent<P::CS_GET_RECHARGE>(), 0u);
}

// Before the status message there is no award record to show: the window closes as it opens,
// and the auto tasks it would have held are not left stopped. With the record it opens.
TEST_F(FirstRechargeWindow, WithoutItsAwardRecordTheWindowClosesAsItOpens) {
    BusRecorder bus{t.bus(), Event::STOP_AUTO_TASK, Event::RECOVER_AUTO_TASK};
    // The second pass shows that the first failed opening left nothing behind that would block or
    // change the next one.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        // The log is emptied in each pass, so the line found below belongs to this opening.
        t.log().clear();
        t.bus().dispatchEvent(Event::OPEN_FIRST_RECHARGE_VIEW, std::optional<bool>(true));
        EXPECT_TRUE(t.log().contains("show UI : FirstRechargeView"));
        EXPECT_EQ(view(), nullptr);
        t.advance(1.0);
        EXPECT_EQ(view(), nullptr);
    }
    // The counts are compared with each other, not with a fixed number: what matters is that each
    // stop has its recovery.
    EXPECT_EQ(std::count(bus.lines.begin(), bus.lines.end(), "STOP_AUTO_TASK"),
              std::count(bus.lines.begin(), bus.lines.end(), "RECOVER_AUTO_TASK"));

    status(AwardStatus::Enable, 1, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(view()->getSelected(), 1);
    EXPECT_TRUE(red(1));
}

TEST_F(FirstRechargeWindow, ClaimingADayMovesToTheNextAndLaterDaysOnlyToast) {
    status(AwardStatus::Enable, 1, {});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(view()->getSelected(), 1);
    EXPECT_TRUE(red(1));
    EXPECT_FALSE(red(2));
    press();
    ASSERT_EQ(sent<P::CS_GET_RECHARGE>(), 1u);
    EXPECT_EQ(t.server().lastOf<P::CS_GET_RECHARGE>()->day(), 1);
    // This is the server's answer to the claim. Day 1 is now taken, so the selection moves to day
    // 2, which is not reached while today is still 1.
    status(AwardStatus::Enable, 1, {1});
    EXPECT_EQ(view()->getSelected(), 2);
    EXPECT_EQ(tabText(1), activityWindowsTestLang(202007));
    EXPECT_EQ(caption(), "activity.firstRecharge.tomorrow.png");
    // Three presses follow, on day 2, day 3 and day 1, and each should give its own toast in that
    // order. The time between them keeps the toasts apart.
    press();
    t.tap(*tab(3));
    EXPECT_EQ(caption(), "activity.firstRecharge.acquired.png");
    t.advance(3.0);
    press();
    t.tap(*tab(1));
    t.advance(3.0);
    press();
    t.advance(3.0);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{activityWindowsTestLang(35001), activityWindowsTestLang(35002), activityWindowsTestLang(11501)}));
    // The count is still the one from the first press, so none of the three toasts came with a
    // request.
    EXPECT_EQ(sent<P::CS_GET_RECHARGE>(), 1u) << "a claimed day is never claimed again";
}

TEST_F(FirstRechargeWindow, EveryDayClaimedSelectsTheLastAndOnlyToasts) {
    status(AwardStatus::Finish, 3, {1, 2, 3});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(view()->getSelected(), 3);
    for (int d = 1; d <= 3; ++d) {
        // Under Finish the tabs show 202006, not the 202007 that a claimed day has while the
        // status is Enable.
        EXPECT_EQ(tabText(d), activityWindowsTestLang(202006));
        EXPECT_FALSE(red(d));
    }
    press();
    t.advance(3.0);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{activityWindowsTestLang(11501)}));
    EXPECT_EQ(sent<P::CS_GET_RECHARGE>(), 0u);
}

TEST_F(FirstRechargeWindow, TheShowcaseIsBuiltPerDayAndTornDownFirst) {
    // All three days are reached and unclaimed, so the window opens on day 1 and every tab can be
    // visited. Day 3 has a single award here, which covers a costume of one item.
    status(AwardStatus::Enable, 3, {}, 0, 1);
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(view()->weaponStage(), nullptr);
    EXPECT_FALSE(view()->weaponStage()->isActived()) << "model id 0: no weapon";
    EXPECT_FALSE(view()->hasWeaponEffect());
    EXPECT_TRUE(view()->getWidget("oneDayName")->isVisible());
    t.tap(*tab(2));
    // Each switch is checked from both sides: the old day's stage or effect is gone and the new
    // one is there, so two showcases never stand together.
    EXPECT_EQ(view()->weaponStage(), nullptr);
    EXPECT_TRUE(view()->hasDay2Effect());
    EXPECT_TRUE(view()->getWidget("twoDayName")->isVisible());
    EXPECT_FALSE(view()->getWidget("oneDayName")->isVisible());
    t.tap(*tab(3));
    EXPECT_FALSE(view()->hasDay2Effect());
    ASSERT_NE(view()->roleStage(), nullptr);
    EXPECT_TRUE(view()->getWidget("threeDayName")->isVisible());
    // Closing is tried with the role stage still up, so the teardown is covered on the way out and
    // not only between tabs.
    t.ui().close(FirstRechargeView::kModuleName);
    t.advance(1.0);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(FirstRechargeWindow, ADayOneWeaponTurnsOnItsStageWithTheCareersEffects) {
    // The career is set before the opening because the effect and the name picture are chosen by
    // it; career 2 leads to weaponLab_2.
    t.module<RoleManager>().getRoleBaseVo().setCareer(2);
    status(AwardStatus::Enable, 1, {}, 11);
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(view()->weaponStage(), nullptr);
    EXPECT_TRUE(view()->weaponStage()->isActived());
    // The resource name is built from the model id of day 1, here 11.
    EXPECT_EQ(view()->weaponStage()->getResUrl(), std::optional<std::string>("weapon_11"));
    EXPECT_TRUE(view()->hasWeaponEffect());
    // The holder is kept across the status update below, so its child count shows whether the old
    // effect was removed before the new one was added.
    auto holder = view()->getWidget("wt1");
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(holder->getChildren()[0]->getOrder(), 999);
    EXPECT_EQ(view()->getUI()->seek<engine::Picture>("imgWeaponName")->getTexture(),
              "activity.firstRecharge.weaponLab_2.png");
    // A status update rebuilds the showcase: still one stage and one effect.
    status(AwardStatus::Enable, 1, {}, 11);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    // A career without effects: the weapon shows alone, with one warning.
    t.ui().close(FirstRechargeView::kModuleName);
    t.advance(1.0);
    // The career changes only while the window is closed, so the new showing has to choose its
    // effect afresh.
    t.module<RoleManager>().getRoleBaseVo().setCareer(7);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(view()->weaponStage()->isActived());
    EXPECT_FALSE(view()->hasWeaponEffect());
    EXPECT_TRUE(t.log().contains("no weapon effect for career"));
}

TEST_F(FirstRechargeWindow, TheSlideInFollowsCreationAndTheCloseButtonOnly) {
    status(AwardStatus::NotEnable, 0, {});
    // Looks up the list on every call, since the window is closed and opened several times in this
    // test.
    const auto listX = [this] { return view()->getWidget("gvList")->getPositionX(); };
    ASSERT_NE(open(), nullptr);
    // The slide starts 500 to the left of the resting place, so the resting place is worked out
    // from the first position and then confirmed after one second.
    const double home = listX() + 500;
    EXPECT_NEAR(view()->getWidget("gvList")->getOpacity(), 0.3, 1e-6) << "slides in on the first showing";
    t.advance(1.0);
    EXPECT_DOUBLE_EQ(listX(), home);
    t.tap(*view()->getWidget("closeBtn"));
    t.advance(1.0);
    ASSERT_NE(open(), nullptr);
    EXPECT_DOUBLE_EQ(listX(), home - 500) << "again after the close button";
    t.advance(1.0);
    // The link needs its function unlocked; the press then closes the window by the other way,
    // without the close button.
    unlock(Fn::DailyLuxuryGift);
    press();
    t.advance(1.0);
    ASSERT_NE(open(), nullptr);
    EXPECT_DOUBLE_EQ(listX(), home) << "not after closing for the recharge page";
    // Full opacity confirms that no slide was started, as a slide would begin at 0.3.
    EXPECT_DOUBLE_EQ(view()->getWidget("gvList")->getOpacity(), 1.0);
}

} // namespace
