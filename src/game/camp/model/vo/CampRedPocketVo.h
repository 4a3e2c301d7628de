#pragma once
#include <cstdint>
#include <string>

#include "core/framework/BaseVo.h"

namespace CampRedPacketProtocol {
class pt_camp_envelope;
class pt_camp_unposted_envelope;
class pt_camp_envelope_grab;
} // namespace CampRedPacketProtocol

// One of the player's own envelopes, not yet posted; its state counts as 0.
class CampUnpostRedPocketVo {
public:
    void parseData(const CampRedPacketProtocol::pt_camp_unposted_envelope& record);

    int64_t getID() const { return mId; }
    int64_t getType() const { return mType; }
    int64_t id() const { return mId; }
    int64_t type() const { return mType; }
    int64_t state() const { return 0; }
    bool isSend() const { return false; }

private:
    int64_t mId = 0;
    int64_t mType = 0;
};

// One envelope posted to the faction, with its state for this player (1 can grab, 2 grabbed,
// 3 emptied).
class CampSendRedPocketVo {
public:
    void parseData(const CampRedPacketProtocol::pt_camp_envelope& record);

    int64_t getID() const { return mId; }
    const std::string& getName() const { return mName; }
    int64_t getType() const { return mType; }
    int64_t getHeadIcon() const { return mHeadIcon; }
    int64_t getState() const { return mState; }
    int64_t id() const { return mId; }
    int64_t type() const { return mType; }
    const std::string& name() const { return mName; }
    int64_t state() const { return mState; }
    bool isSend() const { return true; }

    void setState(int64_t state) { mState = state; }

private:
    int64_t mId = 0;
    std::string mName;
    int64_t mType = 0;
    int64_t mHeadIcon = 0;
    int64_t mState = 0;
};

// One member's grab of an envelope.
class CampGetRedPocketVo {
public:
    void parseData(const CampRedPacketProtocol::pt_camp_envelope_grab& record);

    int64_t getPlayerId() const { return mPlayerId; }
    int64_t getTime() const { return mTime; }
    const std::string& getName() const { return mName; }
    int64_t getReputation() const { return mReputation; }
    int64_t getHeadIcon() const { return mHeadIcon; }
    int64_t getGold() const { return mGold; }

private:
    int64_t mPlayerId = 0;
    int64_t mTime = 0;
    std::string mName;
    int64_t mReputation = 0;
    int64_t mHeadIcon = 0;
    int64_t mGold = 0;
};

// An entry of the envelope tab's list: an unposted envelope (state 0) or a posted one.
struct RedPocketEntry {
    int64_t id = 0;
    int64_t type = 0;
    std::string name;
    int64_t state = 0;
    bool isSend = false;
};

// A row of `camp_envelope_cfg`, keyed by envelope type.
class CampRedPocketCfgVo : public BaseVo {
public:
    struct Item {
        int64_t id = 0;
        int64_t count = 0;
    };
    CampRedPocketCfgVo(int64_t type, cfg::View row) : BaseVo(std::move(row)), mType(type) {}

    int64_t getType() const { return mType; }
    int64_t getPrice() const { return getInt("price"); }
    // The number of shares; a grab list this long means the envelope is emptied.
    int64_t getQuality() const { return getInt("quality"); }
    // The diamonds the envelope shares out.
    int64_t getOtherDiamond() const { return getInt("other_diamond"); }
    Item getPerDiamond() const { return item("per_diamond"); }
    Item getPerPrice() const { return item("per_price"); }
    int64_t getLanguage() const { return getInt("language"); }

private:
    Item item(std::string_view field) const;
    int64_t mType;
};
