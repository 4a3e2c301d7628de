#include "core/global/FeatureRegistry.h"
#include "game/debugTools/DebugController.h"

// The GM tools' controller; its windows come with it.
void registerDebugTools(FeatureRegistry& r) {
    r.protocol("DebugProtocol");
    r.controller<DebugController>();
}
