#pragma once
#include <cstdint>

class Livething;

// The mech an actor wears in a mech transformation: what it is aimed at. The transformation
// code gives the actor its component; its own behaviour belongs there.
class MakeUpMacheComponent {
public:
    // Aims the mech at the actor (kept by client id; 0 for none).
    void setTarget(const Livething* target);
    int64_t getTargetClientID() const { return mTargetClientID; }

private:
    int64_t mTargetClientID = 0;
};
