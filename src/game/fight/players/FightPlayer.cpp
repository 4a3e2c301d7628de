#include "game/fight/players/FightPlayer.h"

#include <typeinfo>

#include "core/common/ClassName.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

std::optional<int64_t> FightPlayer::getSkillId() {
    if (!mSkillIdKnown) {
        mSkillId = mClassName.empty() ? FightPlayerClassRegistry::parseSuffix(className(typeid(*this))) : mClassSuffix;
        mSkillIdKnown = true;
    }
    return mSkillId;
}

void FightPlayer::setClassInfo(std::string name, std::optional<int64_t> suffix) {
    mClassName = std::move(name);
    mClassSuffix = suffix;
}
