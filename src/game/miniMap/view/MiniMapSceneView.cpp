/*
 * Runs the scene map window as a chain that starts at `setMapId`: it stores the scene, passes it
 * to MiniMapManager and the embedded page, greys the tabs and picks a first kind.
 * `setNowSelectType` then drives the side panel, and `updatePointList` copies that kind's markers
 * into `mNowShowPointDataList`, which the grid's enter and leave events turn into rows tracked in
 * `mNowShowPointItemList`. A clicked row ends in a global event, START_AUTO_FIGHT for a boss and
 * FIND_ELEMENT for the rest. `active` opens the page and `resetView` drops it together with the
 * scene id, so `setMapId` belongs after each `active`.
 */
#include "game/miniMap/view/MiniMapSceneView.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/guide/GuideEvents.h"
#include "game/message/Message.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/miniMap/view/MiniMapSceneInfoSceneView.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/TransferManager.h"

namespace {
MiniMapManager& miniMap() { return app().modules().get<MiniMapManager>(); }

// The toast of a tab whose kind the map lacks.
int64_t noneOfKindText(MiniMapConsts::BigButtonType kind) {
    using K = MiniMapConsts::BigButtonType;
    switch (kind) {
    case K::Npc: return 10209;
    case K::Monster: return 10210;
    case K::Exit: return 10208;
    default: return 10211;
    }
}

// Measures over the ground plane, so height plays no part: a target 3 off in x and 4 off in z is 5
// away, and the toast shows only if DEFAULT_INTERACTIVE_CHECK_DIS is greater than 5.
void toastIfNear(double x, double z, int64_t text) {
    const engine::Vector3 at = app().modules().get<RoleProxy>().getPosition3D();
    if (std::hypot(at.x - x, at.z - z) < MoveConst::DEFAULT_INTERACTIVE_CHECK_DIS) {
        // The request goes all the same.
        app().modules().get<Message>().show(LanguageUtil::getLanguage(text));
    }
}
} // namespace

// Finds each tab by the number of its kind and stores that number on it as the `type` parameter,
// from which `setMapId`, the click handler and the selection mark read the kind back.
// `bindAllEvents` walks the same `mTypeItemList`, so the list has to be filled before that runs.
void MiniMapSceneView::configUI() {
    getWidget("btnJumpWorld")->setParam("scale_disabled", int64_t{1});
    mTypeItemList.clear();
    auto area = getWidget("typeArea");
    for (Kind kind : MiniMapConsts::getBigBtnList()) {
        auto tab = area->getChildByName("typeItem" + std::to_string(static_cast<int>(kind)));
        if (!tab) {
            error("the widget is nil!");
        }
        tab->setParam("type", int64_t{static_cast<int>(kind)});
        mTypeItemList.push_back(tab);
    }
    mNowSelectType.reset();
    setNowSelectType(std::nullopt, false);
    mIsShowCurMap = true;
}

void MiniMapSceneView::active(const ViewArgs& args) {
    View::active(args);
    // The page stays in `mMap` until `resetView` clears it, so a second activation without a
    // `deactive` in between does not open another one.
    if (!mMap) {
        auto area = getWidget("mapArea");
        mMap = app().game().ui().open<MiniMapSceneInfoSceneView>(this, MiniMapSceneInfoBaseView::argsOf(*area));
        if (mMap) {
            mMap->setOrder(area->getOrder());
        }
    }
}

bool MiniMapSceneView::deactive() {
    const bool done = View::deactive();
    resetView();
    return done;
}

// Deselects at once instead of fading, which also kills a panel tween still under way. `mMap` is
// nulled so that the next `active` opens a new page, and without `mSceneId` no kind can be
// selected and no row click goes through until `setMapId` runs again.
void MiniMapSceneView::resetView() {
    setNowSelectType(std::nullopt, false);
    if (mMap) {
        mMap->close();
        mMap = nullptr;
    }
    mSceneId.reset();
}

