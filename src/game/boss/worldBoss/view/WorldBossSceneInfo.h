#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

// The world boss's panel in its map, at its least: it follows the boss of the area the
// player stands in. Its follow handler asks to follow the leader's target; no button calls it.
class WorldBossSceneInfo : public View {
public:
    GAME_VIEW(WorldBossSceneInfo, View);
    static constexpr std::string_view kModuleName = "WorldBossSceneInfo";
    static constexpr const char* UI_FILENAME = "ui/boss/world_boss_scene_info.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The boss of the area as last heard.
    std::optional<int64_t> getShownBossTid() const { return mBossTid; }
    void onFollowClick();

private:
    void onTriggerChange();

    std::optional<int64_t> mBossTid;
};
