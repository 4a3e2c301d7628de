#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/framework/View.h"
#include "engine/math/Vector2.h"
#include "game/campWar/CampWarController.h"

class ChatVo;
namespace engine {
class Label;
class Picture;
class ProgressBar;
class RichLabel;
} // namespace engine

// The faction war's layer of the HUD: the stage title and countdowns, the three faction score
// bars, the player's current objective with its hit points (a tap sends auto-battle there), the
// war-armour tip, the guide text, and one kill or scene notice at a time. The HUD frame opens and
// closes it with its faction-war mode; the war's controller and guide call in only while it is
// open.
class CampWarSceneView : public View, public CampWarSceneHud {
public:
    GAME_VIEW(CampWarSceneView, View);
    static constexpr std::string_view kModuleName = "CampWarSceneView";
    static constexpr const char* UI_FILENAME = "ui/campWar/campWarScene.ui";
    static constexpr int64_t kTipText1 = 20018;
    static constexpr int64_t kTipText2 = 20019;
    static constexpr int64_t kTipOkText = 20020;
    static constexpr int64_t kKillCountText = 20070;
    static constexpr int64_t kKillPlayerText = 20068;
    static constexpr int64_t kKillArmourText = 20069;
    static constexpr int64_t kScoreEffect = 8511;
    static constexpr int64_t kFindEffect = 8349;
    static constexpr double kScoreEffectBack = 60;
    static constexpr double kStatisticShift = 265;
    static constexpr double kNoticeFade = 1;
    static constexpr double kNoticeStay = 3;
    static constexpr double kTipSlide = 0.3;
    static constexpr double kTipStay = 5;
    static constexpr const char* kWarningSound = "ui_jinggao";

    struct KillNotice {
        // 1: a kill between players, shown with their heads; else the war-armour pictures.
        int64_t type = 0;
        int64_t noticeType = 0;
        int64_t num = 0;
        // The first is drawn on the left, the second on the right.
        std::vector<CampWarKillPlayer> playerList;
    };
    using Message = std::variant<KillNotice, std::shared_ptr<const ChatVo>>;

    using View::View;
    ~CampWarSceneView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The full refresh after a war sync: countdown, scores, objective.
    void infoUpdate() override;
    void updateTimeArea() override;
    void updateTopCampScore() override;
    // An HP reply; one for another element than the objective changes nothing.
    void updateTowerHp(int64_t id, int64_t hp, int64_t maxHp) override;
    void showKillInfo(int type, int noticeType, int64_t num, const std::vector<CampWarKillPlayer>& players) override;
    // The text of the guide target the war holds, zoomed in, held, then shrunk away.
    void showGuideText();

    size_t queuedCount() const { return mMessages.size(); }
    bool isPlaying() const { return mIsPlaying; }
    bool getSecondMark() const { return mSecondMark; }
    std::optional<int64_t> getObjectiveId() const;
    const std::shared_ptr<engine::Widget>& getScoreEffect(size_t bar) const { return mBars.at(bar).effect; }
    const std::shared_ptr<engine::Widget>& getFindEffect() const { return mFindEffect; }

protected:
    void dtor() override;

private:
    struct Bar {
        engine::Widget::Ptr root;
        std::shared_ptr<engine::ProgressBar> pb;
        std::shared_ptr<engine::Label> labScore;
        std::shared_ptr<engine::Widget> effect;
    };

    void updateTowerInfo();
    void reqTowerHp();
    void onTick();
    void onClickTower();
    void onClickStatistic();
    void updateStatisticPosition();
    void checkFindState();
    void stopFind();
    void onFindBlink();
    void showMakeUpTipArea();
    void slideTipOut();
    void onNewMessage(const std::shared_ptr<const ChatVo>& record, const int64_t& channel);
    void pushMessage(Message message);
    void showNextMessage();
    void fillKillNotice(const KillNotice& notice);
    void fillChatNotice(const ChatVo& record);
    void playMessage(const engine::Widget::Ptr& widget);
    void stopMessages();
    void disposeScoreEffects();

    engine::Widget::Ptr mTopArea;
    std::shared_ptr<engine::Label> mLabTitle;
    engine::Widget::Ptr mStepDescIcon;
    engine::Widget::Ptr mCampArea;
    engine::Widget::Ptr mNormalTimeArea;
    engine::Widget::Ptr mReadyTimeArea;
    engine::Widget::Ptr mStepEndTimeArea;
    engine::Widget::Ptr mSecondBeginTimeArea;
    std::array<Bar, 3> mBars;
    engine::Widget::Ptr mTowerArea;
    std::shared_ptr<engine::Picture> mTowerIcon;
    std::shared_ptr<engine::Label> mTowerName;
    std::shared_ptr<engine::Label> mTowerHp;
    std::shared_ptr<engine::ProgressBar> mTowerHpBar;
    std::shared_ptr<engine::Picture> mTowerDes;
    engine::Widget::Ptr mImgFind;
    engine::Widget::Ptr mMakeUpTip;
    engine::Widget::Ptr mGuideItem;
    engine::Widget::Ptr mStatistic;
    engine::Widget::Ptr mMessageItem;
    engine::Widget::Ptr mKillMsgArea;
    engine::Widget::Ptr mStartFight;

    engine::Vector2 mGuidePosition;
    double mStatisticX = 0;
    double mTipX = 0;
    int mMessageOrder = 0;
    int mKillOrder = 0;

    std::deque<Message> mMessages;
    bool mIsPlaying = false;
    // Set while the second stage's countdown shows; survives a close.
    bool mSecondMark = false;
    std::optional<int64_t> mObjectiveId;
    int64_t mUpdateTimer = 0;
    int64_t mBlinkTimer = 0;
    bool mBlinkToZero = true;
    std::shared_ptr<engine::Widget> mFindEffect;
    bool mListening = false;
};
