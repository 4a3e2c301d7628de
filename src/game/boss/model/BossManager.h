#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The boss hub, as far as others hear it so far: the boss models announce on it that a boss
// red point changed.
class BossManager : public Model {
public:
    static constexpr std::string_view kModuleName = "BossManager";
    struct LocalEvent {
        static constexpr EventName<> RED_POINT_CHANGE{"RED_POINT_CHANGE"};
    };
    explicit BossManager(AppContext& ctx) : Model(ctx) {}
};
