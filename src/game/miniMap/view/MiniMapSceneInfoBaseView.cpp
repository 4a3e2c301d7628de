/*
 * Draws one scene's map page: the picture in a scroll area, overlaid with markers, task icons,
 * path dots, effects, enemies and the player's arrow. setMapId chooses the scene, rebuilds these
 * layers through setMapInfo and starts the refresh timer; model and path events redraw single
 * layers in between. World points reach the picture through MiniMapGeometry, with drawableScene as
 * the check that must pass first. Taps travel the opposite way and leave as path or auto-fight
 * events. Marker widgets and their data sit in parallel lists that have to change together, and
 * removed widgets go to pools for reuse.
 */
#include "game/miniMap/view/MiniMapSceneInfoBaseView.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "core/global/GlobalEventSet.h"
#include "engine/ui/WidgetEvent.h"
#include "engine/ui/Label.h"
#include "game/role/AutoFightEvents.h"
#include "game/effect/UIEffectManager.h"
#include "game/role/model/RoleManager.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/message/Message.h"
#include "game/scene/MoveConst.h"
#include "core/utils/LanguageUtil.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/scene/Livething.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/miniMap/model/MiniMapGeometry.h"
#include "game/role/RoleProxy.h"
#include "game/scene/SceneManager.h"
#include "game/scene/PathFinder.h"
#include "game/scene/SceneUtil.h"
#include "game/scene/TransferManager.h"
#include "game/task/TaskConst.h"
#include "game/task/model/TaskManager.h"

namespace {

// The left (or top) edge of a view of `visible` units centred on `at` in `content` units,
// held inside the content; 0 when the content is no larger than the view.
double viewEdge(double at, double visible, double content) {
    // For a view of 200 in a content of 1000, a centre of 50 would start at -50 and gives 0, a
    // centre of 950 would end at 1050 and gives 800, and a centre of 333.5 gives 233.5, rounded up
    // to 234.
    if (content <= visible) {
        return 0;
    }
    if (at - visible / 2 < 0) {
        return 0;
    }
    if (at + visible / 2 > content) {
        return content - visible;
    }
    return std::ceil(at - visible / 2);
}
} // namespace

// Captures the placement of a placeholder widget so that active can give the scroll area the same
// position, alignment, anchor and size.
MiniMapSceneInfoBaseView::Args MiniMapSceneInfoBaseView::argsOf(const engine::Widget& placeholder) {
    Args a;
    a.x = placeholder.getPosition().x;
    a.y = placeholder.getPosition().y;
    a.horizontalAlignment = placeholder.getHorizontalAlignment();
    a.verticalAlignment = placeholder.getVerticalAlignment();
    a.width = placeholder.getSize().width;
    a.height = placeholder.getSize().height;
    a.anchorPoint = placeholder.getAnchorPoint();
    return a;
}

void MiniMapSceneInfoBaseView::configUI() {
    mShowArea = getWidget<engine::ScrollView>("showArea");
    mImgMap = getWidget<engine::Picture>("imgMap");
    mImgPlayerPos = getWidget("imgPlayerPos");
    mLivethingArea = getWidget("livethingArea");
    mImgTargetPoint = getWidget("imgTargetPoint");
    mImgTargetItem = getWidget("imgTargetItem");
    mTouchArea = getWidget("touchArea");
    mTemplateEnemyBtn = getWidget("templateEnemyBtn");
    mTemplateImgPoint = getWidget("templateImgPoint");
    mTaskIcon = getWidget("templateTaskIcon");
    // The template only serves as a source for clones, so it stays hidden; updateTaskIcon makes
    // each clone visible itself.
    mTaskIcon->setVisible(false);
    mNowMapId.reset();
    mTimer = 0;
    mIsInTouch = false;
    mWasMoved = false;
}

void MiniMapSceneInfoBaseView::active(const ViewArgs& args) {
    View::active(args);
    const Args& a = args.as<Args>();
    const engine::Vector3 scale = mShowArea->getScale();
    // Sizes are kept in the area's own units, before scaling: a placeholder 300 wide with an area
    // scale of 1.5 gives 200, which covers 300 again once scaled. The scale must not be zero.
    // checkPos later uses these sizes to centre the view.
    mWidth = a.width / scale.x;
    mHeight = a.height / scale.y;
    // The arrow keeps its screen size whatever the area's own scale.
    mImgPlayerPos->setScale(1 / scale.x, 1 / scale.y);
    mShowArea->setAlignment(a.horizontalAlignment, a.verticalAlignment);
    mShowArea->setAnchorPoint(a.anchorPoint);
    mShowArea->setPosition(a.x, a.y);
    mShowArea->setSize({mWidth, mHeight});
    mShowArea->setBounceEnabled(false);
    mShowArea->setDirection(isCanMove() ? engine::ScrollView::Direction::Both : engine::ScrollView::Direction::None);
    mWasMoved = false;
}

