/*
 * Follows links through OpenLinkUtil and checks three things: the bus events sent, the toasts
 * shown, and a result that may be true, false or empty. The tests unlock features through
 * ModuleOpenManager or leave them locked, feed other managers where a link depends on them, then
 * call open with a feature id and perhaps parameters. Recorded bus lines and toasts both pile up
 * within a test, so a test that follows several links clears the lines, counts the toasts or
 * compares the whole history. The clock moves only when a test advances it, which matters wherever
 * two toasts follow each other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/utils/LanguageUtil.h"
#include "core/global/ConfigParser.h"
#include "core/global/Game.h"
#include "LinkRes.h"
#include "core/framework/View.h"
#include "core/global/Audio.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "engine/ui/Picture.h"
#include "ActivityProtocol.pb.h"
#include "SevenDayActivityProtocol.pb.h"
#include "pt.pb.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/moduleOpen/model/vo/MainMenuConfigVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/shop/model/ShopManager.h"
#include "game/task/model/TaskManager.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;
using Lines = std::vector<std::string>;
using Result = std::optional<bool>;

// A stand-in of the HUD's root view.
struct HudView : View {
    GAME_VIEW(HudView, View);
    static constexpr const char* UI_FILENAME = "ui/main/mainRightTop.ui";
    using View::View;
    void active(const ViewArgs& a) override { View::active(a); }
    bool deactive() override { return View::deactive(); }
};

// Gives the seven-day event a record of that id and those open parts.
void setSevenDayRecord(SevenDayActivityManager& seven, int64_t id, const std::vector<int64_t>& subFuncIds) {
    SevenDayActivityProtocol::SC_SEVEN_DAY_ACTIVITY msg;
    // The id counts as well as the parts: a record of id 0 offers nothing even when the part is in
    // its list, so callers that want an open gate must pass a nonzero id.
    msg.set_id(id);
    for (int64_t fn : subFuncIds) {
        msg.add_sub_funcid_list(fn);
    }
    seven.setSevenDayActivityInfo(msg);
}

// The recorder is built from the bus of `t`, so `t` must be declared before it; members are built
// in this order and destroyed in reverse.
struct Links : ::testing::Test {
    ClientFixture t{linkRes(), Start::Loaded};
    TablePtr params = DynTable::make();
    BusRecorder spy{t.bus()};
    void SetUp() override {
        hearOpenEvents(spy);
        // With this name the recorder prints the shared table as P, which shows that a row passed
        // on the caller's own table. Unnamed tables print by their fields, as in {tid=7}.
        spy.nameTable(params, "P");
    }
    OpenLinkUtil& links() { return t.module<OpenLinkUtil>(); }
    ModuleOpenManager& unlock() { return t.module<ModuleOpenManager>(); }
    // Unlocks the feature and follows no link; the call under test is `links().open`. The two are
    // easy to confuse because they share a name.
    void open(int64_t id) { unlock().setModuleOpen(id, true); }
};

// One row of every routing kind, each with the feature unlocked.
TEST_F(Links, EachKindOfRowSendsItsOpenEvent) {
    // The events are compared as a whole list, so their order counts and an empty list means that
    // nothing may be sent.
    struct Case {
        const char* what;
        int64_t id;
        DynValue params;
        Lines events;
    };
    // Builds a new table on each call. It has no name in the recorder, so the expected lines show
    // its content.
    auto withTid = [&](int64_t tid) {
        TablePtr p = DynTable::make();
        p->set("tid", tid);
        return DynValue(p);
    };
    auto daily = DynTable::make();
    daily->set("tabType", 1);
    daily->set("showType", 4);
    // This field must not reach the event: the row copies tabType and showType, so the expected
    // line is {tabType=1,showType=4} without jumpNext.
    daily->set("jumpNext", true);
    auto tabId = DynTable::make();
    // The caller's tabId is kept and joined by the row's own tabType, giving {tabType=5,tabId=3}.
    tabId->set("tabId", 3);
    // An event sent with an absent argument prints nil, while one sent without arguments prints
    // its name alone. Several rows are given P to show that they ignore it: the tower row still
    // sends just {tabType=1}. The skill row falls back to tid 0 both for a number and for a table
    // without a tid, and the colosseum row leaves out subTabType when no floor is given.
    const Case cases[] = {
        {"plain window", F::Set, DynValue(), {"OPEN_SETTINGS"}},
        {"an event with tabs elsewhere, sent bare", F::Shop, DynValue(), {"OPEN_SHOP_VIEW nil"}},
        {"tab with the parameters", F::EquipEnchant, params, {"OPEN_EQUIP_VIEW {tabType=4,tabParam=P}"}},
        {"tab only", F::Tower, params, {"OPEN_TOWER_VIEW {tabType=1}"}},
        {"shop type as the tab", F::CampScoreShop, params, {"OPEN_SHOP_VIEW {tabType=7,tabParam=P}"}},
        {"parameters as they came", F::Auction, params, {"OPEN_AUCTION_VIEW P"}},
        {"parameters, none given", F::PlaceBossGuide, DynValue(), {"OPEN_PLACE_BOSS_VIEW nil"}},
        {"a number", F::ForceBoss, DynValue(), {"CAMP_OPEN_ACTIVITY_VIEW 4"}},
        {"a number, none", F::ForcesActivity, params, {"CAMP_OPEN_ACTIVITY_VIEW nil"}},
        {"study tree 0", F::ForeceStudyRole, DynValue(), {"CAMP_STUDY_VIEW 0"}},
        {"boss with parameters", F::WorldBoss, params, {"REQUEST_OPEN_BOSS WorldBoss P"}},
        {"boss alone", F::DevilSquare, params, {"REQUEST_OPEN_BOSS DevilSquare_Boss nil"}},
        {"welfare tab", F::BlessingTab, params, {"OPEN_WELFARE_VIEW false 2"}},
        {"welfare bare", F::Welfare, params, {"OPEN_WELFARE_VIEW false nil"}},
        {"skill by item", F::Skill, withTid(7), {"OPEN_SKILL_VIEW {tid=7}"}},
        {"skill, no record", F::Skill, DynValue(3), {"OPEN_SKILL_VIEW {tid=0}"}},
        {"skill, record without tid", F::Skill, params, {"OPEN_SKILL_VIEW {tid=0}"}},
        {"skill sub-tab", F::Jump, params, {"OPEN_SKILL_VIEW {tabType=1,subTab=90102}"}},
        {"growth dungeon sub-tab", F::GrowDupTitan, params, {"OPEN_TOWER_VIEW {tabType=2,subTabType=3}"}},
        {"colosseum floor", F::Colosseum, DynValue(5), {"OPEN_TOWER_VIEW {tabType=3,subTabType=5}"}},
        {"colosseum, no floor", F::Colosseum, DynValue(), {"OPEN_TOWER_VIEW {tabType=3}"}},
        {"shield step", F::ShiledStep, params, {"OPEN_GROW_SHIELD_VIEW {tab_type=1,tab_param=P}"}},
        {"gem tab", F::EquipGemInlay, params, {"OPEN_STONE_VIEW {tabParam=P,tab_type=1}"}},
        {"armour parameters", F::GrowArmor, params, {"OPEN_GROW_ARMOR_VIEW {tabParam=P}"}},
        {"ring page", F::RingAwaken, params, {"OPEN_RING_VIEW {tabType=1,tabParam=P,subTabType=2}"}},
        {"daily, the caller's request", F::Daily, daily, {"OPEN_DAILY_DO_VIEW {tabType=1,showType=4}"}},
        {"daily, nothing", F::Daily, DynValue(), {"OPEN_DAILY_DO_VIEW nil"}},
        {"daily must-do", F::DailyDo, daily, {"OPEN_DAILY_DO_VIEW {tabType=1,showType=4}"}},
        {"become stronger", F::BeStrong, tabId, {"OPEN_DAILY_DO_VIEW {tabType=5,tabId=3}"}},
        {"recharge opens the luxury gift", F::Recharge, params, {"OPEN_VIP_VIEW {tabType=1,tabParam=P}"}},
        {"day first recharge, count card", F::DayFirstRecharge, withTid(1010014), {"OPEN_DAY_FIRST_RECHARGE_VIEW 2"}},
        {"day first recharge, other item", F::DayFirstRecharge, withTid(1010015), {"OPEN_DAY_FIRST_RECHARGE_VIEW nil"}},
        {"two events", F::WingSoul, params, {"OPEN_FIGURE_VIEW {tabType=1}", "OPEN_WING_SOUL_VIEW"}},
        {"two events, parameters",
         F::RightWeaponSprit,
         params,
         {"OPEN_FIGURE_VIEW {tabType=3,tabParam=P}", "OPEN_WEAPON_SPIRIT_VIEW"}},
        {"seven-day tab", F::SevenDayHammer, params, {"OPEN_SEVEN_ACTIVITY_VIEW {tabType=4}"}},
        {"an id without a row", F::DiamondShopCopy, params, {}},
    };
    // The seven-day row goes by the event record and not by the unlock state. Without a record
    // that lists the hammer part, its case would give an empty result and no event.
    setSevenDayRecord(t.module<SevenDayActivityManager>(), 9, {F::SevenDayHammer});
    for (const Case& c : cases) {
        // The recorder keeps earlier lines, so without this each case would also see the events of
        // those before it.
        spy.lines.clear();
        open(c.id);
        // True does not prove that an event went out: DiamondShopCopy has no row, yet once
        // unlocked it gives true with an empty list of events.
        EXPECT_EQ(links().open(c.id, c.params), Result(true)) << c.what;
        EXPECT_EQ(spy.lines, c.events) << c.what;
    }
    // Only the academy's: it opens for a faction member, and this player has no faction.
    EXPECT_EQ(t.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(70161)});
}

// The bus calls its listeners at once: the window the bag's controller opens on its event is
// there when the link returns.
TEST_F(Links, TheWindowAFeatureOpensOnItsEventIsOpenWhenTheLinkReturns) {
    open(F::ExchangeTavrinCoin);
    ASSERT_EQ(links().open(F::ExchangeTavrinCoin), Result(true));
    // The test does not advance the clock between the link and this look, so a window opened with
    // a delay would fail here.
    EXPECT_NE(t.game().ui().getOpenedUI("ExchangeTavrinCoinView"), nullptr);
}

// The team function has no window to link to; it only gates the team chat channel.
TEST_F(Links, EveryFunctionIdHasExactlyOneRowButThoseTheRouterTreatsApartAndTheTeam) {
    Lines missing;
    // Names are gathered in table order and compared as a list. An id added to the table without a
    // route fails the test, and so does a change in the order of the ids named below.
    for (const auto& e : ModuleOpenConst::kFunctionIdTable) {
        if (!links().hasRoute(e.id)) {
            missing.emplace_back(e.name);
        }
    }
    // The HUD's own ids after the team's: the left column's fold button, two of its buttons and
    // its download button, the cumulative recharge's red point and the skill panel's ride-pet
    // button; no link opens them. The
    // ancient boss and the encounters are routed by the random encounters themselves. The heart
    // demon's breakthrough and continue ids only gate buttons of its windows, and the faction
    // level-up items' automatic use only the switch of their window.
    EXPECT_EQ(missing, (Lines{"DiamondShopCopy", "Test_PlaceBoss_Detail", "Team", "ShrinkBtn", "SkyPreferential",
                              "TowerAcitvity", "DownSubPackage", "AccumulationRecharge", "RidePet", "AncientBat",
                              "HeartBoss_Step", "HeartBoss_ContinueNext", "ForceAutoLevelUp", "Tavrin"}));
}

TEST_F(Links, TheMenuOpensUnderTheHudOrOnItsOwn) {
    open(F::Menu);
    UI& ui = t.game().ui();
    EXPECT_EQ(links().open(F::Menu), Result(true));
    View* menu = ui.getOpenedUI("MainRightTopView");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), nullptr) << "no HUD yet";
    // The menu is closed so that the next link opens it anew. Its parent is looked up again
    // afterwards, because the earlier view was opened with no HUD to stand under.
    ui.close("MainRightTopView");

    View* hud = ui.open("MainUIView");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(links().open(F::Menu), Result(true));
    EXPECT_EQ(ui.getOpenedUI("MainRightTopView")->getParent(), hud);
    // The menu is opened through the UI directly, so neither of the two links leaves a line in the
    // recorder.
    EXPECT_TRUE(spy.lines.empty());
}

TEST_F(Links, RowsThatAskAServiceFirst) {
    open(F::FirstRecharge);
    auto& recharge = t.module<FirstRechargeManager>();
    EXPECT_EQ(links().open(F::FirstRecharge), Result(true));
    EXPECT_EQ(spy.lines, (Lines{"OPEN_FIRST_RECHARGE_VIEW nil"}));
    ActivityProtocol::SC_FIRST_RECHARGE_STATUS finished;
    finished.set_status(static_cast<int32_t>(ActivityConst::AwardStatus::Finish));
    // The finished status is what turns the same link from an event into a toast; the feature
    // stays unlocked throughout.
    recharge.parseFirstRechargeStatus(finished);
    spy.lines.clear();
    EXPECT_EQ(links().open(F::FirstRecharge), Result(true)) << "a toast in place of the window still counts";
    EXPECT_TRUE(spy.lines.empty());
    EXPECT_EQ(t.toasts(), (Lines{"[26102]"}));
    t.advance(1.5); // the toast queue and the duplicate check pass

    open(F::RightWeaponSoul);
    EXPECT_EQ(links().open(F::RightWeaponSoul, params), Result(true));
    EXPECT_TRUE(spy.lines.empty()) << "no divine weapon active";
    // The first toast is still in the history, so just the last one is compared.
    EXPECT_EQ(t.toasts().back(), "[2424]");
    pt::pt_grow_weapon weapon;
    weapon.set_tid(201);
    weapon.set_star(1);
    weapon.set_level(1);
    t.module<RoleManager>().getRoleBaseVo().setCareer(1);
    // The right-hand soul link depends on the left weapon's manager. Once that has taken in a
    // gained weapon, the link that gave a toast a moment ago sends its two events, the figure
    // window first.
    t.module<GrowLeftWeaponManager>().parseGrowLeftWeaponGain(weapon, 0, 0);
    EXPECT_EQ(links().open(F::RightWeaponSoul, params), Result(true));
    EXPECT_EQ(spy.lines, (Lines{"OPEN_FIGURE_VIEW {tabType=3,tabParam=P}", "OPEN_WEAPON_SOUL_VIEW"}));
}

TEST_F(Links, ReturnToTownWaitsForItsCooldown) {
    open(F::Back);
    GameManager& gm = t.ctx().gameManager();
    gm.setServerTime(1700000000);
    auto& role = t.module<RoleManager>();
    // The cooldown is set against the same clock the test reads, 90 seconds ahead, which the toast
    // splits into 1 minute and 30 seconds.
    role.setNextTpTime(gm.getClientTime() + 90);
    // A link held back by the cooldown gives the empty result, which differs from the false of a
    // locked feature.
    EXPECT_EQ(links().open(F::Back), Result());
    EXPECT_TRUE(spy.lines.empty());
    EXPECT_EQ(t.toasts(), (Lines{"回城cd中，cd剩余：1分30秒"}));
    // Boundary case: a next time equal to the present one already counts as over, so the link goes
    // through without a further second.
    role.setNextTpTime(gm.getClientTime());
    EXPECT_EQ(links().open(F::Back), Result(true));
    EXPECT_EQ(spy.lines, (Lines{"REQUEST_TP"}));
}

TEST_F(Links, TheSoundSwitchFlipsAllSoundAndTheMenuEntryShowsIt) {
    open(F::Voice);
    Audio& audio = t.game().audio();
    // The switch changes the audio at once and gives the empty result on both presses, although
    // the feature is unlocked. It has no event to send.
    EXPECT_EQ(links().open(F::Voice), Result());
    EXPECT_FALSE(audio.getIsOpenAll());
    EXPECT_FALSE(audio.getIsOpenBgm());
    EXPECT_EQ(links().open(F::Voice), Result());
    EXPECT_TRUE(audio.getIsOpenAll()) << "twice leaves the sound as it was";
    audio.setIsOpen3DEffect(false);
    links().open(F::Voice);
    EXPECT_TRUE(audio.getIsOpenAll()) << "with some kinds off, the switch turns all on";
    EXPECT_TRUE(spy.lines.empty());

    auto entry = engine::Widget::create("entry");
    entry->addChild(engine::Picture::create("imgIcon"));
    cfg::ParseError why;
    auto table = cfg::parseTableFile("mainmenu_cfg", "return { icon = 0 }", why);
    ASSERT_TRUE(table) << why.message;
    // The view is built from a pointer into the parsed table, so `table` has to stay alive as long
    // as the record is read.
    auto record = std::make_shared<MainMenuConfigVo>(cfg::View(&table->root().tableValue(), "mainmenu_cfg", "[1]"));
    // The menu entry carries its record under this key, and the picture's file name follows from
    // the record's icon: 0 gives 0.png with the sound on and 0_1.png with it off.
    entry->setParamObject("data", record);
    links().checkVoiceIsOpen(*entry);
    EXPECT_EQ(entry->seek<engine::Picture>("imgIcon")->getTexture(), "image/mainMenu/0.png");
    links().setVoiceIsOpen(false);
    // The entry is passed in again after the switch changed, since this call is what brings its
    // picture up to date.
    links().checkVoiceIsOpen(*entry);
    EXPECT_EQ(entry->seek<engine::Picture>("imgIcon")->getTexture(), "image/mainMenu/0_1.png");
}

TEST_F(Links, TheDetailLinkSendsItsEventLockedOrNot) {
    // False reports the lock, yet the event is sent all the same. This id has no row of its own,
    // as the list of unrouted ids above shows, so it does not follow the path of the table's rows.
    EXPECT_EQ(links().open(F::Test_PlaceBoss_Detail), Result(false));
    EXPECT_EQ(spy.lines, (Lines{"OPEN_PLAYCE_BOSS_DETAIL"}));
    open(F::Test_PlaceBoss_Detail);
    EXPECT_EQ(links().open(F::Test_PlaceBoss_Detail), Result(true));
}

TEST_F(Links, TheSevenDayGateReplacesTheUnlockState) {
    // The feature is unlocked first to show that this is not enough: without an event record the
    // link still gives a toast and the empty result.
    open(F::SevenDayGift);
    EXPECT_EQ(links().open(F::SevenDayGift), Result()) << "no event record";
    EXPECT_TRUE(spy.lines.empty());
    EXPECT_EQ(t.toasts(), (Lines{"[170003]"}));
    t.advance(1.5); // the toast queue and the duplicate check pass
    auto& seven = t.module<SevenDayActivityManager>();
    setSevenDayRecord(seven, 0, {F::SevenDayGift});
    EXPECT_EQ(links().open(F::SevenDayGift), Result()) << "a record of id 0 offers nothing";
    setSevenDayRecord(seven, 4, {F::SevenDayGift});
    // Now the two sources disagree the other way round, locked but offered by record 4, and the
    // record wins.
    unlock().setModuleOpen(F::SevenDayGift, false);
    EXPECT_EQ(links().open(F::SevenDayGift), Result(true)) << "offered while the unlock service says locked";
    // This id was neither unlocked here nor listed among the record's parts.
    EXPECT_EQ(links().open(F::SevenActivity), Result(true)) << "the event's own id with any record";
    EXPECT_EQ(spy.lines, (Lines{"OPEN_SEVEN_ACTIVITY_VIEW {tabType=2}", "OPEN_SEVEN_ACTIVITY_VIEW nil"}));
    // One toast for the missing record and one for the record of id 0; the two links that opened
    // added none.
    EXPECT_EQ(t.toasts().size(), 2u);
}

TEST_F(Links, TheDiamondShopOpensThroughItsCopyWhileTheGuideShowsIt) {
    auto& shop = t.module<ShopManager>();
    open(F::DiamondShopCopy);
    // The shop depends on two conditions, its copy being unlocked and the guide showing it. Here
    // the copy alone is met, which is not enough. DiamondShop itself is never unlocked in this
    // test.
    EXPECT_EQ(links().open(F::DiamondShop, params), Result(false));
    shop.setGuideItemTabShowList(true);
    EXPECT_EQ(links().open(F::DiamondShop, params), Result(true));
    EXPECT_EQ(spy.lines, (Lines{"OPEN_SHOP_VIEW {tabType=2,tabParam=P}"}));
    // The guide flag is still on, so this shows that the copy's lock alone closes the shop again.
    unlock().setModuleOpen(F::DiamondShopCopy, false);
    EXPECT_EQ(links().open(F::DiamondShop, params), Result(false));
}

TEST_F(Links, ALockedFeatureSaysWhatUnlocksIt) {
    using OT = ModuleOpenConst::OpenType;
    // The arguments follow the order of the record's fields: kind, level, rebirth, task, day. Id
    // and name stay the same in all cases, so differences in the toast come from these five.
    auto record = [](OT type, int64_t level, int64_t rebirth, int64_t task, int64_t day) {
        return ModuleOpenVo({F::Rank, type, level, rebirth, task, day, "排行榜"});
    };
    // Task 11 is a main task and 12 one of another type, while 99 is left unregistered. The last
    // two must give the same toast.
    t.module<TaskManager>().setTaskBaseVo(TaskBaseVo(11, TaskConst::TaskType::Main));
    t.module<TaskManager>().setTaskBaseVo(TaskBaseVo(12, static_cast<TaskConst::TaskType>(2)));
    t.module<RoleManager>().getRoleBaseVo().setLevel(30);
    struct Case {
        const char* what;
        std::optional<ModuleOpenVo> unlock;
        std::optional<std::string> toast;
    };
    // The role is level 30. A record asking for 40 names the level and leaves out its day 3; one
    // asking for 20 is already met and names the day. Asking for exactly 30 also counts as met,
    // and with day 0 there is nothing left to name, so no toast appears. An unknown kind stays
    // silent too, whatever its level.
    const Case cases[] = {
        {"no record", std::nullopt, std::nullopt},
        {"level not reached", record(OT::LevelOpen, 40, 0, 0, 3), "[1048:40]排行榜[9145]"},
        {"level reached, day to come", record(OT::LevelOpen, 20, 2, 0, 3), "[1052:3]排行榜[9145]"},
        {"level reached, no day", record(OT::LevelOpen, 30, 0, 0, 0), std::nullopt},
        {"rebirth tier 2", record(OT::ZhuanShengOpen, 0, 2, 0, 0), "2[60010][1047:2]排行榜[9145]"},
        {"main task", record(OT::TaskOpen, 25, 1, 11, 0), "1[60010][1046:25]排行榜[9145]"},
        {"other task", record(OT::TaskOpen, 25, 0, 12, 0), "[2969:25]排行榜[9145]"},
        {"unknown task", record(OT::TaskOpen, 25, 0, 99, 0), "[2969:25]排行榜[9145]"},
        {"unknown kind", record(static_cast<OT>(9), 50, 0, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.unlock) {
            // Each record takes the place of the one before it under the same id. The case without
            // a record must therefore stay first, as nothing here removes a record again.
            unlock().setModuleOpenCfg(*c.unlock);
        }
        // Toasts of earlier cases remain in the list, so a silent refusal shows only as an
        // unchanged count.
        size_t before = t.toasts().size();
        EXPECT_EQ(links().open(F::Rank), Result(false)) << c.what;
        EXPECT_TRUE(spy.lines.empty()) << c.what;
        std::vector<std::string> now = t.toasts();
        if (c.toast) {
            ASSERT_EQ(now.size(), before + 1) << c.what;
            EXPECT_EQ(now.back(), *c.toast) << c.what;
        } else {
            EXPECT_EQ(now.size(), before) << c.what;
        }
        t.advance(1.5); // the toast queue and the duplicate check pass
    }
}

TEST_F(Links, ALockedBecomeStrongerLinkOpensItsStandInPageWithoutAToast) {
    TablePtr p = DynTable::make();
    p->set("tabId", 3);
    // The empty result sets this link apart from an ordinary locked feature, which gives false.
    // The caller's tabId is passed on, but without the tabType=5 that the unlocked link adds.
    EXPECT_EQ(links().open(F::BeStrong, p), Result());
    EXPECT_EQ(spy.lines, (Lines{"OPEN_FAKE_BE_STRONG {tabId=3}"}));
    spy.lines.clear();
    links().open(F::BeStrong);
    // Without parameters the event still carries a table, an empty one, and not nil.
    EXPECT_EQ(spy.lines, (Lines{"OPEN_FAKE_BE_STRONG {}"}));
    EXPECT_TRUE(t.toasts().empty());
}

TEST_F(Links, TheSameIdIsRefusedBeforeALevelUpAndOpensAfter) {
    unlock().setModuleOpenCfg(ModuleOpenVo({F::Chat, ModuleOpenConst::OpenType::LevelOpen, 10, 0, 0, 0, "聊天"}));
    EXPECT_EQ(links().open(F::Chat), Result(false));
    // The unlock is set directly in place of a real level-up; the role's level is not touched.
    open(F::Chat);
    EXPECT_EQ(links().open(F::Chat), Result(true));
    // A single line for two links: the refused one sent nothing.
    EXPECT_EQ(spy.lines, (Lines{"OPEN_CHAT_VIEW {}"}));
}

} // namespace
