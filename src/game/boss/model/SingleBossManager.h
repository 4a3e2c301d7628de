#pragma once
#include <string>
#include <string_view>

#include "game/boss/model/BossBaseManager.h"

namespace SingleBossProtocol {
class SC_SELF_BOSS_DEPOT_UPDATE;
}

// The ancient prison (personal bosses), as far as others ask so far: a boss mode manager
// under the mode key 0 whose floors come with the mode, its red point, which the mode hands
// in from its boss records and new-function flag, and the drops of the current visit.
class SingleBossManager : public BossBaseManager {
public:
    static constexpr std::string_view kModuleName = "SingleBossManager";
    explicit SingleBossManager(AppContext& ctx) : BossBaseManager(ctx) {}

    // Some boss can be fought for drops, or the function is new.
    bool getRedPoint() const { return mRedPoint; }
    void setRedPoint(bool state) { mRedPoint = state; }
    void reset() override {
        BossBaseManager::reset();
        mRedPoint = false;
        mDropList.clear();
    }

    // The drops of the visit by drop source (`SelfBossDropType`), each list by colour, highest
    // first.
    const DropList& getDropList() const override { return mDropList; }
    // Adds the reported drops of one source: a normal item of a template and colour already
    // listed adds its count to that entry; raises DROP_UPDATE with the source.
    void parseBossDropInfoMsg(const SingleBossProtocol::SC_SELF_BOSS_DEPOT_UPDATE& msg);
    // Leaving the prison map empties the visit's drops, without an event.
    void cleanAllData() { mDropList.clear(); }
    // For the drop tests: the drops of one source as they stand.
    void setDropList(int type, std::vector<std::shared_ptr<PropsVo>> list) { mDropList[type] = std::move(list); }

private:
    bool mRedPoint = false;
    DropList mDropList;
};
