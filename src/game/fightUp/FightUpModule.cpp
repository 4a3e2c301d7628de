#include "core/global/FeatureRegistry.h"

// The folder holds constants only: it enters nothing.
void registerFightUp(FeatureRegistry&) {}
