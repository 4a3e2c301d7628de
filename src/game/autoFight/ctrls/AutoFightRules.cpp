#include "game/autoFight/ctrls/AutoFightRules.h"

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

bool stallFires(int64_t now, int64_t markTime, int64_t markHp, int64_t hp, int64_t checkTime) {
    return now - markTime > checkTime && markHp - hp < kStallHpDrop;
}

std::optional<size_t> nearest(std::span<const double> distances, double checkDis) {
    std::optional<size_t> best;
    double bestDis = checkDis;
    for (size_t i = 0; i < distances.size(); ++i) {
        if (distances[i] >= 0 && distances[i] < bestDis) {
            bestDis = distances[i];
            best = i;
        }
    }
    return best;
}

std::optional<size_t> healTarget(std::span<const Mate> mates, double ownHpRatio, double reach) {
    for (size_t i = 0; i < mates.size(); ++i) {
        const Mate& m = mates[i];
        if (m.present && m.distance < reach && m.canAct && m.hpRatio < ownHpRatio) {
            return i;
        }
    }
    return std::nullopt;
}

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

AutoFightRules::BossGoal AutoFightRules::bossGoal(std::optional<int64_t> target, int64_t targetCd, bool worldBoss) {
    if (target && targetCd <= 0) {
        return BossGoal::Target;
    }
    // The world boss player waits for the target boss to return.
    return worldBoss ? BossGoal::Nothing : BossGoal::Floor;
}
