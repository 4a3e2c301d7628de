#include "game/figure/view/FigureViewKit.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace FigureViewKit {

namespace {
constexpr double kIconGap = 8;
} // namespace

void centreWithIcon(engine::Widget& con, engine::Widget& icon, engine::Label& label) {
    const double iconWidth = icon.getSize().width;
    const double total = iconWidth + kIconGap + label.getContentSize().width;
    const double left = std::max(0.0, (con.getSize().width - total) / 2);
    icon.setPosition(left, icon.getPositionY());
    label.setPosition(left + iconWidth + kIconGap, label.getPositionY());
}

} // namespace FigureViewKit
