/*
 * Keeps a scaled-down picture of the territory map in step with the map. A centre event drives it:
 * in small mode it scrolls the picture and rebuilds the markers around the centre, in large mode
 * it just moves the camera rectangle. The last centre is stored, so a change of mode can replay
 * it. Markers pass between a dictionary keyed by tile and a pool of hidden ones. configUI has to
 * run first, as it derives the scale that converts between map and picture units, also for the
 * touches sent back to the map.
 */
#include "game/campLand/view/CampLandMiniMapView.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
namespace MC = CampLandMapConst;

constexpr engine::Size kSmallWindow{216, 148};
constexpr engine::Size kSmallFrame{226, 158};
constexpr engine::Size kLargeWindow{574, 574};
constexpr int kMarkerOrder = 2;
constexpr int kCameraOrder = 3;

// The offset of the picture inside the window, kept within 0 .. picture − window.
double clampOffset(double offset, double picture, double window) {
    // With a picture of 500 and a window of 216, an offset of 400 becomes 284 and one of -30
    // becomes 0. A picture smaller than the window gives a negative upper limit, which the outer
    // max turns into 0.
    return std::max(0.0, std::min(offset, picture - window));
}
} // namespace

void CampLandMiniMapView::configUI() {
    mImgMapBg = getWidget<engine::Picture>("imgMapBg");
    mTemplate = getWidget<engine::Picture>("imgStation");
    mTemplate->setVisible(false);
    mImgCamera = getWidget("imgCamera");
    mImgCamera->setOrder(kCameraOrder);
    mWtMap = getWidget("wtMap");
    // The window takes the touches, not the picture: the picture overflows the window and
    // would lie over the buttons of the territory frame beside it.
    mWtMap->setTouchEnabled(true);
    mImgMapBg->setTouchEnabled(false);
    mImgBg = getWidget("imgBg");
    mBtnOpen = getWidget("btnOpen");
    mBtnExit = getWidget("btnExit");

    mMapWidth = mImgMapBg->getSize().width;
    mMapheight = mImgMapBg->getSize().height;
    if (mMapWidth > 0 && mMapheight > 0) {
        // The larger ratio wins, so that the map fits the picture on both axes: ratios of 5 across
        // and 4 down give 5, and the map's height then fills four fifths of the picture.
        MapScale = std::max(MC::MAP_WIDTH / mMapWidth, MC::MAP_HEIGHT / mMapheight);
    } else {
        // A layout without a picture size would divide by zero: keep the starting scale.
        log_warn("territory mini map: the picture has no size, scale stays", MapScale);
    }
    const engine::Size screen = app().game().getScreenSize();
    mCameraWidth = screen.width / MapScale;
    mCameraHeight = screen.height / MapScale;
    mImgCamera->setSize({mCameraWidth, mCameraHeight});
    // updateCamera positions the rectangle by its middle and clamps by half its size, which holds
    // only with a centred anchor.
    mImgCamera->setAnchorPoint({0.5, 0.5});
    // The picture's extent in tiles plus 10 spare; formatRectPosition halves it, so about 5 spare
    // tiles fall on either side of the centre.
    mGridMapWidth = mMapWidth * MapScale / MC::TILE_WIDTH + 10;
    mGridMapHeight = mMapheight * MapScale / MC::TILE_HEIGHT + 10;
    mIsSample = true;
    mStationLivingDic.clear();
    mStationCacheArr.clear();
}

void CampLandMiniMapView::active(const ViewArgs& args) {
    View::active(args);
    onSetSmallMapSizeHandler();
}

bool CampLandMiniMapView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    delMapArea();
    // Without a stored centre, updateMapView does nothing on the next opening until a new centre
    // event arrives.
    mCenterGridPos.reset();
    mCenterMapPos.reset();
    return true;
}

void CampLandMiniMapView::clearCache() {
    // Living markers move to the pool first, so the loop below detaches them along with the pooled
    // ones.
    delMapArea();
    for (auto& marker : mStationCacheArr) {
        marker->removeFromParent();
    }
    mStationCacheArr.clear();
    View::clearCache();
}

void CampLandMiniMapView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampLandMiniMapView::onSetNormalMapSizeHandler>(mBtnOpen, engine::WidgetEvents::Clicked);
    bindEvent<&CampLandMiniMapView::onSetSmallMapSizeHandler>(mBtnExit, engine::WidgetEvents::Clicked);
    bindEvent<&CampLandMiniMapView::onSvTouchBeganHandler>(mWtMap, engine::WidgetEvents::TouchBegan);
}

