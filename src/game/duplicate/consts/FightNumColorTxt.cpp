/*
 * Builds the coloured text for a recommended combat power, with the colour taken from
 * `getRecommendFightState`.
 */
#include "game/duplicate/consts/FightNumColorTxt.h"

#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "game/duplicate/consts/DupConst.h"

namespace ExtendString {

std::string formatFightNumColorTxt(double recommended, double change, std::optional<int64_t> languageId, bool isLight) {
    using State = DupConst::RecommendFightState;
    std::string text = convertFightNumber(recommended);
    if (languageId) {
        text = LanguageUtil::getLanguage(*languageId, text);
    }
    std::string_view colour;
    // `isLight` picks the second shade of the same verdict; it has no effect on the comparison.
    switch (DupConst::getRecommendFightState(recommended, change)) {
    case State::Win: colour = isLight ? "#1d6309" : "#55ff00"; break;
    case State::Fight: colour = isLight ? "#ffcb3f" : "#ff8604"; break;
    case State::Fail: colour = isLight ? "#a10303" : "#ff0e0e"; break;
    }
    // The colour is applied last, so it covers the whole sentence and not just the number.
    return HtmlUtil::color(text, colour);
}

} // namespace ExtendString
