#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/framework/BaseVo.h"

// One row of the `audio` table.
class AudioVo : public BaseVo {
public:
    AudioVo(std::string id, cfg::View row) : BaseVo(std::move(row)), mId(std::move(id)) {}

    // The row's key as text.
    const std::string& getId() const { return mId; }
    // Under the sound folder, without extension, with its subfolder ("music/music_DL").
    std::string_view getFileName() const { return getString("res"); }
    int64_t getPriority() const { return getInt("priority"); }
    double getTransitTime() const { return getReal("change_time"); }
    int64_t getTime() const { return getInt("time"); }
    int64_t getFadeInTime() const { return getInt("fadein"); }

private:
    std::string mId;
};
