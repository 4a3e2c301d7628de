/*
 * Reads the config's award entries once, at construction, into a list that the getters serve.
 */
#include "game/camp/model/vo/CampAssistTypeAwardVo.h"

CampAssistTypeAwardVo::CampAssistTypeAwardVo(int assistType, cfg::View row)
    : BaseVo(std::move(row)), mAssistType(assistType) {
    const cfg::View awards = this->row().getTable("award");
    if (!awards) {
        return;
    }
    for (size_t i = 1; i <= awards.size(); ++i) {
        // Config positions start at 1; one without a table is skipped, so the first stored award
        // may come from a later position.
        if (const cfg::View award = awards.getTable(static_cast<int64_t>(i))) {
            mAwards.emplace_back(award.getInt("tid"), award.getInt("num"));
        }
    }
}

int64_t CampAssistTypeAwardVo::getTid() const { return mAwards.empty() ? 0 : mAwards.front().getKey(); }
int64_t CampAssistTypeAwardVo::getNum() const { return mAwards.empty() ? 0 : mAwards.front().getValue(); }
