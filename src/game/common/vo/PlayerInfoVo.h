#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DynValue;

// A player's summary as the server sends it. Fields start at 0 or the empty text; a parse
// leaves a field the record lacks absent. Id, sex, VIP level and avatar change only by a parse.
class PlayerInfoVo {
public:
    static constexpr std::string_view kModuleName = "PlayerInfoVo";
    using Number = std::optional<int64_t>;

    void parseMsgData(const DynValue& record);

    Number getPlayerId() const { return mPlayerId; }
    const std::optional<std::string>& getName() const { return mName; }
    Number getCareer() const { return mCareer; }
    Number getLv() const { return mLv; }
    Number getZhuanShengLv() const { return mZhuanShengLv; }
    Number getFight() const { return mFight; }
    Number getSex() const { return mSex; }
    Number getVipLv() const { return mVipLv; }
    Number getHeadIcon() const { return mHeadIcon; }

    void setName(std::optional<std::string> v) { mName = std::move(v); }
    void setCareer(Number v) { mCareer = v; }
    void setLv(Number v) { mLv = v; }
    void setZhuanShengLv(Number v) { mZhuanShengLv = v; }
    void setFight(Number v) { mFight = v; }

private:
    Number mPlayerId = 0;
    std::optional<std::string> mName = std::string();
    Number mCareer = 0;
    Number mLv = 0;
    Number mZhuanShengLv = 0;
    Number mFight = 0;
    Number mSex = 0;
    Number mVipLv = 0;
    Number mHeadIcon = 0;
};
