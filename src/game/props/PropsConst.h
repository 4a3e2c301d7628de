#pragma once
#include <cstdint>

#include "core/utils/ItemQuality.h"

// The item constants.
namespace PropsConst {

// Item qualities, as item rows carry them; higher is better.
namespace ColorType = ::ItemQuality;

} // namespace PropsConst
