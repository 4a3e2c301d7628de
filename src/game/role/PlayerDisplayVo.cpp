/*
 * Copies a player's look from either of two record forms into the same seven parts.
 */
#include "game/role/PlayerDisplayVo.h"

#include "game/role/ServerRecord.h"
#include "pt.pb.h"

// Overwrites all seven parts, so one missing from the record loses its earlier value too.
void PlayerDisplayVo::parseMsgData(const DynValue& record) {
    using ServerRecord::intField;
    mHead = intField(record, "head");
    mHair = intField(record, "hair");
    mBody = intField(record, "body");
    mLeg = intField(record, "leg");
    mLeftWeapon = intField(record, "left_weapon");
    mRightWeapon = intField(record, "right_weapon");
    mGrowWing = intField(record, "grow_wing");
}

// The typed accessors return plain numbers, so a part left unset by the sender is stored as a
// number, not as absent.
void PlayerDisplayVo::parseMsgData(const pt::pt_player_display& record) {
    mHead = record.head();
    mHair = record.hair();
    mBody = record.body();
    mLeg = record.leg();
    mLeftWeapon = record.left_weapon();
    mRightWeapon = record.right_weapon();
    mGrowWing = record.grow_wing();
}
