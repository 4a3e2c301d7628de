#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/boss/BossModes.h"

namespace DevilSquareProtocol {
class SC_DEVILSQUARE_INFO;
class SC_DEVILSQUARE_DETAIL_INFO;
class SC_DEVILSQUARE_ANGER;
class SC_DEVILSQUARE_MY_ANGER;
class SC_DEVILSQUARE_LUCKY;
class SC_DEVILSQUARE_ACTIVE_STATE;
class SC_DEVILSQUARE_ENTER_TIMES;
class SC_DEVILSQUARE_ODD_TIME;
class SC_DEVILSQUARE_DEAD_REC;
class SC_DEVILSQUARE_HURT;
class SC_PLAYER_DEVILSQUARE_HURT;
} // namespace DevilSquareProtocol

class DevilSquareManager;
class Livething;

// The wild lands' mode controller, for both its scenes: carries the packets to the model,
// admits or refuses entry and offers tickets, follows the boss the player targets, runs the
// start countdown and walks the player to a boss on request. It keeps no data.
class DevilSquareController : public BossModeController {
public:
    static constexpr std::string_view kModuleName = "DevilSquareController";
    static constexpr std::string_view kLuckyView = "DevilSquareLuckyView";

    // What an entry request comes to.
    struct EntryDecision {
        std::optional<std::string> toast;
        bool offerTicket = false;
        bool send = false;
    };
    // In a team only the captain may ask; the minion stage counts entries, the boss stage does
    // not, any other state admits nothing.
    static EntryDecision decideEntry(bool inTeam, bool captain, int state, int64_t remaining, int64_t purchasable);

    explicit DevilSquareController(AppContext& ctx);
    ~DevilSquareController() override;

    void enterBoss(std::optional<SceneConst::SceneType> pre) override;
    void exitBoss() override;
    bool offersLoadingData() const override { return true; }
    bool offersExitHandler() const override { return true; }
    void loadingData() override {}
    void onExitBossHandler() override;

    void onRequestEnterHandler();

private:
    void listNotification() override;
    void registerMsgHandler() override;
    // A return to login forgets the activity; a reconnection keeps it until the server resends.
    void onGameRestartedHandler() override;
    void onReconnectedHandler() override {}

    void listenScene(bool on);
    void onSelectTargetChange();
    void onMonsterRemoved(const Livething& monster);
    void onDupCdTime(int64_t seconds);
    void onCountdownEnd();
    void onWatchChange(int64_t group);
    void onRequestKillLog(int64_t group);
    void onFindBoss(int64_t tid);

    void onInfo(const DevilSquareProtocol::SC_DEVILSQUARE_INFO& msg);
    void onDetailInfo(const DevilSquareProtocol::SC_DEVILSQUARE_DETAIL_INFO& msg);
    void onAnger(const DevilSquareProtocol::SC_DEVILSQUARE_ANGER& msg);
    void onMyAnger(const DevilSquareProtocol::SC_DEVILSQUARE_MY_ANGER& msg);
    void onLucky(const DevilSquareProtocol::SC_DEVILSQUARE_LUCKY& msg);
    void onActiveState(const DevilSquareProtocol::SC_DEVILSQUARE_ACTIVE_STATE& msg);
    void onEnterTimes(const DevilSquareProtocol::SC_DEVILSQUARE_ENTER_TIMES& msg);
    void onOddTime(const DevilSquareProtocol::SC_DEVILSQUARE_ODD_TIME& msg);
    void onDeadRec(const DevilSquareProtocol::SC_DEVILSQUARE_DEAD_REC& msg);
    void onHurt(const DevilSquareProtocol::SC_DEVILSQUARE_HURT& msg);
    void onMyHurt(const DevilSquareProtocol::SC_PLAYER_DEVILSQUARE_HURT& msg);

    DevilSquareManager& model();
    void closeLuckyView();

    bool mSceneListening = false;
};
