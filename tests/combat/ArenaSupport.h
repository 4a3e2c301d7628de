#pragma once
#include <cstdint>
#include <memory>

#include "combat/CombatSupport.h"
#include "game/fight/utils/FightUtil.h"
#include "game/fight/utils/SelectTargetUtil.h"
#include "game/role/PkModeConst.h"
#include "game/role/RoleProxy.h"
#include "game/scene/PathFinder.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/skill/model/SkillManager.h"

// An ordinary field scene (1001) in which the own role (camp 1, PK mode open to all) stands
// at the origin facing +z, and helpers that put monsters and players of camp 2 around it.
struct Arena : CombatScene {
    Arena() {
        scene().setCurSceneBaseVo(SceneBaseVo{1001, SceneConst::SceneType::Normal, false});
        own().setCamp(1);
        own().setPkMode(PkModeConst::PK_MODE_ALL);
        role->setPosition({0, 0, 0});
        role->setDirection({0, 0, 1});
    }

    RoleBaseVo& own() { return app.module<RoleManager>().getRoleBaseVo(); }
    FightUtil& fu() { return app.module<FightUtil>(); }
    SelectTargetUtil& select() { return app.module<SelectTargetUtil>(); }
    PathFinder& pather() { return app.module<PathFinder>(); }
    SkillManager& skills() { return app.module<SkillManager>(); }
    void setScene(SceneConst::SceneType type, bool safe = false) {
        scene().setCurSceneBaseVo(SceneBaseVo{1001, type, safe});
    }

    Livething& monster(int64_t id, engine::Vector3 pos, double volume = 20) {
        auto vo = std::make_unique<MonsterLivethingVo>();
        vo->setID(id);
        vo->setCamp(2);
        vo->setPosition(pos);
        Livething& thing = scene().addSceneObjectData(std::move(vo), LivethingConst::Monster);
        thing.setVolume(volume);
        return thing;
    }
    Livething& player(int64_t id, engine::Vector3 pos, int64_t camp = 2, double volume = 20) {
        auto vo = std::make_unique<PlayerLivethingVo>();
        vo->setID(id);
        vo->setCamp(camp);
        vo->setPosition(pos);
        Livething& thing = scene().addSceneObjectData(std::move(vo), LivethingConst::Player);
        thing.setVolume(volume);
        return thing;
    }
    // A skill with both records, the fight record the own role's and everyone's.
    void skill(SkillBaseVo::Data base, FightSkillVo::Data fight) {
        skills().addSkillBaseVo(base);
        skills().addFightSkillVo(fight);
        skills().addFightSkillVo(fight, true);
    }
    // An enemy skill needing nothing, reaching `radius` around the caster.
    void enemySkill(int64_t id, double radius = 300, SkillConst::AreaType area = SkillConst::AreaType::Circle) {
        SkillBaseVo::Data base;
        base.tid = id;
        base.resultType = SkillConst::ResultType::Enemy;
        base.hudPosition = SkillConst::SkillPos::Skill_1;
        FightSkillVo::Data fight;
        fight.tid = id;
        fight.radius = radius;
        fight.areaType = area;
        skill(base, fight);
    }
};
