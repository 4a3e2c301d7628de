/*
 * Merges the configured activities, today's plan and the server's states into live records, and
 * derives the split lists, the running list and the current, next and preview ids from them. The
 * plan comes first and makes the records; a state message then patches them and recomputes in a
 * fixed order: split, current, next, red point. The preview is driven separately by a periodic
 * call that starts from the next id. The running list holds raw pointers into the live record map,
 * so whatever clears that map must clear the list too.
 */
#include "game/activity/model/LimitActivityManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/GameManager.h"
#include "core/utils/LogUtil.h"
#include "core/utils/TimeUtil.h"
#include "core/global/ModulesDefine.h"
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
    log_info("timelimit_activity_base loaded: ", mBaseDic.size(), " activities");
}

// Sources are asked in order: the live record, then the value from setStateById, then `NotStar`.
// An id without a row gets past the first check only if setStateById has named it.
ActivityConst::LimitActivityState LimitActivityManager::getStateById(int64_t id) const {
    // An id without a configuration row never runs.
    if (mBaseDic.count(id) == 0 && mStates.count(id) == 0) {
        return State::NotOpen;
    }
    if (auto live = mLimitVoDic.find(id); live != mLimitVoDic.end()) {
        return isFunctionOpen(live->second->getFunctionId()) ? State(live->second->getState()) : State::NotOpen;
    }
    const auto f = mFunctionIds.find(id);
    const LimitBaseVo* base = getBaseVoById(id);
    // A function id set by hand goes before the row's; with neither it is 0, which isFunctionOpen
    // takes as ungated.
    const int64_t functionId = f != mFunctionIds.end() ? f->second : base ? base->getFunctionId() : 0;
    if (!isFunctionOpen(functionId)) {
        return State::NotOpen;
    }
    auto it = mStates.find(id);
    return it == mStates.end() ? State::NotStar : it->second;
}

bool LimitActivityManager::isFunctionOpen(int64_t functionId) const {
    if (functionId == 0) {
        return true;
    }
    // Uses `find`, so a missing ModuleOpenManager reads as locked.
    const auto* open = ctx().modules().find<ModuleOpenManager>();
    return open && open->getIsModuleOpenByTid(functionId);
}

bool LimitActivityManager::knows(int64_t id) {
    if (mBaseDic.count(id) != 0) {
        return true;
    }
    // insert reports true only for a new id, which limits the warning to one per id.
    if (mToldMissing.insert(id).second) {
        log_warn("limited activity without a configuration row skipped: ", id);
    }
    return false;
}

const LimitBaseVo* LimitActivityManager::getBaseVoById(int64_t id) const {
    auto it = mBaseDic.find(id);
    return it == mBaseDic.end() ? nullptr : it->second.get();
}

LimitVo* LimitActivityManager::getVoById(int64_t id) {
    if (auto it = mLimitVoDic.find(id); it != mLimitVoDic.end()) {
        return it->second.get();
    }
    const LimitBaseVo* base = getBaseVoById(id);
    if (!base) {
        return nullptr;
    }
    // The map owns the record through a unique_ptr, so the returned pointer survives later
    // insertions and ends when mLimitVoDic is cleared.
    return (mLimitVoDic[id] = std::make_unique<LimitVo>(*base)).get();
}

void LimitActivityManager::parseToDayOpenActivity(const std::vector<int64_t>& idList) {
    mOpenIdList.clear();
    mOpenIngVoList.clear();
    mLimitVoDic.clear();
    // calNextActivityId leaves the old id in place when it finds nothing, so a new plan has to
    // start from 0.
    mNextActivityId = 0;
    for (int64_t id : idList) {
        // An id without a row would be a record without data: it is left out of every list.
        if (knows(id)) {
            mOpenIdList.push_back(id);
            getVoById(id);
        }
    }
    // The split fills mNotCmpList, which calNextActivityId walks, so it must come first.
    classifyIdList();
    calNextActivityId();
}

