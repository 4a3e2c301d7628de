#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/global/Game.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "support/client/FightPlayerStage.h"

// The player stage as the gunner's and mage's tables use it: every effect id of the two
// families has a resource of its own ("gm/fx_<id>"), so that a test finds the effects of an id in
// the scene and reads where they stand; the weapons of the tables; helpers to play either side.
struct GunMageStage {
    // Right- and left-hand weapons: cast effects by combo position, hit effect, projectile, sounds.
    static constexpr int64_t kRightGun = 501;
    static constexpr int64_t kLeftGun = 502;
    static constexpr int64_t kStaff = 601;
    static constexpr int64_t kPlainStaff = 602; // lists no cast effect
    static constexpr int64_t kLeftStaff = 603;
    static constexpr int64_t kFlyRight = 1301;
    static constexpr int64_t kFlyLeft = 1302;
    static constexpr int64_t kFlyStaff = 1303;
    static constexpr int64_t kFlyLeftStaff = 1304;

    static StageOptions options() {
        StageOptions o;
        std::set<int64_t> balls = {1108, 1111, 1127, 1145, kFlyRight, kFlyLeft, kFlyStaff, kFlyLeftStaff};
        std::vector<int64_t> ids;
        for (int64_t id = 1100; id <= 1150; ++id) {
            ids.push_back(id);
        }
        for (int64_t id = 1200; id <= 1245; ++id) {
            ids.push_back(id);
        }
        for (int64_t id = 1301; id <= 1304; ++id) {
            ids.push_back(id);
        }
        for (int64_t id = 1401; id <= 1430; ++id) {
            ids.push_back(id);
        }
        for (int64_t id : ids) {
            const bool ball = balls.count(id) > 0;
            const std::string res = "gm/fx_" + std::to_string(id);
            o.effectRows += "[" + std::to_string(id) + "] = { resource = \"" + res +
                            "\", dirtype = " + (ball ? "2, loop = 1" : "1, loop = 0") + " },\n";
            o.files.emplace_back("effect/bin/" + res + ".effect", ball ? R"({"duration": 10})" : R"({"duration": 1})");
        }
        // Guns: cast effects 1401.. (riding 1411..), hit effects 1421/1422.
        o.weapons = {
            {kRightGun,
             {1401, 1402, 1403},
             {1411, 1412, 1413},
             1421,
             kFlyRight,
             "r_atk1,r_atk2,r_atk3",
             "r_ride1,r_ride2,r_ride3",
             "r_hit1,r_hit2,r_hit3"},
            {kLeftGun,
             {1404, 1405, 1406},
             {1414, 1415, 1416},
             1422,
             kFlyLeft,
             "l_atk1,l_atk2,l_atk3",
             "l_ride1,l_ride2,l_ride3",
             "l_hit1,l_hit2,l_hit3"},
            {kStaff, {1407, 1408}, {1417, 1418}, 1423, kFlyStaff, "s_atk1,s_atk2", "s_ride1,s_ride2", "s_hit1,s_hit2"},
            {kPlainStaff, {}, {}, 1424, kFlyStaff, "p_atk1", "p_ride1", "p_hit1"},
            {kLeftStaff, {1409}, {1419}, 1425, kFlyLeftStaff, "t_atk1,t_atk2", "t_ride1,t_ride2", "t_hit1,t_hit2"},
        };
        return o;
    }

    FightPlayerStage s{options()};

    FightPlayerUtil& util() { return s.module<FightPlayerUtil>(); }
    FightManager& fm() { return s.fightManager(); }

    // A player of the career with the weapons shown, its fire nodes 40 ahead (+z) of its feet at
    // 120 and 110 high, facing +z.
    Livething& caster(int64_t id, int career, int64_t right, int64_t left, double x = 1000, double z = 1000) {
        Livething& a = id == FightPlayerStage::kRoleId ? s.role() : s.actor(id, LivethingConst::Player, x, z);
        if (id == FightPlayerStage::kRoleId) {
            s.place(a, x, z);
        }
        s.career(a, career);
        s.weapons(a, right, left);
        a.setDirection({0, 0, 1});
        if (!a.getFireNode(true)) {
            s.node(a, "fire_point_R", {20, 120, 40});
            s.node(a, "fire_point_L", {-20, 110, 40});
        }
        return a;
    }

    // The caster's side of a seen cast.
    bool attack(const ResultBuilder& r) {
        std::shared_ptr<FightResultVo> vo = r.build();
        return util().playAttack(s.find(*vo->attackID, *vo->attackType), nullptr, *vo);
    }
    // The hit side; the time `execute` ran.
    int64_t hit(const ResultBuilder& r) {
        std::shared_ptr<FightResultVo> vo = r.build();
        const int64_t t = s.now();
        util().playHit(s.find(*vo->attackID, *vo->attackType), vo);
        return t;
    }

    // The effects of the id in the scene now (made, not yet gone), oldest first.
    std::vector<const engine::Effect*> effects(int64_t id) {
        std::vector<const engine::Effect*> out;
        const std::string tag = "fx_" + std::to_string(id);
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            for (const auto& child : n.getChildren()) {
                if (const auto* e = dynamic_cast<const engine::Effect*>(child.get())) {
                    const std::string& res = e->getResName();
                    const size_t at = res.find(tag);
                    if (at != std::string::npos && (at + tag.size() == res.size() || res[at + tag.size()] == '.')) {
                        out.push_back(e);
                    }
                }
                walk(*child);
            }
        };
        walk(*s.game().getScene()->getRoot());
        return out;
    }
    const engine::Effect* effect(int64_t id) {
        std::vector<const engine::Effect*> all = effects(id);
        return all.empty() ? nullptr : all.back();
    }

    // Trace lines of a kind whose text starts with the prefix, with their times.
    std::vector<TraceLine> lines(std::string_view kind, std::string_view prefix = {}) {
        std::vector<TraceLine> out;
        for (const TraceLine& l : s.trace().lines()) {
            if (l.kind == kind && std::string_view(l.text).substr(0, prefix.size()) == prefix) {
                out.push_back(l);
            }
        }
        return out;
    }
    // Made effects ("effect" lines) of the id.
    std::vector<TraceLine> made(int64_t id) { return lines("effect", std::to_string(id) + " "); }
    std::vector<TraceLine> flown(int64_t id) { return lines("projectile", std::to_string(id) + " "); }
    // The sounds whose name holds the text.
    std::vector<TraceLine> sounds(std::string_view name) {
        std::vector<TraceLine> out;
        for (const TraceLine& l : lines("sound")) {
            if (l.text.find(name) != std::string::npos) {
                out.push_back(l);
            }
        }
        return out;
    }
    std::vector<TraceLine> textsOn(const Livething& a) { return lines("text", FightPlayerStage::nameOf(a) + " "); }

    // Frames until the game time is `ms` after `from`.
    void until(int64_t from, int64_t ms) {
        while (s.now() - from < ms) {
            s.frames(1);
        }
    }
    // Within a paced frame after `ms`.
    static bool near(int64_t measured, int64_t ms) { return measured >= ms && measured <= ms + 50; }
    static bool near(const engine::Vector3& a, const engine::Vector3& b, double eps = 1e-6) {
        return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
    }
};
