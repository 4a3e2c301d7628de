/*
 * Registers the audio controllers and models, and connects the scene code's file name lookup to
 * the sound table.
 */
#include "core/global/FeatureRegistry.h"
#include "game/audio/AudioController.h"
#include "game/audio/BossBGMController.h"
#include "game/audio/SceneBGMController.h"
#include "game/audio/model/AudioManager.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/scene/SceneHooks.h"

void registerAudio(FeatureRegistry& r) {
    r.controller<AudioController>();
    r.controller<SceneBGMController>();
    r.controller<BossBGMController>();
    r.model<AudioManager>();
    r.model<SceneBGMManager>();
    // The resource paths read the sound table through this.
    ModulesDefine& modules = r.modules();
    // Captures the modules by reference, so they must outlive the hook. The manager is asked at
    // each call, so registration itself does not parse the table.
    modules.get<SceneHooks>().audioFileName = [&modules](std::string_view id) -> std::optional<std::string_view> {
        const AudioVo* vo = modules.get<AudioManager>().getAudio(id);
        if (!vo) {
            return std::nullopt;
        }
        return vo->getFileName();
    };
}
