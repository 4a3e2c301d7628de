#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"

// What the core asks of features it does not know. A feature installs a hook from its
// registration; the core calls the hooks that are installed and skips the others.
struct CoreHooks {
    // A sound file is loaded, for the developer's list of loaded resources.
    std::function<void(const std::string& path)> recordSoundLoad;
    // The scene's touch feedback on the UI system's global widget events.
    std::function<std::array<engine::Connection, 4>(engine::UISystem&)> sceneTouchHandlers;
    // The rows a feature adds to the debug overlay while the player is in a scene.
    std::function<void(engine::DebugOverlay&)> sceneDebugRows;
    // Before a full-screen or half-full-screen window opens.
    std::function<void()> beforeFullScreenOpen;
    // The scene's actors hide behind a half-full-screen window and show again after it.
    std::function<void(bool visible)> setAllThingVisible;
    // The scene's actors go into, or out of, the mode of an NPC dialogue window.
    std::function<void(bool npcDialog)> setNpcDialogMode;
    // A debug dump was written: its path, file name and kind ("event", "timer") for the
    // feature that uploads it.
    std::function<void(const std::string& path, const std::string& fileName, const std::string& kind)> uploadDebugDump;
    // The new-function markers the view base clears and hears; null while there are none.
    std::function<NewOpenTipSource*()> newOpenTips;
};
