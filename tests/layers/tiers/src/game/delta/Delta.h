#pragma once
#include "game/alpha/Alpha.h"
#include "game/beta/Beta.h"
