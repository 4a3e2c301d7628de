#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The dungeon hub's model: one red point per hub tab, the main menu's dungeon entry lit while
// any is set, and the 3D model changes the tab pages hand to the hub window.
//
// `clearData` (a restart) forgets the tab points but leaves the trial tower's last pushed
// state as it was, so after a restart the hub learns the tower tab again on its next change.
class TowerMainManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TowerMainManager";
    // The boss of the selected tower floor, with its weapon models (0 when none).
    struct ModelChange {
        int64_t modelId = 0;
        int64_t leftWeaponId = 0;
        int64_t rightWeaponId = 0;
    };
    struct LocalEvent {
        static constexpr EventName<ModelChange> MODEL_CHANGE{"MODEL_CHANGE"};
        static constexpr EventName<> DEL_MODEL{"DEL_MODEL"};
        // The trial tower's red point changed.
        static constexpr EventName<> RED_POINT_CHANGE{"RED_POINT_CHANGE"};
        // Scene model resource url, effect id, node name.
        static constexpr EventName<std::string, int64_t, std::string> DUP_SCENE_CHANGE{"DUP_SCENE_CHANGE"};
        static constexpr EventName<> TOWER_SCENE_CHANGE{"TOWER_SCENE_CHANGE"};
        static constexpr EventName<> DEL_SCENE{"DEL_SCENE"};
    };
    explicit TowerMainManager(AppContext& ctx) : Model(ctx) {}

    // Records a tab's red point (`TowerConst::TabType`); on a change (a first report counts as
    // one, false included) sets the main menu's Dup point and sends the global DUP_RED_UPDATE.
    void setThingTipState(int64_t tabType, bool state);
    // The recorded state, false when never reported.
    bool getThingTipStateByType(int64_t tabType) const;
    // True when any recorded state is true.
    bool getDupRedState() const;
    // Sets the main menu's Dup point to `getDupRedState`.
    void checkDupRedState();
    // Forgets every state; sends nothing and leaves the main menu as it is.
    void clearData() { mThingTips.clear(); }
    void reset() override { clearData(); }

private:
    std::map<int64_t, bool> mThingTips;
};