void MiniMapSceneView::bindAllEvents() {
    View::bindAllEvents();
    namespace E = engine::WidgetEvents;
    bindEvent<&MiniMapSceneView::onClickJumpWorldBtnHandler>(getWidget("btnJumpWorld"), E::Clicked);
    bindEvent<&MiniMapSceneView::onClickCloseBtnHandler>(getWidget("btnClose"), E::Clicked);
    auto grid = getWidget("gvPoint");
    bindEvent<&MiniMapSceneView::onPointItemEnterHandler>(grid, E::ItemEnter);
    bindEvent<&MiniMapSceneView::onPointItemLeaveHandler>(grid, E::ItemLeave);
    bindEvent<&MiniMapSceneView::onClickIsShowCbHandler>(getWidget("cbIsShow"), E::Clicked);
    bindEvent<&MiniMapSceneView::onPointAreaExtendBtnHandler>(getWidget("btnClosePointList"), E::Clicked);
    for (const engine::Widget::Ptr& tab : mTypeItemList) {
        bindEvent<&MiniMapSceneView::onClickTypeItemHandler>(tab, E::Clicked);
    }
}

void MiniMapSceneView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&MiniMapSceneView::onEnterSceneSuccessHanlder>(Event::ENTER_SCENE_SUCCESS);
    // These managers are listened to directly, so `removeAllGlobalEventHandler` has to undo the
    // three registrations itself. Both path events share one handler because the row mark depends
    // on the target as well as on the auto-path state.
    auto& path = app().modules().get<FindPathManager>();
    path.addEventListener<&MiniMapSceneView::onFindPointsChangeHandler>(
        FindPathManager::LocalEvent::FIND_PATH_POINTS_CHANGE, this);
    path.addEventListener<&MiniMapSceneView::onFindPointsChangeHandler>(
        FindPathManager::LocalEvent::FIND_PATH_STATE_CHAGNE, this);
    app().modules().get<TransferManager>().addEventListener<&MiniMapSceneView::onTransferActiveHandler>(
        TransferManager::LocalEvent::TRANSFER_ACTIVE, this);
    mListening = true;
}

void MiniMapSceneView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    if (!mListening) {
        return;
    }
    mListening = false;
    // At shutdown the services may be gone already, their listeners with them.
    if (auto* path = app().modules().find<FindPathManager>()) {
        path->removeEventListener<&MiniMapSceneView::onFindPointsChangeHandler>(
            FindPathManager::LocalEvent::FIND_PATH_POINTS_CHANGE, this);
        path->removeEventListener<&MiniMapSceneView::onFindPointsChangeHandler>(
            FindPathManager::LocalEvent::FIND_PATH_STATE_CHAGNE, this);
    }
    if (auto* transfers = app().modules().find<TransferManager>()) {
        transfers->removeEventListener<&MiniMapSceneView::onTransferActiveHandler>(
            TransferManager::LocalEvent::TRANSFER_ACTIVE, this);
    }
}

void MiniMapSceneView::setMapId(int64_t sceneId) {
    mSceneId = sceneId;
    mIsShowCurMap = sceneId == service<SceneManager>().curSceneTid();
    // Has to precede the selection below: `updatePointList` prefers `getNowMapTid` to `mSceneId`,
    // so with a later call it would list the markers of the former map.
    miniMap().setNowMapTid(sceneId);
    if (mMap) {
        mMap->setMapId(sceneId);
    }
    std::string name;
    SceneConst::SceneType type = SceneConst::SceneType::Normal;
    // The current scene is described by its live data, another one by its config row; if that row
    // is absent, the name stays empty and the type Normal.
    if (mIsShowCurMap) {
        name = service<SceneManager>().curSceneData().getName();
        type = service<SceneManager>().curSceneData().getType();
    } else if (const auto* row = service<SceneManager>().getSceneConfigDataByTid(sceneId)) {
        name = row->name;
        type = row->getType();
    }
    getWidget<engine::Label>("labName")->setText(name);
    const std::vector<Kind> kinds = miniMap().getBigTypeListByMapId(sceneId);
    for (const engine::Widget::Ptr& tab : mTypeItemList) {
        const Kind kind = static_cast<Kind>(tab->getParamInt("type"));
        tab->setGrey(std::find(kinds.begin(), kinds.end(), kind) == kinds.end());
    }
    // Cleared first because `setNowSelectType` toggles: with Npc selected and Npc also the default
    // kind of the new map, the call would otherwise switch the panel off.
    mNowSelectType.reset();
    setNowSelectType(MiniMapConsts::getNormalSelectTypeByMapType(type));
}

