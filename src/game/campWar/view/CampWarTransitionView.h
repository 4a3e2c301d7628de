#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "core/common/Timer.h"
#include "core/framework/View.h"

namespace engine {
class Widget;
}

// The attack-defence switch after a faction destroyed the tower: the three factions slide in
// with the destroyer first, an effect plays, and the window closes by itself once the switch
// time of the last notice has passed (checked every second), or by its button.
class CampWarTransitionView : public View {
public:
    GAME_VIEW(CampWarTransitionView, View);
    static constexpr std::string_view kModuleName = "CampWarTransitionView";
    static constexpr const char* UI_FILENAME = "ui/campWar/campWarTransition.ui";
    static constexpr int64_t kEffect = 8509;
    static constexpr double kFadeOut = 0.2;

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    // Fades the show out, then closes.
    void close() override;

    // The factions in showing order: the destroyer first, the other two ascending.
    static std::array<int, 3> campOrder(int destroyer);
    bool isChecking() const { return static_cast<bool>(mEndCheck); }

private:
    void endCheck();
    void layOut();
    void slideIn(const std::shared_ptr<engine::Widget>& w, double from, double to, double over,
                 double moveTime);

    std::shared_ptr<engine::Widget> mShowArea;
    std::shared_ptr<engine::Widget> mBtnGo;
    std::shared_ptr<engine::Widget> mEffectArea;
    std::array<std::shared_ptr<engine::Widget>, 3> mCamps{};
    std::array<std::shared_ptr<engine::Widget>, 2> mInfos{};
    std::array<double, 3> mCampX{};
    std::array<double, 2> mInfoX{};
    std::shared_ptr<engine::Widget> mEffect;
    TimerHandle mEndCheck;
    bool mClosing = false;
};
