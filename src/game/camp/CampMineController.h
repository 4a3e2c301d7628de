#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/scene/SceneConst.h"

namespace CampMineProtocol {
class SC_CAMP_MINE_INFO;
class SC_CAMP_MINE_LOG;
class SC_CAMP_MINE_ROB_LIST;
class SC_CAMP_MINE_FIGHT_RESULT;
class SC_CAMP_MINE_GET_INCOME;
class SC_CAMP_MINE_START_MINE;
class SC_CAMP_MINE_UPGRADE_PICK;
class SC_CAMP_MINE_PLAYER_INFO;
class SC_CAMP_MINE_SYNC_HP;
class SC_CAMP_MINE_TIME_ON;
class SC_CAMP_MINE_START;
} // namespace CampMineProtocol

// The faction mine over the wire: the mine's requests as packets, the server's mine packets
// into `CampMineManager`, the mine windows opened on their events, the result windows at the
// end of a mine fight, and the way back to the mine window or the be-stronger page after it.
class CampMineController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampMineController";
    static constexpr std::string_view kMineView = "CampMineView";
    static constexpr std::string_view kPickaxView = "CampMinePickaxView";
    static constexpr std::string_view kLogView = "CampMineLogView";
    static constexpr std::string_view kGetAwardView = "CampMineGetAwardView";
    static constexpr std::string_view kResultView = "CampMineResultView";
    static constexpr std::string_view kResultFailedView = "CampMineResultFailedView";

    explicit CampMineController(AppContext& ctx) : Controller(ctx) {}

    // Called by the assist controller when the player accepts a faction mate's mine request:
    // the return from that fight opens nothing.
    void setLastIsAssist(bool assist) { mLastIsAssist = assist; }
    bool getLastIsAssist() const { return mLastIsAssist; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onOpenMineView();
    void onOpenPickaxView();
    void onOpenLogView();
    void onOpenGetAwardView();
    void onDig();
    void onUpgrade();
    void onGetLootList();
    void onGetAward();
    void onLoot(const int64_t& mineId);
    void onTakeBack(const int64_t& logId);
    void onExitScene();
    void onEnterSceneSuccess();

    void onInfo(const CampMineProtocol::SC_CAMP_MINE_INFO& msg);
    void onLog(const CampMineProtocol::SC_CAMP_MINE_LOG& msg);
    void onRobList(const CampMineProtocol::SC_CAMP_MINE_ROB_LIST& msg);
    void onFightResult(const CampMineProtocol::SC_CAMP_MINE_FIGHT_RESULT& msg);
    void onGetIncome(const CampMineProtocol::SC_CAMP_MINE_GET_INCOME& msg);
    void onStartMine(const CampMineProtocol::SC_CAMP_MINE_START_MINE& msg);
    void onUpgradePick(const CampMineProtocol::SC_CAMP_MINE_UPGRADE_PICK& msg);
    void onPlayerInfo(const CampMineProtocol::SC_CAMP_MINE_PLAYER_INFO& msg);
    void onSyncHp(const CampMineProtocol::SC_CAMP_MINE_SYNC_HP& msg);
    void onTimeOn(const CampMineProtocol::SC_CAMP_MINE_TIME_ON& msg);
    void onStart(const CampMineProtocol::SC_CAMP_MINE_START& msg);

    std::optional<SceneConst::SceneType> mLastScene;
    bool mLastIsAssist = false;
};
