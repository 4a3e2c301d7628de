/*
 * Holds the display data of one faction member as plain values. A server record fills every field
 * in one call, and the setters then change single fields without touching the others or notifying
 * anyone. Reads return the stored values unchanged.
 */
#pragma once
#include <cstdint>
#include <string>

namespace pt {
class pt_camp_member;
}

// One entry of a member page, as the server sent it.
class CampMemberVo {
public:
    void parseServerData(const pt::pt_camp_member& record);

    int64_t getPlayerId() const { return mPlayerId; }
    // Returns a reference into this entry: copy the name if it must outlive the entry or a later
    // refill.
    const std::string& getName() const { return mName; }
    int64_t getHeadIcon() const { return mHeadIcon; }
    int64_t getLevel() const { return mLevel; }
    int64_t getCareer() const { return mCareer; }
    // The member's personal faction rank.
    int64_t getKnighthood() const { return mKnighthood; }
    int64_t getFight() const { return mFight; }
    bool getIsOnline() const { return mIsOnline; }
    int64_t getOfflineTime() const { return mOfflineTime; }
    // The member's faction experience.
    int64_t getExp() const { return mExp; }

    void setPlayerId(int64_t v) { mPlayerId = v; }
    void setName(std::string v) { mName = std::move(v); }
    void setHeadIcon(int64_t v) { mHeadIcon = v; }
    void setLevel(int64_t v) { mLevel = v; }
    void setCareer(int64_t v) { mCareer = v; }
    void setKnighthood(int64_t v) { mKnighthood = v; }
    void setFight(int64_t v) { mFight = v; }
    // Online when the server's value is 1.
    void setIsOnline(int64_t value) { mIsOnline = value == 1; }
    // Independent of the online flag, so a caller changing one must update the other itself.
    void setOfflineTime(int64_t v) { mOfflineTime = v; }

private:
    int64_t mPlayerId = 0;
    std::string mName;
    int64_t mHeadIcon = 0;
    int64_t mLevel = 0;
    int64_t mCareer = 0;
    int64_t mKnighthood = 0;
    int64_t mFight = 0;
    bool mIsOnline = false;
    int64_t mOfflineTime = 0;
    int64_t mExp = 0;
};
