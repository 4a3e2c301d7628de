#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/oneVsMany/model/ContestAward.h"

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
    // An HP step of a level (`hp_1vn_award`).
    struct HpLevelRow {
        int64_t hpLevel = 0;
        int64_t hp = 0;
        int64_t level = 0;
    };
    // A betting stage (`bazhu_guess`).
    struct GuessStage {
        std::string name;
        std::string name2;
        int64_t winRate = 0;
        int64_t loseRate = 0;
        int64_t maxLimit = 0;
        int64_t preBet = 0;
        int64_t brokenProtect = 0;
        std::array<int64_t, 2> support{};
        int64_t reviveTimes = 0;
    };
    // A watch position (`battle_watch`), by kind of watched battle.
    struct WatchPosition {
        int64_t posx = 0;
        int64_t posy = 0;
        int64_t type = 0;
        int64_t preBet = 0;
    };
    explicit OneVsManyManager(AppContext& ctx);
    ~OneVsManyManager() override;

    // The overlord's awards at that placing (1..6) for a character of that rebirth level,
    // career and sex; empty for a placing or a rebirth level without a list.
    ContestAward::Rows getBazhuAwardList(int64_t placing, int64_t zhuansheng, int64_t job, int64_t sex) const;
    // The plain lists: by placing of `bazhu_award`, by list number of `challenger_award`.
    ContestAward::Rows getBazhuPlainAwardList(int64_t placing, int64_t job, int64_t sex) const;
    ContestAward::Rows getChallengerPlainAwardList(int64_t list, int64_t job, int64_t sex) const;
    // Challenger list k for a character: the rows for its rebirth level (or every one) whose
    // level range holds its level.
    ContestAward::Rows getChallengerAwardList(int64_t list, int64_t zhuansheng, int64_t level, int64_t job,
                                              int64_t sex) const;
    // The HP step of a level; none for a step or level the table lacks.
    std::optional<HpLevelRow> getHpLevelRow(int64_t hpLevel, int64_t level) const;
    static constexpr int64_t hpLevelKey(int64_t hpLevel, int64_t level) { return hpLevel * 10000 + level; }
    // Whether the kill-candidate tables have a row for the level.
    bool hasKillCandidateLevel(int64_t level, bool owner) const;
    std::optional<GuessStage> getGuessStage(int64_t stage) const;
    std::optional<WatchPosition> getWatchPosition(int64_t type) const;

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
    struct Tables;
    const Tables& tables() const;

    mutable std::unique_ptr<Tables> mTables;
    int64_t mDropNum = 0;
    OneVsManyConst::BattleStatus mBattleStatus = OneVsManyConst::BattleStatus::None;
    bool mCanEnterBattleScene = false;
};
