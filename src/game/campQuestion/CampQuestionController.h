#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/activity/model/ActivityConst.h"
#include "game/camp/CampActivityController.h"
#include "game/campQuestion/CampQuestionWeather.h"

namespace CampQuestionProtocol {
class SC_CAMP_EXAM_EAT_DRINK;
class SC_CAMP_EXAM_RANK;
class SC_CAMP_EXAM_STATE;
class SC_CAMP_EXAM_INFO;
class SC_CAMP_EXAM_RESULT;
class SC_CAMP_EXAM_ANSWER;
class SC_CAMP_EXAM_RANK_AWARD;
class SC_CAMP_EXAM_FIREWORKS;
} // namespace CampQuestionProtocol
struct ChatSendArgs;
struct ChatVoiceArgs;
struct SceneTriggerEvent;
struct ViewTargetRecord;
class CampQuestionManager;
class ObstructLivethingVo;

// Runs the campfire party in the own faction base: follows the party's activity state and the
// quiz packets, answers the quiz from the faction chat, places the campfire and sets the party
// door, and gives the base its party weather, light and music.
class CampQuestionController : public CampActivityController {
public:
    static constexpr std::string_view kModuleName = "CampQuestionController";
    // The campfire's scene effect.
    static constexpr int64_t CAMP_FIRE_EFFECT = 16100;

    explicit CampQuestionController(AppContext& ctx);
    ~CampQuestionController() override;

    void onGameRestartedHandler() override;
    void onReconnectedHandler() override;
    void listNotification() override;
    void registerMsgHandler() override;
    void enterSelfCampScene() override;
    void leaveSelfCampScene() override;
    void startMoveToTarget(const Point2& site) override;

    // The player is in the own base while the party's activity runs.
    bool isCampQuestionState() const;
    // The own base's weather, light and music, and the shared faction scene's weather.
    CampQuestionWeather& weather() { return mWeather; }
    bool getTriggerMark() const { return mWeather.getTriggerMark(); }

private:
    class ChatHandshake;

    CampQuestionManager& model() const;
    bool inSelfCamp() const;
    ActivityConst::LimitActivityState activityState() const;

    // The scene's trigger areas of the party, turned into its events.
    void onSceneTriggerEnter(const SceneTriggerEvent& e);
    void onSceneTriggerLeave(const SceneTriggerEvent& e);

    void onUpateActiveStateHandler();
    void onUpdateLimitActivityStateHandler(const std::vector<int64_t>& running, const std::vector<int64_t>& others);
    void onRequestCampPartyInfoHandler();
    void onUpatePartyStateHandler();
    void autoOpenChatView();
    void isQuestionTip();
    void stopTipTimer();
    void onTipTick();
    void updatePartyEffect();
    void updateObstructState();
    void onCampInfoUpdate();
    void onObstructAdded(const ObstructLivethingVo& door);

    void onDelayQuestionViewHandler();
    void onChatChangeChannelHandler();
    void onCheckQuestionViewHandler();
    bool isOpenQuestionView() const;
    void closeQuestionView();
    void onChatOpenFinish();
    void onChatClosed();

    void onSendMessageHandler(const ChatSendArgs& args);
    void onSendVoiceHandler(const ChatVoiceArgs& args);
    void sendReply(int channel, const std::string& content);
    void onRequestFireHandler();

    void onEnterCampActiveTriggerHandler();
    void onLeaveCampActiveTriggerHandler();

    void onCampPartyInfoHandler(const CampQuestionProtocol::SC_CAMP_EXAM_EAT_DRINK& msg);
    void onCampQuestionRankHandler(const CampQuestionProtocol::SC_CAMP_EXAM_RANK& msg);
    void onCampQuestionsteteChangeHandler(const CampQuestionProtocol::SC_CAMP_EXAM_STATE& msg);
    void onCampQuestionInfoHandler(const CampQuestionProtocol::SC_CAMP_EXAM_INFO& msg);
    void onCampQuestionResultHandler(const CampQuestionProtocol::SC_CAMP_EXAM_RESULT& msg);
    void onCampAnswerHandler(const CampQuestionProtocol::SC_CAMP_EXAM_ANSWER& msg);
    void onCampQuestionFinishHandler(const CampQuestionProtocol::SC_CAMP_EXAM_RANK_AWARD& msg);
    void onCampFireBlessHandler(const CampQuestionProtocol::SC_CAMP_EXAM_FIREWORKS& msg);

    std::string effectKey() const;

    std::optional<ActivityConst::LimitActivityState> mCusState = ActivityConst::LimitActivityState::Over;
    bool mEffectLiving = false;
    bool mIsOpenChat = false;
    bool mIsChatFinish = false;
    std::optional<int64_t> mTipTimeTimerId;
    // The next-state time the running poll counts to.
    int64_t mTipNextTime = 0;
    CampQuestionWeather mWeather;
    // The listener pair of the latest chat opening; an earlier pair goes with its owner.
    std::unique_ptr<ChatHandshake> mChatHandshake;
};
