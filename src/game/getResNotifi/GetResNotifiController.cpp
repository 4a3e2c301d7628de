/*
 * Decides when the window for newly gained items may be on screen, and passes game events on to
 * GetResNotifiManager, which holds the list to show. listNotification connects everything;
 * afterwards a change in the model, the scene, the open windows or a plot leads to checkViewShow.
 * That method goes through the table of reasons to hold the window back, then opens it, closes it
 * or leaves it. mSceneEntered gates both the building of the list and the decision, so events that
 * come before the first scene have no visible effect, and the first scene entry makes up for them.
 */
#include "game/getResNotifi/GetResNotifiController.h"

#include <string>

#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/bag/BagEvents.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/camp/model/CampManager.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/common/CommonEvents.h"
#include "game/debug/model/DebugManager.h"
#include "game/getResNotifi/model/GetResNotifiManager.h"
#include "game/getResNotifi/view/PropsGetView.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/plot/PlotController.h"
#include "game/plot/PlotEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneTypeManager.h"

namespace {

using HoldBack = GetResNotifiController::HoldBack;
using Kind = HoldBack::Kind;
using SceneConst::SceneType;

// The three helpers fill in the one field their kind uses. The rest are placeholders:
// SceneType::Normal in a scene-test entry is not read, because holds looks at the kind first.
constexpr HoldBack scene(bool (SceneTypeManager::*test)() const, std::string_view line) {
    return {Kind::SceneTest, test, SceneType::Normal, {}, line};
}
constexpr HoldBack sceneType(SceneType type, std::string_view line) {
    return {Kind::SceneType, nullptr, type, {}, line};
}
constexpr HoldBack window(std::string_view name, std::string_view line) {
    return {Kind::Window, nullptr, SceneType::Normal, name, line};
}

// A prefix: checkViewShow appends the name of the window that was found.
constexpr std::string_view kFullScreenLine = "break by 3 name = ";
// The shop is a full-screen window the pop-up shows over.
constexpr std::string_view kShopView = "ShopView";

// Order decides which line is logged, not whether the window is held. The first reason that holds
// and has a line ends the search; one without a line holds too, but the search goes on. In a tower
// scene with an empty list, for example, the scene holds silently and "break by len = 0" is logged
// if nothing between them holds. The size is part of the type: raise it here and in
// holdBackReasons with a new entry, because a size too large would leave default-built entries at
// the end.
constexpr std::array<HoldBack, 32> kHoldBack{{
    {Kind::DupExitFlag, nullptr, SceneType::Normal, {}, "break by 2"},
    {Kind::FullScreen, nullptr, SceneType::Normal, {}, kFullScreenLine},
    {Kind::Plot, nullptr, SceneType::Normal, {}, "break by 4"},
    scene(&SceneTypeManager::isInOneVsManyActivityScene, "break by 5"),
    scene(&SceneTypeManager::isInTreasureMapBoss, "break by 6"),
    scene(&SceneTypeManager::isInTreasureMapDup, "break by 7"),
    scene(&SceneTypeManager::isInPlaceBossScene, "break by 8"),
    scene(&SceneTypeManager::isTowerScene, {}),
    sceneType(SceneType::AsynOneVsOne, "break by 9"),
    sceneType(SceneType::ThreeWar, "break by 10"),
    sceneType(SceneType::CampWar, "break by 11"),
    scene(&SceneTypeManager::isInCampMine, "break by 12"),
    {Kind::SelfCampParty, nullptr, SceneType::Normal, {}, "break by 13"},
    window("NewEquipGridOpen", "break by 14"),
    window("GainPropsView", "break by 15"),
    window("SingleBossSweepResultView", "break by 16"),
    window("ThreeVsThreeMapView", "break by 17"),
    window("ActivityNotifiView", "break by 18"),
    window("OneVsManyExchangeView", "break by 19"),
    window("OneVsManyBetResultView", "break by 20"),
    window("ThreeVsThreeRewardView", "break by 21"),
    window("ThreeVsThreeRewardPanel", "break by 22"),
    window("OneVsManyStatementsView", "break by 23"),
    window("OneVsManyEndRewardShow", "break by 24"),
    window("OneVsManyEndRewardView", "break by 25"),
    window("CampAssistThankView", "break by 26"),
    window("TitleActiveView", "break by 27"),
    window("ThreeVsThreeBronView", {}),
    window("TreasureMapDupFindKeyView", "break by 28"),
    window("ExchangeTavrinCoinView", {}),
    window("ModuleNoticeView", {}),
    {Kind::EmptyList, nullptr, SceneType::Normal, {}, "break by len = 0"},
}};

} // namespace

// Refers to a constant with static storage, so the reference stays valid for the whole run.
const std::array<HoldBack, 32>& GetResNotifiController::holdBackReasons() { return kHoldBack; }

