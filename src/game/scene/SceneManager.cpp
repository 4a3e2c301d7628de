/*
 * Keeps the actors of the current scene in several indexes that must agree: by kind and server id,
 * a flat list per kind, by client id, and the order of adding. Adding and removing an actor update
 * them together, and each lookup reads the one that fits. Entering a scene builds trigger areas
 * and door actors from the cached layout record; the own actor's position is then tested against
 * the areas, which raises events and camera presets, and its steps against the walls, which can
 * refuse them. The selection is held as a client id and resolved anew on each read.
 */
#include "game/scene/SceneManager.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/storage/FileSystem.h"
#include "engine/scene/Pather.h"
#include "engine/scene/Scene.h"
#include "game/scene/CameraController.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneObjectEvent.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/ObstructLivethingVo.h"

SceneManager::SceneManager(AppContext& ctx) : Model(ctx) {
    ctx.globalEvents().addEventListener<&SceneManager::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS, this);
    ctx.globalEvents().addEventListener<&SceneManager::onLeaveScene>(Event::LEAVE_SCENE, this);
}

// Asked for on each use and not stored, so callers have to handle null while there is no game.
engine::Pather* SceneManager::pather() const { return ctx().hasGame() ? ctx().game().getPather() : nullptr; }

// The actors are dropped without leaving: the services they would tell are going too. They are
// taken out first, so that what a dropped actor calls back finds the scene empty.
SceneManager::~SceneManager() {
    // The raw pointers go first: `mLists` points at actors and `mDicOf` at the maps inside `mDic`,
    // so neither may outlast what the swaps take away.
    mLists.clear();
    mDicOf.fill(nullptr);
    std::map<int, ThingDic> dic;
    dic.swap(mDic);
    std::unordered_map<int64_t, std::shared_ptr<Livething>> byClientId;
    byClientId.swap(mByClientID);
    mOrder.clear();
    mSelectClientID = 0;
    // Both locals share ownership of the actors, so an actor nobody else holds is destroyed only
    // when the second one is cleared.
    byClientId.clear();
    dic.clear();
}

Livething& SceneManager::addThing(std::shared_ptr<Livething> thing) {
    const auto type = thing->getType();
    const int64_t id = thing->getID();
    // A server id is unique only within its kind, so the old actor is looked up by both. It leaves
    // in full through `removeThing` before the new one takes its key.
    if (Livething* old = getLivethingByID(id, type)) {
        removeThing(old->getClientID());
    }
    // The first client id is 1, which leaves 0 free to mean no selection.
    const int64_t clientId = ++mNextClientID;
    thing->enterScene(ctx(), clientId);
    if (ctx().hasGame()) {
        thing->joinHitShapes(ctx().game().getScene());
    }
    ThingDic& dic = mDic[type];
    // A map node keeps its address when other kinds are inserted, so the stored pointer stays
    // valid. Kinds outside 0 to 15 are found by a search of `mDic` instead.
    if (type >= 0 && type < int(mDicOf.size())) {
        mDicOf[size_t(type)] = &dic;
    }
    const auto placed = dic.insert_or_assign(id, thing).first;
    // The list keeps the map's order: the actor goes before the one that follows it there.
    std::vector<Livething*>& list = mLists[type];
    // With ids 3 and 9 present, adding 5 finds 9 as the next entry and inserts before it, giving
    // 3, 5, 9; the highest id goes to the end.
    const auto next = std::next(placed);
    list.insert(next == dic.end() ? list.end() : std::find(list.begin(), list.end(), next->second.get()), thing.get());
    mOrder.push_back(clientId);
    // Taken before the move below empties `thing`; the events and the return value use this
    // reference.
    Livething& added = *thing;
    mByClientID.emplace(clientId, std::move(thing));
    // Events go out last, when every index holds the actor, so a listener can already look it up.
    // An obstruct whose record is not an `ObstructLivethingVo` sends none.
    if (type == LivethingConst::Obstruct) {
        if (const auto* door = dynamic_cast<const ObstructLivethingVo*>(&added.getVo())) {
            dispatchEvent(DataEvent::ADD_OBSTRUCT, *door);
        }
    } else if (type == LivethingConst::Player) {
        dispatchEvent(SceneObjectEvent::ObjectEvent::ADD_PLAYER, SceneObjectEventVo{&added});
    }
    return added;
}

