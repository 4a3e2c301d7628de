#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "engine/math/Vector3.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneConst.h"
#include "game/scene/TriggerAreaSet.h"
#include "game/scene/vo/DynamicMonsterPointVo.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "game/scene/vo/SceneLayoutVo.h"

class Livething;
namespace engine {
class Pather;
}
class LivethingVo;
class ObstructLivethingVo;

// The scene and its actors: it owns every actor of the current scene (one map per kind and an
// index by client id), the selection, the current scene's record and its object data, the
// monster templates, and how the windows that cover the scene want its actors shown. Actors
// enter and leave through `addThing` and `removeThing`; everyone else keeps a client id (or
// server id and kind) and looks the actor up, so a lookup of one that left gives none. The
// scene's packets fill it; until then it holds what is set through this interface.
class SceneManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SceneManager";
    // The actors of one kind by server id.
    using ThingDic = std::map<int64_t, std::shared_ptr<Livething>>;

    struct ObjectEvent {
        // A monster is leaving the scene (still whole while the event runs).
        static constexpr EventName<const Livething&> REMOVE_MONSTER{"REMOVE_MONSTER"};
    };
    struct DataEvent {
        // A door actor entered the scene (its record, valid for the dispatch).
        static constexpr EventName<const ObstructLivethingVo&> ADD_OBSTRUCT{"ADD_OBSTRUCT"};
    };

    explicit SceneManager(AppContext& ctx);
    ~SceneManager() override;

    // Enters the actor with a fresh client id (client ids are never reused in a run); an actor
    // of the same server id and kind leaves first.
    Livething& addThing(std::shared_ptr<Livething> thing);
    // The actor leaves (and is dropped); false when no actor has that client id. A selection
    // of it goes to none.
    bool removeThing(int64_t clientId);
    // Adds an actor made from the record, as if the server had announced it.
    Livething& addSceneObjectData(std::unique_ptr<LivethingVo> record, LivethingConst::LivethingType type);
    // Removing an actor that is not there is no error.
    void removeSceneObjectData(int64_t id, LivethingConst::LivethingType type);
    // Every actor leaves, the selection goes to none and the object data is dropped.
    void clearScene();

    LivethingVo* getLivethingVoByID(int64_t id, LivethingConst::LivethingType type) const;
    Livething* getLivethingByID(int64_t id, LivethingConst::LivethingType type) const;
    Livething* getLivethingByClientID(int64_t clientId) const;
    // Whether the scene holds an actor of the kind.
    bool hasThings(LivethingConst::LivethingType type) const {
        const ThingDic* dic = dicOf(type);
        return dic != nullptr && !dic->empty();
    }
    // The actors of one kind, iterated whole; empty for a kind without any.
    const ThingDic& getSceneObjectDic(LivethingConst::LivethingType type) const {
        static const ThingDic kNone;
        const ThingDic* dic = dicOf(type);
        return dic == nullptr ? kNone : *dic;
    }
    // The same actors in the same (server-id) order, as a flat list: the radar walks them all
    // every tick, and each node of the map costs a cache miss.
    const std::vector<Livething*>& getSceneObjectList(LivethingConst::LivethingType type) const;
    // The actors of a kind admitted for display, in the order they were added.
    std::vector<Livething*> getThingLimitListByType(LivethingConst::LivethingType type) const;
    // The same into `out`, emptied first, for a caller that keeps the list's room.
    void getThingLimitListByType(LivethingConst::LivethingType type, std::vector<Livething*>& out) const;
    LivethingVo* getNpcVoByTid(int64_t npcTid, LivethingConst::LivethingType type) const;
    // The own character's actor; null while it is not in the scene.
    Livething* getRole() const;
    // The first monster of that template in the scene, in the server-id order; null for none.
    Livething* getMonsterByTid(int64_t tid) const;
    size_t getThingCount() const { return mByClientID.size(); }

    // The scene's object data of a kind: only the dynamic monster points have any, in the
    // order they were set.
    const std::vector<DynamicMonsterPointVo>& getSceneObjectData(LivethingConst::LivethingType type) const;
    void setSceneObjectData(std::vector<DynamicMonsterPointVo> points) { mDynamicMonsterPoints = std::move(points); }

    // The walk grid's cell values (`GridConsts::Layers` bits) of the current scene, by cell:
    // those of the scene's path finder (`getPather` of `Game`); 0 for a cell never set.
    int getGridValue(int64_t column, int64_t row) const;
    void setGridValue(int64_t column, int64_t row, int value);

    // The selection and its lock. Each change of the selected actor, to none too, sends
    // `SELECT_TARGET_CHANGE`; the ignore-event flag is kept with the selection for the
    // callers that mark a selection not made by the player.
    Livething* getSelectTarget() const;
    bool getTargetIsLock() const { return mSelectLock; }
    bool getSelectIgnoreEvent() const { return mSelectIgnoreEvent; }
    void setSelectTarget(Livething* target, bool ignoreEvent = false, bool lock = false);

    const SceneBaseVo& getCurSceneBaseVo() const { return mCurScene; }
    const SceneBaseVo& curSceneData() const { return mCurScene; }
    // A scene change: the scene left is kept as the last one.
    void setCurSceneBaseVo(const SceneBaseVo& scene) {
        mLastSceneTid = mCurScene.getTid();
        mCurScene = scene;
    }
    // The current scene's template id, 0 before the first scene.
    int64_t curSceneTid() const { return mCurScene.getTid(); }
    // The scene left at the last scene change, 0 before the second scene.
    int64_t lastSceneTid() const { return mLastSceneTid; }
    // The current scene's type.
    SceneConst::SceneType getSceneType() const { return mCurScene.getType(); }

    // The configuration of a scene by template id, as far as it is read so far: its name.
    struct SceneConfigData {
        int64_t tid = 0;
        std::string name;
        // The PK modes the scene allows.
        std::vector<int> mapModeList;
        const std::vector<int>& getMapModeList() const { return mapModeList; }
        // The scene's kind; the scene map opens its default tab by it.
        SceneConst::SceneType type = SceneConst::SceneType::Normal;
        SceneConst::SceneType getType() const { return type; }
    };
    void addSceneConfigData(SceneConfigData data) { mSceneConfigData[data.tid] = std::move(data); }
    // Null for a scene without a record.
    const SceneConfigData* getSceneConfigDataByTid(int64_t tid) const {
        auto it = mSceneConfigData.find(tid);
        return it == mSceneConfigData.end() ? nullptr : &it->second;
    }

    const MonsterBaseVo* getMonsterBaseDataByTid(int64_t tid) const;

    // The scene's layout record (the table "maps/" + id), read once; null for a scene without one.
    const SceneLayoutVo* getSceneLayoutConfigData(int64_t sceneId);
    // The transfer circle of the scene whose transfer id is that one; null when none.
    const SceneLayoutEntry* getTransferLayoutBaseVo(int64_t sceneId, int64_t transferId);
    // Adds a transfer circle to the scene's layout (the scene feature, and tests, hand them in).
    void addTransferLayout(int64_t sceneId, int64_t transferId, const engine::Vector3& pos);
    // The wall's row in the current scene's layout; null when the layout has none.
    const ObstructRow* getCurrentSceneObstructConfig(int64_t obstructId);
    // Adds a door to the scene's layout, as addTransferLayout does a transfer circle.
    void addObstructLayout(int64_t sceneId, int64_t obstructId, const engine::Vector3& pos);
    // The rows the layouts point to, handed in by whoever receives them.
    void addTransferBaseData(SceneNamedBaseVo row) { mTransferBaseData[row.tid] = std::move(row); }
    void addExitBaseData(SceneNamedBaseVo row) { mExitBaseData[row.tid] = std::move(row); }
    void addNpcBaseVo(SceneNamedBaseVo row) { mNpcBaseData[row.tid] = std::move(row); }
    const SceneNamedBaseVo* getTransferBaseDataById(int64_t tid) const { return findRow(mTransferBaseData, tid); }
    const SceneNamedBaseVo* getExitBaseDataById(int64_t tid) const { return findRow(mExitBaseData, tid); }
    const SceneNamedBaseVo* getNpcBaseVoByTid(int64_t tid) const { return findRow(mNpcBaseData, tid); }
    void addMonsterBaseData(const MonsterBaseVo& data) { mMonsterBaseData[data.tid] = data; }

    // The current scene's layout at its entry: its trigger areas (all outside) and a door
    // actor per wall, blocking until a feature opens it; the last scene's doors leave.
    void enterSceneLayout();
    // Tests the own actor's ground position against the trigger areas when it moved since the
    // last test (the actor calls it as it moves), raising the leave then the enter events.
    void updateTriggerAreas();
    const TriggerAreaSet& getTriggerAreas() const { return mTriggerAreas; }
    // A walk step of the own actor from one point to the other: false when it would enter a
    // blocking wall, raising `MOVE_COLLISION_BODY` once per contact with that wall.
    bool checkRoleStep(const engine::Vector3& from, const engine::Vector3& to);
    // The blocking walls of the current scene (the path finder closes their cells).
    std::vector<const ObstructRow*> getBlockingObstructs() const;

    // Whether the actors of a kind belonging to other players are shown, and whether the own
    // one is; both start shown.
    void setGlobalVisible(LivethingConst::LivethingType type, bool visible, SceneConst::ThingVisibleMode mode);
    bool isGlobalVisible(LivethingConst::LivethingType type) const;
    void setRoleVisible(bool visible, LivethingConst::LivethingType type, SceneConst::ThingVisibleMode mode);
    bool isRoleVisible(LivethingConst::LivethingType type) const;

    // An operation the own role waits to run once it is free to (handed in by whoever asks
    // for it); dropped when the role is held by something else.
    void setWaitOperateData(std::function<void()> operate) { mWaitOperate = std::move(operate); }
    bool hasWaitOperateData() const { return static_cast<bool>(mWaitOperate); }
    void clearWaitOperateData() { mWaitOperate = nullptr; }

    void setAllThingVisible(bool visible) { mAllThingVisible = visible; }
    bool isAllThingVisible() const { return mAllThingVisible; }
    void setThingVisibleMode(SceneConst::ThingVisibleMode mode) { mThingVisibleMode = mode; }
    SceneConst::ThingVisibleMode getThingVisibleMode() const { return mThingVisibleMode; }
    // Whether the actors' head titles show at all; the head-title display reads it.
    void setGlobalTitleVisible(bool visible) { mGlobalTitleVisible = visible; }
    bool globalTitleVisible() const { return mGlobalTitleVisible; }

