/*
 * Opens the tower hub in a test game and checks what its tower tab shows and does: floor list,
 * selection, awards, colours, red dots, countdown, guide, links and clean-up on close. TowerTab
 * supplies small award, colour and guide tables, puts progress straight into TowersManager and
 * opens the hub through the bus, getting back the tab's view. The usual order is progress, open,
 * then a wait of 0.35 s and two frames, because the tab jumps to the next playable floor 0.3 s
 * after opening. Tests that select a floor themselves without waiting work before that jump.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "TowerProtocol.pb.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "duplicate/DupWire.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/common/ThingTipIcon.h"
#include "core/utils/Color.h"
#include "game/dup/DupEvents.h"
#include "game/dup/TowerMainController.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/dup/tower/view/TowersView.h"
#include "game/dup/view/TowerMainView.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/dup/tower/model/TowerShopRedPointManager.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/shop/ShopConst.h"
#include "game/shop/ShopEvents.h"
#include "game/shop/model/ShopManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/rank/RankConst.h"
#include "DupBusText.h"

// Text of a model change as it appears in BusRecorder's lines: model, left and right weapon joined
// by slashes, for example 7001/7002/7003.
static std::string busText(const BusRecorder&, const TowerMainManager::ModelChange& m) {
    return std::to_string(m.modelId) + "/" + std::to_string(m.leftWeaponId) + "/" + std::to_string(m.rightWeaponId);
}

namespace {

using namespace duptest;
namespace TP = TowerProtocol;
namespace Fn = ModuleOpenConst::FunctionId;
using HubEvent = TowerMainManager::LocalEvent;

// Floor 1's awards: three items for one star, four for two, one for three.
constexpr const char* kRewards = R"T(
local award_config = {
    [400011] = { list = { { tid = 100001, num = 1 }, { tid = 100001, num = 2 }, { tid = 100002, num = 3 } } },
    [400012] = { list = { { tid = 100001, num = 1 }, { tid = 100001, num = 2 }, { tid = 100002, num = 3 },
                           { tid = 100002, num = 4 } } },
    [400013] = { list = { { tid = 100001, num = 3 } } },
}
return award_config
)T";

// One row for every level: green when own x 0.8 exceeds the value, red when own x 1.2 stays below.
constexpr const char* kFightColours = R"T(
local recommed_fight_color = {
    [1] = { green_coef = 0.8, red_coef = 1.2 },
}
return recommed_fight_color
)T";

// The key comes from GuideType::Tower, so the table is put together at run time instead of being a
// constant like the other two. Four equal steps are enough for the guide test, which uses steps
// Three and Four.
std::string towerGuideTable() {
    const std::string step = "{ taskword = 8200, open_module = 0, item_id = {} }";
    return "return { [" + std::to_string(GuideConst::GuideType::Tower) +
           "] = { id = 0, open_mode = 2, task_state = 2, is_restart = 1, module_id = 2131, next_guide = 0, "
           "guide_step = { " +
           step + ", " + step + ", " + step + ", " + step + " }, view = \"\" } }";
}

// Gathers the three tables under their config paths; TowerTab hands them to the base constructor,
// so they are in place before SetUp runs.
FixtureOptions tabResources() {
    FixtureOptions options;
    options.files.emplace_back("config/award_config.tbl", kRewards);
    options.files.emplace_back("config/recommed_fight_color.tbl", kFightColours);
    options.files.emplace_back("config/guide.tbl", towerGuideTable());
    return options;
}

// Builds a record in which the first met of three star conditions are fulfilled: floorRecord(2, 1)
// gives states 1, 0, 0, and met = 3 gives a full-star floor.
TP::pt_tower_floor floorRecord(int64_t floor, int met) {
    TP::pt_tower_floor f;
    f.set_floor(floor);
    for (int type = 1; type <= 3; ++type) {
        auto* star = f.add_star_list();
        star->set_type(type);
        star->set_state(type <= met ? 1 : 0);
    }
    return f;
}

struct TowerTab : DupWire {
    TowerTab() : DupWire(tabResources()) {}
    void SetUp() override {
        DupWire::SetUp();
        // Runs after the base set-up and opens the tower's function alone; tests that need another
        // function open it themselves.
        t.module<ModuleOpenManager>().setModuleOpen(Fn::Tower, true);
    }
    TowersManager& towers() { return t.module<TowersManager>(); }
    // Skips the wire and hands the list to the manager; a view that is already open follows the
    // new data. Floors up to maxFloor without a record count as cleared with three stars.
    void progress(int64_t maxFloor, std::vector<TP::pt_tower_floor> floors = {}) {
        google::protobuf::RepeatedPtrField<TP::pt_tower_floor> list;
        for (auto& f : floors) {
            *list.Add() = f;
        }
        towers().parseTowerInfoListMsg(0, 0, maxFloor, list, 0, {});
    }
    TowerMainView* hubView() { return t.module<TowerMainController>().getView(); }
    // Asks for tab 1 over the bus and gives the hub one frame to show it. Returns null when there
    // is no hub or another tab is in front, so callers assert before use. The returned pointer
    // does not own the view.
    TowersView* open() {
        TabRequest request;
        request.tabType = 1;
        t.bus().dispatchEvent(Event::OPEN_TOWER_VIEW, std::optional<TabRequest>(request));
        t.frames(1);
        TowerMainView* hub = hubView();
        return hub ? dynamic_cast<TowersView*>(hub->getNowTabShowView()) : nullptr;
    }
    std::shared_ptr<engine::GridView> floors(TowersView& v) { return v.getWidget<engine::GridView>("gvFloor"); }
    static bool flashing(const engine::Widget::Ptr& item) {
        return item && item->seekByName("effectNode")->getNumberOfRunningActions() > 0;
    }
    // The red dot is a child with a fixed name, so its presence alone decides; visibility is not
    // looked at.
    static bool hasBadge(const engine::Widget::Ptr& w) { return w->getChildByName(ThingTipIcon::kAreaName) != nullptr; }
};

TEST_F(TowerTab, AtMaxFloorZeroTwentyFiveFloorsAndFloorOneSelectedAfterAMoment) {
    progress(0);
    // A first opening and closing puts the hub in the window cache.
    ASSERT_NE(open(), nullptr);
    hubView()->close();
    t.advance(0.1);
    // Taken after the first round, so the cached hub is in both counts and any difference at the
    // end comes from the second opening.
    const LiveCounts before = t.liveCounts();
    const size_t modelListeners = towers().listenerCount();
    const size_t roleListeners = t.module<RoleManager>().getRoleBaseVo().listenerCount();
    towers().setSelectFloor(7);
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    // Twenty-five floors are listed beyond the highest cleared one: 0 + 25 here, 40 + 25 = 65 in
    // the next test.
    EXPECT_EQ(floors(*view)->getItemCount(), 25u);
    EXPECT_GT(towers().listenerCount(), modelListeners);
    EXPECT_EQ(towers().getSelectFloor(), 7) << "the jump waits 0.3 s";
    EXPECT_TRUE(view->hasPendingJump());
    // Goes past the 0.3 s delay; the two frames then give the list time to settle before an item
    // is fetched.
    t.advance(0.35);
    t.frames(2);
    EXPECT_EQ(towers().getSelectFloor(), 1);
    const auto item = view->floorItem(1);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(flashing(item));
    EXPECT_EQ(view->selectionFrame()->getParent(), item.get());
    EXPECT_EQ(item->seek<engine::Label>("txtFloorLev")->getText(), "1" + LanguageUtil::getLanguage(60067));
    EXPECT_FALSE(view->hasPendingJump());

    // Closing the hub leaves nothing behind.
    hubView()->close();
    t.advance(0.1);
    // Object counts and both listener counts must return to the snapshot, which would catch an
    // object or listener the closing view left behind.
    EXPECT_EQ(t.liveCounts(), before);
    EXPECT_EQ(towers().listenerCount(), modelListeners);
    EXPECT_EQ(t.module<RoleManager>().getRoleBaseVo().listenerCount(), roleListeners);
    EXPECT_FALSE(view->hasPendingJump());
    EXPECT_FALSE(flashing(item));
}

TEST_F(TowerTab, AtMaxFloorFortySixtyFiveListedAndEnteringFloorSixtyIsRefused) {
    progress(40);
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(floors(*view)->getItemCount(), 65u);
    t.advance(0.35);
    t.frames(2);
    EXPECT_EQ(towers().getSelectFloor(), 41) << "the next playable floor";
    EXPECT_TRUE(hasBadge(view->getWidget("btnEnter")) == towers().towerFloorRedState());

    // Floor 60 is listed, since 60 is below 65, and can be selected, but it lies past the playable
    // 41. The enter button stays, and the refusal comes on pressing it.
    towers().setSelectFloor(60);
    EXPECT_TRUE(view->getWidget("btnEnter")->isVisible());
    EXPECT_FALSE(view->getWidget("imgPrefect")->isVisible());
    EXPECT_EQ(view->getWidget<engine::Label>("txtLev")->getText(), "60" + LanguageUtil::getLanguage(60067));
    t.tap(*view->getWidget("btnEnter"));
    t.advance(0.6);
    EXPECT_EQ(sent<P::CS_DUP_CHECK>(), 0u);
    EXPECT_EQ(sent<P::CS_DUP_APPLY>(), 0u);
    const auto toasts = t.toasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), LanguageUtil::getLanguage(11308));
}

TEST_F(TowerTab, PressingAFloorSelectsItAndTheSameFloorSendsNoChange) {
    progress(3);
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    t.advance(0.35);
    t.frames(2);
    // The next playable floor, 4, heads the list in view.
    const auto item = view->floorItem(5);
    ASSERT_NE(item, nullptr);
    t.tap(*item);
    EXPECT_EQ(towers().getSelectFloor(), 5);
    EXPECT_EQ(view->selectionFrame()->getParent(), item.get());
    EXPECT_EQ(item->seek<engine::Label>("txtFloorLev")->getOpacity(), 1.0);
    // The floor that lost the selection must fade, or two rows would look selected.
    ASSERT_NE(view->floorItem(4), nullptr);
    EXPECT_LT(view->floorItem(4)->seek<engine::Label>("txtFloorLev")->getOpacity(), 1.0);
    EXPECT_NE(std::find(t.soundsPlayed().begin(), t.soundsPlayed().end(),
                        URLManager::getAudioURL(std::optional<std::string_view>("ui_xuanzhong"))),
              t.soundsPlayed().end());

    // Attached after the first press, so it records the second press alone.
    BusRecorder changes{towers(), TowersManager::LocalEvent::FLOOR_CHANGE};
    t.tap(*view->floorItem(5));
    EXPECT_TRUE(changes.lines.empty());
}

TEST_F(TowerTab, AThreeStarFloorShowsTheMarkLitConditionsAndReceivedAwards) {
    // Floor 1 cleared with three stars and no longer reported; floor 2 at one star.
    progress(2, {floorRecord(2, 1)});
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    // Selected by hand before the 0.3 s jump, which would otherwise move on to floor 3.
    towers().setSelectFloor(1);
    EXPECT_FALSE(view->getWidget("btnEnter")->isVisible());
    EXPECT_TRUE(view->getWidget("imgPrefect")->isVisible());
    const std::string on = TowersView::kStarOn;
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(view->getWidget<engine::Picture>("star" + std::to_string(row))->getTexture(), on);
        EXPECT_EQ(view->getWidget<engine::Label>("labStar" + std::to_string(row))->getTextColor(),
                  Color::convertToColor(TowersView::kMetColor));
        EXPECT_EQ(view->getWidget("labStar" + std::to_string(row))->getSize().width, TowersView::kStarLabelWidth);
    }
    for (int k = 1; k <= 3; ++k) {
        const auto grid = view->getWidget<engine::GridView>("gvStar" + std::to_string(k));
        // Only cells in view are checked; each must carry the received mark wtGet, as all three
        // star levels are met.
        for (size_t i : grid->getVisibleIndices()) {
            EXPECT_TRUE(grid->getCell(i)->seekByName("wtGet")->isVisible()) << "grid " << k << " cell " << i;
        }
    }

    // Floor 2 at one star: only its first row lit, only its one-star awards received.
    towers().setSelectFloor(2);
    EXPECT_TRUE(view->getWidget("btnEnter")->isVisible());
    EXPECT_EQ(view->getWidget<engine::Picture>("star1")->getTexture(), on);
    EXPECT_EQ(view->getWidget<engine::Picture>("star2")->getTexture(), std::string(TowersView::kStarOff));
    EXPECT_EQ(view->getWidget<engine::Label>("labStar2")->getTextColor(),
              Color::convertToColor(TowersView::kUnmetColor));
}

TEST_F(TowerTab, AwardGridsScrollFromFourCellsAndGiveTheirCellsBack) {
    progress(0);
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    towers().setSelectFloor(1);
    struct Case {
        int k;
        size_t cells;
        bool scrolls;
    };
    // The cell counts are the lengths of floor 1's three packages in kRewards. Three cells stay
    // fixed and four already scroll, so the limit lies between them.
    for (const Case& c : {Case{1, 3, false}, Case{2, 4, true}, Case{3, 1, false}}) {
        const auto grid = view->getWidget<engine::GridView>("gvStar" + std::to_string(c.k));
        EXPECT_EQ(grid->getItemCount(), c.cells) << c.k;
        EXPECT_EQ(grid->getDirection() == engine::ScrollView::Direction::Horizontal, c.scrolls) << c.k;
        EXPECT_EQ(grid->getMaxScrollOffset().x > 0, c.scrolls) << c.k;
        for (size_t i : grid->getVisibleIndices()) {
            EXPECT_NE(PropsGrid::findItem(*grid->getCell(i)), nullptr) << c.k << " " << i;
        }
    }
    // Another floor without those packages empties the grids: their cells return to the pool.
    const size_t inUse = PropsGrid::getList(t.ctx()).inUse.size();
    // At least the 3 + 4 + 1 = 8 award cells are in use. Others may be taken elsewhere, so the
    // test compares the difference and not the total.
    EXPECT_GE(inUse, 8u);
    towers().setSelectFloor(2);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUse - 8);
}

TEST_F(TowerTab, TheRecommendedValueIsColouredByOwnValueAndRecolouredOnAFightChange) {
    progress(0);
    const TowerVo* floor = towers().getFloorData(1);
    ASSERT_NE(floor, nullptr);
    const int64_t type = floor->getRecommendType();
    const int64_t recommended = floor->getRecommendValue();
    auto& role = t.module<RoleManager>();
    role.setRoleAtt(type, recommended * 2);
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    towers().setSelectFloor(1);
    const auto value = view->getWidget<engine::Label>("labAttrValue");
    EXPECT_EQ(view->getWidget<engine::Picture>("imgAttr")->getTexture(),
              "image/towerAttr/attr_" + std::to_string(type) + ".png");
    // With a recommended value of 100: own 200 gives 160, above 100, so green; own 50 gives 60,
    // below 100, so red; own 100 gives 80 and 120, so neither rule holds and it is orange.
    struct Case {
        int64_t own;
        const char* colour;
    };
    // own x 0.8 above the value: green; own x 1.2 below it: red; in between: orange.
    for (const Case& c :
         {Case{recommended * 2, "#74fd54"}, Case{recommended / 2, "#ff3333"}, Case{recommended, "#ff8604"}}) {
        role.setRoleAtt(type, c.own);
        // The colour is read after FIGHT_CHANGE, which the test sends itself, on the role's base
        // object and not on the game bus.
        role.getRoleBaseVo().dispatchEvent(LivethingVoEvent::FIGHT_CHANGE, FightChangeRecord{});
        EXPECT_EQ(value->getTextColor(), Color::convertToColor(c.colour)) << c.own;
    }
}

TEST_F(TowerTab, SuperFloorsAreHighlightedBelowThreeStarsOnly) {
    // Floor 10 is a super floor of the shipped table.
    ASSERT_TRUE(towers().getFloorData(10)->isSuper());
    // With floor 9 cleared, floor 10 is the jump's target and so among the items in view.
    progress(9, {floorRecord(9, 1)});
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    t.advance(0.35);
    t.frames(2);
    auto item = view->floorItem(10);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->seekByName("wtSuperEffect")->isVisible());
    ASSERT_NE(view->floorItem(11), nullptr);
    EXPECT_FALSE(view->floorItem(11)->seekByName("wtSuperEffect")->isVisible());
    // Floor 10 now has three stars, so its highlight must go while the tab stays open. The item is
    // fetched again, since the refreshed list may show the floor in another widget.
    progress(10, {floorRecord(9, 1), floorRecord(10, 3)});
    item = view->floorItem(10);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->seekByName("wtSuperEffect")->isVisible());
}

struct ActivityCase {
    int64_t left;
    bool shown;
    std::string colour;
};

TEST_F(TowerTab, TheActivityCountdownTurnsRedAtSixtyAndEndsAtZero) {
    t.module<ModuleOpenManager>().setModuleOpen(Fn::TowerAcitvity, true);
    ActivityProtocol::SC_TOWER_ACTIVITY_PANEL panel;
    // 61 seconds puts the first look just above the limit and the second, one second later,
    // exactly on it.
    panel.set_end_time(t.ctx().gameManager().getClientTime() + 61);
    panel.set_state(TowersActivityManager::kClaimable);
    t.module<TowersActivityManager>().parseData(panel);
    progress(0);
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    const auto button = view->getWidget("btnActivityLimiTime");
    const auto time = button->seek<engine::RichLabel>("richTime");
    EXPECT_TRUE(hasBadge(button));
    EXPECT_TRUE(view->hasActivityEffect());
    for (const ActivityCase& c : {ActivityCase{61, true, "#74fd54"}, ActivityCase{60, true, "#ff3333"}}) {
        EXPECT_EQ(button->isVisible(), c.shown) << c.left;
        EXPECT_NE(time->getText().find(c.colour), std::string::npos) << c.left << " " << time->getText();
        EXPECT_NE(time->getText().find(TimeUtil::secondNormalTime(c.left)), std::string::npos) << c.left;
        // Each pass uses up one second, so 59 are left after the loop and the 60 that follow run
        // past the end.
        t.advance(1.0);
    }
    t.advance(60.0);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(view->hasActivityCountdown());

    // Pressing the button drops its effect until a restart.
    panel.set_end_time(t.ctx().gameManager().getClientTime() + 90000);
    t.module<TowersActivityManager>().parseData(panel);
    EXPECT_TRUE(button->isVisible());
    EXPECT_NE(time->getText().find(TimeUtil::secondChineseTime2(90000)), std::string::npos) << time->getText();
    BusRecorder opens{t.bus(), Event::OPEN_TOWER_ACTIVITY_VIEW};
    t.tap(*button);
    EXPECT_EQ(opens.lines, (std::vector<std::string>{"OPEN_TOWER_ACTIVITY_VIEW 2"}));
    EXPECT_FALSE(view->hasActivityEffect());
    // The manager remembers the press, so the same panel data arriving again does not bring the
    // effect back.
    EXPECT_TRUE(t.module<TowersActivityManager>().getShowBtnEffectState());
    t.module<TowersActivityManager>().parseData(panel);
    EXPECT_FALSE(view->hasActivityEffect());
}

TEST_F(TowerTab, TheTowerGuidePointsAtEnterThenAtTheHubsClose) {
    auto& guide = t.module<GuideManager>();
    // Guide type and step are set before opening, so the tab already finds the guide running when
    // it appears.
    guide.setCurrentGuideTid(GuideConst::GuideType::Tower);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    progress(0);
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->mGuide);
    const auto boxUnder = [](const engine::Widget::Ptr& w) {
        for (const auto& c : w->getChildren()) {
            if (c->getName() == "showArea" && c->isVisible()) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(boxUnder(view->getWidget("btnEnter")));

    BusRecorder steps{t.bus(), Event::GUIDE_EVENT_GUIDE_STEP_CHANGE};
    t.tap(*view->getWidget("btnEnter"));
    EXPECT_EQ(steps.only("GUIDE_EVENT_GUIDE_STEP_CHANGE"),
              (std::vector<std::string>{"GUIDE_EVENT_GUIDE_STEP_CHANGE 4 false nil nil"}));

    // Guide and step are set again by hand and then announced with GUIDE_UPDATE; the box now
    // belongs to the hub's close button, outside the tab.
    guide.setCurrentGuideTid(GuideConst::GuideType::Tower);
    guide.setCurrentGuideStepId(GuideConst::GuideStep::Four, true);
    t.bus().dispatchEvent(Event::GUIDE_EVENT_GUIDE_UPDATE, std::optional<bool>());
    const auto close = hubView()->getWidget("btnClose")->seekByName("imgClose");
    EXPECT_TRUE(boxUnder(close));
}

TEST_F(TowerTab, TheBossGoesToTheHubAndAnotherTabDropsItAndThePendingJump) {
    MonsterBaseVo boss;
    // The monster data is filed under floor 1's boss id, which ties the floor to the model. Three
    // different numbers show in the recorded line whether model and weapons keep their places.
    boss.tid = towers().getFloorData(1)->getBossTid();
    boss.modelId = 7001;
    boss.leftWeapon = 7002;
    boss.rightWeapon = 7003;
    t.module<SceneManager>().addMonsterBaseData(boss);
    t.module<ModuleOpenManager>().setModuleOpen(Fn::GrowDup, true);
    t.standInView("GrowDupTab", UIDefine::TAB);
    progress(0);
    // Chosen before opening, so the boss of floor 1 is sent on activation, without waiting for the
    // jump.
    towers().setSelectFloor(1);
    BusRecorder hub{t.module<TowerMainManager>(), HubEvent::MODEL_CHANGE, HubEvent::DEL_MODEL,
                    HubEvent::TOWER_SCENE_CHANGE};
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    // Order counts: the scene change is announced before the model.
    EXPECT_EQ(hub.lines, (std::vector<std::string>{"TOWER_SCENE_CHANGE", "MODEL_CHANGE 7001/7002/7003"}));
    // The switch below must happen while the jump still waits, or there would be nothing to
    // cancel.
    ASSERT_TRUE(view->hasPendingJump());
    hub.clear();
    TabRequest growth;
    growth.tabType = 2;
    t.bus().dispatchEvent(Event::OPEN_TOWER_VIEW, std::optional<TabRequest>(growth));
    t.frames(1);
    EXPECT_EQ(hub.only("DEL_MODEL").size(), 1u);
    EXPECT_FALSE(view->hasPendingJump());
    // A surviving jump would run within 0.5 s and set the selection back to floor 1, the next
    // playable one at progress 0.
    towers().setSelectFloor(5);
    t.advance(0.5);
    t.frames(2);
    EXPECT_EQ(towers().getSelectFloor(), 5) << "the cancelled jump does not run";
}

TEST_F(TowerTab, TheShopEffectFollowsTheShopPointAndThePlanButtonItsFunction) {
    progress(0);
    t.module<ShopManager>().setShopItemList(ShopConst::ShopType::TOWER, {ShopItemVo(5, 0, true)});
    // Works on the list set above, so it has to come second; the assertion makes sure there is a
    // shop point before the view is opened.
    t.module<TowerShopRedPointManager>().initShopItemData();
    ASSERT_TRUE(towers().redPointByShop());
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->hasShopEffect());
    // Seen once pressed: the next shop notice takes the effect away.
    t.tap(*view->getWidget("btnShop"));
    t.bus().dispatchEvent(Event::SHOP_ITEM_UPDATE, int(ShopConst::ShopType::TOWER));
    EXPECT_FALSE(view->hasShopEffect());

    // The plan button shows while its function is open; its red dot is read on activation.
    const auto plan = view->getWidget("btnActivity");
    EXPECT_FALSE(plan->isVisible());
    auto& invest = t.module<InvestmentActivityManager>();
    const int64_t towerTab = InvestmentActivityConst::TabType::TowerInvestMent.type;
    EXPECT_FALSE(invest.getThingTipStateByType(towerTab)) << "never set";
    // Changes the open functions while the view is up; the button must appear without reopening.
    t.module<ModuleOpenManager>().setModuleOpenList({Fn::Tower, Fn::TowerInvestMent});
    EXPECT_TRUE(plan->isVisible());
    invest.setThingTipState(towerTab, true);
    EXPECT_FALSE(hasBadge(plan));
    hubView()->close();
    t.advance(0.1);
    view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(hasBadge(view->getWidget("btnActivity")));
}

TEST_F(TowerTab, TheButtonsReachTheirLinksAndTips) {
    // The functions behind the buttons are opened first; the plan button, for one, is hidden while
    // TowerInvestMent is closed.
    for (int64_t id : {Fn::DupRank, Fn::BossScoreShop, Fn::TowerInvestMent}) {
        t.module<ModuleOpenManager>().setModuleOpen(id, true);
    }
    progress(0);
    TowersView* view = open();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* button;
        std::string line;
    };
    BusRecorder links{t.bus(), Event::OPEN_RANK_VIEW, Event::OPEN_SHOP_VIEW, Event::OPEN_INVESMENT_ACTIVITY_VIEW};
    // Each line ends in the number of the target tab. btnShop leads to the BOSS_SCORE shop, while
    // its effect follows the TOWER shop's updates.
    for (const Case& c :
         {Case{"btnRank", "OPEN_RANK_VIEW " + std::to_string(RankConst::RankTabType::DupTab.type)},
          Case{"btnShop", "OPEN_SHOP_VIEW " + std::to_string(ShopConst::ShopType::BOSS_SCORE)},
          Case{"btnActivity", "OPEN_INVESMENT_ACTIVITY_VIEW " +
                                  std::to_string(InvestmentActivityConst::TabType::TowerInvestMent.type)}}) {
        // Cleared for each case, so a press that sent a second link as well would fail.
        links.clear();
        t.tap(*view->getWidget(c.button));
        EXPECT_EQ(links.lines, (std::vector<std::string>{c.line})) << c.button;
    }
    // The plan's link opened the investment window over the hub.
    t.ui().close("InvestmentActivityView");
    t.advance(1.0);
    // The tower's rules at the hub's help button, and the floor's where-to-get tips.
    t.tap(*hubView()->getWidget("btnQs"));
    t.frames(1);
    EXPECT_TRUE(t.ui().isOpened(std::string(TipsConst::TipsType::HelpTipsView)));
    towers().setSelectFloor(1);
    t.tap(*view->getWidget("btnInfo"));
    const auto& requests = t.module<TipsHelper::TipsRequestLog>().requests;
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().type, TipsConst::TipsType::Access);
    // get_if gives null when the request carries another kind of data, so the kind is proven
    // before the id is read.
    const auto* access = std::get_if<TipsConst::AccessData>(&requests.back().data);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->accessId, towers().getFloorData(1)->getAccessId());
}

} // namespace
