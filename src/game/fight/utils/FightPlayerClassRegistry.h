#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/ScriptError.h"
#include "game/fight/players/FightPlayer.h"

// Named only by the family checks of `add`, where the class checked completes them.
class BaseAttackPlayer;
class BaseHitPlayer;

// The player classes by full name ("AttackPlayer_1042", "BaseHitPlayer", "SingSkill_602019"),
// each with its kind, its factory and the number its name ends in. Every family enters its
// members from its folder's registration list, one line each: a class, or a setting line that
// builds a registered base and applies a settings struct to it. A factory runs only when a pool
// first needs an instance.
class FightPlayerClassRegistry {
public:
    static constexpr std::string_view kModuleName = "FightPlayerClassRegistry";
    enum class Kind : int { Attack = 1, Hit = 2, Sing = 3 };
    using Factory = std::function<std::unique_ptr<FightPlayer>(AppContext&)>;
    struct PlayerClass {
        std::string name;
        Kind kind;
        Factory factory;
        std::optional<int64_t> suffix;
        // The class a setting line builds on; empty for a class line.
        std::string base;
        // A new instance that knows its class name and suffix.
        std::unique_ptr<FightPlayer> make(AppContext& ctx) const;
    };

    static constexpr std::string_view AttackPrefix = "AttackPlayer_";
    static constexpr std::string_view HitPrefix = "HitPlayer_";

    // A class line: T names itself with GAME_FIGHT_PLAYER and is made from the context.
    template <class T>
        requires std::derived_from<T, FightPlayer> && std::constructible_from<T, AppContext&>
    void add() {
        static_assert(!T::kPlayerName.starts_with(AttackPrefix) || std::derived_from<T, BaseAttackPlayer>,
                      "an AttackPlayer_ class derives from BaseAttackPlayer");
        static_assert(!T::kPlayerName.starts_with(HitPrefix) || std::derived_from<T, BaseHitPlayer>,
                      "a HitPlayer_ class derives from BaseHitPlayer");
        add(std::string(T::kPlayerName),
            [](AppContext& ctx) -> std::unique_ptr<FightPlayer> { return std::make_unique<T>(ctx); });
    }
    // A setting line: `S::Player` is the class the settings are for, which takes them with
    // `applySettings(const S&)`; the base is a registered class of the same kind.
    template <class S>
        requires requires(typename S::Player& p, const S& s) { p.applySettings(s); }
    void add(std::string name, std::string_view base, S settings) {
        const PlayerClass& from = baseOf(name, base);
        Factory baseFactory = from.factory;
        const std::string baseName = from.name;
        add(
            std::move(name),
            [baseFactory, baseName, settings](AppContext& ctx) -> std::unique_ptr<FightPlayer> {
                std::unique_ptr<FightPlayer> p = baseFactory(ctx);
                auto* target = dynamic_cast<typename S::Player*>(p.get());
                GAME_ASSERT(target != nullptr, "FightPlayerClassRegistry: " + baseName + " takes no such settings");
                target->applySettings(settings);
                return p;
            },
            baseName);
    }

    // Null when no class has the name.
    const PlayerClass* find(std::string_view name) const;
    // The class; a missing one is an assertion naming it.
    const PlayerClass& get(std::string_view name) const;
    size_t size() const { return mClasses.size(); }
    // Every class, by name.
    std::vector<const PlayerClass*> list() const {
        std::vector<const PlayerClass*> out;
        for (const auto& [name, c] : mClasses) {
            out.push_back(&c);
        }
        return out;
    }
    // Forgets every class: for a test that stands its own classes in under the same names.
    void clear() { mClasses.clear(); }

    // The number after the first "_": none when it is not a number, 0 without "_".
    static std::optional<int64_t> parseSuffix(std::string_view name) { return FightPlayer::parseSuffix(name); }
    // The kind a class name belongs to, or none.
    static std::optional<Kind> kindOf(std::string_view name);

private:
    void add(std::string name, Factory factory, std::string base = {});
    const PlayerClass& baseOf(const std::string& name, std::string_view base) const;

    std::map<std::string, PlayerClass, std::less<>> mClasses;
};
