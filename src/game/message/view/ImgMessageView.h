#pragma once
#include <optional>
#include <string_view>

#include "game/message/view/FlyTextQueueView.h"

// The image fly-text window: each entry shows a background and a description picture chosen
// by index; an absent index hides its picture (0 selects picture 0).
class ImgMessageView : public FlyTextQueueView {
public:
    GAME_VIEW(ImgMessageView, FlyTextQueueView);
    static constexpr std::string_view kModuleName = "ImgMessageView";
    static constexpr const char* UI_FILENAME = "ui/imgMessage.ui";
    static constexpr FlyTextLook kLook{
        .fadeIn = 0.3, .rise = 80, .hold = 0.6, .fadeOut = 0.3, .gap = 50, .stepDownOrder = true};

    explicit ImgMessageView(const ViewInit& init) : FlyTextQueueView(init, kLook) {}
    void active(const ViewArgs& args) override { FlyTextQueueView::active(args); }
    bool deactive() override { return FlyTextQueueView::deactive(); }

    // Shows one entry at once.
    void showMessage(std::optional<int> bgIndex, std::optional<int> decIndex);
};
