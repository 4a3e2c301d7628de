#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The geometry of a resonance chain drawn as points joined by lines on a horizontally scrolled
// chart: the quench and the wash resonance windows lay out their levels alike. Coordinates are
// those of the scrolled content, y downwards from its top edge.
class ResonanceChart {
public:
    // What the chart needs of a level.
    struct Node {
        int index = 0;
        bool big = false;
        // Steps from the top of the chart, and from the previous level's point.
        int64_t column = 0;
        int64_t line = 0;
        // The attribute a big point names.
        std::optional<int64_t> attType;
    };
    struct Point {
        int index = 0;
        bool big = false;
        double x = 0;
        double y = 0;
        std::optional<int64_t> attType;
    };
    // The line into level `index`, from the previous point.
    struct Line {
        int index = 0;
        double x = 0;
        double y = 0;
        double length = 0;
        double rotation = 0;
        // A point on top of the previous one gives its line no direction: it is not drawn.
        bool visible = false;
    };

    static constexpr double kFirstX = 80, kEndMargin = 80, kStepsPerHeight = 50;
    // The part of the view in which the can-activate marker may show while the chart scrolls.
    static constexpr double kBandStart = 60, kBandEnd = 597;

    // Lays the nodes out in their order in a view `viewHeight` high.
    void build(std::span<const Node> nodes, double viewHeight);

    double getStep() const { return mStep; }
    const std::vector<Point>& getPoints() const { return mPoints; }
    const std::vector<Line>& getLines() const { return mLines; }
    // The last point's x plus the margin; 0 without points.
    double getContentWidth() const { return mContentWidth; }
    // Null for a level the chart does not have.
    const Point* getPoint(int index) const;
    // Whether a point at `x` lies in the band of a view scrolled to `viewX`.
    static bool inBand(double x, double viewX) { return x >= viewX + kBandStart && x < viewX + kBandEnd; }

private:
    double mStep = 0;
    std::vector<Point> mPoints;
    std::vector<Line> mLines;
    double mContentWidth = 0;
};