bool SceneManager::removeThing(int64_t clientId) {
    auto it = mByClientID.find(clientId);
    if (it == mByClientID.end()) {
        return false;
    }
    // Held until it has left, so that what it calls back meanwhile finds it gone.
    std::shared_ptr<Livething> thing = it->second;
    // Erasing first also makes a nested call with the same client id return false and not run the
    // leave twice.
    mByClientID.erase(it);
    mOrder.erase(std::find(mOrder.begin(), mOrder.end(), clientId));
    auto dic = mDic.find(thing->getType());
    if (dic != mDic.end()) {
        auto entry = dic->second.find(thing->getID());
        // Erased only if the entry is still this very actor, so another one under the same server
        // id is not dropped in its place.
        if (entry != dic->second.end() && entry->second == thing) {
            dic->second.erase(entry);
            std::vector<Livething*>& list = mLists[thing->getType()];
            list.erase(std::find(list.begin(), list.end(), thing.get()));
        }
    }
    // The actor is out of `mByClientID` by now, so listeners of the selection event find no target
    // and cannot select it again.
    if (mSelectClientID == clientId) {
        setSelectTarget(nullptr);
    }
    // Sent ahead of the two leave calls: listeners get an actor that has not left yet, though
    // lookups no longer find it.
    if (thing->getType() == LivethingConst::Monster) {
        dispatchEvent(ObjectEvent::REMOVE_MONSTER, *thing);
    }
    thing->leaveHitShapes();
    thing->leaveScene();
    return true;
}

Livething& SceneManager::addSceneObjectData(std::unique_ptr<LivethingVo> record, LivethingConst::LivethingType type) {
    record->setType(type);
    return addThing(std::make_shared<Livething>(std::shared_ptr<LivethingVo>(std::move(record))));
}

void SceneManager::removeSceneObjectData(int64_t id, LivethingConst::LivethingType type) {
    if (Livething* thing = getLivethingByID(id, type)) {
        removeThing(thing->getClientID());
    }
}

void SceneManager::clearScene() {
    // Takes the newest actor first and reads `mOrder` afresh each round, because `removeThing`
    // shrinks it and listeners may change it too. Trigger areas are not touched here; they end in
    // `onLeaveScene`.
    while (!mOrder.empty()) {
        removeThing(mOrder.back());
    }
    mDynamicMonsterPoints.clear();
    if (engine::Pather* grid = pather()) {
        grid->clear();
    }
}

// Without a path finder each cell reads 0, and `setGridValue` drops what it is given.
int SceneManager::getGridValue(int64_t column, int64_t row) const {
    engine::Pather* grid = pather();
    return grid ? grid->getValue({column, row}) : 0;
}

void SceneManager::setGridValue(int64_t column, int64_t row, int value) {
    if (engine::Pather* grid = pather()) {
        grid->setValue({column, row}, value);
    }
}

// The record belongs to the actor, so the pointer must not be kept beyond the actor's stay in the
// scene.
LivethingVo* SceneManager::getLivethingVoByID(int64_t id, LivethingConst::LivethingType type) const {
    Livething* thing = getLivethingByID(id, type);
    return thing ? &thing->getVo() : nullptr;
}

Livething* SceneManager::getLivethingByID(int64_t id, LivethingConst::LivethingType type) const {
    const ThingDic* dic = dicOf(type);
    // A kind that never had an actor may have no map, while one whose actors all left has an empty
    // map; both end in null.
    if (dic == nullptr) {
        return nullptr;
    }
    auto it = dic->find(id);
    return it == dic->end() ? nullptr : it->second.get();
}

Livething* SceneManager::getLivethingByClientID(int64_t clientId) const {
    auto it = mByClientID.find(clientId);
    return it == mByClientID.end() ? nullptr : it->second.get();
}

Livething* SceneManager::getMonsterByTid(int64_t tid) const {
    for (Livething* monster : getSceneObjectList(LivethingConst::Monster)) {
        if (monster != nullptr && monster->getVo().getTid() == tid) {
            return monster;
        }
    }
    return nullptr;
}

// Do not add or remove actors of the kind while walking this list: both alter it in place.
const std::vector<Livething*>& SceneManager::getSceneObjectList(LivethingConst::LivethingType type) const {
    static const std::vector<Livething*> kNone;
    auto list = mLists.find(type);
    return list == mLists.end() ? kNone : list->second;
}

std::vector<Livething*> SceneManager::getThingLimitListByType(LivethingConst::LivethingType type) const {
    std::vector<Livething*> list;
    getThingLimitListByType(type, list);
    return list;
}

