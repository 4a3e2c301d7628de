#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "game/duplicate/DupStartCountdown.h"

namespace CampLandProtocol {
class SC_DUP_TERRITORY_ATK_TRACE;
class SC_DUP_TERRITORY_ATK_REPORT;
class SC_DUP_TERRITORY_LV_UP_TRACE;
class SC_DUP_TERRITORY_LV_UP_REPORT;
} // namespace CampLandProtocol
class CampLandDupManager;
class PropsVo;

// The territory's team dungeons: the entry request with its stamina, prerequisite and team
// rules, the start countdown, the goals and results the server reports, the completion
// windows, leaving, and the territory map reopened on the station back in the open world.
class CampLandDupController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampLandDupController";
    static constexpr std::string_view kAtkCompleteView = "CampLandAtkDupCompleteView";
    static constexpr std::string_view kLvUpCompleteView = "CampLandLvUpDupCompleteView";
    static constexpr int64_t kNoStaminaText = 40016;
    static constexpr int64_t kTeamNotFullText = 70060;
    static constexpr int64_t kNotCaptainText = 40098;
    static constexpr int64_t kOpenTeamLabel = 11447;
    static constexpr int64_t kCreateTeamText = 40017;
    static constexpr int64_t kCreateTeamLabel = 70058;
    static constexpr int64_t kExitAskText = 70061;
    // Seconds from a won dungeon's report to its window.
    static constexpr double kWinReportDelay = 3;

    // What an entry request comes to.
    enum class Entry {
        NoStamina,       // toast, nothing sent
        AskServer,       // prerequisites not known to be met: sent, nothing remembered
        Send,            // captain of a full team
        ConfirmSend,     // captain of a team with room: sent after a yes
        OfferTeamView,   // a member: the team window after a yes, nothing sent
        OfferCreateTeam, // no team: a team for the mission after a yes
    };
    struct EntryState {
        // The cost per entry of the player's rank; none without a rank record.
        std::optional<int64_t> cost;
        int64_t stamina = 0;
        std::optional<bool> preState;
        bool hasTeam = false;
        bool captain = false;
        bool teamFull = false;
    };
    static Entry decideEntry(const EntryState& s);

    explicit CampLandDupController(AppContext& ctx) : Controller(ctx), mCountdown(ctx) {}
    ~CampLandDupController() override;

    // Leaves the dungeon without asking.
    void onCSExitHandler();
    // Opens the hall and then the territory map as on a return from a dungeon; with a station,
    // selects it first and has the map centre on it and open its page.
    static void openLandOn(AppContext& ctx, std::optional<int64_t> stationId);

    std::optional<int64_t> getCusStationId() const { return mCusStationId; }
    bool isCountdownListening() const { return mCdListening; }
    bool isTeamInfoListening() const { return mTeamInfoListening; }
    bool isTeamCloseListening() const { return mTeamCloseListening; }
    bool hasPendingReport() const { return mDelayAtkReportTimeId || mDelayLvUpReportTimeId; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    // A reconnection runs it too.
    void onGameRestartedHandler() override;

private:
    using Awards = std::vector<std::shared_ptr<PropsVo>>;
    CampLandDupManager& model();
    bool inLandDup();

    void onEnterStationDupHandler(const int64_t& stationId, const std::optional<bool>& isAtk);
    void sendAtk(int64_t stationId);
    void onTeamInfoChangeHandler();
    void backStationView();
    void listenTeamInfo(bool on);
    void listenTeamClose(bool on);

    void onEnterSceneHandler(const std::optional<int>& dupType);
    void onExitSceneHandler(const std::optional<int>& dupType);
    void enterSceneOddTime(const int64_t& seconds);
    std::optional<int64_t> stationOfDup(int64_t dupId);
    void onRequestExitHandler();
    void onReopenViewHandler(const std::optional<int>& dupType);
    void autoOpenLandView();

    void onAtkTrackMsgHandler(const CampLandProtocol::SC_DUP_TERRITORY_ATK_TRACE& msg);
    void onLvUpTrackMsgHandler(const CampLandProtocol::SC_DUP_TERRITORY_LV_UP_TRACE& msg);
    void onAtkReportMsgHandler(const CampLandProtocol::SC_DUP_TERRITORY_ATK_REPORT& msg);
    void onLvUpReportMsgHandler(const CampLandProtocol::SC_DUP_TERRITORY_LV_UP_REPORT& msg);
    void exitInfo(int64_t dupTime);
    void report(std::optional<int64_t>& pending, std::string_view view, int64_t type, Awards awards,
                int64_t progress);
    void openCompleteView(std::string_view view, int64_t type, const Awards& awards, int64_t progress);
    void killTimer(std::optional<int64_t>& id);

    std::optional<int64_t> mCusStationId;
    std::optional<int64_t> mDelayAtkReportTimeId;
    std::optional<int64_t> mDelayLvUpReportTimeId;
    bool mCdListening = false;
    bool mTeamInfoListening = false;
    bool mTeamCloseListening = false;
    // The countdown holds the role until it ends or the dungeon is left.
    DupStartCountdown mCountdown;
    // Per faction, dungeon id to the first station (in id order) that lists it.
    std::map<int64_t, std::map<int64_t, int64_t>> mStationsByDup;
};
