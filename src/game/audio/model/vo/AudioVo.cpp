/*
 * Fills one sound row from a config view; the id comes from the caller, not from the row.
 */
#include "game/audio/model/vo/AudioVo.h"

#include "core/global/ConfigView.h"

void AudioVo::parseAudio(std::string id, const cfg::View& row) {
    mId = std::move(id);
    mFileName = std::string(row.getString("res"));
    mPriority = row.getInt("priority");
    mTransitTime = row.getReal("change_time");
    mTime = row.getInt("time");
    mFadeInTime = row.getInt("fadein");
}
