#pragma once
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"

// The asynchronous arena and the faction mine: the first living robot, wherever it stands.
class AsynOneVsOneAutoFightCtrl : public AutoFightBaseCtrl {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneAutoFightCtrl";
    using AutoFightBaseCtrl::AutoFightBaseCtrl;
    Search findMonster() override;
};
