#pragma once
// Each of the two names the other: a circle.
#include "game/zeta/Zeta.h"
