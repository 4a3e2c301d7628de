/*
 * Shows a scrollable map by keeping widgets for the tiles near the view's centre. Opening centres
 * on the own main city and loads a square of tiles around it; after that the step timer streams
 * tiles during a drag, and a scroll end fills and trims the square one frame later. createTile and
 * dropTile must stay matched: the first puts a tile into mLiving under its gridKey, the second
 * returns it and the layers under that key to mPools for reuse. Callbacks delayed by a frame carry
 * mOpenCount, which lets lifeOk turn away those of an earlier opening.
 */
#include "game/campLand/view/map/CampLandMapView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/framework/ViewArgs.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/effect/UIEffectManager.h"

namespace {

using CampLandMapConst::gridKey;
using CampLandMapConst::GridPos;

// Only odd rows have a map position, so the tile loops start here and go up by two. The test is
// against 0 rather than 1 because the remainder of a negative odd number is -1: 4 gives 5, 5 stays
// 5 and -3 stays -3.
int64_t firstOddAtOrAbove(int64_t y) { return y % 2 != 0 ? y : y + 1; }

} // namespace

CampLandMapView::~CampLandMapView() = default;

void CampLandMapView::dtor() {
    // The pooled and living pieces hold the strong references; they go with the view.
    stopClouds();
    // stopClouds has just moved the drifting clouds into their pool, so the pools are cleared
    // after it and not before.
    for (auto& pool : mPools) {
        pool.clear();
    }
    for (auto& living : mLiving) {
        living.clear();
    }
    mLines.clear();
    mEditFrames.clear();
    View::dtor();
}

CampLandManager& CampLandMapView::land() const { return AppContext::current().modules().get<CampLandManager>(); }

CampLandEditModelManager& CampLandMapView::editor() const {
    return AppContext::current().modules().get<CampLandEditModelManager>();
}

// Empty while the faction module is absent; ownCampLevel turns that into 0 and ownOrFirst into
// faction 1.
std::optional<int64_t> CampLandMapView::ownCamp() const {
    CampHallFaction* faction = AppContext::current().modules().find<CampHallFaction>();
    return faction ? faction->campId() : std::nullopt;
}

int64_t CampLandMapView::ownCampLevel() const {
    CampHallFaction* faction = AppContext::current().modules().find<CampHallFaction>();
    std::optional<int64_t> level = faction ? faction->campLevel() : std::nullopt;
    return ownCamp() && level ? *level : 0;
}

int64_t CampLandMapView::ownOrFirst() const { return ownCamp().value_or(1); }

void CampLandMapView::configUI() {
    using CampLandMapConst::MAP_HEIGHT;
    using CampLandMapConst::MAP_WIDTH;
    const engine::Size plane{double(MAP_WIDTH), double(MAP_HEIGHT)};
    mSvMap = getWidget<engine::ScrollView>("svMap");
    mImgMapRes = getWidget("imgMapRes");
    mWtMapBg = getWidget("wtMapBg");
    mImgMapBgPiece = getWidget("imgMapBgPiece");
    mWtMapTile = getWidget("wtMapTile");
    mImgMapTile = getWidget("imgMapTile");
    mImgDecorate = getWidget("imgDecorate");
    mImgStation = getWidget("imgStation");
    mStationItemTemplate = getWidget("stationItemTemplate");
    mImgSelect = getWidget("imgSelect");
    mImgSelectArrow = getWidget("imgSelectArrow");

    mSvMap->setDirection(engine::ScrollView::Direction::Both);
    mSvMap->setInertiaScrollEnabled(true);
    // A drag that runs off the map still ends as a touch end: the scroll end and the streaming
    // hang on it.
    mSvMap->setTouchOutsideEnabled(true);
    mSvMap->setInnerContainerSize(plane);
    for (const WidgetPtr& w : {mImgMapRes, mWtMapBg, mImgMapBgPiece, mWtMapTile}) {
        w->setSize(plane);
    }
    mImgMapRes->setAnchorPoint({0, 0});
    mImgMapRes->setPosition(0, 0);
    mImgMapBgPiece->setVisible(true);
    for (const WidgetPtr& w : {mImgMapTile, mImgDecorate, mImgStation, mStationItemTemplate, mImgSelect, mImgSelectArrow}) {
        w->setVisible(false);
    }

    // mLocalX and mLocalY are the distance from the view's corner to its centre: a scroll view
    // 1280 wide, with a screen scale and a UI scale of 1.5, gives 1280 * 1.5 / 3 = 640. Code that
    // centres the view subtracts them and centreTile adds them back, so both sides must use the
    // same values. A UI scale of 0 or less counts as 1, which keeps it out of the divisor.
    Game& game = AppContext::current().game();
    const double uiScale = game.getUIScale() > 0 ? game.getUIScale() : 1;
    const engine::Vector2 screenScale = mSvMap->getScreenScale();
    mLocalX = mSvMap->getSize().width * screenScale.x / (2 * uiScale);
    mLocalY = mSvMap->getSize().height * screenScale.y / (2 * uiScale);
    const engine::Size screen = AppContext::current().engine().uiSystem().getScreenSize();
    mScreenWidth = screen.width * 0.5 / uiScale;
    mScreenHeight = screen.height * 0.5 / uiScale;
    mScreenMax = std::max(screen.width, screen.height);

    // The flag lives in the manager and can outlast a view. A newly built view has no tiles yet,
    // so its first opening has to load in batches.
    land().setMapInitState(false);
    mStep = 1;
}

