#pragma once
#include <array>
#include <optional>

#include "engine/scene/Geometry.h"
#include "game/guide/GuideConst.h"

// What a highlight is shown with: offsets added to the default positions of the four corner
// pieces (entries 1 to 4, at indexes 0 to 3) and of the small arrow (entry 5); an absent entry
// keeps its default.
struct GuideEffectData {
    std::array<std::optional<engine::Vector2>, 5> adjustSize{};
};

// Where the tutorial's pointers stand, as functions of the target, the screen and the boxes.
namespace GuideGeometry {

// The text area of an arrow box before its text is laid out.
inline constexpr engine::Size kTextArea{304, 72};
// The arrow box on a 3D stage rests here in the target's own coordinates.
inline constexpr engine::Vector2 kRest3D{500, 100};
inline constexpr double kSlideSeconds = 0.4;
// One leg of a shake; three away-and-back cycles per shake.
inline constexpr double kShakeDistance = 30;
inline constexpr double kShakeLegSeconds = 0.15;
inline constexpr int kShakeCycles = 3;

// The side of the arrow box: `Left` opens the box right of the target, `Right` left of it.
enum class BoxSide { RightOfTarget, LeftOfTarget };
BoxSide sideOf(GuideConst::DirectionType direction);

// The box's screen position beside a 2D target: the target's screen position and scale, its
// size and the box's size.
engine::Vector2 boxPosition2D(BoxSide side, engine::Vector2 targetScreen, engine::Vector2 screenScale,
                              engine::Size target, engine::Size box);
// Where the sliding part of a 2D box starts: it glides to x 0 from the far side.
double slideStart2D(BoxSide side, double moveAreaWidth);
// Where a 3D box starts its slide to the resting point.
engine::Vector2 slideStart3D(BoxSide side);
// The first leg of a box's shake, away from the target.
double shakeOffset(GuideConst::DirectionType direction);

// The highlight: corner pieces 1 to 4 and the small arrow in the target's coordinates, with
// the adjustments given.
std::array<engine::Vector2, 5> highlightPositions(engine::Size target, const GuideEffectData& data);
// The adjustment of every highlight the tutorial draws.
const GuideEffectData& standardAdjustment();

// The forced-guide mask.
struct HoleRect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    bool isFullSceen = false;
};
struct Panel {
    engine::Vector2 pos;
    engine::Size size;
    bool operator==(const Panel&) const = default;
};
// The four panels around the hole, none where the hole reaches the edge.
struct MaskPanels {
    std::optional<Panel> left;
    std::optional<Panel> right;
    std::optional<Panel> up;
    std::optional<Panel> down;
};
// The hole in screen pixels: x and y floored, w and h scaled by the UI scale and floored.
HoleRect scaledHole(const HoleRect& rect, double uiScale);
MaskPanels maskPanels(const HoleRect& rect, double uiScale, engine::Size screen);

// The mask's arrow side: `Right` 1 stands right of the hole, `Left` 2 left of it.
enum class ArrowDir : int { Right = 1, Left = 2 };
struct ArrowPlacement {
    ArrowDir dir;
    engine::Vector2 pos;
    // Where its sliding part starts before gliding to x 0.
    double slideFrom;
};
ArrowPlacement maskArrow(const HoleRect& rect, double uiScale, engine::Size screen, engine::Size arrow);
// The first leg of the mask arrow's shake, away from the hole.
double maskShakeOffset(ArrowDir dir);

} // namespace GuideGeometry
