#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/miniMap/MiniMapConsts.h"

// Guides the player through the faction war while in its scene: marks the next objective and
// the war-armour pick-up points on the scene map, sets the guide target the HUD shows, plays
// each stage's music, pauses auto-battle over the attack-defence switch and resumes it after,
// resumes it after an automatic armour mount, and at the end stops it and revives a dead player.
class CampWarGuideController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampWarGuideController";

    explicit CampWarGuideController(AppContext& ctx);
    ~CampWarGuideController() override;
    void listNotification() override;

    bool isEntered() const { return mIsEntered; }
    bool isGuideInterrupted() const { return mIsGuideInterrupt; }
    bool getAutoFightBeforeSwitch() const { return mAutoFightBeforeSwitch; }
    bool isWaitingMakeUp() const { return mWaitingMakeUp; }

private:
    void onEnterSceneHandler();
    void addWarListeners();
    void removeWarListeners();
    void onCampWarStateChangeHandler();
    void showMapEffect();
    void showArmorIcon();
    void onDoorListChangeHandler();
    void onDestoryNotifyHandler();
    void onGuideTargetHandler();
    void onRoundStartHandler();
    void onReadyToMakeUpHandler();
    void onMakeUpChangeHandler();
    void hideMapEffectOrIcon(int64_t sceneId, MiniMapConsts::EffectPointType kind);
    void showPoint(double x, double y, std::string effect, MiniMapConsts::EffectPointType kind);

    bool mIsEntered = false;
    bool mIsGuideInterrupt = false;
    bool mAutoFightBeforeSwitch = false;
    bool mAutoFightBeforeMakeUp = false;
    bool mWaitingMakeUp = false;
    bool mWarListening = false;
};
