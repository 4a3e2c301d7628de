#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "game/boss/model/vo/BossBaseVo.h"

struct MonsterBaseVo;

// One boss of the treasure hunting ground (a row of `one_piece`, keyed by the boss's monster
// template): its call item, its level and rebirth level, how many call items make it count as
// callable, its ten-times gift and its two drop packages.
class TreasureBossBaseVo : public BossBaseVo {
public:
    enum Type { Normal = 1, Super = 2 };

    TreasureBossBaseVo() = default;
    using BossBaseVo::parseConfigData;
    void parseConfigData(int64_t tid, const cfg::View& row);

    int64_t getItemTid() const { return mItemTid; }
    int getType() const { return mType; }
    int getLevel() const { return mLevel; }
    int getZsLevel() const { return mZsLevel; }
    int64_t getCallNeedCount() const { return mCallNeed; }
    int64_t getTenTimesAwardTid() const { return mTenTimesAwardTid; }
    int64_t getDropId() const { return mDropId; }
    int64_t getShowDropId() const { return mShowDropId; }
    // The boss's monster record, looked up until found, then held; null while the scene
    // data lacks it.
    const MonsterBaseVo* getBossVo() const;

    // Each built once per career and sex of the own role, in package order: every item of
    // `drops_show`, every item of `drops`, and the items of `drops` of the own career.
    const PropsList& getShowDropList() const;
    const PropsList& getAllDropList() const override;
    const PropsList& getDropsList() const;
    // The hub's drop window filters by career through this: the own-career part of `drops`.
    const PropsList& getSelfCareerAllDropList() const override { return getDropsList(); }

private:
    enum ListKind { Show, All, Drops, kListKinds };
    const PropsList& list(ListKind kind) const;

    int64_t mItemTid = 0;
    int mType = 0;
    int mLevel = 0;
    int mZsLevel = 0;
    int64_t mCallNeed = 0;
    int64_t mTenTimesAwardTid = 0;
    int64_t mDropId = 0;
    int64_t mShowDropId = 0;
    mutable const MonsterBaseVo* mBossVo = nullptr;
    mutable std::array<std::map<std::pair<int, int>, PropsList>, kListKinds> mLists;
};
