#pragma once
#include <set>

#include "game/autoFight/ctrls/BossAutoFightCtrl.h"

struct LivethingDeadRecord;

// The personal boss: keeps monster targets only and rests 10 s after a kept target dies,
// until the target boss or the assist target changes.
class SingleBossAutoFightCtrl : public BossAutoFightCtrl {
public:
    static constexpr std::string_view kModuleName = "SingleBossAutoFightCtrl";
    explicit SingleBossAutoFightCtrl(AppContext& ctx) : BossAutoFightCtrl(ctx) {}

    void start() override;
    void stop() override;
    void step() override;
    bool checkChangeTarget() override;

    int64_t getLockTime() const { return lockTime; }

private:
    void onTargetChange();
    void onDead(const LivethingDeadRecord& r);
    void listen(bool on);

    int64_t lockTime = 0;
    // The client ids of the monsters whose death is awaited. Registrations are owner-tokened:
    // a monster that leaves takes its own, and this strategy's go with it.
    std::set<int64_t> mDeadListened;
};
