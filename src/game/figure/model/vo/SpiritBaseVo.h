#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/figure/model/vo/FigureRows.h"

// One spirit stone (`grow_*_spirit`, key item tid): its lists in row order, as maps by
// attribute id, and joined for display.
class SpiritBaseVo : public BaseVo {
public:
    SpiritBaseVo(int64_t tid, cfg::View row)
        : BaseVo(std::move(row)), mTid(tid), mAttList(FigureRows::attList(this->row(), "attr")),
          mRareAttList(FigureRows::attList(this->row(), "rare_attr")), mAttDic(FigureRows::attMap(mAttList)),
          mRareAttDic(FigureRows::attMap(mRareAttList)) {
        mAllAttList = mAttList;
        mAllAttList.insert(mAllAttList.end(), mRareAttList.begin(), mRareAttList.end());
    }

    int64_t getTid() const { return mTid; }
    // The UI effect shown on a hole holding the stone.
    int64_t getEffect() const { return getInt("effect"); }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    const std::vector<KeyValueVo>& getRareAttList() const { return mRareAttList; }
    const std::map<int64_t, int64_t>& getAttDic() const { return mAttDic; }
    const std::map<int64_t, int64_t>& getRareAttDic() const { return mRareAttDic; }
    // The attributes, then the special ones.
    const std::vector<KeyValueVo>& getAllAttList() const { return mAllAttList; }

private:
    int64_t mTid;
    std::vector<KeyValueVo> mAttList;
    std::vector<KeyValueVo> mRareAttList;
    std::map<int64_t, int64_t> mAttDic;
    std::map<int64_t, int64_t> mRareAttDic;
    std::vector<KeyValueVo> mAllAttList;
};
