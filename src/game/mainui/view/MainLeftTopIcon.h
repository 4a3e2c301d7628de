#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "game/common/MainUIConst.h"
#include "game/guide/GuideParticipant.h"

namespace engine {
class ProgressBar;
class RichLabel;
class Label;
} // namespace engine

// The HUD's left icon column: event, recharge and feature buttons in the icon lines 1, 2 and 4,
// the fold button, the rebirth and download buttons. It registers its line buttons; which of them
// show and where they sit is the icon controller's. It shows the red points, countdowns, the
// place-boss progress and the attention effects, and carries the first step of two guides.
class MainLeftTopIcon : public View {
public:
    GAME_VIEW(MainLeftTopIcon, View);
    static constexpr std::string_view kModuleName = "MainLeftTopIcon";
    static constexpr const char* UI_FILENAME = "ui/main/mainLeftTop.ui";
    static constexpr int64_t kAttentionEffect = 2302;
    static constexpr int64_t kPlaceBossFullEffect = 1101;
    static constexpr int64_t kNewChapterEffect = 16002;
    static constexpr int64_t kGuideEffect = 3000;
    static constexpr int64_t kRechargeGiftText = 50046;
    static constexpr int64_t kRebirthStageText = 29035;
    static constexpr double kFoldTime = 0.2;

    // A line button and the function it is registered under, in registration order.
    struct LineButton {
        std::string_view widget;
        int64_t functionId;
    };
    static const std::array<LineButton, 15> kLineButtons;

    using View::View;
    ~MainLeftTopIcon() override;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The two place-boss bars for an accumulated time of a maximum: hidden without a maximum;
    // full (both bars hidden) at 100 %; the percentage kept within 0 to 100.
    struct PlaceBossBars {
        bool visible = false;
        bool full = false;
        double bar1 = 0;
        double bar2 = 0;
    };
    static PlaceBossBars placeBossBars(int64_t accumulated, int64_t max);
    // A countdown's rich text for the seconds left.
    static std::string countdownText(int64_t secondsLeft);
    // Where the two row areas stand in a fold state: animated folds go further than instant ones.
    struct FoldPlace {
        double x1 = 0;
        double x2 = 0;
        double opacity = 1;
        double signRotation = 0;
    };
    static FoldPlace foldPlace(MainUIConst::MainIconShrinkState state, double base1, double base2, bool animated);

private:
    struct Effects;
    engine::Widget::Ptr button(std::string_view name) const;
    AppContext& app() const;

    void updateAllRedPoints();
    void updateRechargeRedPoint();
    void updateAccumulationRecharge();
    void updateWelfareRedPoint();
    void updateDownloadRedPoint();
    void onFirstRechargeStatus(const bool& canGet);
    void updateZhuanSheng();
    void updateZhuanShengRedPoint();
    void updateAttention(std::string_view widget, bool show, double d, engine::Widget::Ptr& held);
    void updateFirstRechargeEffect();
    void updateDayFirstRechargeEffect();
    void updateZhuanShengEffect();
    void updateSeenEffects();
    void updatePlaceBoss();
    void showPlaceBossCount();
    void updateNewChapter();
    void updateSkyCountdown();
    void updateTowerCountdown();
    void showSkyLeft();
    void showTowerLeft();
    void updateSevenDayPicture();
    void onModeShrink(const std::optional<bool>& isModeChange);
    void onShrinkChange();
    void applyFold(bool animated, bool modeChange);
    void updateShrinkRedPoint();
    void onShowDownload();
    void onHideDownload();
    void onMenuRedPoint(const int64_t&, const bool&) { updateAllRedPoints(); }
    void onGuidePlaceBoss();
    void onGuideTimeDream();
    // The guide's part of a tap; true when the button's own action is to follow.
    void guideTap(const engine::Widget::Ptr& widget);
    void onTap(std::string_view widget);
    void stopTimer(std::optional<int64_t>& timer);
    void recharge();

    engine::Widget::Ptr mArea1;
    engine::Widget::Ptr mArea2;
    engine::Widget::Ptr mShrinkBtn;
    engine::Widget::Ptr mShrinkSign;
    double mBase1 = 0;
    double mBase2 = 0;
    int64_t mPlaceBossCount = 0;
    int64_t mPlaceBossMax = 0;
    std::optional<int64_t> mPlaceBossTimer;
    std::optional<int64_t> mSkyTimer;
    std::optional<int64_t> mTowerTimer;
    engine::Widget::Ptr mPlaceBossFull;
    engine::Widget::Ptr mNewChapter;
    engine::Widget::Ptr mSkyEffect;
    engine::Widget::Ptr mTowerEffect;
    engine::Widget::Ptr mFirstRechargeEffect;
    engine::Widget::Ptr mDayFirstRechargeEffect;
    engine::Widget::Ptr mZhuanShengEffect;
    std::unique_ptr<GuideParticipant> mGuide;
};