void LimitActivityManager::parseOpenState(const google::protobuf::RepeatedPtrField<pt::pt_activity_state>& stateList) {
    // Only the clearing is special here: the steps after the loop still run, and classifyIdList
    // makes fresh records from the rows for the ids of today's list.
    if (stateList.empty()) {
        mOpenIngVoList.clear();
        mLimitVoDic.clear();
        mFinishTimeDic.clear();
    }
    std::vector<int64_t> started;
    std::vector<int64_t> others;
    mStateList.clear();
    for (const pt::pt_activity_state& e : stateList) {
        const int64_t id = e.id();
        // Stored before the row check, so this list can name ids without a row; calRedPoint skips
        // them.
        mStateList.emplace_back(id, State(e.state()));
        if (!knows(id)) {
            continue;
        }
        // An activity opened outside today's plan joins today's list, once.
        if (!hasLimitVo(id) && std::find(mOpenIdList.begin(), mOpenIdList.end(), id) == mOpenIdList.end()) {
            mOpenIdList.push_back(id);
        }
        // knows() has confirmed the row, so getVoById cannot return null here.
        LimitVo& vo = *getVoById(id);
        // Taken before parsing, so that the record can keep the sub-state it had before this
        // message.
        const int64_t lastSub = vo.getSubState();
        vo.parseActivityState(e);
        vo.setLastSubState(lastSub);
        mFinishTimeDic[id] = e.time();
        // A running activity whose function is locked is reported among the others.
        if (State(e.state()) == State::Star && isFunctionOpen(vo.getFunctionId())) {
            started.push_back(id);
        } else {
            others.push_back(id);
        }
        // An entry for the previewed activity ends its preview, whatever state it brings.
        if (id == mPerpareId) {
            mPerpareId = 0;
        }
    }
    // The current activity is picked from the fresh split, so the order matters. SORT_ID_CHANGE
    // leaves from inside this call, before the current and next ids are renewed; listeners that
    // need those should wait for UPDATE_ACTIVE_STATE.
    classifyIdList();
    calCurActivityId();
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
        const LimitVo& vo = *getVoById(id);
        // The lock is tested first, so a locked activity that is over counts as locked, not
        // completed.
        if (!isFunctionOpen(vo.getFunctionId())) {
            mNotOpenList.push_back(id);
        } else if (State(vo.getState()) == State::Over) {
            mCmpList.push_back(id);
        } else {
            mNotCmpList.push_back(id);
        }
    }
    sortNotCompleted();
    dispatchEvent(LocalEvent::SORT_ID_CHANGE);
}

void LimitActivityManager::sortNotCompleted() {
    // Equal start times keep their order from today's list. `at` finds a row for each id because
    // only ids that passed knows() enter that list.
    std::stable_sort(mNotCmpList.begin(), mNotCmpList.end(), [&](int64_t a, int64_t b) {
        return mBaseDic.at(a)->getStarTime() < mBaseDic.at(b)->getStarTime();
    });
}

// Unlike classifyIdList this makes no records: an id without one takes its function id from the
// row and counts as not completed.
void LimitActivityManager::sortIdList() {
    mNotCmpList.clear();
    mCmpList.clear();
    mNotOpenList.clear();
    for (int64_t id : mOpenIdList) {
        auto it = mLimitVoDic.find(id);
        const LimitVo* vo = it == mLimitVoDic.end() ? nullptr : it->second.get();
        const int64_t functionId = vo ? vo->getFunctionId() : mBaseDic.at(id)->getFunctionId();
        if (!isFunctionOpen(functionId)) {
            mNotOpenList.push_back(id);
        } else if (vo && State(vo->getState()) == State::Over) {
            mCmpList.push_back(id);
        } else {
            mNotCmpList.push_back(id);
        }
    }
    sortNotCompleted();
    dispatchEvent(LocalEvent::SORT_ID_CHANGE);
}

