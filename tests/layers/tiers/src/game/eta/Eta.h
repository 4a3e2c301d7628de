#pragma once
// Names delta as a prerequisite and includes nothing of it.
#include "game/alpha/Alpha.h"
