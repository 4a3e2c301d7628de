#pragma once
#include <string_view>

#include "game/base/view/BaseViewT103.h"

// The tries purchase window: two fixed texts and the close button. Nothing opens it yet.
class ColosseumBuyView : public BaseViewT103 {
public:
    GAME_VIEW(ColosseumBuyView, BaseViewT103);
    static constexpr std::string_view kModuleName = "ColosseumBuyView";
    static constexpr const char* UI_FILENAME = "ui/colosseum/colosseumBuy.ui";

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT103::deactive(); }
};
