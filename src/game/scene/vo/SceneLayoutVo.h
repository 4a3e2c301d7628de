#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace cfg {
class View;
}

// One element of a scene's layout: its editor id, the row it points to (the transfer, portal,
// NPC or monster template, or the boss), where it stands, its extent on the ground and whether
// the scene map lists it.
class SceneLayoutEntry {
public:
    int64_t id = 0;
    int64_t tid = 0;
    std::string name{};
    int64_t shape = 0;
    engine::Vector3 position;
    int64_t width = 0;
    int64_t height = 0;
    bool showAtMiniMap = false;
    int64_t campId = 0;
    int64_t exportOrder = 0;

    int64_t getId() const { return id; }
    int64_t getTid() const { return tid; }
    const engine::Vector3& getPosition() const { return position; }
    bool getShowAtMiniMap() const { return showAtMiniMap; }
    int64_t getCampId() const { return campId; }
    // Spawn points: the monster template and the map's flag and order.
    int64_t getMonsterGroupId() const { return tid; }
    bool getIsMiniMapShow() const { return showAtMiniMap; }
    int64_t getMiniMapExportOrder() const { return exportOrder; }
    int64_t getBossId() const { return tid; }
};

// Exits (`tid` the portal) and transfer circles (`tid` the transfer row).
using ExitRow = SceneLayoutEntry;
using TransferRow = SceneLayoutEntry;

// What every area-like row has: its editor id, label, shape code, position and extent.
struct LayoutArea {
    int64_t id = 0;
    std::string name{};
    int64_t shape = 0;
    engine::Vector3 pos;
    int64_t width = 0;
    int64_t height = 0;
};

// An area that raises its enter kind when the own actor walks in and its leave kind when it
// walks out; kind 0 raises nothing.
struct TriggerRow : LayoutArea {
    int64_t enterEvent = 0;
    std::vector<int64_t> enterParams{};
    int64_t leaveEvent = 0;
    std::vector<int64_t> leaveParams{};
    int64_t isBegin = 0;
};

struct RevivalRow : LayoutArea {
    int64_t campId = 0;
    int64_t degree = 0;
};

// A spawn point, every field as written (the entry part is what the scene map reads).
struct SpawnRow : SceneLayoutEntry {
    int64_t count = 0;
    int64_t refreshCount = 0;
    int64_t refreshRandom = 0;
    int64_t positionRandom = 0;
    int64_t delayRange1 = 0;
    int64_t delayRange2 = 0;
    int64_t loopCount = 0;
    int64_t minimumSurvive = 0;
    int64_t degree1 = 0;
    int64_t degree2 = 0;
    int64_t finishEvent = 0;
    std::vector<int64_t> finishEventParams{};
    int64_t isEnd = 0;
    int64_t pathId = 0;
};

struct NpcBornAttrs {
    int64_t bornBGM = 0;
    int64_t bornPlot = 0;
    int64_t bornAnimEnabled = 0;
    std::string bornCharacterAnim{};
    std::vector<double> bornCharacterPos{};
};

// An NPC standing in the scene (`tid` the NPC template).
struct NpcPlacement : SceneLayoutEntry {
    int64_t pathId = 0;
    int64_t mapSort = 0;
};

// A wall or door: `width` runs along the wall after the turn `rotationY` (degrees about the
// vertical axis), `depth` across it.
struct ObstructRow : LayoutArea {
    int64_t depth = 0;
    int64_t effectId = 0;
    double effectScale = 0;
    double rotationY = 0;

    int64_t getId() const { return id; }
    const engine::Vector3& getPosition() const { return pos; }
    // The segment's ground part (x, z) enters the wall's box; a wall without extent has none.
    bool crosses(const engine::Vector3& from, const engine::Vector3& to) const;
};

struct PlotArea : LayoutArea {
    int64_t plotId = 0;
};

// A scene's layout record (the file "maps/" + scene id): every section by editor id, the NPC
// birth attributes by NPC id, and the boss list the boss features hand in.
class SceneLayoutVo {
public:
    using Dic = std::map<int64_t, SceneLayoutEntry>;

    static SceneLayoutVo parse(const cfg::View& record);

    int64_t getSceneId() const { return mSceneId; }
    const std::map<int64_t, TriggerRow>& getTriggerDic() const { return mTriggers; }
    const Dic& getTransferDic() const { return mTransfers; }
    const Dic& getExitDic() const { return mExits; }
    const std::map<int64_t, RevivalRow>& getRevivalDic() const { return mRevivals; }
    const std::map<int64_t, NpcPlacement>& getSceneNpcDic() const { return mNpcs; }
    // The spawn points of both spawn sections.
    const std::map<int64_t, SpawnRow>& getMonsterPointDic() const { return mMonsterPoints; }
    const std::map<int64_t, NpcBornAttrs>& getNpcBornAttrs() const { return mNpcBornAttrs; }
    const std::map<int64_t, ObstructRow>& getObstructDic() const { return mObstructs; }
    const std::map<int64_t, PlotArea>& getPlotDic() const { return mPlots; }
    const std::vector<SceneLayoutEntry>& getBossDic() const { return mBosses; }
    void addBoss(SceneLayoutEntry boss) { mBosses.push_back(boss); }
    void addTransfer(const SceneLayoutEntry& transfer) { mTransfers[transfer.id] = transfer; }
    void addObstruct(const ObstructRow& obstruct) { mObstructs[obstruct.id] = obstruct; }

private:
    int64_t mSceneId = 0;
    std::map<int64_t, TriggerRow> mTriggers;
    Dic mTransfers;
    Dic mExits;
    std::map<int64_t, RevivalRow> mRevivals;
    std::map<int64_t, NpcPlacement> mNpcs;
    std::map<int64_t, SpawnRow> mMonsterPoints;
    std::map<int64_t, NpcBornAttrs> mNpcBornAttrs;
    std::map<int64_t, ObstructRow> mObstructs;
    std::map<int64_t, PlotArea> mPlots;
    std::vector<SceneLayoutEntry> mBosses;
};

// A named row the layout points to (a transfer circle, a portal, an NPC template).
struct SceneNamedBaseVo {
    int64_t tid = 0;
    std::string name{};
    const std::string& getName() const { return name; }
};