void SceneManager::getThingLimitListByType(LivethingConst::LivethingType type, std::vector<Livething*>& out) const {
    out.clear();
    for (int64_t clientId : mOrder) {
        // `at` throws on a missing key, so this relies on `mOrder` and `mByClientID` naming the
        // same actors.
        Livething* thing = mByClientID.at(clientId).get();
        if (thing->getType() == type) {
            out.push_back(thing);
        }
    }
}

LivethingVo* SceneManager::getNpcVoByTid(int64_t npcTid, LivethingConst::LivethingType type) const {
    // Walks in the order of adding, so of two actors with one template the earlier one wins,
    // whereas `getMonsterByTid` picks the lowest server id.
    for (int64_t clientId : mOrder) {
        Livething* thing = mByClientID.at(clientId).get();
        if (thing->getType() == type && thing->getVo().getTid() == npcTid) {
            return &thing->getVo();
        }
    }
    return nullptr;
}

Livething* SceneManager::getRole() const {
    for (const auto& [id, thing] : getSceneObjectDic(LivethingConst::Player)) {
        if (thing->isRole()) {
            return thing.get();
        }
    }
    return nullptr;
}

const std::vector<DynamicMonsterPointVo>& SceneManager::getSceneObjectData(LivethingConst::LivethingType type) const {
    static const std::vector<DynamicMonsterPointVo> kNone;
    return type == LivethingConst::DynamicMonsterPoint ? mDynamicMonsterPoints : kNone;
}

// Id 0 matches no actor, and neither does the id of one that left, so both give null.
Livething* SceneManager::getSelectTarget() const { return getLivethingByClientID(mSelectClientID); }

void SceneManager::setSelectTarget(Livething* target, bool ignoreEvent, bool lock) {
    // Only an actor of this scene can be selected.
    const int64_t clientId =
        target && getLivethingByClientID(target->getClientID()) == target ? target->getClientID() : 0;
    // Only a different actor counts as a change: selecting the same one again with `lock` set
    // updates the lock but sends no event. The fields are written before the event, so listeners
    // read the new selection.
    const bool changed = clientId != mSelectClientID;
    mSelectClientID = clientId;
    mSelectLock = clientId != 0 && lock;
    mSelectIgnoreEvent = ignoreEvent;
    if (changed) {
        dispatchGlobalEvent(Event::SELECT_TARGET_CHANGE);
    }
}

const MonsterBaseVo* SceneManager::getMonsterBaseDataByTid(int64_t tid) const {
    auto it = mMonsterBaseData.find(tid);
    return it == mMonsterBaseData.end() ? nullptr : &it->second;
}

const SceneLayoutVo* SceneManager::getSceneLayoutConfigData(int64_t sceneId) {
    auto it = mLayouts.find(sceneId);
    if (it == mLayouts.end()) {
        std::unique_ptr<SceneLayoutVo> layout;
        // A scene without its file has no layout record (said once: the null entry stays).
        const std::string file = "config/maps/" + std::to_string(sceneId) + ConfigTables::kExtension;
        if (ctx().engine().files().isResFile(file)) {
            const cfg::View record = ConfigManager::getSceneLayoutConfigData(sceneId);
            layout = std::make_unique<SceneLayoutVo>(SceneLayoutVo::parse(record));
        } else {
            log_warn("scene without a layout file: ", file);
        }
        // Each layout has its own allocation and nothing in this class erases it, so returned
        // pointers stay good as more scenes are cached.
        it = mLayouts.emplace(sceneId, std::move(layout)).first;
    }
    return it->second.get();
}

const SceneLayoutEntry* SceneManager::getTransferLayoutBaseVo(int64_t sceneId, int64_t transferId) {
    const SceneLayoutVo* layout = getSceneLayoutConfigData(sceneId);
    if (!layout) {
        return nullptr;
    }
    // Entries are matched by `getTid()` and not by their key, hence the walk.
    for (const auto& [id, entry] : layout->getTransferDic()) {
        if (entry.getTid() == transferId) {
            return &entry;
        }
    }
    return nullptr;
}

SceneLayoutVo& SceneManager::editableLayout(int64_t sceneId) {
    // Called for its effect on the cache: the file's layout is loaded first, so added entries
    // extend it. For a scene without a file it leaves a null entry, which is replaced by an empty
    // layout.
    getSceneLayoutConfigData(sceneId);
    std::unique_ptr<SceneLayoutVo>& layout = mLayouts[sceneId];
    if (!layout) {
        layout = std::make_unique<SceneLayoutVo>();
    }
    return *layout;
}

