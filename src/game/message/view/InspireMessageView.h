#pragma once
#include <string>
#include <string_view>

#include "game/message/InspireRecord.h"
#include "game/message/view/FlyTextQueueView.h"

// The inspire window: each entry shows the player's portrait and a line saying that the
// player raised the damage bonus.
class InspireMessageView : public FlyTextQueueView {
public:
    GAME_VIEW(InspireMessageView, FlyTextQueueView);
    static constexpr std::string_view kModuleName = "InspireMessageView";
    static constexpr const char* UI_FILENAME = "ui/campBoss/campBossInspireMessage.ui";
    static constexpr FlyTextLook kLook{.fadeIn = 0.3, .rise = 80, .hold = 0.6, .fadeOut = 0.3, .gap = 48};
    static constexpr int64_t kLineText = 17158;

    explicit InspireMessageView(const ViewInit& init) : FlyTextQueueView(init, kLook) {}
    void active(const ViewArgs& args) override { FlyTextQueueView::active(args); }
    bool deactive() override { return FlyTextQueueView::deactive(); }

    // Shows one inspire at once.
    void showMessage(const InspireRecord& record);
    // The line's markup: the name as written, the bonus in percent in its shortest form.
    static std::string lineOf(const InspireRecord& record);
};
