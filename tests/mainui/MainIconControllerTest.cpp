/*
 * Checks how the main screen's function icons are shown, hidden and packed into slots, and how
 * other stores switch the small tip icons. A fixture test writes configuration records, registers
 * buttons, then unlocks functions or dispatches bus events, and finally reads back visibility and
 * x positions. These tests call no method of the controller: it is driven through the bus and the
 * managers, whose state is shared by the steps of one test. The last two tests call its static
 * rules with plain values and need no client.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Widget.h"
#include "game/mainui/MainIconController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/auction/model/AuctionManager.h"
#include "game/camp/model/CampAssistManager.h"
#include "CampLandProtocol.pb.h"
#include "CampMineProtocol.pb.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/CampRedPocketManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/chat/model/ChatManager.h"
#include "game/fashion/model/FashionManager.h"
#include "game/warOrder/model/WarOrderManager.h"
#include "game/friend/model/FriendManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/title/TitleManager.h"
#include "game/mail/model/MailManager.h"
#include "support/client/ClientFixture.h"

namespace {

using MainUIEntry = MainUIManager::IconEntry;
using Placement = MainIconController::Placement;

// A new client is built for each test. The two managers are references obtained from t, so t must
// stay declared above them, because members are initialised in declaration order.
struct MainIconControllerTest : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    MainUIManager& hud = t.module<MainUIManager>();
    ModuleOpenManager& unlock = t.module<ModuleOpenManager>();
    // The parents stand for the icon views' widget trees.
    engine::Widget::Ptr leftRoot = engine::Widget::create("leftRoot");
    engine::Widget::Ptr rightRoot = engine::Widget::create("rightRoot");
    // Buttons by function id, for the helpers below. They use at(), which throws for an id that
    // was given no button, so a mistyped id fails the test instead of passing quietly.
    std::map<int64_t, engine::Widget::Ptr> buttons;

    void SetUp() override {
        t.standInView(MainIconController::kLeftTopView);
        t.standInView(MainIconController::kRightTopMenuView);
        openLeft();
        t.ui().open(MainIconController::kRightTopMenuView);
    }
    void openLeft() { t.ui().open(MainIconController::kLeftTopView); }
    void closeLeft() { t.ui().close(MainIconController::kLeftTopView); }

    void record(int64_t id, int64_t areaSort, bool directShow = true, bool flyIcon = false) {
        ModuleOpenVo::Fields f;
        f.tid = id;
        ModuleOpenVo::HudFields h;
        h.areaSort = areaSort;
        h.directShow = directShow;
        h.onFlyIcon = flyIcon;
        unlock.setModuleOpenCfg(ModuleOpenVo(f, h));
    }
    // A button at x -1, y 40 so that moves and untouched buttons tell apart.
    engine::Widget::Ptr button(int64_t id, engine::Widget::Ptr shared = nullptr) {
        // A shared button keeps the parent, place and size of its first registration, and only the
        // further id is registered for it. An id without a record is split as 0.
        auto b = shared ? shared : engine::Widget::create("btn" + std::to_string(id));
        if (!shared) {
            b->setPosition(-1, 40);
            b->setSize({60, 60});
            const auto [line, index] = MainUIManager::splitAreaSort(
                unlock.getModuleOpenTidCfgDic(id) ? unlock.getModuleOpenTidCfgDic(id)->getAreaSort() : 0);
            (line == 3 ? rightRoot : leftRoot)->addChild(b);
        }
        hud.registerMainUIItem(id, b);
        buttons[id] = b;
        return b;
    }
    // Triggers the full refresh, which decides the icons' states again from unlock, direct show
    // and stored state, and then lays them out.
    void finish() { t.bus().dispatchEvent(Event::MAIN_UI_FINISH, std::optional<bool>(false), false); }
    bool shown(int64_t id) { return buttons.at(id)->isVisible(); }
    double x(int64_t id) { return buttons.at(id)->getPositionX(); }
    // Counts over everything the client has played so far, so a test expecting exactly one sound
    // must cause only one landing.
    long wearSounds() {
        const auto sounds = t.soundsPlayed();
        return std::count_if(sounds.begin(), sounds.end(),
                             [](const std::string& s) { return s.find("ui_wear") != std::string::npos; });
    }
    // The landing effect is attached as a child of the button, so the direct children are enough
    // to search. Children that are not effect views fail the cast and are not counted.
    size_t landEffects(int64_t id) {
        const auto& kids = buttons.at(id)->getChildren();
        return static_cast<size_t>(std::count_if(kids.begin(), kids.end(), [](const engine::Widget::Ptr& w) {
            auto* e = dynamic_cast<engine::EffectView*>(w.get());
            return e && e->getEffectFile().find("main/ui_icon_land") != std::string::npos;
        }));
    }
};

TEST_F(MainIconControllerTest, ShownIconsArePackedIntoTheFirstSlotsInTheOrderOfTheirOwnSlots) {
    // Only 3002, 3005 and 3007 are direct-show, with own slots 2, 5 and 7. Packing moves them to
    // slots 1, 2 and 3, whose x values are 263, 72 and 148. The x values do not rise with the
    // index, so never judge the order by the coordinates.
    for (int64_t k = 1; k <= 7; ++k) {
        record(3000 + k, 10 + k, k == 2 || k == 5 || k == 7);
        button(3000 + k);
    }
    unlock.setModuleOpenList({3001, 3002, 3003, 3004, 3005, 3006, 3007});
    finish();
    EXPECT_TRUE(shown(3002));
    EXPECT_EQ(x(3002), 263);
    EXPECT_EQ(x(3005), 72);
    EXPECT_EQ(x(3007), 148);
    // Hidden entries take no slot and are not moved either: their x is still the -1 that button()
    // gave them.
    for (int64_t id : {3001, 3003, 3004, 3006}) {
        EXPECT_FALSE(shown(id)) << id;
        EXPECT_EQ(x(id), -1) << id;
    }
    // The vertical place stays; the stored screen point follows the move.
    EXPECT_EQ(buttons.at(3005)->getPositionY(), 40);
    EXPECT_EQ(hud.getMainUIItemPos(3005), (engine::Vector2{72, 40}));
}

TEST_F(MainIconControllerTest, TheRightTopLinePlacesItsShownEntries) {
    for (int64_t k : {1, 2, 3, 4}) {
        record(3100 + k, 30 + k, k != 2);
        button(3100 + k);
    }
    // No finish() is needed here, since setting the open list already lays the icons out. 3102 is
    // not direct-show, so 3101, 3103 and 3104 close up to the places 0, 1 and 2.
    unlock.setModuleOpenList({3101, 3102, 3103, 3104});
    EXPECT_EQ(hud.getRightMenuIndexByModuleId(3101), 0);
    EXPECT_EQ(hud.getRightMenuIndexByModuleId(3103), 1);
    EXPECT_EQ(hud.getRightMenuIndexByModuleId(3104), 2);
    // An unlocked entry that is not shown and an id without a record both answer 1, the same
    // number as the real second place. The index alone therefore does not tell whether an entry is
    // shown.
    EXPECT_EQ(hud.getRightMenuIndexByModuleId(3102), 1);
    EXPECT_EQ(hud.getRightMenuIndexByModuleId(9999), 1);
    EXPECT_EQ(x(3101), 0);
    EXPECT_EQ(x(3103), -2);
    EXPECT_EQ(x(3104), -75);
}

TEST_F(MainIconControllerTest, RemovingADirectShowIconLastsUntilTheNextRefresh) {
    record(3001, 11);
    record(3002, 12);
    button(3001);
    button(3002);
    unlock.setModuleOpenList({3001, 3002});
    // The removal switches off the stored state but not the unlock. 3001 is still unlocked and
    // direct-show, so the next refresh turns it on again and pushes 3002 from the first slot back
    // to the second.
    t.bus().dispatchEvent(Event::REMOVE_MAIN_UI_ICON, int64_t(3001));
    EXPECT_FALSE(shown(3001));
    EXPECT_EQ(x(3002), 263) << "the gap closes";
    t.bus().dispatchEvent(Event::SHOW_MAIN_UI_LEFT_VIEW);
    EXPECT_TRUE(shown(3001));
    EXPECT_EQ(x(3001), 263);
    EXPECT_EQ(x(3002), 72);
}

TEST_F(MainIconControllerTest, AnIconAddedWhileLockedStaysThroughRefreshesUntilRemoved) {
    record(3001, 11, false);
    button(3001);
    // 3001 is neither unlocked nor direct-show, so only the state stored by this event keeps it
    // up. For a locked but stored icon the refresh makes no decision and leaves it as it is.
    t.bus().dispatchEvent(Event::ADD_MAIN_UI_ICON, int64_t(3001));
    // Repeated on purpose, through two different events: a refresh that overwrote the stored state
    // would show up only in a later round.
    for (int i = 0; i < 3; ++i) {
        finish();
        t.bus().dispatchEvent(Event::SHOW_MAIN_UI_RIGHT_VIEW);
        EXPECT_TRUE(shown(3001)) << i;
    }
    // Once the stored state is off, the same refresh has nothing left to keep the locked icon
    // visible.
    t.bus().dispatchEvent(Event::REMOVE_MAIN_UI_ICON, int64_t(3001));
    finish();
    EXPECT_FALSE(shown(3001));
}

TEST_F(MainIconControllerTest, ANewFunctionWaitsHiddenInItsSlotUntilItsFlyInEnds) {
    record(3001, 11);
    record(3002, 12, true, true);
    record(3003, 13);
    for (int64_t id : {3001, 3002, 3003}) {
        button(id);
    }
    // 3002 is left out at first, so 3001 and 3003 take the first two slots, at 263 and 72.
    // Unlocking 3002 afterwards is what starts its wait for the fly-in.
    unlock.setModuleOpenList({3001, 3003});
    finish();
    EXPECT_EQ(x(3003), 72);
    unlock.setModuleOpen(3002, true);
    EXPECT_EQ(x(3003), 148) << "the neighbour moves at once";
    // The waiting icon already owns slot 2 and is placed there while still invisible, so the
    // landing has only to show it and moves no neighbour.
    EXPECT_EQ(x(3002), 72);
    EXPECT_FALSE(shown(3002));
    EXPECT_EQ(landEffects(3002), 0u);
    t.bus().dispatchEvent(Event::MODULE_ICON_FLY_END, int64_t(3002));
    EXPECT_TRUE(shown(3002));
    EXPECT_EQ(landEffects(3002), 1u);
    EXPECT_EQ(wearSounds(), 1);
    // The waiting flag is gone: a later layout keeps it shown.
    t.bus().dispatchEvent(Event::REMOVE_MAIN_UI_ICON, int64_t(3001));
    EXPECT_TRUE(shown(3002));
    // With 3001 removed, 3002 moves up from the second slot to the first, from 72 to 263.
    EXPECT_EQ(x(3002), 263);
}

TEST_F(MainIconControllerTest, AFlyInEndingWhileTheColumnIsClosedLandsWhenItOpens) {
    // Without direct show only the fly-in end switches it on.
    record(3001, 11, false, true);
    // Hidden by hand, so that the later checks can only see it visible if the controller switched
    // it on.
    button(3001)->setVisible(false);
    unlock.setModuleOpenList({3001});
    closeLeft();
    t.bus().dispatchEvent(Event::MODULE_ICON_FLY_END, int64_t(3001));
    EXPECT_FALSE(shown(3001)) << "a closed view's buttons are not touched";
    EXPECT_EQ(landEffects(3001), 0u);
    EXPECT_EQ(wearSounds(), 0);
    // The end of the fly-in is stored even though no button may be touched. After reopening, the
    // refresh finds the function unlocked, not direct-show but stored, and that combination shows
    // it.
    EXPECT_TRUE(hud.getMainIconShowStateByModuleId(3001));
    openLeft();
    finish();
    EXPECT_TRUE(shown(3001));
    EXPECT_EQ(x(3001), 263);
}

TEST_F(MainIconControllerTest, AFlyInEndOfAFunctionWithoutAPlaceChangesNothing) {
    // An areaSort of 0 gives 3001 no slot, and 4242 has no record at all. In both cases the event
    // must store no shown state, and it must neither reveal the button nor play the sound.
    record(3001, 0, false, true);
    button(3001)->setVisible(false);
    t.bus().dispatchEvent(Event::MODULE_ICON_FLY_END, int64_t(3001));
    t.bus().dispatchEvent(Event::MODULE_ICON_FLY_END, int64_t(4242));
    EXPECT_FALSE(shown(3001));
    EXPECT_FALSE(hud.getMainIconShowStateByModuleId(3001));
    EXPECT_FALSE(hud.getMainIconShowStateByModuleId(4242));
    EXPECT_EQ(wearSounds(), 0);
}

TEST_F(MainIconControllerTest, TwoFunctionsSharingAButtonKeepItVisibleWhileEitherIsShown) {
    record(3001, 11, true);
    record(3002, 12, false);
    auto shared = button(3001);
    // 3002 is unlocked but not direct-show, so it wants the widget hidden that 3001 wants shown.
    // The layout puts hides before shows, so the show has the last word. In the opposite order the
    // button would end up invisible.
    button(3002, shared);
    unlock.setModuleOpenList({3001, 3002});
    finish();
    EXPECT_TRUE(shared->isVisible());
    EXPECT_EQ(shared->getPositionX(), 263);
}

TEST_F(MainIconControllerTest, ALinesButtonsAreUntouchedWhileItsViewIsClosed) {
    record(3001, 11);
    record(3002, 31);
    button(3001);
    button(3002);
    unlock.setModuleOpenList({3001, 3002});
    closeLeft();
    t.bus().dispatchEvent(Event::REMOVE_MAIN_UI_ICON, int64_t(3001));
    t.bus().dispatchEvent(Event::REMOVE_MAIN_UI_ICON, int64_t(3002));
    EXPECT_TRUE(shown(3001));
    EXPECT_EQ(x(3001), 263);
    EXPECT_FALSE(shown(3002)) << "the right-top menu is still open";
}

TEST_F(MainIconControllerTest, AnEntryWithoutASlotIsOnlyEverHidden) {
    record(3001, 0);
    record(3002, 11);
    button(3001);
    button(3002);
    // Switching the entry on does not move it, as the unchanged -1 proves. Switching it off below
    // does act on the button.
    hud.setMainIconShowState(3001, true);
    EXPECT_TRUE(shown(3001));
    EXPECT_EQ(x(3001), -1);
    hud.setMainIconShowState(3001, false);
    EXPECT_FALSE(shown(3001));
    // A function without a button keeps its entry and moves nothing.
    hud.setMainIconShowState(5555, true);
    // Both at() calls throw when the entry is missing, so this line checks that it exists as well
    // as that it is on.
    EXPECT_TRUE(hud.getMainIconShowInfoList().at(1).at(5555).isOpen);
}

TEST_F(MainIconControllerTest, TheSubPackageStateIsKeptWhateverIsOpen) {
    closeLeft();
    // These two events are handled without asking whether the left view is open, so a change that
    // arrives while the column is closed is not lost.
    t.bus().dispatchEvent(Event::SHOW_DOWN_SUB_PACKAGE);
    EXPECT_TRUE(hud.getDownSubPackageState());
    t.bus().dispatchEvent(Event::HIDE_DOWN_SUB_PACKAGE);
    EXPECT_FALSE(hud.getDownSubPackageState());
}

TEST_F(MainIconControllerTest, FriendRequestsAndUnreadPrivateChatsFeedTheirTipIcons) {
    using Tip = MainUIConst::MianTipIconType;
    // A tip type that has not been reported yet has no map entry, which counts as off here.
    const auto state = [this](Tip type) {
        const auto& states = hud.getMainTipIconStateList();
        auto it = states.find(type);
        return it != states.end() && it->second;
    };
    auto& friends = t.module<FriendManager>();
    friends.setApplyList({std::make_shared<PlayerLivethingVo>()});
    EXPECT_TRUE(state(Tip::FriendAdd));
    EXPECT_FALSE(state(Tip::FriendChat));
    friends.setApplyList({});
    EXPECT_FALSE(state(Tip::FriendAdd));
    // Each of the three events sets both.
    friends.setApplyList({std::make_shared<PlayerLivethingVo>()});
    // The request list still holds one player, so clearing the tip by hand sets it apart from the
    // real data. Only a new calculation, caused by the event under test, can bring it back.
    hud.setMainTipIconState(Tip::FriendAdd, false);
    t.module<ChatManager>().dispatchEvent(ChatManager::LocalEvent::PRIVATE_UNREAD_CHANGE);
    EXPECT_TRUE(state(Tip::FriendAdd));
    hud.setMainTipIconState(Tip::FriendAdd, false);
    friends.setFriendData(std::make_shared<PlayerLivethingVo>());
    EXPECT_TRUE(state(Tip::FriendAdd));
}

TEST_F(MainIconControllerTest, ExpiredTitlesFeedTheirTipIcon) {
    using Tip = MainUIConst::MianTipIconType;
    auto& titles = t.module<TitleManager>();
    titles.setExpiredIdList({7, 8});
    EXPECT_TRUE(hud.getMainTipIconStateList().at(Tip::TitleExpire));
    titles.setExpiredIdList({});
    EXPECT_FALSE(hud.getMainTipIconStateList().at(Tip::TitleExpire));
}

// Each store switches its tip icon on and off through its own API.
TEST_F(MainIconControllerTest, EachStoreFeedsItsTipIcon) {
    using Tip = MainUIConst::MianTipIconType;
    // set drives one store on or off. It receives the client as a parameter, so the lambdas in the
    // table capture nothing.
    struct Case {
        const char* name;
        Tip type;
        std::function<void(ClientFixture&, bool)> set;
    };
    const std::vector<Case> cases{
        {"assist letters", Tip::CampAssist,
         [](ClientFixture& f, bool on) {
             CampAssistManager& assist = f.module<CampAssistManager>();
             if (on) {
                 pt::pt_player_show host;
                 host.set_player_id(4);
                 host.set_name("甲");
                 assist.parseThankLetterMsg(host, "谢谢", 0, CampConst::LetterBoxState::Can);
             } else {
                 assist.removeFirstLetter();
             }
         }},
        {"auction reminder", Tip::Auction,
         [](ClientFixture& f, bool on) {
             f.module<AuctionManager>().setRemindParam(
                 on ? std::optional<AuctionManager::RemindParam>(AuctionManager::RemindParam{1, 100, 500})
                    : std::nullopt);
         }},
        {"mine reward", Tip::CampMine,
         [](ClientFixture& f, bool on) { f.module<CampMineManager>().setMainIsRemind(on); }},
        {"mine log", Tip::CampMineLog,
         [](ClientFixture& f, bool on) {
             // An initial log batch with a robbery points the reminder at it; opening the log clears it.
             auto& mine = f.module<CampMineManager>();
             if (!on) {
                 mine.setMainLogRemindParam(std::nullopt);
                 return;
             }
             CampMineProtocol::pt_camp_mine_log robbed;
             // With an empty log list the id is 1, with one log it is 2. Counting on from the list
             // gives each robbery added this way its own id.
             robbed.set_id(int64_t(mine.getLogList().size()) + 1);
             robbed.set_type(CampConst::MineLogType::BeLoot);
             // Cleared first, so a reminder found afterwards can only come from the batch parsed
             // next.
             mine.setMainLogRemindParam(std::nullopt);
             mine.parseLogMsg(1, std::vector<CampMineProtocol::pt_camp_mine_log>{robbed});
         }},
        {"red envelope", Tip::CampRedPocket,
         [](ClientFixture& f, bool on) { f.module<CampRedPocketManager>().setHasNew(on); }},
        {"stations taken", Tip::CampLandComplete,
         [](ClientFixture& f, bool on) {
             auto& land = f.module<CampLandManager>();
             if (on) {
                 f.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForceLand, true);
                 land.addCompleteStation(31);
             } else {
                 // The empty body relies on reading a station id also using it up. The loop ends
                 // when no station is left, and with it the reason for the tip.
                 while (land.getCompleteStationId()) {
                 }
             }
         }},
        {"station awards", Tip::CampLandAward,
         [](ClientFixture& f, bool on) {
             std::vector<CampLandProtocol::pt_camp_land_award> awards;
             if (on) {
                 awards.emplace_back().set_land_id(31);
             }
             // The list is passed in both cases: one award switches the tip on, and an empty list
             // replaces it and switches the tip off.
             f.module<CampLandManager>().parseLandAwardListMsg(awards);
         }},
        {"costume expiry", Tip::FashionExpire,
         [](ClientFixture& f, bool on) {
             f.module<FashionManager>().setExpireRemindTid(on ? std::optional<int64_t>(3001) : std::nullopt);
         }},
        {"unread mail", Tip::Mail, [](ClientFixture& f, bool on) { f.module<MailManager>().setUnReadNum(on ? 3 : 0); }},
    };
    // All cases run on one client, one after the other. The first check in each round would catch
    // a tip that an earlier case had switched on by mistake.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto state = [&] {
            const auto& states = hud.getMainTipIconStateList();
            auto it = states.find(c.type);
            return it != states.end() && it->second;
        };
        EXPECT_FALSE(state());
        c.set(t, true);
        EXPECT_TRUE(state());
        c.set(t, false);
        EXPECT_FALSE(state());
    }
}

TEST_F(MainIconControllerTest, AStoreReportingTrueTwiceAnnouncesItsTipOnce) {
    int announced = 0;
    struct Counter : Lifetime {
        int* n;
        void on() { ++*n; }
    } counter;
    counter.n = &announced;
    hud.addEventListener<&Counter::on>(MainUIManager::LocalEvent::MAIN_TIP_ICON_SHOW_CHANGE, &counter);
    auto& pockets = t.module<CampRedPocketManager>();
    // The second call reports a value that is already stored, so the tip does not change and
    // listeners must not hear of it again.
    pockets.setHasNew(true);
    pockets.setHasNew(true);
    EXPECT_EQ(announced, 1);
    // The counter is a local that ends before the manager does, so its listener is taken off here.
    hud.removeEventListener<&Counter::on>(MainUIManager::LocalEvent::MAIN_TIP_ICON_SHOW_CHANGE, &counter);
}

// The war order's icon follows its stage and its function, without touching the stored state.
TEST_F(MainIconControllerTest, TheWarOrderIconShowsWhileItsOrderIsOpenAndItsFunctionUnlocked) {
    constexpr int64_t id = ModuleOpenConst::FunctionId::WarOrder;
    record(id, 11, /*directShow=*/false);
    button(id);
    auto& order = t.module<WarOrderManager>();
    // The order is open but its function is still locked, and both conditions are needed for the
    // icon.
    order.setState(WarOrderConst::State::Open);
    EXPECT_FALSE(shown(id)) << "locked";
    unlock.setModuleOpen(id, true);
    order.setState(WarOrderConst::State::Open);
    EXPECT_TRUE(shown(id));
    // The icon is visible although nothing is stored for it. That is why the full refresh at the
    // end hides it: unlocked, not direct-show and not stored gives false.
    EXPECT_FALSE(hud.getMainIconShowStateByModuleId(id));
    order.setState(WarOrderConst::State::Close);
    EXPECT_FALSE(shown(id));
    // The full refresh applies its own rule again.
    order.setState(WarOrderConst::State::Open);
    finish();
    EXPECT_FALSE(shown(id));
}