void CampLandMapView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampLandMapView::onTouchBeganHandler>(mSvMap, engine::WidgetEvents::TouchBegan);
    bindEvent<&CampLandMapView::onTouchEndedHandler>(mSvMap, engine::WidgetEvents::TouchEnded);
    bindEvent<&CampLandMapView::onScrollingEndedHandler>(mSvMap, engine::WidgetEvents::AutoScrollEnded);
}

void CampLandMapView::addAllGlobalEventHandler() {
    using E = CampLandManager::LocalEvent;
    CampLandManager& m = land();
    mLandListeners.addEvent<&CampLandMapView::onAdjustStation>(m, E::ADJUST_STATION_POSITION, this);
    mLandListeners.addEvent<&CampLandMapView::onChangeCenterMapPositionHandler>(m, E::MINI_CENTER_POSITION_CHANGE, this);
    mLandListeners.addEvent<&CampLandMapView::onStationListHandler>(m, E::STATION_LIST_CHANGE, this);
    mLandListeners.addEvent<&CampLandMapView::onStationDataChangeHandler>(m, E::STATION_INFO_CHANGE, this);
    mLandListeners.addEvent<&CampLandMapView::onStationPreStateHandler>(m, E::STATION_PRE_STATE_CHANGE, this);
}

void CampLandMapView::removeAllGlobalEventHandler() {
    mLandListeners.stopAll();
    View::removeAllGlobalEventHandler();
}

// --- pools -------------------------------------------------------------------------------

CampLandMapView::Living& CampLandMapView::livingOf(CacheType type) { return mLiving[index(type)]; }

const CampLandMapView::Living& CampLandMapView::living(CacheType type) const { return mLiving[index(type)]; }

// Lines and clouds live in maps of their own because their keys are not plain tile keys: a line's
// adds an edge and a cloud's is a running number.
size_t CampLandMapView::livingCount(CacheType type) const {
    if (type == CacheType::Line) {
        return mLines.size();
    }
    if (type == CacheType::Cloud) {
        return mClouds.size();
    }
    return mLiving[index(type)].size();
}

// Reuses the piece pooled last, or clones the template when the pool is empty. A null parent
// leaves attaching to the caller, as createTile does in order to pass a draw order to addChild.
// The templates are hidden in configUI and pooled pieces in give, so the setVisible here is what
// makes a piece appear.
CampLandMapView::Piece CampLandMapView::take(CacheType type, const WidgetPtr& templ, const WidgetPtr& parent) {
    std::vector<Piece>& pool = mPools[index(type)];
    Piece piece;
    if (!pool.empty()) {
        piece = std::move(pool.back());
        pool.pop_back();
    } else {
        piece.widget = templ->clone();
        piece.slot = std::make_shared<Slot>();
    }
    if (parent && piece.widget->getParent() != parent.get()) {
        piece.widget->removeFromParent();
        parent->addChild(piece.widget);
    }
    piece.widget->setVisible(true);
    return piece;
}

// Resets what the next taker would otherwise inherit: running actions, parent, position and
// visibility. The slot stays with the piece unchanged, so whoever takes it must rewrite the slot.
void CampLandMapView::give(CacheType type, Piece piece) {
    piece.widget->stopAllActions();
    piece.widget->removeFromParent();
    piece.widget->setPosition(0, 0);
    piece.widget->setVisible(false);
    mPools[index(type)].push_back(std::move(piece));
}

