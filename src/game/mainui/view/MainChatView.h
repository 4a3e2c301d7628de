#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/chat/model/ChatManager.h"

namespace engine {
class ListView;
class RichLabel;
class Label;
} // namespace engine

// The HUD's chat strip: the newest lines of one chosen channel, the loudspeaker banner, a fold
// button and the faction-assist shortcut. It holds no chat data; every line comes from the chat
// store. The faction hall's and the territory's strips derive from it: they may resize the
// layout's widgets in `configUI` before calling it, since the templates are cloned there.
class MainChatView : public View {
public:
    GAME_VIEW(MainChatView, View);
    static constexpr std::string_view kModuleName = "MainChatView";
    static constexpr const char* UI_FILENAME = "ui/main/mainChat.ui";
    static constexpr double kLabaShowTime = 8;
    static constexpr double kLabaScrollDelay = 0.5;
    static constexpr double kLabaScrollTime = 7;
    static constexpr double kFoldTime = 0.2;
    static constexpr double kExpandedBgX = 26;
    static constexpr int64_t kLabaEffect = 2025;
    static constexpr const char* kNameColour = "#6ed1ff";
    static constexpr const char* kLabaNameColour = "#97e8ef";
    static constexpr const char* kAssistSound = "ui_button_zhanmeng";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The entries a strip shows: the newest that are not for the notice bar only, at most
    // `MAIN_SHOW_MAX_NUM`, oldest first.
    static std::vector<ChatManager::RecentEntry> pickLines(const std::vector<ChatManager::RecentEntry>& recent);
    // The markup of one line: room for the channel icon, the sender (escaped, so a name is only
    // text) unless the line has none, then the message's HUD text.
    static std::string lineText(const ChatVo& message);
    static std::string labaText(const ChatVo& message);

    const std::optional<int64_t>& getSelectChannel() const { return mSelectChannel; }
    bool getIsExtend() const { return mIsExtend; }

protected:
    virtual void onClickChatAreaHandler();
    // The strips over full-screen windows: the list, its line template and the background
    // narrowed, the chat area lowered. Run before the base set-up clones the line template.
    void narrowToStrip();
    void setChatIsExend(bool extend, bool animate);
    void updateChatList();
    void selectChannel(int64_t channel);

private:
    void clearLine(const engine::Widget::Ptr& line);
    void fillLine(const engine::Widget::Ptr& line, const ChatManager::RecentEntry& entry);
    void openChannelMenu();
    void closeChannelMenu();
    void checkLaba();
    void startLaba();
    void hideLaba();
    void stopLaba();
    void updateAssistRedPoint();
    void updateAssistVisible();
    void onClickAssist();
    void onNewMessage(const ChatManager::Record&, const int64_t&) { updateChatList(); }
    void onClearChannel(const int64_t&) { updateChatList(); }

    std::shared_ptr<engine::ListView> mLvChat;
    engine::Widget::Ptr mLineTemplate;
    engine::Widget::Ptr mChatBg;
    engine::Widget::Ptr mBtnExtend;
    engine::Widget::Ptr mImgArrow;
    engine::Widget::Ptr mBtnNowChannel;
    std::shared_ptr<engine::Label> mBtnLab;
    engine::Widget::Ptr mChannelArea;
    engine::Widget::Ptr mChannelTemplate;
    engine::Widget::Ptr mBtnAssist;
    engine::Widget::Ptr mImgHelp;
    engine::Widget::Ptr mLabaArea;
    engine::Widget::Ptr mLabaClipArea;
    std::shared_ptr<engine::RichLabel> mLabaContent;
    std::vector<engine::Widget::Ptr> mLines;
    std::vector<engine::Widget::Ptr> mChannelItems;
    std::optional<int64_t> mSelectChannel;
    bool mIsExtend = false;
    bool mMenuOpen = false;
    engine::Widget::Ptr mLabaEffect;
    std::optional<int64_t> mLabaHideTimer;
    std::optional<int64_t> mLabaScrollTimer;
};
