/*
 * Specialises the toast window by overriding its setup steps alone; pooling and animation stay
 * with the base class.
 */
#pragma once
#include <string_view>

#include "game/message/view/MessageView.h"

// The demon-devour window: toasts without their background, starting at (-310, 373).
class DemonsMessageView : public MessageView {
public:
    GAME_VIEW(DemonsMessageView, MessageView);
    static constexpr std::string_view kModuleName = "DemonsMessageView";
    // The same layout as MessageView, so the base class finds its widgets here too.
    static constexpr const char* UI_FILENAME = "ui/message.ui";
    static constexpr double kStartX = -310;
    static constexpr double kStartY = 373;

    using MessageView::MessageView;
    void configUI() override;
    void active(const ViewArgs& args) override { MessageView::active(args); }
    bool deactive() override { return MessageView::deactive(); }

protected:
    // Reached on each activation through the virtual call in MessageView::active.
    void init() override;
};