// --- opening and closing ------------------------------------------------------------------

void CampLandMapView::active(const ViewArgs& args) {
    View::active(args);
    ++mOpenCount;
    const Args a = args.none() ? Args{} : args.as<Args>();
    mStationSelected = false;
    // Touch may still be off from a guided jump whose timer deactive killed before it could switch
    // it on again.
    setMapTouch(true);
    mStep = 1;
    chooseStartPosition(a);
    openCompanions(args.none() ? ViewArgs::typed(Args{}) : args);
    // Sent after openCompanions, so the windows opened there can already be listening. Without a
    // centre, or for a centre with no map position, nothing is sent.
    if (mHasCentre) {
        if (auto pos = land().getMapPosition(mCurrentCentre.x, mCurrentCentre.y)) {
            land().dispatchEvent(CampLandManager::LocalEvent::CENTER_POSITION_CHANGE, mCurrentCentre, *pos);
        }
    }
    AppContext::current().game().timer().delayToNextFrame(
        [life = mOpenCount](CampLandMapView& self, double) {
            if (!self.lifeOk(life)) {
                return;
            }
            CampLandManager& m = self.land();
            if (!m.getAutoOpenStationView()) {
                return;
            }
            // The request is used once: it is cleared before the events go out, and also when no
            // station is selected, so a later opening does not repeat it.
            m.setAutoOpenStationView(false);
            if (auto id = m.getSelectStationId()) {
                m.dispatchEvent(CampLandManager::LocalEvent::CS_STATION_DETAIL, *id);
                m.dispatchEvent(CampLandManager::LocalEvent::OPEN_STATION_VIEW);
            }
        },
        this);
    if (mStepTimer == 0) {
        mStepTimer = setTimer(kStepTime, [this] { step(); });
    }
}

void CampLandMapView::chooseStartPosition(const Args&) {
    if (editor().isEditModel()) {
        onAdjustPositionHandler(CampLandMapConst::defaultStation(1), false, false, false);
        return;
    }
    if (!ownCamp()) {
        return;
    }
    mSvMap->stopAutoScroll();
    std::optional<GridPos> city = land().getMainCityPosition(*ownCamp());
    if (!city) {
        return;
    }
    std::optional<engine::Vector2> pos = land().getMapPosition(city->x, city->y);
    if (!pos) {
        return;
    }
    // Puts the city in the middle of the view: with the city at (5000, 3000) and halves of 640 and
    // 360, the scroll offset becomes (4360, 2640).
    setViewPosition({pos->x - mLocalX, pos->y - mLocalY});
    mCurrentCentre = *city;
    mHasCentre = true;
    // Once the first load has finished, reopening builds the square in one go. Until then the
    // columns are built in batches, one right away and the others by frame timer. The flag is read
    // again after the first batch because that batch may already have passed the last column, and
    // then no timer is needed.
    if (land().getMapInitState().value_or(false)) {
        createSquare(mCurrentCentre, CampLandMapConst::CHECK_GRID_NUM);
        initMapPosition();
        return;
    }
    mFirstRect = CampLandMapConst::getGridRangXY(mCurrentCentre, CampLandMapConst::CHECK_GRID_NUM);
    mFirstLoadColumn = mFirstRect.up.x;
    mBatches = 0;
    Timer& timer = AppContext::current().game().timer();
    if (mFirstLoadTimer != 0) {
        timer.killFrameTimer(mFirstLoadTimer);
        mFirstLoadTimer = 0;
    }
    firstLoadBatch();
    if (!land().getMapInitState().value_or(false)) {
        mFirstLoadTimer = timer.addFrameTimer([](CampLandMapView& self, double) { self.firstLoadBatch(); }, this);
    }
}

// Builds up to kFirstLoadColumns columns per call and ends the load at the first column past the
// right edge, which itself is included. The next call starts again on the last column built, whose
// tiles are skipped as living. Were the constant 3, a start at column 10 would build 10, 11 and 12
// and go on from 12, so it has to be above 1 for the load to advance.
void CampLandMapView::firstLoadBatch() {
    ++mBatches;
    const int c = mFirstLoadColumn;
    for (int x = c; x < c + kFirstLoadColumns; ++x) {
        if (x > mFirstRect.bottom.x) {
            land().setMapInitState(true);
            if (mFirstLoadTimer != 0) {
                AppContext::current().game().timer().killFrameTimer(mFirstLoadTimer);
                mFirstLoadTimer = 0;
            }
            initMapPosition();
            return;
        }
        for (int64_t y = firstOddAtOrAbove(mFirstRect.up.y); y <= mFirstRect.bottom.y; y += 2) {
            if (!getLivingTileItem(x, y)) {
                createTile(x, y);
            }
        }
    }
    mFirstLoadColumn = c + kFirstLoadColumns - 1;
}

