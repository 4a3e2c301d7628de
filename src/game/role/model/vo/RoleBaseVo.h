#pragma once
#include <cstdint>
#include <string>

// The own role's base record. It exists from start-up on; until the role's data arrives its
// id, kind, sex, career, level, combat power, VIP level and faction are 0.
class RoleBaseVo {
public:
    // "" until the role's data arrives.
    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    int64_t getID() const { return mID; }
    void setID(int64_t id) { mID = id; }
    // A `LivethingConst::LivethingType`.
    int getType() const { return mType; }
    void setType(int type) { mType = type; }
    // A `LivethingConst::Sex` value.
    int getSex() const { return mSex; }
    void setSex(int sex) { mSex = sex; }
    int getCareer() const { return mCareer; }
    void setCareer(int career) { mCareer = career; }
    // True hides the name plate over the own character.
    bool getHideTopElement() const { return mHideTopElement; }
    void setHideTopElement(bool hide) { mHideTopElement = hide; }
    int64_t getLevel() const { return mLevel; }
    void setLevel(int64_t level) { mLevel = level; }
    int64_t getFight() const { return mFight; }
    void setFight(int64_t fight) { mFight = fight; }
    int64_t getVipLv() const { return mVipLv; }
    void setVipLv(int64_t lv) { mVipLv = lv; }
    // The own faction, 0 for none.
    int getCamp() const { return mCamp; }
    void setCamp(int camp) { mCamp = camp; }

private:
    std::string mName;
    int64_t mID = 0;
    int mType = 0;
    int mSex = 0;
    int mCareer = 0;
    bool mHideTopElement = false;
    int64_t mLevel = 0;
    int64_t mFight = 0;
    int64_t mVipLv = 0;
    int mCamp = 0;
};
