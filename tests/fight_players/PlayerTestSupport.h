#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/players/AttackSettings.h"
#include "game/fight/players/BaseAttackPlayer.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/scene/Livething.h"
#include "support/client/FightPlayerStage.h"

// The stage with the entry at hand, for the players' behaviour tests.
struct PlayerStage {
    FightPlayerStage s;

    FightPlayerUtil& util() { return s.module<FightPlayerUtil>(); }
    FightManager& fm() { return s.fightManager(); }
    FightPlayerClassRegistry& registry() { return s.module<FightPlayerClassRegistry>(); }

    // The skill's attack player is the setting line `AttackPlayer_<id>` on the base.
    void settingLine(int64_t skillId, std::string_view base, const AttackSettings& settings) {
        registry().add("AttackPlayer_" + std::to_string(skillId), base, settings);
        row(skillId, std::to_string(skillId), "");
    }
    void row(int64_t skillId, std::string attack, std::string hit) {
        s.module<PlayerDefine>().Players[skillId] = PlayerDefine::Entry{std::move(attack), std::move(hit)};
    }
    // A seen cast of another caster, as the controller hands it over.
    bool seen(const ResultBuilder& r, Livething* target = nullptr) {
        std::shared_ptr<FightResultVo> vo = r.build();
        return util().playAttack(s.find(*vo->attackID, *vo->attackType), target, *vo);
    }
    // The game time of the first trace line of the kind that starts with the text; none.
    std::optional<int64_t> when(std::string_view kind, std::string_view text) {
        for (const TraceLine& l : s.trace().lines()) {
            if (l.kind == kind && std::string_view(l.text).substr(0, text.size()) == text) {
                return l.ms;
            }
        }
        return std::nullopt;
    }
    size_t count(std::string_view kind, std::string_view text) { return s.trace().count(kind, text); }
    // Every instance given back as often as handed out, none in use.
    bool allBack() {
        for (const auto& [p, i] : s.instances()) {
            if (i.outs != i.backs) {
                return false;
            }
        }
        return fm().inUsePlayerCount() == 0;
    }
};
