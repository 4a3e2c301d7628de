/*
 * Holds the row values from which UIEffectManager picks the widget kind, builds resource paths and
 * decides looping and scale.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/Forward.h"

// One row of the `uieffect` table.
class UIEffectBaseVo {
public:
    // How the effect was made.
    enum class CreateType : int { Editor = 1, Spines = 2 };

    void parseConfigData(int64_t id, const cfg::View& row);

    int64_t getId() const { return mId; }
    // The raw table number, not checked against CreateType; UIEffectManager::play takes every
    // value but Editor down its skeleton branch.
    int getCreateType() const { return mCreateType; }
    const std::string& getRes() const { return mRes; }
    bool getIsLoop() const { return mIsLoop; }
    double getWidth() const { return mWidth; }
    double getHeight() const { return mHeight; }

private:
    int64_t mId = 0;
    int mCreateType = 0;
    std::string mRes;
    bool mIsLoop = false;
    double mWidth = 0;
    double mHeight = 0;
};
