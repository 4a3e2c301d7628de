#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace cfg {
class View;
}

// One element of a scene's layout, as the scene map reads it: its editor id, the row it points
// to (the transfer, portal, NPC or monster template, or the boss), where it stands and whether
// the map lists it.
class SceneLayoutEntry {
public:
    int64_t id = 0;
    int64_t tid = 0;
    engine::Vector3 position;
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

// A scene's layout record (the file "maps/" + scene id): its transfers, exits, NPC placements
// and spawn points by editor id, and the boss list the boss features hand in.
class SceneLayoutVo {
public:
    using Dic = std::map<int64_t, SceneLayoutEntry>;

    static SceneLayoutVo parse(const cfg::View& record);

    const Dic& getTransferDic() const { return mTransfers; }
    const Dic& getExitDic() const { return mExits; }
    const Dic& getSceneNpcDic() const { return mNpcs; }
    const Dic& getMonsterPointDic() const { return mMonsterPoints; }
    const std::vector<SceneLayoutEntry>& getBossDic() const { return mBosses; }
    void addBoss(SceneLayoutEntry boss) { mBosses.push_back(boss); }
    void addTransfer(const SceneLayoutEntry& transfer) { mTransfers[transfer.id] = transfer; }
    // The scene's doors by id.
    const Dic& getObstructDic() const { return mObstructs; }
    void addObstruct(const SceneLayoutEntry& obstruct) { mObstructs[obstruct.id] = obstruct; }

private:
    Dic mTransfers;
    Dic mExits;
    Dic mNpcs;
    Dic mMonsterPoints;
    Dic mObstructs;
    std::vector<SceneLayoutEntry> mBosses;
};

// A named row the layout points to (a transfer circle, a portal, an NPC template).
struct SceneNamedBaseVo {
    int64_t tid = 0;
    std::string name{};
    const std::string& getName() const { return name; }
};
