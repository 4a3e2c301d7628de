#pragma once
#include <memory>

#include "support/client/ClientFixture.h"

namespace engine {
class Node;
}

// The effect layer's test resources over the shipped ones:
// - effect 1: once, 0.5 s; 2: looping, 1 s a play; 3: looping, scale 75; 4: a file that is
//   not an effect description; 5: looping with the elements "hit_001" and "line"; 6: a
//   looping projectile;
// - the scene effect file "effect/bin/test/scene_loop.effect" (1 s a play) and the empty
//   effect.
FixtureOptions effectRes();

// The loaded client over those resources.
struct EffectClient : ClientFixture {
    EffectClient() : ClientFixture(effectRes(), Start::Loaded) {}
    // A node hanging in the game's scene.
    std::shared_ptr<engine::Node> sceneNode(const char* name = "holder");
};
