/*
 * Turns facts the caller has gathered into a choice: which strategy runs, which candidate is
 * taken, whether a stalled target is dropped, where to walk. No function here keeps state between
 * calls or touches the scene, so their order does not matter. Choices that can come up empty
 * return an optional; where it holds an index, it refers to the caller's span, so the caller must
 * keep its own list in the same order to map it back.
 */
#include "game/autoFight/ctrls/AutoFightRules.h"

#include <cmath>

#include "game/campWar/CampWarConst.h"

namespace AutoFightRules {

std::string_view strategyName(Strategy s) {
    switch (s) {
    case Strategy::AsynOneVsOne: return "AsynOneVsOneAutoFightCtrl";
    case Strategy::OneVsMany: return "OneVsManyAutoFightCtrl";
    case Strategy::ThreeVsThree: return "ThreeVsThreeAutoFightCtrl";
    case Strategy::Base: return "AutoFightBaseCtrl";
    case Strategy::SingleBoss: return "SingleBossAutoFightCtrl";
    case Strategy::Boss: return "BossAutoFightCtrl";
    case Strategy::CampWar: return "CampWarAutoFightCtr";
    case Strategy::TitanDup: return "TitanDupAutoFightCtrl";
    case Strategy::XuanwoDup: return "XuanwoDupAutoFightCtrl";
    }
    return "AutoFightBaseCtrl";
}

// The order is the rule, as several flags may be set at once: a scene with both `treasureBoss` and
// `bossGame` gets `Base`, because that test comes first.
Strategy chooseStrategy(const SceneFlags& f) {
    if (f.asynOneVsOne || f.campMine) {
        return Strategy::AsynOneVsOne;
    }
    if (f.oneVsMany) {
        return Strategy::OneVsMany;
    }
    if (f.threeWar) {
        return Strategy::ThreeVsThree;
    }
    if (f.treasureBoss) {
        return Strategy::Base;
    }
    if (f.bossSelf) {
        return Strategy::SingleBoss;
    }
    // A boss scene that is also `devilSquare` or `demons` falls through to the tests below, and
    // ends at `Base` if none of them matches.
    if (f.bossGame && !f.devilSquare && !f.demons) {
        return Strategy::Boss;
    }
    if (f.campWar) {
        return Strategy::CampWar;
    }
    if (f.growTitan) {
        return Strategy::TitanDup;
    }
    if (f.growSpiral) {
        return Strategy::XuanwoDup;
    }
    return Strategy::Base;
}

// Both tests are strict. With a mark of 500 HP at 1000 and a `checkTime` of 5000, 491 HP fires at
// 6001 but not at 6000, and 490 HP does not fire at all. A target that healed has a negative drop,
// which counts as no progress.
bool stallFires(int64_t now, int64_t markTime, int64_t markHp, int64_t hp, int64_t checkTime) {
    return now - markTime > checkTime && markHp - hp < kStallHpDrop;
}

std::optional<size_t> nearest(std::span<const double> distances, double checkDis) {
    std::optional<size_t> best;
    // Starting from the limit makes one comparison serve both purposes. For distances -1, 5, 3, 3
    // and a limit of 4, the 5 is too far, index 2 is taken and the equal 3 after it does not
    // replace it.
    double bestDis = checkDis;
    for (size_t i = 0; i < distances.size(); ++i) {
        if (distances[i] >= 0 && distances[i] < bestDis) {
            bestDis = distances[i];
            best = i;
        }
    }
    return best;
}

// List order decides, not the greatest need: with an own ratio of 0.8 and mates at 0.7 and 0.2 who
// both qualify, the first one is returned.
std::optional<size_t> healTarget(std::span<const Mate> mates, double ownHpRatio, double reach) {
    for (size_t i = 0; i < mates.size(); ++i) {
        const Mate& m = mates[i];
        if (m.present && m.distance < reach && m.canAct && m.hpRatio < ownHpRatio) {
            return i;
        }
    }
    return std::nullopt;
}

// Either limit is enough, so the smaller one governs: with an `outRange` of 5 and a `gridLength`
// of 2, a distance of 3 already walks back.
bool walksBackToStart(double dis, double outRange, double gridLength) { return dis > outRange || dis > gridLength; }

} // namespace AutoFightRules

std::optional<size_t> AutoFightRules::firstLivingBoss(std::span<const FloorBoss> bosses) {
    for (size_t i = 0; i < bosses.size(); ++i) {
        if (bosses[i].reliveCd == 0 && bosses[i].open && !bosses[i].limitLv) {
            return i;
        }
    }
    return std::nullopt;
}

// `targetCd` counts only when there is a target, so a caller without one may pass any value.
AutoFightRules::BossGoal AutoFightRules::bossGoal(std::optional<int64_t> target, int64_t targetCd, bool worldBoss) {
    if (target && targetCd <= 0) {
        return BossGoal::Target;
    }
    // The world boss player waits for the target boss to return.
    return worldBoss ? BossGoal::Nothing : BossGoal::Floor;
}

std::optional<engine::Vector2> AutoFightRules::collectPoint(int stage, int64_t camp, bool armorRefreshed,
                                                            engine::Vector2 from) {
    using namespace CampWarConst;
    if (stage == State::Step_1) {
        const auto row = CollectPos_1(camp);
        return row.empty() ? std::nullopt : std::optional<engine::Vector2>(row.front());
    }
    // Outside the first stage this camp takes the first point of its own row whatever
    // `armorRefreshed` says; the flag matters only to the other camps below.
    if (camp == WarCamp::Camp_4) {
        const auto row = CollectPos_2(camp);
        return row.empty() ? std::nullopt : std::optional<engine::Vector2>(row.front());
    }
    std::optional<engine::Vector2> best;
    double bestDis = 0;
    const auto consider = [&](engine::Vector2 p) {
        const double dis = std::hypot(p.x - from.x, p.y - from.y);
        // `bestDis` means nothing until a point is held, hence the test of `best` first.
        if (!best || dis < bestDis) {
            best = p;
            bestDis = dis;
        }
    };
    // The points of all three camps compete here, whichever of them the player belongs to, and the
    // nearest wins.
    for (int64_t c : {WarCamp::Camp_1, WarCamp::Camp_2, WarCamp::Camp_3}) {
        for (engine::Vector2 p : CollectPos_1(c)) {
            consider(p);
        }
    }
    if (armorRefreshed) {
        for (engine::Vector2 p : CollectPos_2(camp)) {
            consider(p);
        }
    }
    return best;
}

std::optional<engine::Vector2> AutoFightRules::warGoal(int64_t camp, const WarGoals& g) {
    if (camp != CampWarConst::WarCamp::Camp_4) {
        return g.tower;
    }
    // A gate counts only if it both exists and stands, so a missing gate 4 leads on to gate 5 just
    // as a fallen one does. With neither left there is no goal.
    if (g.gate4 && g.gate4Alive) {
        return g.gate4;
    }
    if (g.gate5 && g.gate5Alive) {
        return g.gate5;
    }
    return std::nullopt;
}
