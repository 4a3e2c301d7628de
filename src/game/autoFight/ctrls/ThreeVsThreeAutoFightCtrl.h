#pragma once
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"

// The three-versus-three contest: nothing until 15 s after the round began, then the nearest
// attackable player; with none, the gathering point.
class ThreeVsThreeAutoFightCtrl : public AutoFightBaseCtrl {
public:
    static constexpr std::string_view kModuleName = "ThreeVsThreeAutoFightCtrl";
    static constexpr double kPointX = 31909;
    static constexpr double kPointZ = 70380;
    using AutoFightBaseCtrl::AutoFightBaseCtrl;
    Search findMonster() override;
    void findMonsterPoint() override;
};
