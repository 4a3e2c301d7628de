#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"
#include "game/activity/model/vo/MainUIActivityVo.h"

// One row of `strange_meet`: the configuration of a random encounter, keyed by its id (a
// function id).
class TavrinBaseVo : public MainUIActivityVo, public BaseVo {
public:
    TavrinBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)) { setId(id); }

    int64_t getId() const { return MainUIActivityVo::getId(); }
    std::string_view getName() const { return text("name"); }
    // The trigger condition.
    std::string_view getFactor() const { return text("factor"); }
    std::string_view getLimitDec() const { return text("limit"); }
    std::string_view getDec() const { return text("dec"); }
    int64_t getSortId() const { return row() ? getInt("sort_id") : 0; }
    // The award package shown; its items come from the award packages.
    int64_t getActiveAward() const { return row() ? getInt("active_award") : 0; }
    // {icon number, label} pairs.
    cfg::View getDropTypeArr() const { return row() ? row().getTable("drop_type") : cfg::View{}; }

protected:
    // A record without configuration.
    TavrinBaseVo() : BaseVo(cfg::View{}) {}

private:
    std::string_view text(std::string_view field) const { return row() ? getString(field) : std::string_view{}; }
};