void CampLandMiniMapView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    CampLandManager& m = land();
    m.addEventListener<&CampLandMiniMapView::onUpdataCenterGirdPosHandler>(E::CENTER_POSITION_CHANGE, this);
    m.addEventListener<&CampLandMiniMapView::onUpdataStationStateHandler>(E::MINI_STATION_STATE_CHANGE, this);
}

void CampLandMiniMapView::removeAllGlobalEventHandler() {
    // The manager may already be gone at teardown; there is then nothing to unsubscribe from.
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandMiniMapView::onUpdataCenterGirdPosHandler>(E::CENTER_POSITION_CHANGE, this);
        m->removeEventListener<&CampLandMiniMapView::onUpdataStationStateHandler>(E::MINI_STATION_STATE_CHANGE, this);
    }
    View::removeAllGlobalEventHandler();
}

// A grid width of 31 is halved and floored to 15, so a centre at x 40 covers columns 25 to 55.
// Near the map's edge the corners may be negative; updateStationItem skips tiles that hold no
// station.
CampLandMiniMapView::GridRect CampLandMiniMapView::formatRectPosition(GridPos center) const {
    const auto hw = int32_t(std::floor(mGridMapWidth / 2));
    const auto hh = int32_t(std::floor(mGridMapHeight / 2));
    return {{center.x - hw, center.y - hh}, {center.x + hw, center.y + hh}};
}

void CampLandMiniMapView::onUpdataCenterGirdPosHandler(const GridPos& gridPos, const engine::Vector2& mapPos) {
    if (mIsSample) {
        // Every marker on the picture lies in the last small-mode window: all go back.
        delMapArea();
        updateMapArea(formatRectPosition(gridPos));
        const double uiScale = app().game().getUIScale();
        const engine::Size window = mWtMap->getSize();
        // At MapScale 5, a UI scale of 1 and a window 216 wide, map x 1500 is picture x 300, and
        // 300 - 108 = 192 puts it mid-window. The picture moves by the negative of that.
        const double ox = clampOffset(mapPos.x / MapScale - window.width / (2 * uiScale), mMapWidth, window.width);
        const double oy = clampOffset(mapPos.y / MapScale - window.height / (2 * uiScale), mMapheight, window.height);
        mImgMapBg->setPosition(-ox, -oy);
    } else {
        updateCamera(mapPos);
    }
    // When updateMapView calls this, the parameters refer to the values inside these two members,
    // so the members must not be reset earlier in the method.
    mCenterGridPos = gridPos;
    mCenterMapPos = mapPos;
}

void CampLandMiniMapView::updateMapArea(const GridRect& rect) {
    // Looked up once per refresh, not per cell.
    CampLandManager& m = land();
    const int64_t own = CampLandViewUtil::ownCampOrFirst();
    // The row loop starts at the first odd row: the bitwise or turns 4 into 5, leaves 5 alone and
    // turns -4 into -3.
    for (int64_t x = rect.up.x; x <= rect.bottom.x; ++x) {
        // Only odd rows hold tiles.
        for (int64_t y = rect.up.y | 1; y <= rect.bottom.y; y += 2) {
            updateStationItem(m, own, x, y);
        }
    }
}

// Pooled markers stay children of the picture and are merely hidden, so getStationItem can show
// them again without adding them. The dictionary must be cleared afterwards, since its moved-from
// entries hold null.
void CampLandMiniMapView::delMapArea() {
    for (auto& [key, marker] : mStationLivingDic) {
        marker->setVisible(false);
        mStationCacheArr.push_back(std::move(marker));
    }
    mStationLivingDic.clear();
}

void CampLandMiniMapView::updateStationItem(CampLandManager& m, int64_t ownCamp, int64_t x, int64_t y) {
    const StationVo* station = m.getStationVoByMapIdx(x, y);
    if (!station) {
        return;
    }
    bool existed = false;
    std::shared_ptr<engine::Picture> marker = getStationItem(x, y, existed);
    if (!existed) {
        // A marker new to the dictionary may come from the pool with another tile's position; one
        // that was already living keeps its place.
        const std::optional<engine::Vector2> pos = m.getMapPosition(x, y);
        if (pos) {
            marker->setPosition(pos->x / MapScale, pos->y / MapScale);
        }
    }
    // This finds the marker through the dictionary, so getStationItem has to enter it first.
    updateStationState(m, ownCamp, *station);
    m.dispatchEvent(E::CS_MINI_MAP_STATION_AREA, station->getAreaId());
}

