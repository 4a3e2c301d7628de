#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One entry of a `be_strong` group: a feature that helps, with its stars and texts.
class BeStrongBaseVo : public BaseVo {
public:
    explicit BeStrongBaseVo(cfg::View row) : BaseVo(std::move(row)) {}

    int64_t getId() const { return getInt("id"); }
    // The function id of the feature the entry leads to.
    int64_t getFunctionId() const { return getInt("module_id"); }
    std::string_view getFunctionName() const { return getString("module_name"); }
    int64_t getStar() const { return getInt("star"); }
    std::string_view getTitle() const { return getString("title"); }
    // Rich text.
    std::string_view getDesc() const { return getString("detailed"); }

    // The key of the last sort of its group.
    int64_t getSortKey() const { return mSortKey; }
    void setSortKey(int64_t key) { mSortKey = key; }

private:
    int64_t mSortKey = 0;
};
