/*
 * Holds the static data of a skin: numeric columns are copied into fields during construction,
 * while the name and description are read from the row on each call. FigureVo derives from it and
 * rebuilds this part from the same tid and row, then adds the server's values on top.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One wing skin of "wing", with the column defaults applied.
class FigureBaseVo : public BaseVo {
public:
    FigureBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)) { parseConfigData(tid); }

    int64_t getTid() const { return mTid; }
    // Returns a view that does not own its text; copy it into a std::string to keep it
    // independently of the row's data.
    std::string_view getName() const { return getString("name"); }
    int getType() const { return mType; }
    int64_t getLvMax() const { return mLvMax; }
    int64_t getActiveItem() const { return mActiveItem; }
    int64_t getModelId() const { return mModelId; }
    std::string_view getDec() const { return getString("dec"); }
    int64_t getStarMax() const { return mStarMax; }
    // Returns the `rank` column, despite the different name.
    int64_t getScoreType() const { return mRank; }
    int64_t getActiveLv() const { return mActiveLv; }
    int64_t getColor() const { return mColor; }
    int64_t getEffectId() const { return mEffectId; }
    // The display scale as a factor.
    double getScale() const { return double(mScale) / 100.0; }

private:
    void parseConfigData(int64_t tid) {
        mTid = tid;
        mType = int(getInt("type"));
        mLvMax = getInt("level_max");
        mActiveItem = getInt("active_item");
        mModelId = getInt("model");
        mStarMax = getInt("star_max");
        mRank = getInt("rank");
        // These four columns may be absent, so each is tested with has() before reading. The
        // fallbacks are level 0, colour 1, effect 0 and scale 100, matching the member
        // initialisers below.
        mActiveLv = has("active_lv") ? getInt("active_lv") : 0;
        mColor = has("color") ? getInt("color") : 1;
        mEffectId = has("effect") ? getInt("effect") : 0;
        // Stored in percent: 150 makes getScale() return 1.5, and the fallback of 100 makes it
        // 1.0, so a skin without the column keeps its size.
        mScale = has("scale") ? getInt("scale") : 100;
    }

    int64_t mTid = 0;
    int mType = 0;
    int64_t mLvMax = 0;
    int64_t mActiveItem = 0;
    int64_t mModelId = 0;
    int64_t mStarMax = 0;
    int64_t mRank = 0;
    int64_t mActiveLv = 0;
    int64_t mColor = 1;
    int64_t mEffectId = 0;
    int64_t mScale = 100;
};