void LimitActivityManager::calCurActivityId() {
    mOpenIngVoList.clear();
    // mNotCmpList already leaves out locked and finished activities, and its start-time order
    // decides between equal weights in the stable sort below.
    for (int64_t id : mNotCmpList) {
        auto it = mLimitVoDic.find(id);
        if (it != mLimitVoDic.end() && it->second->getIsShowIcon() && State(it->second->getState()) == State::Star) {
            mOpenIngVoList.push_back(it->second.get());
        }
    }
    std::stable_sort(mOpenIngVoList.begin(), mOpenIngVoList.end(),
                     [](const LimitVo* a, const LimitVo* b) { return a->getWidghts() > b->getWidghts(); });
    mCurActivityId = mOpenIngVoList.empty() ? 0 : mOpenIngVoList.front()->getId();
    namespace L = ActivityConst::LimitActivityId;
    // A contest gives way to another running activity; it stays in the running list.
    if ((mCurActivityId == L::OneVsN || mCurActivityId == L::ThreeVsThree) && mOpenIngVoList.size() > 1) {
        mCurActivityId = mOpenIngVoList[1]->getId();
    }
}

void LimitActivityManager::calPerpareId() {
    const int64_t id = mNextActivityId;
    // A preview already set is never replaced here; it must first be dropped by getPrepareEndTime
    // or by a state entry.
    if (id == 0 || mPerpareId != 0) {
        return;
    }
    const LimitBaseVo* base = getBaseVoById(id);
    if (!base || base->getPreViewTime() == 0 || !isFunctionOpen(base->getFunctionId())) {
        return;
    }
    const int64_t now = ctx().gameManager().getClientTime();
    const auto clock = [](int64_t t) { return TimeUtil::timeConversion(t, TimeUtil::Zone::Device); };
    // Only during the one minute that lies `preview_time` before the opening.
    const int64_t t = now + base->getPreViewTime() * 60;
    const auto at = clock(t);
    // For an opening at 20:00 and a preview time of 10, a call at 19:50:20 gives t = 20:00:20,
    // which matches. Taking off the 20 seconds puts the end at 20:00:00 sharp.
    if (at.hour == base->getOpenHour() && at.minute == base->getOpenMin()) {
        mPerpareId = id;
        mPerpareEndTime = t - at.second;
    }
    const auto cur = clock(now);
    // With a start of 19:30 and a length of 5, minutes 30 to 34 match. The hour must be equal too,
    // so the window does not run into the next hour.
    if (cur.hour == base->getSecPreHour() && cur.minute >= base->getSecPreMin() &&
        cur.minute < base->getSecPreMin() + base->getSecLastTime()) {
        namespace L = ActivityConst::LimitActivityId;
        const bool contest = id == L::OneVsN || id == L::ThreeVsThree;
        // A contest is previewed in this window only for a player who has signed up.
        if (!contest || getIsSignUpedState(id)) {
            // Counted from the moment of entry and cut to the full minute: entering at 19:30:15
            // with length 5 ends at 19:35:00.
            const int64_t end = now + base->getSecLastTime() * 60;
            mPerpareId = id;
            mPerpareEndTime = end - clock(end).second;
        }
    }
}

int64_t LimitActivityManager::getPrepareEndTime() {
    if (mPerpareId == 0) {
        return 0;
    }
    const int64_t left = mPerpareEndTime - ctx().gameManager().getClientTime();
    if (left <= 0) {
        // Clearing the id is what lets calPerpareId choose a preview again, so this getter changes
        // state.
        mPerpareId = 0;
        mPerpareEndTime = 0;
        return 0;
    }
    return left;
}

std::vector<const LimitBaseVo*> LimitActivityManager::getPerpareList() const {
    const bool running = std::any_of(mOpenIngVoList.begin(), mOpenIngVoList.end(),
                                     [&](const LimitVo* vo) { return vo->getId() == mPerpareId; });
    const LimitBaseVo* base = getBaseVoById(mPerpareId);
    if (running || !base) {
        return {};
    }
    return {base};
}

