#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// An armour piece of `armorPreSale_config`, on sale from a faction level.
class CampArmorPreSaleVo : public BaseVo {
public:
    explicit CampArmorPreSaleVo(cfg::View row) : BaseVo(std::move(row)) {}

    int64_t getPartyId() const { return getInt("partyId"); }
    int64_t getCampLev() const { return getInt("campLev"); }
    int64_t getItemId() const { return getInt("itemid"); }
    std::string_view getDesc() const { return getString("desc"); }
    int64_t getIcon() const { return getInt("icon"); }
    int64_t getSkillId() const { return getInt("skill"); }
    // A language id shown in place of the faction-level condition; 0: none.
    int64_t getSpecialPartyLandId() const { return getInt("language"); }
};
