#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/base/view/ITabPage.h"
#include "game/dup/view/IHubPage.h"

namespace engine {
class GridView;
}
struct FightChangeRecord;
class TowerVo;

// The dungeon hub's trial tower tab: the floor list with stars, the selected floor's
// recommended attribute, star conditions and awards, its boss on the hub's stage, and the way
// into the floor. It reads everything from TowersManager and asks through its private events;
// it sends no packet itself.
//
// The floor grid makes items for the visible rows only; one selection frame moves between
// them. Award cells come from the item-cell pool and go back when they leave.
class TowersView : public View, public ITabPage, public IHubPage {
public:
    GAME_VIEW(TowersView, View);
    static constexpr std::string_view kModuleName = "TowersView";
    static constexpr const char* UI_FILENAME = "ui/tower/tower.ui";
    static constexpr int64_t kLevelText = 60067;
    static constexpr int64_t kHelpText = 11312;
    static constexpr int64_t kShopEffect = 6107;
    static constexpr int64_t kActivityEffect = 2302;
    static constexpr double kJumpDelay = 0.3;
    static constexpr double kTopBand = 117;
    static constexpr double kBottomBand = 82;
    static constexpr double kStarLabelWidth = 162;
    static constexpr int kAwardGrids = 3;
    static constexpr size_t kAwardCellsWithoutScroll = 3;
    static constexpr const char* kStarOn = "common2.Icon_55.png";
    static constexpr const char* kStarOff = "common2.Icon_56.png";
    static constexpr const char* kSelectedColor = "#FFFFFF";
    static constexpr const char* kOtherColor = "#bcafad";
    static constexpr double kOtherOpacity = 0.7;
    static constexpr const char* kMetColor = "#74fd54";
    static constexpr const char* kUnmetColor = "#c6c4bb";
    static constexpr const char* kTimeColor = "#74fd54";
    static constexpr const char* kTimeEndingColor = "#ff3333";
    static constexpr int64_t kTimeEndingSeconds = 60;
    static constexpr int64_t kLongTimeSeconds = 86400;

    using View::View;
    ~TowersView() override;

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;
    void showQs(engine::Widget& button) override;

    // Whether the 0.3-second jump is still to come, and the countdown running.
    bool hasPendingJump() const { return mJumpTimer != 0; }
    bool hasActivityCountdown() const { return mActivityTimer != 0; }
    bool hasShopEffect() const { return mShopEffect != nullptr; }
    bool hasActivityEffect() const { return mActivityEffect != nullptr; }
    const engine::Widget::Ptr& selectionFrame() const { return mIconSelect; }
    // The floor item in view that shows the floor, or null.
    engine::Widget::Ptr floorItem(int64_t floor) const;

private:
    std::shared_ptr<engine::GridView> floorGrid() const;
    std::shared_ptr<engine::GridView> awardGrid(int k) const;

    void refreshFloorGrid();
    void onFloorItemEnter(int index, const engine::Widget::Ptr& item);
    void onFloorItemLeave(const engine::Widget::Ptr& item);
    void markItem(const engine::Widget::Ptr& item, bool selected);
    void onFloorItemClicked(const engine::Widget::Ptr& item);
    void scrollToFloor(int64_t floor, bool animated);
    void jumpTo(int64_t floor);
    void onBtnNew();
    void onBtnHistory();

    void refreshSelected();
    void refreshAttr();
    void refreshEnterButton();
    void refreshStars(const TowerVo& vo);
    void refreshBoss(const TowerVo& vo);
    void refreshAwards();
    void onAwardEnter(int k, int index, const engine::Widget::Ptr& cell);
    void onAwardLeave(const engine::Widget::Ptr& cell);
    void onFightChange(const FightChangeRecord&);

    void refreshAttRedPoint();
    void refreshShopEffect();
    void refreshShopEffectBy(const int&) { refreshShopEffect(); }
    void refreshInvestButton();
    void refreshInvestRedPoint();
    void refreshActivityButton();
    bool updateActivityTime();
    void stopActivityCountdown();
    void disposeShopEffect();
    void disposeActivityEffect();
    void stopFlash(const engine::Widget::Ptr& item);
    void playFlash(const engine::Widget::Ptr& item);

    void checkGuide();
    void onGuideUpdate(const std::optional<bool>&) { checkGuide(); }
    void updateGuide();

    void onBtnEnter();
    void onBtnRank();
    void onBtnShop();
    void onBtnActivity();
    void onBtnActivityLimiTime();
    void onBtnInfo();
    void onBtnAtt();

    engine::Widget::Ptr mIconSelect;
    engine::Widget::Ptr mFloorTemplate;
    std::vector<const TowerVo*> mListed;
    int64_t mJumpTimer = 0;
    int64_t mActivityTimer = 0;
    engine::Widget::Ptr mShopEffect;
    engine::Widget::Ptr mActivityEffect;
    std::vector<engine::ScopedConnection> mGridConnections;
    // One click connection per floor item widget the grid made.
    std::vector<std::pair<std::weak_ptr<engine::Widget>, engine::ScopedConnection>> mItemClicks;
};
