/*
 * Reads a boss's row and its floor's row into the record after the shared fields, then answers
 * from them what unlocks the boss and which model record stands for an id. Parsing also drops the
 * model records fetched before, so that a record parsed again looks them up under its new ids.
 */
#include "game/boss/model/vo/SingleBossBaseVo.h"

#include "core/global/ConfigView.h"
#include "game/scene/ModelManager.h"

void SingleBossBaseVo::parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) {
    BossBaseVo::parseConfigData(floor, floorRow, bossRow);
    mLimitVip = bossRow.getInt("vip_open");
    mLimitId = bossRow.getInt("item_open");
    mModelIndex = bossRow.getInt("boss_pox");
    mObstructIdArr.clear();
    // The entries are counted from 1, hence the loop's bounds. The list was cleared first, so a
    // row without `obstruct` leaves it empty.
    if (const cfg::View doors = bossRow.getTable("obstruct")) {
        for (size_t i = 1; i <= doors.size(); ++i) {
            mObstructIdArr.push_back(doors.getInt(int64_t(i)));
        }
    }
    mNorModelId = bossRow.getInt("normal_model");
    mNorEffectId = bossRow.getInt("normal_effect");
    mDeadModelId = bossRow.getInt("dead_model");
    mSleepEffectId = bossRow.getInt("closed_effect");
    mReliveEffectId = bossRow.getInt("rebirth_effect");
    mUnlockEffectId = bossRow.getInt("unlock_effect");
    mZhuanShengLev = floorRow.getInt("zhuanshen_lev");
    mLev = floorRow.getInt("level");
    mColor = bossRow.has("color") ? bossRow.getInt("color") : 1;
    mDropLevel = bossRow.getInt("drop_limit");
    mNorModel.reset();
    mDeadModel.reset();
}

const ModelVo* SingleBossBaseVo::model(std::optional<std::optional<ModelVo>>& cache, int64_t id) {
    // The outer optional is filled even when no model is found, so a missing model is asked for
    // once, not on each call.
    if (!cache) {
        cache.emplace(ModelManager::getBodyModelVo(id));
    }
    return *cache ? &**cache : nullptr;
}

BossConst::BossUnlockType SingleBossBaseVo::getUnlockType() const {
    if (mLimitVip > 0) {
        return BossConst::BossUnlockType::Vip;
    }
    if (mLimitId > 0) {
        return BossConst::BossUnlockType::Item;
    }
    return BossConst::BossUnlockType::None;
}