void MiniMapSceneView::onClickTypeItemHandler(const engine::WidgetEvent& e) {
    if (!e.sender) {
        return;
    }
    const Kind kind = static_cast<Kind>(e.sender->getParamInt("type"));
    if (e.sender->isGrey()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(noneOfKindText(kind)));
        return;
    }
    setNowSelectType(kind);
}

// The new kind is stored first, `updatePointList` reads it, and the panel and tabs then follow
// whatever is left in `mNowSelectType`. With Npc selected, a call with Npc ends with none, while
// one with Monster swaps the list and leaves the panel up.
void MiniMapSceneView::setNowSelectType(std::optional<Kind> kind, std::optional<bool> tween) {
    if (kind == mNowSelectType) {
        kind.reset();
    }
    mNowSelectType = kind;
    updatePointList();
    // The list may have found no markers and selected none in between.
    kind = mNowSelectType;
    if (kind) {
        auto cb = getWidget<engine::CheckBox>("cbIsShow");
        const std::optional<bool> shown = miniMap().getBigTypeIsShow(*kind);
        cb->setVisible(shown.has_value());
        cb->setSelected(shown.value_or(false));
        getWidget<engine::Label>("labPointListTitle")->setText(MiniMapConsts::getTitleByBigBtnType(*kind).value_or(""));
    }
    for (const engine::Widget::Ptr& tab : mTypeItemList) {
        if (auto mark = tab->getChildByName("imgSelect")) {
            mark->setVisible(kind && static_cast<Kind>(tab->getParamInt("type")) == *kind);
        }
    }
    auto panel = getWidget("pointListArea");
    const double alpha = kind ? 1 : 0;
    const double y = kind ? kPanelShownY : kPanelHiddenY;
    // Made visible even when it is about to hide, or the fade-out could not be seen. The older
    // tween is killed so that it does not work against the new values.
    panel->setVisible(true);
    TweenLite::killTweenOf(panel);
    if (tween == false) {
        panel->setOpacity(alpha);
        panel->setPosition(panel->getPosition().x, y);
        panel->setVisible(kind.has_value());
        return;
    }
    TweenOptions o;
    o.alpha = alpha;
    o.y = y;
    // Reads the member when the tween ends, not this call's `kind`, so the visibility matches the
    // selection of that moment.
    o.onComplete = [this, panel](const std::vector<std::any>&) { panel->setVisible(mNowSelectType.has_value()); };
    TweenLite::to(panel, kPanelTweenSeconds, std::move(o));
}

void MiniMapSceneView::updatePointList() {
    mNowShowPointDataList.clear();
    if (mNowSelectType && mSceneId) {
        const int64_t viewed = miniMap().getNowMapTid().value_or(*mSceneId);
        const auto* list = miniMap().getSmallBtnDataList(viewed, *mNowSelectType);
        if (!list) {
            // The nested call clears the selection and enters this method again, now with no kind
            // selected, so it empties the grid and the recursion stops there. Nothing is left for
            // the outer call to do.
            setNowSelectType(std::nullopt);
            return;
        }
        const int64_t camp = app().modules().get<RoleManager>().getRoleBaseVo().getCamp();
        for (const MiniMapSceneThingVo& vo : *list) {
            // Another faction's transfer circle is left out of the rows, not of the model.
            if (*mNowSelectType == Kind::Exit && vo.type == Kind::Transfer && vo.campId != 0 && vo.campId != camp) {
                // For a player of camp 2, circles of camp 0 and 2 stay on the Exit tab and one of
                // camp 3 is skipped.
                continue;
            }
            mNowShowPointDataList.push_back(vo);
        }
    } else if (mNowSelectType) {
        mNowSelectType.reset();
    }
    auto grid = getWidget<engine::GridView>("gvPoint");
    grid->setItemCount(mNowShowPointDataList.size());
    grid->reloadData();
    grid->jumpToItem(0);
}

