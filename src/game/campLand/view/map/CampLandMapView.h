/*
 * Declares the territory map view with its tuning numbers, its pooled pieces and the state shared
 * by streaming, stations, selection and the guide. A piece on the map sits in the living table of
 * its kind under its tile key, and spare pieces wait in the pool of the same kind. Create methods
 * build on a base tile that is already living, so the base has to come first. Border lines, edit
 * frames and city effects have tables of their own, since they follow other lifetimes than the
 * living pieces.
 */
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/ListenerList.h"
#include "core/framework/View.h"
#include "core/ui/UIAnim.h"
#include "engine/ui/Connection.h"
#include "game/campLand/CampLandMapConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationRemoteVo.h"

namespace engine {
class ScrollView;
class Widget;
} // namespace engine
class CampLandEditModelManager;
class StationVo;

// The territory map: a 5120 by 5120 plane of hex tiles streamed around the visible centre, with
// faction colours, border lines, stations, main cities, decorations and drifting clouds; every
// piece comes from a pool of its kind. It opens the frame, chat strip and mini map over itself.
class CampLandMapView : public View {
public:
    GAME_VIEW(CampLandMapView, View);
    static constexpr std::string_view kModuleName = "CampLandMapView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandMap.ui";
    using GridPos = CampLandMapConst::GridPos;
    using WidgetPtr = std::shared_ptr<engine::Widget>;

    struct Args {
        bool isDup = false;
    };

    static constexpr std::string_view kFrameView = "CampLandView";
    static constexpr std::string_view kChatView = "CampLandChatView";
    static constexpr std::string_view kMiniMapView = "CampLandMiniMapView";
    static constexpr std::string_view kStationView = "CampLandStationView";

    // Values start at 1, and index() takes 1 off to reach the array slot, so Grid lands in slot 0
    // and Props in slot 9.
    enum class CacheType { Grid = 1, Range, Station, Line, Decorate, MainCity, MainCityRange, Select, Cloud, Props };
    // Has to equal the number of CacheType values, because it sizes both mPools and mLiving; a
    // kind added without raising it would index past their end.
    static constexpr int kCacheTypes = 10;

    // Draw orders in the tile layer; decorations use kBgDecorate in the background layer.
    static constexpr int Map_range_order = 1;
    static constexpr int Map_piece_order = 10;
    // The gaps keep the layers apart: a border line at 100 lies over a faction colour at 1 and
    // under a station at 1000, while the selection at 10000 covers all three.
    static constexpr int Map_line_order = 100;
    static constexpr int Map_station_order = 1000;
    static constexpr int Map_select_order = 10000;
    static constexpr int Map_cloud = 20000;
    static constexpr int Map_bg_decorate = 10;

    // Seconds in one step. At this rate 10 steps last half a second, 200 steps 10 seconds and 300
    // steps 15 seconds, so changing it stretches the step counts below as well.
    static constexpr double kStepTime = 0.05;
    static constexpr int kCloudSteps = 200;
    static constexpr int kTouchApplySteps = 10;
    static constexpr int kRestApplySteps = 300;
    static constexpr double kCloudTime = 15;
    static constexpr double kJumpTime = 1.1;
    static constexpr int kFirstLoadColumns = 6;
    static constexpr int kJumpEffect = 9003;
    static constexpr int kMainCityEffect = 9002;
    // Opacity runs from 0 to 1. A pooled tile that was dimmed to this value has to be set back to
    // 1 before it shows a faction colour.
    static constexpr double kWildAlpha = 0.35;
    static constexpr double kSelectAlpha = 0.12;
    // Language id of the message for a tap on another faction's station that nobody has taken yet.
    static constexpr int64_t kOtherStationText = 40067;
    static constexpr int64_t kOtherMainCityText = 40033;
    // Language id of the text on a locked station; its "{0}" is replaced with the camp level the
    // station needs.
    static constexpr int64_t kLockText = 40036;

    // What a piece shows now: its click reads it, so a pooled piece acts on its new tile.
    struct Slot {
        GridPos tile;
        // Stays 0 on tiles without a station, such as wild land, selection tiles and main cities.
        int64_t stationId = 0;
        // The faction the tile is configured for, 0 for none. Who holds a station now comes from
        // its server record, not from here.
        int64_t camp = 0;
    };
    // A piece can be moved but not copied, because it owns its prop through a unique_ptr. Moving
    // it leaves the widget and the slot at the same addresses, so click handlers stay valid when
    // the piece changes tables.
    struct Piece {
        WidgetPtr widget;
        // Shared with the click handler. Write a new tile through the pointer; putting another
        // Slot object here would leave the handler reading the old one.
        std::shared_ptr<Slot> slot;
        engine::ScopedConnection click;
        // A station piece's one prop piece.
        std::unique_ptr<Piece> prop;
    };
    using Living = std::unordered_map<uint64_t, Piece>;

