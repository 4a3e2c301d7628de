/*
 * Copies the server's envelope records field by field into plain value objects, and reads a pair
 * of numbers from a config row on request.
 */
#include "game/camp/model/vo/CampRedPocketVo.h"

#include "CampRedPacketProtocol.pb.h"

void CampUnpostRedPocketVo::parseData(const CampRedPacketProtocol::pt_camp_unposted_envelope& record) {
    mId = record.id();
    mType = record.type();
}

void CampSendRedPocketVo::parseData(const CampRedPacketProtocol::pt_camp_envelope& record) {
    mId = record.id();
    mName = record.name();
    mType = record.type();
    mHeadIcon = record.head_icon();
    mState = record.state();
}

void CampGetRedPocketVo::parseData(const CampRedPacketProtocol::pt_camp_envelope_grab& record) {
    mPlayerId = record.player_id();
    mTime = record.time();
    mName = record.name();
    mReputation = record.reputation();
    mHeadIcon = record.head_icon();
    mGold = record.gold();
}

// An absent field gives id 0 and count 0. Config lists count from 1, so { 5, 20 } gives id 5 and
// count 20.
CampRedPocketCfgVo::Item CampRedPocketCfgVo::item(std::string_view field) const {
    if (!has(field)) {
        return {};
    }
    cfg::View pair = row().getTable(field);
    return {pair.getInt(1), pair.getInt(2)};
}
