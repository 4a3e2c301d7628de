#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/att/model/vo/KeyValueVo.h"

class PropsVo;
class SceneManager;
namespace cfg {
class View;
}

// One boss of a boss mode's table, built from the floor row and the boss row it stands in.
// A mode's own record derives from it and reads its further fields after the shared ones.
class BossBaseVo {
public:
    using PropsList = std::vector<std::shared_ptr<const PropsVo>>;

    BossBaseVo() = default;
    // A record known by its template, floor, position and scene alone.
    BossBaseVo(int64_t bossTid, int floor, engine::Vector3 pos, int64_t sceneTid = 0)
        : mBossTid(bossTid), mFloor(floor), mSceneTid(sceneTid), mPos(pos) {}
    virtual ~BossBaseVo() = default;
    BossBaseVo(const BossBaseVo&) = default;
    BossBaseVo& operator=(const BossBaseVo&) = default;
    BossBaseVo(BossBaseVo&&) = default;
    BossBaseVo& operator=(BossBaseVo&&) = default;

    // Fills the record from a row of the mode's table: `floorRow` is the floor's row (with
    // `map_id`, `gold`, `bindgold`, `gem`), `bossRow` the boss's row of its `boss_list`.
    virtual void parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow);

    int64_t getBossTid() const { return mBossTid; }
    // The head icon's name; a mode may dress it (the wild lands mark their super bosses).
    virtual std::string getIcon() const { return mIcon; }
    int getFloor() const { return mFloor; }
    // The scene the boss lives in.
    int64_t getSceneTid() const { return mSceneTid; }
    int64_t getNeedGold() const { return mNeedGold; }
    int64_t getNeedBindGold() const { return mNeedBindGold; }
    int64_t getSort() const { return mSort; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    int64_t getStep() const { return mStep; }
    int64_t getCd() const { return mCd; }
    bool getUseDoubleDropAble() const { return mUseDoubleDropAble; }
    int64_t getNeedFight() const { return mNeedFight; }
    int64_t getAllBestDropAwardId() const { return mAllBestDropAwardId; }
    int64_t getAllDropAwardId() const { return mAllDropAwardId; }
    int64_t getBestDropAwardCount() const { return mBestDropAwardCount; }
    int64_t getDropAwardCount() const { return mDropAwardCount; }

    // x and z are the ground position. A row without one takes the boss's spawn point of its
    // scene's layout, looked up while the position is still (0, 0).
    const engine::Vector3& getPos() const;
    // The x and z of the boss's spawn point in the scene's layout (the first point of that
    // monster group); (0, 0) without a layout or a point.
    static std::pair<double, double> getBossPosByScene(SceneManager& scene, int64_t bossTid, int64_t sceneTid);

    // The drops, each list built once for the own role's career and sex. The rare and normal
    // drops that fit the own career, in package order:
    const PropsList& getSelfCareerAllBestDropList() const;
    virtual const PropsList& getSelfCareerAllDropList() const;
    // Every rare or normal drop:
    const PropsList& getAllBestDropList() const;
    // A mode whose table names its own drop package answers from it.
    virtual const PropsList& getAllDropList() const;
    // The first `is_show1` (rare) or `is_show2` (normal) drops of the own career, fewer when
    // there are fewer:
    const PropsList& getBestDropList() const;
    const PropsList& getDropList() const;
    // Every rare drop, then every normal drop:
    const PropsList& getBothDropList() const;

protected:
    // The own role's (career, sex), which keys the drop caches; (0, 0) without a role.
    static std::pair<int, int> ownCareerSex();
    // The items of an award package in its order; empty for 0 or without the service.
    static PropsList packageItems(int64_t packageId);

    // A mode whose table keys its bosses otherwise sets the id after the shared fields.
    void setBossTid(int64_t tid) { mBossTid = tid; }

private:
    enum DropKind { SelfBest, SelfAll, AllBest, All, Best, Normal, Both, kDropKinds };
    const PropsList& drops(DropKind kind) const;
    PropsList buildDrops(DropKind kind) const;

    int64_t mBossTid = 0;
    std::string mIcon;
    int mFloor = 0;
    int64_t mSceneTid = 0;
    int64_t mNeedGold = 0;
    int64_t mNeedBindGold = 0;
    mutable engine::Vector3 mPos;
    int64_t mSort = 0;
    std::vector<KeyValueVo> mAttList;
    // Award packages of the rare and the normal drops (0: none), and how many of each the
    // short lists show.
    int64_t mAllBestDropAwardId = 0;
    int64_t mAllDropAwardId = 0;
    int64_t mBestDropAwardCount = 0;
    int64_t mDropAwardCount = 0;
    int64_t mStep = 0;
    int64_t mCd = 0;
    bool mUseDoubleDropAble = false;
    int64_t mNeedFight = 0;
    // By (career, sex) of the own role.
    mutable std::array<std::map<std::pair<int, int>, PropsList>, kDropKinds> mDropCaches;
};
