/*
 * Keeps the data behind the map pages: markers built from scene layouts, world map areas, kind
 * switches, the chosen target point and pinned effect markers. Parsing fills the marker lists once
 * per scene, and the getters only read what parsing left there. Changes to switches, target point
 * and effect markers are stored first and then announced by a local event, so listeners read the
 * new state. Effect markers with an expiry also need a periodic timer, which is started and
 * stopped as such markers come and go. Travel by flyMap uses none of this state and leaves as a
 * FIND_ELEMENT event.
 */
#include "game/miniMap/model/MiniMapManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/common/Timer.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/storage/FileSystem.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/fight/utils/FightUtil.h"
#include "game/message/Message.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/TransferManager.h"
#include "game/findPath/FindPathEvents.h"
#include "game/scene/vo/LivethingVo.h"

bool MiniMapManager::hasMapConfigRow(int64_t sceneId) const {
    // The map configuration is design data: a build without it knows no scene.
    if (!ctx().engine().files().isResFile(std::string("config/") + kMapConfigTable + ConfigTables::kExtension)) {
        return false;
    }
    return static_cast<bool>(ConfigManager::getConfig(kMapConfigTable, sceneId));
}

void MiniMapManager::flyMap(int64_t sceneId, bool needAlert, std::optional<engine::Vector3> pos) {
    // Chat links bring a scene and a point from another player's message.
    if (!hasMapConfigRow(sceneId)) {
        log_warn("map link to a scene outside the map configuration ignored, scene ", sceneId);
        return;
    }
    if (pos && !(std::isfinite(pos->x) && std::isfinite(pos->y) && std::isfinite(pos->z))) {
        log_warn("map link with a bad point ignored, scene ", sceneId);
        return;
    }
    auto& m = ctx().modules();
    const auto& transfers = m.get<TransferManager>();
    const int64_t transferId = transfers.getDefaultTransferBySceneTid(sceneId);
    // A scene without a default circle is told as one whose circle is not activated.
    const SceneLayoutEntry* entry =
        transferId != 0 && transfers.isActivedTransfer(transferId)
            ? m.get<SceneManager>().getTransferLayoutBaseVo(sceneId, transferId)
            : nullptr;
    if (!entry) {
        m.get<Message>().show(LanguageUtil::getLanguage(kPointNotActivated));
        return;
    }
    FindVo vo;
    vo.type = FindConst::FIND_TYPE::Find_Transfer;
    vo.sceneTid = sceneId;
    // Without a point from the caller the journey ends at the circle itself. With one, thingId
    // still names the circle's layout entry, so the request carries both the circle and the final
    // point.
    vo.targetPos = pos ? *pos : entry->getPosition();
    vo.thingId = entry->getId();
    vo.useTransfer = true;
    vo.needAlert = needAlert;
    dispatchGlobalEvent(Event::FIND_ELEMENT, vo);
}

void MiniMapManager::parseSceneMapConfig() {
    // The map configuration is design data: a build without it has no scene to parse.
    if (ctx().engine().files().isResFile(std::string("config/") + kMapConfigTable + ConfigTables::kExtension)) {
        ConfigManager::forEachRow(kMapConfigTable, [this](const ConfigManager::RowKey& key, const cfg::View&) {
            // Scenes are stored by number, so a row whose key is not numeric is passed over.
            if (auto id = key.asNumber()) {
                parseSceneMapConfigById(*id);
            }
        });
    }
    if (ctx().engine().files().isResFile(std::string("config/") + kWorldMapTable + ConfigTables::kExtension)) {
        ConfigManager::forEachRow(kWorldMapTable, [this](const ConfigManager::RowKey& key, const cfg::View& row) {
            if (auto id = key.asNumber()) {
                // Assigning into an existing node keeps pointers from getWorldDataById valid when
                // the table is read again; what they point at then shows the new row.
                mWorldConfigDic.insert_or_assign(*id, MiniMapWorldVo(*id, row));
            }
        });
    }
}

const MiniMapWorldVo* MiniMapManager::getWorldDataById(int64_t id) const {
    auto it = mWorldConfigDic.find(id);
    return it == mWorldConfigDic.end() ? nullptr : &it->second;
}

