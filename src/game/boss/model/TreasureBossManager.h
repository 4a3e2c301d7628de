#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The treasure hunting ground, as far as others ask so far: whether a boss can be called,
// which the mode hands in from the bag's call items.
class TreasureBossManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TreasureBossManager";
    struct LocalEvent {
        static constexpr EventName<> CanFightStateChange{"CanFightStateChange"};
    };
    explicit TreasureBossManager(AppContext& ctx) : Model(ctx) {}

    bool getCanFight() const { return mCanFight; }
    // Whether a treasure level has a red point (and, with checkCanGet, a gift can be
    // claimed); no level holds one until the levels come with the mode.
    bool getHasRedPoint(bool /*checkCanGet*/ = true) const { return false; }
    // Sends CanFightStateChange when the flag changes.
    void setCanFight(bool canFight) {
        if (mCanFight != canFight) {
            mCanFight = canFight;
            dispatchEvent(LocalEvent::CanFightStateChange);
        }
    }
    void reset() override { mCanFight = false; }

private:
    bool mCanFight = false;
};
