#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Model.h"
#include "game/scene/LivethingConst.h"

class Livething;

// The counter-attack state: whether counter-attacks are allowed and one runs, whom it aims at
// (a more important target is kept when a lesser striker turns up), and which hostile player
// the prompt offers (another striker replaces the offered one only after the offered one has
// not struck for more than 6,000 ms). Times are ms on the game clock.
class CounterAttackManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CounterAttackManager";
    struct LocalEvent {
        // The offered player changed (no arguments).
        static constexpr int64_t TipTargetChange = 1;
    };
    static constexpr int64_t kTipKeepMs = 6000;

    explicit CounterAttackManager(AppContext& ctx) : Model(ctx) {}

    void setIsCounterattackIng(bool flag) { mIsCounterattackIng = flag; }
    bool getIsCounterattackIng() const { return mIsCounterattackIng; }
    void setCounterattack(bool flag) { mIsCounterattack = flag; }
    bool getCounterattack() const { return mIsCounterattack; }

    void setCounterAttackTipTarget(int64_t id, LivethingConst::LivethingType type);
    std::optional<int64_t> getTipTargetID() const { return mCusTipTargetID; }
    // The offered player while it exists, lives and is hostile.
    Livething* getTipTarget() const;
    void clearTipTargetID();

    void setTarget(int64_t id, LivethingConst::LivethingType type);
    std::optional<int64_t> getTargetID() const { return mTargetId; }
    std::optional<LivethingConst::LivethingType> getTargetType() const { return mTargetType; }
    void clearTarget();

private:
    // Exists, lives, is hostile and is not the selected target.
    bool mayOffer(Livething* thing) const;
    bool isValid(Livething* thing) const;
    int64_t now() const;

    bool mIsCounterattack = true;
    std::optional<int64_t> mTargetId;
    std::optional<LivethingConst::LivethingType> mTargetType;
    bool mIsCounterattackIng = false;
    std::optional<int64_t> mCusTipTargetID;
    std::optional<int64_t> mCusTipTargetRefreshTime;
};
