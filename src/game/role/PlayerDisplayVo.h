#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

class DynValue;
namespace pt {
class pt_player_display;
}

// The parts of a player's look as the server sends them. Each part starts at 0; a parse
// leaves a part the record lacks absent.
class PlayerDisplayVo {
public:
    static constexpr std::string_view kModuleName = "PlayerDisplayVo";
    using Part = std::optional<int64_t>;

    void parseMsgData(const DynValue& record);
    // The role list's typed record: every part is present.
    void parseMsgData(const pt::pt_player_display& record);

    Part getHead() const { return mHead; }
    void setHead(Part v) { mHead = v; }
    Part getHair() const { return mHair; }
    void setHair(Part v) { mHair = v; }
    Part getBody() const { return mBody; }
    void setBody(Part v) { mBody = v; }
    Part getLeg() const { return mLeg; }
    void setLeg(Part v) { mLeg = v; }
    Part getLeftWeapon() const { return mLeftWeapon; }
    void setLeftWeapon(Part v) { mLeftWeapon = v; }
    Part getRightWeapon() const { return mRightWeapon; }
    void setRightWeapon(Part v) { mRightWeapon = v; }
    Part getGrowWing() const { return mGrowWing; }
    void setGrowWing(Part v) { mGrowWing = v; }

private:
    Part mHead = 0;
    Part mHair = 0;
    Part mBody = 0;
    Part mLeg = 0;
    Part mLeftWeapon = 0;
    Part mRightWeapon = 0;
    Part mGrowWing = 0;
};
