#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The colosseum's constants: the stars of a floor and the award show window's tabs.
namespace ColosseumConst {

inline constexpr int MAX_STAR = 3;

// One tab of the award show window: the number of stars whose award it shows.
struct AwardShowTab {
    int64_t type = 0;
    std::string_view viewName;
    int64_t langId = 0;
    // The label's text.
    std::string label() const;
};

namespace AwardShowTabType {
inline constexpr AwardShowTab One{1, "ColosseumAwardShowTab", 80011};
inline constexpr AwardShowTab Two{2, "ColosseumAwardShowTab", 80012};
inline constexpr AwardShowTab Three{3, "ColosseumAwardShowTab", 80013};
} // namespace AwardShowTabType

// A new list: One, Two, Three.
std::vector<AwardShowTab> getAwardShowTabShowList();

} // namespace ColosseumConst
