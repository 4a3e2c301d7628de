#pragma once
#include <optional>
#include <string_view>

#include "game/boss/BossModes.h"

// What the three personal boss modes (ancient prison, heart demon, treasure hunting ground)
// do so far: nothing on entering or leaving their scenes, and back in a normal scene they
// reopen the hub on their own tab.
class PersonalBossController : public BossModeController {
public:
    PersonalBossController(AppContext& ctx, SceneConst::SceneType sceneType);

    void enterBoss(std::optional<SceneConst::SceneType>) override {}
    void exitBoss() override {}
    bool offersOpenView() const override { return true; }
    void openView(SceneConst::SceneType) override;

private:
    SceneConst::SceneType mSceneType;
};

class SingleBossController : public PersonalBossController {
public:
    static constexpr std::string_view kModuleName = "SingleBossController";
    explicit SingleBossController(AppContext& ctx) : PersonalBossController(ctx, SceneConst::SceneType::BossSelf) {}
};

class DemonsController : public PersonalBossController {
public:
    static constexpr std::string_view kModuleName = "DemonsController";
    explicit DemonsController(AppContext& ctx) : PersonalBossController(ctx, SceneConst::SceneType::HeartBoss) {}
};

class TreasureBossController : public PersonalBossController {
public:
    static constexpr std::string_view kModuleName = "TreasureBossController";
    explicit TreasureBossController(AppContext& ctx)
        : PersonalBossController(ctx, SceneConst::SceneType::TreasureBoss) {}
};