void MiniMapSceneInfoBaseView::bindAllEvents() {
    View::bindAllEvents();
    // The enemy widgets outlive a deactivation, which dropped their taps.
    for (size_t i = 0; i < mEnemyThingList.size(); ++i) {
        bindEnemyTap(i);
    }
    bindEvent<&MiniMapSceneInfoBaseView::onClickTouchAreaHandler>(mTouchArea, engine::WidgetEvents::Clicked);
    bindEvent<&MiniMapSceneInfoBaseView::onTouchBeganAreaHandler>(mShowArea, engine::WidgetEvents::TouchBegan);
    bindEvent<&MiniMapSceneInfoBaseView::onTouchEndedHandler>(mShowArea, engine::WidgetEvents::TouchEnded);
    bindEvent<&MiniMapSceneInfoBaseView::onTouchMovedHandler>(mShowArea, engine::WidgetEvents::TouchMoved);
    auto& path = app().modules().get<FindPathManager>();
    using E = FindPathManager::LocalEvent;
    path.addEventListener<&MiniMapSceneInfoBaseView::onFindPointsChangeHandler>(E::FIND_PATH_POINTS_CHANGE, this);
    path.addEventListener<&MiniMapSceneInfoBaseView::onFindStateChangeHandler>(E::FIND_PATH_STATE_CHAGNE, this);
    path.addEventListener<&MiniMapSceneInfoBaseView::onMovePointComplateHandler>(E::MOVE_STEP_COMPLETE, this);
    auto& map = app().modules().get<MiniMapManager>();
    map.addEventListener<&MiniMapSceneInfoBaseView::onEffectPointChangeHandler>(
        MiniMapManager::LocalEvent::EFFECT_POINT_LIST_CHANGE, this);
    map.addEventListener<&MiniMapSceneInfoBaseView::onShowStateChangeHanlder>(
        MiniMapManager::LocalEvent::SHOW_STATE_CHANGE, this);
    map.addEventListener<&MiniMapSceneInfoBaseView::onUpdateTaskHanlder>(MiniMapManager::LocalEvent::UPDATE_TASK_ICON,
                                                                        this);
    app().modules().get<TransferManager>().addEventListener<&MiniMapSceneInfoBaseView::onTransferActiveHandler>(
        TransferManager::LocalEvent::TRANSFER_ACTIVE, this);
    // Marks that the model listeners are in place, so that unbindAllEvents removes them once and
    // skips the work when called without a matching bind. A listener added above needs its removal
    // there too.
    mListening = true;
}

void MiniMapSceneInfoBaseView::unbindAllEvents() {
    View::unbindAllEvents();
    if (!mListening) {
        return;
    }
    mListening = false;
    // At shutdown the path finder may be gone already, its listeners with it.
    if (auto* path = app().modules().find<FindPathManager>()) {
        using E = FindPathManager::LocalEvent;
        path->removeEventListener<&MiniMapSceneInfoBaseView::onFindPointsChangeHandler>(E::FIND_PATH_POINTS_CHANGE,
                                                                                        this);
        path->removeEventListener<&MiniMapSceneInfoBaseView::onFindStateChangeHandler>(E::FIND_PATH_STATE_CHAGNE, this);
        path->removeEventListener<&MiniMapSceneInfoBaseView::onMovePointComplateHandler>(E::MOVE_STEP_COMPLETE, this);
    }
    // Looked up with find for the same reason as the path finder: the model may no longer exist at
    // this point, and then there is nothing to remove.
    if (auto* map = app().modules().find<MiniMapManager>()) {
        map->removeEventListener<&MiniMapSceneInfoBaseView::onEffectPointChangeHandler>(
            MiniMapManager::LocalEvent::EFFECT_POINT_LIST_CHANGE, this);
        map->removeEventListener<&MiniMapSceneInfoBaseView::onShowStateChangeHanlder>(
            MiniMapManager::LocalEvent::SHOW_STATE_CHANGE, this);
        map->removeEventListener<&MiniMapSceneInfoBaseView::onUpdateTaskHanlder>(
            MiniMapManager::LocalEvent::UPDATE_TASK_ICON, this);
    }
    if (auto* transfers = app().modules().find<TransferManager>()) {
        transfers->removeEventListener<&MiniMapSceneInfoBaseView::onTransferActiveHandler>(
            TransferManager::LocalEvent::TRANSFER_ACTIVE, this);
    }
}

// Acts only when automatic walking has ended. checkFindState then clears the dots and both target
// marks and returns early, because no path is running.
void MiniMapSceneInfoBaseView::onFindStateChangeHandler() {
    if (!app().modules().get<FindPathManager>().getIsAutoFindPath()) {
        checkFindState();
    }
}

void MiniMapSceneInfoBaseView::onClickTouchAreaHandler(const engine::WidgetEvent& e) {
    // A touch that dragged the map ends inside the tap layer too; only a tap walks.
    if (!isCanMove() || mDraggedThisTouch || !drawableScene()) {
        return;
    }
    // The touch area has the size of the picture, so a point local to it can be used directly as a
    // picture point and turned back into world coordinates.
    const engine::Vector2 local = mTouchArea->convertFromScreen(e.point);
    const engine::Vector2 world = getRealPosByShowPos(local.x, local.y);
    findElement(world.x, world.y);
}

