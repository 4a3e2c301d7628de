/*
 * Declares the account screen and the state of its sliding panel. Opening enters through active,
 * which leads to setData and from there to the version labels; the click handlers and deactive
 * meet in setServerListShow, the one place that changes the panel after configUI.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The developer account screen: the account name is typed, then the entry screen follows.
// The drop-down under the field stays empty: the server is chosen on the entry screen.
class LoginIntranetView : public View {
public:
    GAME_VIEW(LoginIntranetView, View);
    static constexpr std::string_view kModuleName = "LoginIntranetView";
    static constexpr const char* UI_FILENAME = "ui/login/loginIntranet.ui";
    // Seconds for one slide, in either direction.
    static constexpr double kListTweenTime = 0.18;

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void active(const ViewArgs& args) override;
    // Also sends the panel back in, and returns what the base class returned.
    bool deactive() override;
    void setData();
    void onClickServerLabHandler();
    void onClickBgHandler();
    // Calling it with the present state changes nothing.
    void setServerListShow(bool show);
    void onClickLoginBtnHandler();
    void setVersionAndPackTime();
    void setResVersion(const std::string& version);
    void setEngineVersion(const std::string& version);
    void setPackTime(const std::string& time);

    bool isShowList() const { return mIsShowList; }

private:
    // The state aimed at, not the one reached: it flips when the slide starts.
    bool mIsShowList = false;
    std::shared_ptr<engine::Picture> mImgBg;
    std::shared_ptr<engine::EditBox> mEditBoxAccount;
    std::shared_ptr<engine::Widget> mBtnArrow;
    std::shared_ptr<engine::Widget> mBtnLogin;
    std::shared_ptr<engine::Widget> mImgLvBg;
    std::shared_ptr<engine::ListView> mLvServer;
    std::shared_ptr<engine::Label> mLabDeviceId;
    std::shared_ptr<engine::Label> mResVersion;
    std::shared_ptr<engine::Label> mEnginVersion;
    std::shared_ptr<engine::Label> mPackTime;
};
