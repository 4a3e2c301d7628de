#pragma once
#include <cstdint>

// A pet the player owns, as far as it is read so far: its instance id and template.
class PetVo {
public:
    PetVo(int64_t id, int64_t tid) : mId(id), mTid(tid) {}

    int64_t getId() const { return mId; }
    int64_t getTid() const { return mTid; }

private:
    int64_t mId;
    int64_t mTid;
};
