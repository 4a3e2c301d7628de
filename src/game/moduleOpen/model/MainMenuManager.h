#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/moduleOpen/model/vo/MainMenuConfigVo.h"

// The main menu's entries from `mainmenu_cfg` and the red points of the menu by function id.
class MainMenuManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MainMenuManager";
    static constexpr std::string_view kTable = "mainmenu_cfg";
    // The character-growth entries, and the further play modes.
    static constexpr int64_t kTopType = 1;
    static constexpr int64_t kBottomType = 2;

    // Reads the rows from id 1 up to the first missing id.
    explicit MainMenuManager(AppContext& ctx);

    const std::vector<const MainMenuConfigVo*>& getConfigTopDataList() const { return mTop; }
    const std::vector<const MainMenuConfigVo*>& getConfigBottomDataList() const { return mBottom; }
    const std::vector<MainMenuConfigVo>& getConfigAllDataList() const { return mAll; }

    // Announced when it differs from the stored state; a function never set differs from false.
    void setMainMenuRedPointState(int64_t functionId, bool state);
    // A set new-function flag counts as a red point, whatever is stored.
    bool getMainMenuRedPointState(int64_t functionId) const;
    void clearRedPointData() { mRedPoints.clear(); }

private:
    std::vector<MainMenuConfigVo> mAll;
    std::vector<const MainMenuConfigVo*> mTop;
    std::vector<const MainMenuConfigVo*> mBottom;
    std::map<int64_t, bool> mRedPoints;
};
