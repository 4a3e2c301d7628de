#pragma once

class FeatureRegistry;

// Enters the colosseum's controller, model, packets and views; called by the dungeon folder's
// registration.
void registerColosseum(FeatureRegistry& r);
