#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/common/Lifetime.h"
#include "core/framework/Controller.h"
#include "game/scene/LivethingHandle.h"
#include "game/scene/StateConsts.h"

namespace CampFireDanceProtocol {
class SC_CAMP_FIRE_DANCE_PLAYER;
class SC_CAMP_FIRE_ENTER_DANCE;
class SC_CAMP_FIRE_ROLE_DANCE_POS;
class SC_CAMP_FIRE_CANCEL_DANCE;
} // namespace CampFireDanceProtocol
class CampfireDanceManager;
class Livething;
struct SceneObjectEventVo;

// The campfire dance over the wire: the join and stop requests out, the slot and the dancer
// lists in; the own role held while it takes part; every dancer in view set dancing on the
// shared clock. A dance period is open while the party runs here: only then are the requests
// sent and actors coming into view looked at; the packets are handled at any time.
class CampfireDanceController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampfireDanceController";
    // "You left the dance."
    static constexpr int64_t kExitText = 24019;

    explicit CampfireDanceController(AppContext& ctx);
    ~CampfireDanceController() override;

    bool isDancePeriodOpen() const { return mWatch.has_value(); }
    // The busy dancers waiting to become idle.
    size_t getWatchedCount() const { return mWatch ? mWatch->size() : 0; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onDisconnectedHandler() override { onCampfireDanceExitHandler(); }
    void onGameRestartedHandler() override { onCampfireDanceExitHandler(); }

private:
    // One busy dancer's state changes, heard until it is idle.
    struct Watch : Lifetime {
        CampfireDanceController* owner = nullptr;
        LivethingHandle actor;
        void onStateChange(const StateConsts::States&) { owner->onPlayerStateChangeHandler(actor.getClientID()); }
    };
    using WatchSet = std::map<int64_t, std::unique_ptr<Watch>>;

    CampfireDanceManager& model();

    void onCampfireDanceStartHandler();
    void onCampfireDanceExitHandler();
    void onRequestJoinDanceHandler();
    void onRequestExitDanceHandler();
    void onLeaveScene() { onCampfireDanceExitHandler(); }
    void lockRole();
    void unlockRole();

    void onRespComfireJoinDanceHandler(const CampFireDanceProtocol::SC_CAMP_FIRE_ROLE_DANCE_POS& msg);
    void moveDancePosCallback();
    void onAddPlayerHandler(const SceneObjectEventVo& vo);
    void onRespSeePlayerDanceHandler(const CampFireDanceProtocol::SC_CAMP_FIRE_DANCE_PLAYER& msg);
    void onRespEnterDanceHandler(const CampFireDanceProtocol::SC_CAMP_FIRE_ENTER_DANCE& msg);
    template <class List>
    void seeDancers(const List& ids);
    void tryDoCampfireDance(Livething& actor);
    void onPlayerInitCompleteHandler(const SceneObjectEventVo& vo);
    void onPlayerStateChangeHandler(int64_t clientId);
    void onRespComfireCancelDanceHandler(const CampFireDanceProtocol::SC_CAMP_FIRE_CANCEL_DANCE& msg);
    // The actor's watch and its listener go.
    void stopWatching(Livething& actor);

    // Present exactly while a dance period is open; by client id.
    std::optional<WatchSet> mWatch;
};
