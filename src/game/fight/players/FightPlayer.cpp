/*
 * Works out the skill id of a player: an id that was set wins, then the suffix stored by
 * `setClassInfo`, then one parsed from the C++ class name.
 */
#include "game/fight/players/FightPlayer.h"

#include <charconv>
#include <typeinfo>

#include "core/common/ClassName.h"

std::optional<int64_t> FightPlayer::getSkillId() {
    // The flag is separate because none is itself an answer worth keeping.
    if (!mSkillIdKnown) {
        mSkillId = mClassName.empty() ? parseSuffix(className(typeid(*this))) : mClassSuffix;
        mSkillIdKnown = true;
    }
    return mSkillId;
}

std::optional<int64_t> FightPlayer::parseSuffix(std::string_view name) {
    const size_t at = name.find('_');
    if (at == std::string_view::npos) {
        return 0;
    }
    const std::string_view digits = name.substr(at + 1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole rest must be a number: "HitPlayer_602001" gives 602001, "HitPlayer_12_3" gives
    // none.
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

void FightPlayer::setClassInfo(std::string name, std::optional<int64_t> suffix) {
    mClassName = std::move(name);
    mClassSuffix = suffix;
}
