/*
 * Indexes the guide rows by task and by guide, and drives the one running guide through its steps.
 * A caller picks the guide with setCurrentGuideTid and moves it with setCurrentGuideStepId, which
 * either announces the new step, starts the successor guide or stores the guide as finished. The
 * position is updated before the events go out, so a handler that reads the manager sees the new
 * one. A guide tid of 0 means that nothing is running.
 */
#include "game/guide/model/GuideManager.h"

#include <string>

#include "core/common/UserStorage.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "game/guide/GuideEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"

GuideManager::GuideManager(AppContext& ctx) : Model(ctx) { buildIndexes(); }

// Clears both maps first, so that rows gone from the table do not survive a reset. Rows without a
// numeric key are skipped. When two rows name the same task, the one visited later wins in
// mByTask, while both stay in mByGuide.
void GuideManager::buildIndexes() {
    mByTask.clear();
    mByGuide.clear();
    ConfigManager::forEachRow(kTable, [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        const std::optional<int64_t> id = key.asNumber();
        if (!id) {
            return;
        }
        auto vo = std::make_shared<const GuideBaseVo>(*id, row);
        if (vo->getTaskTid() > 0) {
            mByTask[vo->getTaskTid()] = vo;
        }
        mByGuide[*id] = std::move(vo);
    });
}

std::string GuideManager::storageKey(int64_t guideTid) { return "guide" + std::to_string(guideTid); }

GuideManager::Row GuideManager::getGuideBaseDicByTaskTid(int64_t taskTid) const {
    auto it = mByTask.find(taskTid);
    return it == mByTask.end() ? nullptr : it->second;
}

GuideManager::Row GuideManager::getGuideBaseDicByGuideTid(int64_t guideTid) const {
    auto it = mByGuide.find(guideTid);
    return it == mByGuide.end() ? nullptr : it->second;
}

void GuideManager::getGuideTidIsEndByGuideTid(int64_t guideTid) const {
    (void)ctx().game().userStorage().getValueBool(storageKey(guideTid));
}

bool GuideManager::isSingleBossGuide(int64_t guideTid) {
    using namespace GuideConst::GuideType;
    return guideTid == SingleBoss || guideTid == SingleBoss2 || guideTid == SingleBoss3 || guideTid == SingleBoss4 ||
           guideTid == SingleBossAgain;
}

bool GuideManager::getConsistentGuide(int64_t functionId) const {
    using namespace GuideConst::GuideType;
    const int64_t cur = mCurrentGuideTid;
    // Only this mode also accepts the last guide, so the answer can stay true after the running
    // guide is set to 0.
    if (functionId == ModuleOpenConst::FunctionId::SingleBoss) {
        return isSingleBossGuide(cur) || isSingleBossGuide(mLastGuideTid);
    }
    if (functionId == ModuleOpenConst::FunctionId::HeartBoss) {
        return cur == Demons || cur == Demons1 || cur == Demons2 || cur == Demons3 || cur == Demons4;
    }
    if (functionId == ModuleOpenConst::FunctionId::GrowDup) {
        return cur == GrowDup || cur == GrowDup2;
    }
    return false;
}

void GuideManager::setCurrentGuideTid(int64_t guideTid) {
    // Zero is not remembered: going from 5 to 0 to 7 leaves 5 as the last guide while 7 runs.
    if (mCurrentGuideTid > 0) {
        mLastGuideTid = mCurrentGuideTid;
    }
    mCurrentGuideTid = guideTid;
    if (guideTid == 0) {
        mCurrentStepId = 0;
    }
}

void GuideManager::setCurrentGuideStepId(std::optional<int64_t> stepIdArg, std::optional<bool> isContinueArg) {
    const int64_t stepId = stepIdArg.value_or(1);
    const bool isContinue = isContinueArg.value_or(false);
    if (mCurrentGuideTid == 0) {
        return;
    }
    // The shared pointer keeps the row alive even if an event handler below calls reset and
    // rebuilds the maps.
    const Row row = getGuideBaseDicByGuideTid(mCurrentGuideTid);
    if (!row) {
        return;
    }
    // With three steps, step 2 passes, step 3 is ignored unless isContinue is set, and step 4 with
    // isContinue finds no step, so the guide chains or finishes.
    const auto n = static_cast<int64_t>(row->getGuideStepCount());
    // Without isContinue a guide of several steps never reaches its last step this way.
    if (!(stepId < n || isContinue || n == 1)) {
        return;
    }
    mCurrentStepId = stepId;
    auto& bus = ctx().globalEvents();
    if (row->getGuideStep(stepId)) {
        bus.dispatchEvent(Event::CLOSE_GUIDE_EFFECT);
        bus.dispatchEvent(Event::GUIDE_EVENT_GUIDE_UPDATE, std::nullopt);
        return;
    }
    if (row->getContinueNextGuide() > 0) {
        mCurrentGuideTid = row->getContinueNextGuide();
        mCurrentStepId = 1;
        bus.dispatchEvent(Event::CLOSE_GUIDE_EFFECT);
        bus.dispatchEvent(Event::GUIDE_EVENT_GUIDE_UPDATE, true);
        return;
    }
    UserStorage& storage = ctx().game().userStorage();
    // Stored and saved before the end event, so a handler that reads the flag already finds it
    // set.
    storage.setValueBool(storageKey(row->getGuideTid()), true);
    storage.saveUserDefault();
    mCurrentGuideTid = 0;
    mCurrentStepId = 0;
    bus.dispatchEvent(Event::GUIDE_MODULE_END, std::nullopt);
}

void GuideManager::reset() {
    buildIndexes();
    mCurrentGuideTid = 0;
    mCurrentStepId.reset();
    mOpenTrigger.reset();
    mFlyIconGuideTid.reset();
    mShowRidePetGuide = false;
    mMainTaskHint.reset();
}
