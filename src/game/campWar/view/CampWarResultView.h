#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "game/campWar/CampWarController.h"

namespace engine {
class Widget;
}

// The faction scores at the war's end; closing it leads to the award tab.
class CampWarResultView : public View, public CampWarResultShow {
public:
    GAME_VIEW(CampWarResultView, View);
    static constexpr std::string_view kModuleName = "CampWarResultView";
    static constexpr const char* UI_FILENAME = "ui/campWar/campWarResult.ui";
    static constexpr int64_t kEffect = 100305;
    static constexpr double kRevealDelay = 1.5;
    static constexpr double kModalOpacity = 0.4;

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void setModal(bool enabled, bool clickClose, std::optional<double> alpha = std::nullopt) override;

    // Fills items 1..3 from the first entries; items without an entry stay as they are.
    void showResultList(const std::vector<CampWarScoreVo>& list) override;
    bool isRevealPending() const { return static_cast<bool>(mReveal); }

private:
    void onClose();
    void reveal();

    std::shared_ptr<engine::Widget> mShowArea;
    std::shared_ptr<engine::Widget> mEffectUI;
    TimerHandle mReveal;
};
