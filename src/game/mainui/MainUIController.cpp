/*
 * Chooses which HUD views are open for the current scene and role state, and opens, closes and
 * hides them. Entering a scene derives a show mode, stores it in MainUIManager and builds that
 * mode's view list; role states such as a disguise or a carried object swap single views in the
 * list. Scene handlers live from entering to leaving a scene, while a few others are added once
 * and stay. Each completed build ends with MAIN_UI_FINISH, on which MainIconController refreshes
 * its icons. The remaining handlers pass effects and small requests to the main view or to other
 * models.
 */
#include "game/mainui/MainUIController.h"

#include <algorithm>
#include <random>

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/camp/model/CampBossManager.h"
#include "game/campQuestion/CampQuestionEvents.h"
#include "game/campQuestion/model/CampQuestionManager.h"
#include "game/common/CommonEvents.h"
#include "game/common/UpAndDownMaskView.h"
#include "game/common/model/MainUIManager.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/fight/FightEvents.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/fight/model/WatchBattleManager.h"
#include "game/fight/view/FightWarnView.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/IGuideStepView.h"
#include "game/mainui/view/MainTaskShowDisView.h"
#include "game/mainui/view/MainUIView.h"
#include "game/mainui/view/PetStateFlyUtil.h"
#include "game/mainui/view/sub/CounterAttackTipView.h"
#include "game/makeUp/MakeUpConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/plot/PlotController.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/SceneUtil.h"