void CampLandMapView::openCompanions(const ViewArgs& args) {
    UI& ui = AppContext::current().game().ui();
    UIList& list = AppContext::current().uiList();
    // The companions are ordered one above the map. Only kFrameView receives the opening
    // arguments. A name missing from the window list is logged and skipped, and the others still
    // open.
    const int order = getOrder() + 1;
    for (std::string_view name : {kFrameView, kChatView, kMiniMapView}) {
        if (list.find(name) == nullptr) {
            log_warn("territory map: the window does not exist yet", std::string(name));
            continue;
        }
        View* view = name == kFrameView ? ui.openWith(name, nullptr, args) : ui.open(name);
        if (view) {
            view->setOrder(order);
        }
    }
}

void CampLandMapView::closeCompanions() {
    UI& ui = AppContext::current().game().ui();
    UIList& list = AppContext::current().uiList();
    for (std::string_view name : {kFrameView, kChatView, kMiniMapView}) {
        if (list.find(name) == nullptr) {
            log_warn("territory map: the window does not exist yet", std::string(name));
            continue;
        }
        if (ui.isOpened(name)) {
            ui.close(name);
        }
    }
}

bool CampLandMapView::deactive() {
    Timer& timer = AppContext::current().game().timer();
    if (mStepTimer != 0) {
        killTimer(mStepTimer);
        mStepTimer = 0;
    }
    if (mFirstLoadTimer != 0) {
        timer.killFrameTimer(mFirstLoadTimer);
        mFirstLoadTimer = 0;
    }
    // The keys are copied first because dropTile erases from the map being walked. The step and
    // first-load timers are already stopped, so neither adds tiles while these go.
    std::vector<uint64_t> keys;
    keys.reserve(livingOf(CacheType::Grid).size());
    for (const auto& [key, piece] : livingOf(CacheType::Grid)) {
        keys.push_back(key);
    }
    for (uint64_t key : keys) {
        dropTile(key);
    }
    unSelectStation();
    stopClouds();
    if (mJumpTimer != 0) {
        killTimer(mJumpTimer);
        mJumpTimer = 0;
    }
    for (auto& [key, effect] : mMainCityEffects) {
        UIEffectManager::disposeIfLive(effect);
    }
    mMainCityEffects.clear();
    mTouching = false;
    // The base's answer is kept for the caller and does not decide whether the companions close.
    const bool was = View::deactive();
    closeCompanions();
    return was;
}

void CampLandMapView::stopClouds() {
    // A drifting cloud's move stops before it goes back, so its end cannot pool it again.
    for (auto& [id, cloud] : mClouds) {
        cloud.widget->stopAllActions();
        cloud.widget->setVisible(false);
        // Clouds stay attached to mWtMapTile while pooled, unlike pieces that pass through give.
        // startCloud counts on that, as it does not attach a reused one.
        mPools[index(CacheType::Cloud)].push_back(std::move(cloud));
    }
    mClouds.clear();
}

// --- streaming ----------------------------------------------------------------------------

CampLandMapView::WidgetPtr CampLandMapView::getLivingTileItem(int64_t x, int64_t y) const {
    const Living& grid = mLiving[index(CacheType::Grid)];
    auto it = grid.find(gridKey(x, y));
    return it == grid.end() ? nullptr : it->second.widget;
}

