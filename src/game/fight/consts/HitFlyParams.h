#pragma once
#include <array>
#include <map>
#include <string_view>

// The fling table: the spread of a flung monster's distance (whole percentages over the row's
// distance, lowest and highest) and of its direction (whole degrees, lowest and highest), and
// a row of distance and height per fling type. No rows ship; whoever has them installs them.
struct HitFlyParams {
    static constexpr std::string_view kModuleName = "HitFlyParams";
    struct Row {
        double dis = 0;
        double height = 0;
    };
    struct HitFlyTargetOffsetParams {
        std::array<int, 2> Distance{0, 0};
        std::array<int, 2> Angle{0, 0};
    };
    HitFlyTargetOffsetParams offsets;
    std::map<int, Row> MonsterParams;
};
