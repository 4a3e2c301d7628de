#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT101.h"

namespace engine {
class Button;
class Label;
class RichLabel;
} // namespace engine

// The daily hub: one tab per daily feature, in the order of the activity constants, each with
// the red point the daily model keeps for its type; around them the activity points left, their
// explanation and the award button. The tabs' pages are the features' own.
class DailyMainView : public BaseViewT101 {
public:
    GAME_VIEW(DailyMainView, BaseViewT101);
    static constexpr std::string_view kModuleName = "DailyMainView";
    static constexpr const char* UI_FILENAME = "ui/activity/dailyMain.ui";
    static constexpr double kTipsPad = 20;
    struct Args {};

    using BaseViewT101::BaseViewT101;
    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Pages that need the room hide the activity points while they show.
    void setScoreConVisible(bool visible);
    bool isScoreConVisible() const;
    // The explanation of today's points, above a see-through mask that lets the touch through.
    void showTips();

protected:
    bool beforeSetTab(std::optional<int64_t> type) override;
    void onBtnCloseClickedHandler() override;

private:
    void onRedPointChange(const int64_t& key, const bool& flag);
    void showRedPoint(int64_t key, bool flag);
    void updateAllRedPoint();
    void updateScore();
    void onAwardClicked();
    void clearPageSelection();

    std::vector<TabEntry> mTabs;
    std::shared_ptr<engine::Widget> mMbCon;
    std::shared_ptr<engine::Button> mScoreIcon;
    std::shared_ptr<engine::Label> mLabScore;
    std::shared_ptr<engine::Widget> mConTips;
    std::shared_ptr<engine::Widget> mImgTipsBg;
    std::shared_ptr<engine::RichLabel> mLabTips;
    std::shared_ptr<engine::Button> mBtnAward;
};
