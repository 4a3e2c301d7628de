#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/global/Game.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/fight/FightEvents.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/players/PetBaseHitPlayer.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/scene/Livething.h"
#include "support/BusRecorder.h"
#include "support/client/FightPlayerStage.h"

// The fight events' arguments as the trace writes them.
inline std::string busText(const BusRecorder&, LivethingConst::LivethingType type) {
    return std::to_string(static_cast<int>(type));
}
inline std::string busText(const BusRecorder&, const Event::SeeFighting& s) {
    return "{" + std::to_string(s.attackerID) + " " + std::to_string(static_cast<int>(s.attackType)) + " -> " +
           std::to_string(s.targetID) + " " + std::to_string(static_cast<int>(s.targetType)) + "}";
}

// The player stage as the hit players' tests use it: hit players from the fight pools, the
// texts the actors were asked to show, and the effects under a node.
struct HitStage : FightPlayerStage {
    explicit HitStage(StageOptions options = {}) : FightPlayerStage(std::move(options)) {}

    BaseHitPlayer& hitPlayer(int64_t skillId) {
        auto* p = dynamic_cast<BaseHitPlayer*>(fightManager().getHitPlayer(skillId));
        if (!p) {
            throw std::runtime_error("no hit player for " + std::to_string(skillId));
        }
        return *p;
    }
    BaseHitPlayer& play(const std::shared_ptr<FightResultVo>& vo) {
        BaseHitPlayer& p = hitPlayer(*vo->skillID);
        p.play(vo);
        return p;
    }
    // The values of the texts the actor was asked to show, in order.
    std::vector<int64_t> textsOn(const Livething& actor) {
        std::vector<int64_t> out;
        for (const TraceLine& l : textLines(actor)) {
            out.push_back(std::stoll(l.text.substr(l.text.rfind(' ') + 1)));
        }
        return out;
    }
    std::vector<TraceLine> textLines(const Livething& actor) {
        const std::string prefix = nameOf(actor) + " ";
        std::vector<TraceLine> out;
        for (const TraceLine& l : trace().only("text")) {
            if (l.text.rfind(prefix, 0) == 0) {
                out.push_back(l);
            }
        }
        return out;
    }
    // The newest effect under the node, or null.
    static engine::Effect* lastEffectUnder(const std::shared_ptr<engine::Node>& node) {
        if (!node) {
            return nullptr;
        }
        const auto& children = node->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (auto* e = dynamic_cast<engine::Effect*>(it->get())) {
                return e;
            }
        }
        return nullptr;
    }
    // A trace time of something due `ms` after a frame's start: the timers count from the
    // clock when they were set, which runs up to one paced frame ahead of the frame's start,
    // and fire in the first frame at or after their time.
    static bool near(int64_t measured, int64_t ms) { return measured >= ms && measured <= ms + 50; }
    std::shared_ptr<engine::Node> sceneRoot() { return game().getScene()->getRoot(); }
};

// Enters a setting line for the skill of its name, with the row that makes the skill use it.
template <class S>
void setHitSettings(FightPlayerStage& s, const std::string& name, const std::string& base, S settings) {
    s.module<FightPlayerClassRegistry>().add(name, base, settings);
    const int64_t skill = *FightPlayerClassRegistry::parseSuffix(name);
    s.module<PlayerDefine>().Players[skill] = PlayerDefine::Entry{"", std::to_string(skill)};
}
