#pragma once
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "game/tip/PropsGrid.h"
#include "game/att/model/vo/KeyValueVo.h"

namespace engine {
class Label;
}

// The notice that a watched item was put up: one at a time, the latest first, each leading to
// the item's listings on its channel; it closes when none is left.
class AuctionFocusShelfView : public View {
public:
    GAME_VIEW(AuctionFocusShelfView, View);
    static constexpr std::string_view kModuleName = "AuctionFocusShelfView";
    static constexpr const char* UI_FILENAME = "ui/auction/auctionFocusShelf.ui";

    using View::View;
    ~AuctionFocusShelfView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // The notice shown, none once the list ran out.
    const std::optional<KeyValueVo>& getNowData() const { return mNowData; }

private:
    // Takes the latest pending notice, or closes.
    void showNext();
    void onClickGoHandler();
    void releaseCell();

    std::optional<KeyValueVo> mNowData;
    // Given back while the pool lives; at shutdown the pool may go first.
    PropsGrid::CellRef mCell;
    std::shared_ptr<engine::Label> mLabName;
};
