#pragma once

class EventSet;

// The argument of a renderer component's load-complete event: the component that loaded.
struct AnimationLoadRecord {
    EventSet* target = nullptr;
};
