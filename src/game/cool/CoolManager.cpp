/*
 * Keeps the running skill cooldowns in one map and raises events as they start, advance and end.
 * Skills of the same nonzero group share an entry, so using one cools them all. coolSkill adds an
 * entry and checkCool keeps a frame timer alive while the map has any; step sweeps the map,
 * reports progress and removes what has ended. Serials tell a restarted cooldown from the one a
 * sweep found ended.
 */
#include "game/cool/CoolManager.h"

#include <algorithm>

#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/debug/model/DebugManager.h"
#include "game/role/model/RoleManager.h"
#include "game/skill/model/SkillManager.h"

CoolManager::CoolManager(AppContext& ctx) : mCtx(ctx) {
    // A new login may bring another role; a reconnection keeps the server's cooldowns running.
    ctx.globalEvents().addEventListener<&CoolManager::onGameRestarted>(Event::GAME_RESTARTED, this);
}

int64_t CoolManager::now() const { return mCtx.game().getTimer(); }

int64_t CoolManager::keyOf(int64_t skillId) const {
    const auto* skills = mCtx.modules().find<SkillManager>();
    const auto* vo = skills ? skills->getSkillVoById(skillId) : nullptr;
    const int64_t group = vo ? vo->getGcdGroup() : 0;
    // A skill 501 in group 7 gets key 7; with group 0, or without skill data, it gets 501.
    return group != 0 ? group : skillId;
}

void CoolManager::coolSkill(int64_t skillId, std::optional<int64_t> remainingMs) {
    GAME_ASSERT(skillId != 0, "不能冷却一个id为0的技能");
    // An absent remaining time means the full cooldown, while an explicit 0 means the skill is
    // ready now.
    if (remainingMs && *remainingMs == 0) {
        clearSkillCD(skillId);
        return;
    }
    const auto* skills = mCtx.modules().find<SkillManager>();
    const auto* vo = skills ? skills->getSkillVoById(skillId) : nullptr;
    if (!vo) {
        log_error("冷却一个没有技能数据的技能", skillId);
        return;
    }
    const int64_t key = vo->getGcdGroup() != 0 ? vo->getGcdGroup() : skillId;
    const int64_t start = now();
    CoolEntry entry;
    entry.skillId = skillId;
    entry.coolTime = vo->getCDTime();
    entry.startTime = start;
    entry.endTime = start + (remainingMs ? *remainingMs : entry.coolTime);
    entry.serial = ++mSerial;
    // Replaces a cooldown already running under this key, so another skill of the group restarts
    // it.
    mCoolSkillDic.insert_or_assign(key, entry);
    checkCool();
    // Listeners receive the local entry, which stays valid even if one of them clears the
    // cooldown.
    dispatchEvent(LocalEvent::COOL_SKILL_START, entry, key);
}

bool CoolManager::isCoolSkill(int64_t skillId) const {
    const auto* debug = mCtx.modules().find<DebugManager>();
    // With CheckCD off every skill counts as ready; without a DebugManager the normal check
    // applies.
    if (skillId == 0 || (debug && !debug->CheckCD)) {
        return false;
    }
    auto it = mCoolSkillDic.find(keyOf(skillId));
    // Strictly later: at exactly endTime the skill is ready.
    return it != mCoolSkillDic.end() && it->second.endTime > now();
}

void CoolManager::clearSkillCD(int64_t skillId) {
    if (skillId == 0) {
        return;
    }
    const int64_t key = keyOf(skillId);
    // Here the entry is gone before the end event, which is raised even if there was none. The
    // frame timer is left for step to stop once the map is empty.
    mCoolSkillDic.erase(key);
    dispatchEvent(LocalEvent::COOL_SKILL_END, key);
}

// The pointer leads into the map, so it must not be kept beyond the entry's removal.
CoolEntry* CoolManager::getCoolData(int64_t skillId) {
    if (skillId == 0) {
        return nullptr;
    }
    auto it = mCoolSkillDic.find(keyOf(skillId));
    return it == mCoolSkillDic.end() ? nullptr : &it->second;
}

double CoolManager::getCdRateValue() const {
    const RoleVo& role = mCtx.modules().get<RoleManager>().getRoleVo();
    const double dec = double(role.getCdDec());
    const double inc = double(role.getCdInc());
    if (dec > inc) {
        // Values count in ten-thousandths. A surplus of 2500 in dec gives 1 / 1.25 = 0.8, and the
        // floor of 0.2 is reached at 40000.
        return std::max(1.0 / (1.0 + (dec - inc) / 10000.0), 0.2);
    }
    // The mirror case: a surplus of 2500 in inc gives 2 - 0.8 = 1.2, rising towards 2. Equal
    // values give exactly 1.
    return 2.0 - 1.0 / ((inc - dec) / 10000.0 + 1.0);
}

void CoolManager::checkCool() {
    Timer& timer = mCtx.game().timer();
    // A timer id of 0 means none is running, so repeated calls neither add a second timer nor kill
    // one twice.
    if (!mCoolSkillDic.empty() && mTimerId == 0) {
        mTimerId = timer.addFrameTimer<&CoolManager::onFrame>(this);
    } else if (mCoolSkillDic.empty() && mTimerId != 0) {
        timer.killFrameTimer(std::exchange(mTimerId, 0));
    }
}

void CoolManager::step() {
    const int64_t t = now();
    // Listeners may start or clear cooldowns: the keys are taken first and each looked up
    // again before it is touched.
    mSweepKeys.clear();
    for (const auto& [key, entry] : mCoolSkillDic) {
        mSweepKeys.push_back(key);
    }
    mEndedKeys.clear();
    for (int64_t key : mSweepKeys) {
        auto it = mCoolSkillDic.find(key);
        if (it == mCoolSkillDic.end()) {
            continue;
        }
        CoolEntry& e = it->second;
        const int64_t elapsed = t - e.startTime;
        // A remaining time longer than the full cooldown keeps the entry to its end time, so
        // that the end event and isCoolSkill agree.
        if (t >= std::max(e.startTime + e.coolTime, e.endTime)) {
            mEndedKeys.emplace_back(key, e.serial);
            continue;
        }
        // A cooldown of zero length counts as fully passed, which avoids dividing by zero.
        e.percent = e.coolTime > 0 ? std::min(1.0, double(elapsed) / double(e.coolTime)) : 1.0;
        const CoolEntry copy = e;
        dispatchEvent(LocalEvent::COOL_SKILL_CHANGE, copy);
    }
    for (const auto& [key, serial] : mEndedKeys) {
        auto it = mCoolSkillDic.find(key);
        // An earlier listener may have cleared or restarted this cooldown; a new serial means the
        // fresh one must not be ended.
        if (it == mCoolSkillDic.end() || it->second.serial != serial) {
            continue;
        }
        // Raised while the entry can still be read.
        dispatchEvent(LocalEvent::COOL_SKILL_END, key);
        // Looked up again because the listener may have removed the entry, leaving the iterator
        // invalid, or started a new cooldown that has to stay.
        it = mCoolSkillDic.find(key);
        if (it != mCoolSkillDic.end() && it->second.serial == serial) {
            mCoolSkillDic.erase(it);
        }
    }
    if (mCoolSkillDic.empty()) {
        checkCool();
    }
}
