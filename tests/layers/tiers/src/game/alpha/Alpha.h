#pragma once
// A service that includes the kit: a tier up.
#include "game/beta/Beta.h"
