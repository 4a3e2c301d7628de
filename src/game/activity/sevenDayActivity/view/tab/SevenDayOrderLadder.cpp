/*
 * Turns the stage needs and records into the bar length, the scroll row and the reached count that
 * the ladder is drawn from. The functions hold no state and don't call each other. WeaponOrderTab
 * feeds them from one stage list.
 */
#include "game/activity/sevenDayActivity/view/tab/SevenDayOrderLadder.h"

#include <algorithm>

#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"

namespace SevenDayOrderLadder {

// Walks the needs in ascending order, adding whole segments until progress falls inside one. With
// needs {10, 30}, height 100 and progress 20, the first adds 50 and the second (20 - 10) / 20 of
// 100, giving 100 out of at most 150.
double barLength(int64_t progress, const std::vector<int64_t>& needs, double rowHeight) {
    if (needs.empty()) {
        return 0;
    }
    const double p = static_cast<double>(progress);
    double bar = 0;
    for (size_t i = 0; i < needs.size(); ++i) {
        const double segment = i == 0 ? rowHeight / 2 : rowHeight;
        const double from = i == 0 ? 0.0 : static_cast<double>(needs[i - 1]);
        const double to = static_cast<double>(needs[i]);
        if (p > to) {
            bar += segment;
            continue;
        }
        // Keeps a zero or negative width out of the division below: with a first need of 0 and
        // progress 0, the half row counts as filled.
        if (to - from <= 0) {
            if (p >= to) {
                bar += segment;
                continue;
            }
            break;
        }
        bar += std::max(0.0, (p - from) / (to - from)) * segment;
        break;
    }
    const double full = static_cast<double>(needs.size()) * rowHeight - rowHeight / 2;
    return std::min(full, bar);
}

std::optional<int> scrollTarget(const std::vector<SevenDayOrderStageRecord>& stages, int orderState, bool firstOpen) {
    namespace Get = SevenDayActivityConst::GiftGetState;
    int claimable = 0;
    int waiting = 0;
    int notReached = 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        // Counted from 1, so that 0 can mean no such stage was found.
        const int index = static_cast<int>(i) + 1;
        const SevenDayOrderStageRecord& s = stages[i];
        if (claimable == 0 && s.takeState == Get::canGet) {
            claimable = index;
        }
        if (waiting == 0 && orderState == SevenDayActivityConst::OrderOpenState::notGet &&
            s.stage == SevenDayActivityConst::RewardGiftState::oneGiftGet) {
            waiting = index;
        }
        if (notReached == 0 && s.takeState == Get::notGet) {
            notReached = index;
        }
    }
    int target = 0;
    if (claimable > 0) {
        // A claimable stage 4 gives row 3, or row 2 when some stage also waits for the pass.
        target = waiting == 0 ? claimable - 1 : claimable - 2;
    } else if (!firstOpen) {
        return std::nullopt;
    } else {
        target = waiting - 1 > 0 ? waiting - 1 : notReached - 2;
    }
    return std::max(0, target);
}

int reachedCount(int64_t progress, const std::vector<SevenDayOrderStageRecord>& stages) {
    return static_cast<int>(std::count_if(stages.begin(), stages.end(), [progress](const SevenDayOrderStageRecord& s) {
        return progress >= s.progressNeed;
    }));
}

} // namespace SevenDayOrderLadder
