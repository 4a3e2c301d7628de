#pragma once
#include <cstdint>

// One element of the HUD's activity entry: a limited activity (type 2) or a random encounter
// (type 4), with its icon number, sub-state and counts (0 until the server sends them).
class MainUIActivityVo {
public:
    struct Data {
        int64_t type = 2;
        int64_t id = 0;
        int64_t icon = 0;
        int64_t subState = 0;
        int64_t curCount = 0;
        int64_t maxCount = 0;
    };
    explicit MainUIActivityVo(Data d) : mD(d) {}

    int64_t getType() const { return mD.type; }
    int64_t getId() const { return mD.id; }
    int64_t getIcon() const { return mD.icon; }
    int64_t getSubState() const { return mD.subState; }
    int64_t getCurCount() const { return mD.curCount; }
    int64_t getMaxCount() const { return mD.maxCount; }

private:
    Data mD;
};
