// Its named prerequisite is fine; a folder of its tier that it does not name is not.
#include "game/delta/Delta.h"
#include "game/eta/Eta.h"
