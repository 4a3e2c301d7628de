/*
 * Reads a row into the boss's record and builds its drop lists on demand from two award packages.
 * The list getters share one function, which keeps a list per kind and per (career, sex) of the
 * own role, so a changed role gets new lists instead of the old role's.
 */
#include "game/boss/model/vo/TreasureBossBaseVo.h"

#include "core/common/AppContext.h"
#include "core/global/ConfigView.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/SceneManager.h"

void TreasureBossBaseVo::parseConfigData(int64_t tid, const cfg::View& row) {
    // The base's parse is not called, so of the shared fields this sets the template id alone.
    setBossTid(tid);
    mItemTid = row.getInt("item");
    mType = int(row.getInt("type"));
    mLevel = int(row.getInt("level"));
    mZsLevel = int(row.getInt("rebornlevel"));
    mCallNeed = row.getInt("call_need");
    mTenTimesAwardTid = row.getInt("ten_times_ward");
    mDropId = row.getInt("drops");
    mShowDropId = row.getInt("drops_show");
}

const MonsterBaseVo* TreasureBossBaseVo::getBossVo() const {
    // A record found is held; none is asked again, as the monster data may come later.
    if (mBossVo == nullptr) {
        AppContext* ctx = AppContext::currentOrNull();
        ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr;
        if (const SceneManager* scene = m ? m->find<SceneManager>() : nullptr) {
            mBossVo = scene->getMonsterBaseDataByTid(getBossTid());
        }
    }
    return mBossVo;
}

const BossBaseVo::PropsList& TreasureBossBaseVo::getShowDropList() const { return list(Show); }
const BossBaseVo::PropsList& TreasureBossBaseVo::getAllDropList() const { return list(All); }
const BossBaseVo::PropsList& TreasureBossBaseVo::getDropsList() const { return list(Drops); }

const BossBaseVo::PropsList& TreasureBossBaseVo::list(ListKind kind) const {
    auto& cache = mLists[kind];
    const std::pair<int, int> key = ownCareerSex();
    auto it = cache.find(key);
    if (it != cache.end()) {
        return it->second;
    }
    PropsList built;
    if (kind == Show) {
        built = packageItems(mShowDropId);
    } else if (kind == All) {
        built = packageItems(mDropId);
    } else {
        // The nested call works on the `All` cache, a different map, so `cache` is not disturbed,
        // and the package is not read a second time.
        for (const auto& item : list(All)) {
            if (item->getIsSelfCareer()) {
                built.push_back(item);
            }
        }
    }
    // Map nodes do not move, so a reference handed out earlier stays valid when another role's
    // list is added.
    return cache.emplace(key, std::move(built)).first->second;
}
