#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/BaseFullScreenViewT.h"

// The social window: the private chat tab and the mailbox tab, each with a red point while
// something waits there. It keeps no data; the chat, friend and mail models hold it all.
class FriendView : public BaseFullScreenViewT {
public:
    GAME_VIEW(FriendView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "FriendView";
    static constexpr const char* UI_FILENAME = "ui/friend/friend.ui";

    // Also taken as two positional values (tab type, parameter), as the friend controller
    // hands them on.
    struct Args {
        std::optional<int> tab;
        std::optional<int64_t> param;
    };

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    std::string getDefaultViewTitle() override { return "friend"; }

    void checkThingTip();
    void onMailNumChangeHandler();

private:
    void onFriendTipChange() { checkThingTip(); }
};
