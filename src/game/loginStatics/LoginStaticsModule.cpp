#include "core/global/FeatureRegistry.h"

// The anchors and their event; the controller that uploads the steps joins this folder.
void registerLoginStatics(FeatureRegistry&) {}
