/*
 * Points an arrow at a sub-task's place in the scene and writes how far away it is. Opening the
 * view stores the sub-task and its task id and starts a repeating timer, and each tick works out
 * distance and angle anew from the player's position and the camera's direction. Task events and
 * the main UI's finish event can close the view, as does a tick without a sub-task.
 */
#include "game/mainui/view/MainTaskShowDisView.h"

#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/MathUtil.h"
#include "engine/ui/Label.h"
#include "game/mainui/MainuiEvents.h"
#include "game/role/RoleProxy.h"
#include "game/scene/CameraController.h"
#include "game/scene/SceneUtil.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"

void MainTaskShowDisView::configUI() {
    mIcon = getWidget("imgIcon");
    mDis = getWidget<engine::Label>("labDis");
}

// Rounds up to whole metres: 1234 units give "13m", 1 unit gives "1m", and only 0 gives "0m".
std::string MainTaskShowDisView::distanceText(double distance) {
    return std::to_string(static_cast<int64_t>(std::ceil(distance / kUnitsPerMetre))) + "m";
}

void MainTaskShowDisView::active(const ViewArgs& args) {
    View::active(args);
    const Args& a = args.as<Args>();
    mSubData = a.subData;
    mTaskId = a.taskId;
    // The view can be activated again with new arguments while its timer runs; killing the old one
    // leaves a single refresh loop.
    if (mTimer) {
        killTimer(*mTimer);
    }
    mTimer = setTimer(kRefresh, [this] { refresh(); });
}

bool MainTaskShowDisView::deactive() {
    mSubData.reset();
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
    return View::deactive();
}

void MainTaskShowDisView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&MainTaskShowDisView::onTaskChange>(Event::TASK_OVER);
    addGlobalEventHandler<&MainTaskShowDisView::onTaskChange>(Event::TASK_UPDATE);
    addGlobalEventHandler<&MainTaskShowDisView::onMainUIFinish>(Event::MAIN_UI_FINISH);
}

void MainTaskShowDisView::refresh() {
    if (!mSubData) {
        close();
        return;
    }
    AppContext& ctx = AppContext::current();
    const double x = mSubData->getPosX();
    const double y = mSubData->getPosY();
    // The sub-task has a flat position: its y becomes the z of the 3D point, and the scene's
    // ground height at that place fills in the 3D y.
    const engine::Vector3 target{x, SceneUtil::getSceneHeight(ctx, x, y), y};
    const engine::Vector3 player = ctx.modules().get<RoleProxy>().getPosition3D();
    const double dx = target.x - player.x, dy = target.y - player.y, dz = target.z - player.z;
    // Dropping the fraction first keeps a sliver of a unit from adding a metre: 1200.7 becomes
    // 1200 and shows "12m", where rounding up directly would give "13m".
    const double d = std::floor(std::sqrt(dx * dx + dy * dy + dz * dz));
    const auto* camera = ctx.modules().find<CameraController>();
    // Without a camera controller the view direction is taken to be along negative z.
    const engine::Vector3 view = camera ? camera->getDirection() : engine::Vector3{0, 0, -1};
    const engine::Vector3 toTarget = ExtendMath::get_vector_from_2point(player, target);
    // The angle can be missing; it then counts as 0.
    const double a = ExtendMath::get_angle_by_two_vector(toTarget, view).value_or(0);
    mIcon->setRotation(arrowRotation(a));
    std::static_pointer_cast<engine::Label>(mDis)->setText(distanceText(d));
}

void MainTaskShowDisView::onTaskChange(const TaskVo& task) {
    if (!mSubData || mTaskId == 0) {
        return;
    }
    using TaskConst::TaskState;
    if (task.getState() == TaskState::Fail || task.getState() > TaskState::Finish) {
        close();
        return;
    }
    if (task.getTaskId() != mTaskId) {
        return;
    }
    const auto& subs = task.getSubTaskList();
    const auto index = mSubData->getTaskIndex();
    // The stored index is checked against the updated task's list, so one that is negative or past
    // the end leaves the view open.
    if (index >= 0 && static_cast<size_t>(index) < subs.size() && subs[static_cast<size_t>(index)].getFinish()) {
        close();
    }
}

// The pointer survives this event only if there is a main task whose last sub-task asks for the
// distance display.
void MainTaskShowDisView::onMainUIFinish(const std::optional<bool>&, const bool&) {
    const auto& main = AppContext::current().modules().get<TaskManager>().getMainTaskData();
    if (!main || main->getSubTaskList().empty() || !main->getSubTaskList().back().getShowDis()) {
        close();
    }
}
