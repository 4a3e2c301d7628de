#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/Controller.h"

class RoleBaseVo;

// In the quest dungeon 10031 the riding guide starts as soon as the player's own hit points
// fall to 80 % of the maximum: armed at the dungeon's start, once per visit.
class TaskDupGuideController : public Controller {
public:
    static constexpr std::string_view kModuleName = "TaskDupGuideController";
    static constexpr int64_t kGuideScene = 10031;

    explicit TaskDupGuideController(AppContext& ctx) : Controller(ctx) {}
    ~TaskDupGuideController() override;
    void listNotification() override;

    // Whether the shown hit points stand at 80 % of the maximum or below.
    static bool reachesRidingGuide(int64_t shownHp, int64_t maxHp) { return shownHp * 5 <= maxHp * 4; }

    void onStartTaskDupCheckHandler();
    void onStopTaskDupCheckHandler();
    void onHpChangeHandler();
    void setHp();

    bool isArmed() const { return mRecord != nullptr; }
    bool isTriggered() const { return mTriggered; }

private:
    void disarm();

    bool mTriggered = false;
    // The role's record, held while listening on it.
    std::shared_ptr<RoleBaseVo> mRecord;
};
