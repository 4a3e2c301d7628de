#pragma once
#include "core/framework/Model.h"

// The model of the loading screens. Start-up creates it; nothing of it is used yet.
class LoadingManager : public Model {};
