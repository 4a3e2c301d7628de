#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The shield service: its event table, whose numbers the armour stages send on themselves
// beside their own events 1 and 2, and what of the shield can level up now, handed in by
// whoever holds the shield records.
class GrowShieldManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GrowShieldManager";
    struct LocalEvent {
        // The shield information arrived.
        static constexpr EventName<> INIT_SHIELD_INFO{"INIT_SHIELD_INFO"};
        // The number of activated shields changed.
        static constexpr EventName<> UPDATE_ACTIVE_NEW_GROW_SHIELD{"UPDATE_ACTIVE_NEW_GROW_SHIELD"};
    };
    struct ShieldEvent {
        // A piece of armour has arrived in its close-up; carries the piece index.
        static constexpr int64_t SHOW_SHIELD_INFO = 3;
    };

    explicit GrowShieldManager(AppContext& ctx) : Model(ctx) {}

    // The shield information: what can level up now, by id; sends INIT_SHIELD_INFO.
    void setShieldInfo(std::map<int64_t, int64_t> canLvUpData) {
        mCanLvUpData = std::move(canLvUpData);
        dispatchEvent(LocalEvent::INIT_SHIELD_INFO);
    }
    // Empty while nothing can level up.
    const std::map<int64_t, int64_t>& getCanLvUpData() const { return mCanLvUpData; }

    // How long the shield lasts once cast, seconds; handed in by whoever holds its table.
    void setLastTime(double seconds) { mLastTime = seconds; }
    double getLastTime() const { return mLastTime; }
    // How many shields the player has activated; sends UPDATE_ACTIVE_NEW_GROW_SHIELD.
    void setActivedShieldCount(int64_t count) {
        mActivedShieldCount = count;
        dispatchEvent(LocalEvent::UPDATE_ACTIVE_NEW_GROW_SHIELD);
    }
    int64_t getActivedShieldCount() const { return mActivedShieldCount; }

private:
    double mLastTime = 0;
    int64_t mActivedShieldCount = 0;
    std::map<int64_t, int64_t> mCanLvUpData;
};
