#pragma once
#include <cstdint>

// A player actor's record, as far as it is used so far: the ids of the models it shows.
class PlayerVo {
public:
    int64_t getShowHeadModelId() const { return mShowHeadModelId; }
    int64_t getShowHairModelId() const { return mShowHairModelId; }
    int64_t getShowBodyModelId() const { return mShowBodyModelId; }
    int64_t getShowLegModelId() const { return mShowLegModelId; }
    void setShowModelIds(int64_t head, int64_t hair, int64_t body, int64_t leg) {
        mShowHeadModelId = head;
        mShowHairModelId = hair;
        mShowBodyModelId = body;
        mShowLegModelId = leg;
    }

private:
    int64_t mShowHeadModelId = 0;
    int64_t mShowHairModelId = 0;
    int64_t mShowBodyModelId = 0;
    int64_t mShowLegModelId = 0;
};
