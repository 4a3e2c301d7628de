#pragma once
// The loopback servers live in tools/loopback, where the development server links them too.
#include "loopback/FakeWebBackend.h"
