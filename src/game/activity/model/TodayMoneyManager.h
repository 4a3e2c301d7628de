#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The daily first recharge, as far as the HUD asks: its button's attention glow.
class TodayMoneyManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TodayMoneyManager";
    struct LocalEvent {
        static constexpr EventName<> ICON_EFFECT_CHANGE{"ICON_EFFECT_CHANGE"};
    };
    explicit TodayMoneyManager(AppContext& ctx) : Model(ctx) {}

    bool getShowMainIconEffect() const { return mShow; }
    // Sends ICON_EFFECT_CHANGE when the flag changes.
    void setShowMainIconEffect(bool show) {
        if (mShow != show) {
            mShow = show;
            dispatchEvent(LocalEvent::ICON_EFFECT_CHANGE);
        }
    }
    void reset() override { mShow = false; }

private:
    bool mShow = false;
};