LimitVo LimitActivityManager::getFullStateById(int64_t id) const {
    const LimitBaseVo* base = getBaseVoById(id);
    LimitVo fresh;
    // The lock outranks a stored record, so a locked activity reads `NotOpen` even while the
    // server reports it running.
    if (base && !isFunctionOpen(base->getFunctionId())) {
        fresh.setState(int64_t(State::NotOpen));
        return fresh;
    }
    if (auto it = mLimitVoDic.find(id); it != mLimitVoDic.end()) {
        return it->second->clone();
    }
    fresh.setState(int64_t(State::NotStar));
    return fresh;
}

bool LimitActivityManager::isShowEnterIcon(int64_t id) const {
    auto it = mLimitVoDic.find(id);
    return it != mLimitVoDic.end() && it->second->getIsShowIcon() && State(it->second->getState()) == State::Star;
}

void LimitActivityManager::calNextActivityId() {
    const auto now = TimeUtil::timeConversion(ctx().gameManager().getClientTime(), TimeUtil::Zone::Device);
    for (int64_t id : mNotCmpList) {
        const LimitBaseVo& base = *mBaseDic.at(id);
        // At 19:30 an opening at 19:30 or 20:05 matches and one at 19:29 does not. The list is
        // sorted by start time and the first match ends the walk.
        if (base.getOpenHour() > now.hour || (base.getOpenHour() == now.hour && base.getOpenMin() >= now.minute)) {
            mNextActivityId = id;
            return;
        }
    }
    namespace L = ActivityConst::LimitActivityId;
    // Reached when nothing opens from now on. An id found earlier stays; only an unset one falls
    // back to a contest that has a live record, 1vN before 3v3.
    if (mNextActivityId == 0) {
        mNextActivityId = hasLimitVo(L::OneVsN) ? L::OneVsN : hasLimitVo(L::ThreeVsThree) ? L::ThreeVsThree : 0;
    }
}

void LimitActivityManager::resetData() {
    mOpenIngVoList.clear();
    mLimitVoDic.clear();
    // Sent when the records are gone but the split lists still hold their old ids.
    dispatchEvent(LocalEvent::UPDATE_ACTIVE_STATE, std::vector<int64_t>{}, std::vector<int64_t>{});
    mNotCmpList.clear();
    mCmpList.clear();
    mNotOpenList.clear();
}

int64_t LimitActivityManager::getActivityFinishTime(int64_t id) const {
    auto it = mFinishTimeDic.find(id);
    // Falling back to the current time makes the remaining time 0 for an id without an entry.
    return it == mFinishTimeDic.end() ? ctx().gameManager().getClientTime() : it->second;
}

bool LimitActivityManager::getIsSignUpedState(int64_t id) const {
    namespace L = ActivityConst::LimitActivityId;
    if (id != L::OneVsN && id != L::ThreeVsThree) {
        return false;
    }
    auto it = mLimitVoDic.find(id);
    // getStateById adds the function lock to the running check, so a locked contest never counts
    // as signed up.
    return it != mLimitVoDic.end() && getStateById(id) == State::Star &&
           it->second->getSubState() == ActivityConst::LimitSubState::SignUp && it->second->getIsFinish();
}

void LimitActivityManager::calRedPoint() {
    size_t count = 0;
    for (const auto& [id, state] : mStateList) {
        const LimitBaseVo* base = getBaseVoById(id);
        // A contest the player has joined needs no more attention: with one such contest and one
        // other running, unlocked activity the count is 1 and the point shows.
        if (state == State::Star && base && isFunctionOpen(base->getFunctionId()) && !getIsSignUpedState(id)) {
            ++count;
        }
    }
    dispatchEvent(LocalEvent::TAB_RED_POINT, count > 0);
}