// The model listeners mostly feed data in; the window is decided upon through the listeners that
// lead to checkViewShow.
void GetResNotifiController::listNotification() {
    auto& modules = ctx().modules();
    // The model listeners have this controller as owner: they last as long as it does.
    auto& bag = modules.get<BagManager>();
    bag.addEventListener<&GetResNotifiController::onInitHandler>(BagBaseManager::EventName::INIT_COMPLETE, this);
    modules.get<RoleEquipManager>().addEventListener<&GetResNotifiController::onInitHandler>(
        RoleEquipManager::EventName::INIT_COMPLETE, this);
    registerRoleEvents();
    auto& pets = modules.get<PetInfoManager>();
    pets.addEventListener<&GetResNotifiController::onPetListChangeHandler>(
        PetInfoManager::LocalEvent::INIT_PET_LIST_COMPLETE, this);
    pets.addEventListener<&GetResNotifiController::onPetListChangeHandler>(PetInfoManager::LocalEvent::UPDATE_NEW_PET,
                                                                           this);
    bag.addEventListener<&GetResNotifiController::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
    auto& open = modules.get<ModuleOpenManager>();
    open.addEventListener<&GetResNotifiController::onModuleOpenHandler>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                        this);
    open.addEventListener<&GetResNotifiController::onInitHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    modules.get<GrowArmorManager>().addEventListener<&GetResNotifiController::onArmorInitCompHandler>(
        GrowArmorManager::LocalEvent::INIT_ARMOR_INFO, this);
    modules.get<GrowShieldManager>().addEventListener<&GetResNotifiController::onShieldInitCompHandler>(
        GrowShieldManager::LocalEvent::INIT_SHIELD_INFO, this);
    modules.get<CampManager>().addEventListener<&GetResNotifiController::onInitHandler>(
        CampManager::LocalEvent::CAMP_INFO_UPDATE, this);
    auto& model = modules.get<GetResNotifiManager>();
    // The feeding handlers do not touch the window. It follows the model through these two events,
    // after the list or the batch-use record has changed.
    model.addEventListener<&GetResNotifiController::checkViewShow>(GetResNotifiManager::LocalEvent::SHOW_LIST_CHANGE,
                                                                   this);
    model.addEventListener<&GetResNotifiController::checkViewShow>(GetResNotifiManager::LocalEvent::BATCH_USE_CHANGE,
                                                                   this);

    addGlobalEventHandler<&GetResNotifiController::onEnterSceneSuccessHandler>(Event::ENTER_SCENE_SUCCESS);
    // Also raised by the window this controller opens itself, so checkViewShow can run again
    // inside its own call.
    addGlobalEventHandler<&GetResNotifiController::checkViewShow>(Event::OPEN_UI_LIST_CHANGE);
    addGlobalEventHandler<&GetResNotifiController::checkViewShow>(Event::PLOT_PLAY_BEGIN);
    addGlobalEventHandler<&GetResNotifiController::checkViewShow>(Event::PLOT_PLAY_END);
    addGlobalEventHandler<&GetResNotifiController::onDupExitStateChangeHandler>(Event::DUP_EXIT_PROPS_GET_STATE_CHANGE);
}

void GetResNotifiController::registerRoleEvents() {
    // The same handler and owner on one record is one listener, so a second call adds none.
    RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    role.addEventListener<&GetResNotifiController::onRoleLvChangeHandler>(LivethingVoEvent::LEVEL_CHANGE, this);
    role.addEventListener<&GetResNotifiController::onZsLvChangeHandler>(LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE,
                                                                        this);
}

// The role record may be a different one after a restart, so the listeners are registered again.
void GetResNotifiController::onGameRestartedHandler() {
    registerRoleEvents();
    // True means that this flag holds nothing back; holds tests its negation.
    mDupExitFlag = true;
    // Cleared before resetData, so a list change raised by the reset finds checkViewShow closed.
    // The next scene entry then counts as the first and builds the list anew.
    mSceneEntered = false;
    ctx().modules().get<GetResNotifiManager>().resetData();
}

void GetResNotifiController::onEnterSceneSuccessHandler() {
    // The first entry builds the list and leaves the decision to the model's change events; later
    // entries find the list in place and only decide again, because the new scene may hold the
    // window back or release it.
    if (!mSceneEntered) {
        mSceneEntered = true;
        onInitHandler();
    } else {
        checkViewShow();
    }
}

void GetResNotifiController::onDupExitStateChangeHandler(bool flag) {
    mDupExitFlag = flag;
    checkViewShow();
}

// Shared by the bag, equipment, module and camp events, which may come in differing order. Before
// the first scene they are dropped without loss, since onEnterSceneSuccessHandler calls this again
// once the flag is set.
void GetResNotifiController::onInitHandler() {
    if (mSceneEntered) {
        ctx().modules().get<GetResNotifiManager>().initShowList();
    }
}

