/*
 * Turns the boss area events into insertions and removals on the music stack of SceneBGMManager.
 * The name of the inserted track is kept in mCusBGM, which ties a removal to the earlier
 * insertion; entering, leaving and stopping all take the track off through removeCusBGM.
 */
#include "game/audio/BossBGMController.h"

#include <random>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/audio/AudioConst.h"
#include "game/audio/AudioEvents.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/scene/SceneTypeManager.h"

void BossBGMController::listNotification() {
    addGlobalEventHandler<&BossBGMController::onEnterBossAreaOf>(Event::ENTER_BOSS_AREA);
    addGlobalEventHandler<&BossBGMController::onEnterBossArea>(Event::UPDATE_BOSS_MUSIC);
    addGlobalEventHandler<&BossBGMController::onLeaveBossAreaOf>(Event::LEAVE_BOSS_AREA);
    addGlobalEventHandler<&BossBGMController::onStopBossMusic>(Event::STOP_BOSS_MUSIC);
}

bool BossBGMController::inSelfCampScene() const { return ctx().modules().get<SceneTypeManager>().isInSelfCampScene(); }

// A second entry without a leave replaces the track, so one boss track is on the stack.
void BossBGMController::onEnterBossArea() {
    if (inSelfCampScene()) {
        return;
    }
    // Must come before mCusBGM is overwritten, as the old name is needed to take that track off.
    removeCusBGM();
    std::vector<std::string> list = AudioConst::getRandomBGMList();
    // Both bounds are inclusive: six tracks give indexes 0 to 5. An empty list would make size() -
    // 1 wrap around.
    std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
    mCusBGM = std::move(list[pick(ctx().random())]);
    ctx().modules().get<SceneBGMManager>().insertBGM(*mCusBGM, true);
}

void BossBGMController::onLeaveBossArea() {
    if (inSelfCampScene()) {
        return;
    }
    removeCusBGM();
}

void BossBGMController::onStopBossMusic() { removeCusBGM(); }

void BossBGMController::removeCusBGM() {
    if (mCusBGM) {
        ctx().modules().get<SceneBGMManager>().removeBGM(*mCusBGM);
        // Cleared after the call that reads it; a second leave or stop then finds nothing to
        // remove.
        mCusBGM.reset();
    }
}
