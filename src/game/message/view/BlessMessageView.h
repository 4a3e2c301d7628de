#pragma once
#include <string_view>

#include "game/message/BlessRecord.h"
#include "game/message/view/FlyTextQueueView.h"

// The blessing window: each entry shows the blesser's name, portrait and blessing, in the left
// half and the right half by turns.
class BlessMessageView : public FlyTextQueueView {
public:
    GAME_VIEW(BlessMessageView, FlyTextQueueView);
    static constexpr std::string_view kModuleName = "BlessMessageView";
    static constexpr const char* UI_FILENAME = "ui/camp/CampPartyBlessing.ui";
    static constexpr FlyTextLook kLook{.fadeIn = 0.6, .rise = 90, .hold = 1, .fadeOut = 0.6, .gap = 90};

    explicit BlessMessageView(const ViewInit& init) : FlyTextQueueView(init, kLook) {}
    void active(const ViewArgs& args) override { FlyTextQueueView::active(args); }
    bool deactive() override { return FlyTextQueueView::deactive(); }

    // Shows one blessing at once.
    void showMessage(const BlessRecord& record);

private:
    // The half the next entry uses: left first. It lives as long as the window.
    bool mIsChange = false;
};
