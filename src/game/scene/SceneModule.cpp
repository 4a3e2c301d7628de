/*
 * Wires the scene's services into the feature registry and connects the core hooks to them. The
 * models and the published objects come first, because the debug rows need the camera controller
 * that publishing returns. The two visibility hooks look up the scene manager on each call
 * instead.
 */
#include <cmath>

#include "core/global/FeatureRegistry.h"
#include "core/utils/NumberText.h"
#include "engine/render/DebugOverlay.h"
#include "game/scene/CameraController.h"
#include "game/scene/ModelRecords.h"
#include "game/scene/PathFinder.h"
#include "game/scene/SceneHooks.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/ThingInteractiveManager.h"
#include "game/scene/TransferManager.h"
#include "game/scene/WeatherController.h"

void registerScene(FeatureRegistry& r) {
    r.model<SceneManager>();
    r.model<SceneTypeManager>();
    r.model<ThingInteractiveManager>();
    r.model<TransferManager>();
    r.publish(std::make_unique<PathFinder>(r.ctx()));
    r.publish(std::make_unique<WeatherController>(r.ctx()));
    CameraController& camera = r.publish(std::make_unique<CameraController>());
    CoreHooks& hooks = r.hooks();
    // The capture refers to the published controller itself, not to the local name, so the hook
    // outlives this function but must not outlive the controller.
    hooks.sceneDebugRows = [&camera](engine::DebugOverlay& hud) {
        // Rounded up to whole numbers: an offset of 12.3 is shown as 13.
        hud.setRow("Camera O", numberToText(std::ceil(camera.getOffset())));
        hud.setRow("Camera H", numberToText(std::ceil(camera.getOffsetHeight())));
    };
    // The actors answer the windows that cover the scene.
    ModulesDefine& modules = r.modules();
    // Without a scene manager the call does nothing, so windows may use the hook at any time.
    hooks.setAllThingVisible = [&modules](bool visible) {
        if (auto* scene = modules.find<SceneManager>()) {
            scene->setAllThingVisible(visible);
        }
    };
    hooks.setNpcDialogMode = [&modules](bool npcDialog) {
        if (auto* scene = modules.find<SceneManager>()) {
            scene->setThingVisibleMode(npcDialog ? SceneConst::ThingVisibleMode::NpcDialog
                                                 : SceneConst::ThingVisibleMode::Normal);
        }
    };
    // Filled by the registrations of the folders above the scene.
    r.publish(std::make_unique<SceneHooks>());
    r.publish(std::make_unique<ModelRecords>());
}
