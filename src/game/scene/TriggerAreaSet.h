#pragma once
#include <cstdint>
#include <vector>

#include "game/scene/vo/SceneLayoutVo.h"

// The trigger kinds the scene service acts on itself; the others only go out with
// `SCENE_TRIGGER_ENTER` / `SCENE_TRIGGER_LEAVE`.
namespace TriggerKind {
inline constexpr int64_t None = 0;
inline constexpr int64_t DupDialog = 7;
inline constexpr int64_t Camera = 11;
// A boss's area (our number; the parameter is the boss id): the boss features hear it.
inline constexpr int64_t BossArea = 12;
} // namespace TriggerKind

// The current scene's trigger areas and which of them hold the own actor. An area is the box
// on the ground centred on its position, `width` along x and `height` along z.
class TriggerAreaSet {
public:
    // The areas of a layout (none for null), ascending by editor id, all outside.
    void reset(const SceneLayoutVo* layout);
    // The ground point (x, z) moved there: the areas it left and those it entered, each in
    // ascending editor id.
    void update(double x, double z, std::vector<const TriggerRow*>& left, std::vector<const TriggerRow*>& entered);
    size_t size() const { return mAreas.size(); }

private:
    // The boxes side by side with their inside flags, so that a frame's test walks one array.
    struct Area {
        double x = 0;
        double z = 0;
        double width = 0;
        double height = 0;
        const TriggerRow* row = nullptr;
        bool inside = false;
    };
    std::vector<Area> mAreas;
};