// Sends the player to a world point on the page's scene, by default as a bare point with no thing
// attached. Markers pass their own type and index, so that the walk can end at that thing.
void MiniMapSceneInfoBaseView::findElement(double x, double z, std::optional<FindConst::FIND_TYPE> findType,
                                           std::optional<int64_t> thingId) {
    if (!mNowMapId) {
        return;
    }
    FindVo vo;
    vo.type = findType.value_or(FindConst::FIND_TYPE::Find_Point);
    vo.sceneTid = *mNowMapId;
    // Stored before the request is dispatched, so listeners to the request already find the new
    // target in the model.
    app().modules().get<MiniMapManager>().setFindTargetPoint({x, z});
    vo.targetPos = engine::Vector3{x, 0, z};
    vo.thingId = thingId.value_or(0);
    // A transfer is allowed when the goal is a circle itself or when the page shows a scene other
    // than the one the player stands in.
    vo.useTransfer = vo.type == FindConst::FIND_TYPE::Find_Transfer || *mNowMapId != service<SceneManager>().curSceneTid();
    vo.needAlert = true;
    const engine::Vector3 at = app().modules().get<RoleProxy>().getPosition3D();
    // Only the ground distance counts; height is left out because the target is built with y = 0.
    if (std::hypot(at.x - x, at.z - z) < MoveConst::DEFAULT_INTERACTIVE_CHECK_DIS) {
        // The walk is asked all the same.
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kTooNearText));
    }
    app().globalEvents().dispatchEvent(Event::FIND_ELEMENT, vo);
}

void MiniMapSceneInfoBaseView::onTouchBeganAreaHandler() {
    // Cleared at the start of each touch, so a drag blocks only the tap that ends the same touch.
    // mWasMoved is separate: it tells checkPos to stop following the player.
    mDraggedThisTouch = false;
    if (isCanMove()) {
        mIsInTouch = true;
    }
}

void MiniMapSceneInfoBaseView::onTouchMovedHandler() {
    if (isCanMove()) {
        mWasMoved = true;
        mDraggedThisTouch = true;
    }
}

// The timer holds this page as its target, so it is killed before the page goes idle. Markers and
// task icons return to their pools and effects are removed, while the enemy widgets are kept for
// the next activation.
bool MiniMapSceneInfoBaseView::deactive() {
    const bool done = View::deactive();
    if (mTimer != 0) {
        app().game().timer().killTimer(mTimer);
        mTimer = 0;
    }
    clearLivething();
    removeAllEffectPoint();
    return done;
}

void MiniMapSceneInfoBaseView::setMapId(int64_t sceneId) {
    // Set before anything else, since drawing and coordinate checks below compare this id with the
    // current scene.
    mNowMapId = sceneId;
    mImgPlayerPos->setVisible(sceneId == service<SceneManager>().curSceneTid());
    setMapInfo();
    // One timer serves the page however often the scene is changed; it runs until deactive kills
    // it.
    if (mTimer == 0) {
        mTimer = app().game().timer().addTimer(
            kRefreshPeriod, [](MiniMapSceneInfoBaseView& self) { self.onTimerCallBackHandler(); }, this);
    }
    // Lets the view follow the player again, so the checkPos call that follows can centre the new
    // map even if the old one had been dragged.
    mWasMoved = false;
    checkPos();
}

void MiniMapSceneInfoBaseView::setMapInfo() {
    const SceneBaseVo& scene = service<SceneManager>().curSceneData();
    // The picture and layers are built only for the scene the player is in, because the sizes and
    // corners come from the current scene's record.
    if (!mNowMapId || scene.getTid() != *mNowMapId) {
        return;
    }
    mImgMap->loadTexture(URLManager::getMiniMapSceneURL(scene.getMapResId()));
    // The picture takes its real size before any layer is drawn, because the projection reads that
    // size for rotated maps. The marker layer, tap layer and scroll content then follow it, which
    // keeps their coordinates the same as the picture's.
    mImgMap->sizeToImage();
    const engine::Size size = mImgMap->getSize();
    mLivethingArea->setSize(size);
    mTouchArea->setSize(size);
    mShowArea->setInnerContainerSize(size);
    // Markers come before checkFindState, which searches them for the path's target, and before
    // checkTransferPointState, which greys the circles among them.
    showLivething();
    checkFindState();
    // After the dots are redrawn, so a quest path asked for just before stays on show.
    drawPendingTaskPath();
    checkTransferPointState();
    updateEffectPoint();
}

