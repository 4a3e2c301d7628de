#pragma once
#include <cstdint>
#include <string>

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
    };

    PlayerLivethingVo() { setType(LivethingConst::Player); }

    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    int getSex() const { return mSex; }
    void setSex(int sex) { mSex = sex; }
    int getCareer() const { return mCareer; }
    void setCareer(int career) { mCareer = career; }
    int64_t getLevel() const { return mLevel; }
    void setLevel(int64_t level) { mLevel = level; }
    double getSpeed() const { return mSpeed; }
    void setSpeed(double speed) { mSpeed = speed; }
    bool getIsFly() const { return mIsFly; }
    void setIsFly(bool fly) { mIsFly = fly; }
    int64_t getHeadIcon() const { return mHeadIcon; }
    void setHeadIcon(int64_t icon) { mHeadIcon = icon; }
    int64_t getHorseId() const { return mHorseId; }
    void setHorseId(int64_t id) { mHorseId = id; }
    int64_t getCampId() const { return mCampId; }
    void setCampId(int64_t camp) { mCampId = camp; }
    const Appearance& getAppearance() const { return mAppearance; }
    void setAppearance(const Appearance& a) { mAppearance = a; }

private:
    std::string mName;
    int mSex = 0;
    int mCareer = 0;
    int64_t mLevel = 0;
    double mSpeed = 0;
    bool mIsFly = false;
    int64_t mHeadIcon = 0;
    int64_t mHorseId = 0;
    int64_t mCampId = 0;
    Appearance mAppearance;
};
