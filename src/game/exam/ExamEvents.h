#pragma once
#include "core/common/EventName.h"

// The personal daily quiz's windows; the function-id link of the quiz sends the first.
namespace Event {

inline constexpr EventName<> OPEN_PERSON_EXAM_VIEW{"OPEN_PERSON_EXAM_VIEW"};
inline constexpr EventName<> OPEN_PERSON_EXAM_RESULT_VIEW{"OPEN_PERSON_EXAM_RESULT_VIEW"};

} // namespace Event