    using View::View;
    ~CampLandMapView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Streaming.
    WidgetPtr getLivingTileItem(int64_t x, int64_t y) const;
    void createTile(int64_t x, int64_t y);
    void createSquare(GridPos centre, int range);
    void dropBeyond(GridPos centre, int range);
    void dropTile(uint64_t key);
    GridPos centreTile() const;
    void onTouchBeganHandler();
    void onTouchEndedHandler();
    void streamForDrag();
    void onScrollingEndedHandler();
    void onChangeCenterMapPositionHandler(const engine::Vector2& position);
    void onAdjustPositionHandler(int64_t stationId, bool isTarget, bool isGuide, bool isOpenView);
    void onAdjustStation(const CampLandManager::AdjustStation& adjust);
    void step();
    void startCloud();

    // Stations and selection.
    void createStationRangeTile(int64_t x, int64_t y);
    void createStationTile(int64_t x, int64_t y);
    void createNeighberGird(int64_t x, int64_t y);
    void createMainCityTile(int64_t x, int64_t y);
    void createMainCityRangeTile(int64_t x, int64_t y);
    void createSelectTile(int64_t x, int64_t y);
    void setSelectStation(int64_t stationId, bool hideArrow);
    void adjustMapPosition(int64_t x, int64_t y, bool isMainCity, bool hideArrow);
    void unSelectStation();
    void initMapPosition();
    void onClickStationHandler(int64_t stationId);
    void onClickMainCityHandler(int64_t camp);
    void onStationListHandler(const std::vector<const StationRemoteVo*>& list);
    void onStationDataChangeHandler(const StationRemoteVo& record);
    void updateStationList();
    void onStationPreStateHandler(const int64_t& stationId);
    void setStationData(engine::Widget& piece, const StationRemoteVo& record);
    // 0 = changed nothing, 1 = removed, 2 = nothing.
    int onClickMapTileHandler(int64_t x, int64_t y);

    // The territory-map guide.
    void checkGuide();
    bool reStartGuide();
    void updateGuide();
    bool isStationGuiding(const StationRemoteVo* record);
    void addStationGuide(int64_t stationId);
    void changeStationEffectFinish(int64_t stationId);

    // What tests and the frame read.
    size_t livingCount(CacheType type) const;
    size_t poolSize(CacheType type) const { return mPools[index(type)].size(); }
    size_t lineCount() const { return mLines.size(); }
    size_t driftingClouds() const { return mClouds.size(); }
    size_t cloudsCreated() const { return mCloudCount; }
    std::vector<GridPos> livingTiles() const;
    WidgetPtr stationPiece(int64_t x, int64_t y) const;
    WidgetPtr mainCityPiece(int64_t x, int64_t y) const;
    WidgetPtr rangePiece(int64_t x, int64_t y) const;
    WidgetPtr selectTile(int64_t x, int64_t y) const;
    WidgetPtr linePiece(int64_t x, int64_t y, int edge) const;
    const Living& living(CacheType type) const;
    GridPos getCurrentCentre() const { return mCurrentCentre; }
    std::optional<GridPos> getLastCentre() const { return mLastCentre; }
    std::optional<int64_t> getGuideStation() const { return mGuideStation; }
    bool isGuiding() const { return mGuiding; }
    bool isTouching() const { return mTouching; }
    int getStepNumber() const { return mStep; }
    // Timer id 0 stands for no timer, so a nonzero id means the first load is still under way.
    bool isFirstLoading() const { return mFirstLoadTimer != 0; }
    int firstLoadBatches() const { return mBatches; }
    int initPositionRuns() const { return mInitRuns; }
    const std::shared_ptr<engine::ScrollView>& scrollView() const { return mSvMap; }
    bool isMapTouchEnabled() const;
    double getScreenWidth() const { return mScreenWidth; }
    double getScreenHeight() const { return mScreenHeight; }

