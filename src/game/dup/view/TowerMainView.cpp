/*
 * Drives the dungeon hub window: tabs with badges, two 3D stages that share one model area, and a
 * finger effect that points at the colosseum tab while a guide waits there. Events from the hub
 * model drive the stages: a change builds a stage on first use and activates it, while a delete
 * event or closing the window merely deactivates it, so the next change reuses it. A tab choice,
 * tapped or made by code, goes through the guide check first and then to the base class.
 */
#include "game/dup/view/TowerMainView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "game/base/view/TabEntries.h"
#include "game/common/view3D/View3DSimpleModelComponent.h"
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/view/IHubPage.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/model/ViewModelConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/scene/URLManager.h"

namespace {

using TowerMainLE = TowerMainManager::LocalEvent;

std::vector<TabEntry> hubTabs() { return tabEntriesOf(TowerConst::getTabShowList()); }

} // namespace

// The tab list is a member filled before `configUI` first asks for it.
TowerMainView::TowerMainView(const ViewInit& init) : BaseFullScreenViewT(init), mTabs(hubTabs()) {}

// Defined here because the header only forward-declares the two stage classes, while this file
// includes them in full.
TowerMainView::~TowerMainView() = default;

const std::vector<TabEntry>& TowerMainView::getTabBtnList() { return mTabs; }

// A tab type that maps to no function id counts as closed, and the left side of the && keeps the
// empty optional from being read.
bool TowerMainView::checkTabBtnIsShow(int64_t type) {
    const std::optional<int64_t> funId = TowerConst::tabOpenSignToType(type);
    return funId && app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(*funId);
}

void TowerMainView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    // Events report only later changes, so badges and guide are brought up to date on each
    // opening.
    refreshTabBadges();
    checkGuide();
}

bool TowerMainView::deactive() {
    // The base result is kept and returned at the end, so the stages and the finger are put away
    // whatever it says.
    const bool result = BaseFullScreenViewT::deactive();
    if (mBossStage) {
        mBossStage->deactive();
    }
    if (mSceneStage) {
        mSceneStage->deactive();
    }
    disposeGuideEffect();
    return result;
}

void TowerMainView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    addGlobalEventHandler<&TowerMainView::onGrowDupInfoUpdate>(Event::GROW_DUP_INFO_UPDATE);
}

// Each listener added here needs its twin in unbindAllEvents, with the same event and the same
// handler.
void TowerMainView::bindAllEvents() {
    BaseFullScreenViewT::bindAllEvents();
    auto& hub = app().modules().get<TowerMainManager>();
    hub.addEventListener<&TowerMainView::onModelChange>(TowerMainLE::MODEL_CHANGE, this);
    hub.addEventListener<&TowerMainView::onDelModel>(TowerMainLE::DEL_MODEL, this);
    hub.addEventListener<&TowerMainView::refreshTabBadges>(TowerMainLE::RED_POINT_CHANGE, this);
    hub.addEventListener<&TowerMainView::onSceneChange>(TowerMainLE::DUP_SCENE_CHANGE, this);
    hub.addEventListener<&TowerMainView::onDelScene>(TowerMainLE::DEL_SCENE, this);
}

void TowerMainView::unbindAllEvents() {
    BaseFullScreenViewT::unbindAllEvents();
    // Both the module set and the hub manager may be absent by now, so each is looked up with a
    // null check instead of through app().
    ModulesDefine* modules = liveModules();
    if (auto* hub = modules ? modules->find<TowerMainManager>() : nullptr) {
        hub->removeEventListener<&TowerMainView::onModelChange>(TowerMainLE::MODEL_CHANGE, this);
        hub->removeEventListener<&TowerMainView::onDelModel>(TowerMainLE::DEL_MODEL, this);
        hub->removeEventListener<&TowerMainView::refreshTabBadges>(TowerMainLE::RED_POINT_CHANGE, this);
        hub->removeEventListener<&TowerMainView::onSceneChange>(TowerMainLE::DUP_SCENE_CHANGE, this);
        hub->removeEventListener<&TowerMainView::onDelScene>(TowerMainLE::DEL_SCENE, this);
    }
}

void TowerMainView::selectTab(const Args& args) {
    finishColosseumGuide(args.tabType);
    setTab(args.tabType, ViewArgs::typed(args));
}

void TowerMainView::onClickTabBtnHandler(const std::shared_ptr<engine::Button>& button) {
    finishColosseumGuide(button->getParamInt("type"));
    BaseFullScreenViewT::onClickTabBtnHandler(button);
}

void TowerMainView::onBtnQsClicked() {
    // The cast yields null both when no page is open and when the page does not implement
    // IHubPage; the help button then does nothing.
    if (auto* page = dynamic_cast<IHubPage*>(getNowTabShowView()); page && mBtnQs) {
        page->showQs(*mBtnQs);
    }
}

void TowerMainView::refreshTabBadges() {
    const auto& hub = app().modules().get<TowerMainManager>();
    const auto* tips = app().modules().find<NewOpenTipManager>();
    // Each tab in the map is either marked or cleared, so a badge whose reason has passed goes out
    // on the next call. The marker text is looked up by function id, while the badge itself is
    // keyed by tab.
    for (const auto& [funId, tab] : TowerConst::tabOpenSignToFunId()) {
        if (hub.getThingTipStateByType(tab)) {
            showTabThingTip(tab, 0, 0, tips ? BadgeValue(tips->getNewStr(int(funId))) : BadgeValue());
        } else {
            hideTabThingTip(tab);
        }
    }
}

