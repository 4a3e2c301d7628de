#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Controller.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"

class TaskVo;
struct BagUpdateRecord;

// Turns quest progress into guides: hears the task service's events, starts guides and
// announces them to whoever carries their first step, moves the step when a window reports
// the player's tap, finishes guides with their quests and drops them when the quest is handed
// in. The guide state itself is `GuideManager`'s.
class GuideController : public Controller {
public:
    static constexpr std::string_view kModuleName = "GuideController";
    // The personal-boss exit button counts down this long before it takes the player out.
    static constexpr int64_t kSingleBossExitSeconds = 10;

    // A guide and the event that announces its start.
    struct StartRow {
        int64_t guideId;
        const EventName<>* event;
    };

    explicit GuideController(AppContext& ctx) : Controller(ctx) {}
    ~GuideController() override;
    void listNotification() override;
    void onDisconnectedHandler() override;
    void onGameRestartedHandler() override;

    // Starts a guide: the old display closes, the guide is current at the step (1 when none),
    // auto-battle stops for a main quest's guide, and the guide's start event goes out.
    void guideModuleStartHandler(int64_t guideId, std::optional<int64_t> stepId = std::nullopt);
    // The trigger rule: a guide the player starts by tapping its task gets the task marked;
    // one that starts by itself starts, except on the first task list after entering.
    void taskGuideEffectChange(int64_t guideId);
    void startColosseumDupGuide();
    void startPetEeuipGuide();

    // True until the first task-tracker list outside the time-dreamland scene was handled.
    bool isFirstList() const { return mFirstList; }

    // The start event of a guide the table names, or null.
    static const EventName<>* startEventOf(int64_t guideId);

    void onTaskDudtListHandler(const std::vector<TaskVo>& tasks);
    void onUpDateTaskListHandler(const std::vector<TaskVo>& tasks);
    void onTaskStateChangeHandler(const TaskVo& task);
    void onTaskTouchChangeHandler(const TaskVo& task);
    void onModuleIconFlyEndHandlder(const int64_t& functionId);
    void onGuideModuleStartHandler(const int64_t& guideId, const std::optional<int64_t>& stepId);
    void onGuideStepChangeHandler(const int64_t& step, const std::optional<bool>& isContinue,
                                  const std::optional<bool>& noClose, const std::optional<bool>& keepEffect);
    void onBagUpdateHandler(const BagUpdateRecord& record);

private:
    void announce(int64_t guideId);
    // Moves the running guide to its last step, or past it when the guide ends with its task.
    void finishRunningGuide(int64_t stepCount, bool pastTheEnd);
    void dropRunningGuide();
    void sendExitSelfBossMap();
    void resetGuides();

    bool mFirstList = true;
    bool mBagListening = false;
};
