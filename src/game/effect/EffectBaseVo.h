/*
 * Keeps the settings of one effect as plain values, filled by parseConfigData and read through
 * getters.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/Forward.h"

// One row of the `effect` table.
class EffectBaseVo {
public:
    enum class DirType : int { Normal = 1, Directivity = 2, Stretch = 3 };

    void parseConfigData(int64_t id, const cfg::View& row);

    int64_t getId() const { return mId; }
    // Returns a reference into this object, so it must not outlive it.
    const std::string& getRes() const { return mRes; }
    // Placeholder rows hold 0.
    int getDirType() const { return mDirType; }
    bool getIsLoop() const { return mIsLoop; }
    double getScale() const { return mScale; }
    // Derived from the loop flag: an effect that does not loop is the kind to dispose of
    // automatically.
    bool getAutoDispose() const { return !mIsLoop; }

private:
    int64_t mId = 0;
    std::string mRes;
    int mDirType = 0;
    bool mIsLoop = false;
    double mScale = 1;
};
