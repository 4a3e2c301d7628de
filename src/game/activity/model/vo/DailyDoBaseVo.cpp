/*
 * Copies a row's award list into item and count pairs when the entry is built.
 */
#include "game/activity/model/vo/DailyDoBaseVo.h"

DailyDoBaseVo::DailyDoBaseVo(int64_t functionId, cfg::View row) : BaseVo(std::move(row)), mFunctionId(functionId) {
    // `this->row()`, since the parameter `row` hides the method and was moved from.
    const cfg::View awards = this->row().getTable("active_award");
    for (size_t i = 1; awards && i <= awards.size(); ++i) {
        const cfg::View award = awards.getTable(static_cast<int64_t>(i));
        mAwardList.emplace_back(award.getInt("tid"), award.getInt("num"));
    }
}
