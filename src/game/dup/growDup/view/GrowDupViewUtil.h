#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color4F.h"

// Small helpers the growth dungeon windows share.
namespace GrowDupViewUtil {

engine::Color4F colour(std::string_view hex);
// A language caption followed by the seconds in full-width parentheses: "text（n s）".
std::string countdownCaption(int64_t languageId, int64_t seconds);

} // namespace GrowDupViewUtil
