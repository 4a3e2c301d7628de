#pragma once

// What both flight movers fly by: the node mover of the windows and the projectile effects.
struct FlightTuning {
    // World units per second.
    struct Speed {
        static constexpr double Bullet = 5000;
        static constexpr double Bomb = 1200;
        static constexpr double MagicBall = 1000;
    };
    // A followed target that has moved more than this far from the end point is chased.
    static constexpr double kFollowDistance = 100;
    static constexpr double kFollowCheckPeriod = 0.1;
    // A leg this short or shorter completes at once.
    static constexpr double kInstantLeg = 0.01;
};
