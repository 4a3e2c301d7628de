#pragma once

namespace engine {
class Label;
class Picture;
} // namespace engine
class CampStepVo;

// How a rank is drawn wherever it shows: its step icon, and a label in the step's bitmap font
// of the step letter, the rank's number and the word for rank.
namespace CampStepLabel {

inline constexpr long long kRankWordText = 2031;

void setIcon(engine::Picture& picture, const CampStepVo& rank);
void setName(engine::Label& label, const CampStepVo& rank);

} // namespace CampStepLabel
