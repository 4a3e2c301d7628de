#pragma once
#include <cstdint>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

namespace OneVsManyConst {
// The player's part in the contest's fight.
enum class BattleStatus : int {
    None = 0,
    Challenger = 1, // the one who faces the many
    Challenged = 2,
};
} // namespace OneVsManyConst

// The model of the one-versus-many event, as far as others read it so far: the event's
// private box event, which its windows send and its podium hears; the fight stage's start,
// the player's part in the fight and whether the battle scene may be entered (the contest
// sets them).
class OneVsManyManager : public Model {
public:
    static constexpr std::string_view kModuleName = "OneVsManyManager";
    struct LocalEvent {
        // A treasure box opened (true) or closed (false): (state, box index).
        static constexpr int OPEN_CLOSE_BOX = 1;
        // The server announced the fight stage.
        static constexpr EventName<> ENTER_BATTLE{"ENTER_BATTLE"};
    };
    explicit OneVsManyManager(AppContext& ctx) : Model(ctx) {}

    OneVsManyConst::BattleStatus get1VNBattleStatus() const { return mBattleStatus; }
    void set1VNBattleStatus(OneVsManyConst::BattleStatus status) { mBattleStatus = status; }
    bool getCanEnterBattleScene() const { return mCanEnterBattleScene; }
    void setCanEnterBattleScene(bool can) { mCanEnterBattleScene = can; }
    void reset() override {
        mBattleStatus = OneVsManyConst::BattleStatus::None;
        mCanEnterBattleScene = false;
    }

private:
    OneVsManyConst::BattleStatus mBattleStatus = OneVsManyConst::BattleStatus::None;
    bool mCanEnterBattleScene = false;
};
