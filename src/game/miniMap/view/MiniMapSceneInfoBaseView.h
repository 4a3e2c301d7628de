#pragma once
#include <cstdint>
#include <optional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/findPath/FindVo.h"
#include "game/miniMap/model/vo/MiniMapSceneThingVo.h"
#include "game/task/model/vo/TaskVo.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Geometry.h"

namespace engine {
struct WidgetEvent;
class ScrollView;
class Picture;
} // namespace engine
struct SceneBaseVo;

// The base of the map pages: one scene's mini-map picture in a scrolling area with the
// player's arrow, kept centred on the player by a 0.05 s refresh. Its host opens it as a child
// view over a placeholder of its own layout, whose geometry is the page's arguments.
class MiniMapSceneInfoBaseView : public View {
public:
    GAME_VIEW_BASE(MiniMapSceneInfoBaseView, View);
    static constexpr double kRefreshPeriod = 0.05;
    // Told when the tapped point is already within reach.
    static constexpr int64_t kTooNearText = 10213;
    // A walk step takes off the first dot this near it, in picture units.
    static constexpr double kStepReachDistance = 10;
    static constexpr const char* kEnemyIcon = "miniMap.LivethingIcon7.png";
    static constexpr const char* kBossEnemyIcon = "miniMap.LivethingIcon4.png";
    // Where and how big the scrolling area is, taken from the host's placeholder.
    struct Args {
        double x = 0;
        double y = 0;
        engine::Widget::HAlign horizontalAlignment = engine::Widget::HAlign::Left;
        engine::Widget::VAlign verticalAlignment = engine::Widget::VAlign::Top;
        double width = 0;
        double height = 0;
        engine::Vector2 anchorPoint{};
    };
    // The geometry of a host's placeholder widget.
    static Args argsOf(const engine::Widget& placeholder);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    // The taps and drags of the map, and the path finder's events, while active.
    void bindAllEvents() override;
    void unbindAllEvents() override;

    void setMapId(int64_t sceneId);
    void setMapInfo();
    void onTimerCallBackHandler() { checkPos(); }
    void checkPos();
    // Marks the enemies of `getEnemyThingList` of the map model, one reused widget per place.
    void updateEnemyThing();

    // The scene's markers, per kind of the map's lists (transfer circles with the exits).
    void showLivething();
    void checkTypeIsShow(MiniMapConsts::BigButtonType kind);
    void clearLivething();
    void onShowStateChangeHanlder(const MiniMapConsts::BigButtonType& kind);
    // A marker's tap: a boss starts auto-battle against it, any other marker is walked to.
    void onClickLivethingHandler(MiniMapConsts::BigButtonType list, size_t place);
    void autoFindBoss(double x, double z, int64_t thingId);
    const std::vector<engine::Widget::Ptr>* getMarkerList(MiniMapConsts::BigButtonType kind) const;
    // Transfer circles not yet activated are drawn grey.
    void checkTransferPointState();
    void onTransferActiveHandler() { checkTransferPointState(); }

    // The quests' icons at their points on the shown scene, by quest id.
    void showTaskIcons();
    void deleteTaskIcon(int64_t taskId);
    void updateTaskIcon(const TaskVo& task, TaskConst::TaskState state, int64_t sceneId, double x, double z);
    void onUpdateTaskHanlder();
    const std::map<int64_t, engine::Widget::Ptr>& getTaskIcons() const { return mTaskIcons; }
    // A quest's path from the player to its point, a dot at every sixth point and at the last.
    void onUpdateTaskPathHandler(const TaskVo& task);

    // The path being walked: a dot at every third point and at the last one, the target mark.
    void checkFindState();
    void showFindPoint(double x, double y);
    // A walk step reached the point: its dot and every dot before it go.
    void removeFindPoint(const engine::Vector3& point);
    void cacheFindPoint(const engine::Widget::Ptr& dot);
    const std::vector<engine::Widget::Ptr>& getFindPointList() const { return mFindPointList; }

    // The effect markers pinned on the shown scene, as effects or pictures on the map picture.
    void updateEffectPoint();
    void removeAllEffectPoint();
    void onEffectPointChangeHandler(const int64_t& sceneId);
    size_t effectPointCount() const { return mEffects.size() + mEffectPictures.size(); }
    const std::vector<engine::Widget::Ptr>& getEffectWidgets() const { return mEffects; }
    const std::vector<engine::Widget::Ptr>& getEffectPictures() const { return mEffectPictures; }

