#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/figure/model/vo/FigureRows.h"

// One divine weapon (`grow_right_hand`, `grow_left_hand`): the per-career columns are read
// at the role's career.
class WeaponBaseVo : public BaseVo {
public:
    WeaponBaseVo(int64_t tid, cfg::View row)
        : BaseVo(std::move(row)), mTid(tid), mActiveItems(FigureRows::numbers(this->row(), "active_item")),
          mModels(FigureRows::numbers(this->row(), "model")), mLevelMax(getInt("level_max")),
          mStarMax(getInt("star_max")), mMaterial(getInt("material")), mColor(getInt("color")) {
        if (cfg::View names = this->row().getTable("name")) {
            for (size_t i = 1; i <= names.size(); ++i) {
                mNames.push_back(names.getString(int64_t(i)));
            }
        }
    }

    int64_t getTid() const { return mTid; }
    // The per-career columns at a career; a career without an entry logs its line and answers
    // none.
    std::optional<std::string_view> getNameByCareer(int career) const { return orLog(getName(career), career, 0); }
    std::optional<int64_t> getActiveItemByCareer(int career) const {
        return orLog(getActiveItem(career), career, 1);
    }
    std::optional<int64_t> getModelIdByCareer(int career) const { return orLog(getModel(career), career, 2); }
    int64_t getLvMax() const { return getLevelMax(); }
    int64_t getMaterialTid() const { return getMaterial(); }

    // The same, silent.
    std::optional<std::string_view> getName(int career) const { return FigureRows::byCareer(mNames, career); }
    std::optional<int64_t> getActiveItem(int career) const { return FigureRows::byCareer(mActiveItems, career); }
    std::optional<int64_t> getModel(int career) const { return FigureRows::byCareer(mModels, career); }
    // Read once: the red-point passes read them for every weapon on every bag change.
    int64_t getLevelMax() const { return mLevelMax; }
    int64_t getStarMax() const { return mStarMax; }
    int64_t getMaterial() const { return mMaterial; }
    int64_t getValue() const { return getInt("value"); }
    int64_t getColor() const { return mColor; }
    // The hand, from the tid's hundreds digit.
    int getHand() const { return int(mTid / 100); }

protected:
    // Logs "找不到职业<career>" and the column's words: 0 the name, 1 the activation item, 2 the model.
    static void logNoCareer(int career, int column);
    template <class T>
    static std::optional<T> orLog(std::optional<T> value, int career, int column) {
        if (!value) {
            logNoCareer(career, column);
        }
        return value;
    }

    // A copy of the weapon over the same row, for the owned-weapon record.
    WeaponBaseVo(const WeaponBaseVo& base, int) : WeaponBaseVo(base.getTid(), base.row()) {}

private:
    int64_t mTid;
    std::vector<std::string_view> mNames;
    std::vector<int64_t> mActiveItems;
    std::vector<int64_t> mModels;
    int64_t mLevelMax;
    int64_t mStarMax;
    int64_t mMaterial;
    int64_t mColor;
};
