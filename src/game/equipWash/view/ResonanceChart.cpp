/*
 * Turns a chain of nodes into point coordinates and joining lines in a single pass, each point's x
 * measured from the point before it; a new build discards the previous geometry.
 */
#include "game/equipWash/view/ResonanceChart.h"

#include <cmath>

#include "core/utils/MathUtil.h"

void ResonanceChart::build(std::span<const Node> nodes, double viewHeight) {
    mStep = viewHeight / kStepsPerHeight;
    mPoints.clear();
    mLines.clear();
    mContentWidth = 0;
    for (const Node& n : nodes) {
        Point p{n.index, n.big, kFirstX, double(n.column) * mStep, n.attType};
        if (!mPoints.empty()) {
            const Point& prev = mPoints.back();
            p.x = prev.x + double(n.line) * mStep;
            Line line{n.index, prev.x, prev.y, std::hypot(p.x - prev.x, p.y - prev.y), 0, false};
            // The bearing is taken with y upwards; a widget turns clockwise, its line lying along +x.
            if (std::optional<double> bearing = ExtendMath::get_angle_from_2point(prev, p, true)) {
                line.rotation = *bearing - 90;
                line.visible = true;
            } else {
                line.length = 0;
            }
            mLines.push_back(line);
        }
        mPoints.push_back(p);
    }
    if (!mPoints.empty()) {
        mContentWidth = mPoints.back().x + kEndMargin;
    }
}

const ResonanceChart::Point* ResonanceChart::getPoint(int index) const {
    for (const Point& p : mPoints) {
        if (p.index == index) {
            return &p;
        }
    }
    return nullptr;
}
