#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/tip/TipsConst.h"

namespace engine {
class RichLabel;
} // namespace engine

// The enchant attribute types a position can roll, one line each with a mark on the rare ones,
// beside the button that asked.
class EquipEnchantAttTipsView : public View {
public:
    GAME_VIEW(EquipEnchantAttTipsView, View);
    // Opened as the tip kind of that name.
    static constexpr std::string_view kModuleName = TipsConst::TipsType::EquipEnchantAtt;
    static constexpr const char* UI_FILENAME = "ui/equip/equipEnchantAttTips.ui";
    using Args = TipsConst::EquipEnchantAttData;

    using View::View;
    void configUI() override;
    // Arguments as `TipsHelper::showTips` gives them: the anchor, then the tip's data.
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }

    int getPos() const { return mArgs.pos; }
    // The shown lines, in order.
    std::vector<std::string> getLines() const;

private:
    Args mArgs;
    std::shared_ptr<engine::Widget> mBg;
    std::shared_ptr<engine::Widget> mTemplate;
    std::vector<std::shared_ptr<engine::Widget>> mLines;
};