void CampLandMapView::createTile(int64_t x, int64_t y) {
    // Adds the tile if it is not living yet, then goes on to the other layers at that position. A
    // position without map coordinates ends the call before any layer is made, which is why the
    // decoration step may use the result of getLivingTileItem without a null test.
    const uint64_t key = gridKey(x, y);
    Living& grid = livingOf(CacheType::Grid);
    if (grid.count(key) == 0) {
        std::optional<engine::Vector2> pos = land().getMapPosition(x, y);
        if (!pos) {
            return;
        }
        Piece piece = take(CacheType::Grid, mImgMapTile, nullptr);
        mWtMapTile->addChild(piece.widget, Map_piece_order);
        piece.widget->setPosition(*pos);
        *piece.slot = Slot{{int32_t(x), int32_t(y)}, 0, 0};
        CampLandEditModelManager& edit = editor();
        if (edit.isShowSize()) {
            std::string text = fmt::format("{}\n{}", x, y);
            if (auto id = edit.getStationIdByFile(x, y)) {
                text += fmt::format("\n{}", *id);
            }
            setTileLabel(*piece.widget, text, {43, 40});
        } else if (auto label = piece.widget->getChildByName("TestLabel")) {
            label->setVisible(false);
        }
        // Only edit mode's tiles take touches; a pooled one from an edit-mode opening would
        // keep the map from dragging.
        piece.widget->setTouchEnabled(edit.isEditModel());
        if (edit.isEditModel()) {
            if (auto frame = mEditFrames.find(key); frame != mEditFrames.end() && !edit.isLiving(x, y)) {
                frame->second.widget->setVisible(false);
                mEditFrames.erase(frame);
            }
            // A pooled piece keeps the connection from its earlier use, so the click is bound once
            // per piece. The slot was rewritten in place above, so code sharing it sees the new
            // tile.
            if (!piece.click.connected()) {
                bindTileClick(piece);
            }
        }
        // mLivingBox covers the living tiles and lets dropBeyond skip its scan. The test for an
        // empty grid has to come before emplace: the first tile starts a new box, whatever an
        // emptied grid left behind.
        if (grid.empty()) {
            mLivingBox = {{int32_t(x), int32_t(y)}, {int32_t(x), int32_t(y)}};
        } else {
            mLivingBox.up = {std::min(mLivingBox.up.x, int32_t(x)), std::min(mLivingBox.up.y, int32_t(y))};
            mLivingBox.bottom = {std::max(mLivingBox.bottom.x, int32_t(x)), std::max(mLivingBox.bottom.y, int32_t(y))};
        }
        grid.emplace(key, std::move(piece));
    }
    createStationRangeTile(x, y);
    createStationTile(x, y);
    createNeighberGird(x, y);
    // Decoration on every fourth column and third row.
    if (x % 4 == 0 && y % 3 == 0) {
        Living& decor = livingOf(CacheType::Decorate);
        if (decor.count(key) == 0) {
            Piece piece = take(CacheType::Decorate, mImgDecorate, nullptr);
            mWtMapBg->addChild(piece.widget, Map_bg_decorate);
            piece.widget->setPosition(getLivingTileItem(x, y)->getPosition());
            if (auto pic = std::dynamic_pointer_cast<engine::Picture>(piece.widget)) {
                pic->loadTexture(land().getDecorateImageDic(x, y));
                pic->sizeToImage();
            }
            decor.emplace(key, std::move(piece));
        }
    }
    createMainCityTile(x, y);
    createMainCityRangeTile(x, y);
}

// Fills in the missing tiles up to range on either side, both ends included. Centre (10, 20) with
// range 3 gives columns 7 to 13 and rows 17, 19, 21 and 23. Widening to 64 bits first keeps the
// sums from overflowing the 32-bit tile coordinates.
void CampLandMapView::createSquare(GridPos centre, int range) {
    const Living& grid = livingOf(CacheType::Grid);
    for (int64_t x = int64_t(centre.x) - range; x <= int64_t(centre.x) + range; ++x) {
        for (int64_t y = firstOddAtOrAbove(int64_t(centre.y) - range); y <= int64_t(centre.y) + range; y += 2) {
            if (grid.count(gridKey(x, y)) == 0) {
                createTile(x, y);
            }
        }
    }
}

// When both corners of the living box pass isCanCreate, the scan is skipped. Otherwise one pass
// collects the keys to drop and rebuilds the box from the tiles that stay. Dropping waits until
// the pass ends, because dropTile erases from the same map. If no tile stays, the old box is left
// as it is and the next createTile starts a fresh one.
void CampLandMapView::dropBeyond(GridPos centre, int range) {
    const Living& grid = livingOf(CacheType::Grid);
    if (grid.empty() || (CampLandMapConst::isCanCreate(centre, mLivingBox.up.x, mLivingBox.up.y, range) &&
                         CampLandMapConst::isCanCreate(centre, mLivingBox.bottom.x, mLivingBox.bottom.y, range))) {
        return;
    }
    std::vector<uint64_t> out;
    std::optional<CampLandMapConst::GridRect> kept;
    for (const auto& [key, piece] : grid) {
        const GridPos& p = piece.slot->tile;
        if (CampLandMapConst::isCanDelete(centre, p.x, p.y, range)) {
            out.push_back(key);
        } else if (!kept) {
            kept = CampLandMapConst::GridRect{p, p};
        } else {
            kept->up = {std::min(kept->up.x, p.x), std::min(kept->up.y, p.y)};
            kept->bottom = {std::max(kept->bottom.x, p.x), std::max(kept->bottom.y, p.y)};
        }
    }
    if (kept) {
        mLivingBox = *kept;
    }
    for (uint64_t key : out) {
        dropTile(key);
    }
}

