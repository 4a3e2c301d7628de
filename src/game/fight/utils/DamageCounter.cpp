/*
 * Sends follow-up skill requests, at once or from a timer. `delayCalc` keeps a timer for each
 * waiting skill in `mList`, and its tick enters `startCalc`, which dispatches the request and
 * clears that skill's entry.
 */
#include "game/fight/utils/DamageCounter.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/fight/FightEvents.h"
#include "game/skill/model/SkillManager.h"

void DamageCounter::startCalc(int64_t skillId, std::optional<int64_t> targetClientId) {
    if (ctx().modules().get<SkillManager>().getSkillVoById(skillId)) {
        ctx().globalEvents().dispatchEvent(Event::SEND_USE_SKILL, skillId, targetClientId);
    }
    // Runs for an unknown skill too, so a repeating timer ends at its first tick either way.
    stopSkillCalc(skillId);
}

void DamageCounter::stopCalc() {
    std::vector<Pending> list = std::move(mList);
    mList.clear();
    for (const Pending& p : list) {
        timer().killTimer(p.interval);
    }
}

void DamageCounter::delayCalc(const DelayCalc& calc) {
    const int64_t skillId = calc.skillId;
    // Milliseconds become the timer's seconds: a delay of 500 gives 0.5.
    const int64_t id = timer().addTimer(
        calc.delay / 1000, [this, skillId]() { startCalc(skillId); }, this, calc.times);
    auto it = std::find_if(mList.begin(), mList.end(), [&](const Pending& p) { return p.skill == skillId; });
    if (it != mList.end()) {
        // A skill has at most one entry, so a new delay replaces the one still waiting.
        timer().killTimer(it->interval);
        it->interval = id;
    } else {
        mList.push_back(Pending{skillId, id});
    }
}

void DamageCounter::stopSkillCalc(int64_t skillId) {
    const SkillBaseVo* base = ctx().modules().get<SkillManager>().getSkillBaseVoByTid(skillId);
    // 0 stands for no calc skill. If skill 5 has calc skill 7, entries 5 and 7 end and 9 is kept.
    const int64_t calc = base ? base->getCalcSkill() : 0;
    std::vector<Pending> kept;
    for (const Pending& p : mList) {
        if (p.skill == skillId || (calc > 0 && p.skill == calc)) {
            timer().killTimer(p.interval);
        } else {
            kept.push_back(p);
        }
    }
    mList = std::move(kept);
}
