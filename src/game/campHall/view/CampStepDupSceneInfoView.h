/*
 * Declares a panel whose state is mostly a cache of what two managers last reported. The handlers
 * are private and run from active or from events, so outside code can read the award list but not
 * trigger a refresh.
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
class RichLabel;
struct WidgetEvent;
} // namespace engine
class PropsVo;

// The rank trial dungeon's side panel: the rank tried, what the win brings, the first
// objective with its counts and the trial's awards, highest quality first.
class CampStepDupSceneInfoView : public TeamAndAutoView {
public:
    GAME_VIEW(CampStepDupSceneInfoView, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "CampStepDupSceneInfoView";
    static constexpr const char* UI_FILENAME = "ui/campNewHall/campStepDupSceneInfo.ui";
    static constexpr int64_t kNextRankText = 14034;
    static constexpr int64_t kHighestRankText = 70069;
    // Passed to AwardCells::take for each award cell that enters the grid view.
    static constexpr double kCellScale = 0.7;

    using TeamAndAutoView::TeamAndAutoView;
    ~CampStepDupSceneInfoView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Returns the live member, so its contents change with the next trace update; copy it to keep
    // a snapshot.
    const std::vector<std::shared_ptr<const PropsVo>>& awardList() const { return mAwardList; }

protected:
    void dtor() override;

private:
    void onUpdateViewHandler();
    void onTraceInfoHanlder();
    void onAwardEnter(const engine::WidgetEvent& e);
    void onAwardLeave(const engine::WidgetEvent& e);

    // One list per manager, as startAll is given the single object to listen to.
    ListenerList mDupListeners;
    ListenerList mHallListeners;
    // Must stay in the order the grid view was loaded with, since item events address it by index.
    std::vector<std::shared_ptr<const PropsVo>> mAwardList;
    std::shared_ptr<engine::Label> mTxtName;
    std::shared_ptr<engine::Label> mLabDesc;
    std::shared_ptr<engine::RichLabel> mTxtTarget;
    std::shared_ptr<engine::GridView> mGvAward;
};
