#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/base/view/ListenSwitch.h"

namespace engine {
class GridView;
class Label;
class RichLabel;
struct WidgetEvent;
} // namespace engine
class TaskVo;

// The wild lands' damage ranking of the boss the player is engaged with: a simple mode with the
// own place only and a detail mode with the whole list, what the top places win in the
// current stage, and the activity task with its counters.
class DevilSquareHurtRankView : public View {
public:
    GAME_VIEW(DevilSquareHurtRankView, View);
    static constexpr std::string_view kModuleName = "DevilSquareHurtRankView";
    static constexpr const char* UI_FILENAME = "ui/boss/devilSquareHurtRank.ui";
    static constexpr const char* kOwnColour = "#ff8400";
    static constexpr const char* kOtherColour = "#ffffff";
    static constexpr double kTaskBgTwoLines = 67;
    static constexpr double kTaskBgOneLine = 45;
    static constexpr double kDesGap = 4;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void showSimple();
    void showDetail();
    // The stage's rewards in rich text.
    static std::string descriptionOf(int state);

protected:
    void dtor() override;

private:
    void onClickTaskAreaHandler();
    void onDetailHurtItemEnterHandler(const engine::WidgetEvent& e);
    void onBossHurtChangeHandler();
    void onMyHurtChangeHandler();
    void onTaskUpdateHandler(const TaskVo& task);
    void onTaskListChangeHandler(const std::vector<TaskVo>& tasks);
    void updateSimpleHurt();
    void updateDetailHurt();
    void updateDesAndLayouTask(const std::shared_ptr<engine::Widget>& area, bool detail);
    void updateTaskContent();
    void fillOwnRow(const std::shared_ptr<engine::Widget>& area);
    void listenModels(bool on);

    std::shared_ptr<engine::Widget> mSimpleArea;
    std::shared_ptr<engine::Widget> mDetailArea;
    std::shared_ptr<engine::GridView> mGridHurt;
    std::shared_ptr<engine::Widget> mTaskArea;
    ListenSwitch mListening;
};
