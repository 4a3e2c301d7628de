/*
 * Declares a controller with three kinds of input: global events, local events of the assist and
 * module-open managers, and server messages. The handlers are private and are bound in
 * listNotification and registerMsgHandler, so other code reaches them through events. Only the
 * three waiting flags are kept here, and the public getters just read them.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "game/camp/model/CampConst.h"

namespace CampAssistProtocol {
// Forward declarations are enough because the messages appear here by reference only; the
// generated header is included by the source file.
class SC_CAMP_HELP_PANEL;
class SC_CAMP_HELP_END;
class SC_CAMP_HELP_THANK_PANEL;
class SC_CAMP_HELP_THANK_LETTER;
class SC_CAMP_HELP_GET_GIFT_STATE;
class SC_CAMP_HELP_IS_HELPING;
class SC_CAMP_HELP_RED_POINT;
class SC_CAMP_HELP_SELF_BOSS_HELPER_LIST;
class SC_CAMP_HELP_HOST_LEAVE;
} // namespace CampAssistProtocol
class CampAssistVo;

// The faction assist over the wire: hosts' requests (with their cool-down), helpers' accepts,
// thanks, letters and weekly claims, and the assist windows opened at the right scene entry.
class CampAssistController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampAssistController";
    // The assist windows, opened by name.
    static constexpr std::string_view kAssistView = "CampAssistView";
    // The texts must match the names under which the windows are registered, since they are opened
    // by these names.
    static constexpr std::string_view kThankView = "CampAssistThankView";
    static constexpr std::string_view kThankLetterView = "CampAssistThankLetterView";
    static constexpr std::string_view kFinishView = "CampAssistFinishView";

    explicit CampAssistController(AppContext& ctx) : Controller(ctx) {}

    bool isAccepted() const { return mAccepted; }
    bool isFinishPending() const { return mFinishPending; }
    bool isThankPending() const { return mThankPending; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    // Clears the three flags as well as the manager's data.
    void onGameRestartedHandler() override;

private:
    void onAssistRequestHandler(const CampConst::AssistPlayType& type, const int64_t& target);
    void onAssistViewHandler();
    void onAssistTargetChangeHandler(const int& state, const int64_t& target);
    void onOpenThankLetterHandler();
    void onEnterSceneSuccess();
    void onModuleOpenAdd(const std::vector<int64_t>& ids);
    void onModuleOpenListUpdate();

    void onReqPanel();
    void onReqAgree(const CampAssistVo& vo);
    void onReqThank(const std::vector<int64_t>& playerIds);
    void onReqLetterAward();
    void onReqCountAward(const int& index);
    void onReqGiveUp();
    // Takes no request as an argument: the selected one is read from the manager, and nothing
    // happens when none is selected.
    void onSelect();

    void onPanel(const CampAssistProtocol::SC_CAMP_HELP_PANEL& msg);
    void onEnd(const CampAssistProtocol::SC_CAMP_HELP_END& msg);
    void onThankPanel(const CampAssistProtocol::SC_CAMP_HELP_THANK_PANEL& msg);
    void onThankLetter(const CampAssistProtocol::SC_CAMP_HELP_THANK_LETTER& msg);
    void onGiftState(const CampAssistProtocol::SC_CAMP_HELP_GET_GIFT_STATE& msg);
    void onIsHelping(const CampAssistProtocol::SC_CAMP_HELP_IS_HELPING& msg);
    void onRedPoint(const CampAssistProtocol::SC_CAMP_HELP_RED_POINT& msg);
    void onHelperList(const CampAssistProtocol::SC_CAMP_HELP_SELF_BOSS_HELPER_LIST& msg);
    void onHostLeave(const CampAssistProtocol::SC_CAMP_HELP_HOST_LEAVE& msg);

    // Sends the accept for onReqAgree and onSelect alike; new ways to accept belong here too, so
    // that the flag and the mine mark are set.
    void accept(const CampAssistVo& vo);
    void openThankViewIfDue();
    void openFinishView();

    // Set by accept; cleared when a scene entry closes the assist window, or by a restart.
    bool mAccepted = false;
    // A successful result arrived too early in a scene change; the next scene entry opens its
    // window.
    bool mFinishPending = false;
    // Set by each thank message and kept until a normal scene lets the window open.
    bool mThankPending = false;
};
