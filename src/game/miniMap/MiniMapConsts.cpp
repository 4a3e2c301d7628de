/*
 * Maps marker kinds to their tabs and titles, and scene types to the tab selected at first, with
 * an empty result where no mapping exists.
 */
#include "game/miniMap/MiniMapConsts.h"

#include "core/utils/LanguageUtil.h"

std::vector<MiniMapConsts::BigButtonType> MiniMapConsts::getBigBtnList() {
    return {BigButtonType::Npc, BigButtonType::Monster, BigButtonType::Exit, BigButtonType::Boss};
}

std::optional<std::string> MiniMapConsts::getTitleByBigBtnType(BigButtonType kind) {
    switch (kind) {
    case BigButtonType::Npc: return "NPC";
    case BigButtonType::Monster: return LanguageUtil::getLanguage(kMonsterTitle);
    case BigButtonType::Exit: return LanguageUtil::getLanguage(kExitTitle);
    case BigButtonType::Boss: return "BOSS";
    // Transfer ends up here: it has no title, just as it has no tab in getBigBtnList.
    default: return std::nullopt;
    }
}

std::optional<MiniMapConsts::BigButtonType> MiniMapConsts::getNormalSelectTypeByMapType(SceneConst::SceneType type) {
    using T = SceneConst::SceneType;
    switch (type) {
    case T::Normal: return BigButtonType::Exit;
    case T::WorldBoss:
    case T::DevilSquare_Boss:
    case T::BossSelf:
    case T::HeartBoss:
    case T::PlaceBoss: return BigButtonType::Boss;
    // Any other scene type has no preselected tab, so callers must handle an empty result.
    default: return std::nullopt;
    }
}
