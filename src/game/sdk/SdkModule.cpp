#include <memory>

#include "core/global/FeatureRegistry.h"
#include "game/sdk/SdkState.h"

void registerSdk(FeatureRegistry& r) { r.publish(std::make_unique<SdkState>(r.ctx())); }
