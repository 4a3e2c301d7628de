/*
 * Works out the main window's bar length and the outcome of a challenge click from the arguments
 * alone, with no state kept between calls.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneEnterRules.h"

#include <cstddef>

namespace AsynOneVsOneEnterRules {

// With chests at 5, 10 and 20 fights, only the first claimable and 7 fights today, the fill is 41
// + 95 × 2 / 5 = 79; the third chest adds nothing.
double attendFill(const std::vector<Chest>& chests, int64_t todayFights) {
    double fill = 0;
    int64_t previous = 0;
    bool partDone = false;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const double step = i == 0 ? kFirstStep : kStep;
        const Chest& c = chests[i];
        if (c.canGet) {
            fill += step;
        } else if (!partDone) {
            partDone = true;
            // Rows of equal attend numbers would divide by zero: nothing of that step is covered.
            const int64_t span = c.attendNum - previous;
            if (span > 0 && todayFights > previous) {
                fill += step * double(todayFights - previous) / double(span);
            }
        }
        previous = c.attendNum;
    }
    return fill;
}

Challenge challengeOf(bool hasPanel, bool slotFilled, int64_t attemptsLeft, int64_t tickets) {
    if (!hasPanel || !slotFilled) {
        return Challenge::Nothing;
    }
    return attemptsLeft > 0 || tickets > 0 ? Challenge::Fight : Challenge::Buy;
}

} // namespace AsynOneVsOneEnterRules
