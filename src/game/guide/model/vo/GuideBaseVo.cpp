/*
 * Counts and looks up a guide's steps, treating a missing list as empty and numbers below 1 as
 * absent.
 */
#include "game/guide/model/vo/GuideBaseVo.h"

size_t GuideBaseVo::getGuideStepCount() const {
    const cfg::View steps = getGuideStepList();
    return steps ? steps.size() : 0;
}

cfg::View GuideBaseVo::getGuideStep(int64_t stepId) const {
    const cfg::View steps = getGuideStepList();
    return steps && stepId >= 1 ? steps.getTable(stepId) : cfg::View();
}
