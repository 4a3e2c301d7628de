#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/scene/LivethingVoEvent.h"
#include "game/scene/vo/LivethingVo.h"

// The record of a player in the scene. The scene service fills it from the server's
// announcement; the frame-rate governor's crowd aid fills one through these setters.
class PlayerLivethingVo : public LivethingVo {
public:
    // The model ids a player shows.
    struct Appearance {
        int64_t head = 0;
        int64_t hair = 0;
        int64_t body = 0;
        int64_t leg = 0;
        int64_t leftWeapon = 0;
        int64_t rightWeapon = 0;
        int64_t growLeftWeapon = 0;
        int64_t growRightWeapon = 0;
        int64_t growWing = 0;
        bool operator==(const Appearance&) const = default;
    };

    PlayerLivethingVo() { setType(LivethingConst::Player); }

    bool applyAtt(AttSetter setter, const AttArg& arg) override;

    const std::string& getName() const { return mD.mName; }
    void setName(std::string name) { mD.mName = std::move(name); }
    int getSex() const { return mD.mSex; }
    void setSex(int sex) { mD.mSex = sex; }
    int getCareer() const { return mD.mCareer; }
    void setCareer(int career) { mD.mCareer = career; }
    // A change sends `LEVEL_CHANGE`.
    int64_t getLevel() const { return mD.mLevel; }
    // The level before the last change.
    int64_t getLastLevel() const { return mD.mLastLevel; }
    void setLevel(int64_t level);
    // The rebirth level, from 0; a change sends `ZHUANSHENG_LEVEL_CHANGE`.
    int64_t getZhuanShengLevel() const { return mD.mZhuanShengLevel; }
    void setZhuanShengLevel(int64_t level);
    double getSpeed() const { return mD.mSpeed; }
    void setSpeed(double speed) { mD.mSpeed = speed; }
    bool getIsFly() const { return mD.mIsFly; }
    // A change sends `FLYING_STATE_CHANGE`.
    void setIsFly(bool fly);
    bool getIsFlying() const override { return getIsFly(); }
    int64_t getHeadIcon() const { return mD.mHeadIcon; }
    void setHeadIcon(int64_t icon) { mD.mHeadIcon = icon; }
    int64_t getHorseId() const { return mD.mHorseId; }
    void setHorseId(int64_t id) { mD.mHorseId = id; }
    int64_t getCampId() const { return mD.mCampId; }
    void setCampId(int64_t camp) { mD.mCampId = camp; }
    // Whether the player is online, as a partner list shows it.
    bool getIsOnline() const { return mD.mIsOnline; }
    void setIsOnline(bool online) { mD.mIsOnline = online; }
    const Appearance& getAppearance() const { return mD.mAppearance; }
    // A change of any model id sends `SHOW_MODEL_CHANGE`.
    void setAppearance(const Appearance& a);
    const std::optional<engine::Vector3>& getFixedPosition() const { return mD.mFixedPosition; }
    void setFixedPosition(std::optional<engine::Vector3> p) { mD.mFixedPosition = p; }
    // The model's scale as the player's record gives it: the own role's and every other player's.
    double getModelScale() const override { return mD.mModelScale; }
    void setModelScale(double scale) { mD.mModelScale = scale; }
    // The wing shown; 0 for none.
    int64_t getWingId() const { return mD.mWingId; }
    void setWingId(int64_t id) { mD.mWingId = id; }
    // One model id of the appearance at a time, as a stage fills the record of its actor.
    void setHeadModelId(int64_t id) { setModelId(&Appearance::head, id); }
    void setHairModelId(int64_t id) { setModelId(&Appearance::hair, id); }
    void setBodyModelId(int64_t id) { setModelId(&Appearance::body, id); }
    void setLegModelId(int64_t id) { setModelId(&Appearance::leg, id); }
    void setLeftWeaponModelId(int64_t id) { setModelId(&Appearance::leftWeapon, id); }
    void setRightWeaponModelId(int64_t id) { setModelId(&Appearance::rightWeapon, id); }
    void setLeftGrowWeaponId(int64_t id) { setModelId(&Appearance::growLeftWeapon, id); }
    void setRightGrowWeaponId(int64_t id) { setModelId(&Appearance::growRightWeapon, id); }
    void setGrowWingId(int64_t id) { setModelId(&Appearance::growWing, id); }
    // The fighting pet's shield (the mount shield while riding) and its maximum; a change of
    // either sends PET_SHIELD_CHANGE or PET_MAX_SHIELD_CHANGE.
    int64_t getPetShield() const { return mD.mPetShield; }
    void setPetShield(int64_t v);
    int64_t getPetMaxShield() const { return mD.mPetMaxShield; }
    void setPetMaxShield(int64_t v);

    // The hit points of a colosseum dungeon and their maximum; a change sends
    // ACTIVITY_HP_CHANGE or ACTIVITY_MAX_HP_CHANGE.
    int64_t getActivityHp() const { return mD.mActivityHp; }
    void setActivityHp(int64_t hp);
    int64_t getActivityMaxHp() const { return mD.mActivityMaxHp; }
    void setActivityMaxHp(int64_t maxHp);

    // The actor stays where it is put rather than where the scene would place it.
    bool getForbidPos() const { return mD.mForbidPos; }
    void setForbidPos(bool on) { mD.mForbidPos = on; }

protected:
    void clearFields() override {
        LivethingVo::clearFields();
        mD = Data{};
        setType(LivethingConst::Player);
    }

private:
    void setModelId(int64_t Appearance::*part, int64_t id);

    // The fields, apart so that a clear resets them all at once.
    struct Data {
        std::string mName;
        int mSex = 0;
        int mCareer = 0;
        int64_t mLevel = 0;
        int64_t mLastLevel = 0;
        int64_t mZhuanShengLevel = 0;
        double mSpeed = 0;
        bool mIsFly = false;
        int64_t mHeadIcon = 0;
        int64_t mHorseId = 0;
        int64_t mCampId = 0;
        bool mIsOnline = false;
        Appearance mAppearance;
        std::optional<engine::Vector3> mFixedPosition;
        double mModelScale = 1;
        int64_t mWingId = 0;
        bool mForbidPos = false;
        int64_t mPetShield = 0;
        int64_t mPetMaxShield = 0;
        int64_t mActivityHp = 0;
        int64_t mActivityMaxHp = 0;
    };
    Data mD;
};
