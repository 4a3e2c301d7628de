#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"

class IGrowthLine;

// The figure tabs' red points, gathered from the growth lines and passed on to the main menu
// and the open window (UPDATE_FIGURE_REDPOINTS).
class FigureMainManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FigureMainManager";
    explicit FigureMainManager(AppContext& ctx) : Model(ctx) {}

    // Its own events: the window raises the first on its return action; nothing listens yet.
    struct EventName {
        static constexpr ::EventName<> RETURN_TO_ADV_VIEW{"RETURN_TO_ADV_VIEW"};     // 1
        static constexpr ::EventName<> UPDATE_REDPOINT_DATA{"UPDATE_REDPOINT_DATA"}; // 2
    };

    // A weapon hand (`LeftWeapon` or `RightWeapon`) reports its flag: the weapon tab is red
    // while either hand is.
    void setWeaponTabRedPoint(int64_t functionId, bool state);
    // Passed on only when it differs from the tab's flag or the tab has none.
    void setRedPointState(int tabType, bool state);
    // The tab's flag, else the new-function flag of its function id.
    bool getRedPointState(int tabType) const;
    const std::map<int, bool>& getAllRedPointState() const { return mRedPointData; }
    // The weapon hands' own flags stay: each hand overwrites its flag with its next report.
    void clearRedPointData() { mRedPointData.clear(); }

    // The growth line of a tab: the wings for 1, the right hand for 3, else the shared base,
    // which has no data.
    IGrowthLine& getManagerByTabType(int tabType) const;

private:
    std::map<int, bool> mRedPointData;
    std::map<int64_t, bool> mWeaponRedDic;
};