void MiniMapSceneInfoBaseView::showLivething() {
    clearLivething();
    if (!mNowMapId || !drawableScene()) {
        return;
    }
    using Kind = MiniMapConsts::BigButtonType;
    auto& map = app().modules().get<MiniMapManager>();
    const int64_t camp = app().modules().get<RoleManager>().getRoleBaseVo().getCamp();
    for (Kind kind : map.getBigTypeListByMapId(*mNowMapId)) {
        const std::vector<MiniMapSceneThingVo>* list = map.getSmallBtnDataList(*mNowMapId, kind);
        if (!list) {
            continue;
        }
        for (const MiniMapSceneThingVo& vo : *list) {
            // Another faction's transfer circle is not shown.
            if (vo.type == Kind::Transfer && vo.campId != 0 && vo.campId != camp) {
                continue;
            }
            // Pools are kept by the marker's own type rather than by list kind, since the Exit
            // list mixes circles and exits that are cloned from different templates.
            auto& pool = mLivethingCachePool[vo.type];
            engine::Widget::Ptr w;
            if (!pool.empty()) {
                w = pool.back();
                pool.pop_back();
            } else {
                w = getWidget("templateBtn" + std::to_string(static_cast<int>(vo.type)))->clone();
                w->setParam("scale_disabled", int64_t{1});
            }
            if (auto label = std::dynamic_pointer_cast<engine::Label>(w->getChildByName("btnLab"))) {
                label->setText(vo.label);
            }
            w->setPosition(getShowPosByRealPos(vo.posX, vo.posY));
            mLivethingArea->addChild(w);
            // Taken before the push, so it is the index this marker is about to get in both lists.
            // The click handler keeps the index and not the data, which is why the two lists must
            // grow in step.
            const size_t place = mLivethingList[kind].size();
            bindEvent(w, engine::WidgetEvents::Clicked,
                      [this, kind, place](const engine::WidgetEvent&) { onClickLivethingHandler(kind, place); });
            mLivethingList[kind].push_back(w);
            mLivethingData[kind].push_back(vo);
        }
        checkTypeIsShow(kind);
    }
    showTaskIcons();
}

void MiniMapSceneInfoBaseView::checkTypeIsShow(MiniMapConsts::BigButtonType kind) {
    auto it = mLivethingList.find(kind);
    if (it == mLivethingList.end()) {
        return;
    }
    // NPC markers have no switch and stay hidden.
    const bool shown = app().modules().get<MiniMapManager>().getBigTypeIsShow(kind).value_or(false);
    for (const engine::Widget::Ptr& w : it->second) {
        w->setVisible(shown);
    }
}

// Empties the marker layer into the pools. The click binding goes first, because a reused widget
// would otherwise keep a handler with its old kind and place.
void MiniMapSceneInfoBaseView::clearLivething() {
    for (auto& [kind, list] : mLivethingList) {
        const auto& data = mLivethingData[kind];
        for (size_t i = 0; i < list.size(); ++i) {
            unbindEvent(list[i], engine::WidgetEvents::Clicked);
            list[i]->removeFromParent();
            mLivethingCachePool[data[i].type].push_back(list[i]);
        }
    }
    mLivethingList.clear();
    mLivethingData.clear();
    // The first entry is fetched anew on each round because deleteTaskIcon erases it from the map.
    while (!mTaskIcons.empty()) {
        deleteTaskIcon(mTaskIcons.begin()->first);
    }
}

void MiniMapSceneInfoBaseView::checkTransferPointState() {
    auto it = mLivethingList.find(MiniMapConsts::BigButtonType::Exit);
    if (it == mLivethingList.end()) {
        return;
    }
    const auto& transfers = app().modules().get<TransferManager>();
    const auto& data = mLivethingData[MiniMapConsts::BigButtonType::Exit];
    for (size_t i = 0; i < it->second.size(); ++i) {
        if (data[i].type == MiniMapConsts::BigButtonType::Transfer) {
            // Sets the grey state both ways, so a widget from the pool loses the look of the
            // circle it stood for before.
            it->second[i]->setGrey(!transfers.isActivedTransfer(data[i].tid));
        }
    }
}

void MiniMapSceneInfoBaseView::showTaskIcons() {
    if (!mNowMapId || !drawableScene()) {
        return;
    }
    const auto& tasks = app().modules().get<TaskManager>();
    for (const auto& [id, task] : tasks.getTaskDic()) {
        const TaskVo* shown = tasks.getShowMapIconTaskVo(task);
        // The lookup may answer with a different task than the one asked about. An icon is drawn
        // only when it names this same task and its state has an icon, which avoids marking one
        // task through another.
        if (!shown || shown->getTaskId() != task.getTaskId() || !TaskConst::TaskIconCfg(shown->getState())) {
            continue;
        }
        if (auto info = tasks.getSceneInfo(task)) {
            updateTaskIcon(task, shown->getState(), info->sceneId, info->x, info->z);
        }
    }
}

void MiniMapSceneInfoBaseView::deleteTaskIcon(int64_t taskId) {
    auto it = mTaskIcons.find(taskId);
    if (it == mTaskIcons.end()) {
        return;
    }
    // This copy of the pointer keeps the widget alive between leaving the map and entering the
    // pool.
    engine::Widget::Ptr icon = it->second;
    mTaskIcons.erase(it);
    icon->setVisible(false);
    icon->removeFromParent();
    mTaskIconCachePool.push_back(std::move(icon));
}