void MiniMapManager::parseSceneMapConfigById(int64_t sceneId) {
    if (mDataDic.count(sceneId)) {
        return;
    }
    // The entry is made before the layout is looked up, so a scene without a layout keeps an empty
    // one. The check above then turns away later calls for that scene, and getBigTypeListByMapId
    // reports no kinds for it.
    auto& kinds = mDataDic[sceneId];
    auto& scene = ctx().modules().get<SceneManager>();
    const SceneLayoutVo* layout = scene.getSceneLayoutConfigData(sceneId);
    if (!layout) {
        return;
    }
    auto marker = [](int64_t index, BigButtonType type, std::string label, const engine::Vector3& p) {
        MiniMapSceneThingVo vo;
        vo.index = index;
        vo.type = type;
        vo.label = std::move(label);
        vo.posX = p.x;
        vo.posY = p.z;
        return vo;
    };
    for (const auto& [id, e] : layout->getTransferDic()) {
        const SceneNamedBaseVo* row = e.getShowAtMiniMap() ? scene.getTransferBaseDataById(e.getTid()) : nullptr;
        if (row) {
            MiniMapSceneThingVo vo = marker(e.getId(), BigButtonType::Transfer, row->getName(), e.getPosition());
            vo.tid = e.getTid();
            vo.campId = e.getCampId();
            // Circles are filed under Exit so that one switch covers both. The marker's own type
            // stays Transfer, which is what tells circles from exits inside the shared list.
            kinds[BigButtonType::Exit].push_back(std::move(vo));
        }
    }
    for (const auto& [id, e] : layout->getExitDic()) {
        const SceneNamedBaseVo* row = e.getShowAtMiniMap() ? scene.getExitBaseDataById(e.getTid()) : nullptr;
        if (row) {
            MiniMapSceneThingVo vo = marker(e.getId(), BigButtonType::Exit, row->getName(), e.getPosition());
            vo.tid = e.getTid();
            kinds[BigButtonType::Exit].push_back(std::move(vo));
        }
    }
    for (const auto& [id, e] : layout->getSceneNpcDic()) {
        if (const SceneNamedBaseVo* row = scene.getNpcBaseVoByTid(e.getTid())) {
            // The index here is the NPC's template, not its layout entry, so two NPCs of one
            // template share an index within the list.
            kinds[BigButtonType::Npc].push_back(
                marker(e.getTid(), BigButtonType::Npc, row->getName(), e.getPosition()));
        }
    }
    for (const auto& [id, e] : layout->getMonsterPointDic()) {
        if (!e.getIsMiniMapShow()) {
            continue;
        }
        // The group id is used as a monster template id. When no monster answers to it, the point
        // still gets a marker, as a plain Monster with an empty name and level 0.
        const MonsterBaseVo* monster = scene.getMonsterBaseDataByTid(e.getMonsterGroupId());
        const bool boss = monster && monster->getMonsterType() == LivethingConst::MonsterType::Boss;
        const BigButtonType type = boss ? BigButtonType::Boss : BigButtonType::Monster;
        const std::string name = monster ? monster->getName() : "";
        MiniMapSceneThingVo vo = marker(e.getMonsterGroupId(), type, name, e.getPosition());
        vo.exportOrder = e.getMiniMapExportOrder();
        vo.lv = monster ? monster->getLevel() : 0;
        kinds[type].push_back(std::move(vo));
    }
    for (BigButtonType type : {BigButtonType::Boss, BigButtonType::Monster}) {
        if (auto it = kinds.find(type); it != kinds.end()) {
            // Stable sorting keeps points of equal export order in the order the layout gave them:
            // orders 2, 1, 1 become the second, the third and then the first point.
            std::stable_sort(it->second.begin(), it->second.end(),
                             [](const auto& a, const auto& b) { return a.exportOrder < b.exportOrder; });
        }
    }
    // The layout's own bosses stand before the spawn points' ones.
    for (const SceneLayoutEntry& e : layout->getBossDic()) {
        const MonsterBaseVo* monster = scene.getMonsterBaseDataByTid(e.getBossId());
        MiniMapSceneThingVo vo =
            marker(e.getBossId(), BigButtonType::Boss, monster ? monster->getName() : "", e.getPosition());
        vo.lv = monster ? monster->getLevel() : 0;
        auto& list = kinds[BigButtonType::Boss];
        // Each boss goes to the front, so the layout's bosses end up in reverse: A then B, with
        // spawn boss S, gives B, A, S. Doing this after the sort keeps them ahead whatever export
        // order the spawn points have.
        list.insert(list.begin(), std::move(vo));
    }
    // The switches are shared by all scenes, not kept per scene. Parsing a scene for the first
    // time writes these defaults directly, without a SHOW_STATE_CHANGE event, and Npc gets no
    // switch at all.
    mBigTypeIsShowDic[BigButtonType::Exit] = true;
    mBigTypeIsShowDic[BigButtonType::Monster] = false;
    mBigTypeIsShowDic[BigButtonType::Boss] = true;
}

