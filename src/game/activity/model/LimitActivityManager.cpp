#include "game/activity/model/LimitActivityManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/GameManager.h"
#include "core/utils/LogUtil.h"
#include "core/utils/TimeUtil.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/DailyManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "pt.pb.h"

namespace {
using State = ActivityConst::LimitActivityState;
} // namespace

LimitActivityManager::LimitActivityManager(AppContext& ctx) : Model(ctx) {
    ConfigManager::forEachRow("timelimit_activity_base", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (auto id = key.asNumber()) {
            mBaseDic[*id] = std::make_unique<LimitBaseVo>(*id, row);
        }
    });
}

ActivityConst::LimitActivityState LimitActivityManager::getStateById(int64_t id) const {
    // An id without a configuration row never runs.
    if (mBaseDic.count(id) == 0 && mBaseVos.count(id) == 0 && mStates.count(id) == 0) {
        return State::NotOpen;
    }
    if (auto live = mLimitVoDic.find(id); live != mLimitVoDic.end()) {
        return isFunctionOpen(live->second->getFunctionId()) ? State(live->second->getState()) : State::NotOpen;
    }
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

bool LimitActivityManager::isFunctionOpen(int64_t functionId) const {
    if (functionId == 0) {
        return true;
    }
    const auto* open = ctx().modules().find<ModuleOpenManager>();
    return open && open->getIsModuleOpenByTid(functionId);
}

bool LimitActivityManager::knows(int64_t id) {
    if (mBaseDic.count(id) != 0) {
        return true;
    }
    if (mToldMissing.insert(id).second) {
        log_warn("limited activity without a configuration row skipped: ", id);
    }
    return false;
}

const LimitBaseVo* LimitActivityManager::getLimitBaseVoById(int64_t id) const {
    auto it = mBaseDic.find(id);
    return it == mBaseDic.end() ? nullptr : it->second.get();
}

LimitVo* LimitActivityManager::getLimitVoById(int64_t id) {
    if (auto it = mLimitVoDic.find(id); it != mLimitVoDic.end()) {
        return it->second.get();
    }
    const LimitBaseVo* base = getLimitBaseVoById(id);
    if (!base) {
        return nullptr;
    }
    return (mLimitVoDic[id] = std::make_unique<LimitVo>(*base)).get();
}

void LimitActivityManager::parseToDayOpenActivity(const std::vector<int64_t>& idList) {
    mOpenIdList.clear();
    mLimitVoDic.clear();
    mNextActivityId = 0;
    for (int64_t id : idList) {
        // An id without a row would be a record without data: it is left out of every list.
        if (knows(id)) {
            mOpenIdList.push_back(id);
            getLimitVoById(id);
        }
    }
    classifyIdList();
    calNextActivityId();
}

void LimitActivityManager::parseOpenState(const google::protobuf::RepeatedPtrField<pt::pt_activity_state>& stateList) {
    if (stateList.empty()) {
        mLimitVoDic.clear();
        mFinishTimeDic.clear();
    }
    std::vector<int64_t> started;
    std::vector<int64_t> others;
    mStateList.clear();
    for (const pt::pt_activity_state& e : stateList) {
        const int64_t id = e.id();
        mStateList.emplace_back(id, State(e.state()));
        if (!knows(id)) {
            continue;
        }
        // An activity opened outside today's plan joins today's list, once.
        if (!hasLimitVo(id) && std::find(mOpenIdList.begin(), mOpenIdList.end(), id) == mOpenIdList.end()) {
            mOpenIdList.push_back(id);
        }
        LimitVo& vo = *getLimitVoById(id);
        const int64_t lastSub = vo.getSubState();
        vo.parseActivityState(e);
        vo.setLastSubState(lastSub);
        mFinishTimeDic[id] = e.time();
        if (State(e.state()) == State::Star && isFunctionOpen(vo.getFunctionId())) {
            started.push_back(id);
        } else {
            others.push_back(id);
        }
        if (id == mPerpareId) {
            mPerpareId = 0;
        }
    }
    classifyIdList();
    calNextActivityId();
    calRedPoint();
    dispatchEvent(LocalEvent::UPDATE_ACTIVE_STATE, started, others);
}

void LimitActivityManager::classifyIdList() {
    if (mOpenIdList.empty()) {
        return;
    }
    mNotCmpList.clear();
    mCmpList.clear();
    mNotOpenList.clear();
    for (int64_t id : mOpenIdList) {
        const LimitVo& vo = *getLimitVoById(id);
        if (!isFunctionOpen(vo.getFunctionId())) {
            mNotOpenList.push_back(id);
        } else if (State(vo.getState()) == State::Over) {
            mCmpList.push_back(id);
        } else {
            mNotCmpList.push_back(id);
        }
    }
    std::stable_sort(mNotCmpList.begin(), mNotCmpList.end(), [&](int64_t a, int64_t b) {
        return mBaseDic.at(a)->getStarTime() < mBaseDic.at(b)->getStarTime();
    });
    dispatchEvent(LocalEvent::SORT_ID_CHANGE);
}

void LimitActivityManager::calNextActivityId() {
    const auto now = TimeUtil::timeConversion(ctx().gameManager().getClientTime(), TimeUtil::Zone::Device);
    for (int64_t id : mNotCmpList) {
        const LimitBaseVo& base = *mBaseDic.at(id);
        if (base.getOpenHour() > now.hour || (base.getOpenHour() == now.hour && base.getOpenMin() >= now.minute)) {
            mNextActivityId = id;
            return;
        }
    }
    namespace L = ActivityConst::LimitActivityId;
    if (mNextActivityId == 0) {
        mNextActivityId = hasLimitVo(L::OneVsN) ? L::OneVsN : hasLimitVo(L::ThreeVsThree) ? L::ThreeVsThree : 0;
    }
}

void LimitActivityManager::resetData() {
    mLimitVoDic.clear();
    dispatchEvent(LocalEvent::UPDATE_ACTIVE_STATE, std::vector<int64_t>{}, std::vector<int64_t>{});
    mNotCmpList.clear();
    mCmpList.clear();
    mNotOpenList.clear();
}

int64_t LimitActivityManager::getActivityFinishTime(int64_t id) const {
    auto it = mFinishTimeDic.find(id);
    return it == mFinishTimeDic.end() ? ctx().gameManager().getClientTime() : it->second;
}

bool LimitActivityManager::getIsSignUpedState(int64_t id) const {
    namespace L = ActivityConst::LimitActivityId;
    if (id != L::OneVsN && id != L::ThreeVsThree) {
        return false;
    }
    auto it = mLimitVoDic.find(id);
    return it != mLimitVoDic.end() && getStateById(id) == State::Star &&
           it->second->getSubState() == ActivityConst::LimitSubState::SignUp && it->second->getIsFinish();
}

void LimitActivityManager::calRedPoint() {
    size_t count = 0;
    for (const auto& [id, state] : mStateList) {
        const LimitBaseVo* base = getLimitBaseVoById(id);
        if (state == State::Star && base && isFunctionOpen(base->getFunctionId()) && !getIsSignUpedState(id)) {
            ++count;
        }
    }
    ctx().modules().get<DailyManager>().setRedPointByKey(ActivityConst::TabType::LimitActivityTab.type, count > 0);
}
