#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/access/model/vo/AccessVo.h"

// The where-to-get hints, read once from the `access` table when the model is made.
class AccessManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AccessManager";
    explicit AccessManager(AppContext& ctx);

    // Null when the table has no such row.
    const AccessVo* getAccessListById(int64_t id) const;
    // The unlocked features first, then the locked ones, each in the given order.
    std::vector<int64_t> sortList(const std::vector<int64_t>& list) const;

private:
    void parseConfigData();

    std::map<int64_t, AccessVo> mAccessDic;
};
