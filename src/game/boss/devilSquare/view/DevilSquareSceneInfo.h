#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/TeamAndAutoView.h"
#include "game/boss/devilSquare/view/DevilSquareBossList.h"
#include "game/base/view/ListenSwitch.h"

namespace engine {
class GridView;
class Label;
class ProgressBar;
class RichLabel;
struct WidgetEvent;
} // namespace engine
class TaskVo;

// The wild lands' side panel in its two scenes: the boss page (the scene's bosses with their
// revival countdowns, a tap walks there; the anger gauge and the player's share), the hurt page
// (the ranking of the boss the player is engaged with and the own row) and the activity task.
class DevilSquareSceneInfo : public TeamAndAutoView {
public:
    GAME_VIEW(DevilSquareSceneInfo, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "DevilSquareSceneInfo";
    static constexpr const char* UI_FILENAME = "ui/boss/devilSquareSceneInfo.ui";
    // "我贡献的怒气：" and the value in #fffa73.
    static std::string myAngerText(int64_t anger);
    // The goal in white, the count in green, "/" and the target in white.
    static std::string taskLine(std::string_view goal, int64_t count, int64_t target);

    using TeamAndAutoView::TeamAndAutoView;
    ~DevilSquareSceneInfo() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void onShowBossListHandler();
    void onShowBossHurtHandler();
    void onClickTaskAreaHandler();

    const DevilSquareBossList& bossList() const { return *mBossList; }
    DevilSquareBossList& bossList() { return *mBossList; }

protected:
    void dtor() override;

private:
    void onClickBossStateHandler(int64_t tid);
    void onDetailHurtItemEnterHandler(const engine::WidgetEvent& e);
    void onBossStateListChangeHandler() { mBossList->updateBossList(); }
    void onAngerChangeHandler() { showAnger(true); }
    void onMyAngerChangeHandler();
    void onBossHurtChangeHandler();
    void onMyHurtChangeHandler();
    void onTaskUpdateHandler(const TaskVo& task);
    void onTaskListChangeHandler(const std::vector<TaskVo>& tasks);
    void showAnger(bool animate);
    void updateDetailHurt();
    void updateTaskContent();
    void listenModels(bool on);

    std::unique_ptr<DevilSquareBossList> mBossList;
    std::shared_ptr<engine::Widget> mBossArea;
    std::shared_ptr<engine::Widget> mHurtArea;
    std::shared_ptr<engine::GridView> mGridHurt;
    std::shared_ptr<engine::Label> mTxtBossName;
    std::shared_ptr<engine::Label> mTxtMyName;
    std::shared_ptr<engine::Label> mTxtMyHurt;
    std::shared_ptr<engine::Label> mTxtAnger;
    std::shared_ptr<engine::ProgressBar> mBarAnger;
    std::shared_ptr<engine::RichLabel> mTxtMyAnger;
    std::shared_ptr<engine::Widget> mTaskArea;
    std::shared_ptr<engine::RichLabel> mTxtElite;
    std::shared_ptr<engine::RichLabel> mTxtBoss;
    ListenSwitch mListening;
};
