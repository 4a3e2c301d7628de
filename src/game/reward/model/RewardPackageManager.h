#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Model.h"

class PropsVo;

// The items of an award for display, by award package id or by a pair {award show table,
// row id}. Each list is built once from its row and handed out as the same list on every
// call; a caller that changes counts clones the items first.
class RewardPackageManager : public Model {
public:
    static constexpr std::string_view kModuleName = "RewardPackageManager";
    using PropsList = std::vector<std::shared_ptr<const PropsVo>>;
    explicit RewardPackageManager(AppContext& ctx) : Model(ctx) {}

    // The package's items in display order; empty for a package the table lacks.
    const PropsList& getPropsVoListById(int64_t packageId);
    // The items of row `rowId` of an award show table (its `items` or `list` field).
    const PropsList& getPropsVoListById(std::string_view table, int64_t rowId);

private:
    std::map<int64_t, PropsList> mPackages;
    std::map<std::pair<std::string, int64_t>, PropsList> mShows;
};
