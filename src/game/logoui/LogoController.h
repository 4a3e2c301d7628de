#pragma once
#include "core/framework/Controller.h"

// The logo screen's controller. Start-up creates it; the logo screen is not shown, and
// nothing else of it is used yet.
class LogoController : public Controller {};
