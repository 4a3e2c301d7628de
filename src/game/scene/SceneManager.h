#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneConst.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/scene/vo/SceneBaseVo.h"

class Livething;
class LivethingVo;

// The scene and its actors: the records and actors of the current scene by id and kind, the
// current scene's record, the monster templates, and how the windows that cover the scene
// want its actors shown. The scene's packets fill it; until then it is empty.
class SceneManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SceneManager";
    explicit SceneManager(AppContext& ctx);
    ~SceneManager() override;

    LivethingVo* getLivethingVoByID(int64_t id, LivethingConst::LivethingType type) const;
    Livething* getLivethingByID(int64_t id, LivethingConst::LivethingType type) const;
    // The actors of a kind admitted for display, in the order they were added.
    std::vector<Livething*> getThingLimitListByType(LivethingConst::LivethingType type) const;
    LivethingVo* getNpcVoByTid(int64_t npcTid, LivethingConst::LivethingType type) const;
    // The own character's actor; null while it is not in the scene.
    Livething* getRole() const;

    const SceneBaseVo& getCurSceneBaseVo() const { return mCurScene; }
    // The current scene's id; none before a scene was entered.
    std::optional<int64_t> curSceneTid() const {
        return mCurScene.getTid() != 0 ? std::optional(mCurScene.getTid()) : std::nullopt;
    }
    void setCurSceneBaseVo(const SceneBaseVo& scene) { mCurScene = scene; }

    // Adds an actor made from the record, as if the server had announced it; a record of the
    // same id and kind is replaced.
    Livething& addSceneObjectData(std::unique_ptr<LivethingVo> record, LivethingConst::LivethingType type);
    // Removing an actor that is not there is no error.
    void removeSceneObjectData(int64_t id, LivethingConst::LivethingType type);

    const MonsterBaseVo* getMonsterBaseDataByTid(int64_t tid) const;
    void addMonsterBaseData(const MonsterBaseVo& data) { mMonsterBaseData[data.tid] = data; }

    // Whether the actors of a kind belonging to other players are shown, and whether the own
    // one is; both start shown.
    void setGlobalVisible(LivethingConst::LivethingType type, bool visible, SceneConst::ThingVisibleMode mode);
    bool isGlobalVisible(LivethingConst::LivethingType type) const;
    void setRoleVisible(bool visible, LivethingConst::LivethingType type, SceneConst::ThingVisibleMode mode);
    bool isRoleVisible(LivethingConst::LivethingType type) const;

    void setAllThingVisible(bool visible) { mAllThingVisible = visible; }
    bool isAllThingVisible() const { return mAllThingVisible; }
    void setThingVisibleMode(SceneConst::ThingVisibleMode mode) { mThingVisibleMode = mode; }
    SceneConst::ThingVisibleMode getThingVisibleMode() const { return mThingVisibleMode; }

private:
    struct Thing {
        std::unique_ptr<LivethingVo> vo;
        std::unique_ptr<Livething> actor;
    };
    using Key = std::pair<int, int64_t>;

    std::map<Key, Thing> mThings;
    // The keys in the order they were added.
    std::vector<Key> mOrder;
    SceneBaseVo mCurScene;
    std::map<int64_t, MonsterBaseVo> mMonsterBaseData;
    std::map<int, bool> mGlobalVisible;
    std::map<int, bool> mRoleVisible;
    bool mAllThingVisible = true;
    SceneConst::ThingVisibleMode mThingVisibleMode = SceneConst::ThingVisibleMode::Normal;
};
