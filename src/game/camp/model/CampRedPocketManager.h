#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The faction's red envelopes, as far as the HUD asks: whether a new one waits.
class CampRedPocketManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampRedPocketManager";
    struct LocalEvent {
        static constexpr EventName<> RED_POCKET_NEW{"RED_POCKET_NEW"};
    };
    explicit CampRedPocketManager(AppContext& ctx) : Model(ctx) {}

    bool getHasNew() const { return mHasNew; }
    // Sends RED_POCKET_NEW on every set.
    void setHasNew(bool hasNew) {
        mHasNew = hasNew;
        dispatchEvent(LocalEvent::RED_POCKET_NEW);
    }
    void reset() override { mHasNew = false; }

private:
    bool mHasNew = false;
};
