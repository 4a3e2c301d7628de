/*
 * Listens to JoystickManager and passes steering on to the movement code. Each MOVE event stores a
 * new direction, and STOP halts the role and clears that direction. The listeners are tied to this
 * controller, not to the view, which is opened and closed by name on its own.
 */
#include "game/mainui/subCtr/JoystickController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/AutoFightManager.h"

// Listening starts with construction. A virtual call made here runs this class's version, even if
// a derived class overrides it.
JoystickController::JoystickController(AppContext& ctx) : SubUIBaseController(ctx) { addViewEventListener(); }

void JoystickController::open(View* parent) { ctx().game().ui().open(kView, parent); }

void JoystickController::close() { ctx().game().ui().close(kView); }

void JoystickController::addViewEventListener() {
    auto& joystick = ctx().modules().get<JoystickManager>();
    joystick.addEventListener<&JoystickController::onMove>(JoystickManager::LocalEvent::MOVE, this);
    joystick.addEventListener<&JoystickController::onStop>(JoystickManager::LocalEvent::STOP, this);
}

// Names the same events, handlers and owner as addViewEventListener; keep the two in step, or a
// listener stays behind.
void JoystickController::removeViewEventListener() {
    auto& joystick = ctx().modules().get<JoystickManager>();
    joystick.removeEventListener<&JoystickController::onMove>(JoystickManager::LocalEvent::MOVE, this);
    joystick.removeEventListener<&JoystickController::onStop>(JoystickManager::LocalEvent::STOP, this);
}

// Auto-battle is told to stand back before the direction is saved. A point of (0.6, 0.8) is stored
// as x 0.6, y 0, z 0.8.
void JoystickController::onMove(const JoystickManager::JoystickPoint& point) {
    auto& m = ctx().modules();
    m.get<AutoFightManager>().setIgnoreAutoFight(true);
    // The point's second component is the world's z direction.
    m.get<RoleMoveOperateManager>().save2DMoveDirection(point.point.x, 0, point.point.y);
}

void JoystickController::onStop() {
    auto& m = ctx().modules();
    // During the campfire dance the stop is dropped whole: neither the role's movement nor the
    // saved direction is touched.
    if (m.get<CampfireDanceManager>().getRoleIsDanceing()) {
        return;
    }
    m.get<RoleProxy>().stopMove();
    m.get<RoleMoveOperateManager>().clear2DMoveDirection();
}
