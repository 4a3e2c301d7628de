#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/figure/model/FigureConst.h"

class FigureVo;
class WeaponVo;

// The figure folder's small windows, as the line controllers reach them.
namespace FigureWindows {
inline constexpr std::string_view WeaponGainView = "WeaponGainView";
inline constexpr std::string_view WeaponSoulView = "WeaponSoulView";
inline constexpr std::string_view WeaponSpiritView = "WeaponSpiritView";
inline constexpr std::string_view WingGainView = "WingGainView";
inline constexpr std::string_view WingSoulView = "WingSoulView";
} // namespace FigureWindows

// The weapon gain window: shows a newly gained weapon (its own record, apart from the
// model's), the weapon's fight power and its hand.
class IWeaponGainView {
public:
    virtual ~IWeaponGainView() = default;
    virtual void setData(std::shared_ptr<const WeaponVo> weapon, int64_t fight, FigureConst::Weapon hand) = 0;
};

// The wing gain window: shows a newly gained skin and the gain's fight power.
class IWingGainView {
public:
    virtual ~IWingGainView() = default;
    virtual void setData(const FigureVo& skin, int64_t fight) = 0;
};
