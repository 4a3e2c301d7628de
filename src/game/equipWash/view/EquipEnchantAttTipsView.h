#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

namespace engine {
class RichLabel;
} // namespace engine

// The enchant attribute types a position can roll, one line each with a mark on the rare ones,
// by the button that asked, as every tip stands.
class EquipEnchantAttTipsView : public TipsBaseView {
public:
    GAME_VIEW(EquipEnchantAttTipsView, TipsBaseView);
    // Opened as the tip kind of that name.
    static constexpr std::string_view kModuleName = TipsConst::TipsType::EquipEnchantAtt;
    static constexpr const char* UI_FILENAME = "ui/equip/equipEnchantAttTips.ui";
    using Args = TipsConst::EquipEnchantAttData;

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override { TipsBaseView::active(args); }
    bool deactive() override { return TipsBaseView::deactive(); }

    int getPos() const { return mArgs.pos; }
    // The shown lines, in order.
    std::vector<std::string> getLines() const;

protected:
    // Arguments as `TipsHelper::showTips` gives them: the anchor, then the tip's data.
    bool setData(const ViewArgs& args) override;

private:
    Args mArgs;
    std::shared_ptr<engine::Widget> mTemplate;
    std::vector<std::shared_ptr<engine::Widget>> mLines;
};
