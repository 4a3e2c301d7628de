#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"

// The shield service. So far only its event table, whose numbers the armour stages send on
// themselves beside their own events 1 and 2.
class GrowShieldManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GrowShieldManager";
    struct ShieldEvent {
        // A piece of armour has arrived in its close-up; carries the piece index.
        static constexpr int64_t SHOW_SHIELD_INFO = 3;
    };

    explicit GrowShieldManager(AppContext& ctx) : Model(ctx) {}
};