// Returns the tile and the pieces of the listed layers under the same key; an unknown key is
// ignored. A new layer that createTile fills by tile key has to be listed here as well, or its
// pieces stay behind when the tile goes.
void CampLandMapView::dropTile(uint64_t key) {
    Living& grid = livingOf(CacheType::Grid);
    auto it = grid.find(key);
    if (it == grid.end()) {
        return;
    }
    Piece base = std::move(it->second);
    grid.erase(it);
    give(CacheType::Grid, std::move(base));
    for (CacheType type : {CacheType::Range, CacheType::Decorate, CacheType::MainCity, CacheType::MainCityRange}) {
        Living& layer = livingOf(type);
        if (auto piece = layer.find(key); piece != layer.end()) {
            Piece p = std::move(piece->second);
            layer.erase(piece);
            give(type, std::move(p));
        }
    }
    dropStationPiece(key);
}

void CampLandMapView::dropStationPiece(uint64_t key) {
    Living& stations = livingOf(CacheType::Station);
    auto it = stations.find(key);
    if (it == stations.end()) {
        return;
    }
    Piece piece = std::move(it->second);
    stations.erase(it);
    // Dropping the selected station's tile also ends the selection. The prop then goes to its own
    // pool before the piece goes to the station pool, so a pooled station piece carries none.
    if (mSelectedTile && gridKey(*mSelectedTile) == key) {
        unSelectStation();
    }
    if (piece.prop) {
        give(CacheType::Props, std::move(*piece.prop));
        piece.prop.reset();
    }
    give(CacheType::Station, std::move(piece));
}

engine::Vector2 CampLandMapView::viewPosition() const { return mSvMap->getScrollOffset(); }

void CampLandMapView::setViewPosition(engine::Vector2 p) { mSvMap->setScrollOffset(p); }

CampLandMapView::GridPos CampLandMapView::centreTile() const {
    const engine::Vector2 v = viewPosition();
    return CampLandMapConst::getTilePosition(v.x + mLocalX, v.y + mLocalY);
}

void CampLandMapView::onTouchBeganHandler() {
    mTouching = true;
    // Raising the count voids a callback still waiting from the previous touch end: it captured 1,
    // finds 2 and returns, so the map is not trimmed and no pending target is opened under the new
    // touch.
    ++mTouchCount;
    mCurrentCentre = centreTile();
    mHasCentre = true;
    streamForDrag();
}

void CampLandMapView::onTouchEndedHandler() { onScrollingEndedHandler(); }

void CampLandMapView::streamForDrag() {
    const GridPos c = centreTile();
    createSquare(c, CampLandMapConst::CHECK_ADD_GRID_NUM);
    // Missing tiles are added on each call, but far ones are dropped on even steps only, which
    // during a drag means every second tick of the step timer.
    if (mStep % 2 == 0) {
        dropBeyond(c, CampLandMapConst::CHECK_DEL_GRID_NUM);
    }
    mCurrentCentre = c;
    mHasCentre = true;
}

