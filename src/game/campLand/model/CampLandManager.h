#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The faction territory, as far as others reach it so far: the event its window hears.
class CampLandManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampLandManager";
    struct LocalEvent {
        // The territory window puts an effect on its shop button.
        static constexpr EventName<> ADD_SHOP_EFFECT{"ADD_SHOP_EFFECT"};
    };
    explicit CampLandManager(AppContext& ctx) : Model(ctx) {}
};
