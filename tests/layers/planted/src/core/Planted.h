#include "game/tip/Alert.h"
