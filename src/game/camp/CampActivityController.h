#pragma once
#include <cstdint>
#include <optional>

#include "core/framework/Controller.h"
#include "game/camp/model/CampBossConst.h"
#include "game/camp/model/CampConst.h"

struct ViewTargetRecord;

// The common part of the activities held in the player's own faction base (the faction boss,
// the campfire party). On every arrival in the own base while the subclass's activity runs it
// either shows a newcomer the activity tip or walks the player to a point on a ring around the
// activity site. One delayed call serves the walk and the tip alike, so a later request replaces
// an earlier one. Never registered itself: each subclass is one controller with its own state.
class CampActivityController : public Controller {
public:
    using Point2 = CampBossConst::Point2;
    // Seconds from an arrival to the walk or the tip.
    static constexpr double kArriveDelay = 2.0;
    // The ring around the site the walk aims at: radius and whole degrees, both ends included.
    static constexpr int kRingMinRadius = 300;
    static constexpr int kRingMaxRadius = 700;
    static constexpr int kRingMinAngle = 1;
    static constexpr int kRingMaxAngle = 359;

    ~CampActivityController() override;

    bool isActivityLiving() const { return mActivityLiving; }
    bool canShowView() const { return mCanShowView; }
    int getActivityType() const { return mActivityType; }
    std::optional<int64_t> getPreMapTid() const { return mPreMapTid; }
    bool hasDelayRun() const { return mDelayRunTimer.has_value(); }

protected:
    explicit CampActivityController(AppContext& ctx);

    // A subclass that extends these calls the base first.
    void onGameRestartedHandler() override;
    void listNotification() override;
    void registerMsgHandler() override {}
    virtual void enterSelfCampScene();
    virtual void leaveSelfCampScene();

    void onEnterSceneHandler();
    // Tip for a newcomer, else walk; both after the arrival delay.
    void checkNovice();
    // A walk to the site; without a delay (or 0 or less) at once.
    void onRunToTargetPositionHandler(std::optional<double> delay = std::nullopt);
    // The site as (x, z): asks the path finder for a random point around it.
    virtual void startMoveToTarget(const Point2& site);
    // A new point of the ring around the site at every call.
    Point2 getRandomPostion(const Point2& site);
    void stopDelayRunTimer();
    void onContinueTaskHandler();
    void onOpenNoviceGuideView(std::optional<double> delay = std::nullopt);
    void onCloseTaskTipViewHandler(const ViewTargetRecord& record);

    bool mActivityLiving = false;
    bool mCanShowView = false;
    int mActivityType = CampConst::ActivityType::CAMP_BOSS;
    std::optional<int64_t> mPreMapTid;
    std::optional<int64_t> mDelayRunTimer;

private:
    void onMoveToActivityHandler() { onRunToTargetPositionHandler(); }
    void runToTarget();
    void tryOpenTip();
    bool inSelfCampScene() const;
    bool continueTaskChosen() const;
};
