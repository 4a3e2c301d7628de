#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "engine/ui/Widget.h"

// The month-card tab: the platinum card on the left, the black card on the right; buy a card
// not held, the days left of a held one, its daily gift and the countdown to the next gift.
class MoonCardTab : public View {
public:
    GAME_VIEW(MoonCardTab, View);
    static constexpr std::string_view kModuleName = "MoonCardTab";
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/moonCardTab.ui";
    // The month-card tip of the tips service, opened by its view name.
    static constexpr std::string_view kTipsView = "MoonCardTipsView";
    static constexpr int64_t kClaimEffect = 8809;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void refrehPanel();
    // The claim effect of the card's panel: the gems steered to the stored tavrin-coin entry.
    void doAction(int cardType);
    const std::shared_ptr<engine::Widget>& getClaimEffect() const { return mClaimEffect; }
    bool isCountdownRunning(int cardType) const { return mPanels[index(cardType)].timer.has_value(); }

private:
    struct Panel {
        engine::Widget::Ptr root;
        std::optional<int64_t> timer;
        std::shared_ptr<engine::Widget> iconEffect;
    };
    static size_t index(int cardType) { return cardType == 1 ? 0 : 1; }
    void onClickBuy(int cardType);
    void onClickGet(int cardType);
    void onClickHelp();
    void stopCountdown(Panel& panel);
    void tickCountdown(Panel& panel, int64_t nextRefresh);

    std::array<Panel, 2> mPanels;
    std::shared_ptr<engine::Widget> mClaimEffect;
};
