#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Model.h"

// The treasure maps, as far as others ask about them: the dig under way, handed in by
// whoever receives the treasure-map packets.
class TreasureMapManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TreasureMapManager";
    // A dig under way: the map item being dug.
    struct TreasureMapInfo {
        int64_t propsId = 0;
        int64_t propsTid = 0;
    };

    explicit TreasureMapManager(AppContext& ctx) : Model(ctx) {}

    // None while no dig is under way.
    const std::optional<TreasureMapInfo>& getTreasureMapInfo() const { return mInfo; }
    void setTreasureMapInfo(std::optional<TreasureMapInfo> info) { mInfo = info; }
    // Whether a treasure can be dug now (`dailyCheck`: asked for the daily must-do). The dig
    // rules come with the treasure-map feature; until then nothing can be dug.
    bool getCanDigThingTip(bool dailyCheck) const {
        (void)dailyCheck;
        return false;
    }
    void reset() override { mInfo.reset(); }

private:
    std::optional<TreasureMapInfo> mInfo;
};
