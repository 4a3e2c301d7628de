/*
 * Holds the placement arithmetic for the guide windows, free of widgets and stored state. One
 * group places the arrow box beside its target and the highlight pieces around it; the other cuts
 * the mask into panels around a hole and sets the arrow next to it. Both mask functions go through
 * scaledHole, so panels and arrow agree on the hole's edges.
 */
#include "game/guide/view/GuideGeometry.h"

#include <algorithm>
#include <cmath>

namespace GuideGeometry {

// Right puts the box to the left of the target; the other directions, SingleBoss among them, put
// it to the right.
BoxSide sideOf(GuideConst::DirectionType direction) {
    return direction == GuideConst::DirectionType::Right ? BoxSide::LeftOfTarget : BoxSide::RightOfTarget;
}

engine::Vector2 boxPosition2D(BoxSide side, engine::Vector2 targetScreen, engine::Vector2 screenScale,
                              engine::Size target, engine::Size box) {
    // Sizes are scaled to screen units, the target position already is. With the target at x 100
    // and 80 wide, a box 200 wide and scale 0.5, the right side gives 140 and the left side 0.
    const double x = side == BoxSide::RightOfTarget ? targetScreen.x + target.width * screenScale.x
                                                    : targetScreen.x - box.width * screenScale.x;
    return {x, targetScreen.y + (target.height - box.height) * screenScale.y / 2};
}

double slideStart2D(BoxSide side, double moveAreaWidth) {
    return side == BoxSide::RightOfTarget ? moveAreaWidth : -moveAreaWidth;
}

engine::Vector2 slideStart3D(BoxSide side) {
    return side == BoxSide::RightOfTarget ? engine::Vector2{1000, kRest3D.y} : engine::Vector2{0, kRest3D.y};
}

double shakeOffset(GuideConst::DirectionType direction) {
    return direction == GuideConst::DirectionType::Right ? -kShakeDistance : kShakeDistance;
}

// Entries 0 to 3 are the corners and entry 4 is the arrow; absent adjustments leave the base
// point. For a 100 by 50 target, the standard adjustment moves the first corner from (70, 60) to
// (52, 50) and the arrow from (-10, 25) to (-50, 30).
std::array<engine::Vector2, 5> highlightPositions(engine::Size target, const GuideEffectData& data) {
    std::array<engine::Vector2, 5> at{{{70, 60},
                                       {target.width + 40, 60},
                                       {target.width + 40, target.height + 40},
                                       {70, target.height + 40},
                                       {-10, target.height / 2}}};
    for (size_t i = 0; i < at.size(); ++i) {
        if (const auto& adjust = data.adjustSize[i]) {
            at[i] = {at[i].x + adjust->x, at[i].y + adjust->y};
        }
    }
    return at;
}

const GuideEffectData& standardAdjustment() {
    static const GuideEffectData kStandard{{{engine::Vector2{-18, -10}, engine::Vector2{10, -8}, engine::Vector2{8, 10},
                                             engine::Vector2{-20, 8}, engine::Vector2{-40, 5}}}};
    return kStandard;
}

// Only the size is scaled, because x and y are already screen pixels. At scale 1.5, a hole at
// (10.7, 20.2) sized 100 by 41 becomes (10, 20) sized 150 by 61.
HoleRect scaledHole(const HoleRect& rect, double uiScale) {
    return {std::floor(rect.x), std::floor(rect.y), std::floor(rect.w * uiScale), std::floor(rect.h * uiScale),
            rect.isFullSceen};
}

MaskPanels maskPanels(const HoleRect& rect, double uiScale, engine::Size screen) {
    const double W = screen.width, H = screen.height;
    MaskPanels panels;
    // One panel covers everything and the other three stay absent, so there is no hole.
    if (rect.isFullSceen) {
        panels.left = Panel{{0, 0}, {W, H}};
        return panels;
    }
    // Left and right take the full height, up and down only the hole's width, so the panels meet
    // without overlapping. On a 1000 by 600 screen, a scaled hole at (200, 100) sized 300 by 50
    // gives left 200 wide, right from x 500, up 100 high and down from y 150.
    const HoleRect r = scaledHole(rect, uiScale);
    if (r.x > 0) {
        panels.left = Panel{{0, 0}, {r.x, H}};
    }
    if (r.x + r.w <= W) {
        panels.right = Panel{{r.x + r.w, 0}, {W - r.x - r.w, H}};
    }
    if (r.y > 0) {
        panels.up = Panel{{r.x, 0}, {r.w, r.y}};
    }
    if (r.y + r.h <= H) {
        panels.down = Panel{{r.x, r.y + r.h}, {r.w, H - r.y - r.h}};
    }
    return panels;
}

ArrowPlacement maskArrow(const HoleRect& rect, double uiScale, engine::Size screen, engine::Size arrow) {
    const HoleRect r = scaledHole(rect, uiScale);
    const double aw = arrow.width * uiScale, ah = arrow.height * uiScale;
    // A hole that starts exactly at the middle gets its arrow on the right.
    const ArrowDir dir = r.x > screen.width / 2 ? ArrowDir::Left : ArrowDir::Right;
    // Centres the arrow on the hole's height, then limits y to the range from minus half the
    // arrow's height to the screen height.
    double y = r.y + r.h / 2 - ah / 2;
    if (y <= -ah / 2) {
        y = -ah / 2;
    } else if (y > screen.height) {
        y = screen.height;
    }
    const double x = dir == ArrowDir::Left ? r.x - aw : r.x + r.w;
    // The slide starts one scaled arrow width further out on the arrow's own side and ends at 0.
    return {dir, {x, y}, dir == ArrowDir::Left ? -aw : aw};
}

double maskShakeOffset(ArrowDir dir) { return dir == ArrowDir::Right ? kShakeDistance : -kShakeDistance; }

} // namespace GuideGeometry
