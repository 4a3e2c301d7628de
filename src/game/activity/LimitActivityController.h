#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace ActivityProtocol {
class SC_ACTIVITY_TODAY_OPEN;
class SC_ACTIVITY_OPEN_STATE;
class SC_ACTIVITY_ADD_OPEN;
} // namespace ActivityProtocol

// The limited activities' controller, as far as the HUD's entry asks: whether an activity's
// entry may show, and the link that acts on one.
class LimitActivityController : public Controller {
public:
    static constexpr std::string_view kModuleName = "LimitActivityController";
    static constexpr int64_t kNoPrepareSceneText = 202075;

    explicit LimitActivityController(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override;
    void registerMsgHandler() override;

    // Running, its function unlocked, in a normal scene not banned for it, and its
    // configuration asks for an icon.
    bool isShowEnterIcon(int64_t id) const;
    // Its function unlocked, in a normal scene not banned for it, and a preview time above 0.
    bool isShowPerpareIcon(int64_t id) const;
    // Signing up and not signed up, or running in the fight or betting stage.
    bool getIsSpeActivityShowIcon(int64_t id) const;
    // Nothing for 0. An activity in preparation without a preparation scene says so; a running
    // one opens the daily window on its limited-activity tab. The activity flows (preparation
    // scenes, faction travel, contests) come with the activity feature: until then logged.
    void linkToActivity(int64_t id, bool fromEntry = false);

private:
    void onTodayOpenHandler(const ActivityProtocol::SC_ACTIVITY_TODAY_OPEN& msg);
    void onOpenStateHandler(const ActivityProtocol::SC_ACTIVITY_OPEN_STATE& msg);
    void onAddOpenHandler(const ActivityProtocol::SC_ACTIVITY_ADD_OPEN& msg);
    bool allowedHere(int64_t id) const;
    // The HUD's entry is chosen again once the HUD is built; the server's state lists, which
    // also ask for it, come with the activity feature.
    void onMainUIFinish(const std::optional<bool>& isModeChange, const bool& second);
    void onActiveStateUpdate(const std::vector<int64_t>& started, const std::vector<int64_t>& ended);
};
