#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/singleBoss/ITreasureBossViews.h"

namespace engine {
class Button;
class GridView;
struct WidgetEvent;
} // namespace engine
class PropsVo;

// The awards of a treasure visit, highest quality first; confirming it, or its 10-second
// countdown, leaves the scene.
class TreasureBossResultView : public View, public ITreasureBossResultView {
public:
    GAME_VIEW(TreasureBossResultView, View);
    static constexpr std::string_view kModuleName = "TreasureBossResultView";
    static constexpr const char* UI_FILENAME = "ui/boss/treasureBossResult.ui";
    static constexpr int ColNum = 6;
    static constexpr double ItemWidth = 84;
    static constexpr double MaxWidth = 604;
    static constexpr double MaxHeight = 228;
    static constexpr int END_TIME = 10;

    // Where the award grid stands and how large it is for n awards: one line up to six, two
    // lines up to twelve, else the largest size with the rest reached by scrolling.
    struct GridLayout {
        double width = 0;
        double height = 0;
        double y = 0;
        bool scrolls = false;
        bool operator==(const GridLayout&) const = default;
    };
    static GridLayout gridLayout(size_t n);

    using View::View;
    ~TreasureBossResultView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void setData(const std::vector<Award>& list) override;
    const std::vector<std::shared_ptr<PropsVo>>& getAwardList() const { return mAwardList; }

protected:
    void dtor() override;

private:
    void startCountdown();
    void stopCountdown();
    void countdownTick();
    void onConfirm();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);

    std::vector<std::shared_ptr<PropsVo>> mAwardList;
    int mRemaining = 0;
    int64_t mCountdownTimer = 0;
    std::shared_ptr<engine::GridView> mGrid;
    std::shared_ptr<engine::Button> mBtnSure;
};
