#pragma once
#include <string_view>

#include "core/framework/Model.h"

// The up-quality tab of the build window. Its recipes and red point come with the synthesis
// windows; until then `checkThingTip` has nothing to compute and stores no state, so the tab
// shows only its new-function mark.
class SynthesisEquipUpQualityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SynthesisEquipUpQualityManager";
    explicit SynthesisEquipUpQualityManager(AppContext& ctx) : Model(ctx) {}

    void checkThingTip() {}
};
