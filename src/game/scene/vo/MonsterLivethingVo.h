#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/MonsterBaseVo.h"

// The record of a monster. A window's stage builds one for a model that stands still out of
// combat; the scene service builds the others.
class MonsterLivethingVo : public LivethingVo {
public:
    MonsterLivethingVo() { setType(LivethingConst::Monster); }

    bool applyAtt(AttSetter setter, const AttArg& arg) override;

    bool getForbidPosition() const { return mForbidPosition; }
    void setForbidPosition(bool fixed) { mForbidPosition = fixed; }
    const MonsterBaseVo* getBaseData() const { return mBaseData; }
    void setBaseData(const MonsterBaseVo* data) { mBaseData = data; }
    double getModelScale() const override { return mModelScale; }
    void setModelScale(double scale) { mModelScale = scale; }
    // What a head shows of a monster: its name and level, and a robot player's sex and
    // portrait.
    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    int64_t getLevel() const { return mLevel; }
    void setLevel(int64_t level) { mLevel = level; }
    int getSex() const { return mSex; }
    void setSex(int sex) { mSex = sex; }
    int64_t getHeadIcon() const { return mHeadIcon; }
    void setHeadIcon(int64_t icon) { mHeadIcon = icon; }
    // The behaviour the monster is in, and the state it stays in over that one (none for no
    // such state): the scene service plays the over-state's loop instead of the behaviour's.
    LivethingConst::MonsterBehaviorState getBehaviorState() const { return mBehaviorState; }
    void setBehaviorState(LivethingConst::MonsterBehaviorState state) { mBehaviorState = state; }
    const std::optional<LivethingConst::MonsterBehaviorState>& getOverState() const { return mOverState; }
    void setOverState(std::optional<LivethingConst::MonsterBehaviorState> state) { mOverState = state; }
    // Who owns the boss's drops, as the server last reported it.
    const std::string& getDropBelong() const { return mDropBelong; }
    void setDropBelong(std::string belong) { mDropBelong = std::move(belong); }

private:
    bool mForbidPosition = false;
    LivethingConst::MonsterBehaviorState mBehaviorState = LivethingConst::MonsterBehaviorState::Normal;
    std::optional<LivethingConst::MonsterBehaviorState> mOverState;
    const MonsterBaseVo* mBaseData = nullptr;
    double mModelScale = 1;
    std::string mName;
    std::string mDropBelong;
    int64_t mLevel = 0;
    int mSex = 0;
    int64_t mHeadIcon = 0;
};