void MiniMapSceneInfoBaseView::updateTaskIcon(const TaskVo& task, TaskConst::TaskState state, int64_t sceneId,
                                              double x, double z) {
    if (!TaskConst::TaskIconCfg(state) || !mNowMapId || sceneId != *mNowMapId || !drawableScene()) {
        return;
    }
    // Drops the task's previous icon first, so a task has at most one icon on the page.
    deleteTaskIcon(task.getTaskId());
    engine::Widget::Ptr icon;
    if (!mTaskIconCachePool.empty()) {
        icon = mTaskIconCachePool.front();
        mTaskIconCachePool.erase(mTaskIconCachePool.begin());
    } else {
        icon = mTaskIcon->clone();
    }
    mLivethingArea->addChild(icon);
    icon->setVisible(true);
    if (auto picture = std::dynamic_pointer_cast<engine::Picture>(icon)) {
        const std::string texture = app().modules().get<TaskManager>().getMiniMapTaskIcon(task);
        // A pooled icon may still carry another task's picture, so the texture is compared and
        // loaded only when it differs.
        if (picture->getTexture() != texture) {
            picture->loadTexture(texture);
        }
        picture->sizeToImage();
    }
    icon->setPosition(getShowPosByRealPos(x, z));
    mTaskIcons[task.getTaskId()] = std::move(icon);
}

void MiniMapSceneInfoBaseView::onUpdateTaskHanlder() {
    while (!mTaskIcons.empty()) {
        deleteTaskIcon(mTaskIcons.begin()->first);
    }
    showTaskIcons();
    drawPendingTaskPath();
}

void MiniMapSceneInfoBaseView::drawPendingTaskPath() {
    auto& map = app().modules().get<MiniMapManager>();
    if (!map.getTaskInfo()) {
        return;
    }
    // Copied before the reset, which destroys the stored task that getTaskInfo refers to.
    // Resetting before drawing makes each request count once, so a later refresh does not draw the
    // same path again.
    const TaskVo task = *map.getTaskInfo();
    map.resetTaskInfo();
    onUpdateTaskPathHandler(task);
}

// Draws a preview path from the player to the task's place without starting a walk. The dots join
// the same list as those of a running path, so the next checkFindState clears them.
void MiniMapSceneInfoBaseView::onUpdateTaskPathHandler(const TaskVo& task) {
    if (!drawableScene()) {
        return;
    }
    const auto info = app().modules().get<TaskManager>().getSceneInfo(task);
    if (!info) {
        return;
    }
    const engine::Vector3 start = app().modules().get<RoleProxy>().getPosition3D();
    const engine::Vector3 end{info->x, SceneUtil::getSceneHeight(app(), info->x, info->z), info->z};
    const std::vector<engine::Vector3> points = app().modules().get<PathFinder>().findPath(start, end, 0);
    showPathDots(points, 6);
}

// Places a dot on every n-th path point and then on the last one when the count does not divide
// evenly: 8 points with a step of 3 give dots at 0, 3, 6 and 7. An empty path draws nothing, since
// 0 % every is 0 and back() is not reached. The step must not be 0.
void MiniMapSceneInfoBaseView::showPathDots(const std::vector<engine::Vector3>& points, size_t every) {
    const size_t n = points.size();
    for (size_t i = 0; i < n; i += every) {
        const engine::Vector2 at = getShowPosByRealPos(points[i].x, points[i].z);
        showFindPoint(at.x, at.y);
    }
    if (n % every != 0) {
        const engine::Vector2 at = getShowPosByRealPos(points.back().x, points.back().z);
        showFindPoint(at.x, at.y);
    }
}

void MiniMapSceneInfoBaseView::onShowStateChangeHanlder(const MiniMapConsts::BigButtonType& kind) {
    // Circles live in the Exit list, so a change of the Transfer kind has to refresh that list.
    checkTypeIsShow(kind == MiniMapConsts::BigButtonType::Transfer ? MiniMapConsts::BigButtonType::Exit : kind);
}

const std::vector<engine::Widget::Ptr>* MiniMapSceneInfoBaseView::getMarkerList(
    MiniMapConsts::BigButtonType kind) const {
    auto it = mLivethingList.find(kind);
    return it == mLivethingList.end() ? nullptr : &it->second;
}

void MiniMapSceneInfoBaseView::onClickLivethingHandler(MiniMapConsts::BigButtonType list, size_t place) {
    auto it = mLivethingData.find(list);
    if (it == mLivethingData.end() || place >= it->second.size()) {
        return;
    }
    // Copied because the calls below dispatch events, and a listener that rebuilds the markers
    // would destroy the entry in the list.
    const MiniMapSceneThingVo vo = it->second[place];
    using Kind = MiniMapConsts::BigButtonType;
    using Find = FindConst::FIND_TYPE;
    switch (vo.type) {
    case Kind::Boss: autoFindBoss(vo.posX, vo.posY, vo.index); break;
    case Kind::Npc: findElement(vo.posX, vo.posY, Find::Find_Npc, vo.index); break;
    case Kind::Transfer: findElement(vo.posX, vo.posY, Find::Find_Transfer, vo.index); break;
    case Kind::Monster: findElement(vo.posX, vo.posY, Find::Find_Monster, vo.index); break;
    // An exit is walked to as a bare point.
    default: findElement(vo.posX, vo.posY); break;
    }
}

