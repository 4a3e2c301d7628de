#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "game/boss/devilSquare/view/DevilSquareBossList.h"
#include "game/base/view/ListenSwitch.h"

namespace engine {
class Label;
class ProgressBar;
} // namespace engine

// The wild lands' boss list alone, with the anger gauge: rows coloured by state, and a tap on
// a row only tells the player to look for the boss on foot.
class DevilSquareStateListView : public View {
public:
    GAME_VIEW(DevilSquareStateListView, View);
    static constexpr std::string_view kModuleName = "DevilSquareStateListView";
    static constexpr const char* UI_FILENAME = "ui/boss/devilSquareStateList.ui";
    static constexpr const char* kNoPathText = "蛮荒地界不支持寻路，请自行寻找";
    static constexpr const char* kHideText = "点击了隐藏按钮";

    using View::View;
    ~DevilSquareStateListView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const DevilSquareBossList& bossList() const { return *mBossList; }

protected:
    void dtor() override;

private:
    void onBossStateListChangeHandler() { mBossList->updateBossList(); }
    void onAngerChangeHandler() { showAnger(true); }
    void onMyAngerChangeHandler();
    void showAnger(bool animate);
    void onClickHide();
    void listenModel(bool on);

    std::unique_ptr<DevilSquareBossList> mBossList;
    std::shared_ptr<engine::Label> mTxtAnger;
    std::shared_ptr<engine::ProgressBar> mBarAnger;
    std::shared_ptr<engine::Label> mTxtMyAnger;
    ListenSwitch mListening;
};
