#pragma once
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"

// Attacks only the boss mode's target boss, walking to it when it is out of reach.
class AsynBossAutoFightCtrl : public AutoFightBaseCtrl {
public:
    static constexpr std::string_view kModuleName = "AsynBossAutoFightCtrl";
    explicit AsynBossAutoFightCtrl(AppContext& ctx) : AutoFightBaseCtrl(ctx) {}

    void start() override { mPreTargetId = 0; }
    void stop() override;
    bool checkChangeTarget() override;
    Search findMonster() override;
    void findMonsterPoint() override;
};