// Serves touch ends, the end of inertia scrolling and jumps made from code. Filling and trimming
// use the same range here, so what remains is the square around the resting centre. mLastCentre,
// set here, is what a later jump is measured from.
void CampLandMapView::onScrollingEndedHandler() {
    mTouching = false;
    AppContext::current().game().timer().delayToNextFrame(
        [life = mOpenCount, touches = mTouchCount](CampLandMapView& self, double) {
            if (!self.lifeOk(life) || self.mTouchCount != touches) {
                return;
            }
            const GridPos c = self.centreTile();
            self.createSquare(c, CampLandMapConst::CHECK_GRID_NUM);
            self.dropBeyond(c, CampLandMapConst::CHECK_GRID_NUM);
            self.mCurrentCentre = c;
            self.mHasCentre = true;
            self.mLastCentre = c;
            // A pending target is handled after createSquare, so the tiles around the station have
            // been requested before setSelectStation runs. It is reset afterwards, so the next
            // scroll end does not select it again.
            if (self.mPendingTarget) {
                const PendingTarget target = *self.mPendingTarget;
                self.unSelectStation();
                self.setSelectStation(target.stationId, false);
                if (target.openPage) {
                    self.mPendingTarget->openPage = false;
                    self.onClickStationHandler(target.stationId);
                }
                self.mPendingTarget.reset();
            }
            const engine::Vector2 v = self.viewPosition();
            self.land().dispatchEvent(CampLandManager::LocalEvent::CENTER_POSITION_CHANGE, c,
                                      engine::Vector2{v.x + self.mLocalX, v.y + self.mLocalY});
        },
        this);
}

void CampLandMapView::onChangeCenterMapPositionHandler(const engine::Vector2& position) {
    setViewPosition({position.x - mLocalX, position.y - mLocalY});
    onScrollingEndedHandler();
}

void CampLandMapView::onAdjustStation(const CampLandManager::AdjustStation& adjust) {
    onAdjustPositionHandler(adjust.stationId, adjust.isTarget, adjust.isGuide, adjust.openPage);
}

// Moves the view at once and leaves the rest for later: tiles and the pending target go to the
// callback in onScrollingEndedHandler, touch and changeStationEffectFinish to the jump timer. A
// station id of 0 is ignored; one without a record or a map position is logged and no jump is
// made.
void CampLandMapView::onAdjustPositionHandler(int64_t stationId, bool isTarget, bool isGuide, bool isOpenView) {
    if (stationId == 0) {
        return;
    }
    mSvMap->stopAutoScroll();
    const StationVo* vo = land().getStationVo(stationId);
    if (!vo) {
        log_error("找不到领地，id = ", stationId);
        return;
    }
    const GridPos icon = vo->getSubPostion();
    std::optional<engine::Vector2> pos = land().getMapPosition(icon.x, icon.y);
    if (!pos) {
        log_error("找不到领地，id = ", stationId);
        return;
    }
    if (isTarget) {
        mPendingTarget = PendingTarget{stationId, isOpenView};
    }
    if (isGuide) {
        mGuideStation = stationId;
        setMapTouch(false);
    }
    if (mLastCentre && !isOpenView) {
        // An even row has no map position: no effect then.
        if (auto last = land().getMapPosition(mLastCentre->x, mLastCentre->y)) {
            // The effect is for long jumps: on a 1920 by 1080 screen, those of more than 480 from
            // the last resting centre. Before the map has first come to rest mLastCentre is empty
            // and no effect plays.
            const double d = std::hypot(pos->x - last->x, pos->y - last->y);
            if (d > mScreenMax / 4) {
                if (WidgetPtr effect = AppContext::current().modules().get<UIEffectManager>().play(kJumpEffect, getUI())) {
                    const engine::Size size = getUI()->getSize();
                    effect->setPosition(size.width / 2, size.height / 2);
                    effect->setOrder(999);
                }
                mEffectFinished = false;
            }
        }
    }
    setViewPosition({pos->x - mLocalX, pos->y - mLocalY});
    onScrollingEndedHandler();
    // A new jump replaces the running timer, so after two quick jumps touch returns and
    // changeStationEffectFinish runs once, for the second station.
    if (mJumpTimer != 0) {
        killTimer(mJumpTimer);
    }
    mJumpTimer = setTimer(kJumpTime, [this, stationId] {
        killTimer(mJumpTimer);
        mJumpTimer = 0;
        setMapTouch(true);
        changeStationEffectFinish(stationId);
    });
}

void CampLandMapView::setMapTouch(bool on) {
    mMapTouch = on;
    mSvMap->setTouchEnabled(on);
}

bool CampLandMapView::isMapTouchEnabled() const { return mSvMap->isTouchEnabled(); }

// One tick of the step timer. During a drag it streams tiles on each tick and updates the stations
// every kTouchApplySteps ticks; at rest it only updates the stations, every kRestApplySteps. The
// counter goes up last, so streamForDrag and the tests here work from the same number.
void CampLandMapView::step() {
    if (mStep % kCloudSteps == 0) {
        startCloud();
    }
    if (mTouching) {
        streamForDrag();
        if (mStep % kTouchApplySteps == 0) {
            updateStationList();
        }
    } else if (mStep % kRestApplySteps == 0) {
        updateStationList();
    }
    ++mStep;
}

