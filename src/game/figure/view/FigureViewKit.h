#pragma once
#include <memory>

namespace engine {
class Label;
class Widget;
} // namespace engine

// Small drawing steps the figure windows share.
namespace FigureViewKit {

// The icon and the label side by side, centred together in their container.
void centreWithIcon(engine::Widget& con, engine::Widget& icon, engine::Label& label);

} // namespace FigureViewKit