    void onFindPointsChangeHandler() { checkFindState(); }
    void onFindStateChangeHandler();
    void onMovePointComplateHandler(const engine::Vector3& point) { removeFindPoint(point); }

    // Tap-to-move on a movable page: the tapped picture point, as a world point, is walked to.
    void onClickTouchAreaHandler(const engine::WidgetEvent& e);
    // None: a bare point.
    void findElement(double x, double z, std::optional<FindConst::FIND_TYPE> findType = std::nullopt,
                     std::optional<int64_t> thingId = std::nullopt);
    void onTouchBeganAreaHandler();
    void onTouchEndedHandler() { mIsInTouch = false; }
    void onTouchMovedHandler();
    bool isFollowingPlayer() const { return !mWasMoved; }

    // The scene shown and its conversions, by the picture's current size.
    std::optional<int64_t> getNowMapId() const { return mNowMapId; }
    engine::Vector2 getShowPosByRealPos(double x, double z) const;
    engine::Vector2 getRealPosByShowPos(double x, double y) const;
    bool checkShowPosIsOutside(double, double) const { return false; }

    virtual bool isCanMove() const { return false; }
    virtual double getEffectPointScale() const { return 1; }

    const std::vector<engine::Widget::Ptr>& getEnemyThingWidgets() const { return mEnemyThingList; }
    double getAreaWidth() const { return mWidth; }
    double getAreaHeight() const { return mHeight; }

protected:
    std::shared_ptr<engine::ScrollView> mShowArea;
    std::shared_ptr<engine::Picture> mImgMap;
    engine::Widget::Ptr mImgPlayerPos;
    engine::Widget::Ptr mLivethingArea;
    engine::Widget::Ptr mImgTargetPoint;
    engine::Widget::Ptr mImgTargetItem;
    engine::Widget::Ptr mTouchArea;

private:
    // The shown scene's record when it maps a rectangle of some size; a scene without one is
    // logged once and draws nothing that needs the conversion.
    const SceneBaseVo* drawableScene();
    // The pending quest path of the map model, drawn once and then forgotten.
    void drawPendingTaskPath();
    // A dot at every `every`-th point from the first, and one more at the last unless the
    // count is a multiple of `every`.
    void showPathDots(const std::vector<engine::Vector3>& points, size_t every);
    // A tap on an enemy walks to where that actor stands now.
    void onClickEnemyHandler(size_t place);

    std::optional<int64_t> mNowMapId;
    int64_t mTimer = 0;
    bool mIsInTouch = false;
    bool mWasMoved = false;
    bool mDraggedThisTouch = false;
    double mWidth = 0;
    double mHeight = 0;
    std::set<int64_t> mWarnedScenes;
    engine::Widget::Ptr mTemplateEnemyBtn;
    std::vector<engine::Widget::Ptr> mEnemyThingList;
    // Per enemy widget: the actor it marks (client id), its picture and whether that shows
    // the boss icon, so a tick compares no texts.
    struct EnemyMark {
        int64_t clientId = 0;
        engine::Picture* picture = nullptr;
        std::optional<bool> boss;
    };
    std::vector<EnemyMark> mEnemyMarks;
    size_t mEnemyShown = 0;
    engine::Vector2 mEnemyScale{1, 1};
    void bindEnemyTap(size_t place);
    engine::Widget::Ptr mTemplateImgPoint;
    // The dots on show in path order, and the pooled ones (the last pooled is reused first).
    std::vector<engine::Widget::Ptr> mFindPointList;
    std::vector<engine::Widget::Ptr> mFindPointCachePool;
    bool mListening = false;
    // The markers on show per list, with their records, and the pooled ones per own kind.
    std::map<MiniMapConsts::BigButtonType, std::vector<engine::Widget::Ptr>> mLivethingList;
    std::map<MiniMapConsts::BigButtonType, std::vector<MiniMapSceneThingVo>> mLivethingData;
    std::map<MiniMapConsts::BigButtonType, std::vector<engine::Widget::Ptr>> mLivethingCachePool;
    std::vector<engine::Widget::Ptr> mEffects;
    std::vector<engine::Widget::Ptr> mEffectPictures;
    engine::Widget::Ptr mTaskIcon;
    // Hidden icons for reuse, the oldest first.
    std::vector<engine::Widget::Ptr> mTaskIconCachePool;
    std::map<int64_t, engine::Widget::Ptr> mTaskIcons;
};
