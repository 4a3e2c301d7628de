#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/camp/model/CampConst.h"

namespace CampProtocol {
class SC_CAMP_RECOMMEND;
class SC_CAMP_CHOOSE;
class SC_CAMP_INFO;
class SC_CAMP_INFO_UPDATE;
class SC_CAMP_EDIT_NOTICE;
class SC_CAMP_MEMBER_LIST;
class SC_CAMP_EVENT_INFO;
class SC_CAMP_MY_EXP_RANK;
class SC_CAMP_CHANGE_ALERT;
class SC_CAMP_RECOMMEND_AWARD;
class SC_CAMP_LAND_PRIVILEGE;
class SC_CAMP_CAN_EDIT_NOTICE;
} // namespace CampProtocol
struct PlotPlayEndRecord;

// The faction over the wire: the faction windows' requests as packets, the server's faction
// packets into `CampManager`, the checks before the choice of a faction, the faction windows
// opened on request, and the HUD's faction red point kept to the flags.
class CampController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampController";
    explicit CampController(AppContext& ctx) : Controller(ctx) {}

    // A check before the choice window: the first that holds refuses with its text.
    struct ChooseCheck {
        bool (*refuses)(AppContext& ctx);
        int64_t langId;
    };
    // The language id of the first refusing check, or none when the choice may open.
    static std::optional<int64_t> firstChooseRefusal(AppContext& ctx);

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;
    void onReconnectedHandler() override;

private:
    void openMainView(int64_t tabType);
    void onOpenMainViewHandler(const int64_t& tabType);
    void onOpenActivityViewHandler(const std::optional<int64_t>& activityTab);
    void onOpenRedPocketViewHandler();
    void onOpenEditNoticeViewHandler();
    void onOpenEventViewHandler();
    void onReqRecommendHandler();
    void onOpenChangeCampViewHandler(const int& camp);
    void onReqEnterSceneHandler();
    void onReqChooseHandler(const int& camp);
    void onReqEditNoticeHandler(const std::string& notice);
    void onReqMemberListHandler(const int& sortStatus, const int& curPage);
    void onReqEventInfoHandler(const int& eventType, const int& curPage);
    void onReqMyExpRankHandler();
    void onEnterSceneSuccessHandler();
    void onCommonExitHandler();
    void onCampLevelUpHandler();
    void onPlotPlayEndHandler(const PlotPlayEndRecord& record);

    void refreshMainMenuRedPoint();
    void onArmorViewHandler();
    void onWarRuleViewHandler();
    void onLandPrivilegeReqHandler();
    void onCanNoticeReqHandler();
    void onGetOldAwardReqHandler();

    void onRecommendHandler(const CampProtocol::SC_CAMP_RECOMMEND& msg);
    void onChooseHandler(const CampProtocol::SC_CAMP_CHOOSE& msg);
    void onInfoHandler(const CampProtocol::SC_CAMP_INFO& msg);
    void onInfoUpdateHandler(const CampProtocol::SC_CAMP_INFO_UPDATE& msg);
    void onEditNoticeHandler(const CampProtocol::SC_CAMP_EDIT_NOTICE& msg);
    void onMemberListHandler(const CampProtocol::SC_CAMP_MEMBER_LIST& msg);
    void onEventInfoHandler(const CampProtocol::SC_CAMP_EVENT_INFO& msg);
    void onMyExpRankHandler(const CampProtocol::SC_CAMP_MY_EXP_RANK& msg);
    void onChangeAlertHandler(const CampProtocol::SC_CAMP_CHANGE_ALERT& msg);
    void onRecommendAwardHandler(const CampProtocol::SC_CAMP_RECOMMEND_AWARD& msg);
    void onLandPrivilegeHandler(const CampProtocol::SC_CAMP_LAND_PRIVILEGE& msg);
    void onCanEditNoticeHandler(const CampProtocol::SC_CAMP_CAN_EDIT_NOTICE& msg);

    void listenToModels();
    void stopPlotWait();

    // The opening plot of the first quest, awaited; 0 when none.
    int64_t mPlotId = 0;
};
