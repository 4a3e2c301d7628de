#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "game/login/view/LoginBgMotion.h"

// The entry screen: the chosen server with its state mark, start, change server, the login
// bulletin, switch account and clear local data, over a background that follows the tilt of
// the phone. It fills the server catalogue from the server-manager backend; what the
// replies change in the login data stands even when the screen has closed meanwhile, what
// they show only while it is open.
class LoginDetailView : public View {
public:
    GAME_VIEW(LoginDetailView, View);
    static constexpr std::string_view kModuleName = "LoginDetailView";
    static constexpr const char* UI_FILENAME = "ui/login/loginDetail.ui";
    static constexpr int64_t kStartEffect = 2022;
    // Seconds: the timer and its tweens.
    static constexpr double kBgStep = 0.05;
    // Transport failures retried per request: at most one send more than this.
    static constexpr int kMaxRetries = 3;
    // Until the stored server's group list has come.
    static constexpr const char* kStoredStateIcon = "login.ServerStateIcon3.png";
    // No server known at all.
    static constexpr const char* kUnknownStateIcon = "login.ServerStateIcon4.png";

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showReconnectView();
    void closeReconnectView();
    void active(const ViewArgs& args) override;
    void onTimerCallBackHandler(bool tween);
    void stopTimer();
    bool deactive() override;
    void stopEffect();
    void reqRecentLoginSrv();
    void onRefreshServerHandler();
    void onClickStartBtnHandler();
    void onClickSelecetServerBtnHandler();
    void requestRecommendList();
    void requestPlayerSrvList();
    void requestAllGroupSrv();
    void onClickInfoBtnHandler();
    void onClickNoticeBtnHandler();
    void onClickCleanBtnHandler();
    void setVersionAndPackTime();

    bool isWebRequestIng() const { return mIsWebRequestIng; }
    bool hasSrvGroupInfo = false;
    bool hasPlaySrvInfo = false;
    bool hasRecommendList = false;
    const std::shared_ptr<engine::Widget>& startEffect() const { return mEffect; }
    std::optional<int64_t> bgTimer() const { return mTimer; }
    const std::array<std::shared_ptr<engine::Widget>, LoginBgMotion::kLayerCount>& bgLayers() const {
        return mImgBgList;
    }

private:
    struct Tries;
    // The screen's part of a reply runs only while this activation of it is on.
    static bool isLive(const LoginDetailView* view, const LifetimeToken& self, uint64_t activation);
    void sendRecentLoginSrv(const std::shared_ptr<Tries>& tries);
    void sendAllGroupSrv(const std::shared_ptr<Tries>& tries);
    void sendPlayerSrvList(const std::shared_ptr<Tries>& tries);
    void sendRecommendList(const std::shared_ptr<Tries>& tries);
    // After each list of the preload: the server choice opens once all three are in.
    void checkPreloadDone();
    void showServer(const std::string& name, const std::string& stateIcon);
    void clearLocalData();

    std::shared_ptr<engine::Widget> mEffect;
    std::optional<int64_t> mTimer;
    std::array<std::shared_ptr<engine::Widget>, LoginBgMotion::kLayerCount> mImgBgList;
    bool mIsWebRequestIng = false;
    uint64_t mActivation = 0;
    std::shared_ptr<engine::Widget> mBtnStart;
    std::shared_ptr<engine::Widget> mImgStart;
    std::shared_ptr<engine::Widget> mBtnSelectServer;
    std::shared_ptr<engine::Label> mLabServerName;
    std::shared_ptr<engine::Picture> mServerStateIcon;
    std::shared_ptr<engine::Widget> mBtnInfo;
    std::shared_ptr<engine::Widget> mBtnNotice;
    std::shared_ptr<engine::Widget> mBtnClean;
    std::shared_ptr<engine::Picture> mImgNormalBg;
    std::shared_ptr<engine::Widget> mBgArea;
    std::shared_ptr<engine::Label> mLab2;
    std::shared_ptr<engine::Label> mLab3;
};