TEST(MainIconControllerRules, TheFullRefreshRule) {
    // An unlocked function is shown if it is direct-show or stored. A locked one is hidden unless
    // its state is stored; then the answer is empty, meaning the icon stays as it is, which must
    // not be confused with false.
    struct Case {
        bool unlocked, direct, stored;
        std::optional<bool> want;
    };
    const std::vector<Case> cases{{true, true, false, true},          {true, false, true, true},
                                  {true, false, false, false},        {false, true, false, false},
                                  {false, false, true, std::nullopt}, {false, true, true, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(MainIconController::refreshState(c.unlocked, c.direct, c.stored), c.want)
            << c.unlocked << c.direct << c.stored;
    }
}

TEST(MainIconControllerRules, TheLayoutHidesFirstAndLeavesSlotlessShownEntriesOut) {
    // Function 12 is off and comes out first, as a hide. Of those shown, 9 and 11 share index 2
    // and 10 has index 5, so they queue as 9, 11, 10 for slots 1, 2 and 3. Slot 3 does not exist
    // here, so 10 is dropped, and 13 has no index and never queues. Three placements remain.
    const std::vector<MainUIEntry> entries{{5, 1, true, 10, false},
                                     {2, 1, true, 11, true},
                                     {2, 1, true, 9, false},
                                     {3, 1, false, 12, false},
                                     {std::nullopt, 1, true, 13, false}};
    // Only slots 1 and 2 exist.
    const auto placements = MainIconController::layoutLine(entries, [](int line, int index) {
        return index <= 2 ? std::optional(MainUIManager::SlotRecord{MainUIManager::slotX(line, index)}) : std::nullopt;
    });
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[0].functionId, 12);
    EXPECT_EQ(placements[0].act, Placement::Act::Hide);
    // The same slot index goes by function id.
    EXPECT_EQ(placements[1].functionId, 9);
    EXPECT_EQ(placements[1].x, 263);
    EXPECT_EQ(placements[2].functionId, 11);
    EXPECT_EQ(placements[2].x, 72);
    EXPECT_TRUE(placements[2].waitsForFly);
}

} // namespace
