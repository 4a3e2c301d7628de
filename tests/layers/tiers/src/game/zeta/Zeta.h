#pragma once
#include "game/eps/Eps.h"
