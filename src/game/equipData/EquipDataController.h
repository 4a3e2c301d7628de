#pragma once
#include <string_view>

#include "core/framework/Controller.h"

namespace EquipDataProtocol {
class SC_EQUIP_DETAIL;
}

// Hands the server's piece records to `EquipDataManager`; they go with the player on a restart.
class EquipDataController : public Controller {
public:
    static constexpr std::string_view kModuleName = "EquipDataController";
    explicit EquipDataController(AppContext& ctx) : Controller(ctx) {}

protected:
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onEquipDetailHandler(const EquipDataProtocol::SC_EQUIP_DETAIL& msg);
};
