#pragma once
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"

// The one-versus-many contest: the nearest attackable robot monster or player.
class OneVsManyAutoFightCtrl : public AutoFightBaseCtrl {
public:
    static constexpr std::string_view kModuleName = "OneVsManyAutoFightCtrl";
    using AutoFightBaseCtrl::AutoFightBaseCtrl;
    Search findMonster() override;
};
