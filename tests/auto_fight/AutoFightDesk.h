/*
 * Extends the fight desk with auto-battle: short access to the managers involved, helpers that
 * start and stop it through bus events as the game does, and probes for the selected target and
 * the player's position. The busText overloads turn recorded events into short text that tests
 * compare.
 */
#pragma once
#include <cmath>
#include <optional>
#include <string>

#include "core/global/GlobalEventSet.h"
#include "fight/FightDesk.h"
#include "game/autoFight/AutoFightController.h"
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/AutoFightManager.h"
#include "game/scene/SceneEvents.h"

inline std::string busText(const BusRecorder&, const Event::UseSkillRecord& r) {
    return "{id " + std::to_string(r.id) + "}";
}
inline std::string busText(const BusRecorder&, const AutoFightVo& vo) {
    return "{tid " + std::to_string(vo.monsterTid.single()) + "}";
}
// Coordinates are cut toward zero, so 199.9 reads as 199 and small position errors can still
// change the text.
inline std::string busText(const BusRecorder&, const FindVo& vo) {
    return "{" + std::to_string(vo.sceneTid) + " " + std::to_string(int(vo.targetPos.x)) + "," +
           std::to_string(int(vo.targetPos.z)) + "}";
}

// The fight desk after the server acknowledged the world entry: auto-battle hears requests.
struct AutoDesk : FightDesk {
    AutoDesk() { bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER); }

    AutoFightController& afc() { return module<AutoFightController>(); }
    AutoFightManager& afm() { return module<AutoFightManager>(); }
    CounterAttackManager& cam() { return module<CounterAttackManager>(); }
    FindPathManager& paths() { return module<FindPathManager>(); }

    // Both values are sent even when absent, as empty optionals.
    void start(std::optional<AutoFightVo> vo = std::nullopt, std::optional<bool> counter = std::nullopt) {
        bus().dispatchEvent(Event::START_AUTO_FIGHT, vo, counter);
    }
    void stop() { bus().dispatchEvent(Event::STOP_AUTO_FIGHT); }
    // A request for the template at the point of the current scene.
    AutoFightVo at(double x, double z, MonsterTid tid = {}, bool meet = false) {
        AutoFightVo vo;
        vo.monsterTid = tid;
        vo.sceneTid = scene().curSceneTid();
        vo.xPos = x;
        // The scene's ground plane is x and z, so the request's y takes the z value.
        vo.yPos = z;
        vo.isMeetFight = meet;
        return vo;
    }
    Livething* selected() { return scene().getSelectTarget(); }
    // Measured on the ground plane; height is ignored.
    double roleDistanceTo(double x, double z) {
        const engine::Vector3 p = module<RoleProxy>().getPosition3D();
        return std::hypot(p.x - x, p.z - z);
    }
};
