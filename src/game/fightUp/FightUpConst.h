#pragma once

#include "engine/ui/Widget.h"

// The combat-power pop-up's kinds of placement and where each puts the show.
namespace FightUpConst {

// Where the pop-up sits, as the window in front asks through `getFightUpType`.
enum class Type : int {
    Normal = 1,
    Pet = 2,
    Strengthen = 3,
    GrowShield = 4,
    GrowArmor = 5,
    Figure = 6,
};

// The show area's offset from the point of its parent that the alignment names, in design
// units with y down.
struct Pos {
    double x = 0;
    double y = 0;
    engine::Widget::HAlign horizontal = engine::Widget::HAlign::Center;
    engine::Widget::VAlign vertical = engine::Widget::VAlign::Center;
    bool operator==(const Pos&) const = default;
};

// Any value that is no kind places the show as `Normal` does.
constexpr Pos getPosByType(int type) {
    using H = engine::Widget::HAlign;
    using V = engine::Widget::VAlign;
    switch (static_cast<Type>(type)) {
    case Type::Pet: return {-252, -230, H::Center, V::Bottom};
    case Type::Strengthen: return {104, 178, H::Center, V::Center};
    case Type::GrowShield: return {-104, -191, H::Center, V::Bottom};
    case Type::GrowArmor: return {-207, -191, H::Center, V::Bottom};
    case Type::Figure: return {-182, -250, H::Center, V::Bottom};
    case Type::Normal:
    default: return {0, 209, H::Center, V::Center};
    }
}

} // namespace FightUpConst