private:
    // The scene's walk grid; null before there is a scene.
    engine::Pather* pather() const;
    // The scene's layout, made empty when it has no file, for the entries handed in.
    SceneLayoutVo& editableLayout(int64_t sceneId);
    static SceneLayoutEntry layoutEntry(int64_t id, const engine::Vector3& pos);
    void onEnterSceneSuccess();
    void onLeaveScene();
    void raiseTrigger(const TriggerRow& area, bool entering);
    void applyCameraPreset(int64_t preset);

    TriggerAreaSet mTriggerAreas;
    std::optional<std::pair<double, double>> mLastTestedPos;
    // The wall the own actor is against, 0 for none: one collision event per contact.
    int64_t mCollidedObstruct = 0;
    std::vector<int64_t> mWarnedPresets;
    // The door actors made from the current layout.
    std::vector<int64_t> mLayoutDoors;

    std::map<int, ThingDic> mDic;
    // The entries of `mDic` by their small type numbers, found without a search: a report's
    // door events ask for them one by one. An entry of `mDic` stays until the manager goes.
    std::array<ThingDic*, 16> mDicOf{};
    const ThingDic* dicOf(int type) const {
        if (type >= 0 && type < int(mDicOf.size())) {
            return mDicOf[size_t(type)];
        }
        const auto it = mDic.find(type);
        return it == mDic.end() ? nullptr : &it->second;
    }
    std::map<int, std::vector<Livething*>> mLists;
    std::unordered_map<int64_t, std::shared_ptr<Livething>> mByClientID;
    // The client ids in the order their actors were added.
    std::vector<int64_t> mOrder;
    int64_t mNextClientID = 0;
    std::function<void()> mWaitOperate;
    int64_t mSelectClientID = 0;
    bool mSelectLock = false;
    bool mGlobalTitleVisible = true;
    bool mSelectIgnoreEvent = false;
    std::vector<DynamicMonsterPointVo> mDynamicMonsterPoints;
    SceneBaseVo mCurScene;
    int64_t mLastSceneTid = 0;
    std::map<int64_t, MonsterBaseVo> mMonsterBaseData;
    std::map<int64_t, SceneConfigData> mSceneConfigData;
    // A scene without a layout file keeps a null entry.
    std::map<int64_t, std::unique_ptr<SceneLayoutVo>> mLayouts;
    std::map<int64_t, SceneNamedBaseVo> mTransferBaseData;
    std::map<int64_t, SceneNamedBaseVo> mExitBaseData;
    std::map<int64_t, SceneNamedBaseVo> mNpcBaseData;
    static const SceneNamedBaseVo* findRow(const std::map<int64_t, SceneNamedBaseVo>& rows, int64_t tid) {
        auto it = rows.find(tid);
        return it == rows.end() ? nullptr : &it->second;
    }
    std::map<int, bool> mGlobalVisible;
    std::map<int, bool> mRoleVisible;
    bool mAllThingVisible = true;
    SceneConst::ThingVisibleMode mThingVisibleMode = SceneConst::ThingVisibleMode::Normal;
};