SceneLayoutEntry SceneManager::layoutEntry(int64_t id, const engine::Vector3& pos) {
    SceneLayoutEntry entry;
    entry.id = id;
    // `getTransferLayoutBaseVo` compares the template id, so it gets the transfer id as well.
    entry.tid = id;
    entry.position = pos;
    return entry;
}

void SceneManager::addTransferLayout(int64_t sceneId, int64_t transferId, const engine::Vector3& pos) {
    editableLayout(sceneId).addTransfer(layoutEntry(transferId, pos));
}

// Changes the layout only; the door actor is made when `enterSceneLayout` next runs for that
// scene.
void SceneManager::addObstructLayout(int64_t sceneId, int64_t obstructId, const engine::Vector3& pos) {
    ObstructRow row;
    row.id = obstructId;
    row.pos = pos;
    editableLayout(sceneId).addObstruct(row);
}

void SceneManager::onEnterSceneSuccess() { enterSceneLayout(); }

// The areas go with the scene: no leave event for an area the actor stood in.
void SceneManager::onLeaveScene() {
    mTriggerAreas.reset(nullptr);
    // Forgetting the position forces a fresh test even if the actor stands at the same coordinates
    // in the next scene, and a cleared wall id lets a wall with an equal id report contact again.
    mLastTestedPos.reset();
    mCollidedObstruct = 0;
}

void SceneManager::enterSceneLayout() {
    // Repeated here so that entry starts clean even when no leave event came before it.
    onLeaveScene();
    // Only the doors made from the last layout leave; those the server or a feature added stay.
    std::vector<int64_t> oldDoors;
    // Swapped out so that `mLayoutDoors` is empty before the loop below fills it for the new
    // layout.
    oldDoors.swap(mLayoutDoors);
    for (int64_t id : oldDoors) {
        removeSceneObjectData(id, LivethingConst::Obstruct);
    }
    const SceneLayoutVo* layout = getSceneLayoutConfigData(curSceneTid());
    mTriggerAreas.reset(layout);
    if (layout == nullptr) {
        return;
    }
    for (const auto& [id, row] : layout->getObstructDic()) {
        // Such a door keeps its own state and is not noted in `mLayoutDoors`, so the next entry
        // does not remove it on this layout's account.
        if (getLivethingByID(id, LivethingConst::Obstruct) != nullptr) {
            continue; // already announced
        }
        auto door = std::make_unique<ObstructLivethingVo>(id);
        door->setPosition(row.pos);
        door->setObstructAble(true);
        mLayoutDoors.push_back(id);
        addSceneObjectData(std::move(door), LivethingConst::Obstruct);
    }
    // The areas have just been reset to outside, so an own actor already standing in one gets its
    // enter event now.
    updateTriggerAreas();
}

void SceneManager::updateTriggerAreas() {
    const Livething* role = getRole();
    if (role == nullptr || mTriggerAreas.size() == 0) {
        return;
    }
    const engine::Vector3& at = role->getPosition();
    // Only x and z count, so a pure change of height causes no new test.
    const std::pair<double, double> ground{at.x, at.z};
    if (mLastTestedPos == ground) {
        return;
    }
    // Stored before the events go out, so a listener that leads back here at the same spot returns
    // at once.
    mLastTestedPos = ground;
    std::vector<const TriggerRow*> left;
    std::vector<const TriggerRow*> entered;
    mTriggerAreas.update(at.x, at.z, left, entered);
    for (const TriggerRow* area : left) {
        raiseTrigger(*area, false);
    }
    for (const TriggerRow* area : entered) {
        raiseTrigger(*area, true);
    }
}

namespace {

// {12, 7} gives "12,7" and an empty list gives an empty text. A number's text is never empty, so
// the check skips the comma only before the first.
std::string joined(const std::vector<int64_t>& params) {
    std::string text;
    for (int64_t p : params) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(p);
    }
    return text;
}

} // namespace

