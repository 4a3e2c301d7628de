#include "core/common/Timer.h"
