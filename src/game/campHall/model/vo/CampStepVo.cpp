/*
 * Turns one rank row into ready values when it is built, so later reads need no table access.
 * Plain columns are copied first, then the optional attribute and font tables are unpacked.
 * Columns the row lacks there leave the member defaults standing.
 */
#include "game/campHall/model/vo/CampStepVo.h"

#include <algorithm>
#include <utility>

namespace {
// A font entry may be written as a number or a text.
std::string textOf(const cfg::View& list, int64_t key) {
    const cfg::Value* v = list.get(key);
    if (v == nullptr) {
        return {};
    }
    if (v->isInt()) {
        return std::to_string(v->intValue());
    }
    return std::string(list.getString(key));
}
} // namespace

CampStepVo::CampStepVo(cfg::View row, PropsList awards) : BaseVo(std::move(row)) {
    mLevel = getInt("level_id");
    mName = std::string(getString("name"));
    mSimpleName = std::string(getString("level_name"));
    mLevelStep = getInt("level_step");
    mIcon = getInt("icon");
    mIconLevel = getInt("icon_level");
    if (mIconLevel == 10) {
        mIconLevel = 0;
    }
    mType = getInt("type");
    mDupFight = getInt("fight");
    mRecoverPhysical = getInt("physical_num");
    mCastPhysical = getInt("consume_physical_num");
    mMaxPhysical = getInt("physical_limit_num");
    mRangePhysical = getInt("range_multiple");
    mNeedLev = getInt("lead_level");
    mNeedDup = getInt("dup_id");
    mNeedTaskId = getInt("task_id");
    // The caller's award list is kept only for a positive award_id; otherwise the list stays
    // empty.
    if (getInt("award_id") > 0) {
        mAwardArr = std::move(awards);
    }
    if (has("attr")) {
        // The qualified call is needed: plain "row" here is the constructor's parameter, already
        // moved from.
        const cfg::View attrs = BaseVo::row().getTable("attr");
        for (size_t i = 1; i <= attrs.size(); ++i) {
            const cfg::View a = attrs.getTable(int64_t(i));
            const int id = int(a.getInt("type"));
            const int64_t val = a.getInt("val");
            mAttrArr.emplace_back(id, val);
            // A repeated id stays twice in the list, while the map keeps its last value.
            mAttrDic[id] = val;
        }
        std::stable_sort(mAttrArr.begin(), mAttrArr.end(),
                         [](const KeyValueVo& a, const KeyValueVo& b) { return a.getKey() < b.getKey(); });
    }
    if (has("font")) {
        const cfg::View font = BaseVo::row().getTable("font");
        // An empty text keeps the default font name; a number such as 10002 becomes "10002".
        if (std::string name = textOf(font, 1); !name.empty()) {
            mFontName = std::move(name);
        }
        if (std::string type = textOf(font, 2); !type.empty()) {
            mFontTyle = std::move(type);
        }
    }
}
