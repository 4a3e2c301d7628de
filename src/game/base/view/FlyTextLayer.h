#pragma once

// The screen layer of the floating texts.
class FlyTextLayer {
public:
    // The layer's screen-scale factors, by which floating-text offsets are multiplied.
    static double getScreenScaleX() { return 1; }
    static double getScreenScaleY() { return 1; }
};
