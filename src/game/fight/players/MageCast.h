#pragma once
#include <memory>

class Livething;
namespace engine {
class Node;
}

// What the mage's casts share.
namespace MageCast {

// The fire node of the weapon hand by the caster's sex: a woman's right hand when she shows a
// right weapon, anyone else's left hand when it shows a left weapon; null otherwise (also
// without a caster).
std::shared_ptr<engine::Node> weaponNodeBySex(const Livething* caster);

} // namespace MageCast