// A boss marker starts an automatic fight at the boss's place instead of a plain walk. The scene
// comes from the model's current map, then from the page's own id, and is 0 when neither is set.
void MiniMapSceneInfoBaseView::autoFindBoss(double x, double z, int64_t thingId) {
    AutoFightVo vo;
    vo.sceneTid = app().modules().get<MiniMapManager>().getNowMapTid().value_or(mNowMapId.value_or(0));
    vo.isMeetFight = true;
    vo.xPos = x;
    vo.yPos = z;
    vo.monsterTid = MonsterTid(thingId);
    const engine::Vector3 at = app().modules().get<RoleProxy>().getPosition3D();
    if (std::hypot(at.x - x, at.z - z) < MoveConst::DEFAULT_INTERACTIVE_CHECK_DIS) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kTooNearText));
    }
    app().globalEvents().dispatchEvent(Event::START_AUTO_FIGHT, std::optional<AutoFightVo>{vo}, std::optional<bool>{});
}

void MiniMapSceneInfoBaseView::updateEffectPoint() {
    // The layer is rebuilt from the model's list each time, so this one method covers added,
    // changed and expired markers.
    removeAllEffectPoint();
    if (!mNowMapId || !drawableScene()) {
        return;
    }
    const engine::Vector3 areaScale = mShowArea->getScale();
    const double k = getEffectPointScale();
    for (const MiniMapManager::EffectPoint& p :
         app().modules().get<MiniMapManager>().getEffectPointListByMapId(*mNowMapId)) {
        const engine::Vector2 at = getShowPosByRealPos(p.pos.x, p.pos.y);
        if (p.type == MiniMapConsts::EffectPointType::Effect) {
            int64_t id = 0;
            // An effect id that does not begin with a number leaves id at 0, since from_chars
            // writes nothing on failure. Trailing text is ignored, so \"12a\" reads as 12.
            std::from_chars(p.effectId.data(), p.effectId.data() + p.effectId.size(), id);
            engine::Widget::Ptr effect = app().modules().get<UIEffectManager>().play(id, mImgMap);
            effect->setPosition(at);
            // Dividing by the area's scale cancels it out: with k = 1 and an area scale of 2 the
            // effect is set to 0.5 and shows at its normal size.
            effect->setScale(k / areaScale.x, k / areaScale.y);
            mEffects.push_back(std::move(effect));
        } else {
            auto picture = engine::Picture::create();
            picture->setAnchorPoint({0.5, 0.5});
            picture->setAlignment(engine::Widget::HAlign::Left, engine::Widget::VAlign::Top);
            picture->loadTexture(p.effectId);
            picture->sizeToImage();
            picture->setPosition(at);
            mImgMap->addChild(picture);
            mEffectPictures.push_back(std::move(picture));
        }
    }
}

void MiniMapSceneInfoBaseView::removeAllEffectPoint() {
    // Effects are handed back to the effect manager, while plain pictures below are simply taken
    // off the map, matching how updateEffectPoint made each of them.
    for (engine::Widget::Ptr& effect : mEffects) {
        UIEffectManager::disposeIfLive(effect);
    }
    mEffects.clear();
    for (const engine::Widget::Ptr& picture : mEffectPictures) {
        picture->removeFromParent();
    }
    mEffectPictures.clear();
}

void MiniMapSceneInfoBaseView::onEffectPointChangeHandler(const int64_t& sceneId) {
    if (mNowMapId && *mNowMapId == sceneId) {
        updateEffectPoint();
    }
}

// Redraws the running path from nothing. Dots and target marks are cleared before the checks, so
// calling this with no path under way is also how they are removed.
void MiniMapSceneInfoBaseView::checkFindState() {
    for (const engine::Widget::Ptr& dot : std::vector<engine::Widget::Ptr>(mFindPointList)) {
        cacheFindPoint(dot);
    }
    mFindPointList.clear();
    mImgTargetPoint->setVisible(false);
    mImgTargetItem->setVisible(false);
    const auto& path = app().modules().get<FindPathManager>();
    if (!path.getIsAutoFindPath() || !drawableScene()) {
        return;
    }
    const std::vector<engine::Vector3>& points = path.getFindPathPoints();
    const size_t n = points.size();
    if (n == 0) {
        return;
    }
    showPathDots(points, 3);
    if (!path.findVo()) {
        return;
    }
    const engine::Vector3& target = path.findVo()->targetPos;
    const engine::Vector2 at = getShowPosByRealPos(target.x, target.z);
    // The first marker standing on the target decides for its list; a hidden one passes on.
    for (MiniMapConsts::BigButtonType kind : MiniMapConsts::getBigBtnList()) {
        auto list = mLivethingList.find(kind);
        if (list == mLivethingList.end()) {
            continue;
        }
        const auto& data = mLivethingData[kind];
        for (size_t i = 0; i < data.size(); ++i) {
            // Exact comparison works for a walk started from a marker, because findElement passes
            // the marker's own coordinates on unchanged. A freely tapped point will normally match
            // none and gets the plain target mark below.
            if (data[i].posX == target.x && data[i].posY == target.z) {
                if (list->second[i]->isVisible()) {
                    mImgTargetItem->setPosition(at);
                    mImgTargetItem->setVisible(true);
                    return;
                }
                break;
            }
        }
    }
    mImgTargetPoint->setPosition(at);
    mImgTargetPoint->setVisible(true);
}

