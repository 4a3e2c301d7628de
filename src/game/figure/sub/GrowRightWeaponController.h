/*
 * Adds the soul request and the soul update packet to what the weapon base class shares between
 * the hands; the rest names right-hand packet types and feeds the right manager.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/figure/sub/GrowWeaponController.h"

namespace GrowWeaponProtocol {
// Declared rather than included, so users of this header need not pull in the generated protobuf
// code; the handlers take references and do not need the full types.
class SC_GROW_RIGHT_WEAPON;
class SC_GROW_RIGHT_GAIN_WEAPON;
class SC_GROW_RIGHT_WEAPON_UPDATE;
class SC_GROW_RIGHT_WEAPON_FIGURE;
class SC_GROW_RIGHT_WEAPON_SOUL_UPDATE;
class SC_GROW_RIGHT_WEAPON_FIGHT;
class SC_GROW_RIGHT_UPDATE_SPIRIT;
} // namespace GrowWeaponProtocol

class GrowRightWeaponManager;

// The right-hand divine weapons' packets, both ways.
class GrowRightWeaponController : public GrowWeaponController {
public:
    static constexpr std::string_view kModuleName = "GrowRightWeaponController";
    explicit GrowRightWeaponController(AppContext& ctx) : GrowWeaponController(ctx) {}

private:
    void listNotification() override;
    void registerMsgHandler() override;

    GrowWeaponManager& model() const override;
    // The same object as model(), typed as the right manager for the soul listener and the parse
    // calls.
    GrowRightWeaponManager& right() const;
    void sendActive(int64_t tid) override;
    void sendStarUp(int64_t tid) override;
    void sendLvUp(int64_t tid) override;
    void sendFigure(int64_t tid) override;
    void sendFightCompare(int64_t tid, int type) override;
    void sendSpiritOpr(int pos, int64_t tid, int oper) override;
    // Not routed through a send override, as the base class has no soul request.
    void onReqUseSoul(const int& soulId);

    void onInfo(const GrowWeaponProtocol::SC_GROW_RIGHT_WEAPON& msg);
    void onGain(const GrowWeaponProtocol::SC_GROW_RIGHT_GAIN_WEAPON& msg);
    void onUpdate(const GrowWeaponProtocol::SC_GROW_RIGHT_WEAPON_UPDATE& msg);
    void onFigure(const GrowWeaponProtocol::SC_GROW_RIGHT_WEAPON_FIGURE& msg);
    void onSoulUpdate(const GrowWeaponProtocol::SC_GROW_RIGHT_WEAPON_SOUL_UPDATE& msg);
    void onFight(const GrowWeaponProtocol::SC_GROW_RIGHT_WEAPON_FIGHT& msg);
    void onSpirit(const GrowWeaponProtocol::SC_GROW_RIGHT_UPDATE_SPIRIT& msg);
};