// The full-screen name and the empty-list flag are worked out once by the caller, because they are
// the same for the whole pass over the table. A kind outside the enumerators holds nothing back.
bool GetResNotifiController::holds(const HoldBack& reason, std::string_view fullScreenName, bool listEmpty) const {
    auto& modules = ctx().modules();
    switch (reason.kind) {
    case Kind::DupExitFlag: return !mDupExitFlag;
    case Kind::FullScreen: return !fullScreenName.empty();
    case Kind::Plot: return modules.get<PlotController>().isPlaying();
    case Kind::SceneTest: return (modules.get<SceneTypeManager>().*reason.sceneTest)();
    case Kind::SceneType: return modules.get<SceneTypeManager>().isInScene(reason.sceneType);
    case Kind::SelfCampParty:
        // Both conditions are needed: being in the own camp's scene holds nothing back unless the
        // activity is in this state as well.
        return modules.get<SceneTypeManager>().isInSelfCampScene() &&
               modules.get<LimitActivityManager>().getStateById(CampQuestionConst::ACTIVITY_ID) ==
                   ActivityConst::LimitActivityState::Star;
    case Kind::Window: return ctx().game().ui().isOpened(reason.window);
    case Kind::EmptyList: return listEmpty;
    }
    return false;
}

// This and the forwarding handlers below pass the event on without testing mSceneEntered. What an
// event means for the list is for the manager to settle.
void GetResNotifiController::onBagUpdateHandler(const BagUpdateRecord& record) {
    ctx().modules().get<GetResNotifiManager>().onBagUpdateHandler(record);
}
void GetResNotifiController::onRoleLvChangeHandler() {
    ctx().modules().get<GetResNotifiManager>().onRoleLvChangeHandler();
}
void GetResNotifiController::onZsLvChangeHandler() { ctx().modules().get<GetResNotifiManager>().onZsLvChangeHandler(); }
void GetResNotifiController::onPetListChangeHandler() {
    ctx().modules().get<GetResNotifiManager>().onPetListChangeHandler();
}
void GetResNotifiController::onModuleOpenHandler(const std::vector<int64_t>& functionIds) {
    ctx().modules().get<GetResNotifiManager>().onModuleOpenHandler(functionIds);
}
void GetResNotifiController::onArmorInitCompHandler() {
    ctx().modules().get<GetResNotifiManager>().onArmorInitCompHandler();
}
void GetResNotifiController::onShieldInitCompHandler() {
    ctx().modules().get<GetResNotifiManager>().onShieldInitCompHandler();
}

// Can be called at any time and repeatedly, because it compares what should be open with what is
// open and acts on a difference.
void GetResNotifiController::checkViewShow() {
    // The flag covers the time since the last restart, the state the game as a whole. The
    // comparison relies on the GameState values being in order of progress.
    if (!mSceneEntered || ctx().gameManager().getGameState() < GameState::ENTER_SCENE_SUCCESS) {
        return;
    }
    UI& ui = ctx().game().ui();
    auto& model = ctx().modules().get<GetResNotifiManager>();
    std::string fullScreenName;
    for (View* view : ui.getOpenedUIByOrderList()) {
        // Half-full-screen windows count as well. The shop is passed over and the search goes on,
        // so another full-screen window open beside it still holds the pop-up back. The first
        // match supplies the name for the log.
        if ((view->isFullScreen() || view->isHalfFullScreen()) && view->getName() != kShopView) {
            fullScreenName = view->getName();
            break;
        }
    }
    const bool listEmpty = model.getShowList().empty();

    bool held = false;
    for (const HoldBack& reason : kHoldBack) {
        if (!holds(reason, fullScreenName, listEmpty)) {
            continue;
        }
        held = true;
        if (!reason.line.empty()) {
            std::string line(reason.line);
            if (reason.kind == Kind::FullScreen) {
                line += fullScreenName;
            }
            DebugManager::log(ctx(), DebugManager::DebugLogType::PropsGet, line);
            break;
        }
    }

    // A batch-use record overrides the whole table: the window may show even during a plot or with
    // an empty list. Without one, a single reason is enough to hold it back.
    const bool mayShow = model.getBatchUseVo() != nullptr || !held;
    if (!mayShow) {
        // Closing may lead back here through the window-list event; the nested run then finds the
        // window closed and does nothing.
        if (ui.isOpened(PropsGetView::kModuleName)) {
            ui.close(PropsGetView::kModuleName);
        }
        return;
    }
    // An open window is left as it is, which also ends the nested run started by the opening
    // below.
    if (ui.isOpened(PropsGetView::kModuleName)) {
        return;
    }
    ui.open<PropsGetView>();
    // Opening ran this decision again and the window may have closed itself meanwhile: only a
    // window still open is filled.
    if (auto* view = dynamic_cast<PropsGetView*>(ui.getOpenedUI(PropsGetView::kModuleName))) {
        view->updateShowData();
    }
}
