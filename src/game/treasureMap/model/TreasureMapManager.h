#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "core/common/EventName.h"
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

    struct LocalEvent {
        // The factions' damage on the treasure-map boss changed.
        static constexpr EventName<> CAMP_HURT_CHANGE{"CAMP_HURT_CHANGE"};
    };

    explicit TreasureMapManager(AppContext& ctx) : Model(ctx) {}

    // The damage each faction has dealt to the treasure-map boss (faction id to damage), as
    // the boss packets hand it in; sends CAMP_HURT_CHANGE.
    const std::map<int64_t, int64_t>& getBossCampHurtList() const { return mBossCampHurt; }
    void setBossCampHurtList(std::map<int64_t, int64_t> hurt) {
        mBossCampHurt = std::move(hurt);
        dispatchEvent(LocalEvent::CAMP_HURT_CHANGE);
    }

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
    std::map<int64_t, int64_t> mBossCampHurt;
};
