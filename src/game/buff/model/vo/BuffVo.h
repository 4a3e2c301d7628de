#pragma once
#include <cstdint>
#include <vector>

#include "game/buff/model/vo/BuffBaseVo.h"

// One attribute a live buff changes.
struct BuffAttr {
    int64_t type = 0;
    int64_t value = 0;
};

// The server's data of one buff on one object, under its packet's names.
struct BuffMsgVo {
    int64_t attacker_id = 0;
    int64_t attacker_type = 0;
    int64_t target_id = 0;
    int64_t target_type = 0;
    int64_t time = 0; // end time, server epoch seconds
    int64_t overlying = 0;
    std::vector<BuffAttr> attrs;
};

// A buff on one scene object: its configuration joined with the server's data. Made empty;
// the live-thing record that holds it sets both.
class BuffVo : public BuffBaseVo {
public:
    BuffVo() = default;

    void setBuffBaseVo(const BuffBaseVo& config) { assignConfig(config); }
    void setBuffMsgVo(const BuffMsgVo& msg);

    int64_t getFromID() const { return mFromID; }
    int64_t getFromType() const { return mFromType; }
    int64_t getTargetID() const { return mTargetID; }
    int64_t getTargetType() const { return mTargetType; }
    // Server epoch seconds.
    int64_t getEndTime() const { return mEndTime; }
    int64_t getOverlying() const { return mOverlying; }
    const std::vector<BuffAttr>& getAttList() const { return mAttList; }
    // The value of the first attribute of that type; 0 when there is none.
    int64_t getAttrValue(int64_t type) const;

private:
    int64_t mFromID = 0;
    int64_t mFromType = 0;
    int64_t mTargetID = 0;
    int64_t mTargetType = 0;
    int64_t mEndTime = 0;
    int64_t mOverlying = 0;
    std::vector<BuffAttr> mAttList;
};
