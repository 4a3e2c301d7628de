#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"
#include "game/common/view3D/View3DSouldCardBossModelComponent.h"

// The boss windows' monster showcase: one monster body with a weapon in each hand, seen
// through its camera preset. It is the soul-card boss stage under the boss windows' own
// construction record; there is no reflection plane on either.
class View3DMonsterModelComponent : public View3DSouldCardBossModelComponent {
public:
    struct Param {
        engine::Widget::Ptr parent{};
        std::string scene{};
        // Kept for the callers' record; the stage never draws a reflection.
        bool showRP = false;
    };
    struct Model {
        // 1 when absent.
        std::optional<int64_t> body{};
        int64_t leftWeapon = 0;
        int64_t rightWeapon = 0;
    };

    View3DMonsterModelComponent(AppContext& ctx, Param param)
        : View3DSouldCardBossModelComponent(ctx, {.parent = std::move(param.parent), .scene = std::move(param.scene)}) {
    }

    void update(const Model& model) {
        View3DSouldCardBossModelComponent::update(
            {.body = model.body, .leftWeapon = model.leftWeapon, .rightWeapon = model.rightWeapon});
    }
};
