/*
 * Plays the entries announced by SceneBGMManager and runs the volume fades around a change of
 * track. onPlayBgm either calls startBgm at once or goes through fadeOut, whose last tick calls
 * startBgm. Both kinds of fade share one timer and mFade, so a running fade is stopped before
 * another is set up. Fade levels go through AudioManager.
 */
#include "game/audio/SceneBGMController.h"

#include <algorithm>
#include <string>

#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/audio/model/AudioManager.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/audio/model/vo/AudioVo.h"
#include "game/scene/URLManager.h"
#include "game/setting/SettingsManager.h"

void SceneBGMController::listNotification() {
    ctx().modules().get<SceneBGMManager>().addEventListener<&SceneBGMController::onPlayBgm>(
        SceneBGMManager::LocalEvent::PLAY_BGM, this);
    ctx().modules().get<SettingsManager>().addEventListener<&SceneBGMController::onForbidMusicChange>(
        SettingsManager::LocalEvent::BORBID_MUSIC_CHANGE, this);
}

void SceneBGMController::onGameRestartedHandler() {
    stopFadeTimer();
    auto& stack = ctx().modules().get<SceneBGMManager>();
    stack.reset();
    stack.insertBGM("102", true);
}

void SceneBGMController::onForbidMusicChange() { stopFadeTimer(); }

// The stack has not yet recorded the entry, so the playing entry is the one before it.
void SceneBGMController::onPlayBgm(const AudioVo& entry, bool force) {
    const bool randomStart = entry.getTime() > 0;
    const AudioVo* before = ctx().modules().get<SceneBGMManager>().getPlayingBGM();
    // Equal priority does not fade: going from 2 to 2 starts at once, from 3 to 2 with a change
    // time fades. The last test also keeps a zero change time out of the division in fadeOut.
    if (force || (before && before->getPriority() <= entry.getPriority()) || entry.getTransitTime() <= 0) {
        stopFadeTimer();
        startBgm(entry, randomStart);
        return;
    }
    // Also when nothing is recorded (after a reset the old track still sounds).
    fadeOut(entry, randomStart);
}

void SceneBGMController::fadeOut(const AudioVo& entry, bool randomStart) {
    // Read before stopFadeTimer, which can put the volume back to the player's setting.
    const double from = ctx().modules().get<AudioManager>().getSoundVolume();
    // From level 1 with a change time of 2 s this gives 4 ticks, each lowering the level by 0.25.
    const double step = from / (entry.getTransitTime() / kFadeStep);
    stopFadeTimer();
    // Only the address of the entry is kept, so the entry must live until the fade ends.
    mFade = Fade{.next = &entry, .randomStart = randomStart, .from = from, .step = step, .level = from};
    Timer& timer = ctx().game().timer();
    mTimerId = TimerHandle(timer, timer.addTimer(kFadeStep, &SceneBGMController::fadeOutTick, this));
}

void SceneBGMController::fadeOutTick() {
    auto& volumes = ctx().modules().get<AudioManager>();
    mFade.level -= mFade.step;
    if (mFade.level > 0) {
        volumes.setSoundVolume(mFade.level);
        return;
    }
    const Fade done = mFade;
    stopFadeTimer();
    // Has to follow stopFadeTimer, which sets the player's level, and precede startBgm, which may
    // mute the volume for a fade-in.
    volumes.setSoundVolume(std::max(done.from, 0.0));
    startBgm(*done.next, done.randomStart);
}

void SceneBGMController::fadeInTick() {
    mFade.level += mFade.step;
    ctx().modules().get<AudioManager>().setSoundVolume(std::min(mFade.level, mFade.target));
    if (mFade.level >= mFade.target) {
        stopFadeTimer();
    }
}

void SceneBGMController::startBgm(const AudioVo& entry, bool randomStart) {
    if (entry.getFadeInTime() > 0) {
        stopFadeTimer();
        const double target = ctx().modules().get<SettingsManager>().getMusicVal();
        // Comes after stopFadeTimer, which would raise the volume again, and before the track
        // plays, so that it begins silent.
        ctx().modules().get<AudioManager>().setSoundVolume(0);
        // The fade-in time is in milliseconds, and the 2 is the number of ticks per second at
        // kFadeStep, so the two must change together. 3000 ms up to level 0.75 takes 6 ticks of
        // 0.125.
        const double step = target / ((double(entry.getFadeInTime()) / 1000) * 2);
        mFade = Fade{.step = step, .target = target};
        Timer& timer = ctx().game().timer();
        mTimerId = TimerHandle(timer, timer.addTimer(kFadeStep, &SceneBGMController::fadeInTick, this));
    }
    Audio& audio = ctx().game().audio();
    const std::string path = URLManager::getMusicURL(entry.getFileName());
    if (randomStart) {
        audio.playBgmAtRandomTime(path);
    } else {
        audio.playBgm(path);
    }
}

void SceneBGMController::stopFadeTimer() {
    if (!mTimerId) {
        return;
    }
    mTimerId.reset();
    ctx().modules().get<AudioManager>().setSoundVolume(ctx().modules().get<SettingsManager>().getMusicVal());
}
