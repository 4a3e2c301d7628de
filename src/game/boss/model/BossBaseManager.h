#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/boss/model/vo/BossBaseVo.h"

class AppContext;

// The data of one boss mode as auto-battle and the HUD ask about it: the target boss, the
// bosses' relive times, the table by floor and the selected floor. The per-mode managers fill
// it and answer `isOpen` and `isLimitLv` by their own rules.
class BossBaseManager : public Lifetime {
public:
    explicit BossBaseManager(AppContext& ctx) : mCtx(ctx) {}
    virtual ~BossBaseManager() = default;
    BossBaseManager(const BossBaseManager&) = delete;
    BossBaseManager& operator=(const BossBaseManager&) = delete;

    std::optional<int64_t> getTargetBossTid() const { return mTargetBossTid; }
    // A new target raises `SELECT_TARGET_BOSS_CHANGE` and, unless assisting,
    // `CAMP_ASSIST_TARGET_CHANGE`; a boss of the table also selects its floor.
    void setTargetBossTid(int64_t tid);

    // The relive time last reported, 0 while the boss lives.
    virtual int64_t getBossStateCd(int64_t tid) const;
    void setBossStateCd(int64_t tid, int64_t cd) { mBossStateCd[tid] = cd; }

    // The boss's row, or null.
    const BossBaseVo* getBossBaseVo(int64_t tid) const;
    // The table in its order; replaces the previous one.
    void setBossList(std::vector<BossBaseVo> list) { mBossList = std::move(list); }

    int getSelectFloor() const { return mSelectFloor; }
    void setSelectFloor(int floor) { mSelectFloor = floor; }
    // The floor's rows in table order.
    std::vector<const BossBaseVo*> getBossListByFloor(int floor) const;

    virtual bool isOpen(int64_t) const { return true; }
    virtual bool isLimitLv(int64_t) const { return false; }

protected:
    AppContext& ctx() const { return mCtx; }

private:
    AppContext& mCtx;
    std::optional<int64_t> mTargetBossTid;
    std::map<int64_t, int64_t> mBossStateCd;
    std::vector<BossBaseVo> mBossList;
    int mSelectFloor = 0;
};