void MiniMapSceneInfoBaseView::showFindPoint(double x, double y) {
    engine::Widget::Ptr dot;
    if (!mFindPointCachePool.empty()) {
        dot = mFindPointCachePool.back();
        mFindPointCachePool.pop_back();
    } else {
        dot = mTemplateImgPoint->clone();
    }
    dot->setPosition(x, y);
    // Dots show only while the page displays the scene the player is in.
    dot->setVisible(mNowMapId && *mNowMapId == service<SceneManager>().curSceneTid());
    mLivethingArea->addChild(dot);
    mFindPointList.push_back(dot);
}

// Removes the dots the player has passed. Dots are stored in path order, so reaching one means the
// earlier ones are behind as well: reaching dot 2 removes dots 0 to 2 and leaves dot 3 as the
// first.
void MiniMapSceneInfoBaseView::removeFindPoint(const engine::Vector3& point) {
    if (!drawableScene()) {
        return;
    }
    const engine::Vector2 at = getShowPosByRealPos(point.x, point.z);
    // Both positions are cut to whole units before the distance is taken, so fractions do not
    // affect the comparison.
    const engine::Vector2 reached{std::floor(at.x), std::floor(at.y)};
    for (size_t i = 0; i < mFindPointList.size(); ++i) {
        const engine::Vector2 p = mFindPointList[i]->getPosition();
        if ((engine::Vector2{std::floor(p.x), std::floor(p.y)} - reached).length() < kStepReachDistance) {
            for (size_t k = 0; k <= i; ++k) {
                cacheFindPoint(mFindPointList[k]);
            }
            mFindPointList.erase(mFindPointList.begin(), mFindPointList.begin() + static_cast<long>(i) + 1);
            break;
        }
    }
    if (mFindPointList.empty()) {
        mImgTargetPoint->setVisible(false);
    }
}

// Hides a dot and puts it into the pool without touching mFindPointList; the caller has to drop it
// from there, or the same widget would be both in use and free.
void MiniMapSceneInfoBaseView::cacheFindPoint(const engine::Widget::Ptr& dot) {
    dot->setVisible(false);
    dot->removeFromParent();
    mFindPointCachePool.push_back(dot);
}

// Gives the scene record only when the page shows the player's current scene and that scene has a
// mapped area. Conversions rely on this check, because without an area they would divide by zero.
const SceneBaseVo* MiniMapSceneInfoBaseView::drawableScene() {
    const SceneBaseVo& scene = service<SceneManager>().curSceneData();
    if (!mNowMapId || scene.getTid() != *mNowMapId) {
        return nullptr;
    }
    if (!MiniMapGeometry::hasArea(scene)) {
        // The insert succeeds only the first time for a scene, so the warning is logged once and
        // not on each refresh.
        if (mWarnedScenes.insert(scene.getTid()).second) {
            log_warn("mini-map of scene without a mapped area: ", scene.getTid());
        }
        return nullptr;
    }
    return &scene;
}

// Projects with the current scene's record and not with mNowMapId, so the result fits this page
// only after drawableScene has accepted the scene.
engine::Vector2 MiniMapSceneInfoBaseView::getShowPosByRealPos(double x, double z) const {
    return MiniMapGeometry::getShowPosByRealPos(service<SceneManager>().curSceneData(), mImgMap->getSize(), x, z);
}

engine::Vector2 MiniMapSceneInfoBaseView::getRealPosByShowPos(double x, double y) const {
    return MiniMapGeometry::getRealPosByShowPos(service<SceneManager>().curSceneData(), mImgMap->getSize(), x, y);
}

// Moves the arrow, turns it, scrolls the view after it and refreshes the enemy markers. Without a
// role nothing changes; without a drawable scene the arrow is hidden and the enemies are left
// alone, since their projection needs a mapped area.
void MiniMapSceneInfoBaseView::checkPos() {
    auto& role = app().modules().get<RoleProxy>();
    if (!role.hasRole()) {
        return;
    }
    const SceneBaseVo* scene = drawableScene();
    if (!scene) {
        mImgPlayerPos->setVisible(false);
        return;
    }
    const engine::Vector3 p = role.getPosition3D();
    const engine::Vector2 at = getShowPosByRealPos(p.x, p.z);
    mImgPlayerPos->setPosition(at);
    const engine::Vector3 d = role.getDirection();
    double angle = 180;
    // Facing +z gives acos(1) = 0, facing +x gives 90 and facing -x gives -90, as the sign of x
    // picks the side. Outside -1 to 1 acos has no result, so the angle stays at 180.
    if (d.z >= -1 && d.z <= 1) {
        angle = std::acos(d.z) * 180 / std::numbers::pi;
        if (d.x < 0) {
            angle = -angle;
        }
    }
    // The picture may be turned against the world, so its rotation is added: facing +x on a map
    // turned by 90 gives 180.
    mImgPlayerPos->setRotation(angle + scene->getMiniMapRotation());
    // The view follows the player only while the map is neither touched nor dragged, so that a
    // refresh does not pull it away from the user.
    if (!mIsInTouch && !mWasMoved) {
        const engine::Size content = mImgMap->getSize();
        mShowArea->setScrollOffset({viewEdge(at.x, mWidth, content.width), viewEdge(at.y, mHeight, content.height)});
    }
    updateEnemyThing();
}