// The 3D stages.

void TowerMainView::onModelChange(const TowerMainManager::ModelChange& change) {
    // Built on the first model only. Later calls skip this block, so what is set in it stays fixed
    // for the life of the stage.
    if (!mBossStage) {
        StageParams params;
        params.parent = getModelArea();
        params.scene = URLManager::getMapResURL("tower_empty");
        params.showRP = false;
        params.touch = false;
        mBossStage = framework::make<View3DSimpleModelComponent>(app(), params);
    }
    // Needed on every change, since onDelModel or closing the window may have deactivated the
    // stage.
    mBossStage->active();
    ModelUpdate update;
    update.body = change.modelId;
    update.modelType = ViewModelConst::ModelType::Monster;
    update.leftWeaponModelId = change.leftWeaponId;
    update.rightWeaponModelId = change.rightWeaponId;
    mBossStage->update(update);
    mBossStage->dirRevert();
    mBossStage->setScale(0.8);
}

void TowerMainView::onDelModel() {
    if (mBossStage) {
        mBossStage->deactive();
    }
}

void TowerMainView::onSceneChange(const std::string& url, int64_t effectId, const std::string& node) {
    if (!mSceneStage) {
        StageParams params;
        params.parent = getModelArea();
        params.scene = URLManager::getMapResURL("mysteries_simple");
        params.showRP = false;
        params.node = "Node";
        params.touch = true;
        mSceneStage = framework::make<View3DSimpleModelComponentWithUrl>(app(), params);
    }
    mSceneStage->active();
    mSceneStage->dirRevert();
    // A reused stage already went through initListener on its last change, so its listeners come
    // off before the update and go back on after it.
    mSceneStage->removeListener();
    ModelUpdate update;
    update.modelType = ViewModelConst::ModelType::Others;
    update.url = url;
    update.subNodeStr = node;
    update.effectId = effectId;
    update.isPlayShowAction = true;
    // The effect id decides where the effect hangs: 16401 goes on the avatar and gets no effect
    // node, while any other id goes on the scene node named by `node`.
    const bool onAvatar = effectId == kSceneEffectOnAvatar;
    update.effectNodeType = onAvatar ? View3DSimpleModelComponent::EffectNodeType::Avatar
                                     : View3DSimpleModelComponent::EffectNodeType::SceneNode;
    if (!onAvatar) {
        update.effectNode = node;
    }
    mSceneStage->update(update);
    mSceneStage->initListener();
    if (onAvatar) {
        mSceneStage->playOnceEffect(kSceneOnceEffect, View3DSimpleModelComponent::EffectNodeType::SceneNode,
                                    std::nullopt);
    } else {
        // The stage is reused, so a one-time effect started for an earlier avatar scene has to be
        // removed here.
        mSceneStage->removeOnceEffect();
    }
}

void TowerMainView::onDelScene() {
    if (mSceneStage) {
        mSceneStage->deactive();
    }
}

// The colosseum guide.

void TowerMainView::checkGuide() {
    const auto& guide = app().modules().get<GuideManager>();
    if (guide.getCurrentGuideTid() != GuideConst::GuideType::Colosseum ||
        guide.getCurrentGuideStepId() != GuideConst::GuideStep::Two) {
        return;
    }
    std::shared_ptr<engine::Button> button;
    // The loop runs to the end, so the last matching button would win. With no colosseum tab among
    // the buttons, neither the flag nor the finger is set.
    for (const auto& b : getTabButtons()) {
        if (b->getParamInt("type") == TowerConst::TabType::Colosseum.type) {
            button = b;
        }
    }
    if (!button) {
        return;
    }
    // Set before the effect is tried: a tap on the tab finishes the guide step even when no finger
    // could be shown.
    mGuide = true;
    auto* effects = app().modules().find<UIEffectManager>();
    // The check on mGuideEffect keeps a repeated call from putting a second finger on the tab.
    if (!mGuideEffect && effects) {
        mGuideEffect = effects->play(kGuideFingerEffect, button);
        if (mGuideEffect) {
            const engine::Size size = button->getSize();
            // Forty units left of the button's middle: a button 120 wide and 60 high puts the
            // finger at (20, 30).
            mGuideEffect->setPosition(size.width / 2 - 40, size.height / 2);
            mGuideEffect->setOrder(999);
        }
    }
}

void TowerMainView::disposeGuideEffect() {
    ModulesDefine* modules = liveModules();
    auto* effects = modules ? modules->find<UIEffectManager>() : nullptr;
    if (mGuideEffect && effects) {
        effects->dispose(mGuideEffect);
    }
    // The reference is dropped even when the effect manager is gone. mGuide is left alone here;
    // finishColosseumGuide clears it.
    mGuideEffect.reset();
}

// Returns true only when the guide moved on. Both callers ignore the result and switch the tab
// either way.
bool TowerMainView::finishColosseumGuide(int64_t tabType) {
    if (tabType != TowerConst::TabType::Colosseum.type || !mGuide) {
        return false;
    }
    auto& guide = app().modules().get<GuideManager>();
    // The current guide may have changed since checkGuide set the flag, so it is asked again
    // before its step is touched.
    if (guide.getCurrentGuideTid() != GuideConst::GuideType::Colosseum) {
        return false;
    }
    disposeGuideEffect();
    // Cleared before the step moves, so a second tap on the tab cannot advance the guide again.
    mGuide = false;
    guide.setCurrentGuideStepId(guide.getCurrentGuideStepId() + 1, true);
    return true;
}
