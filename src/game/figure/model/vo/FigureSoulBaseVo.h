#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/figure/model/vo/FigureRows.h"

// One soul kind (right hand and wings; key kind 1 to 3): each used soul adds `attr` and
// `spe_attr` once.
class FigureSoulBaseVo : public BaseVo {
public:
    // A cap on used souls from a level on; the server's soul record carries the cap in force.
    struct Limit {
        int64_t max = 0;
        int64_t level = 0;
    };

    FigureSoulBaseVo(int64_t id, cfg::View row)
        : BaseVo(std::move(row)), mId(id), mAttList(FigureRows::attList(this->row(), "attr")),
          mSpeAttList(FigureRows::attList(this->row(), "spe_attr")), mAttDic(FigureRows::attMap(mAttList)),
          mSpeAttDic(FigureRows::attMap(mSpeAttList)), mTid(getInt("tid")) {
        if (cfg::View list = this->row().getTable("limited")) {
            for (size_t i = 1; i <= list.size(); ++i) {
                const cfg::View entry = list.getTable(int64_t(i));
                mLimits.push_back({entry.getInt("max"), entry.getInt("level")});
            }
        }
    }

    int64_t getId() const { return mId; }
    // The soul item.
    int64_t getTid() const { return mTid; }
    const std::vector<Limit>& getLimitList() const { return mLimits; }
    // The ceiling in force at a level: the `max` of the last entry, in list order, whose level
    // is below it; 0 when none is.
    int64_t getMaxCoutByLv(int64_t lv) const {
        int64_t most = 0;
        for (const Limit& limit : mLimits) {
            if (limit.level < lv) {
                most = limit.max;
            }
        }
        return most;
    }
    // The next ceiling: the first entry whose level is above the level; past the last one,
    // the ceiling in force with level 0. An entry of the level itself counts for neither.
    Limit getNextMaxCoutByLv(int64_t lv) const {
        for (const Limit& limit : mLimits) {
            if (limit.level > lv) {
                return limit;
            }
        }
        return {getMaxCoutByLv(lv), 0};
    }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    const std::vector<KeyValueVo>& getSpeAttList() const { return mSpeAttList; }
    const std::map<int64_t, int64_t>& getAttDic() const { return mAttDic; }
    const std::map<int64_t, int64_t>& getSpeAttDic() const { return mSpeAttDic; }

private:
    int64_t mId;
    std::vector<Limit> mLimits;
    std::vector<KeyValueVo> mAttList;
    std::vector<KeyValueVo> mSpeAttList;
    std::map<int64_t, int64_t> mAttDic;
    std::map<int64_t, int64_t> mSpeAttDic;
    int64_t mTid;
};
