#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "game/fight/model/FightManager.h"
#include "game/fight/players/BaseAttackPlayer.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/players/FightPlayer.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

// Players that stand in for the presentation's classes under the names the lookup asks for.
// An attack or hit player gives itself back when it finishes; a sing player when it stops.
struct PlayerCounts {
    int made = 0;
};

// A per-skill name stands on its family's base, as the registry requires of it.
template <const char* Name>
using StandInBase = std::conditional_t<
    std::string_view(Name).starts_with("AttackPlayer_"), BaseAttackPlayer,
    std::conditional_t<std::string_view(Name).starts_with("HitPlayer_"), BaseHitPlayer, FightPlayer>>;

template <const char* Name>
class TestPlayer : public StandInBase<Name> {
public:
    using Base = StandInBase<Name>;
    static constexpr std::string_view kPlayerName{Name};
    explicit TestPlayer(AppContext& ctx) : Base(ctx) { ++counts().made; }
    static PlayerCounts& counts() {
        static PlayerCounts c;
        return c;
    }
    using FightPlayer::getSkillId;
    using FightPlayer::nextPlayNumber;

    void setInvalid(bool invalid) override {
        Base::setInvalid(invalid);
        ++invalidCalls;
    }
    // What the bases do when a presentation ends.
    void finish(FightManager& fm) {
        const FightPlayerClassRegistry::Kind kind = *FightPlayerClassRegistry::kindOf(kPlayerName);
        if (kind == FightPlayerClassRegistry::Kind::Attack) {
            fm.returnAttackPlayer(this, *getSkillId());
        } else {
            fm.returnHitPlayer(this, *getSkillId());
        }
    }
    void stop() override {
        ++stops;
        if (mPools) {
            mPools->returnSingPlayer(this, *getSkillId());
        }
    }
    void setPools(FightManager* fm) { mPools = fm; }
    // A setting line's settings: counted with the invalid calls, so a test sees them applied.
    template <class S>
    void applySettings(const S& s) {
        invalidCalls += s.value;
    }

    int invalidCalls = 0;
    int stops = 0;

private:
    FightManager* mPools = nullptr;
};

inline constexpr char kBaseAttackPlayer[] = "BaseAttackPlayer";
inline constexpr char kBaseHitPlayer[] = "BaseHitPlayer";
inline constexpr char kAttackPlayer1042[] = "AttackPlayer_1042";
inline constexpr char kHitPlayer1042[] = "HitPlayer_1042";
inline constexpr char kAttackPlayer101[] = "AttackPlayer_101";
inline constexpr char kSingSkill602019[] = "SingSkill_602019";
using BaseAttack = TestPlayer<kBaseAttackPlayer>;
using BaseHit = TestPlayer<kBaseHitPlayer>;
using Attack1042 = TestPlayer<kAttackPlayer1042>;
using Hit1042 = TestPlayer<kHitPlayer1042>;
using Attack101 = TestPlayer<kAttackPlayer101>;
using Sing602019 = TestPlayer<kSingSkill602019>;

// Registers the stand-ins in place of every class there is and zeroes their counts.
inline void registerTestPlayers(FightPlayerClassRegistry& r) {
    r.clear();
    r.add<BaseAttack>();
    r.add<BaseHit>();
    r.add<Attack1042>();
    r.add<Hit1042>();
    r.add<Attack101>();
    r.add<Sing602019>();
    for (PlayerCounts* c : {&BaseAttack::counts(), &BaseHit::counts(), &Attack1042::counts(), &Hit1042::counts(),
                            &Attack101::counts(), &Sing602019::counts()}) {
        *c = PlayerCounts{};
    }
}