void SceneManager::raiseTrigger(const TriggerRow& area, bool entering) {
    const int64_t kind = entering ? area.enterEvent : area.leaveEvent;
    const std::vector<int64_t>& params = entering ? area.enterParams : area.leaveParams;
    // A dungeon dialogue area: the dungeon flow hears its enter text on both crossings.
    if (area.enterEvent == TriggerKind::DupDialog) {
        if (entering) {
            ctx().globalEvents().dispatchEvent(Event::ENTER_DUP_DIALOG_TRIGGER, DialogueId{joined(area.enterParams)},
                                               area.id);
        } else {
            ctx().globalEvents().dispatchEvent(Event::LEAVE_DUP_DIALOG_TRIGGER, DialogueId{joined(area.enterParams)});
        }
    }
    // Comes after the dialogue events, so a dialogue area without a leave kind still reports the
    // leave there.
    if (kind == TriggerKind::None) {
        return;
    }
    // The first parameter is the preset. It is applied before the event goes out, and an area
    // without parameters still sends its event.
    if (kind == TriggerKind::Camera && !params.empty()) {
        applyCameraPreset(params.front());
    }
    dispatchGlobalEvent(entering ? Event::SCENE_TRIGGER_ENTER : Event::SCENE_TRIGGER_LEAVE,
                        SceneTriggerEvent{kind, params, area.id});
}

void SceneManager::applyCameraPreset(int64_t preset) {
    CameraController* camera = ctx().modules().find<CameraController>();
    if (camera == nullptr) {
        return;
    }
    const cfg::View row = ConfigManager::getConfig("camera_args", preset);
    if (!row) {
        // A preset without a row leaves the camera as it is.
        if (std::find(mWarnedPresets.begin(), mWarnedPresets.end(), preset) == mWarnedPresets.end()) {
            // Remembered per preset, since an area can be crossed many times and would log on each
            // crossing.
            mWarnedPresets.push_back(preset);
            log_warn("camera preset without a camera_args row: ", preset);
        }
        return;
    }
    camera->applyPreset(preset, row.getReal("pitch"), row.getReal("height"));
}

std::vector<const ObstructRow*> SceneManager::getBlockingObstructs() const {
    std::vector<const ObstructRow*> walls;
    // Searches the cache without loading, which keeps the method const; a layout nobody has asked
    // for yet gives no walls.
    auto layout = mLayouts.find(curSceneTid());
    if (layout == mLayouts.end() || !layout->second) {
        return walls;
    }
    for (const auto& [id, row] : layout->second->getObstructDic()) {
        // The row gives the shape and the live actor the state, so a wall stops blocking when its
        // door is opened or removed. The cast of a null record gives null.
        const auto* door = dynamic_cast<const ObstructLivethingVo*>(getLivethingVoByID(id, LivethingConst::Obstruct));
        if (door != nullptr && door->getObstructAble()) {
            walls.push_back(&row);
        }
    }
    return walls;
}

bool SceneManager::checkRoleStep(const engine::Vector3& from, const engine::Vector3& to) {
    for (const ObstructRow* wall : getBlockingObstructs()) {
        // A step out of a wall the actor already stands in is let through.
        if (wall->crosses(from, to) && !wall->crosses(from, from)) {
            // Pushing against wall 5 for three steps sends one event; a step that is let through
            // sets the id back to 0, so the next touch is reported again.
            if (mCollidedObstruct != wall->id) {
                mCollidedObstruct = wall->id;
                dispatchGlobalEvent(Event::MOVE_COLLISION_BODY, LivethingTarget{wall->id, LivethingConst::Obstruct});
            }
            return false;
        }
    }
    mCollidedObstruct = 0;
    return true;
}

const ObstructRow* SceneManager::getCurrentSceneObstructConfig(int64_t obstructId) {
    // Reads the layout and not the actors, so an opened or removed door still has its row.
    const SceneLayoutVo* layout = getSceneLayoutConfigData(curSceneTid());
    if (layout == nullptr) {
        return nullptr;
    }
    auto it = layout->getObstructDic().find(obstructId);
    return it == layout->getObstructDic().end() ? nullptr : &it->second;
}

void SceneManager::setGlobalVisible(LivethingConst::LivethingType type, bool visible, SceneConst::ThingVisibleMode) {
    mGlobalVisible[type] = visible;
}

bool SceneManager::isGlobalVisible(LivethingConst::LivethingType type) const {
    // A kind nobody has set counts as shown.
    auto it = mGlobalVisible.find(type);
    return it == mGlobalVisible.end() || it->second;
}

void SceneManager::setRoleVisible(bool visible, LivethingConst::LivethingType type, SceneConst::ThingVisibleMode) {
    mRoleVisible[type] = visible;
}

bool SceneManager::isRoleVisible(LivethingConst::LivethingType type) const {
    // Kept apart from `mGlobalVisible`, so hiding a kind there does not change the answer here.
    auto it = mRoleVisible.find(type);
    return it == mRoleVisible.end() || it->second;
}
