/*
 * Combines a row's awards per tier with the attendance it requires and two claim flags.
 */
#pragma once
#include <string_view>

#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneCampRankBaseVo.h"

// A row of `lx_1v1_week_attend_award`: a chest earned by `attend_num` fights today.
class AsynOneVsOneWeekAttendVo : public AsynOneVsOneCampRankBaseVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneWeekAttendVo";
    using AsynOneVsOneCampRankBaseVo::AsynOneVsOneCampRankBaseVo;

    int64_t getAttendNum() const { return getInt("attend_num"); }
    bool getHasGet() const { return mHasGet; }
    void setHasGet(bool v) { mHasGet = v; }
    bool getCanGet() const { return mCanGet; }
    void setCanGet(bool v) { mCanGet = v; }

private:
    // Neither flag is read from the row: both start false and change only through their setters,
    // unlike the required number, which is looked up on each call.
    bool mHasGet = false;
    bool mCanGet = false;
};
