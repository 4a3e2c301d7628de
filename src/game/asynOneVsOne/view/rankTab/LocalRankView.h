#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "game/asynOneVsOne/view/rankTab/RankTabKit.h"
#include "game/base/view/ITabPage.h"

class AsynOneVsOneRankPlayerVo;
namespace engine {
class ListView;
class RichLabel;
class Widget;
} // namespace engine

// The server ranking, this season's or the last one's, with the player's own entry.
class LocalRankView : public View, public ITabPage {
public:
    GAME_VIEW(LocalRankView, View);
    static constexpr std::string_view kModuleName = "LocalRankView";
    static constexpr const char* UI_FILENAME = "ui/asynOneVsOne/localRankView.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;
    // True hides the countdown and shows the last season's description.
    void setParam(const ViewArgs& args) override;

    const std::vector<engine::Widget::Ptr>& getRows() const { return mRows.shown(); }
    bool countdownRunning() const { return mCountdown.running(); }

private:
    void showRankData();
    void onPanelInfo();
    // Whether the ranking held is the one asked for and has entries.
    bool hasExpectedData() const;
    void startCountdown();
    static void renderRow(engine::Widget& row, const AsynOneVsOneRankPlayerVo& entry);
    void blankOwnRow();

    std::shared_ptr<engine::ListView> mList;
    std::shared_ptr<engine::Widget> mContent;
    std::shared_ptr<engine::Widget> mNoList;
    std::shared_ptr<engine::Widget> mMyItem;
    std::shared_ptr<engine::RichLabel> mLabTime;
    std::shared_ptr<engine::RichLabel> mDesc;
    RankTabKit::RowPool mRows;
    RankTabKit::Countdown mCountdown;
};
