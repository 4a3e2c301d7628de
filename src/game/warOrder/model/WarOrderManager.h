#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/warOrder/WarOrderConst.h"

// The war order, as far as the HUD asks: its stage, as the war-order feature sets it from its
// packets.
class WarOrderManager : public Model {
public:
    static constexpr std::string_view kModuleName = "WarOrderManager";
    struct LocalEvent {
        static constexpr EventName<> UPDATE_INFO{"UPDATE_INFO"};
    };
    explicit WarOrderManager(AppContext& ctx) : Model(ctx) {}

    WarOrderConst::State getState() const { return mState; }
    // Sends UPDATE_INFO on every set.
    void setState(WarOrderConst::State state) {
        mState = state;
        dispatchEvent(LocalEvent::UPDATE_INFO);
    }
    void reset() override { mState = WarOrderConst::State::Close; }

private:
    WarOrderConst::State mState = WarOrderConst::State::Close;
};
