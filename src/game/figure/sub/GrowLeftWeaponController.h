/*
 * Declares the left-hand half of the weapon traffic: overrides that name the left packets for the
 * base class's send templates, and handlers that feed server packets to the left manager. The
 * overrides are private, which does not stop the base class from reaching them through virtual
 * calls.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/figure/sub/GrowWeaponController.h"

namespace GrowWeaponProtocol {
// Forward declarations are enough, as the handlers take these by reference; the generated protobuf
// header is needed where their fields are read.
class SC_GROW_LEFT_WEAPON;
class SC_GROW_LEFT_GAIN_WEAPON;
class SC_GROW_LEFT_WEAPON_UPDATE;
class SC_GROW_LEFT_WEAPON_FIGURE;
class SC_GROW_LEFT_WEAPON_FIGHT;
class SC_GROW_LEFT_UPDATE_SPIRIT;
} // namespace GrowWeaponProtocol

class GrowLeftWeaponManager;

// The left-hand divine weapons' packets, both ways, and the spirit-stone window.
class GrowLeftWeaponController : public GrowWeaponController {
public:
    static constexpr std::string_view kModuleName = "GrowLeftWeaponController";
    explicit GrowLeftWeaponController(AppContext& ctx) : GrowWeaponController(ctx) {}

private:
    void listNotification() override;
    void registerMsgHandler() override;

    GrowWeaponManager& model() const override;
    // The manager is an incomplete type here, so model() cannot narrow its return type to it;
    // left() gives the typed access instead.
    GrowLeftWeaponManager& left() const;
    void sendActive(int64_t tid) override;
    void sendStarUp(int64_t tid) override;
    void sendLvUp(int64_t tid) override;
    void sendFigure(int64_t tid) override;
    void sendFightCompare(int64_t tid, int type) override;
    void sendSpiritOpr(int pos, int64_t tid, int oper) override;
    void onOpenSpiritViewHandler();

    void onInfo(const GrowWeaponProtocol::SC_GROW_LEFT_WEAPON& msg);
    void onGain(const GrowWeaponProtocol::SC_GROW_LEFT_GAIN_WEAPON& msg);
    void onUpdate(const GrowWeaponProtocol::SC_GROW_LEFT_WEAPON_UPDATE& msg);
    void onFigure(const GrowWeaponProtocol::SC_GROW_LEFT_WEAPON_FIGURE& msg);
    void onFight(const GrowWeaponProtocol::SC_GROW_LEFT_WEAPON_FIGHT& msg);
    void onSpirit(const GrowWeaponProtocol::SC_GROW_LEFT_UPDATE_SPIRIT& msg);
};
