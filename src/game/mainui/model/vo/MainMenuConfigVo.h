/*
 * Plain storage for one menu row. Until parseConfigData has run, the numbers read 0, the title is
 * empty and the type is absent, so fill the object before using the getters.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Forward.h"

// One row of the main-menu table `mainmenu_cfg`.
class MainMenuConfigVo {
public:
    void parseConfigData(const cfg::View& row);

    int64_t getIcon() const { return mIcon; }
    const std::string& getTitle() const { return mTitle; }
    int64_t getPos() const { return mPos; }
    int64_t getFunctionId() const { return mFunctionId; }
    std::optional<int64_t> getType() const { return mType; }

private:
    int64_t mIcon = 0;
    std::string mTitle;
    int64_t mPos = 0;
    int64_t mFunctionId = 0;
    std::optional<int64_t> mType;
};
