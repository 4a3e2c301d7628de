/*
 * Splits a weapon row into lists indexed by career and leaves the single-value columns to be read
 * on demand. Callers pass the career to each per-career getter and must handle an empty optional,
 * which FigureRows::byCareer returns when the list has no entry for it.
 */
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
    // this->row() is needed because the parameter hides the base's method of that name and has
    // already been moved from.
    WeaponBaseVo(int64_t tid, cfg::View row)
        : BaseVo(std::move(row)), mTid(tid), mActiveItems(FigureRows::numbers(this->row(), "active_item")),
          mModels(FigureRows::numbers(this->row(), "model")) {
        // Without a name table the list stays empty, and getName() returns none for every career.
        if (cfg::View names = this->row().getTable("name")) {
            for (size_t i = 1; i <= names.size(); ++i) {
                mNames.push_back(names.getString(int64_t(i)));
            }
        }
    }

    int64_t getTid() const { return mTid; }
    // Careers count from 1: career 2 reads index 1, while 0 or 4 against three names gives none.
    std::optional<std::string_view> getName(int career) const { return FigureRows::byCareer(mNames, career); }
    // A row with one plain number becomes a list of one, so only career 1 finds an item; models
    // behave the same way.
    std::optional<int64_t> getActiveItem(int career) const { return FigureRows::byCareer(mActiveItems, career); }
    std::optional<int64_t> getModel(int career) const { return FigureRows::byCareer(mModels, career); }
    int64_t getLevelMax() const { return getInt("level_max"); }
    int64_t getStarMax() const { return getInt("star_max"); }
    int64_t getMaterial() const { return getInt("material"); }
    int64_t getValue() const { return getInt("value"); }
    int64_t getColor() const { return getInt("color"); }
    // The hand, from the tid's hundreds digit.
    int getHand() const { return int(mTid / 100); }

private:
    int64_t mTid;
    // Views only, so the config text they point at must outlive this object.
    std::vector<std::string_view> mNames;
    std::vector<int64_t> mActiveItems;
    std::vector<int64_t> mModels;
};
