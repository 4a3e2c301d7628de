#pragma once
#include <cstdint>
#include <string>

namespace TowerProtocol {
class pt_tower_attr;
}

// One attribute of the tower's attribute shop, as the server's record states it.
class TowerAttVo {
public:
    void parseServerTowerAttMsg(const TowerProtocol::pt_tower_attr& record, int64_t curFloor);

    int64_t getAttKey() const { return mAttKey; }
    // The attribute's display name, looked up once.
    const std::string& getAttName() const;
    int64_t getAttValue() const { return mValue; }
    void setAttValue(int64_t value) { mValue = value; }
    int64_t getLevel() const { return mLevel; }
    int64_t getNeedStar() const { return mNeedStar; }
    void setNeedStar(int64_t stars) { mNeedStar = stars; }
    // The floor that must be cleared to open it.
    int64_t getFloorStar() const { return mNeedFloor; }
    void setCurFloor(int64_t floor) { mCurFloor = floor; }
    bool isOpen() const { return mCurFloor >= mNeedFloor; }
    bool isMaxLevel() const { return mNeedStar == 0; }

private:
    int64_t mAttKey = 0;
    int64_t mValue = 0;
    int64_t mLevel = 0;
    int64_t mNeedStar = 0;
    int64_t mNeedFloor = 0;
    int64_t mCurFloor = 0;
    mutable bool mNamed = false;
    mutable std::string mName;
};