void MiniMapSceneView::onClickIsShowCbHandler() {
    if (mNowSelectType) {
        miniMap().setBigTypeIsShow(*mNowSelectType, getWidget<engine::CheckBox>("cbIsShow")->isSelected());
    }
}

void MiniMapSceneView::onPointItemEnterHandler(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item || static_cast<size_t>(e.index) >= mNowShowPointDataList.size()) {
        return;
    }
    const size_t row = static_cast<size_t>(e.index);
    const MiniMapSceneThingVo& vo = mNowShowPointDataList[row];
    // The icon follows the marker's own type, not the selected tab, since the Exit list can hold
    // Transfer markers too.
    if (auto icon = std::dynamic_pointer_cast<engine::Picture>(e.item->getChildByName("imgType"))) {
        icon->loadTexture("miniMap.LivethingIcon" + std::to_string(static_cast<int>(vo.type)) + ".png");
    }
    if (auto label = std::dynamic_pointer_cast<engine::Label>(e.item->getChildByName("labName"))) {
        label->setText(vo.label);
    }
    if (auto lv = std::dynamic_pointer_cast<engine::Label>(e.item->getChildByName("labLv"))) {
        lv->setVisible(vo.lv.has_value());
        if (vo.lv) {
            lv->setText(std::to_string(*vo.lv) + LanguageUtil::getLanguage(kLevelSuffix));
        }
    }
    // An earlier click handler goes first, so that a widget used again for another row answers
    // only for the new one. The new handler keeps the row number and looks the marker up at click
    // time.
    unbindEvent(e.item, engine::WidgetEvents::Clicked);
    bindEvent(e.item, engine::WidgetEvents::Clicked,
              [this, row](const engine::WidgetEvent&) { onClickPointItemHandler(row); });
    // Registered before the two checks, as both look the widget up here and return when it is not
    // found.
    mNowShowPointItemList[row] = e.item;
    checkPointItemSelect(row);
    checkTransferPointItemState(row);
}

void MiniMapSceneView::onPointItemLeaveHandler(const engine::WidgetEvent& e) {
    if (e.index < 0) {
        return;
    }
    auto it = mNowShowPointItemList.find(static_cast<size_t>(e.index));
    if (it == mNowShowPointItemList.end()) {
        return;
    }
    unbindEvent(it->second, engine::WidgetEvents::Clicked);
    if (auto mark = it->second->getChildByName("imgSelect")) {
        mark->setVisible(false);
    }
    mNowShowPointItemList.erase(it);
}

void MiniMapSceneView::onFindPointsChangeHandler() {
    for (const auto& [row, item] : mNowShowPointItemList) {
        checkPointItemSelect(row);
    }
}

// Marks the row that auto path finding is heading for. The marker's `posY` is compared with the
// scene's z, and exactly, because `onClickPointItemHandler` puts these same two values into
// `targetPos`. The range check covers rows still registered after the list has become shorter.
void MiniMapSceneView::checkPointItemSelect(size_t row) {
    auto it = mNowShowPointItemList.find(row);
    if (it == mNowShowPointItemList.end() || row >= mNowShowPointDataList.size()) {
        return;
    }
    auto mark = it->second->getChildByName("imgSelect");
    if (!mark) {
        return;
    }
    mark->setVisible(false);
    const auto& path = app().modules().get<FindPathManager>();
    if (path.getIsAutoFindPath() && path.findVo()) {
        const engine::Vector3& target = path.findVo()->targetPos;
        const MiniMapSceneThingVo& vo = mNowShowPointDataList[row];
        mark->setVisible(vo.posX == target.x && vo.posY == target.z);
    }
}

