#pragma once
#include <cstdint>

// The item constants. Item rows carry their quality as one of these numbers; higher is better.
struct PropsConst {
    struct ColorType {
        static constexpr int64_t WHITE = 1;
        static constexpr int64_t GREEN = 2;
        static constexpr int64_t BLUE = 3;
        static constexpr int64_t PURPLE = 4;
        static constexpr int64_t ORANGE = 5;
        static constexpr int64_t RED = 6;
    };
};
