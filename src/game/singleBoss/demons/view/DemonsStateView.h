/*
 * Declares a view that owns both its model subscriptions and the award list behind its grid, so
 * the grid's cells can be filled by index without asking the model again.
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

// The heart-demon scene's side panel: the fought step's name, the fight goal with its progress
// and the step's awards, the experience item first.
class DemonsStateView : public TeamAndAutoView {
public:
    GAME_VIEW(DemonsStateView, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "DemonsStateView";
    static constexpr const char* UI_FILENAME = "ui/demons/demonsState.ui";
    static constexpr int64_t kTargetText = 11200;
    static constexpr const char* kOpenColor = "#c6c3ba";
    static constexpr const char* kDoneColor = "#74fd54";
    static constexpr double kCellScale = 0.7;

    using TeamAndAutoView::TeamAndAutoView;
    ~DemonsStateView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Entry i is what grid cell i shows. The reference follows the view's own list, which refresh
    // clears and refills, so iterators into it do not survive a refresh.
    const std::vector<std::shared_ptr<PropsVo>>& awardList() const { return mAwardList; }

protected:
    void dtor() override;

private:
    void onResult();
    void refresh();
    void onAwardEnter(const engine::WidgetEvent& e);
    void onAwardLeave(const engine::WidgetEvent& e);

    ListenerList mModelListeners;
    // The experience item, when there is one, sits at index 0 and the cloned drops follow: with
    // three drops that makes four entries, without it three.
    std::vector<std::shared_ptr<PropsVo>> mAwardList;
    std::shared_ptr<engine::RichLabel> mTxtTarget;
    std::shared_ptr<engine::Label> mTxtName;
    std::shared_ptr<engine::GridView> mGvAward;
};
