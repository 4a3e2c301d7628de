#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "engine/ui/Connection.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/campLand/model/vo/StationRemoteVo.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"

namespace engine {
class EditBox;
class GridView;
struct WidgetEvent;
} // namespace engine

// The frame over the territory map: the side menu, the stations the own faction is attacking
// with their progress, help, close and, in the developers' edit mode, the tile editor panel.
// Its background is off so that the map shows through; the map opens and closes it.
class CampLandView : public BaseFullScreenViewT {
public:
    GAME_VIEW(CampLandView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "CampLandView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandMain.ui";
    static constexpr std::string_view kMapView = "CampLandMapView";
    static constexpr std::string_view kGuideEffectView = "GuideEffectView";
    // "The map is still being built".
    static constexpr int64_t kMapNotReadyText = 70013;
    static constexpr int64_t kHelpText = 40043;
    static constexpr int64_t kEditPlaceholderText = 70011;
    static constexpr int64_t kFirstEntryEffect = 9004;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr double kMenuExtendedX = 36;
    static constexpr double kMenuCollapsedX = 394;
    static constexpr double kArrowMirroredX = 36;
    static constexpr double kArrowPlainX = 31;

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    // Refused with a toast while the map has not finished its first build.
    void close() override;

    // The progress order: value / max highest first, a record without a maximum last; equal
    // ratios keep their order.
    static void sortProgress(std::vector<StationRemoteVo>& list);

    bool isMenuExtended() const { return mMenuExtended; }
    bool isLocated() const { return mLocated; }
    bool isOpenedForStation() const { return mIsDup; }
    const std::shared_ptr<engine::Widget>& getFirstEntryEffect() const { return mEffect; }
    const std::shared_ptr<engine::GridView>& getProjectGrid() const { return mGvProject; }

private:
    bool isGuiding() const;
    // Runs the tap unless a guarded guide step is on, which only shakes the guide arrow.
    void guarded(void (CampLandView::*tap)());

    void onProjectHandler();
    void onStationInfoChange(const StationRemoteVo& record);
    void onProjectEnter(const engine::WidgetEvent& e);
    void onProjectLeave(const engine::WidgetEvent& e);
    void onProjectTap(size_t index);
    // Stops the effect, then plays it on entry 1 (the given widget, else the one in view) when
    // an attack is affordable and the land-view flag allows it.
    void onLandDupStateChange(const std::shared_ptr<engine::Widget>& entry);
    void disposeEffect();
    void onLandViewFlagChange();
    void onCampInfoUpdate();
    void onFlagValueChange(const int& key);
    void updateRedPoint(int key);
    void onUpdateShopListHandler();
    void onAddShopEffectHandler();
    void closeGuideEffect();

    void onClickInfo();
    void onClickShop();
    void onClickArmy();
    void onClickProfit();
    void onClickState();
    void onClickHide();
    void onClickShow();
    void onClickHelp();
    void onClickStation();
    void onClickFinish();
    void onClickFile();
    void onClickConfig();

    void setMenuExtended(bool extended, bool slide);
    void showProject();
    void hideProject();

    std::shared_ptr<engine::Widget> mImgFunc;
    std::shared_ptr<engine::Widget> mArrow;
    std::shared_ptr<engine::Widget> mWtProject;
    std::shared_ptr<engine::Widget> mWtShow;
    std::shared_ptr<engine::GridView> mGvProject;
    std::shared_ptr<engine::Widget> mBtnShop;
    std::shared_ptr<engine::Widget> mBtnProfit;
    std::shared_ptr<engine::Widget> mWtEdit;
    std::shared_ptr<engine::EditBox> mEditBox;
    std::shared_ptr<engine::Widget> mEffect;
    ListenerList mLand;
    CampLandProfitUtil::CellTaps mEntryTaps;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;

    bool mMenuExtended = true;
    bool mLocated = false;
    bool mIsDup = false;
};