void MiniMapSceneInfoBaseView::updateEnemyThing() {
    const std::vector<Livething*> enemies = app().modules().get<MiniMapManager>().getEnemyThingList();
    const engine::Vector3 areaScale = mShowArea->getScale();
    // An area scale of 2 gives 0.35, which shows as 0.7 after the area's own scaling; an unscaled
    // area keeps markers at full size.
    const engine::Vector2 scale =
        areaScale.x == 1 ? engine::Vector2{1, 1} : engine::Vector2{0.7 / areaScale.x, 0.7 / areaScale.y};
    // The markers share one scale, and those before `mEnemyShown` are on show: a tick touches
    // a marker's scale and visibility only when they change.
    if (scale != mEnemyScale) {
        mEnemyScale = scale;
        for (const engine::Widget::Ptr& w : mEnemyThingList) {
            w->setScale(scale.x, scale.y);
        }
    }
    // One scene frame and picture size for the whole tick.
    const MiniMapGeometry::ShowProjection project(service<SceneManager>().curSceneData(), mImgMap->getSize());
    for (size_t i = 0; i < enemies.size(); ++i) {
        // Markers belong to places in the list and not to enemies: the i-th enemy takes the i-th
        // marker on each tick, and a new copy is made only when the list outgrows the markers made
        // so far.
        if (i == mEnemyThingList.size()) {
            engine::Widget::Ptr copy = mTemplateEnemyBtn->clone();
            copy->setParam("scale_disabled", int64_t{1});
            copy->setScale(scale.x, scale.y);
            copy->setVisible(false);
            // Copies stand in the template's own layer.
            if (auto* layer = mTemplateEnemyBtn->getParent()) {
                layer->addChild(copy);
            }
            // The raw picture pointer stays valid because mEnemyThingList keeps the widget; it is
            // read before the move below empties copy. The unset boss flag makes the first tick
            // load a picture in either case.
            mEnemyMarks.push_back(EnemyMark{0, dynamic_cast<engine::Picture*>(copy.get()), std::nullopt});
            mEnemyThingList.push_back(std::move(copy));
            bindEnemyTap(i);
        }
        const Livething& thing = *enemies[i];
        EnemyMark& mark = mEnemyMarks[i];
        mark.clientId = thing.getClientID();
        const LivethingVo& vo = thing.getVo();
        const engine::Vector3& p = vo.getPosition();
        mEnemyThingList[i]->setPosition(project(p.x, p.z));
        const bool boss = vo.getMonsterType() == LivethingConst::MonsterType::Boss;
        // A marker keeps its picture from tick to tick; only a change reloads it.
        if (mark.picture && mark.boss != boss) {
            mark.picture->loadTexture(boss ? kBossEnemyIcon : kEnemyIcon);
            mark.picture->sizeToImage();
            mark.boss = boss;
        }
    }
    // Only the difference to the last tick is switched: going from 3 to 5 enemies shows places 3
    // and 4, and going from 5 to 3 hides them.
    for (size_t i = mEnemyShown; i < enemies.size(); ++i) {
        mEnemyThingList[i]->setVisible(true);
    }
    for (size_t i = enemies.size(); i < mEnemyShown; ++i) {
        mEnemyThingList[i]->setVisible(false);
    }
    mEnemyShown = enemies.size();
}

// Binds the place and not the enemy, because the marker at that place may stand for someone else
// on the next tick. The handler reads the current client id when the tap comes.
void MiniMapSceneInfoBaseView::bindEnemyTap(size_t place) {
    bindEvent(mEnemyThingList[place], engine::WidgetEvents::Clicked,
              [this, place](const engine::WidgetEvent&) { onClickEnemyHandler(place); });
}

void MiniMapSceneInfoBaseView::onClickEnemyHandler(size_t place) {
    if (place >= mEnemyMarks.size() || !mNowMapId) {
        return;
    }
    // The enemy is looked up again at tap time, as it may have left since the last refresh; then
    // the tap does nothing.
    Livething* thing = service<SceneManager>().getLivethingByClientID(mEnemyMarks[place].clientId);
    if (!thing) {
        return;
    }
    FindVo vo;
    vo.type = FindConst::FIND_TYPE::Find_Point;
    vo.sceneTid = *mNowMapId;
    // The walk goes to where the enemy stands at the moment of the tap, as a fixed point, so it
    // does not follow later movement.
    vo.targetPos = engine::Vector3{thing->getPosition().x, 0, thing->getPosition().z};
    vo.useTransfer = *mNowMapId != service<SceneManager>().curSceneTid();
    app().globalEvents().dispatchEvent(Event::FIND_ELEMENT, vo);
}