// Kinds come out in the order of their enum values, since the inner map is sorted by key. Transfer
// is not among them, because parsing files circles under Exit.
std::vector<MiniMapManager::BigButtonType> MiniMapManager::getBigTypeListByMapId(int64_t sceneId) const {
    std::vector<BigButtonType> out;
    auto it = mDataDic.find(sceneId);
    if (it == mDataDic.end()) {
        return out;
    }
    for (const auto& [kind, list] : it->second) {
        if (!list.empty()) {
            out.push_back(kind);
        }
    }
    return out;
}

// The pointer leads into the model's own storage. A scene's lists are built once and map nodes
// stay in place, so parsing further scenes does not invalidate it. Asking for Transfer finds no
// list; circles have to be asked for through Exit.
const std::vector<MiniMapSceneThingVo>* MiniMapManager::getSmallBtnDataList(int64_t sceneId, BigButtonType kind) const {
    auto it = mDataDic.find(sceneId);
    if (it == mDataDic.end()) {
        return nullptr;
    }
    auto list = it->second.find(kind);
    if (list == it->second.end()) {
        log_error("此类型没有配数据 cusBigType = " + std::to_string(static_cast<int>(kind)));
        return nullptr;
    }
    return &list->second;
}

const MiniMapSceneThingVo* MiniMapManager::getSmallBtnData(int64_t sceneId, BigButtonType kind, int64_t index) const {
    const std::vector<MiniMapSceneThingVo>* list = getSmallBtnDataList(sceneId, kind);
    if (!list) {
        return nullptr;
    }
    for (const MiniMapSceneThingVo& vo : *list) {
        // The first match wins where markers share an index, as NPCs of one template do.
        if (vo.index == index) {
            return &vo;
        }
    }
    return nullptr;
}

