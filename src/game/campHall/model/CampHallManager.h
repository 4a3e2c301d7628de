#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Model.h"

// The faction hall, as far as it is read so far: the names of the personal faction ranks,
// handed in from the rank rows by whoever reads them.
class CampHallManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampHallManager";
    explicit CampHallManager(AppContext& ctx) : Model(ctx) {}

    void setStepName(int64_t rankId, std::string name) { mStepNames[rankId] = std::move(name); }
    // None for a rank id without a row: ids also come from other players' messages.
    std::optional<std::string> getStepName(int64_t rankId) const;

private:
    std::map<int64_t, std::string> mStepNames;
};
