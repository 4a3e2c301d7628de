#pragma once
#include "game/scene/Livething.h"

// The tutorial's constants, as far as their callers use them so far.
namespace GuideConst {

// The side of a speech bubble: the bubble service's own values.
using DirectionType = Livething::TalkSide;

} // namespace GuideConst
