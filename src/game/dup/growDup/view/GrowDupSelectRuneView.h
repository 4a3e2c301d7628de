#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/View.h"

namespace engine {
class Label;
}

// The rune choice: up to three offered runes as cards, an 8-second countdown, the player's or
// the countdown's pick confirmed and reported a second later, then the window closes.
//
// An empty offer leaves no card to select: the countdown's end then closes the window without
// a choice.
class GrowDupSelectRuneView : public View {
public:
    GAME_VIEW(GrowDupSelectRuneView, View);
    static constexpr std::string_view kModuleName = "GrowDupSelectRuneView";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupSelectRuneView.ui";
    static constexpr int64_t kCountdown = 8;
    static constexpr double kConfirmDelay = 1.0;
    static constexpr int64_t kCaption = 9166;
    static constexpr int64_t kNotSelectedEffect = 8700;
    static constexpr int64_t kConfirmedEffect = 8704;
    static constexpr int64_t kSelectedEffect = 8708;
    static constexpr double kEffectOffsetY = -50;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // The selected card (1-based), none before any.
    std::optional<size_t> selected() const { return mSelected; }
    bool confirmed() const { return mConfirmed; }
    // The effect id playing on each card (0: none).
    std::array<int64_t, 3> cardEffects() const { return mEffectIds; }

private:
    struct Card {
        engine::Widget::Ptr bg;
        engine::Widget::Ptr anchor;
    };
    void select(size_t k);
    void onTapCard(size_t k);
    void onTapBtn();
    void confirm();
    void disposeEffects();
    void playOn(size_t i, int64_t effectId, const engine::Widget::Ptr& parent);
    size_t offered() const;

    std::array<Card, 3> mCards;
    std::shared_ptr<engine::Label> mLabTime;
    engine::Widget::Ptr mBtn;
    std::vector<int64_t> mOffer;
    std::optional<size_t> mSelected;
    bool mConfirmed = false;
    int64_t mTime = 0;
    std::array<std::shared_ptr<engine::Widget>, 3> mEffects;
    std::array<int64_t, 3> mEffectIds{};
    TimerHandle mCountdown, mConfirm;
};