void CampLandMapView::startCloud() {
    std::vector<Piece>& pool = mPools[index(CacheType::Cloud)];
    Piece cloud;
    if (!pool.empty()) {
        cloud = std::move(pool.back());
        pool.pop_back();
    } else {
        auto pic = engine::Picture::create("cloud" + std::to_string(++mCloudCount));
        pic->setScaleY(-1);
        mWtMapTile->addChild(pic);
        cloud.widget = pic;
        cloud.slot = std::make_shared<Slot>();
    }
    std::mt19937_64& random = AppContext::current().random();
    if (auto pic = std::dynamic_pointer_cast<engine::Picture>(cloud.widget)) {
        pic->loadTexture(fmt::format("campLandMap.cloud{}.png", std::uniform_int_distribution<int>(1, 2)(random)));
        pic->sizeToImage();
    }
    cloud.widget->setVisible(true);
    cloud.widget->setOrder(Map_cloud);
    const engine::Size sv = mSvMap->getSize();
    const engine::Vector2 v = viewPosition();
    // The cloud starts in the right half of the view: with an offset of 1000 and a width of 1280,
    // x lies between 1641 and 2280. The floor of 1 keeps the random range valid for a view of no
    // size, since the distribution needs an upper bound no smaller than its lower one.
    const int halfWidth = std::max(1, int(sv.width / 2));
    const int height = std::max(1, int(sv.height));
    cloud.widget->setPosition(v.x + sv.width / 2 + std::uniform_int_distribution<int>(1, halfWidth)(random),
                              v.y + std::uniform_int_distribution<int>(1, height)(random));
    const int64_t id = ++mCloudIndex;
    // The pointer is copied because the piece itself is moved into mClouds. The entry goes in
    // before the action starts so that the end callback can find it. Ids only count up, so the
    // callback of a cloud already gone does not hit a newer one.
    WidgetPtr widget = cloud.widget;
    mClouds.emplace(id, std::move(cloud));
    widget->runAction(engine::act::sequence(engine::act::moveBy(kCloudTime, {-mScreenWidth, 0}),
                                            engine::act::call([this, id] {
                                                // Only a cloud still drifting goes back.
                                                auto it = mClouds.find(id);
                                                if (it == mClouds.end()) {
                                                    return;
                                                }
                                                it->second.widget->setVisible(false);
                                                mPools[index(CacheType::Cloud)].push_back(std::move(it->second));
                                                mClouds.erase(it);
                                            })));
}

// --- what tests and the frame read ----------------------------------------------------------

std::vector<CampLandMapView::GridPos> CampLandMapView::livingTiles() const {
    // Tiles are read from the slots, which createTile fills, so the packed key need not be taken
    // apart.
    std::vector<GridPos> out;
    for (const auto& [key, piece] : living(CacheType::Grid)) {
        out.push_back(piece.slot->tile);
    }
    return out;
}

namespace {

// The piece getters below give null for a tile with no living piece in that layer, for example one
// that has been scrolled out of range, so callers have to test the result.
CampLandMapView::WidgetPtr findIn(const CampLandMapView::Living& layer, uint64_t key) {
    auto it = layer.find(key);
    return it == layer.end() ? nullptr : it->second.widget;
}

} // namespace

CampLandMapView::WidgetPtr CampLandMapView::stationPiece(int64_t x, int64_t y) const {
    return findIn(living(CacheType::Station), gridKey(x, y));
}
CampLandMapView::WidgetPtr CampLandMapView::mainCityPiece(int64_t x, int64_t y) const {
    return findIn(living(CacheType::MainCity), gridKey(x, y));
}
CampLandMapView::WidgetPtr CampLandMapView::rangePiece(int64_t x, int64_t y) const {
    return findIn(living(CacheType::Range), gridKey(x, y));
}
CampLandMapView::WidgetPtr CampLandMapView::selectTile(int64_t x, int64_t y) const {
    return findIn(living(CacheType::Select), gridKey(x, y));
}
CampLandMapView::WidgetPtr CampLandMapView::linePiece(int64_t x, int64_t y, int edge) const {
    // The edge is part of the key, so one tile can hold a separate line for each of its edges.
    return findIn(mLines, lineKey(gridKey(x, y), edge));
}
