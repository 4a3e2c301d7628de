/*
 * Keeps the table that turns a player class name into something that can be built. `add` checks a
 * name's family, uniqueness and number before storing it, so mistakes show at registration. `make`
 * later runs the stored factory and labels the instance.
 */
#include "game/fight/utils/FightPlayerClassRegistry.h"

namespace {

// A name shorter than the prefix is compared whole and gives false.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

} // namespace

std::unique_ptr<FightPlayer> FightPlayerClassRegistry::PlayerClass::make(AppContext& ctx) const {
    std::unique_ptr<FightPlayer> p = factory(ctx);
    GAME_ASSERT(p != nullptr, "FightPlayerClassRegistry: " + name + " made no player");
    // Set after the factory has run, so a player built from a base's factory carries the name and
    // number of its own entry.
    p->setClassInfo(name, suffix);
    return p;
}

std::optional<FightPlayerClassRegistry::Kind> FightPlayerClassRegistry::kindOf(std::string_view name) {
    if (startsWith(name, AttackPrefix) || name == "BaseAttackPlayer" || name == "PetBaseAttackPlayer") {
        return Kind::Attack;
    }
    if (startsWith(name, HitPrefix) || name == "BaseHitPlayer" || name == "PetBaseHitPlayer") {
        return Kind::Hit;
    }
    if (startsWith(name, "SingSkill_")) {
        return Kind::Sing;
    }
    return std::nullopt;
}

void FightPlayerClassRegistry::add(std::string name, Factory factory, std::string base) {
    const std::optional<Kind> kind = kindOf(name);
    GAME_ASSERT(kind.has_value(), "FightPlayerClassRegistry: " + name + " is of no player family");
    GAME_ASSERT(mClasses.find(name) == mClasses.end(), "FightPlayerClassRegistry: " + name + " registered twice");
    const std::optional<int64_t> suffix = parseSuffix(name);
    // Only names with these two prefixes must end in a number, as "AttackPlayer_1042" does with
    // 1042; "BaseHitPlayer" may go without.
    const bool perSkill = startsWith(name, AttackPrefix) || startsWith(name, HitPrefix);
    GAME_ASSERT(!perSkill || suffix.has_value(), "FightPlayerClassRegistry: " + name + " ends in no skill number");
    // The entry copies the name, because the original is moved into the map key on the next line.
    PlayerClass entry{name, *kind, std::move(factory), suffix, std::move(base)};
    mClasses.emplace(std::move(name), std::move(entry));
}

const FightPlayerClassRegistry::PlayerClass& FightPlayerClassRegistry::baseOf(const std::string& name,
                                                                              std::string_view base) const {
    // The base has to be registered before any line that builds on it.
    const PlayerClass* from = find(base);
    GAME_ASSERT(from != nullptr, "FightPlayerClassRegistry: " + name + " names the unknown base " + std::string(base));
    GAME_ASSERT(kindOf(name) == from->kind,
                "FightPlayerClassRegistry: " + name + " cannot stand on " + std::string(base) + " of the other side");
    return *from;
}

const FightPlayerClassRegistry::PlayerClass* FightPlayerClassRegistry::find(std::string_view name) const {
    auto it = mClasses.find(name);
    return it == mClasses.end() ? nullptr : &it->second;
}

const FightPlayerClassRegistry::PlayerClass& FightPlayerClassRegistry::get(std::string_view name) const {
    const PlayerClass* c = find(name);
    GAME_ASSERT(c != nullptr, "FightPlayerClassRegistry: no player class " + std::string(name));
    return *c;
}
