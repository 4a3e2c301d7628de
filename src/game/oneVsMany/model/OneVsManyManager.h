#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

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

// The model of the one-versus-many event: the event's private box event, which the event's
// windows send and its podium hears; the overlord's hit-point steps (the awards that drop as
// the overlord's hit points fall past the thresholds of `hp_award`); the fight stage's start,
// the player's part in the fight and whether the battle scene may be entered (the contest
// sets them).
class OneVsManyManager : public Model {
public:
    static constexpr std::string_view kModuleName = "OneVsManyManager";
    struct LocalEvent {
        // A treasure box opened (true) or closed (false): (state, box index).
        static constexpr int OPEN_CLOSE_BOX = 1;
        // The steps dropped changed; the awards that flew out, if any.
        static constexpr EventName<std::vector<int64_t>> HP_STEP_AWARD_STATE_CHANGE{"HP_STEP_AWARD_STATE_CHANGE"};
        // The server announced the fight stage.
        static constexpr EventName<> ENTER_BATTLE{"ENTER_BATTLE"};
    };
    // One step's row: its threshold in per cent of the overlord's maximum, and its award.
    struct HpStepAward {
        int64_t hp = 0;
        int64_t award = 0;
    };
    explicit OneVsManyManager(AppContext& ctx) : Model(ctx) {}

    // The steps of `hp_award`, numbered from 1.
    int64_t getMaxHpStepAwardCount() const;
    // The rows of a step (the first is the step's); empty for a step the table lacks.
    std::vector<HpStepAward> getHpStepAward(int64_t step) const;
    // How many steps have dropped, as the event's packets hand it in; sends the change.
    int64_t getDropNum() const { return mDropNum; }
    void setDropNum(int64_t dropped, std::vector<int64_t> flown = {}) {
        mDropNum = dropped;
        dispatchEvent(LocalEvent::HP_STEP_AWARD_STATE_CHANGE, flown);
    }
    OneVsManyConst::BattleStatus get1VNBattleStatus() const { return mBattleStatus; }
    void set1VNBattleStatus(OneVsManyConst::BattleStatus status) { mBattleStatus = status; }
    bool getCanEnterBattleScene() const { return mCanEnterBattleScene; }
    void setCanEnterBattleScene(bool can) { mCanEnterBattleScene = can; }
    void reset() override {
        mDropNum = 0;
        mBattleStatus = OneVsManyConst::BattleStatus::None;
        mCanEnterBattleScene = false;
    }

private:
    int64_t mDropNum = 0;
    OneVsManyConst::BattleStatus mBattleStatus = OneVsManyConst::BattleStatus::None;
    bool mCanEnterBattleScene = false;
};
