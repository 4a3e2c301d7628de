#include "core/global/FeatureRegistry.h"

// The folder holds its constants only so far; the transformation feature enters its rows here.
void registerMakeUp(FeatureRegistry&) {}
