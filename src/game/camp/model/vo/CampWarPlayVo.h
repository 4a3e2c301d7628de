#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// A faction-war rule entry of `war_introduce`: its heading (type) and its place under it
// (sub type, `eml`).
class CampWarPlayVo : public BaseVo {
public:
    CampWarPlayVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    int64_t getType() const { return getInt("type"); }
    std::string_view getTypeName() const { return getString("name"); }
    int64_t getSubType() const { return getInt("eml"); }
    std::string_view getSubTypeName() const { return getString("eml_name"); }
    std::string_view getDesc() const { return getString("describe"); }

private:
    int64_t mId;
};
