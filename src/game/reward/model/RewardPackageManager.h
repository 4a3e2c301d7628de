#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "core/global/TableLink.h"

class PropsVo;

// The items of an award for display, by award id (a key of `award_config`) or by a table link
// to a row that holds a `list` of award or display rows. Each list is built once from its row
// and handed out as the same immutable list on every call; a caller that changes counts clones
// the items first.
class RewardPackageManager : public Model {
public:
    static constexpr std::string_view kModuleName = "RewardPackageManager";
    using PropsList = std::vector<std::shared_ptr<const PropsVo>>;
    explicit RewardPackageManager(AppContext& ctx) : Model(ctx) {}

    // The award's items in display order; empty for an id the table lacks.
    const PropsList& getPropsVoListById(int64_t awardId);
    // The items of the linked row's `list`; empty, with one warning naming the link, when its
    // table or row is missing.
    const PropsList& getPropsVoListById(const cfg::TableLink& link);
    const PropsList& getPropsVoListById(std::string_view table, int64_t rowId) {
        return getPropsVoListById(cfg::TableLink{std::string(table), rowId});
    }

private:
    std::map<int64_t, PropsList> mPackages;
    std::map<cfg::TableLink, PropsList> mLinked;
};
