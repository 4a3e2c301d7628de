#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT101.h"
#include "game/common/uiAnimation/IconShakeHelper.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"


class StationRemoteVo;
class StationVo;
namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The page of the selected station: its configuration and server state, the posts of its
// level, its dungeon and capture awards, the contribution ranking or the prerequisite stations,
// the clear-award claim and the attack through the station's team dungeon.
class CampLandStationView : public BaseViewT101 {
public:
    GAME_VIEW(CampLandStationView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampLandStationView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandStation.ui";
    static constexpr int64_t kLevelText = 2031;
    static constexpr int64_t kDescText = 70016;
    static constexpr int64_t kFullText = 40022;
    static constexpr int64_t kCostText = 40087;
    static constexpr int64_t kHelpText = 40053;
    static constexpr int64_t kAwardDescText = 40066;
    static constexpr int64_t kUntakenText = 70020;
    static constexpr int64_t kTakenText = 70019;
    static constexpr int64_t kStaminaAccess = 122;
    static constexpr std::string_view kRed = "#ff5f5f";
    static constexpr std::string_view kGreen = "#74fd54";
    static constexpr std::string_view kGrey = "#a7a5a5";
    static constexpr const char* kAwardImage = "campHall.land.IconAward.png";
    static constexpr const char* kAwardTakenImage = "campHall.land.IconAward1.png";
    static constexpr const char* kActiveImage = "campHall.land.icon.active2.png";
    static constexpr const char* kInactiveImage = "campHall.land.icon.active1.png";
    static constexpr double kOwnRankHeight = 138;
    static constexpr double kOtherRankHeight = 184;
    static constexpr double kStripCellWidth = 75;
    static constexpr size_t kStripCells = 4;
    static constexpr double kWideStripWidth = 310;
    static constexpr double kPopUpSpacing = 80;
    static constexpr double kItemScale = 0.8;
    static constexpr double kCaptureItemScale = 0.7;

    // What the page offers for a station, by whose territory it lies in and who holds it.
    struct Controls {
        bool attack = false;
        bool cost = false;
        bool fullMark = false;
        bool otherCamp = false;
        bool fullProgress = false;
        bool operator==(const Controls&) const = default;
    };
    // ownCamp: the own faction, none without its information.
    static Controls controlsFor(std::optional<int64_t> ownCamp, int64_t stationCamp, int64_t owner);
    // The ranking shows once the station has a record and an owner, progress or its
    // prerequisites met; otherwise the prerequisite list.
    static bool showsRanking(const StationRemoteVo* record, std::optional<bool> preState);
    // The prerequisites with the untaken ones first, each group in its given order.
    static std::vector<int64_t> orderPrerequisites(const std::vector<int64_t>& ids, const std::vector<bool>& taken);
    // The dungeon award strip's width for the number of awards.
    static double awardStripWidth(size_t count);

    using BaseViewT101::BaseViewT101;
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<int64_t>& getPreStationIds() const { return mPreIds; }
    bool isAwardShaking() const;
    const std::vector<std::shared_ptr<engine::Widget>>& getPopUpCells() const { return mPopUpCells; }

private:
    std::optional<int64_t> stationId() const;
    const StationVo* stationVo() const;
    const StationRemoteVo* remote() const;

    void onStationInfoHandler();
    void onStationListChange(const std::vector<const StationRemoteVo*>& list);
    void onStationInfoChange(const StationRemoteVo& record);
    void onStationDetailChange();
    void onPhysicalChange();
    void onUpdateCastValueHandler();
    void onUpdataRightTopInfoView();
    void onUpdataRankHandler();
    void setRankData(const std::shared_ptr<engine::Widget>& row, int64_t position, std::string_view name,
                     int64_t process, bool own, bool band);
    void onClickShowCastListViewHandler();
    void onClickShowCastAwardHandler();
    void onHideCastListViewHandler();
    void stopShake();
    void onUpdatePreStationHandler();
    void onMiniStationChange(const std::vector<int64_t>& list);
    void updatePostView();
    void setProfitData(const engine::WidgetEvent& e);
    void onPostLeave(const engine::WidgetEvent& e);
    void onRankEnter(const engine::WidgetEvent& e);
    void onPreEnter(const engine::WidgetEvent& e);
    void onPreTap(size_t index);
    void onDupAwardHandler();
    void updateCompleteAwardView();
    void onAwardEnter(const engine::WidgetEvent& e);
    void onCompleteEnter(const engine::WidgetEvent& e);
    void onEnterDupHandler();
    void onClickHelp();
    void checkGuide();

    std::shared_ptr<engine::GridView> mGvPost;
    std::shared_ptr<engine::GridView> mGvRank;
    std::shared_ptr<engine::GridView> mGvPreStation;
    std::shared_ptr<engine::GridView> mGvAward;
    std::shared_ptr<engine::GridView> mGvComplete;
    std::shared_ptr<engine::Widget> mBtnGetAward;
    std::shared_ptr<engine::Widget> mPopUp;
    std::shared_ptr<engine::Widget> mPopUpTemplate;
    std::vector<std::shared_ptr<engine::Widget>> mPopUpCells;
    std::unique_ptr<IconShakeHelper> mShaker;
    std::vector<int64_t> mPreIds;
    // The post list's level and active set as last filled.
    int64_t mPostLevel = 1;
    std::vector<engine::ScopedConnection> mGridHandlers;
    CampLandProfitUtil::CellTaps mPreTaps;
    ListenerList mLand;
    ListenerList mHall;
};