void CampLandMiniMapView::updateStationState(const CampLandManager& m, int64_t ownCamp, const StationVo& station) {
    const GridPos tile = station.getSubPostion();
    std::shared_ptr<engine::Picture> marker = getLivingStationItem(tile.x, tile.y);
    if (!marker) {
        return;
    }
    const char* picture = kFreePicture;
    // The camp id counts only for a finished station; an unfinished one shows the free picture
    // whatever camp it names.
    if (m.isFinishStation(station.getId())) {
        picture = station.getCampId() == ownCamp ? kOwnPicture : kOtherPicture;
    }
    marker->loadTexture(picture);
}

// Repaints markers in place and creates none: unknown ids are skipped here, stations without a
// living marker in updateStationState.
void CampLandMiniMapView::onUpdataStationStateHandler(const std::vector<int64_t>& ids) {
    CampLandManager& m = land();
    const int64_t own = CampLandViewUtil::ownCampOrFirst();
    for (int64_t id : ids) {
        if (const StationVo* station = m.getStationVo(id)) {
            updateStationState(m, own, *station);
        }
    }
}

std::shared_ptr<engine::Picture> CampLandMiniMapView::getLivingStationItem(int64_t x, int64_t y) const {
    auto it = mStationLivingDic.find(MC::gridKey(x, y));
    return it == mStationLivingDic.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Picture> CampLandMiniMapView::getStationItem(int64_t x, int64_t y, bool& existed) {
    // For a new key this inserts a null pointer, which the branch below must fill before anything
    // else reads the entry.
    auto [it, isNew] = mStationLivingDic.try_emplace(MC::gridKey(x, y));
    existed = !isNew;
    if (isNew) {
        if (mStationCacheArr.empty()) {
            it->second = std::static_pointer_cast<engine::Picture>(mTemplate->clone());
            mImgMapBg->addChild(it->second, kMarkerOrder);
        } else {
            it->second = std::move(mStationCacheArr.back());
            mStationCacheArr.pop_back();
        }
        it->second->setVisible(true);
    }
    return it->second;
}

void CampLandMiniMapView::cacheStationItem(uint64_t key) {
    auto it = mStationLivingDic.find(key);
    if (it == mStationLivingDic.end()) {
        return;
    }
    it->second->setVisible(false);
    mStationCacheArr.push_back(std::move(it->second));
    mStationLivingDic.erase(it);
}

void CampLandMiniMapView::onSetSmallMapSizeHandler() {
    mIsSample = true;
    mWtMap->setSize(kSmallWindow);
    mImgBg->setSize(kSmallFrame);
    mBtnOpen->setVisible(true);
    mBtnExit->setVisible(false);
    mImgCamera->setVisible(false);
    updateMapView();
}

void CampLandMiniMapView::onSetNormalMapSizeHandler() {
    mIsSample = false;
    mWtMap->setSize(kLargeWindow);
    mImgBg->setSize(kLargeWindow);
    mBtnOpen->setVisible(false);
    mBtnExit->setVisible(true);
    mImgCamera->setVisible(true);
    // Undoes the scroll offset of small mode; in large mode the camera rectangle moves and the
    // picture stays put.
    mImgMapBg->setPosition(0, 0);
    updateMapView();
}

void CampLandMiniMapView::updateMapView() {
    if (mCenterGridPos && mCenterMapPos) {
        onUpdataCenterGirdPosHandler(*mCenterGridPos, *mCenterMapPos);
    }
}

void CampLandMiniMapView::updateCamera(const engine::Vector2& pos) {
    const double halfW = mCameraWidth / 2;
    const double halfH = mCameraHeight / 2;
    // Keeps the whole rectangle on the picture: with a half width of 60 and a picture 574 wide, x
    // stays within 60 to 514. If the rectangle is wider than the picture, the outer max decides
    // and x is halfW.
    const double x = std::max(halfW, std::min(pos.x / MapScale, mMapWidth - halfW));
    const double y = std::max(halfH, std::min(pos.y / MapScale, mMapheight - halfH));
    mImgCamera->setPosition(x, y);
}

// In small mode a touch anywhere in the window expands it and sends no position.
void CampLandMiniMapView::onSvTouchBeganHandler(const engine::WidgetEvent& e) {
    if (mIsSample) {
        onSetNormalMapSizeHandler();
        return;
    }
    const engine::Vector2 corner = mImgMapBg->convertToScreen({0, 0});
    const double uiScale = app().game().getUIScale();
    // Dividing by the UI scale turns screen distance into picture units, and MapScale turns those
    // into map units: 100 to the right of the corner at UI scale 2 and MapScale 5 is map x 250.
    land().dispatchEvent(E::MINI_CENTER_POSITION_CHANGE,
                         engine::Vector2{MapScale * (e.point.x - corner.x) / uiScale,
                                         MapScale * (e.point.y - corner.y) / uiScale});
}
