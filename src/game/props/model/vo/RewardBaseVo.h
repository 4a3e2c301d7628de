#pragma once
#include <cstdint>
#include <optional>

#include "core/framework/BaseVo.h"

// One award row: {tid, num, deadline, bind, sex, job, sort}; a missing field reads 0.
class RewardBaseVo : public BaseVo {
public:
    explicit RewardBaseVo(cfg::View row) : BaseVo(std::move(row)) {}
    int64_t getTid() const { return getInt("tid"); }
    int64_t getNum() const { return getInt("num"); }
    int64_t getBind() const { return getInt("bind"); }
    int64_t getDeadline() const { return getInt("deadline"); }
    int64_t getSex() const { return getInt("sex"); }
    int64_t getJob() const { return getInt("job"); }
    // A sort number a list gives its awards (an award table's cell key); the row's own
    // `sort` until one is given.
    void setSort(int64_t n) { mSort = n; }
    int64_t getSort() const { return mSort ? *mSort : getInt("sort"); }

private:
    std::optional<int64_t> mSort;
};
