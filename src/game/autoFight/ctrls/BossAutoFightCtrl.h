#pragma once
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"

class BossBaseManager;

// The boss modes: follows the mode's target boss, attacking it within reach and walking to
// it while it lives; when it is dead, walks to the first living boss of the selected floor
// (not in the world boss scene, where the player waits for the target to return).
class BossAutoFightCtrl : public AutoFightBaseCtrl {
public:
    static constexpr std::string_view kModuleName = "BossAutoFightCtrl";
    explicit BossAutoFightCtrl(AppContext& ctx) : AutoFightBaseCtrl(ctx) {}

    void start() override;
    void stop() override;
    Search findMonster() override;
    void findMonsterPoint() override;
    // Makes the template the mode's target boss first.
    void startMeet(int64_t monsterTid, double x, double z) override;

protected:
    BossBaseManager* mBossManager = nullptr;
};
