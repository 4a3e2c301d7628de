// A hub includes anything below it.
#include "game/gamma/Gamma.h"
#include "game/eps/Eps.h"
