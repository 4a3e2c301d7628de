#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/guide/GuideParticipant.h"

class PropsVo;
namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The faction window's activity tab: the five faction activities with their open times,
// in-progress marks and red points on the left; the selected one's title, introduction,
// awards (by the role's rebirth level) and join button on the right. It sits with the other
// activity lists because it reads the limited-time activities' states.
class CampActivityView : public View {
public:
    GAME_VIEW(CampActivityView, View);
    static constexpr std::string_view kModuleName = "CampActivityView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_activity.ui";
    static constexpr int kEntries = 5;
    static constexpr int64_t kSelectEffect = 8349;
    static constexpr std::string_view kRunningColour = "#17ff59";
    static constexpr std::string_view kIdleColour = "#c6c3ba";
    static constexpr double kWideStrip = 317;
    static constexpr int64_t kWarOpensInText = 20052;
    static constexpr int64_t kWarSoonText = 70134;
    static constexpr int64_t kCampfireIdleText = 24015;
    static constexpr int64_t kBossIdleText = 17166;
    static constexpr int64_t kNoEntryText = 70135;

    // The award strip's width and whether it scrolls: more than four items fill the wide
    // strip; fewer sit in a fixed one just as wide as they are.
    struct Strip {
        double width = 0;
        bool touchable = false;
    };
    static Strip stripFor(size_t items, double cellWidth);

    explicit CampActivityView(const ViewInit& init);
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // Selects the entry (1 to 5): its mark and effect, and the right side when it changes.
    void selectTabIndex(int entry);
    std::optional<int> getCurTabIndex() const { return mCurTabIndex; }
    // The award package the selected entry shows; 0 without one.
    int64_t getShownAwardId() const { return mAwardId; }
    const std::vector<std::shared_ptr<const PropsVo>>& getAwardList() const { return mAwardList; }
    const std::shared_ptr<engine::Widget>& getSelectEffect() const { return mSelectEffect; }
    std::shared_ptr<engine::Widget> entry(int entry) const;
    double getAwardCellWidth() const { return mAwardCellWidth; }

private:
    void refreshLeftView();
    void refreshRightView();
    void refreshRedPoints();
    void refreshCampfire();
    void refreshBoss();
    void refreshWar();
    void showRunning(int entry, bool running);
    void onEntryClick(int entry);
    void onStatisticClick();
    void onWarRuleClick();
    void onBtnJoinClicked();
    void onAwardEnter(const engine::WidgetEvent& e);
    void onAwardLeave(const engine::WidgetEvent& e);
    void onDefaultActivity(const int64_t& entry);
    void onBossStateChange();

    std::array<std::shared_ptr<engine::Widget>, kEntries> mBtnTabList{};
    std::optional<int> mCurTabIndex;
    int64_t mAwardId = 0;
    double mAwardCellWidth = 0;
    std::vector<std::shared_ptr<const PropsVo>> mAwardList;
    std::shared_ptr<engine::Widget> mSelectEffect;
    std::shared_ptr<engine::GridView> mGvAward;
    std::shared_ptr<engine::Widget> mBtnJoin;
    std::shared_ptr<engine::Widget> mBtnStatistic;
    std::shared_ptr<engine::Widget> mBtnWarrule;
    engine::ScopedConnection mAwardEnter;
    engine::ScopedConnection mAwardLeave;
    GuideParticipant mGuidePart;
};