    // The state number of a station (`CampLandMapConst::StationState`): own or another faction's
    // station, the server's record and its prerequisites.
    static int stationState(bool ownStation, int64_t takenBy, int64_t progress, bool preState);
    // v = floor(10000 × progress ÷ max): the bar's percent and the label, at most two decimals.
    static int64_t progressValue(int64_t progress, int64_t max);
    // Takes the result of progressValue, in hundredths of a percent: 1250 gives "12.5%".
    static std::string progressLabel(int64_t value);

protected:
    void dtor() override;

private:
    static constexpr size_t index(CacheType t) { return size_t(t) - 1; }
    // With a null parent the caller adds the widget itself, which lets it choose the draw order;
    // the station, line and selection code does so.
    Piece take(CacheType type, const WidgetPtr& templ, const WidgetPtr& parent);
    // Takes the piece by value, so the caller moves it in and must then drop the emptied entry
    // from its living table.
    void give(CacheType type, Piece piece);
    Living& livingOf(CacheType type);
    CampLandManager& land() const;
    CampLandEditModelManager& editor() const;
    std::optional<int64_t> ownCamp() const;
    int64_t ownCampLevel() const;
    int64_t ownOrFirst() const;
    engine::Vector2 viewPosition() const;
    void setViewPosition(engine::Vector2 p);
    void chooseStartPosition(const Args& args);
    void firstLoadBatch();
    void setMapTouch(bool on);
    void dropStationPiece(uint64_t key);
    void setTileLabel(engine::Widget& tile, const std::string& text, engine::Vector2 pos);
    void drawBorderLines(const engine::Widget& base, const std::vector<int64_t>& edges, const Slot& slot);
    void bindStationClick(Piece& piece);
    void bindMainCityClick(Piece& piece);
    void bindTileClick(Piece& piece);
    void addProp(Piece& piece, const StationVo& vo);
    void onStationButton(const Slot& slot);
    void stopClouds();
    void openCompanions(const ViewArgs& args);
    void closeCompanions();
    // Guards delayed callbacks. They capture mOpenCount when scheduled, and a different count now
    // means the callback belongs to an earlier opening of the view and must do nothing.
    bool lifeOk(uint64_t life) const { return isActived() && life == mOpenCount; }

    std::shared_ptr<engine::ScrollView> mSvMap;
    WidgetPtr mImgMapRes;
    WidgetPtr mWtMapBg;
    WidgetPtr mImgMapBgPiece;
    WidgetPtr mWtMapTile;
    // One template for several kinds: faction colours, border lines, main city ranges, selection
    // tiles and edit frames differ by the picture loaded afterwards.
    WidgetPtr mImgMapTile;
    WidgetPtr mImgDecorate;
    // Template for stations and for main cities; a main city hides the station panels and adds a
    // faction icon.
    WidgetPtr mImgStation;
    WidgetPtr mStationItemTemplate;
    WidgetPtr mImgSelect;
    WidgetPtr mImgSelectArrow;

    std::array<std::vector<Piece>, kCacheTypes> mPools;
    std::array<Living, kCacheTypes> mLiving;
    // A rectangle holding every living base tile (maybe more): a drop pass whose square holds it
    // has nothing to do.
    CampLandMapConst::GridRect mLivingBox;
    // Border lines by tile key × 8 + edge, kept for the life of the view.
    static constexpr uint64_t lineKey(uint64_t tileKey, int edge) { return tileKey * 8 + uint64_t(edge); }
    std::unordered_map<uint64_t, Piece> mLines;
    // Frames around tiles marked in the editor, by tile key. They are cloned from the tile
    // template and never enter a pool.
    std::unordered_map<uint64_t, Piece> mEditFrames;
    std::map<int64_t, Piece> mClouds;
    // Keyed by "x_y", for example "12_7", so a city tile that is built again does not start a
    // second effect.
    std::unordered_map<std::string, WidgetPtr> mMainCityEffects;

    double mLocalX = 0;
    double mLocalY = 0;
    double mScreenWidth = 0;
    double mScreenHeight = 0;
    double mScreenMax = 0;
    GridPos mCurrentCentre;
    bool mHasCentre = false;
    std::optional<GridPos> mLastCentre;
    bool mTouching = false;
    uint64_t mTouchCount = 0;
    int mStep = 1;
    struct PendingTarget {
        int64_t stationId = 0;
        bool openPage = false;
    };
    std::optional<PendingTarget> mPendingTarget;
    // The station the guide leads to. Finishing guide step five clears it, and without it that
    // step points at nothing.
    std::optional<int64_t> mGuideStation;
    // True from the moment checkGuide locks map touch until updateGuide unlocks it, so the two
    // have to change together.
    bool mGuiding = false;
    // Set by changeStationEffectFinish and used up by the next addStationGuide, so one finished
    // effect can start the pointer once at most.
    bool mEffectFinished = false;
    size_t mCloudCount = 0;
    int64_t mCloudIndex = 0;
    int64_t mStepTimer = 0;
    int64_t mFirstLoadTimer = 0;
    int64_t mJumpTimer = 0;
    int mFirstLoadColumn = 0;
    CampLandMapConst::GridRect mFirstRect;
    int mBatches = 0;
    int mInitRuns = 0;
    // Compared in lifeOk with the count a delayed callback captured.
    uint64_t mOpenCount = 0;
    bool mMapTouch = true;
    ListenerList mLandListeners;

    // Selection.
    std::optional<GridPos> mSelectedTile;
    // Tells initMapPosition to keep a chosen station instead of marking the own main city.
    // unSelectStation leaves it as it is.
    bool mStationSelected = false;
    // Handles of the running marker animations; both are stopped before the marker moves, so an
    // old animation does not go on beside a new one.
    UIAnimAction mSelectAnim;
    UIAnimAction mArrowAnim;
    // The latest record of each changed station, waiting for updateStationList. A burst of changes
    // to one station then costs one redraw.
    std::unordered_map<int64_t, StationRemoteVo> mPendingStations;
};
