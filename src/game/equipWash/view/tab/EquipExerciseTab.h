#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "game/base/view/ITabPage.h"
#include "game/equip/view/EquipZsLvPage.h"

// The quenching tab of the forge window, on the worn set of tier 3. Its work comes with the
// re-rolling feature; until then it shows its layout.
class EquipExerciseTab : public View, public ITabPage, public EquipZsLvPage {
public:
    GAME_VIEW(EquipExerciseTab, View);
    static constexpr std::string_view kModuleName = "EquipExerciseTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipExerciseTab.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }

    int getZsLv() const override { return 3; }
    std::optional<std::string> getViewTitle() override { return "equipExercise"; }
    void clearSelectData() override {}
};
