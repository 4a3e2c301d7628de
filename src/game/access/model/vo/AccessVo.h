#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"

// One where-to-get hint: a row of the `access` table.
class AccessVo : public BaseVo {
public:
    explicit AccessVo(cfg::View row);

    int64_t getId() const { return mId; }
    // The function ids of the features that give the thing, in the table's order.
    const std::vector<int64_t>& getList() const { return mList; }
    std::string_view getTitle() const { return getString("title"); }
    // Rich text; empty for a row without a note.
    std::string_view getDes() const { return getString("text"); }

private:
    int64_t mId;
    std::vector<int64_t> mList;
};
