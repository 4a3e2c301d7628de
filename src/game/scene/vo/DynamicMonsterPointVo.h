#pragma once

// A point of the scene where monsters come up from time to time; auto-battle walks to the
// points in the order of their priority (smaller first).
struct DynamicMonsterPointVo {
    double x = 0;
    double z = 0;
    int priority = 0;

    struct Pos {
        double x;
        double z;
    };
    Pos getPos() const { return {x, z}; }
    int getPriority() const { return priority; }
};
