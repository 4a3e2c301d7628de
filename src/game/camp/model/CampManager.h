#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Model.h"

// The faction data, as far as it is read so far: the full names of the factions, handed in
// from the faction introduction rows by whoever reads them.
class CampManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampManager";
    explicit CampManager(AppContext& ctx) : Model(ctx) {}

    void setCampName(int64_t campId, std::string name) { mNames[campId] = std::move(name); }
    // The own faction's when no id is given; "" for an id without a record.
    std::string getCampName(std::optional<int64_t> campId = std::nullopt) const;

private:
    std::map<int64_t, std::string> mNames;
};
