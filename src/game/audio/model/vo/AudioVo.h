#pragma once
#include <cstdint>
#include <string>

#include "core/Forward.h"

// One row of the `audio` table.
class AudioVo {
public:
    void parseAudio(std::string id, const cfg::View& row);

    const std::string& getId() const { return mId; }
    // Under the sound folder, without extension, with its subfolder ("music/music_DL").
    const std::string& getFileName() const { return mFileName; }
    int64_t getPriority() const { return mPriority; }
    double getTransitTime() const { return mTransitTime; }
    int64_t getTime() const { return mTime; }
    int64_t getFadeInTime() const { return mFadeInTime; }

private:
    std::string mId;
    std::string mFileName;
    int64_t mPriority = 0;
    double mTransitTime = 0;
    int64_t mTime = 0;
    int64_t mFadeInTime = 0;
};
