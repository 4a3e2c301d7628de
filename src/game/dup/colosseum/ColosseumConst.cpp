#include "game/dup/colosseum/ColosseumConst.h"

#include "core/utils/LanguageUtil.h"

namespace ColosseumConst {

// Looked up at each call: the language table belongs to the context, which a process may
// replace (tests do).
std::string AwardShowTab::label() const { return LanguageUtil::getLanguage(langId); }

std::vector<AwardShowTab> getAwardShowTabShowList() {
    return {AwardShowTabType::One, AwardShowTabType::Two, AwardShowTabType::Three};
}

} // namespace ColosseumConst