std::optional<bool> MiniMapManager::getBigTypeIsShow(BigButtonType kind) const {
    auto it = mBigTypeIsShowDic.find(kind == BigButtonType::Transfer ? BigButtonType::Exit : kind);
    if (it == mBigTypeIsShowDic.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MiniMapManager::setBigTypeIsShow(BigButtonType kind, bool shown) {
    auto it = mBigTypeIsShowDic.find(kind);
    // A kind without a stored switch counts as changed, so even a first call with false stores the
    // flag and sends the event.
    if (it != mBigTypeIsShowDic.end() && it->second == shown) {
        return;
    }
    mBigTypeIsShowDic[kind] = shown;
    dispatchEvent(LocalEvent::SHOW_STATE_CHANGE, kind);
}

void MiniMapManager::setFindTargetPoint(engine::Vector2 point) {
    // An empty optional compares unequal to every point, so the first choice is always announced;
    // choosing the same point again is silent.
    if (mFindTargetPoint == point) {
        return;
    }
    mFindTargetPoint = point;
    dispatchEvent(LocalEvent::FIND_TARGET_POINT);
}

void MiniMapManager::showEffectPoint(int64_t sceneId, engine::Vector2 pos, std::string effect, EffectPointType kind,
                                     std::optional<int64_t> failureTime) {
    auto& list = mEffectPointList[sceneId];
    auto same = std::find_if(list.begin(), list.end(), [&](const EffectPoint& p) { return p.pos == pos; });
    if (same != list.end()) {
        same->effectId = std::move(effect);
        same->type = kind;
        same->failureTime = failureTime;
    } else {
        list.push_back(EffectPoint{pos, kind, std::move(effect), failureTime});
    }
    // Runs after the list has changed, since it decides by looking at the stored markers: a new
    // expiry starts the timer, and replacing the last expiring marker with a permanent one stops
    // it.
    checkHideEffectTimer();
    dispatchEvent(LocalEvent::EFFECT_POINT_LIST_CHANGE, sceneId);
}

// Returns the live list, which a later pin, removal or expiry changes. The shared empty vector
// lets callers loop without a check and avoids creating an entry for a scene that has no markers.
const std::vector<MiniMapManager::EffectPoint>& MiniMapManager::getEffectPointListByMapId(int64_t sceneId) const {
    static const std::vector<EffectPoint> kNone;
    auto it = mEffectPointList.find(sceneId);
    return it == mEffectPointList.end() ? kNone : it->second;
}

void MiniMapManager::hideEffectPoint(int64_t sceneId, engine::Vector2 pos) {
    auto it = mEffectPointList.find(sceneId);
    if (it == mEffectPointList.end()) {
        return;
    }
    auto& list = it->second;
    auto at = std::find_if(list.begin(), list.end(), [&](const EffectPoint& p) { return p.pos == pos; });
    if (at == list.end()) {
        return;
    }
    list.erase(at);
    dispatchEvent(LocalEvent::EFFECT_POINT_LIST_CHANGE, sceneId);
}

// Looks through the markers of every scene, because one timer serves them all. An id of 0 means
// that no timer runs, which keeps repeated calls from adding a second one.
void MiniMapManager::checkHideEffectTimer() {
    bool expiring = false;
    for (const auto& [scene, list] : mEffectPointList) {
        for (const EffectPoint& p : list) {
            expiring = expiring || p.failureTime.has_value();
        }
    }
    Timer& timer = ctx().game().timer();
    if (expiring && mCheakEffectTimer == 0) {
        mCheakEffectTimer = timer.addTimer(
            kEffectCheckPeriod, [](MiniMapManager& self) { self.checkEffectPointState(); }, this);
    } else if (!expiring && mCheakEffectTimer != 0) {
        timer.killTimer(mCheakEffectTimer);
        mCheakEffectTimer = 0;
    }
}

void MiniMapManager::checkEffectPointState() {
    const int64_t now = ctx().gameManager().getClientTime();
    // Changed scenes are gathered first and announced after the loop, so a listener that pins or
    // hides markers in response does not alter a list while it is being walked.
    std::vector<int64_t> changed;
    for (auto& [scene, list] : mEffectPointList) {
        // A marker still shows during its expiry second.
        const size_t before = list.size();
        std::erase_if(list, [now](const EffectPoint& p) { return p.failureTime && *p.failureTime < now; });
        if (list.size() != before) {
            changed.push_back(scene);
        }
    }
    for (int64_t scene : changed) {
        checkHideEffectTimer();
        dispatchEvent(LocalEvent::EFFECT_POINT_LIST_CHANGE, scene);
    }
}

// The pointers are borrowed from the scene's objects and are meant for immediate use; a caller
// that needs an enemy later should keep its client id and look it up again.
std::vector<Livething*> MiniMapManager::getEnemyThingList() const {
    auto& m = ctx().modules();
    const auto& types = m.get<SceneTypeManager>();
    const auto& scene = m.get<SceneManager>();
    const auto& fight = m.get<FightUtil>();
    std::vector<Livething*> out;
    const bool battle = types.isInThreeVsThreeBattleScene() || types.isInOneVsManyBattleScene();
    const auto& players = scene.getSceneObjectList(LivethingConst::Player);
    const auto& monsters = scene.getSceneObjectList(LivethingConst::Monster);
    const bool withMonsters = battle || types.isInColosseumDupScene();
    // An upper bound that avoids regrowth: a battle with 10 players and 20 monsters reserves 30
    // places, though the filters may fill fewer.
    out.reserve((battle ? players.size() : 0) + (withMonsters ? monsters.size() : 0));
    if (battle) {
        fight.appendEnemies(players, out);
        // Of the monsters, only the robots stand for players there.
        fight.appendEnemies(monsters, out, [](const LivethingVo& vo) { return vo.getIsRobot(); });
    } else if (withMonsters) {
        fight.appendEnemies(monsters, out);
    }
    return out;
}
