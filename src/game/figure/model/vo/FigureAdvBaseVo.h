/*
 * Unpacks a config row into plain fields once, during construction, so the getters only return
 * stored values. The level comes from the caller instead of a column, while the row supplies the
 * two attribute lists, the material, the exp to reach and the unlocks. Both attribute lists go
 * through FigureRows::attList and so keep the row's order.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/figure/model/vo/FigureRows.h"

// One advance level of the wing line ("wing_upgrade"); only the first material counts.
class FigureAdvBaseVo : public BaseVo {
public:
    // The row is moved into the base first, so parsing must go through row() and getInt(); the
    // parameter is already moved from.
    FigureAdvBaseVo(int64_t lv, cfg::View row) : BaseVo(std::move(row)) { parseCfgData(lv); }

    int64_t getLv() const { return mLv; }
    const std::vector<KeyValueVo>& getAttrList() const { return mAttrList; }
    const std::vector<KeyValueVo>& getSpeAttList() const { return mRareList; }
    int64_t getMaterialTid() const { return mMaterialTid; }
    // The exp one material item gives.
    int64_t getMaterialExp() const { return mMaterialExp; }
    int64_t getMaxExp() const { return mMaxExp; }
    int64_t getActiveSkin() const { return mActiveSkin; }
    int64_t getActiveSkill() const { return mActiveSkill; }

private:
    void parseCfgData(int64_t lv) {
        mLv = lv;
        mAttrList = FigureRows::attList(row(), "attr");
        mRareList = FigureRows::attList(row(), "rare_attr");
        // Config lists count from 1. With a missing or empty list, tid and exp both keep their
        // initial 0, and an entry lacking one of the columns gives 0 for that one.
        if (cfg::View list = row().getTable("material"); list && list.size() > 0) {
            const cfg::View first = list.getTable(int64_t(1));
            mMaterialTid = first.has("tid") ? first.getInt("tid") : 0;
            mMaterialExp = first.has("exp") ? first.getInt("exp") : 0;
        }
        mMaxExp = getInt("need_count");
        mActiveSkin = getInt("active_skin");
        mActiveSkill = getInt("skill");
    }

    int64_t mLv = 0;
    std::vector<KeyValueVo> mAttrList;
    std::vector<KeyValueVo> mRareList;
    int64_t mMaterialTid = 0;
    int64_t mMaterialExp = 0;
    int64_t mMaxExp = 0;
    int64_t mActiveSkin = 0;
    int64_t mActiveSkill = 0;
};
