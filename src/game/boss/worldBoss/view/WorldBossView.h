#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "game/boss/view/IBossPage.h"

class WorldBossBaseVo;
class PropsGrid;
class PropsVo;
struct WorldBossFloorRow;

// The world boss's page of the boss hub: the floors with their level ranges and locks, the
// selected floor's bosses in a bent column with their revive countdowns, and for the selected
// boss its showcase, name, last killer, drops for the player's career and watch box; the tries
// with the count-card panel, the kill and drop log, the complete drops and the enter button.
class WorldBossView : public View, public IBossPage {
public:
    GAME_VIEW(WorldBossView, View);
    static constexpr std::string_view kModuleName = "WorldBossView";
    static constexpr const char* UI_FILENAME = "ui/boss/worldBoss.ui";
    static constexpr const char* kSelectedColour = "ff8604";
    static constexpr const char* kNotSelectedColour = "d6c2a6";
    // Visible heights used when scrolling the floor list and the column.
    static constexpr double MaxHeight = 570;
    static constexpr double SmallMaxHeight = 570;
    static constexpr int64_t kSelectEffect = 100610;
    static constexpr double kBend = 45;
    static constexpr int kBestSlots = 3;
    static constexpr int kNormalSlots = 4;

    // Where a list scrolls to bring an item in: `top`, `bottom`, `half` (half its height) and the
    // list's `offset` (all growing downwards); none to stay.
    static std::optional<double> bigListScrollTarget(double top, double bottom, double half, double offset,
                                                     double maxHeight);
    static std::optional<double> smallListScrollTarget(double top, double bottom, double half, double height,
                                                       double offset, double maxHeight, double smallMaxHeight);
    // The column's bend: a cell at screen height y of a column whose half height is h.
    static double bendX(double y, double h);

    // The tab's parameters: a link may name the boss to select.
    struct Args {
        std::optional<int64_t> bossTid;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void showQs(const std::shared_ptr<engine::Widget>& button) override;

    // Floor items and boss cells, as built.
    const std::vector<std::shared_ptr<engine::Widget>>& getBigItems() const { return mBigItemList; }
    const std::vector<std::shared_ptr<engine::Widget>>& getSmallItems() const { return mSmallItemList; }
    // The selected floor item's floor; none when no floor is selected.
    std::optional<int> getSelectedFloor() const;
    // The tid of the boss cell i shows; none when it shows no boss.
    std::optional<int64_t> getCellBossTid(size_t i) const;
    bool isCdTimerRunning() const { return mCdTimerId.has_value(); }
    const std::vector<size_t>& getWaitCdItemList() const { return mWaitCdItemList; }
    int getUseCount() const { return mUseCount; }
    bool isPropsPanelShown() const { return mPropsPanel && mPropsPanel->isVisible(); }
    // The count-card panel: it leaves the page's tree for the mask while shown.
    const std::shared_ptr<engine::Widget>& getPropsPanel() const { return mPropsPanel; }
    const std::shared_ptr<engine::Widget>& getSelectEffect() const { return mSelectEffect; }

    void onBigItemClick(size_t index);
    void onSmallItemClick(size_t index);
    void onAddCountClick();
    void onAddClick();
    void onSubClick();
    void onUseClick();
    void onEnterClick();
    void onWatchClick();
    void onAllDropClick();
    void onKillLogClick();
    // The countdown's tick.
    void onCdTimer();
    // Places the shown cells on the column's bend.
    void updateBend();

private:
    struct Cell {
        const WorldBossBaseVo* data = nullptr;
        std::optional<int64_t> bossTid;
    };
    struct Floor {
        const WorldBossFloorRow* data = nullptr;
        bool isLock = true;
    };

    void updateBossList();
    void selectBigItem(std::optional<size_t> index, bool tween);
    void updateSmallItemList();
    void fillSmallItem(size_t i, const WorldBossBaseVo& vo);
    void updateSmallItemState(size_t i);
    void selectSmallItemByTid(int64_t tid);
    void moveSelectEffect(size_t i);
    void scrollBigList(size_t index, bool tween);
    void scrollSmallList(bool tween);
    void showBossDetails();
    void fillDrops(const std::vector<std::shared_ptr<const PropsVo>>& list, const char* prefix, int slots);
    void showKiller();
    void showTimes();
    void killCdTimer();
    void closePropsPanel();
    void clearNewFloorRedPoint(size_t index);
    bool isNewFloorRedPoint(size_t index) const;
    void releaseDrops();

    void onSelectBossChange() { showBossDetails(); }
    void onFloorsChange() { updateBossList(); }
    void onBossStateChange(const int64_t& tid);
    void onKillLogChange(const int64_t&) { showKiller(); }
    void onTimesChange() { showTimes(); }

    std::vector<std::shared_ptr<engine::Widget>> mBigItemList;
    std::vector<Floor> mFloors;
    std::vector<std::shared_ptr<engine::Widget>> mSmallItemList;
    std::vector<Cell> mCells;
    std::optional<size_t> mNowSelectBigItem;
    int64_t mNowSelectSmallTid = 0;
    std::shared_ptr<engine::Widget> mSelectEffect;
    std::optional<int64_t> mCdTimerId;
    std::vector<size_t> mWaitCdItemList;
    std::shared_ptr<engine::Widget> mPropsPanel;
    int mUseCount = 0;
    int mUseMax = 0;
};
