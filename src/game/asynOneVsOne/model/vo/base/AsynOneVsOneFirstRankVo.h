#pragma once
#include <string_view>

#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneRankBaseVo.h"

// A row of `lx_1v1_first_rank_award`: earned once by a place of at most `need_rank`.
class AsynOneVsOneFirstRankVo : public AsynOneVsOneRankBaseVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneFirstRankVo";
    using AsynOneVsOneRankBaseVo::AsynOneVsOneRankBaseVo;

    int64_t getRank() const { return getInt("need_rank"); }
    bool getHasGet() const { return mHasGet; }
    void setHasGet(bool v) { mHasGet = v; }
    bool getCanGet() const { return mCanGet; }
    void setCanGet(bool v) { mCanGet = v; }

private:
    bool mHasGet = false;
    bool mCanGet = false;
};
