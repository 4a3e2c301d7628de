#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DynValue;

// What a window shows of another player: portrait, caption, VIP level and faction, from a
// player record of a packet. Every field is absent until set or parsed. A plain record: one
// per player record received, not a registry model.
class PlayerShowBaseVo {
public:
    static constexpr std::string_view kModuleName = "PlayerShowBaseVo";
    using Number = std::optional<int64_t>;

    void parseMsgVo(const DynValue& record);

    void setPlayerID(Number v) { mPlayerID = v; }
    Number getPlayerID() const { return mPlayerID; }
    void setPlayerName(std::optional<std::string> v) { mPlayerName = std::move(v); }
    const std::optional<std::string>& getPlayerName() const { return mPlayerName; }
    void setCareer(Number v) { mCareer = v; }
    Number getCareer() const { return mCareer; }
    void setSex(Number v) { mSex = v; }
    Number getSex() const { return mSex; }
    void setLevel(Number v) { mLevel = v; }
    Number getLevel() const { return mLevel; }
    void setHeadIcon(Number v) { mHeadIcon = v; }
    Number getHeadIcon() const { return mHeadIcon; }
    void setVipLevel(Number v) { mVipLevel = v; }
    Number getVipLevel() const { return mVipLevel; }
    // The own player's record.
    bool isRole() const;
    void setCampNoble(Number v) { mCampNoble = v; }
    Number getCampNoble() const { return mCampNoble; }
    void setCampId(Number v) { mCampId = v; }
    Number getCampId() const { return mCampId; }

private:
    Number mPlayerID;
    std::optional<std::string> mPlayerName;
    Number mCareer;
    Number mSex;
    Number mLevel;
    Number mHeadIcon;
    Number mVipLevel;
    Number mCampNoble;
    Number mCampId;
};
