#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace EquipWashProtocol {
class SC_EQUIP_QUENCHING;
class SC_EQUIP_QUENCHING_SUIT;
class SC_EQUIP_QUENCHING_SUIT_ATTR;
} // namespace EquipWashProtocol

// Quenching's packets: the tab and the resonance window call the two requests directly; the
// answers go to the quench model, which a restart clears.
class EquipExerciseController : public Controller {
public:
    static constexpr std::string_view kModuleName = "EquipExerciseController";
    static constexpr const char* kResonanceView = "EquipExerciseResonanceView";
    explicit EquipExerciseController(AppContext& ctx) : Controller(ctx) {}

    // The worn piece and the spare pieces given up.
    void onReqQuenChing(int64_t equipId, const std::vector<int64_t>& equipList);
    // (0, 1) the totals; (level, 2) one level.
    void onReqQuenChingSuitAttr(int lv, int type);

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onOpenExerciseResonance();
    void onReqQuenChingSuit();
    void onEquipQuenching(const EquipWashProtocol::SC_EQUIP_QUENCHING& msg);
    void onEquipQuenchingSuit(const EquipWashProtocol::SC_EQUIP_QUENCHING_SUIT& msg);
    void onEquipQuenchingSuitAttr(const EquipWashProtocol::SC_EQUIP_QUENCHING_SUIT_ATTR& msg);
};
