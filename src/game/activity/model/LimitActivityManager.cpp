#include "game/activity/model/LimitActivityManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

ActivityConst::LimitActivityState LimitActivityManager::getStateById(int64_t id) const {
    if (auto f = mFunctionIds.find(id); f != mFunctionIds.end()) {
        const auto* open = ctx().modules().find<ModuleOpenManager>();
        if (!open || !open->getIsModuleOpenByTid(f->second)) {
            return ActivityConst::LimitActivityState::NotOpen;
        }
    }
    auto it = mStates.find(id);
    return it == mStates.end() ? ActivityConst::LimitActivityState::NotStar : it->second;
}

void LimitActivityManager::addBaseVo(LimitActivityBaseVo::Data data) {
    const int64_t id = data.id;
    if (data.functionId != 0) {
        mFunctionIds[id] = data.functionId;
    }
    mBaseVos[id] = std::make_unique<LimitActivityBaseVo>(std::move(data));
}

const LimitActivityBaseVo* LimitActivityManager::getBaseVoById(int64_t id) const {
    auto it = mBaseVos.find(id);
    return it == mBaseVos.end() ? nullptr : it->second.get();
}

LimitActivityVo& LimitActivityManager::getVoById(int64_t id) const {
    auto [it, made] = mVos.try_emplace(id);
    if (made) {
        it->second.id = id;
    }
    return it->second;
}

std::vector<int64_t> LimitActivityManager::getRunningIds() const {
    std::vector<const LimitActivityBaseVo*> running;
    for (const auto& [id, base] : mBaseVos) {
        if (getStateById(id) == ActivityConst::LimitActivityState::Star) {
            running.push_back(base.get());
        }
    }
    std::stable_sort(running.begin(), running.end(),
                     [](const auto* a, const auto* b) { return a->getWeight() > b->getWeight(); });
    std::vector<int64_t> ids;
    for (const auto* base : running) {
        ids.push_back(base->getId());
    }
    return ids;
}

int64_t LimitActivityManager::getCurActivityId() const {
    const std::vector<int64_t> running = getRunningIds();
    if (running.empty()) {
        return 0;
    }
    namespace L = ActivityConst::LimitActivityId;
    if ((running[0] == L::OneVsN || running[0] == L::ThreeVsThree) && running.size() > 1) {
        return running[1];
    }
    return running[0];
}

void LimitActivityManager::setPerpare(int64_t id, int64_t endTime) {
    mPerpareId = id;
    mPerpareEndTime = id == 0 ? 0 : endTime;
}

int64_t LimitActivityManager::getPrepareEndTime() {
    if (mPerpareId == 0) {
        return 0;
    }
    const int64_t left = mPerpareEndTime - ctx().gameManager().getClientTime();
    if (left <= 0) {
        mPerpareId = 0;
        mPerpareEndTime = 0;
        return 0;
    }
    return left;
}
