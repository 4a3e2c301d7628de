#include "Entry.h"
#include "game/tip/Alert.h"
