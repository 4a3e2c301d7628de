#pragma once
#include <cstdint>
#include <string>

#include "game/title/TitleConst.h"

// A title's record: how it is drawn (`TitleConst::AssetsType`), its icon (a UI effect id or an
// image name) and its name.
struct TitleVo {
    int64_t id = 0;
    int assetsType = TitleConst::AssetsType::Text;
    std::string icon;
    std::string name;
};
