/*
 * Maps a figure tab to its table names and function id, and turns flat levels into step labels,
 * both kinds built by one helper that takes the suffix id.
 */
#include "game/figure/model/FigureConst.h"

#include "core/utils/LanguageUtil.h"
#include "game/moduleOpen/ModuleOpenConst.h"

namespace FigureConst {

namespace {
constexpr int64_t kStepWord = 2804;
constexpr int64_t kLevelSuffix = 2031;
constexpr int64_t kImgLevelSuffix = 202094;

std::string label(int64_t lv, int64_t suffix) {
    const Step s = getStepByLv(lv);
    return std::to_string(s.step) + LanguageUtil::getLanguage(kStepWord) + std::to_string(s.level) +
           LanguageUtil::getLanguage(suffix);
}
} // namespace

const WingCfg* getCfgDataByType(int64_t tabType) { return tabType == TabType::Wing.type ? &Wing_Cfg : nullptr; }

std::optional<int64_t> getFunctionIdByType(int64_t tabType) {
    if (tabType == TabType::Wing.type) {
        return ModuleOpenConst::FunctionId::Wing;
    }
    if (tabType == TabType::WeaponTab.type) {
        return ModuleOpenConst::FunctionId::RightWeapon;
    }
    return std::nullopt;
}

Step getStepByLv(int64_t lv) {
    // A level below 0 would give a negative step: it reads as 0.
    const int64_t n = (lv < 0 ? 0 : lv) + 10;
    // Taking 1 off before dividing keeps a multiple of 10 in its own step: level 10 gives n = 20,
    // so step 19 / 10 = 1 and level 9 + 1 = 10. Level 0 gives step 0, level 10.
    return {(n - 1) / 10, (n - 1) % 10 + 1};
}

std::string getStepLabByLv(int64_t lv) { return label(lv, kLevelSuffix); }

std::string getImgStepByLv(int64_t lv) { return label(lv, kImgLevelSuffix); }

} // namespace FigureConst
