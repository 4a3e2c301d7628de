#pragma once
#include <string_view>

#include "core/framework/View.h"
#include "game/tip/TipsConst.h"

// What a faction red-envelope type awards: one item cell per award item, beside the button
// that asked for it.
class CampRedPocketAwardTipsView : public View {
public:
    GAME_VIEW(CampRedPocketAwardTipsView, View);
    // Opened as the tip kind of that name.
    static constexpr std::string_view kModuleName = TipsConst::TipsType::CampRedPocketAwardTips;
    static constexpr const char* UI_FILENAME = "ui/tips/campRedPocketAwardTips.ui";
    static constexpr int kCells = 2;
    using Args = TipsConst::CampRedPocketAwardData;

    using View::View;
    // Arguments as `TipsHelper::showTips` gives them: the anchor, then the tip's data.
    void active(const ViewArgs& args) override;
    bool deactive() override;

    int64_t getType() const { return mArgs.type; }

private:
    Args mArgs;
};
