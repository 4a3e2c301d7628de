#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/oneVsMany/model/ContestAward.h"

// The three-versus-three contest as far as others read it so far: when the current round
// began, epoch seconds, whether the role is signed up, the fight stage's start and whether the
// battle scene may be entered (the contest feature sets them).
class ThreeVsThreeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ThreeVsThreeManager";
    struct LocalEvent {
        // The server announced the fight stage.
        static constexpr EventName<> ENTER_BATTLE{"ENTER_BATTLE"};
    };
    // A betting stage of the knockout (`dianfeng_guess`), from the last 32 to the final.
    struct GuessStage {
        std::string name;
        int64_t redRate = 0;
        int64_t blueRate = 0;
        int64_t maxLimit = 0;
        int64_t brokenProtect = 0;
        std::array<int64_t, 2> support{};
    };
    explicit ThreeVsThreeManager(AppContext& ctx);
    ~ThreeVsThreeManager() override;

    // The `dianfeng_award` row whose placing range holds the placing (0: no placing); none
    // when no row does.
    std::optional<int64_t> getAwardRowByRank(int64_t placing) const;
    // The awards of a placing for a character of that rebirth level, career and sex; empty for
    // a placing or a rebirth level without a list.
    ContestAward::Rows getAwardList(int64_t placing, int64_t zhuansheng, int64_t job, int64_t sex) const;
    std::optional<GuessStage> getGuessStage(int64_t stage) const;

    int64_t getCurBetTime() const { return mCurBetTime; }
    void setCurBetTime(int64_t epochSec) { mCurBetTime = epochSec; }
    bool isRegister() const { return mIsRegister; }
    void setIsRegister(bool registered) { mIsRegister = registered; }
    bool getCanEnterBattleScene() const { return mCanEnterBattleScene; }
    void setCanEnterBattleScene(bool can) { mCanEnterBattleScene = can; }
    void reset() override {
        mCurBetTime = 0;
        mIsRegister = false;
        mCanEnterBattleScene = false;
    }

private:
    struct Row {
        int64_t minRank = 0;
        int64_t maxRank = 0;
        ContestAward::TieredAwardMap award;
    };
    const std::map<int64_t, Row>& rows() const;

    mutable std::unique_ptr<std::map<int64_t, Row>> mRows;
    int64_t mCurBetTime = 0;
    bool mIsRegister = false;
    bool mCanEnterBattleScene = false;
};
