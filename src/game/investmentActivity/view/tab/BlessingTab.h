#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "engine/audio/SoundHandle.h"

// The blessing: free wishes first with the countdown to the next, then paid ones in gold, up
// to the limit the VIP level raises; each wish plays its effect towards the tavrin-coin entry.
class BlessingTab : public View {
public:
    GAME_VIEW(BlessingTab, View);
    static constexpr std::string_view kModuleName = "BlessingTab";
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/blessingTab.ui";
    static constexpr double kEffectSeconds = 3.2;
    static constexpr int64_t kIdleEffect = 100402;
    static constexpr int64_t kWishEffect = 100401;

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void onRefreshWish();
    // The free-wish countdown from that many seconds (the counters' value; a fraction steps past 0).
    void startFreeCountdown(double seconds);
    bool isCountdownRunning() const { return mCountdown.has_value(); }
    double getCountdownLeft() const { return mLeft; }
    const std::shared_ptr<engine::Widget>& getWishEffect() const { return mWishEffect; }

private:
    void onClickBuy(bool paid);
    void onClickEnd();
    void doAction();
    void endEffectNow();
    void stopCountdown();
    void tickCountdown();

    std::optional<int64_t> mCountdown;
    std::optional<int64_t> mEndTimer;
    double mLeft = 0;
    int64_t mFreeAtStart = 0;
    std::shared_ptr<engine::Widget> mIdleEffect;
    std::shared_ptr<engine::Widget> mWishEffect;
    engine::SoundHandle mSound;
};
