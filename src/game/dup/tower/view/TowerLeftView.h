#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/TeamAndAutoView.h"
#include "game/dup/tower/model/TowersManager.h"

namespace engine {
class GridView;
class Label;
class Picture;
struct WidgetEvent;
} // namespace engine
class PropsVo;

// The trial tower's trace panel beside the HUD: the floor, its recommended attribute against
// the player's own, the stars still reachable, the time to the next star loss and the awards
// those stars would give together. Ten seconds before a star goes it asks for the warning.
// It keeps no game data: everything is read from the trace of the tower model.
class TowerLeftView : public TeamAndAutoView {
public:
    GAME_VIEW(TowerLeftView, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "TowerLeftView";
    static constexpr const char* UI_FILENAME = "ui/tower/towerLeft.ui";
    static constexpr int64_t kTitleText = 11480;
    static constexpr int64_t kAttCaptionText = 50069;
    static constexpr int64_t kTimeText = 11318;
    static constexpr int64_t kLastStarTimeText = 11323;
    static constexpr int64_t kStarLossEffect = 100502;
    static constexpr int64_t kDefaultStarSeconds = 20;
    static constexpr int64_t kWarnSeconds = 10;
    static constexpr double kCellScale = 0.6;
    static constexpr size_t kFixedAwards = 4;
    static constexpr double kCellGap = 5.5;
    static constexpr double kScrollWidth = 215;
    static constexpr const char* kLitStar = "common2.Icon_55.png";
    static constexpr const char* kUnlitStar = "common2.Icon_56.png";

    using TeamAndAutoView::TeamAndAutoView;
    ~TowerLeftView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The star-count picture of n stars.
    static std::string starCountPicture(int64_t stars);
    // The awards of star counts 1..stars of the floor, one clone per template (counts added),
    // highest colour first; the floor's own lists stay untouched.
    static std::vector<std::shared_ptr<PropsVo>> mergeAwards(const TowerVo& floor, int64_t stars);

    const std::vector<std::shared_ptr<PropsVo>>& awards() const { return mAwards; }
    bool isCounting() const { return mTimer.has_value(); }

protected:
    void dtor() override;

private:
    TowersManager& towers() const;
    void updateView(const TowersManager::TraceChange& change);
    void onTraceChange(const TowersManager::TraceChange& change) { updateView(change); }
    void showAwards(const TowerVo& floor, int64_t stars);
    void showTime(int64_t seconds, int64_t remain);
    void startTimedown(int64_t seconds);
    void tick();
    void stopTimedown();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    void cacheCells();

    engine::Widget::Ptr mBasePanel;
    std::shared_ptr<engine::Label> mTxtName;
    std::shared_ptr<engine::Label> mLabAttr;
    std::shared_ptr<engine::Label> mLabFightNum;
    std::shared_ptr<engine::Picture> mImgStarIcon;
    std::array<std::shared_ptr<engine::Picture>, 3> mStars;
    std::shared_ptr<engine::Label> mLabTime;
    std::shared_ptr<engine::GridView> mGvAward;
    engine::Widget::Ptr mTemplate;
    std::array<bool, 3> mStarLit{true, true, true};
    std::vector<std::shared_ptr<PropsVo>> mAwards;
    std::optional<int64_t> mTimer;
    int64_t mLeft = 0;
    int64_t mRemain = 0;
    bool mWarned = false;
    bool mLoggedNoTrace = false;
    bool mListening = false;
};