namespace {

// Compares through string_view, so looking up a name builds no temporary string.
bool contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

// Maps the scene to one mode by taking the first test that holds, so the order of the rows is
// their priority: if the first two rows both hold, the result is ThreeVsThreeWatchBattle. A scene
// that matches no row gets Normal.
MainUIController::ShowMode MainUIController::modeBySceneType(const SceneTypeManager& s) {
    using SceneConst::SceneType;
    // Building the array runs every test before the loop looks at the first one, so the tests must
    // be fit to call in any scene.
    const std::pair<bool, ShowMode> tests[] = {
        {s.isInThreeVsThreeWatchBattleScene(), ShowMode::ThreeVsThreeWatchBattle},
        {s.isInScene(SceneType::ThreeWar), ShowMode::ThreeVsThree},
        {s.isInScene(SceneType::AsynOneVsOne), ShowMode::AsynOneVsOne},
        {s.isInWorldBossScene(), ShowMode::WorldBoss},
        {s.isInDevilSquareScene(), ShowMode::DevilSquare},
        {s.isInBossSelfScene(), ShowMode::SingleBoss},
        {s.isInDemonsScene(), ShowMode::Demons},
        {s.isTowerScene(), ShowMode::Tower},
        {s.isInPlaceBossScene(), ShowMode::PlaceBoss},
        {s.isGrowDupScene(), ShowMode::GrowDup},
        {s.isInOneVsManyWaitingScene(), ShowMode::OneVsManyWait},
        {s.isInOneVsManyBattleScene(), ShowMode::OneVsManyBattle},
        {s.isInOneVsManyWatchBattleScene(), ShowMode::OneVsManyWatchBattle},
        {s.isInScene(SceneType::CampWar), ShowMode::CampWar},
        {s.isInCampHome(), ShowMode::CampHome},
        {s.isInCampMine(), ShowMode::CampMine},
        {s.isCampTaskDupScene(), ShowMode::CampTaskDup},
        {s.isInScene(SceneType::TreasureBoss), ShowMode::TreasureBoss},
        {s.isInTreasureMapBoss(), ShowMode::TreasureMapBoss},
        {s.isInTreasureMapDup(), ShowMode::TreasureMapDup},
        {s.isInTimeDreamlandScene(), ShowMode::TimeDreamland},
        {s.isTaskDupScene(), ShowMode::TaskDup},
        {s.isInCampStepDupScene(), ShowMode::CampStepDup},
        {s.isInCampLandAtkDup() || s.isInCampLandLvUpDup(), ShowMode::CampLandDup},
        {s.isInColosseumDupScene(), ShowMode::Colosseum},
    };
    for (const auto& [holds, mode] : tests) {
        if (holds) {
            return mode;
        }
    }
    return ShowMode::Normal;
}

// Starts from a copy of the mode's conventional list and applies at most one replacement map. The
// tests are ranked: a mache disguise goes before a heavy object, then the camp boss state, then
// the running party. With the list A, B and a map from A to C the result is C, B.
std::vector<std::string> MainUIController::effectiveList(const MainUIConst::ShowListSet& set, const RoleFacts& facts) {
    std::vector<std::string> list = set.ConventionalList;
    const MainUIConst::ReplaceList* map = nullptr;
    // A disguise id above 0 that is not a mache does not end the choice; the later states are
    // still tested.
    if (facts.makeUpId > 0 && MakeUpConst::isMache(facts.makeUpId)) {
        map = &set.MakeUpReplaceList;
    } else if (facts.pickHeavy) {
        map = &set.HeavyReplaceList;
    } else if (facts.campBoss) {
        map = &set.CampBossList;
    } else if (facts.partyLiving) {
        map = &set.CampQuestionList;
    }
    if (map) {
        for (const auto& [from, to] : *map) {
            // The new name takes the old one's place, which keeps the order in which the views are
            // opened. A name that is not in the list is ignored, and each pair sees the changes of
            // the pairs before it.
            auto it = std::find(list.begin(), list.end(), from);
            if (it != list.end()) {
                *it = to;
            }
        }
    }
    return list;
}

// Adds the handlers that must work before the first scene; the others follow in
// registerSceneHandlers, once ENTER_SCENE_SUCCESS has been handled.
void MainUIController::listNotification() {
    addGlobalEventHandler<&MainUIController::onEnterSceneHandler>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&MainUIController::onSetMainMenuRedPoint>(Event::SET_MAIN_MENU_REDPOINTS_STATE);
    addGlobalEventHandler<&MainUIController::onCommonExitInfo>(Event::COMMON_EXIT_INFO);
    addGlobalEventHandler<&MainUIController::onShowUpAndDownMask>(Event::SHOW_UP_AND_DOWN_MASK_VIEW);
    addGlobalEventHandler<&MainUIController::onHideUpAndDownMask>(Event::HIDE_UP_AND_DOWN_MASK_VIEW);
    ctx().modules().get<CounterAttackManager>().addEventListener<&MainUIController::onTipTargetChange>(
        CounterAttackManager::LocalEvent::TipTargetChange, this);
    addGlobalEventHandler<&MainUIController::onShowFightWarn>(Event::SHOW_FIGHT_WARN);
}

// Null while the main view is not open, so callers that need the root test it.
View* MainUIController::getView() const { return ctx().game().ui().getOpenedUI(kMainView); }

void MainUIController::onTipTargetChange() {
    auto& m = ctx().modules();
    UI& ui = ctx().game().ui();
    Livething* tip = m.get<CounterAttackManager>().getTipTarget();
    // A tip target that the player has already selected needs no tip, so that case closes the view
    // just as having no target does.
    if (tip && tip != m.get<SceneManager>().getSelectTarget()) {
        auto* view = dynamic_cast<CounterAttackTipView*>(ui.getOpenedUI(CounterAttackTipView::kModuleName));
        // An open tip view is used again; showView is then called on it for the new target.
        if (!view) {
            view = ui.open<CounterAttackTipView>(getView());
        }
        if (view) {
            view->showView();
        }
    } else if (ui.isOpened(CounterAttackTipView::kModuleName)) {
        ui.close(CounterAttackTipView::kModuleName);
    }
}

void MainUIController::onShowFightWarn(const std::string& text, const int64_t& remainingMs) {
    if (auto* view = ctx().game().ui().open<FightWarnView>(getView())) {
        view->showText(text, remainingMs);
    }
}

MainUIView* MainUIController::getMainView() const { return dynamic_cast<MainUIView*>(getView()); }

const MainUIConst::ShowListSet& MainUIController::showList(ShowMode mode) {
    return ctx().modules().get<MainUIConst>().getShowListByShowMode(mode);
}

// Gathers the role state that effectiveList needs, which keeps that function free of any manager.
// A manager that find does not return leaves its facts at their defaults.
MainUIController::RoleFacts MainUIController::roleFacts() const {
    RoleFacts facts;
    if (const auto* role = ctx().modules().find<RoleManager>()) {
        facts.makeUpId = role->getRoleBaseVo().getMakeUpID();
        facts.pickHeavy = role->getRoleBaseVo().getIsPickHeavyState();
    }
    if (const auto* boss = ctx().modules().find<CampBossManager>()) {
        facts.campBoss = boss->isCampBossState();
    }
    if (const auto* party = ctx().modules().find<CampQuestionManager>()) {
        facts.partyLiving = party->isPartyLiving();
    }
    return facts;
}

// Tells a view that opens by itself whether the current mode allows it. The answer comes from
// HideDynamicList, the same list buildModeViews closes at the end of a build.
bool MainUIController::getDynamicViewShow(std::string_view viewName) {
    return !contains(showList(ctx().modules().get<MainUIManager>().getMode()).HideDynamicList, viewName);
}

bool MainUIController::getMainIsVisible() const {
    View* root = getView();
    return root && root->isVisible();
}

std::vector<std::string> MainUIController::getCurModeShowList(ShowMode mode) {
    return effectiveList(showList(mode), roleFacts());
}

bool MainUIController::getCurModeShowListContainsByViewName(std::string_view viewName) {
    return contains(getCurModeShowList(ctx().modules().get<MainUIManager>().getMode()), viewName);
}

// Goes through allNames and not the effective list, because the role state that chose the open
// views may have changed since they were opened.
void MainUIController::onCloseModeViewHandler(ShowMode mode) {
    UI& ui = ctx().game().ui();
    for (const std::string& name : showList(mode).allNames()) {
        ui.close(name);
    }
}

// Closes the names of the current mode that its effective list no longer holds. If the set names
// A, B and C and the list is now C, B, then A is closed. It reads the stored mode, so on entering
// a scene it must run before setMode.
void MainUIController::closeReplacedViews() {
    const ShowMode mode = ctx().modules().get<MainUIManager>().getMode();
    const std::vector<std::string> shown = getCurModeShowList(mode);
    UI& ui = ctx().game().ui();
    for (const std::string& name : showList(mode).allNames()) {
        if (!contains(shown, name)) {
            ui.close(name);
        }
    }
}

// The mode to build is read from the model; lastMode only says which mode's views to close first.
// With no lastMode, as after a state change or MAIN_SHOW, nothing is closed up front and the list
// is opened over what is there.
void MainUIController::buildModeViews(std::optional<ShowMode> lastMode, std::optional<ShowMode> /*curMode*/,
                                      std::optional<bool> isModeChange) {
    UI& ui = ctx().game().ui();
    const auto* plot = ctx().modules().find<PlotController>();
    // While a plot plays or a full-screen view is open, nothing is built and MAIN_UI_FINISH is not
    // raised.
    if ((plot && plot->isPlaying()) || ui.isFullScreenOpened()) {
        ui.close(kBeatingIconView);
        return;
    }
    View* root = getView();
    // onMainHide hides the root without closing it, so it has to be made visible again here.
    if (root) {
        root->setVisible(true);
    }
    // Closing must come before opening: a view that both modes use would otherwise be closed right
    // after it was opened.
    if (lastMode) {
        onCloseModeViewHandler(*lastMode);
    }
    const ShowMode mode = ctx().modules().get<MainUIManager>().getMode();
    for (const std::string& name : getCurModeShowList(mode)) {
        ui.open(name, root);
    }
    // Runs after the opening loop, so a name found in both lists ends up closed.
    for (const std::string& name : showList(mode).HideDynamicList) {
        ui.close(name);
    }
    const auto& sceneType = ctx().modules().get<SceneTypeManager>();
    // One matching scene type is enough to hide the icon.
    const bool hideBeating =
        std::any_of(SceneConst::HideMainBeatingIconSceneType.begin(), SceneConst::HideMainBeatingIconSceneType.end(),
                    [&](SceneConst::SceneType t) { return sceneType.isInScene(t); });
    if (hideBeating) {
        ui.close(kBeatingIconView);
    } else {
        ui.open(kBeatingIconView, getView());
    }
    // Both events come last because their listeners work on the finished set of views;
    // MainIconController, for one, places icons only in views it finds open.
    dispatchGlobalEvent(Event::MAIN_UI_UPDATE_SHRINK_STATE, isModeChange);
    dispatchGlobalEvent(Event::MAIN_UI_FINISH, isModeChange, false);
}

void MainUIController::openRootViews() {
    UI& ui = ctx().game().ui();
    ui.open(kMainView);
    ui.open(kNoticeView);
}

// Walks the guide views that are open and either closes each one or raises CLOSE_GUIDE_VIEW for
// it. Without a guide manager, step and tid are 0.
void MainUIController::hideGuideViews(bool closeDirectly) {
    UI& ui = ctx().game().ui();
    const auto* guide = ctx().modules().find<GuideManager>();
    const int64_t step = guide ? guide->getCurrentGuideStepId() : 0;
    const int64_t tid = guide ? guide->getCurrentGuideTid() : 0;
    using namespace GuideConst::GuideType;
    const bool transferMap = tid == TransferMap0 || tid == TransferMap1 || tid == TransferMap2 || tid == TransferMap3;
    for (std::string_view name : MainUIConst::GuideViewList) {
        View* view = ui.getOpenedUI(name);
        if (!view) {
            continue;
        }
        const auto* stepView = dynamic_cast<const IGuideStepView*>(view);
        // A view at step 3 while the guide is at step 3 ends the whole walk, so the names after it
        // in the list stay untouched too, while those before it have already been handled. At step
        // 1 the view is closed like any other.
        const std::optional<int64_t> viewStep = stepView ? stepView->getViewGuideStepId() : std::nullopt;
        // A guide past its first step keeps its arrows, and so do the map-transfer guides.
        if (viewStep && *viewStep == step && *viewStep > 1) {
            return;
        }
        if (transferMap) {
            return;
        }
        if (closeDirectly) {
            ui.close(name);
        } else {
            dispatchGlobalEvent(Event::CLOSE_GUIDE_VIEW, std::nullopt);
        }
    }
}

// The first flag keeps a second scene entry without a leave between from adding the handlers
// twice. The second flag is not cleared on leaving, so the lower group is added once; it holds
// LEAVE_SCENE itself, which starts the removal.
void MainUIController::registerSceneHandlers() {
    if (!mInScene) {
        mInScene = true;
        addGlobalEventHandler<&MainUIController::onSpecialStateChange>(Event::CAMP_BOSS_STATE_CHANGE);
        addGlobalEventHandler<&MainUIController::onSpecialStateChange>(Event::CAMP_PARTY_STATE_CHANGE);
        addGlobalEventHandler<&MainUIController::onPetRelive>(Event::ROLE_PET_RELIVE);
        addGlobalEventHandler<&MainUIController::onPetDead>(Event::ROLE_PET_DEAD);
        addGlobalEventHandler<&MainUIController::onMainHide>(Event::MAIN_HIDE);
        addGlobalEventHandler<&MainUIController::onMainShow>(Event::MAIN_SHOW);
        addGlobalEventHandler<&MainUIController::onShowChatGroup>(Event::SHOW_MAIN_CHAT_VIEW);
        addGlobalEventHandler<&MainUIController::onHideChatGroup>(Event::HIDE_MAIN_CHAT_VIEW);
        addGlobalEventHandler<&MainUIController::onShowRightGroup>(Event::SHOW_MAIN_RIGHT_VIEW);
        addGlobalEventHandler<&MainUIController::onHideRightGroup>(Event::HIDE_MAIN_RIGHT_VIEW);
        addGlobalEventHandler<&MainUIController::onHideRightTopView>(Event::MAIN_HIDE_RIGHT_TOP_VIEW);
        addGlobalEventHandler<&MainUIController::onHidePlayerView>(Event::MAIN_HIDE_PLAYER_VIEW);
        addGlobalEventHandler<&MainUIController::onFlyProps>(Event::FLY_PROPS);
        addGlobalEventHandler<&MainUIController::onFlyEffect>(Event::FLY_EFFECT);
        addGlobalEventHandler<&MainUIController::onPlayFinishTaskEffect>(Event::MAIN_PLAY_FINISH_TASK_EFFECT);
        addGlobalEventHandler<&MainUIController::onPlayCampQuestion>(Event::MAIN_PLAY_CAMP_QUESTION);
        // Added here and not in listNotification, so the setMode call of a first scene entry does
        // not reach onModeChange; onEnterSceneHandler builds the views itself.
        ctx().modules().get<MainUIManager>().addEventListener<&MainUIController::onModeChange>(
            MainUIManager::LocalEvent::MODE_CHANGE, this);
        if (auto* watch = ctx().modules().find<WatchBattleManager>()) {
            watch->addEventListener<&MainUIController::onWatchUpdate>(WatchBattleManager::LocalEvent::WATCH_UPDATE,
                                                                      this);
        }
        // These two role events, like the two camp events above, change the facts behind
        // effectiveList, so all four share one handler.
        RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
        role.addEventListener<&MainUIController::onSpecialStateChange>(LivethingVoEvent::PICK_HEAVY_STATE_CHANGE, this);
        role.addEventListener<&MainUIController::onSpecialStateChange>(LivethingVoEvent::MAKE_UP_CHANGE, this);
    }
    if (!mLastingRegistered) {
        mLastingRegistered = true;
        addGlobalEventHandler<&MainUIController::onLeaveScene>(Event::LEAVE_SCENE);
        addGlobalEventHandler<&MainUIController::onTempBagDrop>(Event::TEMP_BAG_DROP_CHANGE);
        addGlobalEventHandler<&MainUIController::onHideNotice>(Event::HIDE_MAIN_NOTICE_VIEW);
        addGlobalEventHandler<&MainUIController::onShowNotice>(Event::SHOW_MAIN_NOTICE_VIEW);
        addGlobalEventHandler<&MainUIController::onShowTaskDis>(Event::SHOW_TASK_DIS);
        addGlobalEventHandler<&MainUIController::onCloseModeView>(Event::CLOSE_MODE_VIEW);
    }
}

// The counterpart of the first block in registerSceneHandlers: a handler added there must also be
// removed here, or the next scene entry would add it again. A call outside a scene does nothing,
// so leaving twice does no harm.
void MainUIController::removeSceneHandlers() {
    if (!mInScene) {
        return;
    }
    mInScene = false;
    removeGlobalEventHandler<&MainUIController::onSpecialStateChange>(Event::CAMP_BOSS_STATE_CHANGE);
    removeGlobalEventHandler<&MainUIController::onSpecialStateChange>(Event::CAMP_PARTY_STATE_CHANGE);
    removeGlobalEventHandler<&MainUIController::onPetRelive>(Event::ROLE_PET_RELIVE);
    removeGlobalEventHandler<&MainUIController::onPetDead>(Event::ROLE_PET_DEAD);
    removeGlobalEventHandler<&MainUIController::onMainHide>(Event::MAIN_HIDE);
    removeGlobalEventHandler<&MainUIController::onMainShow>(Event::MAIN_SHOW);
    removeGlobalEventHandler<&MainUIController::onShowChatGroup>(Event::SHOW_MAIN_CHAT_VIEW);
    removeGlobalEventHandler<&MainUIController::onHideChatGroup>(Event::HIDE_MAIN_CHAT_VIEW);
    removeGlobalEventHandler<&MainUIController::onShowRightGroup>(Event::SHOW_MAIN_RIGHT_VIEW);
    removeGlobalEventHandler<&MainUIController::onHideRightGroup>(Event::HIDE_MAIN_RIGHT_VIEW);
    removeGlobalEventHandler<&MainUIController::onHideRightTopView>(Event::MAIN_HIDE_RIGHT_TOP_VIEW);
    removeGlobalEventHandler<&MainUIController::onHidePlayerView>(Event::MAIN_HIDE_PLAYER_VIEW);
    removeGlobalEventHandler<&MainUIController::onFlyProps>(Event::FLY_PROPS);
    removeGlobalEventHandler<&MainUIController::onFlyEffect>(Event::FLY_EFFECT);
    removeGlobalEventHandler<&MainUIController::onPlayFinishTaskEffect>(Event::MAIN_PLAY_FINISH_TASK_EFFECT);
    removeGlobalEventHandler<&MainUIController::onPlayCampQuestion>(Event::MAIN_PLAY_CAMP_QUESTION);
    ctx().modules().get<MainUIManager>().removeEventListener<&MainUIController::onModeChange>(
        MainUIManager::LocalEvent::MODE_CHANGE, this);
    if (auto* watch = ctx().modules().find<WatchBattleManager>()) {
        watch->removeEventListener<&MainUIController::onWatchUpdate>(WatchBattleManager::LocalEvent::WATCH_UPDATE,
                                                                     this);
    }
    RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    role.removeEventListener<&MainUIController::onSpecialStateChange>(LivethingVoEvent::PICK_HEAVY_STATE_CHANGE, this);
    role.removeEventListener<&MainUIController::onSpecialStateChange>(LivethingVoEvent::MAKE_UP_CHANGE, this);
}

// The order matters. Views replaced in the old mode are closed while that mode is still stored,
// then the new mode is set, the root views are opened so the mode's views have a parent, and the
// views are built. The handlers come last.
void MainUIController::onEnterSceneHandler() {
    closeReplacedViews();
    auto& hud = ctx().modules().get<MainUIManager>();
    hud.setMode(modeBySceneType(ctx().modules().get<SceneTypeManager>()));
    openRootViews();
    buildModeViews(hud.getLastMode(), hud.getMode(), true);
    registerSceneHandlers();
}

void MainUIController::onSetMainMenuRedPoint(const int64_t& functionId, const bool& state) {
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(functionId, state);
}

void MainUIController::onCommonExitInfo(const std::optional<ExitParams>& params) {
    // Parameters from before the server put the player into the scene belong to no scene.
    if (!ctx().gameManager().getServerEnterScene()) {
        return;
    }
    ctx().modules().get<DupMainManager>().setExitParam(params);
}

void MainUIController::onShowUpAndDownMask() { ctx().game().ui().open(kUpAndDownMaskView); }

// Asks the open mask to fold back and leaves the view itself open; leaving the scene or a restart
// closes it.
void MainUIController::onHideUpAndDownMask() {
    if (auto* mask = dynamic_cast<UpAndDownMaskView*>(ctx().game().ui().getOpenedUI(kUpAndDownMaskView))) {
        mask->setIsExtend(false);
    }
}

// The mode is the same but the effective list is not. If picking up a heavy object replaces A with
// C, the first call closes A and the second opens C; no last mode is passed, so views that stay
// are not closed in between.
void MainUIController::onSpecialStateChange() {
    closeReplacedViews();
    buildModeViews(std::nullopt, std::nullopt, std::nullopt);
}

void MainUIController::onPetRelive(const int64_t& petTid) {
    ctx().modules().get<PetStateFlyUtil>().playFlyPetState(petTid, PetStateFlyUtil::kBack);
}

void MainUIController::onPetDead(const int64_t& petTid) {
    ctx().modules().get<PetStateFlyUtil>().playFlyPetState(petTid, PetStateFlyUtil::kFallen);
}

// Closes the views of the effective list and makes the root invisible. The root stays open, so
// getView still finds it and the next build can show it again.
void MainUIController::onMainHide() {
    hideGuideViews(false);
    UI& ui = ctx().game().ui();
    for (const std::string& name : getCurModeShowList(ctx().modules().get<MainUIManager>().getMode())) {
        ui.close(name);
    }
    if (View* root = getView()) {
        root->setVisible(false);
    }
}

void MainUIController::onMainShow() { buildModeViews(std::nullopt, std::nullopt, std::nullopt); }

// Opens the part of the current mode's list that belongs to one group, the group being the
// conventional list stored under another ShowMode. If the group holds A and B and the mode shows B
// and C, only B is opened.
void MainUIController::showGroup(ShowMode group, const EventName<>& after) {
    UI& ui = ctx().game().ui();
    // Under a full-screen view the group stays as it is and the closing event is not raised
    // either.
    if (ui.isFullScreenOpened()) {
        return;
    }
    const std::vector<std::string> shown = getCurModeShowList(ctx().modules().get<MainUIManager>().getMode());
    for (const std::string& name : showList(group).ConventionalList) {
        if (contains(shown, name)) {
            ui.open(name, getView());
        }
    }
    // Raised even when no name matched; MainIconController answers it with a full icon refresh.
    dispatchGlobalEvent(after);
}

// Closes the whole group without asking the current mode.
void MainUIController::hideGroup(ShowMode group) {
    UI& ui = ctx().game().ui();
    for (const std::string& name : showList(group).ConventionalList) {
        ui.close(name);
    }
}

void MainUIController::onShowChatGroup() { showGroup(ShowMode::ChatViewHide, Event::SHOW_MAIN_UI_LEFT_VIEW); }
void MainUIController::onHideChatGroup() { hideGroup(ShowMode::ChatViewHide); }
void MainUIController::onShowRightGroup() { showGroup(ShowMode::MenuHide, Event::SHOW_MAIN_UI_RIGHT_VIEW); }
void MainUIController::onHideRightGroup() { hideGroup(ShowMode::MenuHide); }

void MainUIController::onHideRightTopView() { ctx().game().ui().close(kRightTopView); }

// Here guide views are closed at once, while onMainHide raises CLOSE_GUIDE_VIEW instead.
void MainUIController::onHidePlayerView() {
    ctx().game().ui().close(kPlayerHeadView);
    hideGuideViews(true);
}

// Without an open main view there is nothing to fly on and the request is dropped; a record
// without a speed flies at 1.
void MainUIController::onFlyProps(const FlyPropsRecord& record) {
    if (MainUIView* root = getMainView()) {
        root->flyProps(record.tid, record.startPos, record.endPos, record.speed.value_or(1));
    }
}

void MainUIController::onFlyEffect(const FlyEffectRecord& record) {
    if (MainUIView* root = getMainView()) {
        root->flyEffect(record.tid, record.startPos, record.endPos, record.speed.value_or(1), record.finishTid);
    }
}

void MainUIController::onPlayFinishTaskEffect() {
    if (MainUIView* root = getMainView()) {
        root->playTaskFinishEffect();
    }
}

void MainUIController::onPlayCampQuestion() {
    if (MainUIView* root = getMainView()) {
        root->playCampQuestionEffect();
    }
}

// Passing the previous mode makes the build close that mode's views before it opens the new ones.
void MainUIController::onModeChange(const ShowMode& previous, const ShowMode& next) {
    buildModeViews(previous, next, std::nullopt);
}

// Runs the same steps as entering a scene, without closing replaced views or adding handlers,
// which are in place already. The explicit build also covers an update that leaves the mode as it
// was.
void MainUIController::onWatchUpdate() {
    auto& hud = ctx().modules().get<MainUIManager>();
    hud.setMode(modeBySceneType(ctx().modules().get<SceneTypeManager>()));
    openRootViews();
    buildModeViews(hud.getLastMode(), hud.getMode(), true);
}

// Clearing the exit parameters keeps those of the scene just left from showing up in the next one.
void MainUIController::onLeaveScene() {
    removeSceneHandlers();
    if (auto* dup = ctx().modules().find<DupMainManager>()) {
        dup->setExitParam(std::nullopt);
    }
    ctx().game().ui().close(kUpAndDownMaskView);
}

// Sends one flying effect for each item of each drop from near its place on the screen to the
// temporary bag. Without a known bag position there is no target, and nothing is shown.
void MainUIController::onTempBagDrop(const std::vector<TempBagDrop>& drops) {
    // After a restart no root is held to fly on: the drops are not shown.
    MainUIView* root = getMainView();
    if (!root) {
        return;
    }
    const std::optional<engine::Vector2> bag = ctx().modules().get<MainUIManager>().getTempBagPos();
    if (!bag) {
        return;
    }
    // A drop carries two coordinates on the ground, so the role's own height stands in for the
    // third, and pos_y becomes the z of the world point.
    const double height = ctx().modules().get<RoleProxy>().getPosition3D().y;
    std::mt19937_64& random = ctx().random();
    // The start is shifted by 0 to 100 on both axes. The speed is 1 plus a value from -0.2 up to
    // but not including 1.0, so it runs from 0.8 to just under 2.
    std::uniform_int_distribution<int> offset(0, 100);
    std::uniform_real_distribution<double> extra(-0.2, 1.0);
    for (const TempBagDrop& drop : drops) {
        const std::optional<engine::Vector2> screen =
            SceneUtil::worldToScreenPoint(ctx(), engine::Vector3{drop.pos_x, height, drop.pos_y});
        // Both values are drawn before the visibility test, so each drop uses up two random
        // numbers whether it is shown or not.
        const engine::Vector2 from{static_cast<double>(offset(random)), static_cast<double>(offset(random))};
        // A point the camera does not show has no place on the screen to fly from.
        if (!screen) {
            continue;
        }
        // The items of one drop share a start point, and their separate speeds spread them out:
        // three items give three effects, one of which may draw 0.5 and fly at 1.5.
        for (size_t i = 0; i < drop.list.size(); ++i) {
            root->flyEffect(kDropFlyEffect, {screen->x + from.x, screen->y + from.y}, *bag, 1 + extra(random),
                            kDropFinishEffect);
        }
    }
}

// The view is hidden and not closed, so onShowNotice can find it again.
void MainUIController::onHideNotice() {
    if (View* notice = ctx().game().ui().getOpenedUI(kNoticeView)) {
        notice->setVisible(false);
    }
}

void MainUIController::onShowNotice() {
    if (View* notice = ctx().game().ui().getOpenedUI(kNoticeView)) {
        notice->setVisible(true);
    }
}

void MainUIController::onShowTaskDis(const SubTaskVo& subData, const int64_t& taskId) {
    ctx().game().ui().open<MainTaskShowDisView>(MainTaskShowDisView::Args{subData, taskId});
}

void MainUIController::onCloseModeView(const ShowMode& mode) { onCloseModeViewHandler(mode); }

// onMainHide needs the stored mode to know which views to close, so it must run before clearData.
// onLeaveScene then removes the scene handlers, and the next scene entry adds them again; the
// lasting ones stay registered throughout.
void MainUIController::onGameRestartedHandler() {
    UI& ui = ctx().game().ui();
    ui.close(kUpAndDownMaskView);
    onMainHide();
    onLeaveScene();
    ctx().modules().get<MainMenuManager>().clearRedPointData();
    ctx().modules().get<MainUIManager>().clearData();
}
