#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"

namespace engine {
class ListView;
}

// Sells the privilege: the free-30 gift with its rewards (the one the privilege marks
// highlighted), the privilege's two benefits, and the buy button while it is not owned.
class SevenBuyPrivilegeView : public View {
public:
    GAME_VIEW(SevenBuyPrivilegeView, View);
    static constexpr std::string_view kModuleName = "SevenBuyPrivilegeView";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/buyPrivilegeView.ui";
    static constexpr int64_t kFirstLine = 170001;
    static constexpr int64_t kSecondLine = 170002;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

private:
    void draw();
    void clearRewards();
    void onClickBuy();

    std::shared_ptr<engine::ListView> mListReward;
    // The privilege last seen; a redraw without one keeps it.
    std::optional<SevenDayGiftRecord> mPrivilege;
};
