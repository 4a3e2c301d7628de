#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Color4F.h"

namespace engine::text {

// Where a colour text may carry '#' marks.
enum class HashMarks {
    Leading,  // at most one, in front: "#rrggbb" or "rrggbb"
    Anywhere, // each is dropped wherever it stands: "##rrggbb", "rr#ggbb"
};

// The colour of the first six hexadecimal digits (red, green, blue pairs, either case, each
// pair divided by 255), alpha 1; what follows them is ignored. Nothing when the text, its
// marks dropped, does not begin with six hexadecimal digits.
std::optional<Color4F> readHexColor(std::string_view text, HashMarks marks);

} // namespace engine::text
