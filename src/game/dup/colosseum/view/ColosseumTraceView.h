#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/TeamAndAutoView.h"

namespace engine {
class GridView;
class Label;
class Picture;
class RichLabel;
} // namespace engine
class PropsVo;

// The colosseum's in-dungeon panel: the star rating held now with its text and icon, the
// boss's name, the awards of that rating, and the time left with a leave-time panel in the
// last minute. The HUD opens it for its colosseum mode.
class ColosseumTraceView : public TeamAndAutoView {
public:
    GAME_VIEW(ColosseumTraceView, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "ColosseumTraceView";
    static constexpr const char* UI_FILENAME = "ui/colosseum/colosseumTrace.ui";
    static constexpr int64_t kStarLoseEffect = 100502;
    static constexpr int64_t kTimeLabelText = 80009;
    static constexpr double kCellGap = 5.5;
    static constexpr double kScrollWidth = 215;

    using TeamAndAutoView::TeamAndAutoView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    void updateView();

    const std::vector<std::shared_ptr<const PropsVo>>& getAwardList() const { return mAwardList; }
    bool isTiming() const { return mFrameTimer != 0; }

protected:
    void dtor() override;

private:
    void startTimer();
    void stopTimer();
    void onFrame();
    void listen(bool on);
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);

    std::array<std::shared_ptr<engine::Picture>, 3> mStars;
    std::array<bool, 3> mLastLit{true, true, true};
    std::shared_ptr<engine::Label> mStarDesc;
    std::shared_ptr<engine::Picture> mImgStarIcon;
    std::shared_ptr<engine::Label> mTxtName;
    std::shared_ptr<engine::GridView> mGvAward;
    engine::Widget::Ptr mTemplate;
    std::shared_ptr<engine::RichLabel> mRichTime;
    engine::Widget::Ptr mLeavePanel;
    std::shared_ptr<engine::Label> mLabTime;
    engine::Widget::Ptr mBasePanel;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    std::vector<std::shared_ptr<const PropsVo>> mAwardList;
    std::optional<int64_t> mEndTime;
    int64_t mFrameTimer = 0;
    std::string mLastRichTime;
    std::string mLastLabTime;
    bool mListening = false;
};
