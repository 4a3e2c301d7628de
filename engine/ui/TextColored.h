#pragma once
#include "engine/scene/Geometry.h"

namespace engine {

// A widget that shows its text in a colour of its own (labels, rich labels, button titles),
// for code that holds only a widget.
class TextColored {
public:
    virtual ~TextColored() = default;
    virtual Color4F getTextColor() const = 0;
    virtual void setTextColor(Color4F c) = 0;
};

} // namespace engine
