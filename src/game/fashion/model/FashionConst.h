#pragma once

// The costumes' constants.
namespace FashionConst {

// Star images in the costume windows; a costume's own highest star comes from its star rows.
inline constexpr int MAX_STAR_NUM = 5;

// The part a costume dresses.
enum class Type { Cloth = 1, Pants = 2, Hair = 3, Head = 4 };

// The kind of an activation.
enum class LimitType { Permanent = 0, Timeliness = 1 };

// The parts in the order of their codes.
inline constexpr Type kTypes[] = {Type::Cloth, Type::Pants, Type::Hair, Type::Head};

} // namespace FashionConst
