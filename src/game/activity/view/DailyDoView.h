#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/activity/view/DropBadgeRow.h"
#include "game/activity/view/IDailyDoTab.h"
#include "game/base/view/ITabPage.h"
#include "game/placeBoss/PlaceBossConst.h"

class DailyDoBaseVo;
struct BagUpdateRecord;
namespace engine {
class Button;
class Picture;
class RichLabel;
class ScrollView;
} // namespace engine

// The daily hub's activity-point page: the seven must-do targets in a fixed section, below them
// the unlocked activity targets, each with its points, count, drops and red point, leading to the
// target's own window; and the tutorial pointers into it.
class DailyDoView : public View, public ITabPage, public IDailyDoTab {
public:
    GAME_VIEW(DailyDoView, View);
    static constexpr std::string_view kModuleName = "DailyDoView";
    static constexpr const char* UI_FILENAME = "ui/activity/dailyDo.ui";
    static constexpr size_t kDailyCount = 7;
    static constexpr size_t kClonedDaily = 4;
    static constexpr double kSectionGap = 17;
    static constexpr double kContentPad = 15;
    static constexpr double kNameGap = 15;
    static constexpr int64_t kExpEffect = 40001;
    static constexpr int64_t kPointerEffect = 8600;
    static constexpr int64_t kTimePointerEffect = 8601;
    static constexpr int64_t kFingerEffect = 2024;
    static constexpr int kPointerOrder = 999;
    static constexpr int kExpEffectOrder = 99;
    static constexpr std::string_view kTimeGuideKey = "TimeDreamlandDupGuide";

    struct Cell {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::Picture> imgBg; // the background, or an activity's name picture
        std::shared_ptr<engine::Widget> imgLock;
        std::shared_ptr<engine::RichLabel> labPoints;
        std::shared_ptr<engine::RichLabel> labCount;
        std::shared_ptr<engine::Widget> dropArea;
        std::shared_ptr<engine::Button> btnState;
        DropBadgeRow drops;
        const DailyDoBaseVo* vo = nullptr;
        int64_t functionId = 0;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void clearSelectData() override { mScrollTop = true; }
    void showEffectType(int64_t showType) override;

    const std::array<std::shared_ptr<Cell>, kDailyCount>& getDailyCells() const { return mDailyCells; }
    const std::vector<std::shared_ptr<Cell>>& getActivityCells() const { return mActivityCells; }
    // The cell of a function, daily or activity; null when none shows it.
    const Cell* findCell(int64_t functionId) const;
    size_t getExpEffectCount() const { return mExpEffects.size(); }
    size_t getPointerEffectCount() const { return mPointerEffects.size(); }
    bool isCampGuideShown() const { return mCampGuideShown; }
    bool isTimeGuideShown() const { return mTimeGuideShown; }
    // The local storage key of the time-dreamland pointer, for the role.
    static std::string timeGuideKey(int64_t roleId);

private:
    void buildDailySection();
    void refresh();
    void refreshDaily();
    void refreshActivity();
    void fillCell(Cell& cell);
    void bindGo(Cell& cell);
    void onGo(int64_t functionId);
    void updateQuickBg();
    void updateGuide();
    void pointAt(const Cell& cell, int64_t effectId, double dx, engine::Vector2 scale);
    void removePointerEffects();
    void removeExpEffects();
    std::shared_ptr<Cell> makeCell(const std::shared_ptr<engine::Widget>& ui);
    std::shared_ptr<Cell> takeActivityCell(int64_t functionId);

    void onModuleOpen(const std::vector<int64_t>& ids);
    void onFlagChange(const PlaceBossConst::RedPointKey& key);
    void onBagUpdate(const BagUpdateRecord& record);
    void onRedPoint(const int64_t& functionId, const bool& flag);

    std::shared_ptr<engine::ScrollView> mSvContent;
    std::shared_ptr<engine::Widget> mConDaily;
    std::shared_ptr<engine::Widget> mConActivity;
    std::shared_ptr<engine::Widget> mDailyTemplate;
    std::shared_ptr<engine::Widget> mActivityTemplate;
    std::shared_ptr<engine::Widget> mDropTemplate;
    std::array<std::shared_ptr<Cell>, kDailyCount> mDailyCells;
    std::vector<std::shared_ptr<Cell>> mActivityCells;
    std::vector<std::shared_ptr<Cell>> mActivityPool;
    double mDailyHeight = 0;
    std::vector<std::shared_ptr<engine::Widget>> mExpEffects;
    std::vector<std::shared_ptr<engine::Widget>> mPointerEffects;
    bool mScrollTop = false;
    bool mCampGuideShown = false;
    bool mTimeGuideShown = false;
    // Bumped at each hiding: a jump queued for the next frame of an earlier showing does nothing.
    uint64_t mShowing = 0;
};
