#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/mainui/view/sub/TargetHeadBaseView.h"

namespace engine {
class Label;
class ProgressBar;
} // namespace engine

// The head of a boss: a gauge of several bars (the front bar, a trailing shadow that follows
// 0.1 s later, and the under bar in the next lower bar's colour), the percentage, the count
// of bars left, the level with its unit and the name.
class TargetBossHeadView : public TargetHeadBaseView {
public:
    GAME_VIEW(TargetBossHeadView, TargetHeadBaseView);
    static constexpr std::string_view kModuleName = "TargetBossHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/targetBossHead.ui";

    using TargetHeadBaseView::TargetHeadBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override { TargetHeadBaseView::active(args); }
    bool deactive() override;
    void setData(const std::shared_ptr<LivethingVo>& vo) override;

    // The gauge of hit points hp of max in n bars: bars left (the one in progress included),
    // the fill of the bar in progress (0 to 100), and the colour of k bars left (1 to 5).
    struct Gauge {
        int64_t left = 0;
        double pct = 0;
    };
    static Gauge gaugeOf(int64_t hp, int64_t max, int64_t n);
    static int colourOf(int64_t left);
    // hp / max in per cent, half up to two decimals, without trailing zeros.
    static std::string percentText(int64_t hp, int64_t max);

protected:
    void addVoEvent() override;
    void removeVoEvent() override;
    void setHp(bool first);
    void stopDelayCallback();

    std::shared_ptr<engine::ProgressBar> mPbHp1;
    std::shared_ptr<engine::ProgressBar> mPbHpShadow;
    std::shared_ptr<engine::ProgressBar> mPbHp2;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Label> mLabLv;
    std::shared_ptr<engine::Label> mLabHpCount;
    std::shared_ptr<engine::Label> mLabBar;
    int64_t mLastBarNum = 0;
    int64_t mDelayTimeId = 0;

private:
    void onHpChangeHandler() { setHp(false); }
};
