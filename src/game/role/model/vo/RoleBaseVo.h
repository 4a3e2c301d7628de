#pragma once
#include <cstdint>

#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/skill/SkillConst.h"

// The own role's base record: the player record of the own character, shared with its scene
// actor while it is in a scene. It is one object for the whole run: a restart clears its
// fields (`clear`) and never replaces it, so a listener registered on it again is the same
// listener, and none dangles. Until the role's data arrives its fields read 0.
class RoleBaseVo : public PlayerLivethingVo {
public:
    RoleBaseVo() { setIsRole(true); }

    bool applyAtt(AttSetter setter, const AttArg& arg) override;

    // Every field back to its start value; the listeners stay.
    void clear() {
        clearFields();
        setIsRole(true);
    }

    // True hides the name plate over the own character.
    bool getHideTopElement() const { return mD.mHideTopElement; }
    void setHideTopElement(bool hide) { mD.mHideTopElement = hide; }
    // A change sends `FIGHT_CHANGE` with the difference.
    int64_t getFight() const { return mD.mFight; }
    void setFight(int64_t fight);
    int64_t getVipLv() const { return mD.mVipLv; }
    void setVipLv(int64_t lv) { mD.mVipLv = lv; }

    bool isUpHorse() const { return mD.mUpHorse; }
    // A change sends `HORSE_STATE_CHANGE`.
    void setUpHorse(bool up) {
        if (up != mD.mUpHorse) {
            mD.mUpHorse = up;
            dispatchEvent(LivethingVoEvent::HORSE_STATE_CHANGE);
        }
    }
    SkillConst::HorseState getHorseState() const {
        return mD.mUpHorse ? SkillConst::HorseState::Up : SkillConst::HorseState::Down;
    }

    // The body radius in world units (the model's scale is the player record's).
    double getBodyRadius() const override { return mD.mBodyRadius; }
    void setBodyRadius(double r) { mD.mBodyRadius = r; }
    // The whirlwind skill spins; the role's actor sends the change.
    // Carrying a heavy object; a change sends `PICK_HEAVY_STATE_CHANGE`.
    bool getIsPickHeavyState() const { return mD.mPickHeavy; }
    void setIsPickHeavyState(bool on);
    // The god-armour state, `LivethingConst::PLAYER_ARMOR_INIT` while none is worn.
    int getGodArmor() const { return mD.mGodArmor; }
    void setGodArmor(int state) { mD.mGodArmor = state; }
    // A change of either sends `EXP_CHANGE` or `MAX_EXP_CHANGE`.
    int64_t getExp() const { return mD.mExp; }
    void setExp(int64_t exp);
    int64_t getMaxExp() const { return mD.mMaxExp; }
    void setMaxExp(int64_t exp);
    // The movement and weapon states the fight gates read; the role's packets and the
    // jump, mount and swim code set them.
    bool getIsJumpIng() const { return mD.mJumping; }
    void setIsJumpIng(bool on) { mD.mJumping = on; }
    bool getIsPlayingJumpHorse() const { return mD.mPlayingJumpHorse; }
    void setIsPlayingJumpHorse(bool on) { mD.mPlayingJumpHorse = on; }
    bool getIsSwimmState() const { return mD.mSwimming; }
    void setIsSwimmState(bool on) { mD.mSwimming = on; }
    // The type of the weapon in hand; 0 while none is held.
    int getWeaponType() const { return mD.mWeaponType; }
    void setWeaponType(int type) { mD.mWeaponType = type; }
    // The role's team, 0 for none; a change sends `TEAM_ID_CHANGE`.
    int64_t getTeamId() const { return mD.mTeamId; }
    void setTeamId(int64_t id);
    bool getHasTeam() const { return mD.mTeamId != 0; }
    // The fight state of the role's attributes; any value but 0 is in combat. A change sends
    // FIGHT_STATE_CHANGE.
    void setFightState(int state);
    int getFightState() const { return mD.mFightState; }
    bool isInFightState() const { return mD.mFightState != 0; }
    // Whether the god-armour button shows; handed in by whoever holds the armour's state.
    bool canShowGodArmor() const { return mD.mCanShowGodArmor; }
    void setCanShowGodArmor(bool on) { mD.mCanShowGodArmor = on; }
    // Climbing, sinking or level flight, as the flight slider holds it.
    LivethingConst::FlyStep getFlyStep() const { return mD.mFlyStep; }
    void setFlyStep(LivethingConst::FlyStep step) { mD.mFlyStep = step; }

protected:
    void clearFields() override {
        PlayerLivethingVo::clearFields();
        mD = Data{};
    }

private:
    struct Data {
        bool mHideTopElement = false;
        int64_t mFight = 0;
        int64_t mVipLv = 0;
        bool mUpHorse = false;
        double mBodyRadius = 0;
        bool mPickHeavy = false;
        LivethingConst::FlyStep mFlyStep = LivethingConst::FlyStep::None;
        int mGodArmor = 0;
        int64_t mExp = 0;
        int64_t mMaxExp = 0;
        bool mJumping = false;
        bool mPlayingJumpHorse = false;
        bool mSwimming = false;
        int mWeaponType = 0;
        int64_t mTeamId = 0;
        int mFightState = 0;
        bool mCanShowGodArmor = false;
    };
    Data mD;
};