void MiniMapSceneView::onTransferActiveHandler() {
    for (const auto& [row, item] : mNowShowPointItemList) {
        checkTransferPointItemState(row);
    }
}

void MiniMapSceneView::checkTransferPointItemState(size_t row) {
    auto it = mNowShowPointItemList.find(row);
    if (it == mNowShowPointItemList.end() || row >= mNowShowPointDataList.size()) {
        return;
    }
    const MiniMapSceneThingVo& vo = mNowShowPointDataList[row];
    if (auto icon = it->second->getChildByName("imgType")) {
        // Set for every type, not just for circles, so a reused row loses the grey of a circle it
        // showed before.
        icon->setGrey(vo.type == Kind::Transfer && !app().modules().get<TransferManager>().isActivedTransfer(vo.tid));
    }
}

void MiniMapSceneView::onClickPointItemHandler(size_t row) {
    if (row >= mNowShowPointDataList.size() || !mSceneId) {
        return;
    }
    // A copy, so it stays valid even if the events sent below lead to a rebuild of the list.
    const MiniMapSceneThingVo vo = mNowShowPointDataList[row];
    if (vo.type == Kind::Boss) {
        autoFindBoss(vo);
        return;
    }
    using Find = FindConst::FIND_TYPE;
    const int64_t viewed = miniMap().getNowMapTid().value_or(*mSceneId);
    FindVo find;
    switch (vo.type) {
    case Kind::Npc: find.type = Find::Find_Npc; break;
    case Kind::Exit: find.type = Find::Find_Exit; break;
    case Kind::Monster: find.type = Find::Find_Monster; break;
    case Kind::Transfer: find.type = Find::Find_Transfer; break;
    default: find.type = Find::Find_Point; break;
    }
    // True for a transfer circle and for any target outside the current scene: standing in scene
    // 10, an Npc row gives true with map 20 open and false with map 10 open.
    find.useTransfer = find.type == Find::Find_Transfer || viewed != service<SceneManager>().curSceneTid();
    find.sceneTid = viewed;
    find.targetPos = engine::Vector3{vo.posX, 0, vo.posY};
    find.thingId = vo.index;
    find.needAlert = true;
    miniMap().setFindTargetPoint({vo.posX, vo.posY});
    toastIfNear(vo.posX, vo.posY, kTooNearText);
    app().globalEvents().dispatchEvent(Event::FIND_ELEMENT, find);
}

// Hands the boss to auto-battle, with the monster id taken from the marker's `index`. The scene
// falls back to 0 only if neither the manager nor the window has one; a row click has already made
// sure of `mSceneId`.
void MiniMapSceneView::autoFindBoss(const MiniMapSceneThingVo& marker) {
    AutoFightVo vo;
    vo.sceneTid = miniMap().getNowMapTid().value_or(mSceneId.value_or(0));
    vo.isMeetFight = true;
    vo.xPos = marker.posX;
    vo.yPos = marker.posY;
    vo.monsterTid = MonsterTid(marker.index);
    toastIfNear(marker.posX, marker.posY, kTooNearText);
    app().globalEvents().dispatchEvent(Event::START_AUTO_FIGHT, std::optional<AutoFightVo>{vo}, std::optional<bool>{});
}

// `mIsShowCurMap` still holds the answer from before the change. A window on map 20, opened in
// scene 10, stays on 20, but the repeated `setMapId` turns the flag true if 20 is the scene just
// entered, and from then on the window follows the player.
void MiniMapSceneView::onEnterSceneSuccessHanlder() {
    if (mIsShowCurMap) {
        setMapId(service<SceneManager>().curSceneTid());
    } else if (mSceneId) {
        setMapId(*mSceneId);
    }
}

void MiniMapSceneView::onClickJumpWorldBtnHandler() {
    close();
    app().globalEvents().dispatchEvent(Event::OPEN_WORLD_MAP_VIEW);
}
