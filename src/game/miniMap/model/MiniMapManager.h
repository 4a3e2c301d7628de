#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/miniMap/MiniMapConsts.h"
#include "game/miniMap/model/vo/MiniMapSceneThingVo.h"
#include "game/miniMap/model/vo/MiniMapWorldVo.h"
#include "game/task/model/vo/TaskVo.h"

class Livething;

// The scene map's model: the kind switches, the target point last chosen on the map, the
// effect markers other features pin on a map (optionally until an expiry), the enemies the map
// pages mark in a few battle scenes, the world map's areas, and travel to a scene through its
// default transfer circle.
class MiniMapManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MiniMapManager";
    using BigButtonType = MiniMapConsts::BigButtonType;
    using EffectPointType = MiniMapConsts::EffectPointType;
    // A pinned marker; its identity on its map is its exact position (world x, world z).
    struct EffectPoint {
        engine::Vector2 pos;
        EffectPointType type = EffectPointType::Effect;
        std::string effectId;
        // Epoch seconds of the server clock; none: never expires.
        std::optional<int64_t> failureTime;
    };
    struct LocalEvent {
        // (BigButtonType) a kind was switched on or off
        static constexpr int64_t SHOW_STATE_CHANGE = 1;
        static constexpr int64_t UPDATE_TASK_ICON = 2;
        static constexpr int64_t FIND_TARGET_POINT = 3;
        // (int64_t) the scene whose effect markers changed
        static constexpr int64_t EFFECT_POINT_LIST_CHANGE = 4;
    };
    static constexpr int64_t kPointNotActivated = 60134;
    static constexpr double kEffectCheckPeriod = 1.0;
    static constexpr const char* kMapConfigTable = "map_config";
    static constexpr const char* kWorldMapTable = "world_map_cfg";

    explicit MiniMapManager(AppContext& ctx) : Model(ctx) {}

    // Builds the markers of every scene of the map configuration, each scene once, then reads
    // the world map's areas again.
    void parseSceneMapConfig();
    void parseSceneMapConfigById(int64_t sceneId);
    // The kinds of the scene with at least one marker; none for a scene never parsed.
    std::vector<BigButtonType> getBigTypeListByMapId(int64_t sceneId) const;
    // The scene's markers of the kind; null for a scene never parsed or a kind it lacks.
    const std::vector<MiniMapSceneThingVo>* getSmallBtnDataList(int64_t sceneId, BigButtonType kind) const;
    const MiniMapSceneThingVo* getSmallBtnData(int64_t sceneId, BigButtonType kind, int64_t index) const;

    // Whether the scene is a row of the map configuration.
    bool hasMapConfigRow(int64_t sceneId) const;
    // Travel to the scene through its default transfer circle (to `pos` when given); a scene
    // outside the map configuration or a point that is not finite is refused with a warning, a
    // circle missing or not activated answers with a toast.
    void flyMap(int64_t sceneId, bool needAlert, std::optional<engine::Vector3> pos = std::nullopt);

    // The world map's areas by key.
    const std::map<int64_t, MiniMapWorldVo>& getWorldData() const { return mWorldConfigDic; }
    const MiniMapWorldVo* getWorldDataById(int64_t id) const;

    // The shown flag of a kind; transfer circles follow the exits; none: a kind without a switch.
    std::optional<bool> getBigTypeIsShow(BigButtonType kind) const;
    void setBigTypeIsShow(BigButtonType kind, bool shown);

    void setNowMapTid(std::optional<int64_t> sceneId) { mNowMapTid = sceneId; }
    std::optional<int64_t> getNowMapTid() const { return mNowMapTid; }

    void updateTaskIconData() { dispatchEvent(LocalEvent::UPDATE_TASK_ICON); }
    // The task whose path the next map refresh draws; the page that draws it clears it.
    void setTaskInfo(const TaskVo& task) { mTaskVo = task; }
    const std::optional<TaskVo>& getTaskInfo() const { return mTaskVo; }
    void resetTaskInfo() { mTaskVo.reset(); }

    void setFindTargetPoint(engine::Vector2 point);
    const std::optional<engine::Vector2>& getFindTargetPoint() const { return mFindTargetPoint; }

    // Pins a marker, or changes the one already at exactly that position.
    void showEffectPoint(int64_t sceneId, engine::Vector2 pos, std::string effect, EffectPointType kind,
                         std::optional<int64_t> failureTime = std::nullopt);
    const std::vector<EffectPoint>& getEffectPointListByMapId(int64_t sceneId) const;
    void hideEffectPoint(int64_t sceneId, engine::Vector2 pos);
    // The expiry timer runs exactly while some marker expires.
    void checkHideEffectTimer();
    void checkEffectPointState();
    bool isEffectTimerRunning() const { return mCheakEffectTimer != 0; }

    // The enemies the map pages mark: hostile living players, then hostile living robot
    // monsters, in the three-versus-three and one-versus-many battles; hostile living monsters
    // in the colosseum; none elsewhere.
    std::vector<Livething*> getEnemyThingList() const;

private:
    std::map<int64_t, std::map<BigButtonType, std::vector<MiniMapSceneThingVo>>> mDataDic;
    std::optional<int64_t> mNowMapTid;
    std::map<BigButtonType, bool> mBigTypeIsShowDic;
    std::map<int64_t, MiniMapWorldVo> mWorldConfigDic;
    std::optional<engine::Vector2> mFindTargetPoint;
    std::optional<TaskVo> mTaskVo;
    std::map<int64_t, std::vector<EffectPoint>> mEffectPointList;
    int64_t mCheakEffectTimer = 0;
};
