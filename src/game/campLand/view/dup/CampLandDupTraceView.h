/*
 * Declares the dungeon side panel, with the text ids and award strip measures it draws by, and the
 * state it keeps between redraws: its listeners, the awards on show and the template width.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "game/base/view/TeamAndAutoView.h"

namespace engine {
class GridView;
class Label;
class ProgressBar;
class RichLabel;
struct WidgetEvent;
} // namespace engine
class PropsVo;

// The territory dungeons' side panel: the scene, the monster goals, the station's progress
// and what a clear adds, and in the attack dungeon the station's awards.
class CampLandDupTraceView : public TeamAndAutoView {
public:
    GAME_VIEW(CampLandDupTraceView, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "CampLandDupTraceView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandDupTrace.ui";
    static constexpr int64_t kTargetCaptionText = 70046;
    static constexpr int64_t kAtkProgressCaptionText = 70016;
    static constexpr int64_t kLvUpProgressCaptionText = 70018;
    static constexpr int64_t kAddProgressText = 14036;
    static constexpr int64_t kGoalText = 14035;
    static constexpr const char* kGoalColour = "#c6c4bb";
    static constexpr double kCellScale = 0.6;
    // The longest award list whose strip is still sized by its cells; longer ones use
    // kWideStripWidth.
    static constexpr size_t kStripItems = 3;
    static constexpr double kWideStripWidth = 224;
    // Added to the template width for each award when the strip is sized by its cells.
    static constexpr double kCellPadding = 6;

    using TeamAndAutoView::TeamAndAutoView;
    ~CampLandDupTraceView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The awards as of the last redraw that reached the grid; the reference sees later redraws
    // too.
    const std::vector<std::shared_ptr<const PropsVo>>& awardList() const { return mAwardList; }

protected:
    void dtor() override;

private:
    void onUpdateViewHandler();
    void onCompleteHandler(const bool& isWin);
    void onBossDrop();
    void onAwardEnter(const engine::WidgetEvent& e);
    void onAwardLeave(const engine::WidgetEvent& e);

    // Filled on the first registration, then stopped and restarted with the view.
    ListenerList mDupListeners;
    // Index i belongs to grid cell i, and the shared pointers keep the awards alive while they are
    // shown.
    std::vector<std::shared_ptr<const PropsVo>> mAwardList;
    std::shared_ptr<engine::Label> mTxtName;
    std::shared_ptr<engine::Label> mLabCurProgressDesc;
    std::shared_ptr<engine::Label> mLabProgressTxt;
    std::shared_ptr<engine::Label> mLabAddProgress;
    std::shared_ptr<engine::ProgressBar> mPb;
    std::shared_ptr<engine::RichLabel> mTxtTarget;
    std::shared_ptr<engine::GridView> mGvAward;
    engine::Widget::Ptr mBtnBossDrop;
    // Measured once in configUI, so it is 0 until then.
    double mTemplateWidth = 0;
};
