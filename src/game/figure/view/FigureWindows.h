#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/figure/model/FigureConst.h"

class WeaponVo;

// The figure folder's small windows, as the line controllers reach them.
namespace FigureWindows {
inline constexpr std::string_view WeaponGainView = "WeaponGainView";
inline constexpr std::string_view WeaponSoulView = "WeaponSoulView";
inline constexpr std::string_view WeaponSpiritView = "WeaponSpiritView";
} // namespace FigureWindows

// The weapon gain window: shows a newly gained weapon (its own record, apart from the
// model's), the weapon's fight power and its hand.
class IWeaponGainView {
public:
    virtual ~IWeaponGainView() = default;
    virtual void setData(std::shared_ptr<const WeaponVo> weapon, int64_t fight, FigureConst::Weapon hand) = 0;
};
