/*
 * Keeps the target as an id, so no actor pointer is held.
 */
#include "game/scene/components/MakeUpMacheComponent.h"

#include "game/scene/Livething.h"

void MakeUpMacheComponent::setTarget(const Livething* target) { mTargetClientID = target ? target->getClientID() : 0; }
