#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/View.h"
#include "engine/math/Vector2.h"
#include "game/campLand/CampLandMapConst.h"

class CampLandManager;
class StationVo;
namespace engine {
class Picture;
struct WidgetEvent;
} // namespace engine

// The small overview over the territory map: a marker per station around where the map looks
// (own, foreign, untaken), and, expanded, the whole picture with a camera rectangle over the
// map's visible area; a touch there moves the map. It hears and tells the map only through the
// territory model's events.
class CampLandMiniMapView : public View {
public:
    GAME_VIEW(CampLandMiniMapView, View);
    static constexpr std::string_view kModuleName = "CampLandMiniMapView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandMiniMap.ui";
    using GridPos = CampLandMapConst::GridPos;
    using GridRect = CampLandMapConst::GridRect;
    static constexpr double kDefaultScale = 5;
    static constexpr const char* kOwnPicture = "campLandMiniMap.camp0.png";
    static constexpr const char* kOtherPicture = "campLandMiniMap.camp1.png";
    static constexpr const char* kFreePicture = "campLandMiniMap.camp2.png";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // The mini window around a centre, both corners included.
    GridRect formatRectPosition(GridPos center) const;

    double getMapScale() const { return MapScale; }
    double getGridMapWidth() const { return mGridMapWidth; }
    double getGridMapHeight() const { return mGridMapHeight; }
    double getCameraWidth() const { return mCameraWidth; }
    double getCameraHeight() const { return mCameraHeight; }
    bool isSample() const { return mIsSample; }
    // The marker at a tile, or null.
    std::shared_ptr<engine::Picture> getLivingStationItem(int64_t x, int64_t y) const;
    size_t livingCount() const { return mStationLivingDic.size(); }
    size_t cacheCount() const { return mStationCacheArr.size(); }

    void onUpdataCenterGirdPosHandler(const GridPos& gridPos, const engine::Vector2& mapPos);

private:
    void updateStationItem(CampLandManager& m, int64_t ownCamp, int64_t x, int64_t y);
    void updateStationState(const CampLandManager& m, int64_t ownCamp, const StationVo& station);
    void onUpdataStationStateHandler(const std::vector<int64_t>& ids);
    std::shared_ptr<engine::Picture> getStationItem(int64_t x, int64_t y, bool& existed);
    void cacheStationItem(uint64_t key);
    void updateMapArea(const GridRect& rect);
    void delMapArea();
    void onSetSmallMapSizeHandler();
    void onSetNormalMapSizeHandler();
    void updateMapView();
    void updateCamera(const engine::Vector2& pos);
    void onSvTouchBeganHandler(const engine::WidgetEvent& e);

    std::shared_ptr<engine::Picture> mImgMapBg;
    std::shared_ptr<engine::Picture> mTemplate;
    std::shared_ptr<engine::Widget> mImgCamera;
    std::shared_ptr<engine::Widget> mWtMap;
    std::shared_ptr<engine::Widget> mImgBg;
    std::shared_ptr<engine::Widget> mBtnOpen;
    std::shared_ptr<engine::Widget> mBtnExit;

    // Map units per mini-map unit, fixed when the window is built.
    double MapScale = kDefaultScale;
    double mMapWidth = 0;
    double mMapheight = 0;
    double mCameraWidth = 0;
    double mCameraHeight = 0;
    double mGridMapWidth = 0;
    double mGridMapHeight = 0;
    bool mIsSample = true;
    std::optional<GridPos> mCenterGridPos;
    std::optional<engine::Vector2> mCenterMapPos;
    std::unordered_map<uint64_t, std::shared_ptr<engine::Picture>> mStationLivingDic;
    std::vector<std::shared_ptr<engine::Picture>> mStationCacheArr;
};
