#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/view/BaseViewT102.h"
#include "game/debug/model/DebugManager.h"
#include "game/debug/view/QuickTapCounter.h"

namespace engine {
class Button;
class EditBox;
class ListView;
class RichLabel;
}

// The typed debug log on any device: the categories, their live lines, copy and clear; and,
// while the debug switch is on, a Login tab that sets the account and server of the next login.
// Ten quick taps on the Log tab close it and ask for the GM console.
class DebugLogView : public BaseViewT102 {
public:
    GAME_VIEW(DebugLogView, BaseViewT102);
    static constexpr std::string_view kModuleName = "DebugLogView";
    static constexpr const char* UI_FILENAME = "ui/debugLog.ui";
    static constexpr int kTapsToConsole = 10;

    struct TabType {
        static constexpr int Login = 0;
        static constexpr int Log = 1;
    };

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    int selectedTab() const { return mSelectTab; }
    int selectedType() const { return mSelectType; }
    int logTabTapCount() const { return mLogTabTaps.count; }

    // "[time] " of a line: the device's calendar time of the epoch seconds.
    static std::string timeText(int64_t time);
    // A server-id text without its blanks: a whole number in the 64-bit range, else none.
    static std::optional<int64_t> serverIdOf(std::string_view text);
    static std::string stripSpaces(std::string_view text);

private:
    void onTabClick(const engine::WidgetEvent& e);
    void updateTab();
    void updateLogTab();
    void updateSelectBtn();
    void updateLogContent();
    void addTypeButton(int type);
    void addLine(const DebugManager::LogEntry& entry);
    void onTypeClick(const engine::WidgetEvent& e);
    void onAddLog(const DebugManager::AddLogRecord& record);
    void onClearLog();
    void onCopyClick();
    void onClearClick();
    void onLoginClick();

    std::shared_ptr<engine::Widget> mTabArea;
    std::shared_ptr<engine::Widget> mWt2;
    std::shared_ptr<engine::ListView> mTabList;
    std::shared_ptr<engine::Button> mBtnTemplate;
    std::shared_ptr<engine::ListView> mContentList;
    std::shared_ptr<engine::RichLabel> mLogTemplate;
    std::shared_ptr<engine::EditBox> mTxtAccount;
    std::shared_ptr<engine::EditBox> mTxtServer;
    int mSelectTab = TabType::Log;
    int mSelectType = DebugManager::DebugLogType::All;
    QuickTapCounter mLogTabTaps;
};
