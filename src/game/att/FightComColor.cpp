/*
 * Picks the colour of a compared combat power using the factors the attribute model gives for the
 * own level.
 */
#include "game/att/FightComColor.h"

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "game/att/model/AttManager.h"

namespace Color {

std::string_view getFightComColor(double own, double compared, bool isLight) {
    const FightComRange* range = AppContext::current().modules().get<AttManager>().getFightComRange();
    GAME_ASSERT(range != nullptr, "getFightComColor: recommed_fight_color has no rows");
    // With less at 0.8, an own power of 1000 gives green below 800; exactly 800 does not.
    if (own * range->less > compared) {
        return isLight ? "#1d6309" : "#74fd54";
    }
    if (own * range->more < compared) {
        return isLight ? "#a10303" : "#ff3333";
    }
    return isLight ? "#ffcb3f" : "#ff8604";
}

} // namespace Color
