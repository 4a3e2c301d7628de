#pragma once

// The fly-effect constants.
namespace FlyEffectConst {

// The node of an actor an effect hangs on.
namespace AttachNodeType {
inline constexpr int Chest = 1;
} // namespace AttachNodeType

} // namespace FlyEffectConst
