#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "game/base/view/ITabPage.h"
#include "game/equip/view/EquipZsLvPage.h"

// The enchant tab of the forge window, on the worn set of tier 2. Its work comes with the
// re-rolling feature; until then it shows its layout.
class EquipEnchantTab : public View, public ITabPage, public EquipZsLvPage {
public:
    GAME_VIEW(EquipEnchantTab, View);
    static constexpr std::string_view kModuleName = "EquipEnchantTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipEnchantTab.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }

    int getZsLv() const override { return 2; }
    std::optional<std::string> getViewTitle() override { return "equipEnchant"; }
    void clearSelectData() override {}
};
